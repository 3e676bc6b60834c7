#include <QImage>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "drawing/stroke_list.h"
#include "platform/canvas.h"

namespace {

using Strokes = std::vector<std::pair<QPoint, QPoint>>;

Strokes strokes_of(const Canvas& c) {
    Strokes s;
    for (const CanvasOp& op : c.ops())
        if (op.kind == CanvasOp::line_to) s.emplace_back(op.points[0], op.points[1]);
    return s;
}

// A list that outgrows the room it was sized for goes on on the heap: every stroke is drawn, in
// the order added, and the pen ends at the last point.
TEST(StrokeList, AListThatOutgrowsItsRoomDrawsEveryStrokeInOrder) {
    QImage picture(64, 64, QImage::Format_RGB32);
    Canvas c(&picture);
    c.set_recording(true);
    StrokeList<4> list;
    list.line({1, 1}, {5, 1});
    list.line_to({5, 5});
    list.line_to({1, 5}); // beyond the four points' room
    list.write(6, [](QPoint* o) {
        o[0] = {10, 10}, o[1] = {20, 10}, o[2] = {20, 10}, o[3] = {20, 20};
        return size_t{4};
    });
    list.line_to({30, 20});
    list.draw(c);
    const Strokes want{{{1, 1}, {5, 1}},     {{5, 1}, {5, 5}},     {{5, 5}, {1, 5}},
                       {{10, 10}, {20, 10}}, {{20, 10}, {20, 20}}, {{20, 20}, {30, 20}}};
    EXPECT_EQ(strokes_of(c), want);
    EXPECT_EQ(c.pen_pos(), QPoint(30, 20));
}

} // namespace
