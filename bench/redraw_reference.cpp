/*
 * Turns a recorded list of canvas primitives into a flat list of ready-made painter steps, then
 * replays them on a QImage through QPainter. The constructor drops primitives that lie wholly
 * outside the picture or draw nothing. It resolves pens and brushes into shared tables, pulls thin
 * line ends back one pixel, converts arc end points into angles and lays out texts once. paint()
 * walks the steps in order and changes the pen, brush, font or xor mode only when a step needs a
 * different one. differing_pixels compares the result against another picture.
 */
#include "redraw_reference.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/canvas_fonts.h"
#include "platform/canvas_pens.h"

namespace {

// Normalised box whose width and height are the plain coordinate differences, so right() is one
// short of the far point: (10,10),(20,30) gives width 10, height 20, right() 19.
QRect box_of(QPoint p1, QPoint p2) {
    return QRect(std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y()), std::abs(p2.x() - p1.x()),
                 std::abs(p2.y() - p1.y()));
}

// Shrinks by one because QPainter's outlined rectangle covers width+1 pixels, so the 10x20 box
// above is drawn over x 10..19 and y 10..29.
QRect shape_rect(const QRect& box) {
    return QRect(box.x(), box.y(), box.width() - 1, box.height() - 1);
}

int sign(int v) {
    return (v > 0) - (v < 0);
}

// The pixel one step short of to along the longer axis, the other coordinate interpolated: from
// (0,0) to (10,4) gives x 9, y lround(3.6) = 4. When the two points are adjacent the result equals
// from. The points must differ, otherwise dx is zero and the division fails.
QPoint point_before(QPoint from, QPoint to) {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    if (std::abs(dx) >= std::abs(dy)) {
        const int x = to.x() - sign(dx);
        return QPoint(x, from.y() + static_cast<int>(std::lround(static_cast<double>(x - from.x()) * dy / dx)));
    }
    const int y = to.y() - sign(dy);
    return QPoint(from.x() + static_cast<int>(std::lround(static_cast<double>(y - from.y()) * dx / dy)), y);
}

// Parametric angle of p on the ellipse in degrees, y flipped so counterclockwise is positive as
// QPainter expects; 0 for a flat box or the centre itself.
double ellipse_angle(const QRectF& r, QPoint p) {
    const double rx = r.width() / 2.0, ry = r.height() / 2.0;
    const double dx = p.x() - r.center().x(), dy = r.center().y() - p.y();
    if (rx <= 0 || ry <= 0 || (dx == 0 && dy == 0)) return 0;
    return std::atan2(dy / ry, dx / rx) * 180.0 / std::numbers::pi;
}

// Wide visible pens keep their end pixel; only one-pixel lines get it pulled back.
bool wide(const CanvasPen& p) {
    return p.width > 1 && p.style != PenStyle::clear;
}

// Extra pixels around a shape's box when testing whether its outline can reach the picture.
int margin(const CanvasPen& p) {
    return p.width > 1 ? p.width : 1;
}

// Inclusive edges; the picture is taken to start at the origin.
bool outside(const QRect& picture, int left, int top, int right, int bottom) {
    return right < 0 || bottom < 0 || left >= picture.width() || top >= picture.height();
}

// points must not be empty; callers pass at least two.
bool outside(const QRect& picture, const std::vector<QPoint>& points, int m) {
    int l = points[0].x(), r = l, t = points[0].y(), b = t;
    for (const QPoint& q : points) {
        l = std::min(l, q.x());
        r = std::max(r, q.x());
        t = std::min(t, q.y());
        b = std::max(b, q.y());
    }
    return outside(picture, l - m, t - m, r + m, b + m);
}

} // namespace

// Equal pens share one index, so consecutive steps with the same pen skip setPen in paint(); the
// search is linear in the number of distinct pens.
int ReferenceReplay::pen_index(const QPen& pen) {
    for (size_t i = 0; i < pens_.size(); ++i)
        if (pens_[i] == pen) return static_cast<int>(i);
    pens_.push_back(pen);
    return static_cast<int>(pens_.size() - 1);
}

int ReferenceReplay::brush_index(const QBrush& brush) {
    for (size_t i = 0; i < brushes_.size(); ++i)
        if (brushes_[i] == brush) return static_cast<int>(i);
    brushes_.push_back(brush);
    return static_cast<int>(brushes_.size() - 1);
}

// Each op yields at most one step; every continue drops the op.
ReferenceReplay::ReferenceReplay(const std::vector<CanvasOp>& ops, QSize size) {
    const QRect picture(QPoint(0, 0), size);
    std::vector<const CanvasFontEntry*> entries;
    for (const CanvasOp& op : ops) {
        Step s;
        s.xor_ = op.pen.mode == PenMode::xor_;
        const QRect box = op.points.size() >= 2 ? box_of(op.points[0], op.points[1]) : QRect();
        const int m = margin(op.pen);
        switch (op.kind) {
        // The line_to that follows carries both of its end points.
        case CanvasOp::move_to:
            continue;
        case CanvasOp::line_to: {
            const QPoint from = op.points[0], to = op.points[1];
            // left()+width() is the far end point itself, one past right(), because the end is
            // still tested for visibility.
            if (from == to || outside(picture, box.left() - m, box.top() - m, box.left() + box.width() + m,
                                      box.top() + box.height() + m))
                continue;
            s.pen = pen_index(make_pen(op.pen));
            s.a = from;
            if (wide(op.pen)) {
                s.draw = Draw::line;
                s.b = to;
            } else {
                s.b = point_before(from, to);
                s.draw = s.b == from ? Draw::point : Draw::line;
            }
            break;
        }
        // Outlines end at right() and bottom(), so those bound the test, widened by the pen
        // margin.
        case CanvasOp::rectangle:
        case CanvasOp::ellipse:
            if (box.isEmpty() || outside(picture, box.left() - m, box.top() - m, box.right() + m, box.bottom() + m))
                continue;
            s.draw = op.kind == CanvasOp::rectangle ? Draw::rect : Draw::ellipse;
            s.pen = pen_index(make_pen(op.pen));
            s.brush = brush_index(make_brush(op.brush));
            s.rect = shape_rect(box);
            break;
        // A fill has no pen, so no margin; it is always painted opaque, whatever the pen's mode.
        case CanvasOp::fill_rect:
            if (box.isEmpty() || op.brush.style == BrushStyle::clear ||
                outside(picture, box.left(), box.top(), box.right(), box.bottom()))
                continue;
            s.draw = Draw::fill_rect;
            s.xor_ = false;
            s.brush = brush_index(make_brush(op.brush));
            s.rect = box;
            break;
        // Covers the whole picture and is never culled.
        case CanvasOp::fill:
            s.draw = Draw::fill_rect;
            s.xor_ = false;
            s.brush = brush_index(QBrush(op.brush.colour));
            s.rect = picture;
            break;
        // A polygon keeps every point because it is closed and filled odd-even; a thin polyline
        // loses only its last pixel.
        case CanvasOp::polygon:
        case CanvasOp::polyline: {
            if (op.points.size() < 2 || outside(picture, op.points, m)) continue;
            s.pen = pen_index(make_pen(op.pen));
            QPolygon poly(static_cast<int>(op.points.size()));
            for (size_t i = 0; i < op.points.size(); ++i)
                poly[static_cast<int>(i)] = op.points[i];
            if (op.kind == CanvasOp::polygon) {
                s.draw = Draw::polygon;
                s.brush = brush_index(make_brush(op.brush));
            } else if (op.points.size() == 2) { // one segment, as a line
                if (op.points[0] == op.points[1]) continue;
                s.a = op.points[0];
                s.b = wide(op.pen) ? op.points[1] : point_before(op.points[0], op.points[1]);
                s.draw = s.b == s.a ? Draw::point : Draw::line;
                break;
            } else {
                s.draw = Draw::polyline;
                if (!wide(op.pen)) {
                    QPoint& last = poly.last();
                    const QPoint before = poly[poly.size() - 2];
                    // A repeated last point is dropped rather than pulled back, since point_before
                    // needs two distinct points.
                    if (last == before)
                        poly.removeLast();
                    else
                        last = point_before(before, last);
                }
            }
            s.item = static_cast<int>(polygons_.size());
            polygons_.push_back(poly);
            break;
        }
        // points[2] and points[3] mark the start and end directions of the arc.
        case CanvasOp::arc:
        case CanvasOp::pie: {
            if (box.isEmpty() || outside(picture, box.left() - m, box.top() - m, box.right() + m, box.bottom() + m))
                continue;
            s.draw = op.kind == CanvasOp::arc ? Draw::arc : Draw::pie;
            s.pen = pen_index(make_pen(op.pen));
            if (op.kind == CanvasOp::pie) s.brush = brush_index(make_brush(op.brush));
            s.rect = shape_rect(box);
            const QRectF geometry(box);
            const double start = ellipse_angle(geometry, op.points[2]);
            double span = ellipse_angle(geometry, op.points[3]) - start;
            // The span runs counterclockwise from start to end; start 90 and end 0 give -90, then
            // 270. Equal angles give a full 360.
            while (span <= 0)
                span += 360;
            // QPainter takes sixteenths of a degree: 90 becomes 1440.
            s.start = static_cast<int>(std::lround(start * 16));
            s.span = static_cast<int>(std::lround(span * 16));
            break;
        }
        case CanvasOp::text_out: {
            const CanvasFontEntry& e = canvas_font_entry(op.font, screen_dpi);
            const int w = e.width_of(op.text);
            const QPoint at = op.points[0];
            // One text height of slack on every side, two below, covers glyphs reaching past the
            // measured box.
            if (outside(picture, at.x() - e.height, at.y() - e.height, at.x() + w + e.height, at.y() + 2 * e.height))
                continue;
            s.draw = Draw::text;
            s.xor_ = false;
            s.a = at;
            // A solid brush means an opaque cell of the text's measured width and one line height
            // behind the glyphs.
            if (op.brush.style == BrushStyle::solid && w > 0) {
                s.cell = op.brush.colour;
                s.rect = QRect(at.x(), at.y(), w, e.height);
            }
            if (!op.text.empty()) {
                s.pen = pen_index(QPen(op.font.colour));
                // Fonts are shared by entry pointer; text_fonts_ runs parallel to texts_, so a
                // text's item indexes both.
                auto f = std::find(entries.begin(), entries.end(), &e);
                if (f == entries.end()) {
                    entries.push_back(&e);
                    fonts_.push_back(e.font);
                    f = entries.end() - 1;
                }
                QStaticText text(QString::fromStdString(op.text));
                text.setTextFormat(Qt::PlainText);
                text.prepare(QTransform(), e.font);
                s.item = static_cast<int>(texts_.size());
                texts_.push_back(text);
                text_fonts_.push_back(static_cast<int>(f - entries.begin()));
            } else if (!s.cell.isValid()) {
                continue;
            }
            break;
        }
        case CanvasOp::draw_image:
        case CanvasOp::stretch_draw:
            if (op.image.isNull()) continue;
            s.xor_ = false;
            s.item = static_cast<int>(images_.size());
            images_.push_back(op.image);
            if (op.kind == CanvasOp::draw_image) {
                s.draw = Draw::image;
                s.a = op.points[0];
                if (outside(picture, s.a.x(), s.a.y(), s.a.x() + op.image.width() - 1, s.a.y() + op.image.height() - 1))
                    continue;
            } else {
                if (box.isEmpty() || outside(picture, box.left(), box.top(), box.right(), box.bottom())) continue;
                s.draw = Draw::stretch;
                s.rect = box;
            }
            break;
        }
        steps_.push_back(s);
    }
}

void ReferenceReplay::paint(QImage& image) const {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // -2 matches no table index, so the first step that names a pen or brush always sets it.
    int pen = -2, brush = -2, font = -1;
    bool xor_ = false;
    for (const Step& s : steps_) {
        if (s.xor_ != xor_) {
            p.setCompositionMode(s.xor_ ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver);
            xor_ = s.xor_;
        }
        if (s.pen >= 0 && s.pen != pen) {
            p.setPen(pens_[static_cast<size_t>(s.pen)]);
            pen = s.pen;
        }
        // fillRect is handed its brush directly, so the painter's brush is left alone for fills.
        if (s.brush >= 0 && s.brush != brush && s.draw != Draw::fill_rect) {
            p.setBrush(brushes_[static_cast<size_t>(s.brush)]);
            brush = s.brush;
        }
        switch (s.draw) {
        case Draw::point:
            p.drawPoint(s.a);
            break;
        case Draw::line:
            p.drawLine(s.a, s.b);
            break;
        case Draw::rect:
            p.drawRect(s.rect);
            break;
        case Draw::ellipse:
            p.drawEllipse(s.rect);
            break;
        case Draw::fill_rect:
            p.fillRect(s.rect, brushes_[static_cast<size_t>(s.brush)]);
            break;
        case Draw::polygon:
            p.drawPolygon(polygons_[static_cast<size_t>(s.item)], Qt::OddEvenFill);
            break;
        case Draw::polyline:
            p.drawPolyline(polygons_[static_cast<size_t>(s.item)]);
            break;
        case Draw::arc:
            p.drawArc(s.rect, s.start, s.span);
            break;
        case Draw::pie:
            p.drawPie(s.rect, s.start, s.span);
            break;
        case Draw::text:
            // The cell goes down first so the glyphs land on top of it.
            if (s.cell.isValid()) p.fillRect(s.rect, s.cell);
            if (s.item >= 0) {
                const int f = text_fonts_[static_cast<size_t>(s.item)];
                if (f != font) {
                    p.setFont(fonts_[static_cast<size_t>(f)]);
                    font = f;
                }
                p.drawStaticText(s.a, texts_[static_cast<size_t>(s.item)]);
            }
            break;
        case Draw::image:
            p.drawImage(s.a, images_[static_cast<size_t>(s.item)]);
            break;
        case Draw::stretch:
            p.drawImage(s.rect, images_[static_cast<size_t>(s.item)]);
            break;
        }
    }
}

// Only the RGB bits are compared, alpha ignored; rows are read as 32-bit pixels, as in the RGB32
// pictures the benchmarks pass. A size mismatch counts every pixel of a.
long long differing_pixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return static_cast<long long>(a.width()) * a.height();
    long long n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            n += (ra[x] & 0xFFFFFF) != (rb[x] & 0xFFFFFF);
    }
    return n;
}
