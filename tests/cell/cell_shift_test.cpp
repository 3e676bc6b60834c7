// Shifting the whole work cell on its floor: every box body, every robot part by part from its
// base, a cylindrical robot's base plate and the rotary tables move by one displacement.
#include <gtest/gtest.h>

#include <cmath>

#include "cell/cell_shift.h"
#include "cell/robot_builders.h"
#include "cell/robot_updaters.h"
#include "cell_fixture.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

class CellShift : public ::testing::Test {
  protected:
    // The zoom level and grid step are fixed with the store reset, so no result depends on values
    // an earlier test left in these globals.
    void SetUp() override {
        reset_store();
        livello_zoom = 3;
        passo_griglia = 8;
    }
};

// Every part of robot slot r: boxes and plates, in the record's order.
struct Parti {
    std::vector<angoli_scatola> scatole;
    std::vector<angoli_disco> dischi;
};

// Collects the corners of every part slot the robot names, skipping 0 (no part). Boxes come first
// in a fixed order, then plates, so the lists taken before and after a shift line up entry by
// entry.
Parti parti_di(int r) {
    const robot& k = elenco_robot[static_cast<size_t>(r)];
    Parti p;
    for (int s : {k.get_parte_base_f(), k.get_parte_base_p(), k.get_parte_montante(), k.get_parte_braccio(),
                  k.get_parte_polso_p(), k.get_parte_zeppa(), k.get_parte_pinza_1(), k.get_parte_pinza_2()})
        if (s > 0) p.scatole.push_back(angoli(cilindri_3d[static_cast<size_t>(s)]));
    for (int s : {k.get_parte_base(), k.get_parte_polso_r()})
        if (s > 0) p.dischi.push_back(angoli(piastre[static_cast<size_t>(s)]));
    return p;
}

void expect_spostate(const Parti& prima, const Parti& dopo, punto d, const std::string& cosa) {
    // The test stops here if the part count changed, since the loops below index both lists.
    ASSERT_EQ(prima.scatole.size(), dopo.scatole.size());
    for (size_t i = 0; i < prima.scatole.size(); ++i)
        expect_punti(dopo.scatole[i], spostati(prima.scatole[i], d), cosa + " box " + std::to_string(i));
    for (size_t i = 0; i < prima.dischi.size(); ++i)
        expect_punti(dopo.dischi[i], spostati(prima.dischi[i], d), cosa + " plate " + std::to_string(i),
                     1e-6);
}

// Traced: the anchor (100.7, 200.2, 30) is truncated to (100, 200), shifted by (56, -16) to (156,
// 184) and set on the floor at z 0. The extents 56, 24 and 40 are unchanged.
TEST_F(CellShift, BoxPartMovesOnTheFloorByTruncatedAnchor) {
    cilindro3D& c = scatola(4, "F1", punto(100.7, 200.2, 30), 56, 24, 40);
    trasla_parte_cilindro3d(4, 56, -16);
    expect_punti(angoli(c), angoli(scatola(5, "x", punto(156, 184, 0), 56, 24, 40)), "body");
    EXPECT_EQ(c.get_x(), 56);
    EXPECT_EQ(c.get_y(), 24);
    EXPECT_EQ(c.get_z(), 40);
    expect_punto(c.get_punto_riferimento(), punto(156, 184, 0), "anchor");
    trasla_parte_cilindro3d(max_cilindri_3d, 1, 1); // outside the array: nothing
}

// The plate is rebuilt about the moved centre, (300, 400) + (56, -16) = (356, 384). With
// dimensione_1 28, vertex 0 lies 28 along +y (y 412) and 28·tan 22.5° ≈ 11.598 along +x (x ≈
// 367.598). The shift is also stored in traslazione_robot_x/y, and the plate's name, description
// and rotation are kept.
TEST_F(CellShift, CylindricalBasePlateRebuiltAtTheMovedCentre) {
    piastra& p = disco(3, "base_R", punto(300, 400, 0), 'z', 30, 40);
    p.set_descrizione_1("M1");
    p.set_rotazione("oraria");
    sposta_base_cilindrico(1, 3, 56, -16);
    expect_punto(p.get_punto_4(), punto(356, 384, 0), "axis foot");
    expect_punto(p.get_punto_5(), punto(356, 384, 1), "axis top");
    EXPECT_NEAR(p.get_contorno_3(0).get_x(), 367.598, 1e-3);
    EXPECT_NEAR(p.get_contorno_3(0).get_y(), 412, 1e-9);
    EXPECT_EQ(p.get_contorno_3(0).get_z(), 40);
    EXPECT_EQ(p.get_contorno_4(0).get_z(), 0);
    EXPECT_EQ(p.get_dimensione_1(), 28);
    EXPECT_EQ(traslazione_robot_x, 56);
    EXPECT_EQ(traslazione_robot_y, -16);
    EXPECT_EQ(p.get_numero_moduli(), "base_R");
    EXPECT_EQ(p.get_descrizione_1(), "M1");
    EXPECT_EQ(p.get_rotazione(), "oraria");
}

// Builds and places a cartesian and a cylindrical robot, then adds a feeder, an unloader, a linear
// conveyor, a body named by an unnamed conveyor slot and a two-module table. After
// trasla_cella(56, -56), every corner must have moved by (56, -56, 0) except the free slot's body.
// The table centre goes from (500, 500) to (556, 444).
TEST_F(CellShift, EveryDeviceAndRobotMovesTogether) {
    robot& c = elenco_robot[1];
    c.set_nome("C");
    c.set_tipo("cartesiano");
    c.set_corsa_base(112);
    c.set_lunghezza_braccio(168);
    scelte_robot_cartesiano sc;
    sc.moduli_base = 2;
    ASSERT_TRUE(costruisci_robot_cartesiano(1, sc));
    aggiorna_robot_cartesiano(1, 400, 300, 0);
    robot& y = elenco_robot[2];
    y.set_nome("Y");
    y.set_tipo("cilindrico");
    y.set_lunghezza_braccio(168);
    ASSERT_TRUE(costruisci_robot_cilindrico(2, scelte_robot_cilindrico{}));
    aggiorna_robot_cilindrico(2, 600, 300);
    scatola(200, "F", punto(100, 100, 0), 56, 56, 40);
    alimentatori[1].set_nome("F");
    alimentatori[1].set_indice_corpo(200);
    scatola(201, "U", punto(200, 100, 0), 56, 56, 40);
    scaricatori[1].set_nome("U");
    scaricatori[1].set_indice_corpo(201);
    scatola(202, "L", punto(300, 100, 0), 168, 56, 24);
    trasportatori_lineari[1].set_nome("L");
    trasportatori_lineari[1].set_indice_corpo(202);
    scatola(203, "free", punto(0, 0, 0), 56, 56, 40); // the body of a free slot stays
    trasportatori_lineari[2].set_indice_corpo(203);
    disco(200, "T", punto(500, 500, 0), 'z', 56, 40).set_lato("due");
    trasportatori_rotativi[1].set_nome("T");
    trasportatori_rotativi[1].set_indice_piastra(200);

    // Snapshots taken before the shift, since the store is changed in place.
    const Parti cartesiano = parti_di(1), cilindrico = parti_di(2);
    const angoli_scatola f = angoli(cilindri_3d[200]), u = angoli(cilindri_3d[201]),
                         l = angoli(cilindri_3d[202]), libero = angoli(cilindri_3d[203]);
    const angoli_disco t = angoli(piastre[200]);
    trasla_cella(56, -56);
    const punto d(56, -56, 0);
    expect_spostate(cartesiano, parti_di(1), d, "cartesian");
    expect_spostate(cilindrico, parti_di(2), d, "cylindrical");
    expect_punti(angoli(cilindri_3d[200]), spostati(f, d), "feeder");
    expect_punti(angoli(cilindri_3d[201]), spostati(u, d), "unloader");
    expect_punti(angoli(cilindri_3d[202]), spostati(l, d), "linear conveyor");
    expect_punti(angoli(cilindri_3d[203]), libero, "free slot's body");
    expect_punti(angoli(piastre[200]), spostati(t, d), "two-module table");
    expect_punto(piastre[200].get_punto_4(), punto(556, 444, 0), "table centre");
}

} // namespace
