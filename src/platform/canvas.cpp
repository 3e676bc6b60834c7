#include "platform/canvas.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/canvas_fonts.h"
#include "platform/canvas_pens.h"

namespace {


// The box (x1, y1, x2, y2) in either corner order, as the pixels [left, right) x [top, bottom).
QRect box_of(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

// A shape outlined by a one-pixel pen in QRect(x, y, w, h) covers w + 1 columns, and one without
// outline covers w: the outlined shape then fills the whole box, the other one pixel less.
QRect shape_rect(const QRect& box) {
    return QRect(box.x(), box.y(), box.width() - 1, box.height() - 1);
}

int sign(int v) {
    return (v > 0) - (v < 0);
}

// The pixels of a segment along a row or a column from `from` up to, not including, `to`.
QRect row_or_column(QPoint from, QPoint to) {
    if (from.y() == to.y())
        return to.x() > from.x() ? QRect(from.x(), from.y(), to.x() - from.x(), 1)
                                 : QRect(to.x() + 1, from.y(), from.x() - to.x(), 1);
    return to.y() > from.y() ? QRect(from.x(), from.y(), 1, to.y() - from.y())
                             : QRect(from.x(), to.y() + 1, 1, from.y() - to.y());
}

// The last pixel a line from `from` to `to` paints when `to` itself is left out.
QPoint point_before(QPoint from, QPoint to) {
    int dx = to.x() - from.x();
    int dy = to.y() - from.y();
    if (std::abs(dx) >= std::abs(dy)) {
        int x = to.x() - sign(dx);
        int y = from.y() + static_cast<int>(std::lround(static_cast<double>(x - from.x()) * dy / dx));
        return QPoint(x, y);
    }
    int y = to.y() - sign(dy);
    int x = from.x() + static_cast<int>(std::lround(static_cast<double>(y - from.y()) * dx / dy));
    return QPoint(x, y);
}

bool same_face(const CanvasFont& a, const CanvasFont& b) {
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           a.name == b.name;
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

} // namespace

Canvas::Canvas() = default;
Canvas::Canvas(QImage* image) {
    set_device(image);
}
Canvas::Canvas(QPaintDevice* device) {
    set_device(device);
}
Canvas::~Canvas() {
    end_paint();
}

void Canvas::set_image(QImage* image) {
    set_device(image);
}

void Canvas::set_device(QPaintDevice* device) {
    if (device == device_) return;
    changed();
    end_paint();
    device_ = device;
    view_ = QRect();
    on_picture_ = device && device->devType() == QInternal::Image;
    font_dpi_ = dynamic_cast<QPagedPaintDevice*>(device) ? device->logicalDpiY() : screen_dpi;
    cached_entry_ = nullptr;
}

void Canvas::changed() {
    ++generation_;
    if (!change_signalled_ && change_signal_) {
        change_signalled_ = true;
        change_signal_();
    }
}

void Canvas::set_change_signal(std::function<void()> signal) {
    change_signal_ = std::move(signal);
    change_signalled_ = false;
}

void Canvas::end_paint() {
    if (painter_ && painter_->isActive()) painter_->end();
    view_ = QRect();
}

bool Canvas::outside(int left, int top, int right, int bottom) {
    if (!cut_outside_ || view_.isNull()) return false;
    if (right < 0 || bottom < 0 || left >= view_.width() || top >= view_.height()) {
        changed();
        return true;
    }
    return false;
}

bool Canvas::wholly_outside(int left, int top, int right, int bottom) const {
    if (!cut_outside_ || recording_ || !paintable()) return false;
    return right < 0 || bottom < 0 || left >= device_->width() || top >= device_->height();
}

bool Canvas::outside(const QRect& bounds, int margin) {
    return outside(bounds.left() - margin, bounds.top() - margin, bounds.right() + margin,
                   bounds.bottom() + margin);
}

bool Canvas::outside(const std::vector<QPoint>& points) {
    if (!cut_outside_ || view_.isNull() || points.empty()) return false;
    int left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (const QPoint& q : points) {
        left = std::min(left, q.x());
        right = std::max(right, q.x());
        top = std::min(top, q.y());
        bottom = std::max(bottom, q.y());
    }
    const int m = pen_margin();
    return outside(left - m, top - m, right + m, bottom + m);
}

void Canvas::set_recording(bool on) {
    recording_ = on;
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

QPainter* Canvas::begin_paint() {
    if (painter_ && painter_->isActive()) return painter_.get();
    if (!paintable()) return nullptr;
    if (!painter_) painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(device_)) return nullptr;
    painter_->setRenderHint(QPainter::Antialiasing, false);
    view_ = QRect(0, 0, device_->width(), device_->height());
    pen_applied_ = brush_applied_ = xor_applied_ = false;
    applied_text_colour_ = QColor();
    painter_font_ = nullptr;
    return painter_.get();
}

QPainter* Canvas::painter_for(Use use) {
    changed();
    QPainter* p = begin_paint();
    if (!p) return nullptr;
    bool want_xor = use == Use::shape && pen.mode == PenMode::xor_;
    if (want_xor != xor_applied_) {
        p->setCompositionMode(want_xor ? QPainter::RasterOp_SourceXorDestination
                                       : QPainter::CompositionMode_SourceOver);
        xor_applied_ = want_xor;
    }
    if (use == Use::shape) {
        if (!pen_applied_ || !(pen == applied_pen_)) {
            p->setPen(make_pen(pen));
            applied_pen_ = pen;
            pen_applied_ = true;
            applied_text_colour_ = QColor();
        }
        if (!brush_applied_ || !(brush == applied_brush_)) {
            p->setBrush(make_brush(brush));
            applied_brush_ = brush;
            brush_applied_ = true;
        }
    } else if (use == Use::text) {
        if (!applied_text_colour_.isValid() || applied_text_colour_ != font.colour) {
            p->setPen(font.colour);
            applied_text_colour_ = font.colour;
            pen_applied_ = false;
        }
        const CanvasFontEntry& e = font_entry();
        if (painter_font_ != &e) {
            p->setFont(e.font);
            painter_font_ = &e;
        }
    }
    return p;
}

const CanvasFontEntry& Canvas::font_entry() const {
    if (!cached_entry_ || !same_face(font, cached_font_)) {
        cached_entry_ = &canvas_font_entry(font, font_dpi_);
        cached_font_ = font;
    }
    return *cached_entry_;
}

void Canvas::record(CanvasOp::Kind kind, std::vector<QPoint> points, const std::string& text) {
    ops_.push_back(CanvasOp{kind, std::move(points), text, pen, brush, font, {}, {}});
}

void Canvas::move_to(int x, int y) {
    width_pending_ = false;
    pos_ = QPoint(x, y);
    if (recording_) record(CanvasOp::move_to, {pos_});
}

void Canvas::draw_segment(QPainter* p, QPoint from, QPoint to) {
    if (from == to) return;
    if (pen.width > 1 && pen.style != PenStyle::clear) {
        p->drawLine(from, to);
        return;
    }
    QPoint last = point_before(from, to);
    if (last == from)
        p->drawPoint(from);
    else
        p->drawLine(from, last);
}

bool Canvas::segment_as_rect(QPoint from, QPoint to) const {
    return on_picture_ && (from.x() == to.x() || from.y() == to.y()) && pen.width <= 1 &&
           pen.style == PenStyle::solid && pen.mode == PenMode::copy && pen.colour.alpha() == 255;
}

void Canvas::line_to(int x, int y) {
    settle_pen_pos();
    QPoint to(x, y);
    if (recording_) record(CanvasOp::line_to, {pos_, to});
    const int m = pen_margin();
    if (!outside(std::min(pos_.x(), x) - m, std::min(pos_.y(), y) - m, std::max(pos_.x(), x) + m,
                 std::max(pos_.y(), y) + m)) {
        if (segment_as_rect(pos_, to)) {
            // A solid one-pixel segment along a row or a column is the row or column of its pixels
            // (the end left out): filled as a rectangle it costs a fraction of the line stroker.
            if (pos_ != to)
                if (QPainter* p = painter_for(Use::copy)) p->fillRect(row_or_column(pos_, to), pen.colour);
        } else if (QPainter* p = painter_for(Use::shape)) {
            draw_segment(p, pos_, to);
        }
    }
    pos_ = to;
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    if (recording_) record(CanvasOp::rectangle, {QPoint(x1, y1), QPoint(x2, y2)});
    QRect box = box_of(x1, y1, x2, y2);
    if (box.isEmpty() || outside(box, pen_margin())) return;
    if (QPainter* p = painter_for(Use::shape)) p->drawRect(shape_rect(box));
}

void Canvas::fill_rect(int x1, int y1, int x2, int y2) {
    if (recording_) record(CanvasOp::fill_rect, {QPoint(x1, y1), QPoint(x2, y2)});
    QRect box = box_of(x1, y1, x2, y2);
    if (box.isEmpty() || brush.style == BrushStyle::clear || outside(box, 0)) return;
    if (QPainter* p = painter_for(Use::copy)) {
        if (brush.style == BrushStyle::solid)
            p->fillRect(box, brush.colour);
        else
            p->fillRect(box, make_brush(brush));
    }
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    if (recording_) record(CanvasOp::ellipse, {QPoint(x1, y1), QPoint(x2, y2)});
    QRect box = box_of(x1, y1, x2, y2);
    if (box.isEmpty() || outside(box, pen_margin())) return;
    if (QPainter* p = painter_for(Use::shape)) p->drawEllipse(shape_rect(box));
}

void Canvas::polygon(const std::vector<QPoint>& points) {
    if (recording_) record(CanvasOp::polygon, points);
    if (points.size() < 2 || outside(points)) return;
    if (QPainter* p = painter_for(Use::shape))
        p->drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
}

void Canvas::polyline(const std::vector<QPoint>& points) {
    if (recording_) record(CanvasOp::polyline, points);
    if (points.size() < 2 || outside(points)) return;
    QPainter* p = painter_for(Use::shape);
    if (!p) return;
    if (points.size() == 2 || (pen.width > 1 && pen.style != PenStyle::clear)) {
        if (points.size() == 2)
            draw_segment(p, points[0], points[1]);
        else
            p->drawPolyline(points.data(), static_cast<int>(points.size()));
        return;
    }
    // As line_to: the last point is left out.
    QPolygon poly(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        poly[static_cast<int>(i)] = points[i];
    QPoint& last = poly.last();
    QPoint before = poly[poly.size() - 2];
    if (last == before)
        poly.removeLast();
    else
        last = point_before(before, last);
    p->drawPolyline(poly);
}

void Canvas::draw_arc(bool pie, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    QRect box = box_of(x1, y1, x2, y2);
    if (box.isEmpty() || outside(box, pen_margin())) return;
    QPainter* p = painter_for(Use::shape);
    if (!p) return;
    QRect r = shape_rect(box);
    QRectF geometry(box);
    double start = ellipse_angle(geometry, x3, y3);
    double span = ellipse_angle(geometry, x4, y4) - start;
    while (span <= 0) // the same ray twice gives the whole ellipse
        span += 360;
    int a = static_cast<int>(std::lround(start * 16));
    int alen = static_cast<int>(std::lround(span * 16));
    if (pie)
        p->drawPie(r, a, alen);
    else
        p->drawArc(r, a, alen);
}

void Canvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (recording_) record(CanvasOp::arc, {QPoint(x1, y1), QPoint(x2, y2), QPoint(x3, y3), QPoint(x4, y4)});
    draw_arc(false, x1, y1, x2, y2, x3, y3, x4, y4);
}

void Canvas::pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (recording_) record(CanvasOp::pie, {QPoint(x1, y1), QPoint(x2, y2), QPoint(x3, y3), QPoint(x4, y4)});
    draw_arc(true, x1, y1, x2, y2, x3, y3, x4, y4);
}

void Canvas::text_out(int x, int y, const std::string& text) {
    if (recording_) record(CanvasOp::text_out, {QPoint(x, y)}, text);
    const CanvasFontEntry& e = font_entry();
    pos_ = QPoint(x, y);
    // Glyphs may reach beyond their cell (italics, accents): a cell's height around it is kept.
    // A text that lies outside however wide it may be is not even looked up: the pen position
    // gets its width only when it is next asked for.
    const int widest = e.widest_byte * static_cast<int>(text.size());
    if (text.empty() || !paintable() ||
        outside(x - e.height, y - e.height, x + widest + e.height, y + 2 * e.height)) {
        pending_entry_ = &e;
        pending_text_.assign(text);
        width_pending_ = true;
        return;
    }
    width_pending_ = false;
    // On a picture the text is drawn from its kept layout; a printer lays it out for itself.
    const CanvasText& t = on_picture_ ? e.laid_out(text) : e.measure(text);
    const int w = t.width;
    pos_.rx() += w;
    if (outside(x - e.height, y - e.height, x + w + e.height, y + 2 * e.height)) return;
    QPainter* p = painter_for(Use::text);
    if (!p) return;
    if (brush.style == BrushStyle::solid && w > 0) p->fillRect(QRect(x, y, w, e.height), brush.colour);
    if (t.layout)
        p->drawStaticText(QPoint(x, y), *t.layout); // placed by the top of its line
    else
        p->drawText(QPoint(x, y + e.ascent), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void Canvas::settle_pen_pos() const {
    if (!width_pending_) return;
    width_pending_ = false;
    pos_.rx() += pending_entry_->width_of(pending_text_);
}

int Canvas::text_width(const std::string& text) const {
    return font_entry().width_of(text);
}

int Canvas::widest_text(size_t bytes) const {
    return font_entry().widest_byte * static_cast<int>(bytes);
}

int Canvas::text_height(const std::string&) const {
    return font_entry().height;
}

void Canvas::draw_image(int x, int y, const QImage& image) {
    if (recording_) {
        record(CanvasOp::draw_image, {QPoint(x, y)});
        ops_.back().image_size = image.size();
        ops_.back().image = image;
    }
    if (image.isNull() || outside(QRect(QPoint(x, y), image.size()), 0)) return;
    if (QPainter* p = painter_for(Use::copy)) p->drawImage(QPoint(x, y), image);
}

void Canvas::stretch_draw(int x1, int y1, int x2, int y2, const QImage& image) {
    if (recording_) {
        record(CanvasOp::stretch_draw, {QPoint(x1, y1), QPoint(x2, y2)});
        ops_.back().image_size = image.size();
        ops_.back().image = image;
    }
    QRect box = box_of(x1, y1, x2, y2);
    if (image.isNull() || box.isEmpty() || outside(box, 0)) return;
    if (QPainter* p = painter_for(Use::copy)) p->drawImage(box, image);
}

void Canvas::fill(const QColor& colour) {
    if (recording_) {
        record(CanvasOp::fill, {});
        ops_.back().brush = CanvasBrush{colour, BrushStyle::solid};
    }
    if (QPainter* p = painter_for(Use::copy)) p->fillRect(QRect(0, 0, width(), height()), colour);
}
