// Which device of the work cell a press on the plan falls on: every box one pixel inside and one
// outside each edge, at the 3D zoom factor 1 and zoomed, and the cartesian robot's footprint.
#include <string>

#include "cell/projection.h"
#include "editor/picking_records.h"
#include "editor/plan_hits.h"
#include "editor_fixture.h"
#include "model/store.h"
#include "platform/window_size.h"
#include "sheet/globals.h"

namespace {

class PlanHits : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        vista_3d = 1;
        guarda_da("z_men");
        origine_vista_3d_x = origine_vista_3d_x_iniziale;
        origine_vista_3d_y = origine_vista_3d_y_iniziale;
        set_stored_main_window_size({1000, 700}); // the zoom's centre: (500, 350)
        fattore_zoom_3d = 1.0;
    }
    void TearDown() override {
        fattore_zoom_3d = 1.0;
        guarda_da("3d");
        EditorTest::TearDown();
    }
};

// A body whose reference corner is (x, y), w by d on the plan, P10 and P12 on its top face.
void corpo(int i, double x, double y, double w, double d) {
    cilindro3D& c = cilindri_3d[static_cast<size_t>(i)];
    c.set_punto_riferimento(punto(x, y, 0));
    c.set_posizione(w, d, 40);
    c.set_vertice(punto(x, y - d, 40), 10);
    c.set_vertice(punto(x + w, y, 40), 12);
}

struct Box {
    int x_min, y_min, x_max, y_max;
};

// Presses one pixel inside and one outside each edge of a box given in cell coordinates, at
// level 3 (a press lies over the cell point 250 and 264 pixels before it).
void expect_box(bool (*prova)(int, int, int), int slot, Box b) {
    const int cx = (b.x_min + b.x_max) / 2, cy = (b.y_min + b.y_max) / 2;
    const struct {
        int x, y;
        bool hit;
    } casi[] = {
        {b.x_min, cy, true},
        {b.x_min - 1, cy, false},
        {b.x_max, cy, true},
        {b.x_max + 1, cy, false},
        {cx, b.y_min, true},
        {cx, b.y_min - 1, false},
        {cx, b.y_max, true},
        {cx, b.y_max + 1, false},
        {b.x_min, b.y_min, true},
        {b.x_max, b.y_max, true},
        {b.x_max + 1, b.y_max + 1, false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(prova(slot, c.x + 250, c.y + 264), c.hit) << "cell point " << c.x << ", " << c.y;
}

TEST_F(PlanHits, PressTakenToCellCoordinates) {
    EXPECT_EQ(pressione_pianta_x(700), 450);
    EXPECT_EQ(pressione_pianta_y(714), 450);
    zoom(2); // 28 steps of 5 on both axes
    EXPECT_EQ(pressione_pianta_x(700), 560);
    EXPECT_EQ(pressione_pianta_y(714), 574);
}

TEST_F(PlanHits, FeederAndUnloaderAreOneModuleAtTheirBodyCorner) {
    corpo(7, 100.9, 200.2, 168, 24); // the body's sizes play no part
    alimentatori[1].set_indice_corpo(7);
    scaricatori[2].set_indice_corpo(7);
    expect_box(colpisce_alimentatore, 1, {100, 200, 156, 256});
    expect_box(colpisce_scaricatore, 2, {100, 200, 156, 256});
}

TEST_F(PlanHits, LinearConveyorBodyLiesOneModuleLowerThanItsCorner) {
    corpo(7, 100, 200, 168, 56);
    trasportatori_lineari[3].set_indice_corpo(7);
    expect_box(colpisce_trasportatore_lineare, 3, {100, 200, 268, 256});
    corpo(7, 100, 200, 56, 168); // along y
    expect_box(colpisce_trasportatore_lineare, 3, {100, 88, 156, 256});
}

TEST_F(PlanHits, RotaryConveyorBoxByModulesAndPosition) {
    traspo& t = trasportatori_rotativi[2];
    t.set_indice_piastra(4);
    piastra& p = piastre[4];
    p.set_x(300); // apothem 56: corner (244, 444)
    p.set_y(500);
    p.set_dimensione_1(56);
    const struct {
        int moduli;
        const char* lettera;
        Box b;
    } casi[] = {
        {1, "A", {244, 500, 300, 556}}, {1, "B", {300, 500, 356, 556}}, {1, "C", {244, 556, 300, 612}},
        {1, "D", {300, 556, 356, 612}}, {1, "a", {244, 444, 300, 500}}, {2, "A", {244, 500, 300, 612}},
        {2, "B", {300, 500, 356, 612}}, {2, "C", {244, 500, 356, 556}}, {2, "D", {244, 556, 356, 612}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.moduli) + c.lettera);
        t.set_moduli(c.moduli);
        t.set_orientamento(c.lettera);
        expect_box(colpisce_trasportatore_rotativo, 2, c.b);
    }
    // Any other count is the one point (Xc, Yc + 7s).
    t.set_moduli(4);
    EXPECT_TRUE(colpisce_trasportatore_rotativo(2, 244 + 250, 500 + 264));
    EXPECT_FALSE(colpisce_trasportatore_rotativo(2, 245 + 250, 500 + 264));
}

TEST_F(PlanHits, CylindricalRobotIsItsArmLaidFromTheBase) {
    robot& r = elenco_robot[1];
    r.set_parte_base(3);
    r.set_lunghezza_braccio(168);
    piastre[3].set_x(400);
    piastre[3].set_y(400);
    piastre[3].set_dimensione_1(28);
    const struct {
        const char* braccio;
        Box b;
    } casi[] = {
        {"des", {372, 428, 540, 484}},
        {"dav", {372, 428, 428, 596}},
        {"sin", {260, 428, 428, 484}},
        {"die", {372, 316, 428, 484}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.braccio);
        r.set_allineamento_braccio(c.braccio);
        expect_box(verifica_clic_robot_cilindrico, 1, c.b);
    }
    r.set_allineamento_braccio("des");
    EXPECT_TRUE(verifica_clic_robot_cilindrico(1, 700, 714));
    r.set_allineamento_braccio("?"); // the one point (0, 0)
    EXPECT_TRUE(verifica_clic_robot_cilindrico(1, 250, 264));
    EXPECT_FALSE(verifica_clic_robot_cilindrico(1, 251, 264));
}

TEST_F(PlanHits, CartesianRobotIsItsBaseAndItsArm) {
    robot& r = elenco_robot[1];
    r.set_parte_base_f(5);
    r.set_parte_braccio(6);
    r.set_corsa_base(168);
    r.set_lunghezza_braccio(112);
    // The arm is probed at a corner of it off the base, and one pixel further out on each axis.
    const struct {
        const char* base;
        const char* montante;
        const char* braccio;
        Box base_box;
        int ax, ay, sx, sy;
    } casi[] = {
        {"X", "monte_sin_dav", "braccio_ava_sin", {100, 200, 268, 256}, 100, 312, -1, 1},
        {"X", "monte_sin_dav", "braccio_die_des", {100, 200, 268, 256}, 100, 144, -1, -1},
        {"X", "monte_des_die", "braccio_ava_sin", {100, 200, 268, 256}, 268, 312, 1, 1},
        {"Y", "monte_des_die", "braccio_ava_sin", {100, 88, 156, 256}, 44, 88, -1, -1},
        {"Y", "monte_sin_dav", "braccio_die_des", {100, 88, 156, 256}, 212, 256, 1, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.base) + " " + c.montante + " " + c.braccio);
        r.set_allineamento_base(c.base);
        r.set_posizione_montante(c.montante);
        r.set_allineamento_braccio(c.braccio);
        if (std::string(c.base) == "X")
            corpo(5, 100, 200, 168, 56);
        else
            corpo(5, 100, 200, 56, 168); // along y the base lies above its corner
        expect_box(verifica_clic_robot_cartesiano, 1, c.base_box);
        EXPECT_TRUE(verifica_clic_robot_cartesiano(1, c.ax + 250, c.ay + 264));
        EXPECT_FALSE(verifica_clic_robot_cartesiano(1, c.ax + c.sx + 250, c.ay + 264));
        EXPECT_FALSE(verifica_clic_robot_cartesiano(1, c.ax + 250, c.ay + c.sy + 264));
    }
}

TEST_F(PlanHits, ZoomedBoxesAreTheDrawnExtents) {
    // P10 is drawn on the zoom's centre, P12 56 pixels right of and below it: at factor 2 the box
    // spans 112 pixels from (500 - 250, 350 - 240).
    fattore_zoom_3d = 2.0;
    corpo(7, 250, 106, 56, 56);
    alimentatori[1].set_indice_corpo(7);
    trasportatori_lineari[1].set_indice_corpo(7);
    expect_box(colpisce_alimentatore, 1, {250, 110, 362, 222});
    expect_box(colpisce_trasportatore_lineare, 1, {250, 110, 362, 222});
    // Robots take their arm's extents, the cartesian its base's too.
    robot& r = elenco_robot[1];
    r.set_parte_base(3);
    r.set_parte_braccio(7);
    r.set_allineamento_braccio("des");
    expect_box(verifica_clic_robot_cilindrico, 1, {250, 110, 362, 222});
    // A table is drawn where its own corners lie: this one a module above the body, as drawn.
    traspo& t = trasportatori_rotativi[1];
    t.set_indice_piastra(4);
    t.set_moduli(1);
    t.set_orientamento("A");
    piastre[4].set_x(306); // box (250, 50) to (306, 106), the table (250, -6) to (306, 50)
    piastre[4].set_y(50);
    piastre[4].set_dimensione_1(56);
    expect_box(colpisce_trasportatore_rotativo, 1, {250, -2, 362, 110});
    // A view that mirrors y draws the minimum under the maximum: nothing hits.
    guarda_da("z_piu");
    EXPECT_FALSE(colpisce_alimentatore(1, 300 + 250, 150 + 264));
}

TEST_F(PlanHits, EveryTestLowersTheDragOfItsKind) {
    alimentatore_in_movimento = scaricatore_in_movimento = 1;
    trasportatore_lineare_in_movimento = trasportatore_rotativo_in_movimento = 1;
    robot_cartesiano_in_movimento = robot_cilindrico_in_movimento = 1;
    indice_alimentatore_in_movimento = indice_robot_in_movimento = 3;
    colpisce_alimentatore(1, 0, 0);
    colpisce_scaricatore(1, 0, 0);
    colpisce_trasportatore_lineare(1, 0, 0);
    colpisce_trasportatore_rotativo(1, 0, 0);
    verifica_clic_robot_cartesiano(1, 0, 0);
    verifica_clic_robot_cilindrico(1, 0, 0);
    for (u8 f :
         {alimentatore_in_movimento, scaricatore_in_movimento, trasportatore_lineare_in_movimento,
          trasportatore_rotativo_in_movimento, robot_cartesiano_in_movimento, robot_cilindrico_in_movimento})
        EXPECT_EQ(f, 0);
    EXPECT_EQ(indice_alimentatore_in_movimento, 0);
    EXPECT_EQ(indice_robot_in_movimento, 0);
    // A slot outside its array misses.
    EXPECT_FALSE(colpisce_alimentatore(max_alimentatori, 250, 264));
    EXPECT_FALSE(verifica_clic_robot_cartesiano(-1, 250, 264));
}

TEST_F(PlanHits, CartesianFootprintCoversBaseAndArm) {
    robot& r = elenco_robot[1];
    r.set_parte_base_f(5);
    r.set_parte_braccio(6);
    r.set_corsa_base(168);
    r.set_lunghezza_braccio(112);
    r.set_allineamento_base("X");
    r.set_posizione_montante("monte_sin_dav");
    r.set_allineamento_braccio("braccio_die_des");
    corpo(5, 100, 200, 168, 56);
    // The arm's anchor is its own corner P10.
    cilindri_3d[6].set_vertice(punto(100.7, 150.2, 80), 10);
    // Arm (100, 94) to (156, 206), base (100, 200) to (268, 256).
    const punto c = ingombro_robot_cartesiano(1, "coordinate");
    EXPECT_EQ(c.get_x(), 100);
    EXPECT_EQ(c.get_y(), 94);
    const punto d = ingombro_robot_cartesiano(1, "dimensioni");
    EXPECT_EQ(d.get_x(), 168);
    EXPECT_EQ(d.get_y(), 162);
    const punto o = ingombro_robot_cartesiano(1, "altro");
    EXPECT_EQ(o.get_x(), 0);
    EXPECT_EQ(o.get_y(), 0);
}

} // namespace
