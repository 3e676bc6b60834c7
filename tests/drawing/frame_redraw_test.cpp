// The whole-sheet pass onto the window's listing canvas and onto a straight one: after every frame
// both hold the same picture, on a truly full document changing everywhere (the fallback that
// draws the whole list) and in one place; the pass reads the records and writes none, so a second
// pass paints the same picture; the rulers take the font the frame before left.
#include <QImage>
#include <gtest/gtest.h>
#include <string>

#include "document/containers.h"
#include "document/save.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "full_document.h"
#include "redraw_reference.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "test_support.h"

namespace {

constexpr int W = 1600, H = 1000;

std::string documento() {
    copia.attrezzatura.clear();
    serialise_document(0);
    std::string testo = copia.attrezzatura.text();
    copia.attrezzatura.clear();
    return testo;
}

class FrameRedraw : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        listed.set_display_list(true);
    }
    void TearDown() override {
        listed.end_paint();
        straight.end_paint();
        set_sheet_canvas(nullptr);
        simulazione_in_corso = 0;
        reset_store();
    }
    // One frame on both canvases; the listing one is brought up to its list.
    void frame() {
        redraw_onto(straight);
        straight.end_paint();
        redraw_onto(listed);
        listed.rasterise();
    }
    long long differing_now() const { return differing_pixels(listed_image, straight_image); }

    QImage listed_image{W, H, QImage::Format_RGB32};
    QImage straight_image{W, H, QImage::Format_RGB32};
    Canvas listed{&listed_image};
    Canvas straight{&straight_image};
};

} // namespace

TEST_F(FrameRedraw, AFullDocumentChangingEverywhereOrInOnePlaceLooksAsDrawnStraight) {
    for (int zoom : {1, 3}) {
        fill_full_document();
        show_sheet(zoom, W, H);
        simulazione_in_corso = 1;
        frame();
        ASSERT_EQ(differing_now(), 0) << "zoom " << zoom;
        for (int tick = 1; tick <= 3; ++tick) {
            // Every valve and contact switches, every rod moves.
            for (valvola& v : valvole) {
                if (v.get_nome().empty()) continue;
                v.set_posizione(tick % 2 ? "SI" : "NO");
                v.set_alimentata(tick % 2);
            }
            for (cilindro& c : cilindri)
                if (!c.get_nome().empty()) c.set_avanzamento_stelo(tick % 8);
            frame();
            // Drawn whole where more than two thirds of the tiles differ, else tile by tile.
            const Canvas::RasterStats& st = listed.last_rasterise();
            EXPECT_EQ(st.whole, st.tiles_differing * 3 > st.tiles * 2) << "zoom " << zoom;
            ASSERT_EQ(differing_now(), 0) << "zoom " << zoom << ", tick " << tick;
        }
        // One rod moves: only its tiles are drawn again; then nothing moves: nothing is drawn.
        for (cilindro& c : cilindri) {
            if (c.get_nome().empty() || c.get_tipo() != "doppio") continue;
            c.set_avanzamento_stelo(5);
            break;
        }
        frame();
        EXPECT_FALSE(listed.last_rasterise().whole) << "zoom " << zoom;
        EXPECT_LT(listed.last_rasterise().drawn, listed.last_rasterise().operations / 10) << "zoom " << zoom;
        ASSERT_EQ(differing_now(), 0) << "zoom " << zoom;
        frame();
        EXPECT_EQ(listed.last_rasterise().drawn, 0u) << "zoom " << zoom;
        simulazione_in_corso = 0;
    }
}

TEST_F(FrameRedraw, APassWritesNoRecordAndASecondPaintsTheSamePicture) {
    fill_typical_circuit();
    show_sheet(3, W, H, 30, 20);
    // What painters once wrote: a lamp lit outside a run, an air source without a shape, a free
    // text after a zoom step.
    cilindri[10].set_stato_pressione("carico");
    sorgenti[1].set_forma("");
    verso_zoom = "piu";
    const std::string prima = documento();
    redraw_onto(straight);
    straight.end_paint();
    const QImage first = straight_image.copy();
    redraw_onto(straight);
    straight.end_paint();
    EXPECT_EQ(differing_pixels(first, straight_image), 0);
    EXPECT_EQ(documento(), prima);
    EXPECT_EQ(cilindri[10].get_stato_pressione(), "carico");
}

TEST_F(FrameRedraw, TheRulersTakeTheFontThePreviousFrameLeft) {
    fill_typical_circuit();
    show_sheet(3, W, H);
    frame();
    // As if the frame before had ended in another font: the rulers' numbers are written in it.
    for (Canvas* c : {&listed, &straight}) {
        c->font.name = "Times New Roman";
        c->font.size = 14;
        c->font.bold = true;
    }
    Canvas recorder;
    recorder.font = listed.font;
    recorder.set_recording(true);
    redraw_onto(recorder);
    bool numbered = false;
    for (const CanvasOp& op : recorder.ops())
        if (op.kind == CanvasOp::text_out && op.text == "10") {
            numbered = true;
            EXPECT_EQ(op.font.name, "Times New Roman");
            EXPECT_EQ(op.font.size, 14);
        }
    EXPECT_TRUE(numbered);
    frame();
    EXPECT_GT(listed.last_rasterise().drawn, 0u) << "the rulers are drawn again";
    EXPECT_EQ(differing_now(), 0);
    EXPECT_EQ(listed.font, straight.font);
}
