// The whole sheet drawn with the operations outside the picture left out is the same picture as
// the one drawn with every operation, at every zoom level and scroll position.
#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "full_document.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "test_support.h"

namespace {

// The picture and the canvas state a pass leaves.
struct Pass {
    QImage image;
    QPoint pen_pos;
    CanvasPen pen;
    CanvasBrush brush;
    CanvasFont font;
};

Pass sheet_picture(bool cut, int width, int height) {
    Pass p{QImage(width, height, QImage::Format_RGB32), {}, {}, {}, {}};
    Canvas c(&p.image);
    c.set_cut_outside(cut);
    redraw_onto(c);
    c.end_paint();
    p.pen_pos = c.pen_pos();
    p.pen = c.pen;
    p.brush = c.brush;
    p.font = c.font;
    return p;
}

// The pixels where two pictures of one size differ, and the rectangle that holds them.
std::string difference(const QImage& a, const QImage& b) {
    int n = 0;
    QRect where;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++n;
                where |= QRect(x, y, 1, 1);
            }
    return std::to_string(n) + " pixels differ within (" + std::to_string(where.left()) + ", " +
           std::to_string(where.top()) + ") - (" + std::to_string(where.right()) + ", " +
           std::to_string(where.bottom()) + ")";
}

} // namespace

TEST(SheetCut, TheFullSheetLooksTheSameWithAndWithoutTheCut) {
    reset_store();
    fill_full_document();
    const int width = 1000, height = 700;
    // Scroll bar positions (horizontal, vertical): the top-left corner, the middle, the far end.
    const int positions[][2] = {{0, 0}, {25, 50}, {100, 100}};
    for (int zoom = 1; zoom <= 6; ++zoom) {
        for (const auto& [h, v] : positions) {
            show_sheet(zoom, width, height, h, v);
            sheet_picture(true, width, height); // the grid follows the offsets of the pass before
            const Pass cut = sheet_picture(true, width, height);
            const Pass whole = sheet_picture(false, width, height);
            const std::string where = "zoom " + std::to_string(zoom) + ", scrolled to " + std::to_string(h) +
                                      ", " + std::to_string(v);
            EXPECT_TRUE(cut.image == whole.image) << where << ": " << difference(cut.image, whole.image);
            EXPECT_EQ(cut.pen_pos, whole.pen_pos) << where;
            EXPECT_EQ(cut.pen, whole.pen) << where;
            EXPECT_EQ(cut.brush, whole.brush) << where;
            EXPECT_EQ(cut.font, whole.font) << where;
        }
    }
    set_sheet_canvas(nullptr);
}

// Junction dots off the picture are left out, yet the pass leaves the pen where the last dot's
// drawing would, whether that dot lies on the picture or off it.
TEST(SheetCut, DotsLeftOutLeaveThePenAsTheLastDotDoes) {
    struct Case {
        const char* name;
        int last_x, last_y; // grid point of the last dot; the first lies on the picture
    };
    for (const Case& k : {Case{"last on the picture", 12, 9}, Case{"last off to the right", 200, 9},
                          Case{"last off below", 12, 200}}) {
        reset_store();
        show_sheet(3, 400, 300);
        for (const auto& [i, x, y] :
             {std::tuple{1, 6, 6}, std::tuple{2, 100, 150}, std::tuple{3, k.last_x, k.last_y}}) {
            giunzioni[static_cast<size_t>(i)].set_presente(1);
            giunzioni[static_cast<size_t>(i)].set_x(x);
            giunzioni[static_cast<size_t>(i)].set_y(y);
        }
        const Pass cut = sheet_picture(true, 400, 300);
        const Pass whole = sheet_picture(false, 400, 300);
        EXPECT_TRUE(cut.image == whole.image) << k.name;
        EXPECT_EQ(cut.pen_pos, whole.pen_pos) << k.name;
        EXPECT_EQ(cut.pen, whole.pen) << k.name;
    }
    set_sheet_canvas(nullptr);
}

// An actuator is left out only where its rod, out by its whole stroke, stays off the picture too:
// a cylinder far off to the left or above with a long rod reaching in, in each direction, at
// every zoom level.
TEST(SheetCut, ARodReachingInKeepsItsActuatorDrawn) {
    struct Case {
        const char* orientation;
        int x, y; // grid point of the cylinder, the rod pointing at the picture
    };
    for (const Case& k : {Case{"ori_des_vie_sopra", -60, 10}, Case{"ver_sot_vie_destra", 10, -60},
                          Case{"ori_sin_vie_sotto", 140, 10}, Case{"ver_sop_vie_sinistra", 10, 110}}) {
        for (int zoom = 1; zoom <= 6; ++zoom) {
            reset_store();
            show_sheet(zoom, 400, 300);
            cilindro& c = cilindri[1];
            c.set_nome("1A");
            c.set_tipo("doppio");
            c.set_orientamento(k.orientation);
            c.set_x(k.x);
            c.set_y(k.y);
            c.set_avanzamento_stelo(90);
            const Pass cut = sheet_picture(true, 400, 300);
            const Pass whole = sheet_picture(false, 400, 300);
            const std::string where = std::string(k.orientation) + " zoom " + std::to_string(zoom);
            EXPECT_TRUE(cut.image == whole.image) << where << ": " << difference(cut.image, whole.image);
            EXPECT_EQ(cut.pen_pos, whole.pen_pos) << where;
        }
    }
    set_sheet_canvas(nullptr);
}
