// Links of a run's first tick for the logic side: what the input ports of logic units and the
// input points of PLC block calls touch, on records placed by hand (grid step 8).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine_fixture.h"
#include "model/store.h"
#include "simulation/engine/block_calls.h"
#include "simulation/engine/logic_evaluators.h"
#include "simulation/engine/logic_input_links.h"
#include "simulation/engine/pilot_links.h"
#include "simulation/engine/port_geometry.h"
#include "simulation/engine/run_state_reset.h"

namespace {

void linea_da(int i, int x1, int y1, int x2, int y2) {
    linee[static_cast<size_t>(i)].set_presente(1);
    tracciato& t = tracciati[static_cast<size_t>(i)];
    t.set_numero_vertici(2);
    t.set_x(1, x1), t.set_y(1, y1), t.set_x(2, x2), t.set_y(2, y2);
}

logico& unita(int i, const std::string& tipo, int x, int y, int famiglia = 1) {
    logico& l = logici[static_cast<size_t>(i)];
    l.set_presente(1), l.set_tipo(tipo), l.set_famiglia(famiglia), l.set_orientamento("sop");
    l.set_x(x), l.set_y(y);
    return l;
}

int griglia(int pixel) {
    return pixel / 8;
}

class LogicLinks : public ::testing::Test {
  protected:
    void SetUp() override {
        motore_pulito();
        azzera_stato_simulazione();
    }
};

} // namespace

TEST_F(LogicLinks, GateInputsOnAMemoryReadTheOutputTheyTouch) {
    // Memory "mem_2" at (10, 20): outputs at (12, 18) and (16, 18). Gate G at (15, 12) has its
    // first input on the second output and its second input on a source; gate H at (11, 12) has
    // its first input on the first output and nothing on its second.
    logico& m = unita(1, "mem_2", 10, 20);
    logico& g = unita(2, "and", 15, 12);
    logico& h = unita(3, "and", 11, 12);
    sorgenti[1].set_presente(1), sorgenti[1].set_x(18), sorgenti[1].set_y(18);
    collega_ingressi_logico(2);
    collega_ingressi_logico(3);
    EXPECT_EQ(g.get_elemento_primo_ingresso(), "porta");
    EXPECT_EQ(g.get_indice_primo_ingresso(), 1);
    EXPECT_EQ(g.get_elemento_secondo_ingresso(), "sorgente");
    EXPECT_EQ(h.get_elemento_primo_ingresso(), "porta");
    EXPECT_EQ(punti_segnati(), (std::set<punto_griglia>{{14, 18}})); // H's open second input

    h.set_elemento_secondo_ingresso("sorgente");
    m.set_memoria_sinistra(0), m.set_memoria_destra(1);
    valuta_porta_logica(2), valuta_porta_logica(3);
    EXPECT_EQ(g.get_uscita(), 1);
    EXPECT_EQ(h.get_uscita(), 0);
    m.set_memoria_sinistra(1), m.set_memoria_destra(0);
    valuta_porta_logica(2), valuta_porta_logica(3);
    EXPECT_EQ(g.get_uscita(), 0);
    EXPECT_EQ(h.get_uscita(), 1);
}

TEST_F(LogicLinks, InputSearchOrderAndMarking) {
    // Gate A at (20, 20): inputs at (21, 26) and (23, 26). Line 3 ends on the first input, line 4
    // starts on the second; a valve's working port on the first input overrides the line.
    logico& a = unita(1, "and", 20, 20);
    linea_da(3, 0, 40, 21, 26);
    linea_da(4, 23, 26, 23, 40);
    collega_ingressi_logico(1);
    EXPECT_EQ(a.get_elemento_primo_ingresso(), "linea");
    EXPECT_EQ(a.get_indice_primo_ingresso(), 3);
    EXPECT_EQ(linee[3].get_stato_9(), 1);
    EXPECT_EQ(linee[4].get_stato_10(), 1);
    EXPECT_EQ(a.get_elemento_secondo_ingresso(), "linea");

    valvola& v = valvole[2];
    v.set_nome("V2"), v.set_numero_vie(3), v.set_orientamento("ori_nor"), v.set_x(0), v.set_y(0);
    const engine::Punto w = uscita_1_valvola(2);
    v.set_x(21 - griglia(w.x)), v.set_y(26 - griglia(w.y));
    collega_ingressi_logico(1);
    EXPECT_EQ(a.get_elemento_primo_ingresso(), "valvola");
    EXPECT_EQ(a.get_indice_primo_ingresso(), 2);
    EXPECT_EQ(a.get_porta_valvola_primo_ingresso(), "pos");

    // Two gate outputs on the input of B: the lower slot is taken. B's inputs at (41, 46), (43, 46);
    // an "or" output is at (x + 2, y - 2).
    logico& b = unita(5, "and", 40, 40);
    unita(8, "or", 39, 48);
    unita(7, "or", 39, 48);
    unita(9, "yes", 41, 48);
    collega_ingressi_logico(5);
    EXPECT_EQ(b.get_indice_primo_ingresso(), 7);
    EXPECT_EQ(b.get_indice_secondo_ingresso(), 9);

    // A pulse unit with nothing on its input is marked; its missing second port is taken by the
    // last empty line slot, as every unused slot ends at (0, 0). A "ton" is never marked.
    azzera_stato_simulazione();
    motore_pulito();
    logico& p = unita(1, "impulso", 60, 60);
    unita(2, "ton", 70, 60, 3);
    collega_ingressi_logico(1);
    collega_ingressi_logico(2);
    EXPECT_EQ(p.get_elemento_secondo_ingresso(), "linea");
    EXPECT_EQ(p.get_indice_secondo_ingresso(), max_linee - 1);
    EXPECT_EQ(punti_segnati(), (std::set<punto_griglia>{{61, 70}}));

    // A memory input touched only by a symbol whose terminals say "des" is open on its first input.
    motore_pulito();
    logico& m = unita(1, "mem_1", 10, 10);
    m.set_elemento_primo_ingresso("simbolo"), m.set_indice_primo_ingresso(4);
    m.set_elemento_secondo_ingresso("simbolo"), m.set_indice_secondo_ingresso(4);
    simboli[4].set_porta_terminale_2("des");
    collega_ingressi_logico(1);
    EXPECT_EQ(punti_segnati(), (std::set<punto_griglia>{{12, 20}}));
}

TEST_F(LogicLinks, BlockCallInputs) {
    programmi[1].set_presente(1), programmi[1].set_nome("B1");
    chiamata& c = chiamate[1];
    c.set_presente(1), c.set_x(30), c.set_y(30), c.set_nome_blocco("B1");

    // Two lines ending at the call: the higher one, and both record the call.
    linea_da(2, 10, 30, 30, 30);
    linea_da(5, 30, 30, 30, 50);
    collega_chiamata_plc(1);
    EXPECT_EQ(c.get_tipo_ingresso(), "linea");
    EXPECT_EQ(c.get_indice_ingresso(), 5);
    EXPECT_EQ(linee[2].get_chiamata_fine(), 1);
    EXPECT_EQ(linee[5].get_chiamata_inizio(), 1);
    EXPECT_EQ(programmi[1].get_indice_chiamata(), 1);

    // A PLC contact's first terminal there overrides the line.
    valvola& k = valvole[3];
    k.set_nome("K1"), k.set_numero_vie(10), k.set_numero_posizioni(1), k.set_comando_sinistro("CONTATTO");
    k.set_orientamento("sotto");
    const engine::Punto t = uscita_1_valvola(3);
    k.set_x(30 - griglia(t.x)), k.set_y(30 - griglia(t.y));
    collega_chiamata_plc(1);
    EXPECT_EQ(c.get_tipo_ingresso(), "valvola");
    EXPECT_EQ(c.get_indice_ingresso(), 3);

    // A PLC timer output (x + 6, y + 1) and no line: the timer.
    motore_pulito();
    chiamata& d = chiamate[2];
    d.set_presente(1), d.set_x(30), d.set_y(30), d.set_nome_blocco("B2");
    unita(4, "ton", 24, 29, 3);
    collega_chiamata_plc(2);
    EXPECT_EQ(d.get_tipo_ingresso(), "porta");
    EXPECT_EQ(d.get_indice_ingresso(), 4);

    // Along a line: bound where a junction lies, marked where none does.
    motore_pulito();
    chiamata& e = chiamate[1];
    e.set_presente(1), e.set_x(30), e.set_y(30);
    linea_da(6, 20, 30, 40, 30);
    collega_chiamata_plc(1);
    EXPECT_EQ(e.get_tipo_ingresso(), "");
    EXPECT_EQ(punti_segnati(), (std::set<punto_griglia>{{30, 30}}));
    giunzioni[1].set_presente(1), giunzioni[1].set_x(30), giunzioni[1].set_y(30);
    collega_chiamata_plc(1);
    EXPECT_EQ(e.get_tipo_ingresso(), "linea");
    EXPECT_EQ(e.get_indice_ingresso(), 6);

    // Two calls of one block: the later call is recorded.
    programmi[1].set_presente(1), programmi[1].set_nome("B1");
    chiamate[1].set_nome_blocco("B1");
    chiamate[3].set_presente(1), chiamate[3].set_nome_blocco("B1"), chiamate[3].set_x(50),
        chiamate[3].set_y(50);
    collega_chiamata_plc(1);
    collega_chiamata_plc(3);
    EXPECT_EQ(programmi[1].get_indice_chiamata(), 3);
}

// A source slot not in use feeds nothing, wherever it stood: Undo and the end of a run leave
// removed sources with their place, and an empty slot stands at (0, 0).
TEST_F(LogicLinks, FreeSourceSlotsFeedNoInputAndNoPilot) {
    struct Caso {
        const char* porta;
        std::function<void()> prepara;
        std::set<punto_griglia> segnati;
    };
    const std::vector<Caso> casi = {
        {"gate inputs on two removed sources",
         [] {
             unita(1, "and", 20, 20); // inputs at (21, 26) and (23, 26)
             for (int s : {4, 5})
                 sorgenti[static_cast<size_t>(s)].set_y(26);
             sorgenti[4].set_x(21), sorgenti[5].set_x(23);
             collega_ingressi_logico(1);
         },
         {{21, 26}, {23, 26}}},
        // An unknown orientation puts the pilots at (0, 0), where every empty line slot ends too:
        // they are bound to a line that is never fed, not to a source.
        {"valve pilots at (0, 0)",
         [] {
             valvola& v = valvole[1];
             v.set_nome("V1"), v.set_numero_vie(5), v.set_numero_posizioni(2), v.set_orientamento("?");
             v.set_comando_sinistro("PN"), v.set_comando_destro("PN");
             collega_piloti_valvola(1);
             EXPECT_NE(v.get_elemento_pilota_sin(), "sorgente");
             EXPECT_NE(v.get_elemento_pilota_des(), "sorgente");
         },
         {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.porta);
        motore_pulito();
        azzera_stato_simulazione();
        c.prepara();
        EXPECT_NE(logici[1].get_elemento_primo_ingresso(), "sorgente");
        EXPECT_NE(logici[1].get_elemento_secondo_ingresso(), "sorgente");
        EXPECT_EQ(punti_segnati(), c.segnati);
    }
}
