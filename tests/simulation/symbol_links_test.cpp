// What the symbol connectivity binds at each port: line ends, junctions, element ports, other
// symbols and sources, and which ports it marks as open.
#include <gtest/gtest.h>

#include <set>

#include "engine_fixture.h"
#include "model/store.h"
#include "sheet/marked_points.h"
#include "simulation/engine/connectivity.h"
#include "simulation/engine/run_state_reset.h"
#include "simulation/engine/symbol_links.h"
#include "simulation/engine/symbol_ports.h"
#include "symbol_support.h"

namespace {
void collega() {
    catena_simboli.fill(0); // as the run reset leaves it
    calcola_porte_simboli();
    collega_simboli();
}
const simbolo& S(int i) {
    return simboli[static_cast<size_t>(i)];
}
const linea& L(int i) {
    return linee[static_cast<size_t>(i)];
}
bool in_catena(int s) {
    for (int k = 1; k < max_simboli; ++k)
        if (catena_simboli[static_cast<size_t>(k)] == s) return true;
    return false;
}
} // namespace

TEST(SymbolLinks, LineEndsBindStartAndEndAndOneStepOffIsMarked) {
    motore_pulito();
    simbolo_in(1, "non_rit", "des", 10, 20); // ports (10, 21) and (18, 21)
    linea_tra(1, 10, 21, 10, 30);
    linea_tra(2, 30, 21, 18, 21);
    linea_tra(3, 10, 21, 0, 21);              // a second line at port 1 loses to line 1
    simbolo_in(2, "non_rit", "des", 40, 20);  // ports (40, 21) and (48, 21)
    linea_tra(4, 41, 21, 41, 30);             // one grid step off
    collega();
    EXPECT_EQ(S(1).get_collegamento_tipo_1(), "start");
    EXPECT_EQ(S(1).get_collegamento_numero_1(), 1);
    EXPECT_EQ(S(1).get_collegamento_tipo_2(), "end");
    EXPECT_EQ(S(1).get_collegamento_numero_2(), 2);
    EXPECT_EQ(L(1).get_stato_34(), 1);
    EXPECT_EQ(L(2).get_stato_35(), 1);
    EXPECT_EQ(L(3).get_stato_34(), 0);
    EXPECT_EQ(S(2).get_collegamento_numero_1(), 0);
    EXPECT_EQ(punti_segnati(), (std::set<punto_griglia>{{40, 21}, {48, 21}}));
}

TEST(SymbolLinks, JunctionsBindMedioAtALineEndAndAlongALine) {
    motore_pulito();
    simbolo_in(1, "filtro", "des", 10, 40); // ports (8, 42) and (16, 42)
    giunzione_a(1, 8, 42);
    linea_tra(1, 8, 50, 8, 42);             // ends on the junction at port 1
    giunzione_a(2, 16, 42);
    linea_tra(2, 14, 42, 20, 42);           // passes through the junction at port 2
    collega();
    EXPECT_EQ(S(1).get_collegamento_tipo_1(), "medio");
    EXPECT_EQ(S(1).get_collegamento_numero_1(), 1);
    EXPECT_EQ(L(1).get_stato_35(), 1);
    EXPECT_EQ(S(1).get_collegamento_tipo_2(), "medio");
    EXPECT_EQ(S(1).get_collegamento_numero_2(), 2);
    EXPECT_EQ(L(2).get_stato_36(), 1);
    EXPECT_TRUE(punti_segnati().empty());
}

TEST(SymbolLinks, ElementPortsSymbolsAndSourcesBindBothWaysAndFeedTheChain) {
    motore_pulito();
    valvola& v = valvole[1];
    v.set_nome("V1"), v.set_x(20), v.set_y(30), v.set_numero_vie(3), v.set_orientamento("ori_nor");
    simbolo_in(1, "stro_uni_no", "su", 24, 21); // ports (25, 21) and (25, 29): port 2 on the valve's output
    simbolo_in(2, "filtro", "su", 33, 13);      // touches nothing
    simbolo_in(3, "lubri", "su", 23, 15);       // ports (25, 13) and (25, 21): port 2 on symbol 1's port 1
    sorgente_a(1, 25, 13);                      // on symbol 3's port 1
    collega();
    EXPECT_EQ(S(1).get_collegamento_tipo_7(), "pos");
    EXPECT_EQ(S(1).get_collegamento_numero_7(), 1);
    EXPECT_EQ(v.get_elemento_collegato_1(), "simbolo");
    EXPECT_EQ(v.get_indice_collegato_1(), 1);
    EXPECT_EQ(S(1).get_porta_tipo_1(), "simbolo");
    EXPECT_EQ(S(1).get_porta_numero_1(), 3);
    EXPECT_EQ(S(1).get_porta_terminale_1(), "des");
    EXPECT_EQ(S(3).get_porta_tipo_2(), "simbolo");
    EXPECT_EQ(S(3).get_porta_numero_2(), 1);
    EXPECT_EQ(S(3).get_porta_tipo_1(), "sorgente");
    EXPECT_TRUE(in_catena(1));
    EXPECT_TRUE(in_catena(3));
    EXPECT_FALSE(in_catena(2));
}

TEST(SymbolLinks, FreeSlotsAndUnsetPortsAtTheOriginBindNothing) {
    motore_pulito();
    valvola& v = valvole[1]; // a 3-way valve: its second working port is unset
    v.set_nome("V1"), v.set_x(20), v.set_y(30), v.set_numero_vie(3), v.set_orientamento("ori_nor");
    simbolo_in(1, "non_rit", "giu", 0, 0); // ports (0, 0) and (0, 8)
    sorgente_a(1, 0, 8);
    sorgenti[1].set_presente(0);           // deleted
    linea_tra(1, 0, 8, 0, 20);
    linee[1].set_presente(0);              // deleted
    collega();
    EXPECT_EQ(S(1).get_collegamento_tipo_6(), "");
    EXPECT_EQ(S(1).get_porta_tipo_2(), "");
    EXPECT_EQ(S(1).get_collegamento_numero_2(), 0);
    EXPECT_EQ(v.get_elemento_collegato_2(), "");
    EXPECT_EQ(punti_segnati(), (std::set<punto_griglia>{{0, 0}, {0, 8}}));
}

// A deleted line keeps its path: ending on a junction at a port, it binds nothing and the port
// stays open.
TEST(SymbolLinks, ADeletedLineEndingOnAJunctionAtAPortBindsNothing) {
    motore_pulito();
    simbolo_in(1, "non_rit", "des", 10, 20); // ports (10, 21) and (18, 21)
    giunzione_a(1, 10, 21);
    linea_tra(1, 10, 30, 10, 21);
    linee[1].set_presente(0);
    collega();
    EXPECT_EQ(S(1).get_collegamento_tipo_1(), "");
    EXPECT_EQ(S(1).get_collegamento_numero_1(), 0);
    EXPECT_EQ(L(1).get_stato_35(), 0);
    EXPECT_EQ(punti_segnati(), (std::set<punto_griglia>{{10, 21}, {18, 21}}));
}

TEST(SymbolLinks, CompressorTankAndQuietKindsAreNotMarked) {
    motore_pulito();
    simbolo_in(1, "compress", "des", 10, 10); // port 2 (16, 13)
    simbolo_in(2, "serbat", "des", 18, 11);   // port 1 (16, 13); port 2 (30, 13) open
    simbolo_in(3, "manom", "des", 50, 50);
    simbolo_in(4, "valv_seq_2", "des", 70, 70); // ports (67, 72), (77, 72), pilot (72, 68)
    simbolo_in(5, "motor", "des", 90, 90);
    collega();
    EXPECT_EQ(punti_segnati(), (std::set<punto_griglia>{{30, 13}, {67, 72}, {77, 72}, {72, 68}}));
}

TEST(SymbolLinks, TheRunResetForgetsEveryLinkOfTheLastRun) {
    motore_pulito();
    simbolo& s = simbolo_in(1, "filtro", "des", 10, 40);
    s.set_collegamento_tipo_4("start"), s.set_collegamento_numero_4(3);
    s.set_collegamento_tipo_5("end"), s.set_collegamento_numero_5(4);
    linee[2].set_stato_34(1), linee[2].set_stato_35(1), linee[2].set_stato_36(1);
    catena_simboli[1] = 1;
    azzera_stato_simulazione();
    EXPECT_EQ(s.get_collegamento_tipo_4(), "");
    EXPECT_EQ(s.get_collegamento_numero_5(), 0);
    EXPECT_EQ(L(2).get_stato_34() + L(2).get_stato_35() + L(2).get_stato_36(), 0);
    EXPECT_EQ(catena_simboli[1], 0);
    EXPECT_EQ(elenco_stringhe_100_b[1], "null");
}
