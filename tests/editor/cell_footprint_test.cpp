// The frame that shows the ground a moved device of the work cell covers: its size from the
// selected device's footprint at each 3D zoom, and when it hides.
#include <string>

#include "editor/cell_footprint.h"
#include "editor/picking_records.h"
#include "editor/sheet_move.h"
#include "editor_fixture.h"
#include "model/store.h"
#include "platform/shift_state.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "test_support.h"

namespace {

class CellFootprint : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp(); // grid step 8
        riquadro_selezione_larghezza = riquadro_selezione_altezza = 999;
        riquadro_selezione_visibile = 1;
        riquadro_visibile = 0;
    }
    void TearDown() override {
        fattore_zoom_3d = 1.0;
        EditorTest::TearDown();
    }
    // A body at (83.9, 40.2), 56 by 24: grid x 10 to 17, y 5 to 8.
    static void corpo(int c) {
        cilindri_3d[static_cast<size_t>(c)].set_punto_riferimento(punto(83.9, 40.2, 0));
        cilindri_3d[static_cast<size_t>(c)].set_x(56.6);
        cilindri_3d[static_cast<size_t>(c)].set_y(24.9);
    }
    static void alimentatore_scelto(int a, int c) {
        corpo(c);
        alimentatori[static_cast<size_t>(a)].set_indice_corpo(c);
        alimentatori[static_cast<size_t>(a)].set_selezionato(1);
    }
    // A table round (160, 80), modules 40 wide.
    static void rotativo_scelto(const char* lato, const char* senso) {
        piastra& p = piastre[4];
        p.set_punto_4(punto(160.7, 80.3, 0));
        p.set_dimensione_1(40.9);
        p.set_lato(lato);
        p.set_senso(senso);
        traspo& t = trasportatori_rotativi[1];
        t.set_nome("R1");
        t.set_indice_piastra(4);
        t.set_selezionato(1);
    }
    static void expect_riquadro(int w, int h) {
        EXPECT_EQ(riquadro_selezione_visibile, 1);
        EXPECT_EQ(riquadro_selezione_larghezza, w);
        EXPECT_EQ(riquadro_selezione_altezza, h);
    }
};

TEST_F(CellFootprint, FrameFollowsTheDeviceKindLayoutAndZoom) {
    const struct {
        const char* tipo;
        const char* lettera; // module count and position of a table
        double zoom;
        int w, h;
    } casi[] = {
        {"alimentatore", "", 1.0, 57, 25},
        {"alimentatore", "", 0.5, 29, 13},
        {"alimentatore", "", 1.5, 85, 37},
        {"alimentatore", "", 0.33, 19, 9},
        {"alimentatore", "", 2.0, 113, 49},
        {"alimentatore", "", 3.0, 169, 73},
        {"scarico", "", 1.0, 57, 25},
        {"tra_lin", "", 1.0, 57, 25},
        {"tra_lin", "", 0.25, 15, 7},
        {"tra_rot", "uno A", 1.0, 41, 41},
        {"tra_rot", "uno D", 2.0, 81, 81},
        {"tra_rot", "due A", 1.0, 41, 81},
        {"tra_rot", "due B", 0.5, 21, 41},
        {"tra_rot", "due C", 1.0, 81, 41},
        {"tra_rot", "due D", 1.0, 81, 41},
        {"cartesiano", "", 1.0, 57, 25},
        // A robot is measured in grid units at every zoom and scaled once, as the others are.
        {"cartesiano", "", 2.0, 113, 49},
        {"cilindrico", "", 1.0, 57, 57},
        {"cilindrico", "", 0.5, 29, 29},
        {"cilindrico", "", 1.5, 85, 85},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.lettera + " " + std::to_string(c.zoom));
        reset_store();
        fattore_zoom_3d = c.zoom;
        const std::string tipo = c.tipo;
        if (tipo == "alimentatore") {
            alimentatore_scelto(1, 6);
        } else if (tipo == "scarico") {
            corpo(6);
            scaricatori[1].set_nome("U1");
            scaricatori[1].set_indice_corpo(6);
            scaricatori[1].set_selezionato(1);
        } else if (tipo == "tra_lin") {
            corpo(6);
            trasportatori_lineari[1].set_nome("L1");
            trasportatori_lineari[1].set_indice_corpo(6);
            trasportatori_lineari[1].set_selezionato(1);
        } else if (tipo == "tra_rot") {
            const std::string l = c.lettera;
            rotativo_scelto(l.substr(0, 3).c_str(), l.substr(4).c_str());
        } else {
            robot& r = elenco_robot[1];
            r.set_nome("ROB");
            r.set_tipo(tipo);
            r.set_selezionato(1);
            corpo(6);
            r.set_parte_base_f(6);
            r.set_parte_base(9);
            piastre[9].set_punto_4(punto(100, 60, 0)); // a 7-step square from (9, 4)
        }
        mostra_riquadro_cella();
        expect_riquadro(c.w, c.h);
    }
}

TEST_F(CellFootprint, WhichSelectedDeviceIsMeasured) {
    // Of two feeders the lower slot; a feeder needs no name.
    alimentatore_scelto(4, 7);
    cilindri_3d[7].set_x(200);
    alimentatore_scelto(2, 6);
    mostra_riquadro_cella();
    expect_riquadro(57, 25);
    // A later kind replaces the box: the linear conveyor's own.
    cilindri_3d[8].set_punto_riferimento(punto(-5.5, 0, 0)); // truncated toward zero: x from 0
    cilindri_3d[8].set_x(16);
    trasportatori_lineari[3].set_nome("L3");
    trasportatori_lineari[3].set_indice_corpo(8);
    trasportatori_lineari[3].set_selezionato(1);
    const std::optional<IngombroCella> b = ingombro_cella_selezionata();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->x_min, 0);
    EXPECT_EQ(b->x_max, 2);
    // An unnamed conveyor is skipped, and the feeder's box is back.
    trasportatori_lineari[3].set_nome("");
    mostra_riquadro_cella();
    expect_riquadro(57, 25);
}

TEST_F(CellFootprint, RotaryTableWidensAFeedersBoxInGridUnits) {
    alimentatore_scelto(1, 6);   // x 10 to 17, y 5 to 8
    rotativo_scelto("uno", "D"); // x 20 to 25, y 10 to 15
    const std::optional<IngombroCella> b = ingombro_cella_selezionata();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->x_min, 10);
    EXPECT_EQ(b->y_min, 5);
    EXPECT_EQ(b->x_max, 25);
    EXPECT_EQ(b->y_max, 15);
    // A robot's box is replaced, not widened.
    alimentatori[1].set_selezionato(0);
    elenco_robot[1].set_nome("ROB");
    elenco_robot[1].set_tipo("cilindrico");
    elenco_robot[1].set_parte_base(9);
    elenco_robot[1].set_selezionato(1);
    mostra_riquadro_cella();
    expect_riquadro(41, 41);
}

TEST_F(CellFootprint, NothingMeasuredHidesTheFrame) {
    const struct {
        const char* caso;
        const char* lato;
        const char* senso;
    } casi[] = {
        {"nothing selected", nullptr, nullptr},
        {"four-module table", "quattro", "A"},
        {"two modules at no position", "due", "X"},
        {"one module at no position", "uno", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        reset_store();
        riquadro_selezione_visibile = 1;
        if (c.lato) rotativo_scelto(c.lato, c.senso);
        mostra_riquadro_cella();
        EXPECT_EQ(riquadro_selezione_visibile, 0);
        // Beside a feeder such a table leaves the feeder's box as it is.
        alimentatore_scelto(1, 6);
        mostra_riquadro_cella();
        expect_riquadro(57, 25);
    }
    // A body or table slot outside its array is not measured.
    reset_store();
    alimentatori[1].set_indice_corpo(max_cilindri_3d);
    alimentatori[1].set_selezionato(1);
    mostra_riquadro_cella();
    EXPECT_EQ(riquadro_selezione_visibile, 0);
}

TEST_F(CellFootprint, TheFirstMoveOfAFeederDragSizesTheFrameOnce) {
    alimentatore_scelto(1, 6);
    alimentatore_in_movimento = 1;
    indice_alimentatore_in_movimento = 1;
    presa_x = presa_y = 0;
    muovi_foglio(ss_left, 200, 200);
    expect_riquadro(57, 25);
    riquadro_selezione_larghezza = 5; // sized for this move: later moves leave it
    muovi_foglio(ss_left, 216, 200);
    EXPECT_EQ(riquadro_selezione_larghezza, 5);
    EXPECT_EQ(riquadro_selezione_x, 216);

    // Nothing to measure: the frame hides and stays hidden while the pointer moves on.
    riquadro_visibile = 0;
    alimentatori[1].set_selezionato(0);
    muovi_foglio(ss_left, 200, 200);
    EXPECT_EQ(riquadro_selezione_visibile, 0);
    muovi_foglio(ss_left, 232, 200);
    EXPECT_EQ(riquadro_selezione_visibile, 0);
    alimentatore_in_movimento = 0;
}

} // namespace
