// Workpieces at work: a feeder delivers at each end of its stroke when its mouth is free, belts
// carry pieces a step per drive change and switch their sensors, tables turn them a quarter and
// hand them on; a piece whose hand-over fails waits in its cell.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cell/conveyor_cells.h"
#include "cell_fixture.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "simulation/engine/cell_transport.h"
#include "test_support.h"

namespace {

// Sets valve slot `slot` up as an element named `nome` with 10 ways, `posizioni` positions, left
// command `comando` and position "NO". The tests use 0 positions with "SENSORE" for a sensor, 1
// with "CONTATTO" for a plain contact that follows it, and 2 for a contact that must be left
// alone. It returns the slot so callers can adjust it further.
valvola& elemento(int slot, const std::string& nome, int posizioni, const std::string& comando) {
    valvola& v = valvole[static_cast<std::size_t>(slot)];
    v.set_nome(nome);
    v.set_numero_vie(10);
    v.set_numero_posizioni(posizioni);
    v.set_comando_sinistro(comando);
    v.set_posizione("NO");
    return v;
}

// A piece of slot i whose body (slot b) is 40 along x and 8 across, its least x at x and its
// centre across at y.
pezzo& pezzo_a(int i, int b, double x, double y, const std::string& orientamento = "orizzo") {
    // The name is the slot number plus "_albero", so slot 1 gives "1_albero". The tests later find
    // that name as the axis of the body a feeder builds.
    pezzo& p = pezzi[static_cast<std::size_t>(i)];
    p.set_nome(std::to_string(i) + "_albero");
    p.set_indice_corpo(b);
    p.set_orientamento(orientamento);
    // The shift of 4 is half the 8-unit width. It lands on y for a body lying along x and on x for
    // a body lying along y, so one pair of arguments serves both orientations.
    const bool lungo_x = orientamento == "orizzo";
    scatola(b, p.get_nome(), punto(lungo_x ? x : x - 4, lungo_x ? y + 4 : y, 40), lungo_x ? 40 : 8,
            lungo_x ? 8 : 40, 8);
    return p;
}

// Returns the piece slot held by cell c of linear conveyor t. The tests read 0 as an empty cell.
int cella(int t, int c) {
    return celle_trasportatori_lineari[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)];
}

// Feeder 1 pushes along +x and is tied to linear conveyor 1. Its sensor is valve slot 3 with PLC
// energy. Slot 9 shares the name F1, so the tests can check whether a plain contact follows that
// sensor.
class FeederDelivery : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        alimentatore& a = alimentatore_a(1, 1, "x_piu", 0, 56);
        a.set_colore_pezzo("rosso");
        a.set_orientamento_pezzo("orizzo");
        a.set_energia_sensore("PLC");
        a.set_indice_sensore(3);
        elemento(3, "F1", 1, "CONTATTO");
        elemento(9, "F1", 1, "CONTATTO"); // a contact of the PLC program following the sensor
        lineare_a(1, 5, true, "des_giu", 56, 56, 224);
    }
    // One call of the step at pusher travel `corsa`; true when it made a piece.
    static bool consegna(int corsa) {
        // A slot counts as in use when its name is not empty. "Made a piece" therefore means the
        // count of named slots rose across one call.
        int prima = 0, dopo = 0;
        for (const pezzo& p : pezzi)
            prima += !p.get_nome().empty();
        cilindri_3d[1].set_valore_3(corsa);
        consegna_pezzo_lineare(1, 1, 1);
        for (const pezzo& p : pezzi)
            dopo += !p.get_nome().empty();
        return dopo > prima;
    }
};

TEST_F(FeederDelivery, APieceAtEachEndOfStrokeOnlyWhenTheMouthIsFree) {
    passo_griglia = 20; // the cell works at its own step whatever the view
    // Travel 0 and travel 7 are the two ends of the stroke used throughout these tests. Travels 1
    // to 6 are mid-stroke and must never deliver.
    EXPECT_FALSE(consegna(0)) << "a run starting with the pusher in delivers nothing";
    for (int c = 1; c < 7; ++c)
        EXPECT_FALSE(consegna(c)) << c;
    ASSERT_TRUE(consegna(7));
    EXPECT_EQ(passo_griglia, 20);
    const pezzo& p = pezzi[1];
    EXPECT_EQ(p.get_nome(), "1_albero");
    EXPECT_EQ(p.get_colore(), "rosso");
    // The new piece takes body slot 2 and cell 1 of conveyor 1. Both the sensor and the same-named
    // plain contact switch to "SI" because the energy is PLC.
    EXPECT_EQ(p.get_indice_corpo(), 2);
    EXPECT_EQ(cella(1, 1), 1);
    EXPECT_EQ(valvole[3].get_posizione(), "SI");
    EXPECT_EQ(valvole[9].get_posizione(), "SI");
    // Out of the face it leaves by, centred on the mouth, on the feeder's top.
    const cilindro3D& b = cilindri_3d[2];
    // The anchor sits at x 56, the pushing face. The far top corner is 40 further along x (96), 8
    // across (32 to 24) and 8 up (40 to 48), matching the 40 by 8 by 8 piece body.
    expect_punto(b.get_vertice(13), punto(56, 32, 40), "anchor");
    expect_punto(b.get_vertice(11), punto(96, 24, 48), "far top corner");
    EXPECT_EQ(b.get_asse(), "1_albero");
    EXPECT_EQ(b.get_pezzo(), "P5");

    // A second call at 7 is not a new end, so no piece is made. The sensor and its contact drop
    // back to "NO" on this call.
    EXPECT_FALSE(consegna(7)) << "one piece per end of stroke";
    EXPECT_EQ(valvole[3].get_posizione(), "NO");
    EXPECT_EQ(valvole[9].get_posizione(), "NO");
    EXPECT_FALSE(consegna(0)) << "the piece just made blocks the mouth";
    EXPECT_FALSE(consegna(0)) << "a refused delivery waits for the next end of stroke";

    // Copies vertices 9 to 16 through set_vertici, then moves vertices 9 to 16 by 112 along x.
    // This carries the piece well past the mouth, so the next end of stroke finds it free.
    cilindro3D& corpo = cilindri_3d[2];
    corpo.set_vertici(corpo.get_vertice(9), corpo.get_vertice(10), corpo.get_vertice(11),
                      corpo.get_vertice(12), corpo.get_vertice(13), corpo.get_vertice(14),
                      corpo.get_vertice(15), corpo.get_vertice(16));
    for (int k = 9; k <= 16; ++k) {
        const punto v = corpo.get_vertice(k);
        corpo.set_vertice(punto(v.get_x() + 112, v.get_y(), v.get_z()), k);
    }
    // Travel 7 after 0 is a new end and the mouth is now clear, so a second piece is made. It
    // takes cell 2 because cell 1 is still held by piece 1.
    EXPECT_TRUE(consegna(7));
    EXPECT_EQ(cella(1, 2), 2);
    // Restores the grid step to 8 for the later tests; this test set it to 20 only to show that
    // delivery leaves it unchanged.
    passo_griglia = 8;
}

TEST_F(FeederDelivery, TheMouthBlocksWithinItsLengthAndBand) {
    struct Caso {
        const char* spinta;
        double x, y; // the existing piece's least x and centre across
        const char* orientamento;
        bool blocca;
    };
    // Pushing down the mouth is (28, 56); pushing right it is (56, 28).
    const Caso casi[] = {
        {"y_piu", 8, 111, "orizzo", true},   {"y_piu", 8, 112, "orizzo", false},
        {"y_piu", 32, 60, "orizzo", true},   {"y_piu", 33, 60, "orizzo", false}, // 24 across blocks, 25 not
        {"y_piu", 8, 0, "orizzo", true},                                         // behind the mouth
        {"y_piu", 28, 120, "vertigo", true}, // a piece along the push reaches further
        {"x_piu", 147, 28, "orizzo", true},  {"x_piu", 148, 28, "orizzo", false},
        {"x_piu", 40, 52, "orizzo", false},  {"x_piu", 40, 51, "orizzo", true}, // 24 across does not block
        {"", 0, 0, "orizzo", false}, // no direction: nothing blocks
    };
    for (const Caso& k : casi) {
        // Each case resets the pusher direction and valore_4 and clears every piece. It then
        // places one blocker in slot 1 on body 20, so only that piece can block the delivery at
        // travel 7.
        cilindri_3d[1].set_comando(k.spinta);
        cilindri_3d[1].set_valore_4(0);
        rimuovi_tutti_i_pezzi();
        pezzo_a(1, 20, k.x, k.y, k.orientamento);
        // blocca is true exactly when no piece is made. For example, pushing +y, a blocker centred
        // at y 111 stops delivery and one at 112 does not.
        EXPECT_EQ(!consegna(7), k.blocca) << k.spinta << " " << k.x << "," << k.y << " " << k.orientamento;
    }
}

TEST_F(FeederDelivery, ASlotOnceARobotPartStartsAFreshBody) {
    // Body slot 2 is given a gripper type, a base face, valore_1 and a text entry. A delivered
    // piece must rebuild the body with all of them cleared.
    cilindro3D& vecchio = cilindri_3d[2];
    vecchio.set_tipo("pinza_1");
    vecchio.set_faccia_base("G1");
    vecchio.set_valore_1(7);
    vecchio.set_tabella_testi_1("9_albero", 0);
    ASSERT_TRUE(consegna(7));
    const cilindro3D& b = cilindri_3d[2];
    EXPECT_EQ(b.get_tipo(), "");
    EXPECT_EQ(b.get_faccia_base(), "");
    EXPECT_EQ(b.get_valore_1(), 0);
    EXPECT_EQ(b.get_tabella_testi_1(0), "");
}

TEST_F(FeederDelivery, FullArraysOrBadIndexesMakeNothing) {
    // Naming every slot from 1 up fills the piece array. The delivery must then make nothing and
    // leave the sensor alone.
    for (int i = 1; i < max_pezzi; ++i)
        pezzi[static_cast<std::size_t>(i)].set_nome("x");
    EXPECT_FALSE(consegna(7));
    EXPECT_EQ(valvole[3].get_posizione(), "NO") << "no piece, no pulse";
    rimuovi_tutti_i_pezzi();
    for (int i = 1; i < max_pezzi; ++i)
        pezzi[static_cast<std::size_t>(i)].set_nome("");
    cilindri_3d[1].set_valore_3(0);
    // These are calls with an index equal to an array size or a last argument of 0. None of them
    // may create a piece, which the still-empty slot 1 confirms.
    consegna_pezzo_lineare(max_cilindri_3d, 1, 1);
    consegna_pezzo_lineare(1, max_trasportatori_lineari, 1);
    consegna_pezzo_lineare(1, 1, 0);
    EXPECT_EQ(pezzi[1].get_nome(), "");
}

// Feeder 1 here feeds rotary table 1 on plate 7 instead of a belt. Its sensor is valve slot 3 with
// EL energy.
class FeederOnTable : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        alimentatore& a = alimentatore_a(1, 1, "y_piu", 100, 200);
        a.set_colore_pezzo("verde");
        a.set_orientamento_pezzo("orizzo");
        a.set_energia_sensore("EL");
        a.set_indice_sensore(3);
        a.set_indice_trasportatore_rotativo(1);
        elemento(3, "F1", 1, "CONTATTO");
        rotativo_a(1, 7, "A", "orario", 300, 300);
    }
    static int pezzi_in_uso() {
        int n = 0;
        for (const pezzo& p : pezzi)
            n += !p.get_nome().empty();
        return n;
    }
    // Sets pusher travel, then runs one feed step of feeder 1 into table 1.
    static void corsa(int c) {
        cilindri_3d[1].set_valore_3(c);
        alimenta_trasportatore_rotativo(1, 1, 7, 1);
    }
};

TEST_F(FeederOnTable, DeliversOnlyWhileTheTableIsEmptyAndTheArrivalWaits) {
    passo_griglia = 20;
    corsa(7);
    ASSERT_EQ(pezzi_in_uso(), 1);
    EXPECT_EQ(passo_griglia, 20);
    EXPECT_EQ(valvole[3].get_posizione(), "SI");
    EXPECT_EQ(celle_trasportatori_rotativi[1][1], 1);
    EXPECT_EQ(pezzi[1].get_indice_trasportatore_rotativo(), 1);
    EXPECT_EQ(pezzi[1].get_colore(), "verde");
    const cilindro3D& b = cilindri_3d[static_cast<std::size_t>(pezzi[1].get_indice_corpo())];
    // Vertices 9 and 11 lie 40 apart along x at height 48, offset from the feeder mouth at (100,
    // 200). So the piece lies along x on top of the feeder.
    expect_punto(b.get_vertice(9), punto(108, 208, 48), "P9");
    expect_punto(b.get_vertice(11), punto(148, 200, 48), "P11");

    // Reaching end 0 while the table still holds piece 1 is remembered rather than lost. Meanwhile
    // the sensor keeps its "SI" from the earlier delivery.
    corsa(0); // the table holds a piece: the return waits
    EXPECT_EQ(pezzi_in_uso(), 1);
    EXPECT_EQ(valvole[3].get_posizione(), "SI") << "a waiting feeder touches nothing";
    rimuovi_tutti_i_pezzi();
    corsa(0);
    EXPECT_EQ(pezzi_in_uso(), 1) << "the end reached while waiting delivers once the table is empty";
    // The pusher is still at 0 with no new end reached, so nothing is made. The sensor now returns
    // to "NO".
    rimuovi_tutti_i_pezzi();
    corsa(0);
    EXPECT_EQ(pezzi_in_uso(), 0) << "a pusher staying at its end delivers once";
    EXPECT_EQ(valvole[3].get_posizione(), "NO");
}

TEST_F(FeederOnTable, NoFreeSlotMakesNoPieceAndReportsNone) {
    for (int i = 1; i < max_pezzi; ++i)
        pezzi[static_cast<std::size_t>(i)].set_nome("x");
    corsa(7);
    // With no free slot, neither the sensor nor table cell 1 changes.
    EXPECT_EQ(valvole[3].get_posizione(), "NO");
    EXPECT_EQ(celle_trasportatori_rotativi[1][1], 0);
    corsa(0);
    // These calls use out-of-range table, cylinder and last-argument values. They carry no
    // assertion and must return without reaching outside an array.
    alimenta_trasportatore_rotativo(1, max_trasportatori_rotativi, 7, 1);
    alimenta_trasportatore_rotativo(max_cilindri_3d, 1, 7, 1);
    alimenta_trasportatore_rotativo(1, 1, 7, 0);
}

// Belt 1 runs along x on body 5, with its sensor at position 1 (x 28) on valve 3. Valve 8 is a
// plain contact of the same name and valve 9 a two-position one. Unloader 1 on body 6 has sensor
// valve 4 and plain contact 7.
class LinearBelt : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        traspo& t = lineare_a(1, 5, true, "des_giu", 0, 56, 112);
        t.set_posizione_sensore(1); // at x 28
        t.set_indice_sensore(3);
        elemento(3, "B1", 0, "SENSORE");
        elemento(8, "B1", 1, "CONTATTO");
        elemento(9, "B1", 2, "CONTATTO"); // not a plain contact: left to the circuit
        scaricatore_a(1, 6, 112, 56).set_indice_sensore(4);
        elemento(4, "U1", 0, "SENSORE");
        elemento(7, "U1", 1, "CONTATTO");
    }
    // Flipping valore_2 of body 5 between 1 and 2 is one drive change. The belt moves pieces only
    // when this value changes; an update without a flip leaves them still.
    static void passo() {
        cilindro3D& c = cilindri_3d[5];
        c.set_valore_2(c.get_valore_2() == 1 ? 2 : 1);
        aggiorna_trasportatore_lineare(5, 1);
    }
    // Vertex 9's x serves as the piece's least x in these belt tests.
    static double x_di(int b) { return cilindri_3d[static_cast<std::size_t>(b)].get_vertice(9).get_x(); }
    // Sets belt 1's destination type and index. The tests use "sca" for an unloader, "tra" for a
    // belt, "rot" for a table and "" for none.
    static void verso(const char* tipo, int k) {
        trasportatori_lineari[1].set_tipo_destinazione(tipo);
        trasportatori_lineari[1].set_indice_destinazione(k);
    }
};

TEST_F(LinearBelt, OneStepPerDriveChangeAndTheSensorWhileAPieceCoversIt) {
    pezzo_a(1, 20, -20, 28);
    occupa_cella_lineare(1, 1);
    aggiorna_trasportatore_lineare(5, 1);
    EXPECT_EQ(x_di(20), -20) << "no drive change, no step";
    // Covering is strict at both ends: touching the sensor point at x 28 is not covering it.
    const char* attesi[] = {"NO", "SI", "SI", "SI", "SI", "NO"};
    for (int s = 0; s < 6; ++s) {
        passo();
        EXPECT_EQ(x_di(20), -20 + 8 * (s + 1));
        EXPECT_EQ(valvole[3].get_posizione(), attesi[s]) << s;
        EXPECT_EQ(valvole[8].get_posizione(), attesi[s]) << s;
        // A contact switched through the belt sensor carries no cell mark, unlike the unloader's
        // sensor and contact later.
        EXPECT_EQ(valvole[8].get_azionato_da_cella(), "");
        EXPECT_EQ(valvole[9].get_posizione(), "NO");
    }
}

TEST_F(LinearBelt, TheSensorGoesBackToNoWhenTheLastPieceHasLeft) {
    verso("sca", 1);
    pezzo_a(1, 20, 60, 28);
    occupa_cella_lineare(1, 1);
    // Presetting the sensor to "SI" lets the final step show it returning to "NO" once the belt is
    // empty.
    valvole[3].set_posizione("SI");
    int passi = 0;
    while (!pezzi[1].get_nome().empty() && passi < 20)
        passo(), ++passi;
    // From least x 60, seven steps of 8 bring it to 116, past the belt's end at 112.
    EXPECT_EQ(passi, 7) << "taken once the whole piece is off the belt";
    EXPECT_EQ(cella(1, 1), 0);
    EXPECT_EQ(cilindri_3d[20].get_asse(), "");
    EXPECT_EQ(valvole[4].get_posizione(), "SI");
    EXPECT_EQ(valvole[4].get_azionato_da_cella(), "SI");
    EXPECT_EQ(valvole[7].get_azionato_da_cella(), "SI");
    valvole[3].set_posizione("SI");
    passo();
    EXPECT_EQ(valvole[3].get_posizione(), "NO");
}

TEST_F(LinearBelt, APieceWaitsInItsCellAtTheEndUntilTheHandOverSucceeds) {
    lineare_a(2, 10, true, "des_giu", 112, 56, 112);
    // Every cell of belt 2 is filled, so the hand-over from belt 1 must fail.
    for (int c = 1; c <= celle_per_trasportatore; ++c)
        celle_trasportatori_lineari[2][static_cast<std::size_t>(c)] = 50 + c;
    verso("tra", 2);
    pezzo_a(1, 20, 60, 28);
    occupa_cella_lineare(1, 1);
    for (int s = 0; s < 10; ++s)
        passo();
    EXPECT_EQ(x_di(20), 100) << "its centre just past the end, then halted";
    EXPECT_EQ(cella(1, 1), 1);
    EXPECT_EQ(pezzi[1].get_indice_trasportatore_lineare(), 1);
    // Cell 1 is still held by the halted piece 1, so the new piece 2 lands in cell 2.
    pezzo_a(2, 21, 0, 28);
    occupa_cella_lineare(1, 2);
    EXPECT_EQ(cella(1, 2), 2) << "no other piece takes its cell";

    // Freeing cell 5 lets the next step hand piece 1 into it. Piece 1 is moved onto belt 2 without
    // changing position on that step.
    celle_trasportatori_lineari[2][5] = 0;
    passo();
    EXPECT_EQ(cella(2, 5), 1);
    EXPECT_EQ(cella(1, 1), 0);
    EXPECT_EQ(pezzi[1].get_indice_trasportatore_lineare(), 2);
    EXPECT_EQ(x_di(20), 100);

    verso("", 0); // no destination: the piece stays at the end
    for (int s = 0; s < 20; ++s)
        passo();
    EXPECT_EQ(cella(1, 2), 2);
    EXPECT_EQ(x_di(21), 96);
}

// A belt hands to the table its link names, whatever owner that table's record gives.
TEST_F(LinearBelt, APieceAtTheEndGoesOntoTheLinkedTable) {
    // Table 2 is on plate 8, and plate 8's valore_1 is set to 3, naming table 3. The hand-over
    // must follow belt 1's own link to table 2.
    rotativo_a(2, 8, "D", "orario", 112, 0);
    rotativo_a(3, 9, "D", "orario", 400, 400);
    piastre[8].set_valore_1(3);
    verso("rot", 2);
    pezzo_a(1, 20, 60, 28);
    occupa_cella_lineare(1, 1);
    for (int s = 0; s < 10 && cella(1, 1) == 1; ++s)
        passo();
    EXPECT_EQ(cella(1, 1), 0);
    EXPECT_EQ(celle_trasportatori_rotativi[2][1], 1);
    EXPECT_EQ(celle_trasportatori_rotativi[3][1], 0);
    EXPECT_EQ(pezzi[1].get_indice_trasportatore_rotativo(), 2);
}

// Indexes read from a document that name no slot leave the device still instead of reaching
// outside an array.
TEST_F(LinearBelt, BadIndexesFromADocumentLeaveTheBeltStill) {
    // One index is past the valve array, one is negative, and the destination index
    // max_scaricatori names no unloader.
    trasportatori_lineari[1].set_indice_sensore(max_valvole + 5);
    scaricatori[1].set_indice_sensore(-3);
    verso("sca", max_scaricatori);
    pezzo_a(1, 20, 60, 28);
    occupa_cella_lineare(1, 1);
    for (int s = 0; s < 12; ++s)
        passo();
    EXPECT_EQ(cella(1, 1), 1) << "no station to take it: it waits at the end";
    verso("sca", 1);
    passo();
    EXPECT_EQ(pezzi[1].get_nome(), "") << "a station without a valid sensor still takes it";
    // After a drive value of 9 and four out-of-range update calls, valore_5 of body 5 must not
    // hold 9.
    cilindri_3d[5].set_valore_2(9);
    aggiorna_trasportatore_lineare(max_cilindri_3d, 1);
    aggiorna_trasportatore_lineare(5, max_trasportatori_lineari);
    aggiorna_trasportatore_rotativo(max_piastre, 1);
    aggiorna_trasportatore_rotativo(7, -1);
    EXPECT_NE(cilindri_3d[5].get_valore_5(), 9);
}

TEST_F(LinearBelt, EachDirectionMovesTowardsItsEnd) {
    struct Caso {
        bool lungo_x;
        const char* verso;
        double dx, dy;
    };
    const Caso casi[] = {
        {true, "des_giu", 8, 0}, {true, "sin_su", -8, 0}, {false, "des_giu", 0, 8}, {false, "sin_su", 0, -8}};
    for (const Caso& k : casi) {
        reset_store();
        lineare_a(1, 5, k.lungo_x, k.verso, 0, 112, 112);
        pezzo_a(1, 20, 40, 60);
        occupa_cella_lineare(1, 1);
        // Vertex 13 is compared before and after one step. The move is +8 or -8 along the body's
        // axis, depending on des_giu or sin_su.
        const punto prima = cilindri_3d[20].get_vertice(13);
        passo();
        const punto dopo = cilindri_3d[20].get_vertice(13);
        EXPECT_EQ(dopo.get_x() - prima.get_x(), k.dx) << k.verso;
        EXPECT_EQ(dopo.get_y() - prima.get_y(), k.dy) << k.verso;
    }
    // The last case left vertex 13 at y 56. With an empty command, one more drive change moves
    // nothing.
    cilindri_3d[5].set_comando("");
    passo();
    EXPECT_EQ(cilindri_3d[20].get_vertice(13).get_y(), 56) << "a body along no axis carries nothing";
}

// Table 1 turns clockwise on plate 7 about (100, 100). Piece 1 starts on it in cell 1, 20 along x
// from the centre.
class RotaryTable : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        rotativo_a(1, 7, "A", "orario", 100, 100);
        pezzo_a(1, 20, 120, 100);
        occupa_cella_rotativa(1, 1);
    }
    // Flipping plate valore_3 between 1 and 2 is one drive change for the table.
    static void passo(int tavola = 7, int r = 1) {
        piastra& p = piastre[static_cast<std::size_t>(tavola)];
        p.set_valore_3(p.get_valore_3() == 1 ? 2 : 1);
        aggiorna_trasportatore_rotativo(tavola, r);
    }
    static void verso(const char* tipo, int k) {
        trasportatori_rotativi[1].set_tipo_destinazione(tipo);
        trasportatori_rotativi[1].set_indice_destinazione(k);
    }
    static int cella_r(int r, int c) {
        return celle_trasportatori_rotativi[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
};

TEST_F(RotaryTable, SevenTurnsAQuarterThenIntoTheStation) {
    scaricatore_a(1, 6, 300, 300).set_indice_sensore(4);
    elemento(4, "U1", 0, "SENSORE");
    verso("sca", 1);
    const angoli_scatola inizio = angoli(cilindri_3d[20]);
    aggiorna_trasportatore_rotativo(7, 1);
    expect_punti(angoli(cilindri_3d[20]), inizio, "no drive change");
    for (int s = 1; s <= 6; ++s)
        passo();
    EXPECT_EQ(pezzi[1].get_passo(), 6);
    // Each step turns the piece π/14 about the vertical through (100, 100), and get_passo counts
    // the steps. Seven steps make a quarter; the seventh hands the piece to the station instead of
    // turning.
    expect_punti(angoli(cilindri_3d[20]), girati(inizio, punto(100, 100, 0), punto(0, 0, 1), 6 * M_PI / 14),
                 "six turns", 1e-6);
    passo();
    EXPECT_EQ(pezzi[1].get_nome(), "");
    EXPECT_EQ(cella_r(1, 1), 0);
    EXPECT_EQ(valvole[4].get_posizione(), "SI");
}

TEST_F(RotaryTable, TowardsALinearConveyorOrAContraryTableItWaitsOneStep) {
    struct Caso {
        const char* tipo;
        const char* senso_ricevente;
        int passi;
    };
    // A belt or an anticlockwise table takes 8 steps, one more than a clockwise table. After every
    // hand-over the piece's step count is back to 0.
    const Caso casi[] = {{"tra", "", 8}, {"rot", "orario", 7}, {"rot", "antiorario", 8}};
    for (const Caso& k : casi) {
        // Calling SetUp again rebuilds the store and piece 1 for each case.
        SetUp();
        lineare_a(3, 9, true, "des_giu", 300, 300);
        rotativo_a(2, 8, "B", k.senso_ricevente[0] ? k.senso_ricevente : "orario", 100, 100);
        verso(k.tipo, k.tipo == std::string("tra") ? 3 : 2);
        int passi = 0;
        while (cella_r(1, 1) == 1 && passi < 20)
            passo(), ++passi;
        EXPECT_EQ(passi, k.passi) << k.tipo << " " << k.senso_ricevente;
        EXPECT_EQ(pezzi[1].get_passo(), 0);
        if (k.tipo == std::string("tra"))
            EXPECT_EQ(cella(3, 1), 1);
        else
            EXPECT_EQ(cella_r(2, 1), 1);
    }
}

TEST_F(RotaryTable, APieceTheNextDeviceCannotTakeWaitsWithoutTurning) {
    rotativo_a(2, 8, "B", "orario", 100, 100);
    for (int c = 1; c <= celle_per_trasportatore; ++c)
        celle_trasportatori_rotativi[2][static_cast<std::size_t>(c)] = 50 + c;
    verso("rot", 2);
    // Seven steps bring the piece to its hand-over point. Because table 2 is full, the next five
    // steps must leave its corners unchanged.
    for (int s = 0; s < 7; ++s)
        passo();
    const angoli_scatola fermo = angoli(cilindri_3d[20]);
    for (int s = 0; s < 5; ++s)
        passo();
    expect_punti(angoli(cilindri_3d[20]), fermo, "halted");
    EXPECT_EQ(cella_r(1, 1), 1);
    // Cell 3 is the only free cell, so one more step hands the piece into it.
    celle_trasportatori_rotativi[2][3] = 0;
    passo();
    EXPECT_EQ(cella_r(2, 3), 1);
    EXPECT_EQ(cella_r(1, 1), 0);
}

} // namespace

namespace {

// Only plain contacts bearing the sensor's exact name follow it, each evaluated in slot order.
TEST(SensorContacts, OnlyPlainContactsOfTheExactNameFollowTheSensor) {
    reset_store();
    elemento(3, "S1", 0, "SENSORE");
    struct Caso {
        int slot;
        const char* nome;
        int posizioni;
        const char* comando;
        bool segue;
    };
    const Caso casi[] = {
        {12, "S1", 1, "CONTATTO", true},  {40, "S1", 1, "CONTATTO", true},
        {13, "s1", 1, "CONTATTO", false}, // names differ in case
        {14, "S1", 2, "CONTATTO", false}, {15, "S1", 1, "PULSANTE", false},
    };
    for (const Caso& k : casi)
        elemento(k.slot, k.nome, k.posizioni, k.comando);
    // A three-way "ROTELLA" valve with the sensor's name must stay "NO".
    valvola& rotella = valvole[16];
    rotella.set_nome("S1");
    rotella.set_numero_vie(3);
    rotella.set_comando_sinistro("ROTELLA");
    rotella.set_posizione("NO");
    // The second argument is the position given to following contacts and the third their cell
    // mark. Both show up on slots 12 and 40.
    aziona_contatti_sensore(3, "SI", "SI");
    for (const Caso& k : casi) {
        const valvola& v = valvole[static_cast<std::size_t>(k.slot)];
        EXPECT_EQ(v.get_posizione(), k.segue ? "SI" : "NO") << k.slot;
        EXPECT_EQ(v.get_azionato_da_cella(), k.segue ? "SI" : "") << k.slot;
    }
    EXPECT_EQ(rotella.get_posizione(), "NO");
    EXPECT_EQ(valvole[3].get_posizione(), "NO") << "the sensor itself is left alone";
    aziona_contatti_sensore(max_valvole, "SI", "SI"); // out of range: nothing
}

TEST(SensorContacts, AFeederSensorPulsesByItsEnergyAndItsCounterResetsPastFour) {
    struct Caso {
        const char* energia;
        int durata;
        const char* dopo_si;
        const char* contatto_dopo_si;
        int durata_dopo_no;
    };
    // EL switches only the sensor; PLC also switches its contacts; no energy switches nothing. A
    // duration of 4 survives "NO", while 5 is reset to 0 in every case.
    const Caso casi[] = {
        {"EL", 4, "SI", "NO", 4},
        {"PLC", 5, "SI", "SI", 0},
        {"", 5, "NO", "NO", 0}, // no sensor: "SI" does nothing
    };
    for (const Caso& k : casi) {
        reset_store();
        alimentatore& a = alimentatori[2];
        a.set_nome("A2");
        a.set_energia_sensore(k.energia);
        a.set_indice_sensore(7);
        elemento(7, "F", 1, "CONTATTO");
        elemento(9, "F", 1, "CONTATTO");
        aggiorna_sensore_alimentatore(2, "SI");
        EXPECT_EQ(valvole[7].get_posizione(), k.dopo_si) << k.energia;
        EXPECT_EQ(valvole[9].get_posizione(), k.contatto_dopo_si) << k.energia;
        // No cell mark is set on a contact switched through a feeder sensor.
        EXPECT_EQ(valvole[9].get_azionato_da_cella(), "") << k.energia;
        valvole[7].set_durata_azionamento(k.durata);
        aggiorna_sensore_alimentatore(2, "NO");
        EXPECT_EQ(valvole[7].get_posizione(), "NO") << k.energia;
        EXPECT_EQ(valvole[9].get_posizione(), "NO") << k.energia;
        EXPECT_EQ(valvole[7].get_durata_azionamento(), k.durata_dopo_no) << k.energia;
    }
}

} // namespace
