// Line groups, source binding, the source check and the sequencer and supply links.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine_fixture.h"
#include "model/store.h"
#include "simulation/engine/connectivity.h"
#include "simulation/engine/input_links.h"
#include "simulation/engine/line_groups.h"
#include "simulation/engine/logic_outputs.h"
#include "sheet/marked_points.h"
#include "simulation/engine/port_geometry.h"
#include "simulation/engine/sequencer_links.h"
#include "simulation/engine/source_lines.h"
#include "simulation/engine/source_tests.h"
#include "simulation/engine/valve_terminals.h"

namespace {
void linea_da(int i, int x1, int y1, int x2, int y2) {
    linee[static_cast<size_t>(i)].set_presente(1);
    tracciato& t = tracciati[static_cast<size_t>(i)];
    t.set_numero_vertici(2);
    t.set_x(1, x1);
    t.set_y(1, y1);
    t.set_x(2, x2);
    t.set_y(2, y2);
}
void giunzione_in(int g, int x, int y) {
    giunzioni[static_cast<size_t>(g)].set_presente(1);
    giunzioni[static_cast<size_t>(g)].set_x(x);
    giunzioni[static_cast<size_t>(g)].set_y(y);
}
void sorgente_in(int s, int x, int y, const std::string& polarita = "aria") {
    sorgente& src = sorgenti[static_cast<size_t>(s)];
    src.set_presente(1);
    src.set_x(x);
    src.set_y(y);
    src.set_polarita(polarita);
}
std::vector<int> riga(int g) {
    std::vector<int> r;
    for (int k = 1; k < max_linee && gruppi_linee[static_cast<size_t>(g)][static_cast<size_t>(k)] != 0; ++k)
        r.push_back(gruppi_linee[static_cast<size_t>(g)][static_cast<size_t>(k)]);
    return r;
}
} // namespace

TEST(Connectivity, GroupsJoinLinesOnlyAtJunctions) {
    motore_pulito();
    // A ring of three lines closed through three junctions, and two lines that only touch end to end.
    linea_da(1, 0, 10, 10, 10);
    linea_da(2, 10, 10, 10, 20);
    linea_da(3, 10, 20, 0, 10);
    tracciati[3].set_numero_vertici(3), tracciati[3].set_x(2, 0), tracciati[3].set_y(2, 20),
        tracciati[3].set_x(3, 0), tracciati[3].set_y(3, 10);
    giunzione_in(1, 10, 10);
    giunzione_in(2, 10, 20);
    giunzione_in(3, 0, 10);
    linea_da(4, 30, 0, 40, 0);
    linea_da(5, 40, 0, 50, 0);
    linee[4].set_attiva(1);
    costruisci_gruppi_linee();
    std::vector<int> anello = riga(1);
    std::sort(anello.begin(), anello.end());
    EXPECT_EQ(anello, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(riga(2).empty());
    EXPECT_EQ(riga(4), (std::vector<int>{4}));
    EXPECT_EQ(riga(5), (std::vector<int>{5}));
    EXPECT_EQ(linee[4].get_attiva(), 0);
}

// A line's joined-line list keeps the first 49 lines it meets; the walk still goes on through the
// others.
TEST(Connectivity, JoinedLinesStopAtFortyNine) {
    motore_pulito();
    linea_da(1, 0, 0, 100, 0);
    giunzione_in(1, 50, 0);
    for (int j = 2; j <= 61; ++j)
        linea_da(j, 50, 0, 50, j); // 60 lines start on the junction
    propaga_collegamenti(1, 0, 0);
    std::set<int> joined;
    for (int k = 1; k < max_elementi_collegati; ++k)
        joined.insert(linee[1].get_elemento_collegato(k));
    EXPECT_EQ(joined.size(), 49u);
    EXPECT_EQ(joined.count(0), 0u);
    EXPECT_EQ(*joined.begin(), 2);
    EXPECT_EQ(*joined.rbegin(), 50);
    EXPECT_EQ(linea_visitata[61], 1);
}

TEST(Connectivity, SourcesBindEndingLinesThenPassingOnesAndFloodThroughJunctions) {
    motore_pulito();
    sorgente_in(1, 10, 10);
    linea_da(1, 10, 10, 20, 10); // ends on the source
    linea_da(2, 10, 10, 10, 30); // ends there too: taken only with a junction
    linea_da(3, 20, 5, 20, 15);  // joined to line 1 through a junction at (20, 10)
    giunzione_in(2, 20, 10);
    alimenta_da_sorgente(1);
    EXPECT_EQ(linee[1].get_stato_48(), 1);
    EXPECT_EQ(linee[2].get_attiva(), 0);
    EXPECT_EQ(linee[3].get_attiva(), 1);
    EXPECT_EQ(collegamenti_linea_2[1].get_elemento(1), 1);
    EXPECT_EQ(collegamenti_linea_2[1].get_elemento(2), 3);
    alimenta_da_sorgente(1); // twice: nothing listed twice
    EXPECT_EQ(collegamenti_linea_2[1].get_elemento(3), 0);

    // A junction on the source: both ending lines and a passing one.
    motore_pulito();
    sorgente_in(1, 10, 10);
    giunzione_in(1, 10, 10);
    linea_da(1, 10, 10, 20, 10);
    linea_da(2, 10, 10, 10, 30);
    linea_da(3, 5, 10, 5, 10);
    linea_da(4, 10, 0, 10, 5);
    tracciati[4].set_y(2, 20); // passes through (10, 10)
    collega_sorgente(1);
    EXPECT_EQ(linee[1].get_stato_48(), 1);
    EXPECT_EQ(linee[2].get_stato_48(), 1);
    EXPECT_EQ(linee[4].get_attiva(), 1);
    EXPECT_EQ(linee[4].get_stato_48(), 0);
    EXPECT_EQ(linee[4].get_stato_49(), 0);
}

// A source that touches nothing is an open point wherever it lies: past the sheet's left or top
// edge it is the document's all the same, marked and kept.
TEST(Connectivity, SourceCheckMarksEverySourceThatTouchesNothing) {
    motore_pulito();
    sorgente_in(1, 1, 40);
    sorgente_in(2, -100, -100);
    sorgente_in(3, 0, 0);
    sorgente_in(5, -6, 12);
    sorgenti[4].set_x(20), sorgenti[4].set_y(20); // a deleted slot's position: never looked at
    verifica_sorgenti_collegate();
    for (int s : {1, 2, 3, 5})
        EXPECT_EQ(sorgenti[static_cast<size_t>(s)].get_presente(), 1) << s;
    EXPECT_EQ(sorgenti[2].get_x(), -100);
    EXPECT_EQ(punti_segnati(), (std::set<punto_griglia>{{1, 40}, {-100, -100}, {0, 0}, {-6, 12}}));
}

TEST(Connectivity, SourceTestsUseEveryPilotAndInputPosition) {
    motore_pulito();
    valvola& v = valvole[1];
    v.set_nome("V"), v.set_numero_vie(5), v.set_x(10), v.set_y(10);
    v.set_comando_sinistro("CHIUSI"), v.set_comando_destro("PNE_MOL"), v.set_orientamento("ver_sin");
    sorgente_in(1, 13, 26); // the left pilot of a turned three-position valve
    EXPECT_TRUE(sorgente_su_valvola(1));
    v.set_comando_destro("ELE_MOL");
    EXPECT_FALSE(sorgente_su_valvola(1));

    logici[2].set_presente(1), logici[2].set_tipo("nand"), logici[2].set_orientamento("sin");
    logici[2].set_x(30), logici[2].set_y(30);
    sorgente_in(2, 36, 33);
    EXPECT_TRUE(sorgente_su_porta_logica(2));
    logici[3].set_presente(1), logici[3].set_tipo("ritardo_doppio"), logici[3].set_orientamento("sop");
    logici[3].set_x(50), logici[3].set_y(50);
    sorgente_in(3, 48, 52);
    EXPECT_TRUE(sorgente_su_contatore(3));
    // A source in the middle of a line counts only with a junction under it.
    linea_da(1, 60, 60, 70, 60);
    sorgente_in(4, 65, 60);
    EXPECT_FALSE(sorgente_su_linea(4));
    giunzione_in(1, 65, 60);
    EXPECT_TRUE(sorgente_su_linea(4));
    EXPECT_EQ(linea_su_sorgente(4), 0);
}

TEST(Connectivity, SequencerStepsTakeCylindersOverLinesAndInputsOverOutputs) {
    motore_pulito();
    logico& s = logici[1];
    s.set_presente(1), s.set_tipo("sequenziatore"), s.set_famiglia(2), s.set_orientamento("sop"), s.set_x(10),
        s.set_y(10);
    // Module 1 output at grid (12, 9): a line end and a cylinder's positive port.
    linea_da(1, 12, 9, 12, 2);
    cilindro& c = cilindri[1];
    c.set_nome("A"), c.set_tipo("doppio"), c.set_orientamento("ori_des_vie_sopra"), c.set_x(11), c.set_y(10);
    // Module 1 input at (12, 15): a line end; module 2 input at (16, 15): nothing; output (16, 9): nothing.
    linea_da(2, 12, 20, 12, 15);
    collega_uscite_sequenziatori();
    EXPECT_EQ(tabelle_seq[1].get_elemento_ingresso(1), "cilindro");
    EXPECT_EQ(c.get_sequenziatore_pos(), 1);
    EXPECT_EQ(c.get_passo_pos(), 1);
    collega_ingressi_sequenziatore(1);
    EXPECT_EQ(tabelle_seq[1].get_elemento_ingresso(1), "linea");
    EXPECT_EQ(tabelle_seq[1].get_indice_ingresso(1), 2);
    EXPECT_EQ(linee[2].get_stato_16(), 1);
    EXPECT_EQ(punti_segnati(), (std::set<punto_griglia>{{16, 9}, {16, 15}}));
    // A step count read from a document past the table is held to its 30 entries.
    s.set_famiglia(400);
    azzera_punti_marcati();
    collega_ingressi_sequenziatore(1);
    EXPECT_EQ(moduli_sequenziatore(1), max_passi_seq);
}

TEST(Connectivity, SupplyLinksAndContactsPastTheSheetsCorner) {
    motore_pulito();
    // A valve whose supply port (16, 15) has a line end and a junction on another line: "medio".
    valvola& v = valvole[1];
    v.set_nome("V"), v.set_numero_vie(5), v.set_orientamento("ori_nor"), v.set_x(10), v.set_y(10);
    linea_da(1, 16, 15, 16, 25);
    linea_da(2, 10, 15, 20, 15);
    giunzione_in(1, 16, 15);
    collega_alimentazione_valvola(1);
    EXPECT_EQ(v.get_elemento_alimentazione(), "linea");
    EXPECT_EQ(v.get_indice_alimentazione(), 1); // the first line through the junction
    EXPECT_EQ(v.get_estremo_alimentazione(), "medio");
    EXPECT_EQ(linee[1].get_stato_41(), 1);

    // An electric counter has no supply input; a PLC timer's reset on a contact is fed by it.
    logici[2].set_presente(1), logici[2].set_tipo("conta_su"), logici[2].set_famiglia(2), logici[2].set_x(40),
        logici[2].set_y(40);
    logici[2].set_orientamento("sop");
    collega_ingresso_logico(2, "alimentazione");
    EXPECT_TRUE(punti_segnati().empty());
    logici[3].set_presente(1), logici[3].set_tipo("ton"), logici[3].set_famiglia(3), logici[3].set_x(60),
        logici[3].set_y(60);
    valvola& k = valvole[2];
    k.set_nome("K"), k.set_numero_vie(10), k.set_orientamento("sotto"), k.set_x(59),
        k.set_y(61); // terminal 1 at (59, 68)
    collega_ingresso_logico(3, "reset");
    EXPECT_EQ(logici[3].get_elemento_reset(), "contatto");
    EXPECT_EQ(logici[3].get_fonte_reset(), 2);

    // A contact past the sheet's top-left corner whose supply point is marked is the document's
    // all the same: it stays, and its terminal that touches nothing is marked.
    motore_pulito();
    valvola& n = valvole[3];
    n.set_nome("N"), n.set_numero_vie(10), n.set_orientamento("sotto"), n.set_x(-100), n.set_y(-100);
    marca_punto(-100 * 8, -100 * 8);
    collega_morsetti_valvole();
    EXPECT_EQ(n.get_nome(), "N");
    EXPECT_EQ(punti_segnati(), (std::set<punto_griglia>{{-100, -100}, {-100, -93}}));
}

TEST(Connectivity, PlcCounterOutputOnAJunctionAlongALine) {
    motore_pulito();
    logico& c = logici[1];
    c.set_presente(1), c.set_tipo("conta_su"), c.set_famiglia(3), c.set_x(20),
        c.set_y(20); // output at (26, 21)
    linea_da(1, 20, 21, 40, 21);
    giunzione_in(1, 26, 21);
    collega_uscite_logici();
    EXPECT_EQ(linee[1].get_logico_uscita(), 1);
    EXPECT_TRUE(punti_segnati().empty());
    motore_pulito();
    c.set_presente(1), c.set_tipo("conta_su"), c.set_famiglia(1), c.set_orientamento("sop"), c.set_x(20),
        c.set_y(20);
    linea_da(1, 10, 18, 40, 18); // passes the output (21, 18) without ending there
    giunzione_in(1, 21, 18);
    collega_uscite_logici();
    EXPECT_EQ(linee[1].get_logico_uscita(), 0);
    EXPECT_EQ(punti_segnati(), (std::set<punto_griglia>{{21, 18}}));
}
