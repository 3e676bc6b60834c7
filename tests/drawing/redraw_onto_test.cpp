// The whole-sheet redraw onto a canvas of its caller's: a second picture of another size gets the
// same drawing as the sheet picture, and the sheet picture is in use again afterwards.
#include <QImage>
#include <gtest/gtest.h>
#include <string>

#include "document/load_services.h"
#include "document/open.h"
#include "document/writer.h"
#include "drawing/drawing_state.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "sheet_fixture.h"
#include "test_support.h"

namespace {

// Everything after the background fill, which covers each picture whole.
std::vector<CanvasOp> drawing_after_background(const Canvas& c) {
    const std::vector<CanvasOp>& ops = c.ops();
    return ops.empty() ? ops : std::vector<CanvasOp>(ops.begin() + 1, ops.end());
}

// The two-position showcase, and a sheet of three-position valves, whose part painters are shared
// with the two-position ones.
void fill_showcase() {
    riempi_foglio_campione(false);
}
void fill_three_position_valves() {
    riempi_foglio_tre_posizioni("ori_nor");
}

} // namespace

class RedrawOnto : public ::testing::TestWithParam<void (*)()> {};

TEST_P(RedrawOnto, ASecondPictureOfAnotherSizeGetsTheSameDrawing) {
    reset_store();
    GetParam()();
    livello_zoom = 3;
    aggiorna_misure_zoom();
    scostamento_x = scostamento_y = 0;
    vista_3d = 0;
    simulazione_in_corso = 0;
    righelli_visibili = 0;
    griglia_visibile = 0;
    annulla_disponibile = 1; // keep every line as it is
    nascondi_punti_marcati = 1;
    stored_window_geometry = {};

    QImage sheet_picture(1400, 900, QImage::Format_RGB32);
    Canvas sheet(&sheet_picture);
    sheet.set_recording(true);
    set_sheet_canvas(&sheet);
    ridisegna_circuito();

    QImage other_picture(700, 1200, QImage::Format_RGB32);
    Canvas other(&other_picture);
    other.set_recording(true);
    redraw_onto(other);

    ASSERT_FALSE(sheet.ops().empty());
    ASSERT_FALSE(other.ops().empty());
    EXPECT_EQ(sheet.ops().front().kind, CanvasOp::fill_rect);
    EXPECT_EQ(sheet.ops().front().points, (std::vector<QPoint>{{0, 0}, {1400, 900}}));
    EXPECT_EQ(other.ops().front().points, (std::vector<QPoint>{{0, 0}, {700, 1200}}));
    EXPECT_EQ(drawing_after_background(other), drawing_after_background(sheet));

    // Afterwards the redraw lands on the sheet picture again, and nothing more on the other.
    const size_t other_count = other.ops().size();
    sheet.clear_ops();
    ridisegna_circuito();
    EXPECT_EQ(sheet.ops().size(), other_count);
    EXPECT_EQ(other.ops().size(), other_count);

    sheet.end_paint();
    other.end_paint();
    set_sheet_canvas(nullptr);
    annulla_disponibile = 0;
    ripristina_store_iniziale();
}

INSTANTIATE_TEST_SUITE_P(Sheets, RedrawOnto, ::testing::Values(fill_showcase, fill_three_position_valves),
                         [](const auto& info) {
                             return std::string(info.index == 0 ? "Showcase" : "ThreePositionValves");
                         });

// The fixture circuit's timer coil has no place for its time label: at no zoom level does a text
// land on the rulers' corner (a stray "5", its preset, showed there at zoom 5 and 6).
TEST(FixtureRedraw, TheFixtureCircuitWritesNothingAtTheSheetsOrigin) {
    reset_store();
    reset_document_services();
    document_services().ask_to_save = [](bool) { return SaveAnswer::no; };
    imposta_livello_zoom(3);
    ASSERT_TRUE(carica_pn2(0, std::string(QUORVANE_FIXTURES) + "/circuit.pn2"));
    vista_3d = 0;
    simulazione_in_corso = 0;
    righelli_visibili = 1;
    for (int livello = 1; livello <= 6; ++livello) {
        imposta_livello_zoom(livello);
        scostamento_x = scostamento_y = 0;
        QImage picture(1400, 900, QImage::Format_RGB32);
        Canvas canvas(&picture);
        canvas.set_recording(true);
        redraw_onto(canvas);
        for (const CanvasOp& op : canvas.ops()) {
            if (op.kind == CanvasOp::text_out) {
                EXPECT_NE(op.points[0], QPoint(0, 0)) << "'" << op.text << "' at zoom " << livello;
            }
        }
    }
    imposta_livello_zoom(3);
}
