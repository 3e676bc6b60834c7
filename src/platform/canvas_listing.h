#pragma once
// The canvas's own (see README.md here): listing an operation into the display list, the part of
// it every drawing call runs in line. An operation listed is hashed from every word its pixels
// depend on (its kind, pen, brush, font, points, text), and the hash is folded into each 32-pixel
// tile the operation may touch; a tile whose folded hashes are those of the picture shown is not
// drawn again. Segments are not listed one by one: the segments of one pen form a run, one
// operation whose pairs of points each fold only the tiles of their own box, and a run reaches
// at most four tiles across. A frame lists the same calls in the same order as the frame before:
// a call that hands over many segments (segments, lines_to) lists again the pairs and tile folds it
// listed then when its points are the same, and a text listed again as it was takes the operation,
// hash and box kept with its measure (canvas_text.h). What is not in line (submitting, runs opened
// and closed, frames begun and ended, the batches kept for the next frame) is in canvas_listing.cpp.
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "platform/canvas.h"
#include "platform/canvas_text.h"
#include "platform/canvas_values.h"
#include "platform/display_list.h"

namespace canvas_detail {

// A run's segment, its ends as words: the pen's hash and the start mixed (one to one in the
// start), the end put in (one to one in the end), mixed again as it is folded into each tile.
// A change of the pen or of either end always changes it.
inline std::uint64_t segment_hash(std::uint64_t pen_hash, std::uint64_t from, std::uint64_t to) {
    std::uint64_t h = (pen_hash ^ from) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 31;
    return h ^ to;
}

// An operation's words, each through a mix of its own, one to one (a key, an odd multiplier and a
// shift of the high bits down), then added and mixed once more: a change of any one word always
// changes the sum, and the multiplications of the words overlap instead of waiting for each other.
// Without the shift, changes confined to the high bits of two words (a pen's and a brush's alpha)
// would cancel out far too often. Each kind of operation is always hashed from the same words.
template <size_t N>
[[gnu::always_inline]] inline std::uint64_t mixed_words(const std::uint64_t (&words)[N]) {
    static_assert(N <= 8);
    static constexpr std::uint64_t odd[8] = {
        0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 0xD6E8FEB86659FD93ull,
        0xA0761D6478BD642Full, 0xE7037ED1A0B428DBull, 0x8EBC6AF09C88C6E3ull, 0x589965CC75374CC3ull};
    std::uint64_t sum = 0;
    // Unrolled, the words stay in registers (the compiler keeps the loop otherwise).
#pragma GCC unroll 8
    for (size_t i = 0; i < N; ++i) {
        const std::uint64_t m = (words[i] ^ odd[(i + 3) & 7]) * odd[i];
        sum += m ^ (m >> 29);
    }
    OpHash h;
    h.add(sum);
    return h.h;
}

// The word of an operation's kind and the styles and width of its pen and brush.
inline std::uint64_t kind_word(const DrawOp& op) {
    return static_cast<std::uint64_t>(op.kind) | static_cast<std::uint64_t>(op.pen_style) << 8 |
           static_cast<std::uint64_t>(op.pen_mode) << 16 | static_cast<std::uint64_t>(op.brush_style) << 24 |
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(op.pen_width)) << 32;
}

// Everything an operation's pixels depend on, from every word it has; `text_hash` stands for the
// text's bytes.
[[gnu::always_inline]] inline std::uint64_t hash_of(const DrawOp& op, const QPoint* points,
                                                    std::uint64_t text_hash, const QImage* image) {
    OpHash h;
    h.h = mixed_words({
        kind_word(op),
        op.pen_colour,
        op.brush_colour,
        reinterpret_cast<std::uintptr_t>(op.font),
        pair(op.v[0], op.v[1]),
        pair(op.v[2], op.v[3]),
        pair(op.v[4], op.v[5]),
        std::uint64_t{op.count},
    });
    if (points)
        for (std::uint32_t i = 0; i < op.count; ++i)
            h.add(point_word(points[i]));
    if (op.kind == DrawOp::text) h.add(text_hash);
    if (image) {
        h.add(static_cast<std::uint64_t>(image->cacheKey()));
        h.add(static_cast<std::uint32_t>(image->width()) |
              static_cast<std::uint64_t>(static_cast<std::uint32_t>(image->height())) << 32);
    }
    return h.h;
}

// The same for a shape in a box (rectangle, ellipse): it has no font, points nor rays.
[[gnu::always_inline]] inline std::uint64_t box_hash_of(const DrawOp& op) {
    return mixed_words({kind_word(op), op.pen_colour, op.brush_colour, pair(op.v[0], op.v[1]), pair(op.v[2], op.v[3])});
}

// The same for an arc or a pie: a box and the rays.
[[gnu::always_inline]] inline std::uint64_t arc_hash_of(const DrawOp& op) {
    return mixed_words({kind_word(op), op.pen_colour, op.brush_colour, pair(op.v[0], op.v[1]),
                        pair(op.v[2], op.v[3]), pair(op.v[4], op.v[5])});
}

// The same for a fill of a box: no pen either.
[[gnu::always_inline]] inline std::uint64_t fill_hash_of(const DrawOp& op) {
    return mixed_words({kind_word(op), op.brush_colour, pair(op.v[0], op.v[1]), pair(op.v[2], op.v[3])});
}

// The same for a polygon or polyline: its points instead of a box.
[[gnu::always_inline]] inline std::uint64_t points_hash_of(const DrawOp& op, const QPoint* points) {
    OpHash h;
    h.h = mixed_words({kind_word(op), op.pen_colour, op.brush_colour, std::uint64_t{op.count}});
    for (std::uint32_t i = 0; i < op.count; ++i)
        h.add(point_word(points[i]));
    return h.h;
}

// The same for a text, whose cell's width and height and byte count follow from its font and
// bytes: the font, the cell's corner and `text_hash`, the hash of its bytes.
[[gnu::always_inline]] inline std::uint64_t text_hash_of(const DrawOp& op, std::uint64_t text_hash) {
    return mixed_words({kind_word(op), op.pen_colour, op.brush_colour, reinterpret_cast<std::uintptr_t>(op.font),
                        pair(op.v[0], op.v[1]), text_hash});
}

[[gnu::always_inline]] inline void set_op_pen(DrawOp& op, int kind, const CanvasPen& pen) {
    op.kind = static_cast<DrawOp::Kind>(kind);
    op.pen_colour = rgba64(pen.colour);
    op.pen_width = pen.width;
    op.pen_style = static_cast<std::uint8_t>(pen.style);
    op.pen_mode = static_cast<std::uint8_t>(pen.mode);
}

[[gnu::always_inline]] inline DrawOp op_with_pen(int kind, const CanvasPen& pen) {
    DrawOp op;
    set_op_pen(op, kind, pen);
    return op;
}

// A run's pairs reach at most this far across: a change in one of them draws the others again
// only nearby.
constexpr int run_reach = 4 * DisplayList::tile;

template <typename T> T bytes_at(const void* p, size_t at) {
    T w;
    std::memcpy(&w, static_cast<const char*>(p) + at, sizeof w);
    return w;
}

// Whether two pens have the same bytes, which are then the same pen: a colour given otherwise
// (its unused bytes unlike) only starts another run. A run asks it of every segment: the colour
// is compared two words at a time, width, style and mode one each, each load within what one
// store of a painter setting the pen wrote (a load across two stores waits for both).
[[gnu::always_inline]] inline bool same_pen_bytes(const CanvasPen& a, const CanvasPen& b) {
    static_assert(std::is_trivially_copyable_v<CanvasPen> && sizeof(CanvasPen) == 28 &&
                  offsetof(CanvasPen, width) == 16 && offsetof(CanvasPen, style) == 20 &&
                  offsetof(CanvasPen, mode) == 24);
    const auto w0 = bytes_at<std::uint64_t>(&a, 0) ^ bytes_at<std::uint64_t>(&b, 0);
    const auto w1 = bytes_at<std::uint64_t>(&a, 8) ^ bytes_at<std::uint64_t>(&b, 8);
    const auto w2 = bytes_at<std::uint32_t>(&a, 16) ^ bytes_at<std::uint32_t>(&b, 16);
    const auto w3 = bytes_at<std::uint32_t>(&a, 20) ^ bytes_at<std::uint32_t>(&b, 20);
    const auto w4 = bytes_at<std::uint32_t>(&a, 24) ^ bytes_at<std::uint32_t>(&b, 24);
    return (w0 | w1 | (w2 | w3 | w4)) == 0;
}

[[gnu::always_inline]] inline void colour_bytes(const QColor& c, std::uint64_t (&to)[2]) {
    static_assert(sizeof(QColor) == sizeof to);
    std::memcpy(to, &c, sizeof to);
}

[[gnu::always_inline]] inline bool same_colour_bytes(const QColor& c, const std::uint64_t (&b)[2]) {
    std::uint64_t w[2];
    colour_bytes(c, w);
    return ((w[0] ^ b[0]) | (w[1] ^ b[1])) == 0;
}

} // namespace canvas_detail

inline QRect Canvas::points_box(const QPoint* points, size_t n) {
    int left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (size_t i = 1; i < n; ++i) {
        left = std::min(left, points[i].x());
        right = std::max(right, points[i].x());
        top = std::min(top, points[i].y());
        bottom = std::max(bottom, points[i].y());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

[[gnu::always_inline]] inline DrawOp Canvas::with_pen(int kind) const {
    return canvas_detail::op_with_pen(kind, pen);
}

[[gnu::always_inline]] inline void Canvas::set_pen(DrawOp& op, int kind) const {
    canvas_detail::set_op_pen(op, kind, pen);
}

[[gnu::always_inline]] inline void Canvas::set_pen_and_brush(DrawOp& op, int kind) const {
    canvas_detail::set_op_pen(op, kind, pen);
    op.brush_colour = canvas_detail::rgba64(brush.colour);
    op.brush_style = static_cast<std::uint8_t>(brush.style);
}

[[gnu::always_inline]] inline void Canvas::list_op(DrawOp& op, std::uint64_t hash, const QRect& box,
                                                   const QPoint* points, std::string_view text) {
    if (points) op.data = list_->add_points(points, op.count);
    if (op.kind == DrawOp::text) op.data = list_->add_text(text);
    list_->add(op, hash, box);
    changed();
}

[[gnu::always_inline]] inline void Canvas::list_or_submit(DrawOp& op, std::uint64_t hash, const QRect& box,
                                                          const QPoint* points, std::string_view text) {
    if (list_ && list_->frame == DisplayList::Frame::listing) {
        if (run_.open) close_run();
        if (list_->has_room()) {
            list_op(op, hash, box, points, text);
            return;
        }
    }
    submit_hashed(op, hash, box, points, text);
}

template <typename Make> [[gnu::always_inline]] inline void Canvas::list_shape(const QRect& box, Make make) {
    if (list_ && list_->frame == DisplayList::Frame::listing) {
        if (run_.open) close_run();
        if (list_->has_room()) {
            list_->add_made(box, make);
            changed();
            return;
        }
    }
    DrawOp op;
    const std::uint64_t hash = make(op);
    submit_hashed(op, hash, box);
}

// Always written out where it is called: a frame lists thousands of segments.
[[gnu::always_inline]] inline void Canvas::list_segment(QPoint from, QPoint to, int left, int top, int right,
                                                        int bottom) {
    using namespace canvas_detail;
    if (!run_.open || !same_pen_bytes(pen, run_.pen)) {
        close_run();
        open_run();
    }
    if (run_.spans && (from.x() == to.x() || from.y() == to.y())) {
        const QRect span = row_or_column(from, to);
        left = span.left(), top = span.top(), right = span.right(), bottom = span.bottom();
    }
    if (list_->next_point() == run_.first) {
        run_.extent = Extent{left, top, right, bottom};
    } else {
        const int rl = std::min(left, run_.extent.left), rt = std::min(top, run_.extent.top);
        const int rr = std::max(right, run_.extent.right), rb = std::max(bottom, run_.extent.bottom);
        if (rr - rl >= run_reach || rb - rt >= run_reach) {
            restart_run(run_.extent);
            run_.extent = Extent{left, top, right, bottom};
        } else {
            run_.extent.left = rl, run_.extent.top = rt, run_.extent.right = rr, run_.extent.bottom = rb;
        }
    }
    // A styled pen's segment over three tiles or more (65 pixels or more, both non-negative) along
    // a row or a column: the tiles between its ends keep their hashes when an end moves (a band's
    // edges). Shorter ones have an end in or next to each tile.
    if (run_.styled_thin && ((right - left) | (bottom - top)) >= 2 * DisplayList::tile &&
        (from.x() == to.x() || from.y() == to.y())) [[unlikely]] {
        fold_straight(from, to, left, top, right, bottom);
    } else {
        list_->fold(segment_hash(run_.pen_hash, point_word(from), point_word(to)), left, top, right, bottom);
    }
    list_->add_pair(from, to);
    changed();
}

// What list_segment does for a run's segment (see SegmentRun::quick), with only what such a run
// needs: no pen to compare or open a run for. A row or column of a run of
// spans is tested against the picture by its own pixels, not the pen's margin around them: the
// pixels between those boxes lie off the picture anyway.
template <bool reserved>
[[gnu::always_inline]] inline bool Canvas::quick_segment(std::uint64_t from, std::uint64_t to,
                                                         Extent& extent, BatchNote* note) {
    using namespace canvas_detail;
    if (from == to) return false;
    const auto fx = static_cast<std::int32_t>(from), fy = static_cast<std::int32_t>(from >> 32);
    const auto tx = static_cast<std::int32_t>(to), ty = static_cast<std::int32_t>(to >> 32);
    int left, top, right, bottom;
    if (run_.spans && (fx == tx || fy == ty)) {
        const QRect span = row_or_column(QPoint(fx, fy), QPoint(tx, ty));
        left = span.left(), top = span.top(), right = span.right(), bottom = span.bottom();
    } else {
        const int m = run_.margin;
        left = std::min(fx, tx) - m, top = std::min(fy, ty) - m;
        right = std::max(fx, tx) + m, bottom = std::max(fy, ty) + m;
    }
    // The view's left and top are 0.
    if (right < 0 || bottom < 0 || left > view_.right() || top > view_.bottom()) return true;
    const int rl = std::min(left, extent.left), rt = std::min(top, extent.top);
    const int rr = std::max(right, extent.right), rb = std::max(bottom, extent.bottom);
    if (rr - rl >= run_reach || rb - rt >= run_reach) [[unlikely]] {
        if (list_->next_point() != run_.first) {
            if (note) note->splits->push_back(RunSplit{list_->next_point(), extent});
            restart_run(extent);
        }
        extent = Extent{left, top, right, bottom};
    } else {
        extent.left = rl, extent.top = rt, extent.right = rr, extent.bottom = rb;
    }
    // As in list_segment: a thin styled pen's long row or column is folded by what each tile holds.
    if (run_.styled_thin && ((right - left) | (bottom - top)) >= 2 * DisplayList::tile &&
        (fx == tx || fy == ty)) [[unlikely]] {
        fold_straight(QPoint(fx, fy), QPoint(tx, ty), left, top, right, bottom);
    } else if (note) {
        list_->fold_meeting_noting(segment_hash(run_.pen_hash, from, to), left, top, right, bottom,
                                   *note->folds);
        note->box = Extent{std::min(left, note->box.left), std::min(top, note->box.top),
                           std::max(right, note->box.right), std::max(bottom, note->box.bottom)};
    } else {
        list_->fold_meeting(segment_hash(run_.pen_hash, from, to), left, top, right, bottom);
    }
    list_->add_pair_words<!reserved>(from, to);
    return true;
}

template <typename List>
[[gnu::always_inline]] inline void Canvas::list_batch(bool lines, const QPoint* points, size_t n,
                                                      size_t pairs_room, List list) {
    // The run's extent kept in registers, the generation grown once by as many changes.
    Extent extent = run_.extent;
    const size_t at = batches_at_++;
    if (!listed_again(at, lines, points, n, extent)) {
        list_->reserve_points(pairs_room);
        const std::uint32_t pairs_from = list_->next_point();
        const Extent entry = extent;
        BatchNote note = start_note();
        // A thin styled pen's long rows and columns fold their tiles as they fall: not noted.
        BatchNote* const noting = run_.styled_thin ? nullptr : &note;
        const std::uint64_t changes = list(extent, noting);
        if (noting) keep_batch(at, lines, points, n, pairs_from, changes, note, entry, extent);
        changed(changes);
    }
    run_.extent = extent;
}

// In line in polygon and polyline, the kind known there: a redraw fills thousands of arrow heads.
[[gnu::always_inline]] inline void Canvas::list_points(int kind, const QPoint* points, size_t n) {
    if (n < 2) return;
    // The box is worked out once, for the test against the device and for the list. While a frame
    // is listed the points are copied into the list's room for points in the same pass (most
    // shapes are a few points, an arrow head three): they become the list's if the shape is listed.
    const int m = pen_margin();
    QPoint* kept = list_ && list_->frame == DisplayList::Frame::listing ? list_->point_room(n) : nullptr;
    int left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    if (kept) {
        kept[0] = points[0];
        for (size_t i = 1; i < n; ++i) {
            const QPoint p = points[i];
            kept[i] = p;
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
    } else {
        const QRect b = points_box(points, n);
        left = b.left(), top = b.top(), right = b.right(), bottom = b.bottom();
    }
    if (outside(left - m, top - m, right + m, bottom + m)) return;
    const QRect box(QPoint(left - m, top - m), QPoint(right + m, bottom + m));
    auto make = [&](DrawOp& op) __attribute__((always_inline)) {
        if (kind == DrawOp::polygon)
            set_pen_and_brush(op, kind);
        else
            set_pen(op, kind);
        op.count = static_cast<std::uint32_t>(n);
        return canvas_detail::points_hash_of(op, points);
    };
    if (kept) {
        if (run_.open) close_run(); // lists the run's operation, its points are already in
        if (list_->has_room()) {
            const std::uint32_t data = list_->take_points(n);
            list_->add_made(box, [&](DrawOp& op) __attribute__((always_inline)) {
                op.data = data;
                return make(op);
            });
            changed();
            return;
        }
    }
    DrawOp op;
    const std::uint64_t hash = make(op);
    submit_hashed(op, hash, box, points);
}

[[gnu::always_inline]] inline bool Canvas::listed_alike(const MeasuredText& m, int x, int y) const {
    // One test, not a branch per field: after a chain of branches the compiler takes the path
    // for a rare one and builds it for size (the operation's copy became a `rep movs`), yet nearly
    // every text of a tick takes it.
    using namespace canvas_detail;
    return m.listed & (m.op.v[0] == x) & (m.op.v[1] == y) & (m.brush_style == brush.style) &
           same_colour_bytes(font.colour, m.font_colour) &
           ((brush.style != BrushStyle::solid) | same_colour_bytes(brush.colour, m.brush_colour)) &
           (m.on_picture == on_picture_) & (m.cut_outside == cut_outside_) &
           (m.view == pair(view_.right(), view_.bottom()));
}
