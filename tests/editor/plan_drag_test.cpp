// Footprints of the work cell's devices on the plan, from which their drags start.
#include <memory>

#include "cell/projection.h"
#include "document/load_services.h"
#include "editor/cell_drag_frame.h"
#include "sheet/placement.h"
#include "editor/picking_records.h"
#include "editor/plan_drag.h"
#include "editor_fixture.h"
#include "model/store.h"
#include "platform/window_size.h"

namespace {

class PlanFootprint : public EditorTest {};

void expect_ingombro(const std::optional<IngombroPiano>& f, int x, int y, int w, int h) {
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->angolo.get_x(), x);
    EXPECT_EQ(f->angolo.get_y(), y);
    EXPECT_EQ(f->larghezza, w);
    EXPECT_EQ(f->altezza, h);
}

TEST_F(PlanFootprint, RotaryConveyorFollowsItsTableSidesAndSense) {
    zoom(3); // k7 = 56
    trasportatori_rotativi[1].set_indice_piastra(5);
    piastra& p = piastre[5];
    p.set_dimensione_1(40.7);
    p.set_punto_4(punto(200, 300, 0));
    const struct {
        const char* lato;
        const char* senso;
        int x, y, w, h;
    } casi[] = {
        {"uno", "A", 160, 316, 40, 40}, {"uno", "B", 200, 316, 40, 40}, {"uno", "C", 160, 356, 40, 40},
        {"uno", "D", 200, 356, 40, 40}, {"due", "A", 160, 316, 40, 80}, {"due", "B", 200, 316, 40, 80},
        {"due", "C", 160, 316, 80, 40}, {"due", "D", 160, 356, 80, 40}, {"quattro", "A", 200, 300, 0, 0},
        {"due", "X", 200, 300, 0, 0},   {"uno", "X", 200, 356, 40, 40},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.lato) + " " + c.senso);
        p.set_lato(c.lato);
        p.set_senso(c.senso);
        expect_ingombro(ingombro_trasportatore_rotativo(1), c.x, c.y, c.w, c.h);
    }
}

TEST_F(PlanFootprint, LinearConveyorFeederAndUnloaderLieOnTheirBodies) {
    zoom(3);
    cilindro3D& corpo = cilindri_3d[7];
    corpo.set_punto_riferimento(punto(100, 200, 0));
    corpo.set_x(120.9);
    corpo.set_y(30.2);
    traspo& t = trasportatori_lineari[1];
    t.set_indice_corpo(7);
    t.set_orientamento("X");
    expect_ingombro(ingombro_trasportatore_lineare(1), 100, 200, 120, 30);
    t.set_orientamento("Y");
    expect_ingombro(ingombro_trasportatore_lineare(1), 100, 200 - 30 + 56, 120, 30);
    alimentatori[1].set_indice_corpo(7);
    expect_ingombro(ingombro_alimentatore(1), 100, 200, 120, 30);
    scaricatori[1].set_indice_corpo(7);
    expect_ingombro(ingombro_scaricatore(1), 100, 200, 120, 30);
}

TEST_F(PlanFootprint, Robots) {
    zoom(3);
    robot& r = elenco_robot[1];
    r.set_allineamento_braccio("die");
    r.set_lunghezza_braccio(120);
    r.set_parte_base(9);
    piastre[9].set_x(400);
    piastre[9].set_y(250);
    expect_ingombro(ingombro_robot_cilindrico(1), 372, 214, 56, 120);
    r.set_allineamento_braccio("altro");
    expect_ingombro(ingombro_robot_cilindrico(1), 400, 306, 0, 0);
    // Cartesian: the corner comes from the robot's editor.
    r.set_corsa_base(200);
    r.set_allineamento_base("Z");
    r.set_allineamento_braccio("braccio_ava_sin");
    expect_ingombro(ingombro_robot_cartesiano_piano(1, punto(10, 20, 0)), 10, 20, 120, 200);
    r.set_allineamento_base("X");
    expect_ingombro(ingombro_robot_cartesiano_piano(1, punto(10, 20, 0)), 10, 76, 200, 120);
    r.set_allineamento_base("Y");
    expect_ingombro(ingombro_robot_cartesiano_piano(1, punto(10, 20, 0)), 10 + 120 - 56, 20, 120, 200);
}

// Indexes read from a document are checked before they reach the arrays.
TEST_F(PlanFootprint, IndexesOutsideTheirArraysGiveNoFootprint) {
    for (int indice : {0, -3, max_piastre, 100000}) {
        trasportatori_rotativi[1].set_indice_piastra(indice);
        trasportatori_lineari[1].set_indice_corpo(indice);
        alimentatori[1].set_indice_corpo(indice);
        scaricatori[1].set_indice_corpo(indice);
        elenco_robot[1].set_parte_base(indice);
        EXPECT_FALSE(ingombro_trasportatore_rotativo(1));
        EXPECT_FALSE(ingombro_trasportatore_lineare(1));
        EXPECT_FALSE(ingombro_alimentatore(1));
        EXPECT_FALSE(ingombro_scaricatore(1));
        EXPECT_FALSE(ingombro_robot_cilindrico(1));
    }
    EXPECT_FALSE(ingombro_trasportatore_rotativo(capacita_trasportatori));
}

TEST_F(PlanFootprint, DragStartsFromTheFootprintCorner) {
    zoom(3);
    cilindri_3d[7].set_punto_riferimento(punto(100, 200, 0));
    alimentatori[1].set_indice_corpo(7);
    // On the plan at zoom factor 1 the frame stands 35 grid units right of and 28 below the
    // device's corner, snapped.
    fattore_zoom_3d = 1.0;
    modo_snap = 0;
    const auto fuoco = std::make_shared<int>(0);
    document_services().focus_sheet = [fuoco] { ++*fuoco; };
    avvia_trascinamento_piano("alimentatore", 1, 130, 260);
    EXPECT_EQ(*fuoco, 1); // the keys go to the sheet while the device is held
    EXPECT_EQ(origine_trascinamento_x, 376);
    EXPECT_EQ(origine_trascinamento_y, 424);
    EXPECT_EQ(presa_x, 130 - 376);
    EXPECT_EQ(presa_y, 260 - 424);
    // A frame that would land at 280 pixels goes back to 224 unless the press was at 280 or more.
    cilindri_3d[7].set_punto_riferimento(punto(0, 0, 0));
    avvia_trascinamento_piano("alimentatore", 1, 100, 100);
    EXPECT_EQ(origine_trascinamento_x, 224);
    avvia_trascinamento_piano("alimentatore", 1, 300, 100);
    EXPECT_EQ(origine_trascinamento_x, 280);
    EXPECT_EQ(presa_x, 300 - 280);
}

// At another 3D zoom the frame goes over the footprint where the zoomed plan draws it: the plan
// scaled about the window's centre, (300, 200) here, its origin drawn at (250, 300) unzoomed. The
// drag starts from the whole grid step nearest the frame.
TEST_F(PlanFootprint, AtAnotherZoomTheFrameLiesOverTheFootprintAsDrawn) {
    zoom(3);
    const QSize finestra = main_window_size();
    set_stored_main_window_size({600, 400});
    guarda_da("z_men");
    const struct {
        double fattore;
        int x, y, larghezza, altezza, origine_x, origine_y;
    } casi[] = {
        // Origin at (275, 250); the corner (100, 60) lies a module below the footprint's top.
        {0.5, 325, 252, 52, 31, 328, 256},
        // Origin at (225, 350).
        {1.5, 375, 356, 153, 91, 376, 360},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.fattore);
        fattore_zoom_3d = c.fattore;
        avvia_trascinamento_cella(punto(100, 60, 0), 101, 60, 200, 210);
        EXPECT_EQ(riquadro_selezione_x, c.x);
        EXPECT_EQ(riquadro_selezione_y, c.y);
        EXPECT_EQ(riquadro_selezione_larghezza, c.larghezza);
        EXPECT_EQ(riquadro_selezione_altezza, c.altezza);
        EXPECT_EQ(origine_trascinamento_x, c.origine_x);
        EXPECT_EQ(origine_trascinamento_y, c.origine_y);
        EXPECT_EQ(presa_x, 200 - c.origine_x);
        EXPECT_EQ(presa_y, 210 - c.origine_y);
    }
    fattore_zoom_3d = 1.0;
    guarda_da("3d");
    set_stored_main_window_size(finestra);
}

} // namespace
