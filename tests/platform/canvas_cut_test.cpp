// Operations wholly outside the picture are left out; nothing changes on the picture for it.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>

#include "platform/canvas.h"

namespace {

// Draws one case on a fresh 60 by 40 white picture with cutting on or off and returns it, so the
// two runs can be compared pixel for pixel; green shows on white, so any stray pixel counts.
QImage drawn(bool cut, const std::function<void(Canvas&)>& draw) {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    Canvas c(&image);
    c.set_cut_outside(cut);
    c.fill_rect(0, 0, 1, 1); // the painter is open: the cut knows the picture from here on
    c.brush.colour = Qt::green;
    draw(c);
    c.end_paint();
    return image;
}

} // namespace

TEST(CanvasCut, OperationsAtAndBeyondEveryEdgeLookTheSameCutOrNot) {
    QImage stamp(5, 4, QImage::Format_RGB32);
    stamp.fill(Qt::blue);
    struct Case {
        const char* what;
        std::function<void(Canvas&)> draw;
    };
    const Case cases[] = {
        {"lines ending at the edges and beyond",
         [](Canvas& c) {
             // The last column is 59 and the last row 39; d of -3 and -1 keeps a line outside, 0
             // puts it on the edge and 1 one pixel inside, on all four sides.
             for (int d : {-3, -1, 0, 1}) {
                 c.move_to(d, -5);
                 c.line_to(d, 10);
                 c.move_to(59 + d, 20);
                 c.line_to(70, 20 + d);
                 c.move_to(10, 39 + d);
                 c.line_to(30, 39 + d);
                 c.move_to(-8, d);
                 c.line_to(8, d);
             }
         }},
        {"a chain leaving and coming back: the pen position follows the cut segments",
         [](Canvas& c) {
             // Each line_to starts where the previous segment ended, even when that point lies off
             // the picture.
             c.move_to(10, 10);
             c.line_to(-20, 10);
             c.line_to(-20, 30);
             c.line_to(20, 30);
         }},
        {"wide and dashed pens beside the edges",
         [](Canvas& c) {
             // A five-wide pen centred three pixels outside still reaches the edge columns, so
             // those margins must come out the same.
             c.pen.width = 5;
             c.move_to(-3, 5);
             c.line_to(-3, 30);
             c.move_to(62, 5);
             c.line_to(62, 30);
             c.pen.width = 1;
             c.pen.style = PenStyle::dash;
             // The dashed line starts 30 pixels off the picture; the dashes inside must fall where
             // the uncut run puts them.
             c.move_to(-30, 2);
             c.line_to(-2, 2);
             c.line_to(40, 2);
         }},
        {"xor shapes across and beyond the edges",
         [](Canvas& c) {
             // Under xor a pixel drawn twice cancels out, so any extra or missing pixel near the
             // edges shows.
             c.pen.mode = PenMode::xor_;
             c.brush.style = BrushStyle::clear;
             c.rectangle(-10, -10, 1, 1);
             c.rectangle(-10, -10, 0, 0);
             c.rectangle(55, 35, 70, 50);
             c.ellipse(-10, 5, 1, 15);
             c.ellipse(60, 5, 70, 15);
         }},
        {"filled shapes, arcs and pies",
         [](Canvas& c) {
             c.brush.style = BrushStyle::fdiagonal;
             c.rectangle(-5, -5, 6, 6);
             c.brush.style = BrushStyle::solid;
             c.ellipse(54, 34, 66, 46);
             // Bounding boxes ending at x 2 and -1, and one starting at 59, straddle the left and
             // right edges.
             c.arc(-10, 10, 2, 22, 0, 10, 0, 22);
             c.pie(-20, 10, -1, 22, 0, 10, 0, 22);
             c.pie(59, 0, 80, 20, 70, 0, 70, 20);
             c.fill_rect(-5, 20, 0, 25);
             c.fill_rect(-5, 26, 1, 30);
         }},
        {"polygons and polylines",
         [](Canvas& c) {
             c.polygon({{-10, -10}, {0, -10}, {0, 0}});
             c.polygon({{-10, 20}, {2, 25}, {-10, 30}});
             c.polyline({{70, 10}, {60, 10}, {60, 20}});
             c.polyline({{59, 30}, {80, 30}, {80, 35}});
             // Points kept by the caller; a wide pen's margin reaches in from beyond the corner.
             const QPoint head[3] = {{61, 41}, {70, 45}, {62, 50}};
             c.pen.width = 3;
             c.polygon(head, 3);
             const QPoint far[3] = {{64, 44}, {70, 45}, {65, 50}};
             c.polygon(far, 3);
         }},
        {"images beside and across the edges",
         [&stamp](Canvas& c) {
             // The five-wide stamp at -5 ends left of the picture and at -4 covers column 0; at 60
             // it starts past the right edge; the stretched ones end on row 0 or 1.
             c.draw_image(-5, 10, stamp);
             c.draw_image(-4, 20, stamp);
             c.draw_image(60, 0, stamp);
             c.stretch_draw(50, -8, 70, 0, stamp);
             c.stretch_draw(50, -8, 70, 1, stamp);
         }},
        {"texts reaching in from every side, opaque and clear, italic",
         [](Canvas& c) {
             c.font.name = "Times New Roman";
             c.font.size = 14;
             c.font.italic = true;
             for (BrushStyle b : {BrushStyle::solid, BrushStyle::clear}) {
                 c.brush.style = b;
                 // Each text sits one pixel clear of or one pixel into an edge; the italic slant
                 // and the descenders of j, g and y can ink past the text's box.
                 c.text_out(-c.text_width("Wf") - 1, 10, "Wf");
                 c.text_out(-c.text_width("Wf") + 1, 20, "Wf");
                 c.text_out(59, 5, "jW");
                 c.text_out(60, 5, "jW");
                 c.text_out(20, -c.text_height("g"), "gjy");
                 c.text_out(20, -c.text_height("g") + 2, "gjy");
                 c.text_out(30, 39, "Hg");
                 c.text_out(30, 40, "Hg");
             }
         }},
    };
    // Each case is drawn twice, cut and uncut, and the pictures must match exactly.
    for (const Case& k : cases)
        EXPECT_EQ(drawn(true, k.draw), drawn(false, k.draw)) << k.what;
}

TEST(CanvasCut, ACutTextStillMovesThePenPastIt) {
    QImage image(20, 20, QImage::Format_RGB32);
    Canvas c(&image);
    c.fill(Qt::white);
    // Nothing of the text lands on the 20 by 20 picture, yet the pen must end text_width past x
    // -100 on the same row.
    c.text_out(-100, 5, "far left");
    EXPECT_EQ(c.pen_pos(), QPoint(-100 + c.text_width("far left"), 5));
}
