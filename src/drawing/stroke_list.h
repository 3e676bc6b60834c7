#pragma once
// Strokes of one pen gathered on the stack and handed to the canvas in one call.
#include <QPoint>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/canvas.h"

// Up to N points, taken in pairs: each pair is drawn as a move_to its first point and a line_to
// its second, in the order added, and the pen is left at the last point. The canvas lists them
// without a call for each and records them as those calls. A chain of line_to calls becomes one
// pair a stroke (the same pixels: each stroke leaves out its end). Nothing the painter does
// between adding and drawing may change the pen, or the strokes are drawn with the later pen.
// N is sized for the painter's largest list; should a list ever hold more, the points it holds
// move to the heap and the list goes on, so that it is never written beyond its end.
template <size_t N> class StrokeList {
    static_assert(N % 2 == 0, "points come in pairs");

  public:
    StrokeList() {} // the points are written before they are read
    StrokeList(const StrokeList&) = delete;
    StrokeList& operator=(const StrokeList&) = delete;

    void line(QPoint from, QPoint to) {
        if (n_ + 2 > N) [[unlikely]]
            spill();
        points_[n_] = from;
        points_[n_ + 1] = to;
        n_ += 2;
    }
    // A stroke from the end of the last one.
    void line_to(QPoint to) {
        if (n_ == 0 && more_.empty()) [[unlikely]]
            return; // no stroke to go on from
        line(n_ ? points_[n_ - 1] : more_.back(), to);
    }
    // Up to `most` points (pairs) that `write` writes from the given place: it returns how many.
    template <typename Write> void write(size_t most, Write write) {
        if (n_ + most > N) [[unlikely]]
            spill();
        if (most > N) [[unlikely]] {
            std::vector<QPoint> written(most);
            written.resize(write(written.data()));
            more_.insert(more_.end(), written.begin(), written.end());
            return;
        }
        n_ += write(points_ + n_);
    }
    // Strokes from each point to the next.
    void chain(std::initializer_list<QPoint> points) {
        const QPoint* p = points.begin();
        for (size_t i = 1; i < points.size(); ++i)
            line(p[i - 1], p[i]);
    }
    void draw(Canvas& c) {
        if (!more_.empty()) [[unlikely]] {
            c.segments(more_.data(), more_.size());
            more_.clear();
        }
        c.segments(points_, n_);
        n_ = 0;
    }

  private:
    union {
        QPoint points_[N]; // not cleared: a painter makes thousands of lists a frame
    };
    size_t n_ = 0;
    std::vector<QPoint> more_; // the points of a list that outgrew N, ahead of points_
    void spill() {
        more_.insert(more_.end(), points_, points_ + n_);
        n_ = 0;
    }
};

// A move_to the first point and a line_to each of the others, handed to the canvas as one list of
// segments; `map` gives each point's pixel.
template <typename Point, typename Map>
[[gnu::always_inline]] inline void draw_chain(Canvas& c, std::initializer_list<Point> points, Map map) {
    if (points.size() == 2) { // a single stroke, most often: no list
        const QPoint stroke[2] = {map(points.begin()[0]), map(points.begin()[1])};
        c.segments(stroke, 2);
        return;
    }
    if (points.size() < 2) {
        if (points.size() == 1) {
            const QPoint q = map(*points.begin());
            c.move_to(q.x(), q.y());
        }
        return;
    }
    StrokeList<30> tratti;
    QPoint from = map(*points.begin());
    for (auto p = points.begin() + 1; p != points.end(); ++p) {
        const QPoint to = map(*p);
        tratti.line(from, to);
        from = to;
    }
    tratti.draw(c);
}

inline void draw_chain(Canvas& c, std::initializer_list<QPoint> points) {
    draw_chain(c, points, [](QPoint p) { return p; });
}
