// The bodies and tables of the transport devices: a rotary table placed and moved as an octagon
// round its centre, a box part rebuilt standing at a plan position, and the bodies of new
// conveyors, feeders and unloading stations.
#include <gtest/gtest.h>

#include "cell/device_geometry.h"
#include "cell_fixture.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

class DeviceGeometry : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        // The grid step is fixed at 8, the step the fixture's devices are laid out on.
        passo_griglia = 8;
    }
    // A one-module table as the new conveyor dialog leaves it, in slot 4.
    piastra& tavola(const char* lato = "uno") {
        piastra& p = piastre[4];
        // The dialog preparation sets the name T1, the value 2, senso "B", the rotation and "C1".
        // The table test below checks that building keeps these.
        prepara_tavola_trasportatore(p, "T1", 2, "B", "antiorario", "C1");
        p.set_lato(lato);
        return p;
    }
};

// Expected outline of a table with apothem 56 and height 40: half the side is 56·tan 22.5° ≈
// 23.196. Vertex 0 is at (cx + 23.196, cy + 56) and the rest follow from +y towards +x. Entries
// 0..7 are the top at z 40 and 8..15 the same points on the floor, in angoli_disco order.
angoli_disco ottagono(double cx, double cy) {
    // Apothem 56, height 40: the vertices at 22.5 degrees and every 45 from +y towards +x.
    const double a = 23.196, b = 56;
    const punto piano[8] = {{cx + a, cy + b, 0}, {cx + b, cy + a, 0}, {cx + b, cy - a, 0},
                            {cx + a, cy - b, 0}, {cx - a, cy - b, 0}, {cx - b, cy - a, 0},
                            {cx - b, cy + a, 0}, {cx - a, cy + b, 0}};
    angoli_disco d;
    for (int k = 0; k < 8; ++k) {
        d[static_cast<size_t>(k)] = punto(piano[k].get_x(), piano[k].get_y(), 40);
        d[static_cast<size_t>(k + 8)] = piano[k];
    }
    return d;
}

// Building at (100, 200) sets the octagon, x and y to the centre, z to 0, the axis points at z 0
// and 1, the reference point to the origin and quota to 0. It records 56 as dimensione_1 and keeps
// the dialog fields, with the name "trasportatore", valore_2 1 and stato "dentro".
TEST_F(DeviceGeometry, ATableStandsAsAnOctagonRoundItsCentreAndKeepsItsOwnFields) {
    piastra& p = tavola();
    p.set_quota(7);
    p.set_punto_riferimento(punto(5, 5, 5));
    costruisci_trasportatore_rotativo_3d(4, 100, 200);
    expect_punti(angoli(p), ottagono(100, 200), "table", 1e-3);
    EXPECT_DOUBLE_EQ(p.get_x(), 100);
    EXPECT_DOUBLE_EQ(p.get_y(), 200);
    EXPECT_DOUBLE_EQ(p.get_z(), 0);
    expect_punto(p.get_punto_4(), punto(100, 200, 0), "axis foot");
    expect_punto(p.get_punto_5(), punto(100, 200, 1), "axis top");
    expect_punto(p.get_punto_riferimento(), punto(), "reference");
    EXPECT_DOUBLE_EQ(p.get_quota(), 0);
    EXPECT_DOUBLE_EQ(p.get_dimensione_1(), 56); // the apothem, not the radius
    EXPECT_EQ(p.get_numero_moduli(), "T1");
    EXPECT_EQ(p.get_senso(), "B");
    EXPECT_EQ(p.get_rotazione(), "antiorario");
    EXPECT_EQ(p.get_nome(), "trasportatore");
    EXPECT_EQ(p.get_descrizione_1(), "C1");
    EXPECT_EQ(p.get_valore_1(), 2);
    EXPECT_EQ(p.get_valore_2(), 1);
    EXPECT_EQ(p.get_stato(), "dentro");

    // A new table parked off the plan covers -356 to -244 on both axes.
    costruisci_trasportatore_rotativo_3d(4, parcheggio_cella, parcheggio_cella);
    for (int k = 0; k < 8; ++k) {
        const punto v = p.get_contorno_4(k);
        EXPECT_GE(v.get_x(), -356 - 1e-9);
        EXPECT_LE(v.get_y(), -244 + 1e-9);
    }
}

// Only lato exactly "uno" or "due" builds the table; any other text, case or trailing blank leaves
// x at the -1 set before. Plate slots 0, -1 and max_piastre are ignored.
TEST_F(DeviceGeometry, OnlyTheTablesOfTheirModuleCountAreBuilt) {
    struct Caso {
        const char* lato;
        bool posta;
    };
    const Caso casi[] = {{"uno", true}, {"due", true},  {"quattro", false},
                         {"", false},   {"Uno", false}, {"due ", false}};
    for (const Caso& k : casi) {
        piastra& p = tavola(k.lato);
        p.set_x(-1);
        costruisci_trasportatore_rotativo_3d(4, 100, 200);
        EXPECT_EQ(p.get_x() == 100, k.posta) << '"' << k.lato << '"';
        if (k.posta) expect_punti(angoli(p), ottagono(100, 200), k.lato, 1e-3);
    }
    for (int k : {0, -1, max_piastre})
        costruisci_trasportatore_rotativo_3d(k, 1, 1); // out of the array: nothing
}

TEST_F(DeviceGeometry, APartStandsOnTheFloorAtItsReferenceCorner) {
    cilindro3D& c = cilindri_3d[9];
    // Builds a 56×56×40 feeder body; its P1 is then set so the move can be shown to keep the run's
    // copy.
    costruisci_corpo_dispositivo(c, "F1", "alimentatore", 3);
    c.set_vertice(punto(1, 2, 3), 1); // the run's copy stays
    // Traced: the reference corner goes to (-300, -300, 0), and the box spans x -300..-244, y
    // -356..-300 and z 0..40. Slots 0 and max_cilindri_3d are ignored.
    sposta_parte_cilindro3d(9, -300, -300);
    expect_punti(angoli(c),
                 angoli_scatola{punto(-300, -300, 40), punto(-300, -356, 40), punto(-244, -356, 40),
                                punto(-244, -300, 40), punto(-300, -300, 0), punto(-300, -356, 0),
                                punto(-244, -356, 0), punto(-244, -300, 0)},
                 "body");
    expect_punto(c.get_punto_riferimento(), punto(-300, -300, 0), "reference");
    expect_punto(c.get_vertice(1), punto(1, 2, 3), "P1");
    EXPECT_DOUBLE_EQ(c.get_x(), 56);
    EXPECT_EQ(c.get_asse(), "F1");
    for (int k : {0, max_cilindri_3d})
        sposta_parte_cilindro3d(k, 1, 1);
}

TEST_F(DeviceGeometry, AConveyorBodyLiesAlongItsAxis) {
    struct Caso {
        bool lungo_x;
        double lx, ly;
        const char* comando;
    };
    // Three modules of 56 make 168 along the chosen axis; the body is 56 across and 40 high and
    // extends from the origin towards +x and -y. Along x the command is "P1_P4", along y "P1_P2".
    for (const Caso& k : {Caso{true, 168, 56, "P1_P4"}, Caso{false, 56, 168, "P1_P2"}}) {
        cilindro3D c;
        costruisci_corpo_trasportatore(c, "T1", 5, 3, k.lungo_x, "C1");
        expect_punti(angoli(c),
                     angoli_scatola{punto(0, 0, 40), punto(0, -k.ly, 40), punto(k.lx, -k.ly, 40),
                                    punto(k.lx, 0, 40), punto(0, 0, 0), punto(0, -k.ly, 0),
                                    punto(k.lx, -k.ly, 0), punto(k.lx, 0, 0)},
                     k.comando);
        EXPECT_DOUBLE_EQ(c.get_x(), k.lx);
        EXPECT_DOUBLE_EQ(c.get_y(), k.ly);
        EXPECT_DOUBLE_EQ(c.get_z(), 40);
        EXPECT_EQ(c.get_comando(), k.comando);
        EXPECT_EQ(c.get_tipo(), "trasportatore");
        // The 5 passed to the builder appears as valore_1 and as "P5" in pezzo. The other fields
        // checked are fixed by the builder whatever the axis.
        EXPECT_EQ(c.get_valore_1(), 5);
        EXPECT_EQ(c.get_faccia_base(), "C1");
        EXPECT_EQ(c.get_piano_1(), "5678");
        EXPECT_EQ(c.get_pezzo(), "P5");
        EXPECT_EQ(c.get_azionamento(), "presente");
        EXPECT_DOUBLE_EQ(c.get_coordinata_1(), 99999.0);
    }
}

} // namespace
