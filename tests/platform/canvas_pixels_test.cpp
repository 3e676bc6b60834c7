// Pixel tests of the canvas conventions the painters are written for.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "test_support.h"

namespace {

// Opaque colours in QRgb's 0xAARRGGBB form. Pixels of a Format_RGB32 image read back with alpha
// 0xFF, so they compare equal to these.
const QRgb white = 0xFFFFFFFF;
const QRgb black = 0xFF000000;
const QRgb red = 0xFFFF0000;
const QRgb green = 0xFF00FF00;

// Each test builds its own Sheet, so pixel counts start from an all-white picture. The brush is
// set to green so fills can be told apart from the pen, which the tests expect to be black on a
// fresh canvas.
struct Sheet {
    QImage image;
    Canvas canvas;
    // image is declared before canvas, so it is built first and the canvas gets the address of an
    // image that already exists.
    explicit Sheet(int w = 40, int h = 30) : image(w, h, QImage::Format_RGB32), canvas(&image) {
        image.fill(Qt::white);
        canvas.brush.colour = QColor(green);
    }
    QRgb at(int x, int y) const { return image.pixel(x, y); }
    // Only exact matches are counted, so a pixel blended between two colours counts as neither.
    int count(QRgb colour) const {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    }
    // The smallest rectangle holding every pixel that is not white.
    QRect painted() const {
        // A default QRect is null, and uniting with a null rectangle gives the other one, so the
        // box starts at the first painted pixel. An all-white picture leaves it null, which
        // PaintedBox reads as nothing painted.
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != white) r |= QRect(x, y, 1, 1);
        return r;
    }
};

} // namespace

// Each of the eight directions draws six steps from (20, 15). For (1, -1) the line runs to (26,
// 9): pixels (20, 15) to (25, 10) turn black, (26, 9) stays white, and the pen ends at (26, 9).
TEST(CanvasPixels, LineToLeavesOutTheEndPointInEveryDirection) {
    const QPoint dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    for (QPoint d : dirs) {
        // A fresh sheet for each direction keeps the count of six from adding up across the loop.
        Sheet s;
        const QPoint from(20, 15), to = from + d * 6;
        s.canvas.move_to(from.x(), from.y());
        s.canvas.line_to(to.x(), to.y());
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(s.at(from.x() + d.x() * i, from.y() + d.y() * i), black)
                << d.x() << "," << d.y() << " i=" << i;
        EXPECT_EQ(s.at(to.x(), to.y()), white) << d.x() << "," << d.y();
        EXPECT_EQ(s.count(black), 6) << d.x() << "," << d.y();
        EXPECT_EQ(s.canvas.pen_pos(), to);
    }
}

// Solid one-pixel segments along a row or a column are filled as rectangles: the same pixels as
// the line stroker paints from the start up to the pixel before the end, in every direction,
// lengths 1 to 3 and long, partly outside the picture, in colours with and without alpha.
TEST(CanvasPixels, RowAndColumnSegmentsPaintWhatTheStrokerPaints) {
    const QPoint dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const QColor colours[] = {QColor(0, 128, 0), QColor(200, 0, 0, 120)};
    for (const QColor& colour : colours)
        for (QPoint d : dirs)
            for (int length : {1, 2, 3, 25, 70}) {
                QImage mine(40, 30, QImage::Format_RGB32), stroked(40, 30, QImage::Format_RGB32);
                mine.fill(Qt::white);
                stroked.fill(Qt::white);
                const QPoint from(20, 15), to = from + d * length;
                {
                    Canvas c(&mine);
                    c.pen.colour = colour;
                    c.move_to(from.x(), from.y());
                    c.line_to(to.x(), to.y());
                }
                QPainter p(&stroked);
                QPen pen(colour);
                // Width 0 is Qt's cosmetic one-pixel pen.
                pen.setWidth(0);
                pen.setCapStyle(Qt::SquareCap);
                p.setPen(pen);
                // The stroker is given the pixel before the end, to - d. For length 1 that is from
                // itself, so the single pixel is drawn as a point. Going up with length 3, both
                // images get (20, 15) to (20, 13).
                if (length == 1)
                    p.drawPoint(from);
                else
                    p.drawLine(from, to - d);
                // p.end() finishes the stroked painting before the two images are compared.
                p.end();
                EXPECT_TRUE(mine == stroked) << colour.alpha() << " " << d.x() << "," << d.y() << " length " << length;
            }
}

// From (2, 2) to (12, 5) x changes by 10 and y by 3, so ten pixels are painted, the start included
// and the end left out.
TEST(CanvasPixels, SlopedLinesAndChainsLeaveOutOnlyTheirEnd) {
    Sheet s;
    s.canvas.move_to(2, 2);
    s.canvas.line_to(12, 5); // major axis x: 10 pixels
    EXPECT_EQ(s.at(2, 2), black);
    EXPECT_EQ(s.at(12, 5), white);
    EXPECT_EQ(s.count(black), 10);

    // A closed chain of line_to calls paints each corner once.
    Sheet t;
    // Each side leaves out its end, which is the start of the next side, so each corner is painted
    // once: 10 + 7 + 10 + 7 = 34 pixels, spanning (5, 5) to (15, 12).
    t.canvas.move_to(5, 5);
    t.canvas.line_to(15, 5);
    t.canvas.line_to(15, 12);
    t.canvas.line_to(5, 12);
    t.canvas.line_to(5, 5);
    EXPECT_EQ(t.count(black), 2 * 10 + 2 * 7);
    EXPECT_EQ(t.painted(), QRect(QPoint(5, 5), QPoint(15, 12)));

    // A line of length one is its start pixel; a line to the pen position paints nothing.
    Sheet u;
    u.canvas.move_to(3, 3);
    u.canvas.line_to(4, 3);
    // This call goes from the pen position (4, 3) to itself and adds no pixel.
    u.canvas.line_to(4, 3);
    EXPECT_EQ(u.count(black), 1);
    EXPECT_EQ(u.at(3, 3), black);
}

// Corners (4, 3) and (20, 15) paint columns 4 to 19 and rows 3 to 14, which is 16 x 12 pixels. For
// both shapes the second corner lies just outside.
TEST(CanvasPixels, RectangleAndEllipseLeaveOutRightColumnAndBottomRow) {
    for (bool ellipse : {false, true}) {
        Sheet s;
        s.canvas.pen.colour = QColor(red);
        if (ellipse)
            s.canvas.ellipse(4, 3, 20, 15);
        else
            s.canvas.rectangle(4, 3, 20, 15);
        EXPECT_EQ(s.painted(), QRect(QPoint(4, 3), QPoint(19, 14))) << ellipse;
        EXPECT_EQ(s.at(12, 9), green) << "filled with the brush";
        // Only the rectangle is sure to have its outline at the corner pixels. (5, 4), just inside
        // that outline, shows the brush.
        if (!ellipse) {
            EXPECT_EQ(s.at(4, 3), red);
            EXPECT_EQ(s.at(19, 14), red);
            EXPECT_EQ(s.at(5, 4), green);
        }
    }
}

TEST(CanvasPixels, ShapesWithClearBrushOrClearPen) {
    Sheet s;
    s.canvas.brush.style = BrushStyle::clear;
    s.canvas.rectangle(20, 14, 4, 3); // corners in any order
    // The corners (20, 14) and (4, 3) are put in order first. Right and bottom are then 20 and 14,
    // so the box ends at (19, 13), and with a clear brush the inside stays white.
    EXPECT_EQ(s.painted(), QRect(QPoint(4, 3), QPoint(19, 13)));
    EXPECT_EQ(s.at(12, 9), white);

    Sheet t;
    t.canvas.pen.style = PenStyle::clear;
    t.canvas.rectangle(4, 3, 20, 15);
    EXPECT_EQ(t.painted(), QRect(QPoint(4, 3), QPoint(18, 13))) << "no outline: one pixel smaller";
    // The fill alone covers (4, 3) to (18, 13): 15 x 11 = 165 green pixels.
    EXPECT_EQ(t.count(green), 15 * 11);
}

TEST(CanvasPixels, FillRectUsesTheBrushOnly) {
    Sheet s;
    s.canvas.pen.colour = QColor(red);
    // The red pen never shows. The same 16 x 12 area as the rectangle is painted, all 192 pixels
    // green.
    s.canvas.fill_rect(4, 3, 20, 15);
    EXPECT_EQ(s.painted(), QRect(QPoint(4, 3), QPoint(19, 14)));
    EXPECT_EQ(s.count(green), 16 * 12);

    s.canvas.brush.style = BrushStyle::clear;
    // With a clear brush, even a fill over the whole picture changes nothing.
    s.canvas.fill_rect(0, 0, 40, 30);
    EXPECT_EQ(s.count(green), 16 * 12);

    Sheet h;
    h.canvas.brush.style = BrushStyle::horizontal;
    // A horizontal hatch over 256 pixels paints some green yet leaves more than 128 of them white.
    h.canvas.fill_rect(0, 0, 16, 16);
    EXPECT_GT(h.count(green), 0);
    EXPECT_GT(h.count(white), 16 * 16 / 2) << "a hatch leaves the background between its lines";
}

// Colours reach the pixels whatever form they were given in: RGB, with alpha, or another spec.
TEST(CanvasPixels, ColoursOfEveryFormPaintTheirRgb) {
    // Each case gives the pixel expected on the white background. Black at alpha 128 blends to
    // 127, and a 16-bit channel keeps its high byte, 0x1234 giving 0x12.
    struct Case {
        const char* what;
        QColor colour;
        QRgb expected; // on white
    };
    const Case cases[] = {
        {"rgb", QColor(12, 200, 77), qRgb(12, 200, 77)},
        {"named", QColor(Qt::darkMagenta), qRgb(128, 0, 128)},
        {"hsv", QColor::fromHsv(240, 255, 255), qRgb(0, 0, 255)},
        {"cmyk", QColor::fromCmyk(0, 255, 255, 0), qRgb(255, 0, 0)},
        {"16 bits a channel", QColor::fromRgba64(0x1234, 0xFFFF, 0x0000), qRgb(0x12, 0xFF, 0x00)},
        {"translucent", QColor(0, 0, 0, 128), qRgb(127, 127, 127)},
    };
    // The colour goes to the pen, the brush and the font. It is then painted as a solid line on
    // row 1, a fill from (1, 5) to (10, 9), and a dashed line on row 12, with one test point in
    // each.
    for (const Case& k : cases) {
        Sheet s;
        s.canvas.pen.colour = k.colour;
        s.canvas.brush.colour = k.colour;
        s.canvas.font.colour = k.colour;
        s.canvas.move_to(1, 1);
        s.canvas.line_to(10, 1);
        s.canvas.fill_rect(1, 5, 10, 9);
        s.canvas.pen.style = PenStyle::dash; // a segment drawn by the stroker
        s.canvas.move_to(1, 12);
        s.canvas.line_to(10, 12);
        s.canvas.end_paint();
        // All three paths must give the same grey within one level, which leaves room for rounding
        // in blending. Only the fill at (5, 7) must match the expected RGB exactly, with alpha
        // masked off.
        for (QPoint p : {QPoint(5, 1), QPoint(5, 7), QPoint(5, 12)})
            EXPECT_NEAR(qGray(s.at(p.x(), p.y())), qGray(k.expected), 1) << k.what << " at " << p.x() << "," << p.y();
        EXPECT_EQ(s.at(5, 7) & 0xFFFFFF, k.expected & 0xFFFFFF) << k.what;
    }
}

// With a solid brush, the text's cell is filled green and is the only thing painted. The cell has
// its top-left at (10, 5) and is w x h as text_width and text_height measure it. The glyphs are
// red, and the pen moves to the cell's right edge, (10 + w, 5).
TEST(CanvasPixels, TextCellTopLeftAtThePointOpaqueOrClear) {
    Sheet s(120, 40);
    s.canvas.font.name = "Arial";
    s.canvas.font.size = 10;
    s.canvas.font.colour = QColor(red);
    const int w = s.canvas.text_width("Hg");
    const int h = s.canvas.text_height("Hg");
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    s.canvas.text_out(10, 5, "Hg");
    const QRect cell(10, 5, w, h);
    EXPECT_EQ(s.painted(), cell);
    EXPECT_EQ(s.at(10, 5), green) << "cell filled with the brush colour";
    EXPECT_EQ(s.at(10 + w - 1, 5 + h - 1), green);
    EXPECT_GT(s.count(red), 0) << "glyphs in the font colour";
    EXPECT_EQ(s.canvas.pen_pos(), QPoint(10 + w, 5));

    Sheet t(120, 40);
    // The font, colour included, is copied from s, so w, h and cell hold for t too.
    t.canvas.font = s.canvas.font;
    t.canvas.brush.style = BrushStyle::clear;
    t.canvas.text_out(10, 5, "Hg");
    EXPECT_EQ(t.count(green), 0);
    EXPECT_GT(t.count(red), 0);
    EXPECT_TRUE(cell.contains(t.painted())) << "glyphs stay inside the cell";
    EXPECT_LT(t.painted().top(), 5 + h / 2) << "the cell's top is at y, not the baseline";
}

// In xor mode, red over white gives 0xFF00FFFF. Drawing the same line again xors the pixels back,
// so all 1200 pixels are white.
TEST(CanvasPixels, XorModeInvertsAndRestores) {
    Sheet s;
    s.canvas.pen.colour = QColor(red);
    s.canvas.pen.mode = PenMode::xor_;
    s.canvas.move_to(2, 2);
    s.canvas.line_to(20, 2);
    EXPECT_EQ(s.at(5, 2), 0xFF00FFFFu) << "red xor white";
    s.canvas.move_to(2, 2);
    s.canvas.line_to(20, 2);
    EXPECT_EQ(s.count(white), 40 * 30);

    // Text and fills copy whatever the pen mode.
    s.canvas.fill_rect(0, 0, 2, 2);
    EXPECT_EQ(s.at(0, 0), green);
}

// Each case gives the length of the first dash and of the gap after it along a one-pixel line from
// (0, 1) to (79, 1). The scan counts black pixels from x = 0, then white ones.
TEST(CanvasPixels, PenStylesAndWidth) {
    struct Case {
        PenStyle style;
        int first_dash, first_gap;
    };
    const Case cases[] = {{PenStyle::dash, 18, 6},
                          {PenStyle::dot, 3, 3},
                          {PenStyle::dash_dot, 9, 6},
                          {PenStyle::dash_dot_dot, 9, 3}};
    for (const Case& c : cases) {
        Sheet s(80, 4);
        s.canvas.pen.style = c.style;
        s.canvas.move_to(0, 1);
        s.canvas.line_to(79, 1);
        int x = 0;
        while (x < 80 && s.at(x, 1) == black)
            ++x;
        EXPECT_EQ(x, c.first_dash) << int(c.style);
        int gap = x;
        while (x < 80 && s.at(x, 1) == white)
            ++x;
        EXPECT_EQ(x - gap, c.first_gap) << int(c.style);
    }

    Sheet clear;
    clear.canvas.pen.style = PenStyle::clear;
    clear.canvas.move_to(0, 1);
    clear.canvas.line_to(30, 1);
    EXPECT_EQ(clear.count(black), 0);

    Sheet wide;
    wide.canvas.pen.width = 3;
    wide.canvas.pen.style = PenStyle::dash; // wide pens are solid
    wide.canvas.move_to(5, 10);
    wide.canvas.line_to(30, 10);
    // A 3-pixel pen on row 10 covers rows 9 to 11 at x = 17 and leaves rows 8 and 12 white.
    for (int y : {9, 10, 11})
        EXPECT_EQ(wide.at(17, y), black) << y;
    EXPECT_EQ(wide.at(17, 8), white);
    EXPECT_EQ(wide.at(17, 12), white);
}

TEST(CanvasPixels, PolygonIsClosedAndFilledPolylineLeavesOutItsEnd) {
    Sheet s;
    // The polygon closes itself from (2, 20) back to (2, 2), so (2, 12) lies on the outline, while
    // (5, 5) is inside and filled with the brush.
    s.canvas.polygon({{2, 2}, {20, 2}, {2, 20}});
    EXPECT_EQ(s.at(5, 5), green);
    EXPECT_EQ(s.at(2, 12), black) << "closing edge";
    EXPECT_EQ(s.at(25, 25), white);

    Sheet t;
    // The polyline is not closed, and its last point is left out: 8 pixels from (2, 2) to (9, 2),
    // then 6 from (10, 2) to (10, 7).
    t.canvas.polyline({{2, 2}, {10, 2}, {10, 8}});
    EXPECT_EQ(t.count(black), 8 + 6);
    EXPECT_EQ(t.at(10, 8), white);
    EXPECT_EQ(t.at(10, 2), black);
}

TEST(CanvasPixels, ArcAndPieRunCounterClockwiseBetweenTheRays) {
    // Circle in the box (0,0)-(21,21): east ray to north ray is the top-right quarter.
    Sheet s;
    // (30, 10) gives the east ray and (10, -5) the north one. (15, 5) lies in the quarter between
    // them, and the other three test points lie outside it.
    s.canvas.pie(0, 0, 21, 21, 30, 10, 10, -5);
    EXPECT_EQ(s.at(15, 5), green);
    for (QPoint p : {QPoint(5, 5), QPoint(5, 15), QPoint(15, 15)})
        EXPECT_EQ(s.at(p.x(), p.y()), white) << p.x() << "," << p.y();

    // North to east counter-clockwise: three quarters.
    Sheet t;
    // Swapping the rays swaps which of the four test points are filled.
    t.canvas.pie(0, 0, 21, 21, 10, -5, 30, 10);
    EXPECT_EQ(t.at(15, 5), white);
    for (QPoint p : {QPoint(5, 5), QPoint(5, 15), QPoint(15, 15)})
        EXPECT_EQ(t.at(p.x(), p.y()), green) << p.x() << "," << p.y();

    // An arc of a wide ellipse from the west ray to the east ray passes through the bottom.
    Sheet a(60, 30);
    // The box is 41 x 21, with rays through (-10, 10) and (60, 10). The arc reaches columns 0 and
    // 40 and row 20 but stays low, with its top at 8 or below. An arc fills nothing, so no green
    // appears.
    a.canvas.arc(0, 0, 41, 21, -10, 10, 60, 10);
    EXPECT_EQ(a.count(green), 0);
    EXPECT_EQ(a.painted().left(), 0);
    EXPECT_EQ(a.painted().right(), 40);
    EXPECT_EQ(a.painted().bottom(), 20);
    EXPECT_GE(a.painted().top(), 8);
    EXPECT_EQ(a.at(20, 20), black);
}

TEST(CanvasPixels, ArcEndsWhereTheRaysCrossAWideEllipse) {
    // Box 81 x 21: the ray from the centre through the top-right corner meets the ellipse at
    // x = 40.5 + 40.5 cos 45 = 69, far left of where a circle's angle of that ray (14 degrees)
    // would put it (x = 80). Counter-clockwise from there to the north ray: the upper right.
    Sheet a(90, 30);
    // (81, 0) is the top-right corner of the box, and (40, -50) gives the north ray. The bounds
    // allow a pixel or two of rounding around x = 69.
    a.canvas.arc(0, 0, 81, 21, 81, 0, 40, -50);
    EXPECT_GE(a.painted().right(), 67);
    EXPECT_LE(a.painted().right(), 71);
    EXPECT_EQ(a.painted().top(), 0);
    EXPECT_GE(a.painted().left(), 39);
    EXPECT_LE(a.painted().bottom(), 5);
    // The same rays the other way round: the rest of the ellipse, through west, south and east.
    Sheet b(90, 30);
    // Reversed, the arc passes through the left end, the bottom and the right end, and (75, 3)
    // near the top right stays unpainted.
    b.canvas.arc(0, 0, 81, 21, 40, -50, 81, 0);
    EXPECT_EQ(b.painted().left(), 0);
    EXPECT_EQ(b.painted().right(), 80);
    EXPECT_EQ(b.painted().bottom(), 20);
    EXPECT_EQ(b.at(75, 3), white);
}

TEST(CanvasPixels, DrawImageFillAndReadingWhilePainting) {
    // Declared before s, it is destroyed after s, whose canvas paints on it at the end.
    QImage bigger(50, 40, QImage::Format_RGB32); // outlives the canvas that paints on it
    Sheet s;
    QImage stamp(3, 2, QImage::Format_RGB32);
    stamp.fill(Qt::red);
    s.canvas.draw_image(5, 6, stamp);
    // A 3 x 2 image drawn at (5, 6) covers exactly (5, 6) to (7, 7).
    EXPECT_EQ(s.painted(), QRect(5, 6, 3, 2));
    EXPECT_EQ(s.at(7, 7), red);

    Sheet stretched;
    // Stretched into (10, 10) to (16, 14), with right and bottom left out, the stamp covers 6 x 4
    // pixels, all red.
    stretched.canvas.stretch_draw(10, 10, 16, 14, stamp);
    EXPECT_EQ(stretched.painted(), QRect(10, 10, 6, 4));
    EXPECT_EQ(stretched.count(red), 6 * 4);

    QImage saved = s.image.copy(); // a deep copy needs no end_paint, nor does saving
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(s.image.save(&buffer, "PNG"));
    // Decoded again, the PNG written mid-paint still has the stamp's red at (7, 7).
    EXPECT_EQ(QImage::fromData(png, "PNG").pixel(7, 7), red);
    // The fill after the copy turns all 1200 pixels black, while saved keeps its red.
    s.canvas.fill(QColor(Qt::black));
    EXPECT_EQ(s.count(black), 40 * 30);
    EXPECT_EQ(saved.pixel(7, 7), red);

    // A shallow copy is taken after end_paint; painting resumes on its own.
    s.canvas.end_paint();
    QImage shallow = s.image;
    // The test expects this fill to leave shallow black. So the canvas's writes after end_paint
    // land in s.image's own pixels, not in those shallow shares.
    s.canvas.fill(QColor(Qt::white));
    EXPECT_EQ(shallow.pixel(0, 0), black);
    EXPECT_EQ(s.at(0, 0), white);

    // A new picture (the window was resized) takes over.
    s.canvas.set_image(&bigger);
    // Once switched, fills go to bigger, which is 50 wide, and s.image keeps the white it had.
    s.canvas.fill(QColor(Qt::red));
    EXPECT_EQ(bigger.pixel(49, 39), red);
    EXPECT_EQ(s.canvas.width(), 50);
    EXPECT_EQ(s.at(0, 0), white);
}

namespace {

// An operation drawn on a sheet with a white background, as a painter draws it.
struct Operazione {
    // The name each test instance is given.
    const char* nome;
    // Draws on the canvas it is handed, setting its pen, brush or font as needed.
    std::function<void(Canvas&)> disegna;
};

// Built once, on the first call, and shared by the parameterised test and its name generator,
// which both index it by the test parameter.
const std::vector<Operazione>& operazioni() {
    static const std::vector<Operazione> o = {
        {"line right", [](Canvas& c) { c.move_to(10, 20), c.line_to(40, 20); }},
        {"line left", [](Canvas& c) { c.move_to(40, 20), c.line_to(10, 20); }},
        {"line down", [](Canvas& c) { c.move_to(20, 10), c.line_to(20, 40); }},
        {"line up", [](Canvas& c) { c.move_to(20, 40), c.line_to(20, 10); }},
        {"shallow line up left", [](Canvas& c) { c.move_to(50, 30), c.line_to(10, 21); }},
        {"steep line down right", [](Canvas& c) { c.move_to(10, 5), c.line_to(19, 45); }},
        {"diagonal", [](Canvas& c) { c.move_to(40, 40), c.line_to(10, 10); }},
        {"wide pen",
         [](Canvas& c) {
             c.pen.width = 3;
             c.move_to(10, 20), c.line_to(40, 30);
         }},
        {"rectangle", [](Canvas& c) { c.rectangle(10, 12, 30, 40); }},
        {"ellipse with a clear brush",
         [](Canvas& c) {
             c.brush.style = BrushStyle::clear;
             c.ellipse(11, 9, 44, 33);
         }},
        {"filled ellipse in the background's pen",
         [](Canvas& c) {
             // A white outline on white is invisible, so only the green inside shows.
             c.pen.colour = Qt::white;
             c.ellipse(11, 9, 44, 33);
         }},
        {"a shape all in the background's colour",
         [](Canvas& c) {
             // Everything is white on white, so no pixel changes, and the measured box must be
             // empty as well.
             c.pen.colour = Qt::white;
             c.brush.colour = Qt::white;
             c.rectangle(10, 10, 40, 40);
         }},
        {"box filled", [](Canvas& c) { c.fill_rect(5, 6, 27, 31); }},
        {"polygon",
         [](Canvas& c) {
             c.polygon({{12, 8}, {45, 20}, {5, 41}});
         }},
        {"polyline",
         [](Canvas& c) {
             c.polyline({{12, 8}, {45, 20}, {5, 41}});
         }},
        {"quarter arc", [](Canvas& c) { c.arc(5, 5, 46, 36, 60, 20, 25, -10); }},
        {"arc round the bottom of a wide ellipse", [](Canvas& c) { c.arc(2, 10, 58, 31, -10, 20, 70, 20); }},
        {"pie", [](Canvas& c) { c.pie(5, 5, 46, 46, 60, 25, 25, 60); }},
        {"text on the background",
         [](Canvas& c) {
             // A white cell on white leaves only the glyphs visible.
             c.brush.colour = Qt::white;
             c.text_out(5, 8, "Pressure");
         }},
        {"text in a box of its own colour", [](Canvas& c) { c.text_out(5, 8, "Ay"); }},
        {"underlined text",
         [](Canvas& c) {
             c.brush.style = BrushStyle::clear;
             c.font.size = 12;
             c.font.underline = true;
             c.text_out(3, 2, "Pressure");
         }},
        {"large underlined text",
         [](Canvas& c) {
             c.brush.style = BrushStyle::clear;
             c.font.size = 24;
             c.font.underline = true;
             c.text_out(3, 2, "Tj");
         }},
        {"image", [](Canvas& c) { c.draw_image(7, 9, QImage(13, 6, QImage::Format_RGB32)); }},
    };
    return o;
}

// The parameter is an index into operazioni().
class PaintedBox : public ::testing::TestWithParam<size_t> {};

// What a recorded operation paints, as the canvas measures it, holds every pixel the operation
// changes on a picture, and no more than two pixels past them on any side.
TEST_P(PaintedBox, HoldsThePixelsTheOperationPaints) {
    // The operation is drawn on a 70 x 60 picture while being recorded, so the pixels and the
    // recorded ops come from the same calls. For "line right" the pixels span x 10 to 39 on row
    // 20. The box must hold them and stay within x 8 to 41 and rows 18 to 22.
    Sheet s(70, 60);
    s.canvas.set_recording(true);
    operazioni()[GetParam()].disegna(s.canvas);
    s.canvas.end_paint();
    const QRect pixel = s.painted();
    QRect box;
    // The measured box is the union of painted_box over every recorded op, with white as the
    // background.
    for (const CanvasOp& op : s.canvas.ops())
        box |= s.canvas.painted_box(op, Qt::white);
    // When nothing shows, as with the shape all in white, only the box being empty is checked.
    if (pixel.isEmpty()) {
        EXPECT_TRUE(box.isEmpty());
        return;
    }
    EXPECT_TRUE(box.contains(pixel));
    EXPECT_TRUE(pixel.adjusted(-2, -2, 2, 2).contains(box));
    // This check fails only when one of the two above failed, and then it prints both rectangles.
    EXPECT_FALSE(::testing::Test::HasFailure())
        << "box " << box.left() << ".." << box.right() << " x " << box.top() << ".." << box.bottom()
        << ", pixels " << pixel.left() << ".." << pixel.right() << " x " << pixel.top() << ".."
        << pixel.bottom();
}

// One instance per entry of operazioni(), named from its nome by nome_di_test.
INSTANTIATE_TEST_SUITE_P(EveryKind, PaintedBox, ::testing::Range<size_t>(0, operazioni().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             return nome_di_test(operazioni()[i.param].nome);
                         });

} // namespace
