// The canvas's own (see README.md here): rasterising. The picture is brought up to the display
// list by drawing again only the tiles whose hashes differ from those of the picture shown: the
// differing tiles become rectangles (runs of tiles in a row, joined down a column), and each
// rectangle is drawn through a clip of its own with the operations that meet it, in the list's
// order (the whole list without a clip when more than two thirds of the tiles differ). Every
// operation, from the list or straight (a canvas without a list, a printer), is drawn by the one
// function Canvas::draw: through QPainter with its state applied only where it changed, or, where
// the pixels are the same, written straight into the picture's pixels (solid opaque fills and
// spans, and the faces and thin lines of face_raster.h), which costs no painter state.
#include "platform/canvas.h"

#include <QColorSpace>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRect>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/canvas_fonts.h"
#include "platform/canvas_pens.h"
#include "platform/canvas_values.h"
#include "platform/display_list.h"
#include "platform/face_raster.h"
#include "platform/pixel_rows.h"

using namespace canvas_detail;

namespace {

// A shape outlined by a one-pixel pen in QRect(x, y, w, h) covers w + 1 columns, and one without
// outline covers w: the outlined shape then fills the whole box, the other one pixel less.
QRect shape_rect(const QRect& box) {
    return QRect(box.x(), box.y(), box.width() - 1, box.height() - 1);
}

int sign(int v) {
    return (v > 0) - (v < 0);
}

// Every pixel a segment from `from` to `to` may paint with a pen of margin `m`.
QRect segment_box(QPoint from, QPoint to, int m) {
    return QRect(QPoint(std::min(from.x(), to.x()) - m, std::min(from.y(), to.y()) - m),
                 QPoint(std::max(from.x(), to.x()) + m, std::max(from.y(), to.y()) + m));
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

QColor colour_of(std::uint64_t c) {
    return QColor::fromRgba64(QRgba64::fromRgba64(c));
}

bool uses_brush(DrawOp::Kind k) {
    return k == DrawOp::rectangle || k == DrawOp::ellipse || k == DrawOp::polygon || k == DrawOp::pie;
}

// A thin dashed or dotted outline of several strokes: the stroker skips the strokes a clip leaves
// out without stepping on in the dash pattern, so it is only drawn with its every pixel inside the clip.
// In line: asked of every operation of the list when tiles are drawn again.
[[gnu::always_inline]] inline bool dashed_outline(const DrawOp& op) {
    const bool styled = op.pen_width <= 1 && op.pen_style != static_cast<std::uint8_t>(PenStyle::solid) &&
                        op.pen_style != static_cast<std::uint8_t>(PenStyle::clear);
    if (!styled) return false;
    switch (op.kind) {
    case DrawOp::rectangle:
    case DrawOp::ellipse:
    case DrawOp::polygon:
    case DrawOp::arc:
    case DrawOp::pie:
        return true;
    case DrawOp::polyline:
        return op.count > 2;
    default:
        return false;
    }
}

QRect box_rect(const DrawOp& op) {
    return QRect(op.v[0], op.v[1], op.v[2], op.v[3]);
}

// Every pixel a text may touch: glyphs reach beyond their cell (italics, accents), a cell's height
// around it is kept.
QRect text_box(int x, int y, int w, int h) {
    return QRect(QPoint(x - h, y - h), QPoint(x + w + h, y + 2 * h));
}

// Whether two rectangles, neither empty, share a pixel.
inline bool overlap(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Whether the rectangle shares a pixel with one of `n` others.
inline bool meets_any(const QRect* clips, size_t n, const QRect& r) {
    for (size_t i = 0; i < n; ++i)
        if (overlap(clips[i], r)) return true;
    return false;
}

// Whether nothing of the box lies on or beyond the clip's edges.
bool strictly_inside(const QRect& box, const QRect& clip) {
    return box.left() > clip.left() && box.right() < clip.right() && box.top() > clip.top() &&
           box.bottom() < clip.bottom();
}

// A glyph the painter's clip cuts through costs the raster engine a table of the clip's rows as
// tall as the whole picture, made afresh for each clip rectangle. A text a redrawn rectangle cuts
// through is drawn instead on a small picture holding a copy of the pixels under it, whose own
// edges do the cutting, and what lies inside the rectangle is copied back: the same glyphs
// blended on the same pixels.
void draw_cut_text(const QImage& picture, uchar* bits, qsizetype bytes_per_line, const QRect& clip,
                   const QRect& box, QPoint at, const CanvasFontEntry& e, const QStaticText& layout,
                   std::uint64_t colour) {
    const QRect b = box & clip;
    if (b.isEmpty()) return;
    // Kept for the program's life, painted on all along, as large as the largest cut.
    struct Scratch {
        QImage image;
        QPainter painter;
        const CanvasFontEntry* font = nullptr;
        std::uint64_t colour = 0;
        bool coloured = false;
    };
    static Scratch* scratch = new Scratch;
    QImage& own_image = scratch->image;
    QPainter& p = scratch->painter;
    if (own_image.format() != picture.format() || own_image.width() < b.width() ||
        own_image.height() < b.height() || own_image.colorSpace() != picture.colorSpace()) {
        if (p.isActive()) p.end();
        own_image = QImage(std::max(own_image.width(), std::max(b.width(), 256)),
                           std::max(own_image.height(), std::max(b.height(), 64)), picture.format());
        own_image.setColorSpace(picture.colorSpace());
        scratch->font = nullptr;
        scratch->coloured = false;
    }
    if (!p.isActive()) p.begin(&own_image);
    uchar* own = own_image.bits();
    const qsizetype own_line = own_image.bytesPerLine();
    const size_t row_bytes = static_cast<size_t>(b.width()) * 4;
    for (int r = 0; r < b.height(); ++r)
        std::memcpy(own + r * own_line, bits + (b.y() + r) * bytes_per_line + b.x() * 4, row_bytes);
    if (scratch->font != &e) {
        p.setFont(e.font);
        scratch->font = &e;
    }
    if (!scratch->coloured || scratch->colour != colour) {
        p.setPen(colour_of(colour));
        scratch->colour = colour;
        scratch->coloured = true;
    }
    // Glyphs outside the cut are left out, not blended in vain.
    p.setClipRect(QRect(QPoint(0, 0), b.size()));
    p.drawStaticText(at - b.topLeft(), layout);
    for (int r = 0; r < b.height(); ++r)
        std::memcpy(bits + (b.y() + r) * bytes_per_line + b.x() * 4, own + r * own_line, row_bytes);
}

} // namespace

// The picture's own pixels: opaque solid fills are written straight into them, within the clip.
struct Canvas::Direct {
    uchar* bits = nullptr;
    qsizetype bytes_per_line = 0;
    const std::vector<QRect>* clip = nullptr;
    QRect device;

    // Faces and thin lines written straight too (see face_raster.h).
    FacePicture face() const {
        return {reinterpret_cast<std::uint32_t*>(bits), bytes_per_line / 4, device, clip->data(), clip->size()};
    }

    void fill(const QRect& r, std::uint64_t colour) const {
        const quint32 value = QRgba64::fromRgba64(colour).toArgb32();
        for (const QRect& c : *clip) {
            const QRect x = r & c;
            if (x.isEmpty()) continue;
            for (int y = x.top(); y <= x.bottom(); ++y) {
                quint32* row = reinterpret_cast<quint32*>(bits + static_cast<qsizetype>(y) * bytes_per_line);
                fill_pixels(row + x.left(), x.width(), value);
            }
        }
    }
};

// --- The painter ---

void Canvas::end_painter() {
    if (painter_ && painter_->isActive()) painter_->end();
}

void Canvas::end_paint() {
    unshown_ += rasterise_list();
    end_painter();
}

QPainter* Canvas::begin_paint() {
    if (painter_ && painter_->isActive()) return painter_.get();
    if (!paintable()) return nullptr;
    if (!painter_) painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(device_)) return nullptr;
    painter_->setRenderHint(QPainter::Antialiasing, false);
    view_ = QRect(0, 0, device_->width(), device_->height());
    pen_applied_ = brush_applied_ = xor_applied_ = text_colour_applied_ = false;
    painter_font_ = nullptr;
    return painter_.get();
}

void Canvas::apply(QPainter* p, Use use, const DrawOp& op) {
    const bool want_xor = use == Use::shape && op.pen_mode == static_cast<std::uint8_t>(PenMode::xor_);
    if (want_xor != xor_applied_) {
        p->setCompositionMode(want_xor ? QPainter::RasterOp_SourceXorDestination
                                       : QPainter::CompositionMode_SourceOver);
        xor_applied_ = want_xor;
    }
    if (use == Use::shape) {
        const AppliedPen pen_now{op.pen_colour, op.pen_width, op.pen_style};
        if (!pen_applied_ || !(pen_now == applied_pen_)) {
            p->setPen(
                make_pen(CanvasPen{colour_of(op.pen_colour), op.pen_width,
                                   static_cast<PenStyle>(op.pen_style), static_cast<PenMode>(op.pen_mode)}));
            applied_pen_ = pen_now;
            pen_applied_ = true;
            text_colour_applied_ = false;
        }
        const AppliedBrush brush_now{op.brush_colour, op.brush_style};
        if (uses_brush(op.kind) && (!brush_applied_ || !(brush_now == applied_brush_))) {
            p->setBrush(
                make_brush(CanvasBrush{colour_of(op.brush_colour), static_cast<BrushStyle>(op.brush_style)}));
            applied_brush_ = brush_now;
            brush_applied_ = true;
        }
    } else if (use == Use::text) {
        if (!text_colour_applied_ || applied_text_colour_ != op.pen_colour) {
            p->setPen(colour_of(op.pen_colour));
            applied_text_colour_ = op.pen_colour;
            text_colour_applied_ = true;
            pen_applied_ = false;
        }
        if (painter_font_ != op.font) {
            p->setFont(op.font->font);
            painter_font_ = op.font;
        }
    }
}

QPainter* Canvas::painter_for_straight() {
    changed();
    QPainter* p = begin_paint();
    if (p) drawn_straight_ = true;
    return p;
}

void Canvas::draw_frame_straight() {
    unshown_ += rasterise_list();
    list_->frame = DisplayList::Frame::direct;
    list_->forget_shown();
}

// --- Drawing an operation ---

void Canvas::draw_segment(QPainter* p, const DrawOp& op, QPoint from, QPoint to) {
    if (from == to) return;
    if (op.pen_width > 1 && op.pen_style != static_cast<std::uint8_t>(PenStyle::clear)) {
        p->drawLine(from, to);
        return;
    }
    QPoint last = point_before(from, to);
    if (last == from)
        p->drawPoint(from);
    else
        p->drawLine(from, last);
}

bool Canvas::straight_only(const DrawOp& op, const QPoint* points) const {
    switch (op.kind) {
    case DrawOp::span:
        return true;
    case DrawOp::fill:
        return opaque(op.brush_colour);
    case DrawOp::fill_rect:
        return op.brush_style == static_cast<std::uint8_t>(BrushStyle::solid) && opaque(op.brush_colour);
    case DrawOp::polygon:
        return face_raster::takes_listed_polygon(op, points);
    case DrawOp::run:
        // Its rows and columns are spans, its other segments lines of face_raster (the last pixel
        // of each lies between its ends).
        return face_raster::draws_pen(op) && face_raster::within_range(points, op.count);
    default:
        return false;
    }
}

void Canvas::draw(QPainter* p, const DrawOp& op, const QPoint* points, std::string_view text,
                  const QImage* image, const Direct* direct) {
    switch (op.kind) {
    case DrawOp::span:
        if (direct) {
            direct->fill(box_rect(op), op.pen_colour);
        } else {
            apply(p, Use::copy, op);
            p->fillRect(box_rect(op), colour_of(op.pen_colour));
        }
        break;
    case DrawOp::segment:
        apply(p, Use::shape, op);
        draw_segment(p, op, QPoint(op.v[0], op.v[1]), QPoint(op.v[2], op.v[3]));
        break;
    case DrawOp::run: {
        const int m = op.pen_width > 1 ? op.pen_width : 1;
        // A thin solid pen draws each line alone, whatever the order: the lines are handed over
        // together, the painter's work for a call done once.
        const bool together = op.pen_width <= 1 && op.pen_style == static_cast<std::uint8_t>(PenStyle::solid);
        const bool straight = direct && face_raster::draws_pen(op);
        run_lines_.clear();
        for (std::uint32_t i = 0; i + 1 < op.count; i += 2) {
            const QPoint from = points[i], to = points[i + 1];
            if (op.v[4] && (from.x() == to.x() || from.y() == to.y())) {
                const QRect r = row_or_column(from, to);
                if (run_clips_ && !meets_any(run_clips_, run_clip_count_, r)) continue;
                if (direct) {
                    direct->fill(r, op.pen_colour);
                } else {
                    apply(p, Use::copy, op);
                    p->fillRect(r, colour_of(op.pen_colour));
                }
            } else {
                if (run_clips_ && !meets_any(run_clips_, run_clip_count_, segment_box(from, to, m))) continue;
                if (together && from != to) {
                    const QPoint last = point_before(from, to);
                    const QPoint ends[] = {from, last};
                    if (straight && face_raster::fits(ends, 2)) {
                        face_raster::line(direct->face(), from, last, QRgba64::fromRgba64(op.pen_colour).toArgb32());
                        continue;
                    }
                    if (last != from) {
                        run_lines_.emplace_back(from, last);
                        continue;
                    }
                }
                apply(p, Use::shape, op);
                draw_segment(p, op, from, to);
            }
        }
        if (!run_lines_.empty()) {
            apply(p, Use::shape, op);
            p->drawLines(run_lines_.data(), static_cast<int>(run_lines_.size()));
        }
        break;
    }
    case DrawOp::rectangle:
        apply(p, Use::shape, op);
        p->drawRect(shape_rect(box_rect(op)));
        break;
    case DrawOp::ellipse:
        apply(p, Use::shape, op);
        p->drawEllipse(shape_rect(box_rect(op)));
        break;
    case DrawOp::fill_rect:
        if (op.brush_style == static_cast<std::uint8_t>(BrushStyle::solid)) {
            if (direct && opaque(op.brush_colour)) {
                direct->fill(box_rect(op), op.brush_colour);
            } else {
                apply(p, Use::copy, op);
                p->fillRect(box_rect(op), colour_of(op.brush_colour));
            }
        } else {
            apply(p, Use::copy, op);
            p->fillRect(box_rect(op), make_brush(CanvasBrush{colour_of(op.brush_colour),
                                                             static_cast<BrushStyle>(op.brush_style)}));
        }
        break;
    case DrawOp::polygon:
        if (direct && face_raster::draw_listed_polygon(op, points, direct->face())) break;
        apply(p, Use::shape, op);
        p->drawPolygon(points, static_cast<int>(op.count), Qt::OddEvenFill);
        break;
    case DrawOp::polyline: {
        apply(p, Use::shape, op);
        const bool wide = op.pen_width > 1 && op.pen_style != static_cast<std::uint8_t>(PenStyle::clear);
        if (op.count == 2) {
            draw_segment(p, op, points[0], points[1]);
        } else if (wide) {
            p->drawPolyline(points, static_cast<int>(op.count));
        } else {
            // As line_to: the last point is left out.
            QPolygon poly(static_cast<int>(op.count));
            for (std::uint32_t i = 0; i < op.count; ++i)
                poly[static_cast<int>(i)] = points[i];
            QPoint& last = poly.last();
            const QPoint before = poly[poly.size() - 2];
            if (last == before)
                poly.removeLast();
            else
                last = point_before(before, last);
            p->drawPolyline(poly);
        }
        break;
    }
    case DrawOp::arc:
    case DrawOp::pie:
        apply(p, Use::shape, op);
        if (op.kind == DrawOp::pie)
            p->drawPie(shape_rect(box_rect(op)), op.v[4], op.v[5]);
        else
            p->drawArc(shape_rect(box_rect(op)), op.v[4], op.v[5]);
        break;
    case DrawOp::text: {
        const CanvasFontEntry& e = *op.font;
        const QRect cell(op.v[0], op.v[1], op.v[2], op.v[3]);
        if (op.brush_style == static_cast<std::uint8_t>(BrushStyle::solid) && cell.width() > 0) {
            if (direct && opaque(op.brush_colour)) {
                direct->fill(cell, op.brush_colour);
            } else {
                apply(p, Use::text, op);
                p->fillRect(cell, colour_of(op.brush_colour));
            }
        }
        apply(p, Use::text, op);
        // On a picture the text is drawn from its kept layout; a printer lays it out for itself.
        const CanvasText& t = on_picture_ ? e.laid_out(text) : e.measure(text);
        if (t.layout && direct && run_clips_ && !glyphs_through_clip_ &&
            !strictly_inside(t.ink.translated(cell.topLeft()), run_clips_[0])) {
            draw_cut_text(*static_cast<const QImage*>(device_), direct->bits, direct->bytes_per_line, run_clips_[0],
                          text_box(cell.x(), cell.y(), cell.width(), e.height), cell.topLeft(), e, *t.layout,
                          op.pen_colour);
        } else if (t.layout) {
            p->drawStaticText(cell.topLeft(), *t.layout); // placed by the top of its line
            glyphs_through_clip_ = run_clips_ != nullptr;
        } else
            p->drawText(QPoint(cell.x(), cell.y() + e.ascent),
                        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        break;
    }
    case DrawOp::image:
        apply(p, Use::copy, op);
        p->drawImage(QPoint(op.v[0], op.v[1]), *image);
        break;
    case DrawOp::stretch:
        apply(p, Use::copy, op);
        p->drawImage(box_rect(op), *image);
        break;
    case DrawOp::fill:
        if (direct && opaque(op.brush_colour)) {
            direct->fill(view_, op.brush_colour);
        } else {
            apply(p, Use::copy, op);
            p->fillRect(QRect(0, 0, width(), height()), colour_of(op.brush_colour));
        }
        break;
    }
}

// --- Rasterising the tiles that differ ---

QRegion Canvas::rasterise() {
    stats_ = {};
    QRegion r = rasterise_list();
    if (!unshown_.isEmpty()) {
        r += unshown_;
        unshown_ = QRegion();
    }
    return r;
}

QRegion Canvas::rasterise_list() {
    close_run();
    QRegion region;
    if (list_ && list_->pending && paintable() &&
        (list_->frame == DisplayList::Frame::listing || list_->frame == DisplayList::Frame::awaiting_first)) {
        const std::vector<int>& differing = list_->differing_tiles();
        stats_.tiles = list_->tiles();
        stats_.tiles_differing = static_cast<int>(differing.size());
        stats_.operations = list_->ops().size();
        if (!differing.empty()) region = draw_tiles(differing);
        stats_.region = region;
        list_->mark_shown();
    }
    if (drawn_straight_) {
        drawn_straight_ = false;
        if (paintable()) region = QRegion(0, 0, width(), height());
    }
    return region;
}

QRegion Canvas::draw_tiles(const std::vector<int>& differing) {
    auto* picture = on_picture_ ? static_cast<QImage*>(device_) : nullptr;
    // Each rasterising has a painter of its own, its clip never switched off: a painter whose clip
    // was switched off and set again can leave raster-op outlines unclipped. Pixels written straight
    // must be the ones the painter paints on: the picture has its own before the painter holds them.
    end_painter();
    Direct direct;
    const bool straight = picture && (picture->format() == QImage::Format_RGB32 ||
                                      picture->format() == QImage::Format_ARGB32_Premultiplied);
    if (straight) {
        direct.bits = picture->bits();
        direct.bytes_per_line = picture->bytesPerLine();
        direct.device = picture->rect();
    }
    changed();
    QPainter* p = begin_paint();
    if (!p) return {};
    // The tiles are drawn again, each operation only where it meets them, unless more than two
    // thirds of them differ: beyond that drawing the whole list costs less (measured on the full
    // document with everything changing, and on cells of many moving robots).
    const bool whole = !list_->shown_known() || differing.size() * 3 > static_cast<size_t>(list_->tiles()) * 2;
    stats_.whole = whole;
    std::vector<QRect> clip;
    QRegion region;
    int left = 0, top = 0, right = -1, bottom = -1;
    if (whole) {
        clip.push_back(view_);
        region = view_;
    } else {
        const int across = (view_.width() + DisplayList::tile - 1) / DisplayList::tile;
        marked_tiles_.assign(static_cast<size_t>(list_->tiles()), 0);
        for (int t : differing)
            marked_tiles_[static_cast<size_t>(t)] = 1;
        // A dashed outline drawn again is drawn whole: its tiles join those drawn again, and so
        // on while that reaches more of them.
        std::vector<int> tiles = differing;
        for (bool grown = true; grown;) {
            grown = false;
            for (const DrawOp& op : list_->ops()) {
                if (!dashed_outline(op) || !list_->meets(op, marked_tiles_)) continue;
                for (int y = op.tile_top; y <= op.tile_bottom; ++y)
                    for (int x = op.tile_left; x <= op.tile_right; ++x) {
                        std::uint8_t& m = marked_tiles_[static_cast<size_t>(y * across + x)];
                        if (!m) {
                            m = 1;
                            tiles.push_back(y * across + x);
                            grown = true;
                        }
                    }
            }
        }
        std::sort(tiles.begin(), tiles.end());
        stats_.tiles_differing = static_cast<int>(tiles.size());
        const std::vector<QRect> rows = list_->rectangles(tiles);
        region.setRects(rows.data(), static_cast<int>(rows.size()));
        // Runs of tiles over the same columns in rows one below the other are one rectangle of the
        // clip (a band's sides, a column of changes): fewer rectangles, fewer operations meeting
        // several, and fewer changes of the painter's clip.
        for (const QRect& r : rows) {
            auto below = std::find_if(clip.begin(), clip.end(), [&r](const QRect& c) {
                return c.left() == r.left() && c.right() == r.right() && c.bottom() + 1 == r.top();
            });
            if (below != clip.end())
                below->setBottom(r.bottom());
            else
                clip.push_back(r);
        }
        rect_of_tile_.assign(static_cast<size_t>(list_->tiles()), -1);
        for (size_t i = 0; i < clip.size(); ++i) {
            const QRect& r = clip[i];
            const int l = r.left() >> DisplayList::tile_shift, rt = r.right() >> DisplayList::tile_shift;
            for (int y = r.top() >> DisplayList::tile_shift; y <= r.bottom() >> DisplayList::tile_shift; ++y)
                for (int x = l; x <= rt; ++x)
                    rect_of_tile_[static_cast<size_t>(y * across + x)] = static_cast<int>(i);
        }
        left = across;
        top = list_->tiles();
        for (int t : tiles) {
            left = std::min(left, t % across);
            right = std::max(right, t % across);
            top = std::min(top, t / across);
            bottom = std::max(bottom, t / across);
        }
    }
    std::vector<QRect> one(1, view_);
    direct.clip = whole ? &clip : &one;
    const std::vector<DrawOp>& ops = list_->ops();
    auto draw_op = [&](const DrawOp& op) {
        const QPoint* points =
            op.kind == DrawOp::polygon || op.kind == DrawOp::polyline || op.kind == DrawOp::run
                ? list_->points(op)
                : nullptr;
        const std::string_view text = op.kind == DrawOp::text ? list_->text(op) : std::string_view();
        const QImage* image =
            op.kind == DrawOp::image || op.kind == DrawOp::stretch ? &list_->image(op) : nullptr;
        draw(p, op, points, text, image, straight ? &direct : nullptr);
    };
    if (whole) {
        for (const DrawOp& op : ops)
            draw_op(op);
        stats_.drawn = ops.size();
        end_painter();
        return region;
    }
    // Tiles are drawn again through one rectangle of the clip at a time: the raster engine draws a
    // shape clipped to a rectangle many times faster than one clipped to a region of many, and each
    // new clip costs it a table of the clip's rows for the next glyphs. The rectangles do not
    // overlap, so every pixel is drawn by the same operations in the same order as through the
    // region whether the rectangles are drawn one after the other, each with the operations meeting
    // it in the list's order, or the operations in the list's order, each through the rectangles it
    // meets. Where texts are drawn again, the rectangles are drawn one after the other and the clip
    // is set once a rectangle. Otherwise (the 3D view: faces, outlines, spans and fills) the
    // operations are drawn in order: one drawn straight is worked out once for all its rectangles.
    // A dashed outline is drawn once through one rectangle holding it whole (its tiles are all drawn
    // again): drawing by rectangles, the rectangles it spans are then drawn together, an operation
    // at a time, in the list's order.
    const int across = (view_.width() + DisplayList::tile - 1) / DisplayList::tile;
    group_of_.resize(clip.size());
    for (size_t i = 0; i < clip.size(); ++i)
        group_of_[i] = static_cast<int>(i);
    auto group = [this](int r) {
        while (group_of_[static_cast<size_t>(r)] != r)
            r = group_of_[static_cast<size_t>(r)] =
                group_of_[static_cast<size_t>(group_of_[static_cast<size_t>(r)])];
        return r;
    };
    pieces_.clear();
    std::vector<int> meeting;
    bool texts = false;
    for (size_t i = 0; i < ops.size(); ++i) {
        const DrawOp& op = ops[i];
        if (op.tile_right < left || op.tile_left > right || op.tile_bottom < top || op.tile_top > bottom)
            continue;
        meeting.clear();
        for (int y = op.tile_top; y <= op.tile_bottom; ++y)
            for (int x = op.tile_left; x <= op.tile_right; ++x) {
                const int r = rect_of_tile_[static_cast<size_t>(y * across + x)];
                if (r >= 0 && std::find(meeting.begin(), meeting.end(), r) == meeting.end())
                    meeting.push_back(r);
            }
        if (meeting.empty()) continue;
        ++stats_.drawn;
        texts |= op.kind == DrawOp::text;
        const auto at = static_cast<std::uint32_t>(i);
        if (meeting.size() > 1 && dashed_outline(op)) {
            for (int r : meeting)
                group_of_[static_cast<size_t>(group(r))] = group(meeting[0]);
            const QRect whole_op(op.tile_left * DisplayList::tile, op.tile_top * DisplayList::tile,
                                 (op.tile_right - op.tile_left + 1) * DisplayList::tile,
                                 (op.tile_bottom - op.tile_top + 1) * DisplayList::tile);
            pieces_.push_back(TilePiece{whole_op & view_, meeting[0], at});
            continue;
        }
        for (int r : meeting)
            pieces_.push_back(TilePiece{clip[static_cast<size_t>(r)], r, at});
    }
    QRect clipped; // the painter's clip
    if (!texts) {
        draw_by_operation(p, ops, straight ? &direct : nullptr, one, clipped);
        end_painter();
        return region;
    }
    for (TilePiece& piece : pieces_)
        piece.group = group(piece.group);
    // By rectangle (or rectangles drawn together), each in the list's order: counted, then placed.
    group_start_.assign(clip.size() + 1, 0);
    for (const TilePiece& piece : pieces_)
        ++group_start_[static_cast<size_t>(piece.group) + 1];
    for (size_t g = 1; g < group_start_.size(); ++g)
        group_start_[g] += group_start_[g - 1];
    by_rectangle_.resize(pieces_.size());
    for (const TilePiece& piece : pieces_)
        by_rectangle_[static_cast<size_t>(group_start_[static_cast<size_t>(piece.group)]++)] = piece;
    run_clips_ = &clipped;
    run_clip_count_ = 1;
    for (size_t k = 0; k < by_rectangle_.size(); ++k) {
        const TilePiece& piece = by_rectangle_[k];
        if (piece.clip != clipped) {
            p->setClipRect(piece.clip);
            clipped = piece.clip;
            one[0] = piece.clip;
            // The painter's first glyphs through a new clip cost it a table of the clip's rows as
            // tall as the picture, worth making for several texts; for a few, those the clip cuts
            // through are drawn on a picture of their own (see draw_cut_text).
            constexpr int several = 4;
            int texts = 0;
            for (size_t j = k; j < by_rectangle_.size() && texts < several; ++j) {
                if (by_rectangle_[j].clip != clipped) break;
                texts += ops[by_rectangle_[j].op].kind == DrawOp::text;
            }
            glyphs_through_clip_ = texts >= several;
        }
        draw_op(ops[piece.op]);
    }
    run_clips_ = nullptr;
    run_clip_count_ = 0;
    end_painter();
    return region;
}

void Canvas::draw_by_operation(QPainter* p, const std::vector<DrawOp>& ops, Direct* direct, std::vector<QRect>& one,
                               QRect& clipped) {
    for (size_t k = 0; k < pieces_.size();) {
        const DrawOp& op = ops[pieces_[k].op];
        size_t end = k + 1;
        while (end < pieces_.size() && pieces_[end].op == pieces_[k].op)
            ++end;
        const QPoint* points = op.kind == DrawOp::polygon || op.kind == DrawOp::polyline || op.kind == DrawOp::run
                                   ? list_->points(op)
                                   : nullptr;
        const QImage* image = op.kind == DrawOp::image || op.kind == DrawOp::stretch ? &list_->image(op) : nullptr;
        if (direct && straight_only(op, points)) {
            op_clips_.clear();
            for (size_t j = k; j < end; ++j)
                op_clips_.push_back(pieces_[j].clip);
            direct->clip = &op_clips_;
            run_clips_ = op_clips_.data();
            run_clip_count_ = op_clips_.size();
            draw(p, op, points, {}, image, direct);
        } else {
            if (direct) direct->clip = &one;
            for (size_t j = k; j < end; ++j) {
                const QRect& c = pieces_[j].clip;
                if (c != clipped) {
                    p->setClipRect(c);
                    clipped = c;
                    one[0] = c;
                }
                run_clips_ = &clipped;
                run_clip_count_ = 1;
                draw(p, op, points, {}, image, direct);
            }
        }
        k = end;
    }
    run_clips_ = nullptr;
    run_clip_count_ = 0;
}
