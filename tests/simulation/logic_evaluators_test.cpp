// Rule tables of the logic evaluators on records set up by hand: gate truth tables and the input
// level rules, counters, comparisons and operations, memories and the step sequencer. Inputs are
// bound to lines 1..4, whose `attiva` the tests switch.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "model/store.h"
#include "simulation/engine/logic_evaluators.h"
#include "simulation/engine/run_state_reset.h"

namespace {

logico& unita(int i, const std::string& tipo, int famiglia = 1) {
    logico& l = logici[static_cast<size_t>(i)];
    l.set_presente(1);
    l.set_tipo(tipo);
    l.set_famiglia(famiglia);
    l.set_orientamento("sop");
    return l;
}

void filo(int l, bool attiva) {
    linee[static_cast<size_t>(l)].set_presente(1);
    linee[static_cast<size_t>(l)].set_attiva(attiva ? 1 : 0);
}

// Input 1 on line 1, input 2 on line 2, supply on line 3, reset on line 4.
void ingressi_su_linee(logico& l) {
    l.set_elemento_primo_ingresso("linea"), l.set_indice_primo_ingresso(1);
    l.set_elemento_secondo_ingresso("linea"), l.set_indice_secondo_ingresso(2);
    l.set_elemento_alimentazione("linea"), l.set_indice_alimentazione(3);
    l.set_elemento_reset("linea"), l.set_indice_reset(4);
    for (int k = 1; k <= 4; ++k)
        filo(k, false);
}

class LogicRules : public ::testing::Test {
  protected:
    void SetUp() override { motore_pulito(); }
};

} // namespace

TEST_F(LogicRules, GateTruthTables) {
    // Outputs for (a, b) = (0, 0), (0, 1), (1, 0), (1, 1). For "yes" and "not" b is the supply.
    const std::vector<std::pair<std::string, std::vector<int>>> tabelle = {
        {"and", {0, 0, 0, 1}},       {"or", {0, 1, 1, 1}},      {"nand", {1, 1, 1, 0}}, {"nor", {1, 0, 0, 0}},
        {"andi", {0, 0, 1, 0}},      {"ori", {1, 0, 1, 1}},     {"yes", {0, 0, 0, 1}},  {"not", {0, 1, 0, 0}},
        {"and_press", {0, 0, 0, 1}}, {"or_press", {0, 1, 1, 1}}};
    for (const auto& [tipo, attese] : tabelle) {
        logico& g = unita(1, tipo);
        ingressi_su_linee(g);
        std::vector<int> uscite;
        for (int k = 0; k < 4; ++k) {
            filo(1, k >= 2);
            filo(2, k % 2 == 1);
            valuta_porta_logica(1);
            uscite.push_back(g.get_uscita());
        }
        EXPECT_EQ(uscite, attese) << tipo;
    }
    // A kind without a rule keeps its output; an absent gate is not evaluated.
    logico& g = unita(1, "xor");
    g.set_uscita(1);
    valuta_porta_logica(1);
    EXPECT_EQ(g.get_uscita(), 1);
    logico& h = unita(2, "nand");
    h.set_presente(0);
    valuta_porta_logica(2);
    EXPECT_EQ(h.get_uscita(), 0);
}

TEST_F(LogicRules, InputLevelsByKindOfBinding) {
    // An "and" gate whose second input is a source shows the level of its first input.
    logico& g = unita(1, "and");
    g.set_elemento_secondo_ingresso("sorgente"), g.set_indice_secondo_ingresso(1);
    auto livello = [&](const std::string& el, int k, const std::string& porta = "") {
        g.set_elemento_primo_ingresso(el), g.set_indice_primo_ingresso(k),
            g.set_porta_valvola_primo_ingresso(porta);
        valuta_porta_logica(1);
        return static_cast<int>(g.get_uscita());
    };
    EXPECT_EQ(livello("", 0), 0);
    EXPECT_EQ(livello("sorgente", 3), 1);
    filo(5, true);
    EXPECT_EQ(livello("linea", 5), 1);
    filo(5, false);
    EXPECT_EQ(livello("linea", 5), 0);
    unita(7, "or").set_uscita(1);
    EXPECT_EQ(livello("porta", 7), 1);
    unita(8, "ton", 3).set_uscita(1); // timers feed gates too
    EXPECT_EQ(livello("porta", 8), 1);
    EXPECT_EQ(livello("contatto", 1), 0); // not a gate input
    EXPECT_EQ(livello("linea", 9999), 0); // index outside the array
    EXPECT_EQ(livello("porta", -3), 0);

    // Working-port reading of a valve: type, position and port.
    struct Caso {
        int vie;
        const char* tipo;
        const char* posizione;
        const char* porta;
        u8 alimentata;
        int atteso;
    };
    const Caso casi[] = {
        {4, "B", "SI", "pos", 1, 1}, {4, "B", "SI", "neg", 1, 0}, {4, "B", "NO", "neg", 1, 1},
        {4, "B", "NO", "pos", 1, 0}, {4, "A", "SI", "neg", 1, 1}, {4, "A", "NO", "pos", 1, 1},
        {5, "A", "SI", "pos", 1, 1}, {5, "A", "NO", "neg", 1, 1}, {5, "B", "SI", "neg", 1, 1},
        {5, "B", "NO", "pos", 1, 1}, {5, "B", "NO", "neg", 1, 0}, {4, "B", "DE", "pos", 1, 0},
        {4, "B", "DE", "neg", 1, 0}, {4, "C", "SI", "pos", 1, 0}, {4, "B", "SI", "pos", 0, 0},
        {3, "A", "NO", "pos", 1, 1}, {2, "A", "NO", "neg", 1, 1}, {10, "A", "NO", "pos", 1, 1},
        {3, "A", "SI", "pos", 0, 0}, {6, "A", "SI", "pos", 1, 0},
    };
    for (const Caso& c : casi) {
        valvola& v = valvole[4];
        v.set_nome("V4"), v.set_numero_vie(c.vie), v.set_tipo(c.tipo), v.set_posizione(c.posizione);
        v.set_alimentata(c.alimentata);
        EXPECT_EQ(livello("valvola", 4, c.porta), c.atteso)
            << c.vie << c.tipo << c.posizione << c.porta << int(c.alimentata);
    }

    // Symbol rule: the port that names this element decides, port 2 when both do.
    simbolo& s = simboli[2];
    s.set_porta_tipo_1("porta"), s.set_porta_numero_1(1), s.set_pressione_1(1);
    EXPECT_EQ(livello("simbolo", 2), 1);
    s.set_porta_tipo_2("porta"), s.set_porta_numero_2(1), s.set_pressione_2(0);
    EXPECT_EQ(livello("simbolo", 2), 0);
    s.set_porta_numero_2(5); // port 2 names another element
    EXPECT_EQ(livello("simbolo", 2), 1);
    s.set_porta_numero_1(5);
    EXPECT_EQ(livello("simbolo", 2), 0);
}

TEST_F(LogicRules, CountersCountEdgesWithinTheirRange) {
    struct Caso {
        const char* riga;
        const char* tipo;
        int famiglia;
        int preimpostato;
        int iniziale;
        int fronti;
        std::vector<int> valori; // after each rising edge
        std::vector<int> uscite;
    };
    const Caso casi[] = {
        {"pneumatic up to its preset, then wraps", "conta_su", 1, 3, 0, 4, {1, 2, 3, 0}, {0, 0, 1, 0}},
        {"electric down from its preset, then reloads", "conta_giu", 2, 2, 2, 3, {1, 0, 2}, {0, 1, 0}},
        {"PLC up counts freely", "conta_su", 3, 0, 0, 3, {1, 2, 3}, {1, 1, 1}},
        {"PLC down stops at 0", "conta_giu", 3, 1, 1, 3, {0, 0, 0}, {0, 0, 0}},
        {"PLC up at the top stays there", "conta_su", 3, 0, 9999, 2, {9999, 9999}, {1, 1}},
        {"a value past the range from the document is clamped", "conta_su", 3, 0, INT_MAX, 1, {9999}, {1}},
        {"PLC down from a huge negative value", "conta_giu", 3, INT_MIN, INT_MIN, 1, {0}, {0}},
        {"pneumatic up from INT_MAX with a huge preset", "conta_su", 1, INT_MAX, INT_MAX, 1, {0}, {0}},
    };
    for (const Caso& c : casi) {
        motore_pulito();
        logico& k = unita(1, c.tipo, c.famiglia);
        ingressi_su_linee(k);
        filo(3, true);
        k.set_valore_preimpostato(c.preimpostato), k.set_valore_corrente(c.iniziale);
        std::vector<int> valori, uscite;
        for (int f = 0; f < c.fronti; ++f) {
            filo(1, true);
            valuta_contatore(1);
            valori.push_back(k.get_valore_corrente());
            uscite.push_back(k.get_uscita());
            filo(1, false);
            valuta_contatore(1);
        }
        EXPECT_EQ(valori, c.valori) << c.riga;
        EXPECT_EQ(uscite, c.uscite) << c.riga;
    }
}

TEST_F(LogicRules, CounterHeldInputSupplyResetAndLoad) {
    logico& k = unita(1, "conta_su", 1);
    ingressi_su_linee(k);
    k.set_valore_preimpostato(5);
    filo(3, true);
    filo(1, true);
    for (int n = 0; n < 3; ++n)
        valuta_contatore(1);
    EXPECT_EQ(k.get_valore_corrente(), 1); // a held input counts once
    k.set_uscita(1);
    filo(3, false); // supply lost: output off, value kept, edges lost
    filo(1, false);
    valuta_contatore(1);
    filo(1, true);
    valuta_contatore(1);
    EXPECT_EQ(k.get_uscita(), 0);
    EXPECT_EQ(k.get_valore_corrente(), 1);

    // PLC up counter: the reset acts on its rising edge only; counting goes on while it is held.
    logico& p = unita(2, "conta_su", 3);
    ingressi_su_linee(p);
    p.set_indice_primo_ingresso(5), p.set_indice_reset(6);
    filo(5, false), filo(6, false);
    auto fronte = [&] {
        filo(5, true);
        valuta_contatore(2);
        filo(5, false);
        valuta_contatore(2);
    };
    fronte(), fronte();
    filo(6, true);
    valuta_contatore(2);
    EXPECT_EQ(p.get_valore_corrente(), 0);
    EXPECT_EQ(p.get_uscita(), 0);
    fronte();
    EXPECT_EQ(p.get_valore_corrente(), 1);
    EXPECT_EQ(p.get_uscita(), 1);

    // PLC up/down counter: up and down edges, then the load sets the preset in every evaluation
    // in which the reset was off before, after any counting.
    logico& d = unita(3, "conta_doppio", 3);
    ingressi_su_linee(d);
    d.set_indice_primo_ingresso(7), d.set_indice_secondo_ingresso(8), d.set_indice_alimentazione(9);
    d.set_indice_reset(10);
    d.set_valore_preimpostato(7), d.set_valore_corrente(0);
    for (int l : {7, 8, 9, 10})
        filo(l, false);
    filo(7, true);
    valuta_contatore(3);
    EXPECT_EQ(d.get_valore_corrente(), 1);
    filo(7, false), filo(8, true);
    valuta_contatore(3);
    EXPECT_EQ(d.get_valore_corrente(), 0);
    EXPECT_EQ(d.get_uscita(), 0);
    filo(8, false), filo(9, true);
    valuta_contatore(3);
    EXPECT_EQ(d.get_valore_corrente(), 7);
    d.set_valore_corrente(3);
    valuta_contatore(3);
    EXPECT_EQ(d.get_valore_corrente(), 7); // again: not only on an edge
    EXPECT_EQ(d.get_uscita(), 1);
    // A contact may load it too, read when the other kinds give nothing.
    d.set_elemento_alimentazione("contatto"), d.set_indice_alimentazione(2);
    valvole[2].set_nome("C2"), valvole[2].set_numero_vie(10), valvole[2].set_alimentata(1);
    d.set_valore_corrente(1);
    valuta_contatore(3);
    EXPECT_EQ(d.get_valore_corrente(), 7);
}

TEST_F(LogicRules, ComparisonsAndOperations) {
    // Counters named A and B hold the named operands.
    logico& ca = unita(10, "conta_su", 3);
    ca.set_nome("A");
    logico& cb = unita(11, "conta_su", 3);
    cb.set_nome("B");
    logico& dest = unita(12, "conta_su", 3);
    dest.set_nome("D");

    struct Confronto {
        const char* tipo;
        int a, b, atteso;
    };
    const Confronto confronti[] = {{"uguale", 4, 4, 1},
                                   {"uguale", 4, 5, 0},
                                   {"diverso", 4, 5, 1},
                                   {"diverso", 4, 4, 0},
                                   {"maggiore", 5, 4, 1},
                                   {"maggiore", 4, 4, 0},
                                   {"maggiore_uguale", 4, 4, 1},
                                   {"maggiore_uguale", 3, 4, 0},
                                   {"minore", 3, 4, 1},
                                   {"minore", 4, 4, 0},
                                   {"minore_uguale", 4, 4, 1},
                                   {"minore_uguale", 5, 4, 0},
                                   {"minore", INT_MIN, INT_MAX, 1}};
    for (const Confronto& c : confronti) {
        logico& q = unita(1, c.tipo, 4);
        q.set_nome_primo_operando("A"), q.set_nome_secondo_operando("B");
        risolvi_operandi_plc(1);
        ca.set_valore_corrente(c.a), cb.set_valore_corrente(c.b);
        valuta_operazione_plc(1); // unbound enable: always compares
        EXPECT_EQ(q.get_uscita(), c.atteso) << c.tipo << " " << c.a << " " << c.b;
    }
    // A constant operand of 0 counts as none: the named value is read.
    logico& q = unita(1, "uguale", 4);
    q.set_primo_operando(0), q.set_nome_primo_operando("A"), q.set_secondo_operando(9);
    ca.set_valore_corrente(9);
    valuta_operazione_plc(1);
    EXPECT_EQ(q.get_uscita(), 1);
    // Enable bound to an off line: 0 whatever the operands.
    q.set_elemento_primo_ingresso("linea"), q.set_indice_primo_ingresso(1);
    filo(1, false);
    valuta_operazione_plc(1);
    EXPECT_EQ(q.get_uscita(), 0);

    struct Operazione {
        const char* tipo;
        int a, b;
        int atteso; // destination value; -1: unchanged
    };
    const Operazione operazioni[] = {
        {"addizione", 3, 5, 8},
        {"sottrazione", 3, 5, 0},
        {"sottrazione", 9, 5, 4},
        {"moltiplicazione", 6, 7, 42},
        {"divisione", 7, 2, 3},
        {"divisione", -7, 2, 0},
        {"divisione", 7, 0, -1},
        {"divisione", INT_MIN, -1, INT_MAX},
        {"addizione", INT_MAX, INT_MAX, INT_MAX},
        {"moltiplicazione", INT_MAX, INT_MIN, 0},
        {"moltiplicazione", INT_MIN, INT_MIN, INT_MAX},
        {"sottrazione", INT_MIN, INT_MAX, 0},
    };
    for (const Operazione& o : operazioni) {
        logico& op = unita(2, o.tipo, 5);
        op.set_memoria_ingresso(0);
        op.set_primo_operando(o.a), op.set_secondo_operando(o.b), op.set_destinazione("D");
        op.set_elemento_primo_ingresso("sorgente"), op.set_indice_primo_ingresso(1);
        risolvi_operandi_plc(2);
        dest.set_valore_corrente(-1);
        valuta_operazione_plc(2);
        EXPECT_EQ(dest.get_valore_corrente(), o.atteso) << o.tipo << " " << o.a << " " << o.b;
        EXPECT_EQ(op.get_uscita(), 0);
        EXPECT_EQ(op.get_memoria_ingresso(), 1);
    }

    // One result per rising enable edge; an unbound enable never runs an operation.
    logico& add = unita(3, "addizione", 5);
    add.set_nome_primo_operando("A"), add.set_nome_secondo_operando("B"), add.set_destinazione("D");
    risolvi_operandi_plc(3);
    EXPECT_EQ(add.get_indice_destinazione(), 12);
    ca.set_valore_corrente(1), cb.set_valore_corrente(2), dest.set_valore_corrente(0);
    valuta_operazione_plc(3);
    EXPECT_EQ(dest.get_valore_corrente(), 0);
    add.set_elemento_primo_ingresso("linea"), add.set_indice_primo_ingresso(1);
    filo(1, true);
    valuta_operazione_plc(3);
    EXPECT_EQ(dest.get_valore_corrente(), 3);
    ca.set_valore_corrente(10);
    valuta_operazione_plc(3);
    EXPECT_EQ(dest.get_valore_corrente(), 3);
    filo(1, false);
    valuta_operazione_plc(3);
    filo(1, true);
    valuta_operazione_plc(3);
    EXPECT_EQ(dest.get_valore_corrente(), 12);
    EXPECT_EQ(valore_operando(3, "terzo"), 12);
    EXPECT_EQ(valore_operando(3, "quarto"), 0);

    // A destination not found in this run stores nothing, even where an earlier run found one.
    add.set_destinazione("nessuno");
    azzera_stato_simulazione();
    risolvi_operandi_plc(3);
    EXPECT_EQ(add.get_indice_destinazione(), 0);
    dest.set_valore_corrente(5), logici[0].set_valore_corrente(5);
    add.set_elemento_primo_ingresso("sorgente"), add.set_indice_primo_ingresso(1);
    valuta_operazione_plc(3);
    EXPECT_EQ(dest.get_valore_corrente(), 5);
    EXPECT_EQ(logici[0].get_valore_corrente(), 5);
}

TEST_F(LogicRules, MemoriesByKindAndCommand) {
    // Commands in order: 's' set only, 'r' reset only, '0' neither, 'b' both. The result after
    // each: left output, right output and last command ("-" for the one-output kinds).
    struct Caso {
        const char* tipo;
        const char* comandi;
        std::vector<std::string> attesi;
    };
    const Caso casi[] = {
        {"mem_1", "sr0s", {"10sinistra", "00destra", "00nessuna", "10sinistra"}},
        {"mem_2", "sr0", {"10sinistra", "01destra", "01nessuna"}},
        {"mem_2", "0b", {"00nessuna", "10sinistra"}},  // both rising together after a pause: set
        {"mem_1", "b", {"00"}},                        // both on at the run's first evaluation
        {"mem_2", "rb", {"01destra", "01destra"}},     // set rising while reset held
        {"mem_1", "sb", {"10sinistra", "10sinistra"}}, // reset rising while set held
        {"mem_1_ap", "b0r", {"10", "10", "00"}},
        {"mem_1_dp", "sb", {"10", "00"}},
        {"mem_1_ap", "r", {"00"}},
    };
    for (const Caso& c : casi) {
        motore_pulito();
        logico& m = unita(1, c.tipo);
        ingressi_su_linee(m);
        filo(3, true);
        std::vector<std::string> visti;
        for (const char* p = c.comandi; *p; ++p) {
            filo(1, *p == 's' || *p == 'b');
            filo(2, *p == 'r' || *p == 'b');
            valuta_memoria(1);
            visti.push_back(std::to_string(m.get_memoria_sinistra()) +
                            std::to_string(m.get_memoria_destra()) + m.get_ultimo_comando());
        }
        EXPECT_EQ(visti, c.attesi) << c.tipo << " " << c.comandi;
        EXPECT_EQ(m.get_uscita(), 0);
    }
    // A set two-output memory whose supply drops forgets; it stays off until a command comes.
    logico& m = unita(1, "mem_2");
    ingressi_su_linee(m);
    m.set_memoria_sinistra(1);
    valuta_memoria(1);
    EXPECT_EQ(m.get_memoria_sinistra(), 0);
    filo(3, true);
    for (int k = 0; k < 3; ++k)
        valuta_memoria(1);
    EXPECT_EQ(m.get_memoria_sinistra() + m.get_memoria_destra(), 0);
}

TEST_F(LogicRules, SequencerStepsAndStart) {
    // Three modules; module k signals on line 10 + k. Supply, emergency and starter on lines 1..3.
    logico& s = unita(1, "sequenziatore", 3);
    s.set_elemento_alimentazione("linea"), s.set_indice_alimentazione(1);
    s.set_elemento_reset("linea"), s.set_indice_reset(2);
    s.set_elemento_starter("linea"), s.set_indice_starter(3);
    modulo_seq& m = tabelle_seq[1];
    for (int k = 1; k <= 3; ++k) {
        m.set_elemento_ingresso(k, "linea"), m.set_indice_ingresso(k, 10 + k);
        filo(10 + k, false);
    }
    filo(1, true), filo(2, false), filo(3, true);
    inizio_ciclo_sequenziatore[1] = 1;
    auto passi = [&] {
        return std::to_string(m.get_stato_ingresso(1)) + std::to_string(m.get_stato_ingresso(2)) +
               std::to_string(m.get_stato_ingresso(3));
    };
    valuta_sequenziatore(1);
    EXPECT_EQ(passi(), "000"); // module 3 gives no signal yet
    filo(13, true), filo(11, true);
    valuta_sequenziatore(1);
    EXPECT_EQ(passi(), "010"); // step 1 started and module 1's signal moved on in the same evaluation
    filo(11, false), filo(13, false), filo(12, true);
    valuta_sequenziatore(1);
    EXPECT_EQ(passi(), "001");
    EXPECT_EQ(inizio_ciclo_sequenziatore[1], 0);
    filo(3, false), filo(13, true); // starter off: the cycle does not start again
    valuta_sequenziatore(1);
    EXPECT_EQ(passi(), "001");
    filo(3, true), filo(12, false);
    valuta_sequenziatore(1);
    EXPECT_EQ(passi(), "100");
    filo(13, false), filo(11, true);
    valuta_sequenziatore(1);
    EXPECT_EQ(passi(), "010");
    filo(2, true); // emergency: every step off
    valuta_sequenziatore(1);
    EXPECT_EQ(passi(), "000");
    filo(2, false), filo(11, false);
    valuta_sequenziatore(1);
    EXPECT_EQ(inizio_ciclo_sequenziatore[1], 1);
    filo(1, false); // no supply: nothing starts
    filo(13, true);
    valuta_sequenziatore(1);
    EXPECT_EQ(passi(), "000");
}

TEST_F(LogicRules, SequencerModuleOnAnActuatorSignalsWithItsOwnRod) {
    // Module 1 drives A out (positive port), module 2 drives A back in (negative port): each
    // module's signal is its own end of A's stroke, not the previous module's.
    logico& s = unita(1, "sequenziatore", 2);
    s.set_elemento_alimentazione("sorgente"), s.set_elemento_starter("sorgente");
    cilindro& a = cilindri[5];
    a.set_nome("A"), a.set_tipo("doppio"), a.set_stato_stelo("dentro");
    a.set_sequenziatore_pos(1), a.set_passo_pos(1), a.set_sequenziatore_neg(1), a.set_passo_neg(2);
    modulo_seq& m = tabelle_seq[1];
    m.set_elemento_ingresso(1, "cilindro"), m.set_indice_ingresso(1, 5);
    m.set_elemento_ingresso(2, "cilindro"), m.set_indice_ingresso(2, 5);
    inizio_ciclo_sequenziatore[1] = 1;
    valuta_sequenziatore(1);
    EXPECT_EQ(m.get_stato_ingresso(1), 1); // module 2 signals: A is in
    EXPECT_EQ(m.get_stato_ingresso(2), 0);
    valuta_sequenziatore(1);
    EXPECT_EQ(m.get_stato_ingresso(1), 1); // A not out yet
    a.set_stato_stelo("fuori");
    valuta_sequenziatore(1);
    EXPECT_EQ(m.get_stato_ingresso(2), 1);
    EXPECT_EQ(m.get_stato_ingresso(1), 0);
    a.set_stato_stelo("intermedio");
    valuta_sequenziatore(1);
    EXPECT_EQ(m.get_stato_ingresso(2), 1);
    a.set_stato_stelo("dentro");
    valuta_sequenziatore(1);
    EXPECT_EQ(m.get_stato_ingresso(1), 1);
    EXPECT_EQ(m.get_stato_ingresso(2), 0);
}
