// A robot's gripper and the workpieces: which piece the jaws take, what lies under them, and where
// a released piece comes to rest.
#include <gtest/gtest.h>

#include <string>

#include "cell/conveyor_cells.h"
#include "cell_fixture.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "simulation/engine/cell_gripper.h"
#include "test_support.h"

namespace {

// Slots in cilindri_3d used as robot R1's two jaws; SetUp registers them on elenco_robot[1] and
// gives both the number 1, which is what ties a jaw to that robot.
constexpr int pinza_1 = 10, pinza_2 = 11;

// Piece i with body b: the footprint's corner of least x and greatest y at (x, y), its underside
// at z, 40 by 8 ("orizzo") or 8 by 40 ("vertigo"), 8 high.
pezzo& pezzo_a(int i, int b, double x, double y, double z, const std::string& orientamento = "orizzo") {
    pezzo& p = pezzi[static_cast<std::size_t>(i)];
    p.set_nome(std::to_string(i) + "_albero");
    p.set_indice_corpo(b);
    p.set_orientamento(orientamento);
    // Any orientation other than "orizzo" lays the piece 8 along x and 40 along y; at (116, 210)
    // that spans x 116 to 124 and y 170 to 210, across the jaws.
    const bool lungo_x = orientamento == "orizzo";
    scatola(b, p.get_nome(), punto(x, y, z), lungo_x ? 40 : 8, lungo_x ? 8 : 40, 8);
    return p;
}

// Looks the body up through the piece's stored index on every call, so it follows whatever body
// the piece names at that moment.
const cilindro3D& corpo(int i) {
    return cilindri_3d[static_cast<std::size_t>(pezzi[static_cast<std::size_t>(i)].get_indice_corpo())];
}

// Makes the valve slot a ten-way, one-position contact that starts open ("NO"); tests give two
// slots one name and expect both to switch together.
valvola& sensore(int slot, const std::string& nome) {
    valvola& v = valvole[static_cast<std::size_t>(slot)];
    v.set_nome(nome);
    v.set_numero_vie(10);
    v.set_numero_posizioni(1);
    v.set_comando_sinistro("CONTATTO");
    v.set_posizione("NO");
    return v;
}

class Gripper : public ::testing::Test {
  protected:
    // Also called by hand after reset_store inside a test, to rebuild the robot and its jaws on an
    // emptied store.
    void SetUp() override {
        reset_store();
        vista_3d = 0;
        passo_griglia = 20; // watched in the 2D view at another zoom
        // Jaw 1's P9 at (100, 200, 60), jaw 2's P11 at (140, 180): both lie along x.
        elenco_robot[1].set_nome("R1");
        elenco_robot[1].set_parte_pinza_1(pinza_1);
        elenco_robot[1].set_parte_pinza_2(pinza_2);
        // Jaw 1 spans x 100 to 140 and y 196 to 200, and jaw 2 the same x with y 180 to 184,
        // leaving a gap centred on (120, 190); only jaw 1 is typed "pinza_1".
        scatola(pinza_1, "G1", punto(100, 200, 40), 40, 4, 20).set_tipo("pinza_1");
        cilindri_3d[pinza_1].set_numero(1);
        scatola(pinza_2, "G2", punto(100, 184, 40), 40, 4, 20).set_numero(1);
    }
    // vista_3d and passo_griglia are globals that outlive the test, so they go back to 0 and 8,
    // the grid step BodyAlignment also leaves behind.
    void TearDown() override {
        vista_3d = 0;
        passo_griglia = 8;
    }
};

TEST_F(Gripper, TakesOnlyAPieceLyingItsWayStrictlyBetweenTheJawsAndWithinReach) {
    struct caso {
        double x, y, z;
        const char* orientamento;
        bool preso;
        const char* perche;
    } casi[] = {
        {100, 194, 21, "orizzo", true, "centre (120, 190), top 29 above the reach of 28"},
        {100, 194, 20, "orizzo", false, "top 28 is not above the reach"},
        {80, 194, 21, "orizzo", false, "centre x 100 on the jaw's edge"},
        {100, 184, 21, "orizzo", false, "centre y 180 on the jaw's edge"},
        {116, 210, 21, "vertigo", false, "lying across the jaws"},
    };
    // Each case starts from an emptied store and a rebuilt robot, so no piece from an earlier case
    // can be found; travel 0 returns the found piece's index without taking it.
    for (const caso& c : casi) {
        reset_store();
        SetUp();
        pezzo_a(1, 20, c.x, c.y, c.z, c.orientamento);
        EXPECT_EQ(cerca_pezzo_in_pinza(pinza_1, 0), c.preso ? 1 : 0) << c.perche;
    }
    // The jaws the other way round grip the same zone.
    scatola(pinza_1, "G1", punto(100, 184, 40), 40, 4, 20).set_numero(1);
    scatola(pinza_2, "G2", punto(100, 200, 40), 40, 4, 20).set_numero(1);
    pezzo_a(1, 20, 100, 194, 21);
    EXPECT_EQ(cerca_pezzo_in_pinza(pinza_1, 0), 1);
    // A jaw index of max_cilindri_3d is past the body table and finds nothing, even with travel 7.
    EXPECT_EQ(cerca_pezzo_in_pinza(max_cilindri_3d, 7), 0);
    cilindri_3d[pinza_1].set_numero(max_robot);
    EXPECT_EQ(cerca_pezzo_in_pinza(pinza_1, 7), 0) << "a jaw naming no robot takes nothing";
}

TEST_F(Gripper, TakingAPieceCarriesItAndFreesWhicheverCellItHeld) {
    lineare_a(1, 5, true, "des_giu", 0, 300);
    trasportatori_lineari[1].set_indice_sensore(3);
    sensore(3, "S1").set_posizione("SI");
    sensore(4, "S1").set_posizione("SI");
    rotativo_a(1, 7, "A", "orario", 300, 300);
    // Pieces 2 and 3 share one spot, piece 2 in the belt's first cell and piece 3 in the table's,
    // so each take shows which grid gets freed.
    pezzo_a(2, 21, 100, 194, 21);
    pezzo_a(3, 22, 100, 194, 21);
    occupa_cella_lineare(1, 2);
    occupa_cella_rotativa(1, 3);

    EXPECT_EQ(cerca_pezzo_in_pinza(pinza_1, 0), 2) << "the lower slot first";
    EXPECT_EQ(cilindri_3d[pinza_1].get_tabella_testi_1(0), "") << "travel 0 only looks";
    EXPECT_EQ(celle_trasportatori_lineari[1][1], 2);

    // Travel 7 takes the piece: its name goes into the jaw's first text slot, its belt cell and
    // belt index are cleared, and both S1 contacts open.
    ASSERT_EQ(cerca_pezzo_in_pinza(pinza_1, 7), 2);
    EXPECT_EQ(cilindri_3d[pinza_1].get_tabella_testi_1(0), "2_albero");
    EXPECT_EQ(celle_trasportatori_lineari[1][1], 0);
    EXPECT_EQ(pezzi[2].get_indice_trasportatore_lineare(), 0);
    EXPECT_EQ(valvole[3].get_posizione(), "NO");
    EXPECT_EQ(valvole[4].get_posizione(), "NO") << "the contacts follow the sensor";

    // With piece 2 gone, the next search finds piece 3 at the same spot.
    rimuovi_pezzo(2);
    ASSERT_EQ(cerca_pezzo_in_pinza(pinza_1, 7), 3);
    EXPECT_EQ(cilindri_3d[pinza_1].get_tabella_testi_1(0), "3_albero") << "the new piece replaces the old";
    EXPECT_EQ(celle_trasportatori_rotativi[1][1], 0) << "a table no longer turns a piece it lost";
    EXPECT_EQ(pezzi[3].get_indice_trasportatore_rotativo(), 0);
}

TEST(BodyAlignment, ByTheLongerSideBeyondThreeCellSteps) {
    reset_store();
    passo_griglia = 20;
    struct caso {
        punto p9, p10, p12;
        const char* atteso;
    } casi[] = {
        {{0, 40, 0}, {0, 0, 0}, {41, 40, 0}, "orizzontale"},
        {{0, 40, 0}, {0, 0, 0}, {20, 40, 0}, "verticale"},
        {{0, 40, 0}, {0, 20, 0}, {20, 40, 0}, ""},
        {{10, 40, 0}, {11, 0, 0}, {51, 40, 0}, "orizzontale"}, // corners 1 apart count as aligned
        {{0, 0, 0}, {40, 0, 0}, {0, 8, 0}, "orizzontale"},
        {{0, 0, 0}, {30, 20, 0}, {0, 8, 0}, ""}, // turned off the axes
    };
    // Only vertices 9, 10 and 12 are set, the rest being zero points; in the first case side 9–12
    // runs 41 along x against 40 along y for side 9–10, giving "orizzontale", while the third has
    // two sides of 20 and no alignment.
    for (const caso& c : casi) {
        cilindri_3d[1].set_vertici(c.p9, c.p10, punto(), c.p12, punto(), punto(), punto(), punto());
        EXPECT_EQ(allineamento_corpo(1), c.atteso) << c.p10.get_x() << " " << c.p12.get_x();
    }
    EXPECT_EQ(allineamento_corpo(max_cilindri_3d), "");
    passo_griglia = 8;
}

TEST_F(Gripper, UnderTheCentreAConveyorWinsOverAStation) {
    // Gripper centre (120, 190).
    scaricatore_a(1, 30, 100, 220);
    EXPECT_EQ(componente_sotto_pinza(pinza_1, "componente"), "scarico");
    EXPECT_EQ(componente_sotto_pinza(pinza_1, "numero_componente"), "1");
    EXPECT_EQ(componente_sotto_pinza(pinza_1, "altro"), "");
    // Conveyors 4 and 2 are built at the same place over the centre, and the one numbered 2 is the
    // one expected to be reported.
    lineare_a(4, 31, true, "des_giu", 64, 220);
    lineare_a(2, 32, true, "des_giu", 64, 220);
    EXPECT_EQ(componente_sotto_pinza(pinza_1, "componente"), "tra_lin");
    EXPECT_EQ(componente_sotto_pinza(pinza_1, "numero_componente"), "2");
    reset_store();
    SetUp();
    lineare_a(1, 31, true, "des_giu", 120, 220); // its edge on the centre
    EXPECT_EQ(componente_sotto_pinza(pinza_1, "componente"), "");
    EXPECT_EQ(componente_sotto_pinza(pinza_1, "numero_componente"), "");
}

TEST_F(Gripper, AReleasedPieceRestsOnTheBeltInTheStationOrOnTheFloor) {
    // Conveyor along x from 100, sensor in module 3: sensor point 240.
    lineare_a(1, 5, true, "des_giu", 100, 300, 280);
    traspo& t = trasportatori_lineari[1];
    t.set_posizione_sensore(3);
    t.set_indice_sensore(3);
    sensore(3, "S1");
    sensore(4, "S1");
    struct caso {
        double x, z;
        bool coperto;
        double dopo;
    } casi[] = {{220, 52, true, 40}, {240, 30, false, 40}, {200, 40.7, false, 40.7}};
    // Piece 1 spans x to x + 40: at 220 it covers the sensor point 240 and both contacts close,
    // while at 240 and at 200 it only meets 240 with an edge; dopo is the expected z of vertex 13
    // after the release.
    for (const caso& c : casi) {
        valvole[3].set_posizione("NO");
        valvole[4].set_posizione("NO");
        pezzo_a(1, 20, c.x, 280, c.z);
        // The piece is first put in the table's grid as well, to check that the drop leaves it in
        // the belt's grid alone.
        occupa_cella_rotativa(1, 1);
        rotativo_a(1, 7, "A", "orario", 0, 0);
        deposita_pezzo(pinza_1, "1_albero", "tra_lin", 1);
        EXPECT_DOUBLE_EQ(corpo(1).get_vertice(13).get_z(), c.dopo) << c.x;
        EXPECT_EQ(valvole[3].get_posizione(), c.coperto ? "SI" : "NO") << c.x;
        EXPECT_EQ(valvole[4].get_posizione(), c.coperto ? "SI" : "NO") << c.x;
        EXPECT_EQ(celle_trasportatori_lineari[1][1], 1);
        EXPECT_EQ(celle_trasportatori_rotativi[1][1], 0) << "a piece sits in one grid only";
        rimuovi_tutti_i_pezzi();
    }

    // Every belt cell is filled with 99, so the row has no free cell for the dropped piece.
    for (int c = 1; c <= celle_per_trasportatore; ++c)
        celle_trasportatori_lineari[1][static_cast<std::size_t>(c)] = 99;
    pezzo_a(1, 20, 300, 280, 52);
    deposita_pezzo(pinza_1, "1_albero", "tra_lin", 1);
    EXPECT_DOUBLE_EQ(corpo(1).get_vertice(13).get_z(), 40) << "a full row still takes it on the belt";
    EXPECT_EQ(pezzi[1].get_indice_trasportatore_lineare(), 0);
    rimuovi_tutti_i_pezzi();

    pezzo_a(1, 20, 300, 280, 25.3);
    deposita_pezzo(pinza_1, "2_albero", "", 0);
    EXPECT_DOUBLE_EQ(corpo(1).get_vertice(13).get_z(), 25.3) << "no piece of that name";
    deposita_pezzo(pinza_1, "1_albero", "", 0);
    EXPECT_NEAR(corpo(1).get_vertice(13).get_z(), 0.3, 1e-9) << "onto the floor";

    // A release onto a station removes the piece: its name and its body's axis text are cleared,
    // valve 6 closes, and both U1 contacts are marked as driven by the cell.
    scaricatore_a(1, 30, 0, 0).set_indice_sensore(6);
    sensore(6, "U1");
    sensore(7, "U1");
    deposita_pezzo(pinza_1, "1_albero", "scarico", 1);
    EXPECT_EQ(pezzi[1].get_nome(), "");
    EXPECT_EQ(cilindri_3d[20].get_asse(), "");
    EXPECT_EQ(valvole[6].get_posizione(), "SI");
    EXPECT_EQ(valvole[6].get_azionato_da_cella(), "SI");
    EXPECT_EQ(valvole[7].get_azionato_da_cella(), "SI");
}

} // namespace
