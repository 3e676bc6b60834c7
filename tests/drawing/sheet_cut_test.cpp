// The whole sheet drawn with the operations outside the picture left out is the same picture as
// the one drawn with every operation, at every zoom level and scroll position.
#include <QImage>
#include <gtest/gtest.h>
#include <string>

#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "full_document.h"
#include "platform/canvas.h"
#include "test_support.h"

namespace {

QImage sheet_picture(bool cut, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    Canvas c(&image);
    c.set_cut_outside(cut);
    redraw_onto(c);
    c.end_paint();
    return image;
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
            const QImage cut = sheet_picture(true, width, height);
            const QImage whole = sheet_picture(false, width, height);
            EXPECT_TRUE(cut == whole) << "zoom " << zoom << ", scrolled to " << h << ", " << v << ": "
                                      << difference(cut, whole);
        }
    }
    set_sheet_canvas(nullptr);
}
