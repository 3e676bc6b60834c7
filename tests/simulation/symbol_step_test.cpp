// The symbol step on small circuits built in memory: what passes, what holds, what drops.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine_fixture.h"
#include "model/store.h"
#include "simulation/engine/connectivity.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/run_state_reset.h"
#include "simulation/engine/symbol_chains.h"
#include "simulation/engine/symbol_fields.h"
#include "simulation/engine/symbol_links.h"
#include "simulation/engine/symbol_ports.h"
#include "simulation/engine/symbol_step.h"
#include "simulation/engine/symbol_terms.h"
#include "symbol_support.h"

namespace {
// Builds what simula_simboli reads, in a fixed order: the run state is cleared first, then ports,
// links and chains are computed. Tests that set a binding, pilot or valve field by hand do it
// after this call.
void prepara() {
    azzera_stato_simulazione();
    calcola_porte_simboli();
    collega_simboli();
    concatena_simboli();
}
// Returns a const reference into simboli, so each read after a step sees that step's values.
const simbolo& S(int i) {
    return simboli[static_cast<size_t>(i)];
}
// Reads the state string of symbol i from elenco_stringhe_100_b, using the same index as simboli.
std::string stato(int i) {
    return elenco_stringhe_100_b[static_cast<size_t>(i)];
}
// "state p1 p2" of symbol i.
std::string quadro(int i) {
    // For example, state "input" with pressures 0 and 1 gives "input 01". The two pressures are
    // joined with no space between them, so the text reads clearly only while each is a single
    // digit.
    return stato(i) + " " + std::to_string(S(i).get_pressione_1()) + std::to_string(S(i).get_pressione_2());
}
} // namespace

// The source sits on the filter's port 1 at (0, 12). The filter's port 2 and the lubricator's port
// 1 meet at (8, 12), so the lubricator can be reached only through the filter.
TEST(SymbolStep, ASourceOpensAPassThroughForTheWholeRunAndMovesOneSymbolPerStep) {
    motore_pulito();
    simbolo_in(1, "filtro", "des", 2, 10); // (0, 12) (8, 12)
    simbolo_in(2, "lubri", "des", 10, 10); // (8, 12) (16, 12)
    sorgente_a(1, 0, 12);
    prepara();
    simula_simboli();
    EXPECT_EQ(quadro(1), "input 01");
    EXPECT_EQ(quadro(2), "null 00"); // visited before the filter opened
    // In the second step the lubricator finds the filter already open and opens too, one symbol
    // further along the chain.
    simula_simboli();
    EXPECT_EQ(quadro(2), "input 01");
    // Five more steps with the source unchanged: the filter must still be open after them.
    for (int k = 0; k < 5; ++k)
        simula_simboli();
    EXPECT_EQ(quadro(1), "input 01");
}

// Symbol 1 has its source on port 1 and must stay closed. Symbol 2 has its source on port 2 and
// passes it, which shows as pressure 1 on port 1 ("output 10").
TEST(SymbolStep, CheckValvePassesOnlyFromPort2) {
    motore_pulito();
    simbolo_in(1, "non_rit", "des", 10, 10); // (10, 11) (18, 11)
    sorgente_a(1, 10, 11);
    simbolo_in(2, "non_rit", "des", 10, 30); // (10, 31) (18, 31)
    sorgente_a(2, 18, 31);
    prepara();
    simula_simboli();
    EXPECT_EQ(quadro(1), "null 00");
    EXPECT_EQ(quadro(2), "output 10");
    simula_simboli();
    // A second step must not change symbol 2's result.
    EXPECT_EQ(quadro(2), "output 10");
}

TEST(SymbolStep, ButterflyValvesOpenAndCloseByKindAndHand) {
    struct Caso {
        std::string tipo;
        u8 azionato;
        std::string atteso;
    };
    // far_na is open while not actuated and far_nc only while actuated. Each case is checked after
    // two steps.
    for (const Caso& c : {Caso{"far_na", 0, "input 01"}, Caso{"far_na", 1, "null 00"},
                          Caso{"far_nc", 0, "null 00"}, Caso{"far_nc", 1, "input 01"}}) {
        motore_pulito();
        simbolo_in(1, c.tipo, "des", 10, 10); // (10, 11) (18, 11)
        sorgente_a(1, 10, 11);
        prepara();
        simboli[1].set_azionato(c.azionato);
        simula_simboli();
        simula_simboli();
        EXPECT_EQ(quadro(1), c.atteso) << c.tipo << int(c.azionato);
    }
}

// V1 sits at (20, 30) with five ways. The symbol's port 2 at (25, 29) falls on the valve's first
// working port, and the connectivity binds it there as "pos".
TEST(SymbolStep, PassThroughFollowsTheValvePortItSitsOn) {
    motore_pulito();
    valvola& v = valvole[1];
    v.set_nome("V1"), v.set_x(20), v.set_y(30), v.set_numero_vie(5), v.set_orientamento("ori_nor");
    simbolo_in(1, "stro_bid_no", "su", 24, 21); // port 2 (25, 29) on the valve's first working port
    prepara();
    // The valve's type, position and supply are set after prepara. By the table test below, a
    // 5-way type A valve at "SI" loads "pos" (1) and at "NO" does not (0), which is why the symbol
    // switches between "output 10" and "null 00".
    v.set_tipo("A"), v.set_posizione("SI"), v.set_alimentata(1);
    // ASSERT stops the test here, because without the "pos" binding the checks that follow would
    // test nothing.
    ASSERT_EQ(S(1).get_collegamento_tipo_7(), "pos");
    simula_simboli();
    EXPECT_EQ(quadro(1), "output 10");
    v.set_posizione("NO"); // the port exhausts
    simula_simboli();
    EXPECT_EQ(quadro(1), "null 00");
    v.set_posizione("SI");
    simula_simboli();
    EXPECT_EQ(quadro(1), "output 10");
}

TEST(SymbolStep, PilotToOpenCheckValveOpensForwardOnlyWithPilot) {
    motore_pulito();
    // The source is on port 1, and the pilot at (16, 10) is unbound until the test sets
    // porta_tipo_3 by hand.
    simbolo_in(1, "ape_pil", "des", 10, 10); // (8, 12) (16, 12) pilot (16, 10)
    sorgente_a(1, 8, 12);
    prepara();
    simula_simboli();
    EXPECT_EQ(quadro(1), "null 00");         // no pilot: the source at port 1 does not pass
    simboli[1].set_porta_tipo_3("sorgente"); // air at the pilot, as the connectivity binds it
    simula_simboli();
    EXPECT_EQ(quadro(1), "input 01");
    simboli[1].set_porta_tipo_3(""); // pilot gone: port 1's source closes the forward way
    simula_simboli();
    EXPECT_EQ(quadro(1), "null 00");
}

// The source is on port 2, so the valve passes to port 1 until the pilot gets air. In the step
// after that, port 1 holds no pressure.
TEST(SymbolStep, PilotToCloseCheckValveHoldsWhilePiloted) {
    motore_pulito();
    simbolo_in(1, "chiu_pil", "des", 10, 10); // (8, 12) (16, 12) pilot (8, 10)
    sorgente_a(1, 16, 12);
    prepara();
    simula_simboli();
    EXPECT_EQ(quadro(1), "output 10");
    simboli[1].set_porta_tipo_3("sorgente");
    simula_simboli();
    EXPECT_EQ(S(1).get_pressione_1(), 0);
}

// Only the quick exhaust has a source. The compressor and the pressure switch show 1 on port 2
// with nothing bound, and crox shows 0.
TEST(SymbolStep, QuickExhaustCompressorAndPressureSwitch) {
    motore_pulito();
    simbolo_in(1, "sca_rap", "su", 10, 10); // (8, 12) (14, 8)
    sorgente_a(1, 8, 12);
    simbolo_in(2, "compress", "des", 30, 30);
    simbolo_in(3, "pressost", "des", 50, 50);
    simbolo_in(4, "crox", "", 70, 70);
    prepara();
    simula_simboli();
    EXPECT_EQ(quadro(1), "input 01");
    EXPECT_EQ(S(2).get_pressione_2(), 1);
    EXPECT_EQ(S(3).get_pressione_2(), 1);
    EXPECT_EQ(S(4).get_pressione_2(), 0);
}

// motore_pulito runs once here, and every case overwrites the ways, type and position of the same
// valvole[1]. For example, 5 ways, type "A", position "DE" loads neither port, and 10 ways loads
// neither port even at "SI".
TEST(SymbolStep, ValvePortPressureByWaysTypeAndPosition) {
    motore_pulito();
    struct Caso {
        int vie;
        std::string tipo, pos;
        int p, n;
    };
    for (const Caso& c : {Caso{3, "", "NO", 1, 1}, Caso{2, "", "DE", 1, 1}, Caso{5, "A", "SI", 1, 0},
                          Caso{5, "A", "NO", 0, 1}, Caso{4, "B", "SI", 1, 0}, Caso{5, "B", "SI", 0, 1},
                          Caso{4, "A", "NO", 1, 0}, Caso{5, "A", "DE", 0, 0}, Caso{10, "A", "SI", 0, 0}}) {
        valvola& v = valvole[1];
        v.set_numero_vie(c.vie), v.set_tipo(c.tipo), v.set_posizione(c.pos);
        EXPECT_EQ(porta_valvola_carica(1, "pos"), c.p) << c.vie << c.tipo << c.pos;
        EXPECT_EQ(porta_valvola_carica(1, "neg"), c.n) << c.vie << c.tipo << c.pos;
    }
}

// Port 1 of the filter is bound to terminal usc, usc1 or usc2 of logici[3]. Each terminal is
// driven by its own setter: set_uscita, set_memoria_sinistra or set_memoria_destra.
TEST(SymbolStep, ALogicOutputOnAPortOpensAndDropsAPassThroughByItsTerminal) {
    struct Caso {
        const char* terminale;
        void (*imposta)(logico&, u8);
    };
    const Caso casi[] = {{"usc", [](logico& l, u8 v) { l.set_uscita(v); }},
                         {"usc1", [](logico& l, u8 v) { l.set_memoria_sinistra(v); }},
                         {"usc2", [](logico& l, u8 v) { l.set_memoria_destra(v); }}};
    for (const Caso& c : casi) {
        motore_pulito();
        simbolo_in(1, "filtro", "des", 10, 10);
        prepara();
        imposta_porta(simboli[1], 1, "porta", 3, c.terminale);
        logico& l = logici[3];
        // The other two terminals' values do not count.
        for (const Caso& altro : casi)
            altro.imposta(l, &altro == &c ? 0 : 1);
        simula_simboli();
        EXPECT_EQ(quadro(1), "null 00") << c.terminale;
        c.imposta(l, 1);
        simula_simboli();
        EXPECT_EQ(quadro(1), "input 01") << c.terminale;
        c.imposta(l, 0);
        simula_simboli();
        EXPECT_EQ(quadro(1), "null 00") << c.terminale;
    }
}

// Inside a pass a pass-through symbol with nothing bound at its ports is not visited: one bound by
// any single kind of binding on either port must still open as outside a pass, and a binding made
// between passes counts in the next one.
TEST(SymbolStep, APassThroughBoundByAnyOneBindingOpensInsideAPassAsOutsideOne) {
    // Each case binds port n of simboli[1] in one way only: a live line, a logic output at 1, a
    // source, a neighbouring symbol with pressure, or a supplied valve port.
    struct Caso {
        const char* nome;
        void (*lega)(int n);
    };
    const Caso casi[] = {
        {"line",
         [](int n) {
             imposta_collegamento(simboli[1], n, "linea", 2);
             linee[2].set_presente(1), linee[2].set_attiva(1);
         }},
        {"logic output",
         [](int n) {
             imposta_porta(simboli[1], n, "porta", 3, "usc");
             logici[3].set_uscita(1);
         }},
        {"source", [](int n) { imposta_porta(simboli[1], n, "sorgente", 1); }},
        {"symbol",
         [](int n) {
             // The binding goes both ways: symbol 2's port 1 points back at symbol 1, and symbol 2
             // carries pressure on that port.
             imposta_porta(simboli[1], n, "simbolo", 2);
             imposta_porta(simboli[2], 1, "simbolo", 1);
             simboli[2].set_pressione_1(1);
         }},
        {"valve",
         [](int n) {
             // Collegamento 6 belongs to port 1 and is bound as "pos"; collegamento 7 belongs to
             // port 2 and is bound as "neg". The valve's matching linked element names symbol 1 in
             // return.
             imposta_collegamento(simboli[1], 5 + n, n == 1 ? "pos" : "neg", 4);
             valvola& v = valvole[4];
             v.set_nome("V4"), v.set_numero_vie(3), v.set_alimentata(1);
             if (n == 1)
                 v.set_elemento_collegato_1("simbolo"), v.set_indice_collegato_1(1);
             else
                 v.set_elemento_collegato_2("simbolo"), v.set_indice_collegato_2(1);
         }},
    };
    for (const Caso& c : casi)
        for (int n = 1; n <= 2; ++n) {
            // esiti[0] holds the result outside a pass and esiti[1] the result inside one, indexed
            // by the bool.
            std::string esiti[2];
            for (const bool in_un_passo : {false, true}) {
                motore_pulito();
                simbolo_in(1, "filtro", "des", 10, 10);
                simbolo_in(2, "crox", "", 40, 40);
                prepara();
                if (in_un_passo) {
                    // This pass lives only around a first step with nothing bound, so the filter
                    // must stay closed. The binding is then made after the pass ends, between
                    // passes.
                    const engine::PassoRete passo; // unbound: nothing opens it
                    simula_simboli();
                    EXPECT_EQ(quadro(1), "null 00") << c.nome << n;
                }
                c.lega(n);
                // The optional keeps a second pass alive through the step, and only in the in-pass
                // run. It ends with the loop body.
                std::optional<engine::PassoRete> passo;
                if (in_un_passo) passo.emplace();
                simula_simboli();
                esiti[in_un_passo] = quadro(1);
            }
            // A binding on port 1 opens the filter as "input 01" and one on port 2 as "output 10".
            // Either way, the result must be the same inside and outside a pass.
            EXPECT_EQ(esiti[0], n == 1 ? "input 01" : "output 10") << c.nome << n;
            EXPECT_EQ(esiti[1], esiti[0]) << c.nome << n;
        }
}
