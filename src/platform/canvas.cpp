// The drawing calls and the canvas's state (see README.md here). Each call records itself when the
// canvas records, leaves out what falls wholly outside the device, and hands its operation on:
// within a frame being listed to the display list, through the listing done in line
// (canvas_listing.h), otherwise straight to the painter (canvas_listing.cpp submits,
// canvas_raster.cpp draws). The calls a frame makes thousands of (line_to, segments, lines_to,
// text_out) have a short path for the common case, the others a path apart: line_to of the open
// run's pen, many segments listed again as the frame before listed them, a text listed again as it
// was. The pen position, the generation and the change signal are kept here.
#include "platform/canvas.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

#include "platform/canvas_fonts.h"
#include "platform/canvas_listing.h"
#include "platform/canvas_text.h"
#include "platform/canvas_values.h"
#include "platform/display_list.h"

using namespace canvas_detail;

namespace {

// The box (x1, y1, x2, y2) in either corner order, as the pixels [left, right) x [top, bottom).
QRect box_of(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

// The angle, in degrees counter-clockwise from three o'clock, of the point where the ray from the
// centre of the ellipse towards (x, y) meets it, as QPainter measures angles on an ellipse.
double ellipse_angle(const QRectF& r, int x, int y) {
    double rx = r.width() / 2.0;
    double ry = r.height() / 2.0;
    double dx = x - r.center().x();
    double dy = r.center().y() - y;
    if (rx <= 0 || ry <= 0 || (dx == 0 && dy == 0)) return 0;
    return std::atan2(dy / ry, dx / rx) * 180.0 / std::numbers::pi;
}

int sign(int d) {
    return (d > 0) - (d < 0);
}

// The pixels along the arc of the ellipse in `box` from the ray towards `from` counter-clockwise
// to the ray towards `to`, as draw_arc hands it to QPainter; the centre too for a pie.
QRect arc_box(const QRect& box, QPoint from, QPoint to, bool pie) {
    const QRectF r(box);
    const double start = ellipse_angle(r, from.x(), from.y());
    double end = ellipse_angle(r, to.x(), to.y());
    while (end <= start)
        end += 360;
    const QPointF c = r.center();
    auto at = [&](double degrees) {
        const double a = degrees * std::numbers::pi / 180.0;
        return QPointF(c.x() + r.width() / 2 * std::cos(a), c.y() - r.height() / 2 * std::sin(a));
    };
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    auto add = [&](QPointF q) {
        left = std::min(left, q.x()), top = std::min(top, q.y());
        right = std::max(right, q.x()), bottom = std::max(bottom, q.y());
    };
    add(at(start));
    add(at(end));
    for (double d = std::ceil(start / 90) * 90; d < end; d += 90)
        add(at(d));
    if (pie) add(c);
    const QRect p(QPoint(static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1),
                  QPoint(static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(bottom))));
    return p & box;
}

} // namespace

QRect Canvas::painted_box(const CanvasOp& op, const QColor& background) {
    const std::vector<QPoint>& p = op.points;
    const bool drawn = op.pen.style != PenStyle::clear && op.pen.colour != background;
    const bool filled = op.brush.style != BrushStyle::clear && op.brush.colour != background;
    const int m = std::max(op.pen.width, 1) / 2;
    switch (op.kind) {
    case CanvasOp::line_to: {
        if (!drawn || p[0] == p[1]) return {};
        // A step short of the end point along the longer axis.
        const int dx = p[1].x() - p[0].x(), dy = p[1].y() - p[0].y();
        QPoint end = p[1];
        if (std::abs(dx) >= std::abs(dy)) end.rx() -= sign(dx);
        if (std::abs(dy) >= std::abs(dx)) end.ry() -= sign(dy);
        return QRect(QPoint(std::min(p[0].x(), end.x()), std::min(p[0].y(), end.y())),
                     QPoint(std::max(p[0].x(), end.x()), std::max(p[0].y(), end.y())))
            .adjusted(-m, -m, m, m);
    }
    case CanvasOp::rectangle:
    case CanvasOp::ellipse:
        if (!drawn && !filled) return {};
        return box_of(p[0].x(), p[0].y(), p[1].x(), p[1].y()).adjusted(-m, -m, m, m);
    case CanvasOp::arc:
    case CanvasOp::pie: {
        const bool pie = op.kind == CanvasOp::pie;
        if (!drawn && !(pie && filled)) return {};
        const QRect box = box_of(p[0].x(), p[0].y(), p[1].x(), p[1].y());
        if (box.isEmpty()) return {};
        return arc_box(box, p[2], p[3], pie).adjusted(-m, -m, m, m);
    }
    case CanvasOp::fill_rect:
    case CanvasOp::stretch_draw:
        if (op.kind == CanvasOp::fill_rect && !filled) return {};
        return box_of(p[0].x(), p[0].y(), p[1].x(), p[1].y());
    case CanvasOp::polygon:
    case CanvasOp::polyline: {
        if (!drawn && !(op.kind == CanvasOp::polygon && filled)) return {};
        QRect r;
        for (const QPoint& q : p)
            r |= QRect(q, q);
        return r.adjusted(-m, -m, m, m);
    }
    case CanvasOp::text_out: {
        const CanvasFont kept = font;
        font = op.font;
        QRect r;
        if (op.font.colour != background) r = text_ink(op.text).translated(p[0]);
        if (filled && op.brush.style == BrushStyle::solid)
            r |= QRect(p[0], QSize(text_width(op.text), text_height(op.text)));
        font = kept;
        return r;
    }
    case CanvasOp::draw_image:
        return QRect(p[0], op.image_size);
    case CanvasOp::move_to:
    case CanvasOp::fill:
        return {};
    }
    return {};
}

Canvas::Canvas() = default;
Canvas::Canvas(QImage* image) {
    set_device(image);
}
Canvas::Canvas(QPaintDevice* device) {
    set_device(device);
}
Canvas::~Canvas() {
    end_painter();
}

void Canvas::set_image(QImage* image) {
    set_device(image);
}

void Canvas::set_device(QPaintDevice* device) {
    if (device == device_) return;
    changed();
    end_painter();
    device_ = device;
    view_ = paintable() ? QRect(0, 0, device_->width(), device_->height()) : QRect();
    on_picture_ = device && device->devType() == QInternal::Image;
    font_dpi_ = dynamic_cast<QPagedPaintDevice*>(device) ? device->logicalDpiY() : screen_dpi;
    for (RecentFont& f : recent_fonts_)
        f.styles = no_styles;
    // Another picture: what the list held was drawn on the one before.
    run_.open = false;
    run_.quick = false;
    run_.hashed = false;
    if (list_) {
        list_->start();
        list_->pending = false;
        list_->frame = DisplayList::Frame::none;
        list_->forget_shown();
    }
    unshown_ = QRegion();
    drawn_straight_ = paintable();
}

void Canvas::signal_change() {
    change_signalled_ = true;
    change_signal_();
}

void Canvas::set_change_signal(std::function<void()> signal) {
    change_signal_ = std::move(signal);
    change_signalled_ = false;
}

bool Canvas::outside(const QRect& bounds, int margin) {
    return outside(bounds.left() - margin, bounds.top() - margin, bounds.right() + margin,
                   bounds.bottom() + margin);
}

void Canvas::set_recording(bool on) {
    recording_ = on;
    run_.quick = false; // a recording canvas records every segment
}

int Canvas::width() const {
    return device_ ? device_->width() : 0;
}
int Canvas::height() const {
    return device_ ? device_->height() : 0;
}

bool Canvas::paintable() const {
    return device_ && device_->width() > 0 && device_->height() > 0;
}

void Canvas::record(CanvasOp::Kind kind, std::vector<QPoint> points, const std::string& text) {
    ops_.push_back(CanvasOp{kind, std::move(points), text, pen, brush, font, {}, {}});
}

// --- Lines ---

void Canvas::move_to(int x, int y) {
    width_pending_ = false;
    set_pos(x, y);
    if (recording_) record(CanvasOp::move_to, {pos_});
}

bool Canvas::segment_as_rect(QPoint from, QPoint to) const {
    return on_picture_ && (from.x() == to.x() || from.y() == to.y()) && pen.width <= 1 &&
           pen.style == PenStyle::solid && pen.mode == PenMode::copy && pen.colour.alpha() == 255;
}

void Canvas::line_to(int x, int y) {
    // Most segments of a frame: the pen of the open run, from a pen position that is settled.
    if (run_.quick && !width_pending_ && same_pen_bytes(pen, run_.pen)) [[likely]] {
        const auto from = bytes_at<std::uint64_t>(&pos_, 0);
        const std::uint64_t to = pair(x, y);
        set_pos(x, y);
        if (quick_segment(from, to, run_.extent)) changed();
        return;
    }
    any_line_to(x, y);
}

// Apart from the short path, so that the short path saves no registers for this one's calls.
[[gnu::noinline]] void Canvas::any_line_to(int x, int y) {
    settle_pen_pos();
    // Within a frame, a run of the pen begins (the pen changed, or another operation closed the
    // run): most often a quick one.
    if (!recording_ && in_frame_ && list_ && list_->frame == DisplayList::Frame::listing) {
        if (!run_.open || !same_pen_bytes(pen, run_.pen)) {
            close_run();
            open_run();
        }
        if (run_.quick) {
            const auto from = bytes_at<std::uint64_t>(&pos_, 0);
            set_pos(x, y);
            if (quick_segment(from, pair(x, y), run_.extent)) changed();
            return;
        }
    }
    const int from_x = pos_.x(), from_y = pos_.y();
    const QPoint from(from_x, from_y), to(x, y);
    pos_ = to;
    if (recording_) record(CanvasOp::line_to, {from, to});
    if (from == to) return;
    const int m = pen_margin();
    const int left = std::min(from_x, x) - m, top = std::min(from_y, y) - m;
    const int right = std::max(from_x, x) + m, bottom = std::max(from_y, y) + m;
    if (outside(left, top, right, bottom)) return;
    // Within a frame the list has no limit: only what is drawn after it is held up to one.
    if (list_ && list_->frame == DisplayList::Frame::listing &&
        (in_frame_ || list_->held() < list_->overlay_limit)) {
        list_segment(from, to, left, top, right, bottom);
    } else if (segment_as_rect(from, to)) {
        // A solid one-pixel segment along a row or a column is the row or column of its pixels
        // (the end left out): filled as a rectangle it costs a fraction of the line stroker.
        DrawOp op = with_pen(DrawOp::span);
        const QRect r = row_or_column(from, to);
        op.v[0] = r.x(), op.v[1] = r.y(), op.v[2] = r.width(), op.v[3] = r.height();
        submit(op, r);
    } else {
        DrawOp op = with_pen(DrawOp::segment);
        op.v[0] = from.x(), op.v[1] = from.y(), op.v[2] = x, op.v[3] = y;
        submit(op, QRect(QPoint(left, top), QPoint(right, bottom)));
    }
}

void Canvas::segments(const QPoint* points, size_t n) {
    // Listed straight within a frame; otherwise (recording, drawing straight, after the frame)
    // as the calls themselves.
    if (recording_ || !in_frame_ || !list_ || list_->frame != DisplayList::Frame::listing) {
        for (size_t i = 0; i + 1 < n; i += 2) {
            move_to(points[i].x(), points[i].y());
            line_to(points[i + 1].x(), points[i + 1].y());
        }
        return;
    }
    if (n < 2) return;
    width_pending_ = false;
    if (!run_.open || !same_pen_bytes(pen, run_.pen)) {
        close_run();
        open_run();
    }
    if (run_.quick) {
        auto pairs = [&](Extent& extent, BatchNote* noting) __attribute__((always_inline)) {
            std::uint64_t changes = 0;
            for (size_t i = 0; i + 1 < n; i += 2)
                changes += quick_segment<true>(bytes_at<std::uint64_t>(points + i, 0),
                                               bytes_at<std::uint64_t>(points + i + 1, 0), extent, noting);
            return changes;
        };
        list_batch(false, points, n, n, pairs);
        pos_ = points[(n & ~size_t{1}) - 1];
        return;
    }
    const int m = pen_margin();
    for (size_t i = 0; i + 1 < n; i += 2) {
        const QPoint from = points[i], to = points[i + 1];
        if (from == to) continue;
        const int left = std::min(from.x(), to.x()) - m, top = std::min(from.y(), to.y()) - m;
        const int right = std::max(from.x(), to.x()) + m, bottom = std::max(from.y(), to.y()) + m;
        if (outside(left, top, right, bottom)) continue;
        list_segment(from, to, left, top, right, bottom);
    }
    pos_ = points[(n & ~size_t{1}) - 1];
}

void Canvas::lines_to(const QPoint* points, size_t n) {
    if (n == 0) return;
    // The first opens the run of the pen if need be (and settles the pen position); the others
    // take the short path with the run's extent kept in registers and the generation grown once,
    // or else are the calls themselves.
    line_to(points[0].x(), points[0].y());
    if (!run_.quick || !same_pen_bytes(pen, run_.pen)) {
        for (size_t i = 1; i < n; ++i)
            line_to(points[i].x(), points[i].y());
        return;
    }
    auto polyline = [&](Extent& extent, BatchNote* noting) __attribute__((always_inline)) {
        std::uint64_t changes = 0;
        std::uint64_t from = bytes_at<std::uint64_t>(points, 0);
        for (size_t i = 1; i < n; ++i) {
            const auto to = bytes_at<std::uint64_t>(points + i, 0);
            changes += quick_segment<true>(from, to, extent, noting);
            from = to;
        }
        return changes;
    };
    list_batch(true, points, n, 2 * n, polyline);
    pos_ = points[n - 1];
}

// --- Shapes ---

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    if (recording_) record(CanvasOp::rectangle, {QPoint(x1, y1), QPoint(x2, y2)});
    const QRect box = box_of(x1, y1, x2, y2);
    const int m = pen_margin();
    if (box.isEmpty() || outside_with_margin(box, m)) return;
    list_shape(box.adjusted(-m, -m, m, m), [&](DrawOp& op) __attribute__((always_inline)) {
        set_pen_and_brush(op, DrawOp::rectangle);
        op.v[0] = box.x(), op.v[1] = box.y(), op.v[2] = box.width(), op.v[3] = box.height();
        return box_hash_of(op);
    });
}

void Canvas::fill_rect(int x1, int y1, int x2, int y2) {
    if (recording_) record(CanvasOp::fill_rect, {QPoint(x1, y1), QPoint(x2, y2)});
    const QRect box = box_of(x1, y1, x2, y2);
    if (box.isEmpty() || brush.style == BrushStyle::clear || outside_with_margin(box, 0)) return;
    list_shape(box, [&](DrawOp& op) __attribute__((always_inline)) {
        op.kind = DrawOp::fill_rect;
        op.brush_colour = rgba64(brush.colour);
        op.brush_style = static_cast<std::uint8_t>(brush.style);
        op.v[0] = box.x(), op.v[1] = box.y(), op.v[2] = box.width(), op.v[3] = box.height();
        return fill_hash_of(op);
    });
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    if (recording_) record(CanvasOp::ellipse, {QPoint(x1, y1), QPoint(x2, y2)});
    const QRect box = box_of(x1, y1, x2, y2);
    const int m = pen_margin();
    if (box.isEmpty() || outside_with_margin(box, m)) return;
    list_shape(box.adjusted(-m, -m, m, m), [&](DrawOp& op) __attribute__((always_inline)) {
        set_pen_and_brush(op, DrawOp::ellipse);
        op.v[0] = box.x(), op.v[1] = box.y(), op.v[2] = box.width(), op.v[3] = box.height();
        return box_hash_of(op);
    });
}

void Canvas::polygon(const std::vector<QPoint>& points) {
    polygon(points.data(), points.size());
}

void Canvas::polygon(const QPoint* points, size_t n) {
    if (recording_) record(CanvasOp::polygon, std::vector<QPoint>(points, points + n));
    list_points(DrawOp::polygon, points, n);
}

void Canvas::polyline(const std::vector<QPoint>& points) {
    if (recording_) record(CanvasOp::polyline, points);
    list_points(DrawOp::polyline, points.data(), points.size());
}

void Canvas::draw_arc(bool pie, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const QRect box = box_of(x1, y1, x2, y2);
    const int m = pen_margin();
    if (box.isEmpty() || outside_with_margin(box, m)) return;
    const QRectF geometry(box);
    const double start = ellipse_angle(geometry, x3, y3);
    double span = ellipse_angle(geometry, x4, y4) - start;
    while (span <= 0) // the same ray twice gives the whole ellipse
        span += 360;
    list_shape(box.adjusted(-m, -m, m, m), [&](DrawOp& op) __attribute__((always_inline)) {
        if (pie)
            set_pen_and_brush(op, DrawOp::pie);
        else
            set_pen(op, DrawOp::arc);
        op.v[0] = box.x(), op.v[1] = box.y(), op.v[2] = box.width(), op.v[3] = box.height();
        op.v[4] = static_cast<int>(std::lround(start * 16));
        op.v[5] = static_cast<int>(std::lround(span * 16));
        return arc_hash_of(op);
    });
}

void Canvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (recording_) record(CanvasOp::arc, {QPoint(x1, y1), QPoint(x2, y2), QPoint(x3, y3), QPoint(x4, y4)});
    draw_arc(false, x1, y1, x2, y2, x3, y3, x4, y4);
}

void Canvas::pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (recording_) record(CanvasOp::pie, {QPoint(x1, y1), QPoint(x2, y2), QPoint(x3, y3), QPoint(x4, y4)});
    draw_arc(true, x1, y1, x2, y2, x3, y3, x4, y4);
}

// --- Texts ---

void Canvas::text_out(int x, int y, const std::string& text) {
    if (recording_) record(CanvasOp::text_out, {QPoint(x, y)}, text);
    const CanvasFontEntry& e = font_entry();
    // The text the frame before listed at this point of the frame, in the same font, with the same
    // bytes, corner and colours on the same view, is listed as it was: it was not outside then, so
    // it is not now, and its width, hash and box are those worked out then.
    if (in_frame_ && measured_at_ < measured_.size()) [[likely]] {
        MeasuredText& m = measured_[measured_at_];
        const bool alike = (m.font == &e) & listed_alike(m, x, y) & (m.drops == e.texts.drops());
        if (alike && same_bytes(m.text, text)) [[likely]] {
            ++measured_at_;
            width_pending_ = false;
            set_pos(x + m.op.v[2], y);
            const bool in_tiles = list_ && ((list_->frame == DisplayList::Frame::listing) & !run_.open &
                                            (list_->held() < list_->overlay_limit) &
                                            (m.tiles_for == list_->size()));
            if (in_tiles) [[likely]] {
                list_->add_text_in_tiles(m.op, m.hash, text);
                changed();
            } else {
                list_or_submit(m.op, m.hash, m.box, nullptr, text);
            }
            return;
        }
    }
    text_out_anew(e, x, y, text);
}

void Canvas::text_out_anew(const CanvasFontEntry& e, int x, int y, const std::string& text) {
    pos_ = QPoint(x, y);
    // Glyphs may reach beyond their cell (italics, accents): a cell's height around it is kept.
    // A text that lies outside however wide it may be is not even looked up: the pen position
    // gets its width only when it is next asked for.
    const int widest = e.widest_byte * static_cast<int>(text.size());
    if (text.empty() || view_.isNull() ||
        outside(x - e.height, y - e.height, x + widest + e.height, y + 2 * e.height)) {
        pending_entry_ = &e;
        pending_text_.assign(text);
        width_pending_ = true;
        return;
    }
    width_pending_ = false;
    const size_t measured_at = measured_at_;
    const CanvasText& measured = measure(e, text);
    const int w = measured.width;
    pos_.rx() += w;
    if (outside(x - e.height, y - e.height, x + w + e.height, y + 2 * e.height)) return;
    DrawOp op;
    op.kind = DrawOp::text;
    op.font = &e;
    op.pen_colour = rgba64(font.colour);
    if (brush.style == BrushStyle::solid) {
        op.brush_style = static_cast<std::uint8_t>(BrushStyle::solid);
        op.brush_colour = rgba64(brush.colour);
    } else {
        op.brush_style = static_cast<std::uint8_t>(BrushStyle::clear);
    }
    op.v[0] = x, op.v[1] = y, op.v[2] = w, op.v[3] = e.height;
    op.count = static_cast<std::uint32_t>(text.size());
    // On a picture a text is drawn from its layout, whose glyphs' pixels (and a margin) are known:
    // with its cell and a pixel around it (underline, the opaque fill) they are all it paints, often
    // a row of tiles less than the cell's height around it that any text may reach.
    QRect box;
    if (on_picture_ && measured.plain) {
        if (!measured.layout) e.laid_out(text); // the same entry, now with its layout and ink
        const QRect& ink = measured.ink;
        box = QRect(QPoint(x + std::min(ink.left(), -1), y + std::min(ink.top(), -1)),
                    QPoint(x + std::max(ink.right(), w), y + std::max(ink.bottom(), e.height)));
    } else {
        box = QRect(QPoint(x - e.height, y - e.height), QPoint(x + w + e.height, y + 2 * e.height));
    }
    const std::uint64_t hash = text_hash_of(op, measured.hash);
    if (in_frame_ && measured_at < measured_.size()) {
        MeasuredText& m = measured_[measured_at];
        m.listed = true;
        m.on_picture = on_picture_;
        m.cut_outside = cut_outside_;
        m.brush_style = brush.style;
        m.view = pair(view_.right(), view_.bottom());
        colour_bytes(font.colour, m.font_colour);
        colour_bytes(brush.colour, m.brush_colour);
        m.hash = hash;
        m.box = box;
        m.op = op;
        m.tiles_for = QSize();
        if (list_) {
            list_->set_tiles(m.op, box);
            m.tiles_for = list_->size();
        }
    }
    list_or_submit(op, hash, box, nullptr, text);
}

// --- Pictures and the background ---

void Canvas::draw_image(int x, int y, const QImage& image) {
    if (recording_) {
        record(CanvasOp::draw_image, {QPoint(x, y)});
        ops_.back().image_size = image.size();
        ops_.back().image = image;
    }
    const QRect box(QPoint(x, y), image.size());
    if (image.isNull() || outside(box, 0)) return;
    DrawOp op;
    op.kind = DrawOp::image;
    op.v[0] = x, op.v[1] = y;
    submit(op, box, nullptr, {}, &image);
}

void Canvas::stretch_draw(int x1, int y1, int x2, int y2, const QImage& image) {
    if (recording_) {
        record(CanvasOp::stretch_draw, {QPoint(x1, y1), QPoint(x2, y2)});
        ops_.back().image_size = image.size();
        ops_.back().image = image;
    }
    const QRect box = box_of(x1, y1, x2, y2);
    if (image.isNull() || box.isEmpty() || outside(box, 0)) return;
    DrawOp op;
    op.kind = DrawOp::stretch;
    op.v[0] = box.x(), op.v[1] = box.y(), op.v[2] = box.width(), op.v[3] = box.height();
    submit(op, box, nullptr, {}, &image);
}

void Canvas::fill(const QColor& colour) {
    if (recording_) {
        record(CanvasOp::fill, {});
        ops_.back().brush = CanvasBrush{colour, BrushStyle::solid};
    }
    // The picture filled outside a frame: what the list held is covered.
    if (list_ && !in_frame_) drop_display_list();
    DrawOp op;
    op.kind = DrawOp::fill;
    op.brush_colour = rgba64(colour);
    submit(op, QRect(0, 0, width(), height()));
}
