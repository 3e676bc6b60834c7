#include "platform/canvas.h"

#include <QColorSpace>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QRect>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <type_traits>
#include <numbers>
#include <span>

#include "platform/canvas_fonts.h"
#include "platform/canvas_pens.h"
#include "platform/display_list.h"
#include "platform/face_raster.h"
#include "platform/pixel_rows.h"

// The texts measured in the frame before, in the order they were asked for: a frame asks for the
// same texts in the same order, so the i-th is most often the i-th of the frame before, found
// without a look-up in the font's cache (a few thousand entries apart in memory).
struct Canvas::MeasuredText {
    const CanvasFontEntry* font = nullptr;
    std::uint64_t drops = 0; // of the font's cache, when found
    std::string text;
    const CanvasText* measured = nullptr;
    // When the text was listed from here: the operation as listed (its corner, width and colours)
    // with its hash and box, and what else they and the tests against the picture depended on.
    // A text listed again with all of them alike is listed as it was, without working anything out.
    bool listed = false;
    bool on_picture = false;
    bool cut_outside = false;
    BrushStyle brush_style = BrushStyle::solid;
    std::uint64_t view = 0;                                  // the view's right and bottom edges
    std::uint64_t font_colour[2] = {}, brush_colour[2] = {}; // the QColors' bytes
    std::uint64_t hash = 0;
    QRect box;
    DrawOp op;
    QSize tiles_for; // the size of the list whose tiles op holds, if any
};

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
inline QRect row_or_column(QPoint from, QPoint to) {
    if (from.y() == to.y())
        return to.x() > from.x() ? QRect(from.x(), from.y(), to.x() - from.x(), 1)
                                 : QRect(to.x() + 1, from.y(), from.x() - to.x(), 1);
    return to.y() > from.y() ? QRect(from.x(), from.y(), 1, to.y() - from.y())
                             : QRect(from.x(), to.y() + 1, 1, from.y() - to.y());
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

namespace {

// QColor::rgba64 is a call into the library, made for every operation listed. A colour given as
// RGB (every painter's) holds its channels right after its spec, alpha first, 16 bits each: the
// layout Qt keeps for all of Qt 6. Read as one word, alpha is its low quarter and QRgba64 wants it
// on top, red to blue in the same order below it: the word turned by a quarter.
std::uint64_t rgba64(const QColor& c) {
    static_assert(sizeof(QColor) == 16 && sizeof(QColor::Spec) == 4);
    if (c.spec() != QColor::Rgb) return static_cast<std::uint64_t>(c.rgba64());
    std::uint64_t w; // alpha, red, green, blue from the low end
    std::memcpy(&w, reinterpret_cast<const char*>(&c) + sizeof(QColor::Spec), sizeof w);
    return std::rotr(w, 16);
}

QColor colour_of(std::uint64_t c) {
    return QColor::fromRgba64(QRgba64::fromRgba64(c));
}

bool opaque(std::uint64_t c) {
    return QRgba64::fromRgba64(c).alpha() == 0xffff;
}

bool uses_brush(DrawOp::Kind k) {
    return k == DrawOp::rectangle || k == DrawOp::ellipse || k == DrawOp::polygon || k == DrawOp::pie;
}

std::uint64_t pair(std::int32_t a, std::int32_t b) {
    return static_cast<std::uint32_t>(a) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(b)) << 32;
}

std::uint64_t point_word(QPoint p) {
    return pair(p.x(), p.y());
}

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

void Canvas::end_painter() {
    if (painter_ && painter_->isActive()) painter_->end();
}

void Canvas::end_paint() {
    unshown_ += rasterise_list();
    end_painter();
}

bool Canvas::outside(const QRect& bounds, int margin) {
    return outside(bounds.left() - margin, bounds.top() - margin, bounds.right() + margin,
                   bounds.bottom() + margin);
}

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

const CanvasFontEntry& Canvas::find_font_entry() const {
    for (size_t i = 0; i < recent_fonts_.size(); ++i)
        if (same_face(recent_fonts_[i], font)) {
            last_font_ = i;
            return *recent_fonts_[i].entry;
        }
    last_font_ = next_recent_font_;
    next_recent_font_ = (next_recent_font_ + 1) % recent_fonts_.size();
    RecentFont& f = recent_fonts_[last_font_];
    f.entry = &canvas_font_entry(font, font_dpi_);
    f.size = font.size;
    f.styles = styles_of(font);
    f.name = font.name;
    return *f.entry;
}

void Canvas::record(CanvasOp::Kind kind, std::vector<QPoint> points, const std::string& text) {
    ops_.push_back(CanvasOp{kind, std::move(points), text, pen, brush, font, {}, {}});
}

namespace {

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

} // namespace

[[gnu::always_inline]] inline DrawOp Canvas::with_pen(int kind) const {
    return op_with_pen(kind, pen);
}

[[gnu::always_inline]] inline void Canvas::set_pen(DrawOp& op, int kind) const {
    set_op_pen(op, kind, pen);
}

[[gnu::always_inline]] inline void Canvas::set_pen_and_brush(DrawOp& op, int kind) const {
    set_op_pen(op, kind, pen);
    op.brush_colour = rgba64(brush.colour);
    op.brush_style = static_cast<std::uint8_t>(brush.style);
}

bool Canvas::covers_picture(const DrawOp& op, const QRect& box) const {
    if (op.kind == DrawOp::fill) return opaque(op.brush_colour);
    return op.kind == DrawOp::fill_rect && op.brush_style == static_cast<std::uint8_t>(BrushStyle::solid) &&
           opaque(op.brush_colour) && box.contains(view_);
}

[[gnu::always_inline]] inline void Canvas::list_op(DrawOp& op, std::uint64_t hash, const QRect& box,
                                                   const QPoint* points, std::string_view text) {
    if (points) op.data = list_->add_points(points, op.count);
    if (op.kind == DrawOp::text) op.data = list_->add_text(text);
    list_->add(op, hash, box);
    changed();
}

void Canvas::submit(DrawOp& op, const QRect& box, const QPoint* points, std::string_view text,
                    const QImage* image, std::uint64_t text_hash) {
    submit_hashed(op, list_ ? hash_of(op, points, text_hash, image) : 0, box, points, text, image);
}

void Canvas::submit_hashed(DrawOp& op, std::uint64_t hash, const QRect& box, const QPoint* points,
                           std::string_view text, const QImage* image) {
    if (run_.open) close_run();
    if (list_ && list_->frame == DisplayList::Frame::awaiting_first) {
        if (covers_picture(op, box)) {
            list_->start();
            list_->frame = DisplayList::Frame::listing;
        } else {
            draw_frame_straight();
        }
    }
    if (list_ && list_->frame == DisplayList::Frame::listing) {
        if (list_->held() < list_->overlay_limit) {
            if (image) op.data = list_->add_image(*image);
            list_op(op, hash, box, points, text);
            return;
        }
        draw_frame_straight();
    }
    QPainter* p = painter_for_straight();
    if (!p) return;
    draw(p, op, points, text, image, nullptr);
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

namespace {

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

} // namespace

void Canvas::open_run() {
    run_.open = true;
    run_.first = list_->next_point();
    // An empty box: the first pair's box is taken as it is.
    run_.extent.left = run_.extent.top = INT_MAX;
    run_.extent.right = run_.extent.bottom = INT_MIN;
    // Most often the pen of the run before (a text between two runs of ticks).
    if (!run_.hashed || !same_pen_bytes(pen, run_.pen)) {
        run_.hashed = true;
        run_.pen = pen;
        run_.margin = pen_margin();
        run_.styled_thin = pen.width <= 1 && pen.style != PenStyle::solid && pen.style != PenStyle::clear;
        run_.spans = on_picture_ && pen.width <= 1 && pen.style == PenStyle::solid &&
                     pen.mode == PenMode::copy && pen.colour.alpha() == 255;
        DrawOp op = with_pen(DrawOp::run);
        op.v[4] = run_.spans;
        run_.pen_hash = hash_of(op, nullptr, 0, nullptr);
        run_.pen_colour = op.pen_colour;
    }
    // Whatever ends one of these closes the run or clears the flag (set_recording, set_device, ...).
    run_.quick = in_frame_ && !recording_ && cut_outside_ && !view_.isNull();
}

void Canvas::restart_run(Extent done) {
    const bool quick = run_.quick;
    run_.extent = done;
    close_run();
    run_.open = true;
    run_.quick = quick;
    run_.first = list_->next_point();
    run_.extent = Extent{};
}

void Canvas::close_run() {
    if (!run_.open) return;
    run_.open = false;
    run_.quick = false;
    if (!list_ || list_->next_point() == run_.first) return;
    DrawOp op;
    op.kind = DrawOp::run;
    op.pen_colour = run_.pen_colour;
    op.pen_width = run_.pen.width;
    op.pen_style = static_cast<std::uint8_t>(run_.pen.style);
    op.pen_mode = static_cast<std::uint8_t>(run_.pen.mode);
    op.v[4] = run_.spans;
    op.data = run_.first;
    op.count = list_->next_point() - run_.first;
    list_->add_folded(
        op, QRect(QPoint(run_.extent.left, run_.extent.top), QPoint(run_.extent.right, run_.extent.bottom)));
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

namespace {

// Every pixel a text may touch: glyphs reach beyond their cell (italics, accents), a cell's height
// around it is kept.
QRect text_box(int x, int y, int w, int h) {
    return QRect(QPoint(x - h, y - h), QPoint(x + w + h, y + 2 * h));
}

// Whether two rectangles, neither empty, share a pixel.
inline bool overlap(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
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
                if (run_clip_ && !overlap(*run_clip_, r)) continue;
                if (direct) {
                    direct->fill(r, op.pen_colour);
                } else {
                    apply(p, Use::copy, op);
                    p->fillRect(r, colour_of(op.pen_colour));
                }
            } else {
                if (run_clip_ && !overlap(*run_clip_, segment_box(from, to, m))) continue;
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
        if (t.layout && direct && run_clip_ && !glyphs_through_clip_ &&
            !strictly_inside(t.ink.translated(cell.topLeft()), *run_clip_)) {
            draw_cut_text(*static_cast<const QImage*>(device_), direct->bits, direct->bytes_per_line, *run_clip_,
                          text_box(cell.x(), cell.y(), cell.width(), e.height), cell.topLeft(), e, *t.layout,
                          op.pen_colour);
        } else if (t.layout) {
            p->drawStaticText(cell.topLeft(), *t.layout); // placed by the top of its line
            glyphs_through_clip_ = run_clip_ != nullptr;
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

// --- The display list ---

void Canvas::set_display_list(bool on) {
    if (on == (list_ != nullptr)) return;
    if (on)
        list_ = std::make_unique<DisplayList>();
    else {
        unshown_ += rasterise_list();
        list_.reset();
    }
}

void Canvas::begin_frame() {
    close_run();
    in_frame_ = true;
    measured_at_ = 0;
    batches_at_ = 0;
    if (!list_ || !paintable()) return;
    view_ = QRect(0, 0, device_->width(), device_->height());
    if (list_->size() != view_.size()) {
        // The picture was resized in place: what the list held is no use any more.
        list_->lay_out(view_.size());
        list_->start();
        list_->pending = false;
    }
    list_->frame = DisplayList::Frame::awaiting_first;
}

void Canvas::end_frame() {
    close_run();
    in_frame_ = false;
    if (list_ && list_->frame == DisplayList::Frame::listing) {
        const size_t n = list_->held();
        list_->overlay_limit = n + std::max<size_t>(n, 65536);
    }
}

void Canvas::drop_display_list() {
    if (!list_) return;
    unshown_ += rasterise_list();
    list_->start();
    list_->pending = false;
    list_->frame = DisplayList::Frame::none;
    list_->forget_shown();
}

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
    // new clip costs it a table of the clip's rows for the next glyphs. The rectangles are drawn one
    // after the other, each with the operations meeting it in the list's order: they do not overlap,
    // so every pixel is drawn by the same operations in the same order as through the region, and
    // the clip is set once a rectangle. A dashed outline is drawn once through one rectangle holding
    // it whole (its tiles are all drawn again): the rectangles it spans are then drawn together, an
    // operation at a time, in the list's order.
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
    QRect clipped; // the painter's clip
    run_clip_ = &clipped;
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
    run_clip_ = nullptr;
    end_painter();
    return region;
}

// --- Operations ---

void Canvas::move_to(int x, int y) {
    width_pending_ = false;
    set_pos(x, y);
    if (recording_) record(CanvasOp::move_to, {pos_});
}

bool Canvas::segment_as_rect(QPoint from, QPoint to) const {
    return on_picture_ && (from.x() == to.x() || from.y() == to.y()) && pen.width <= 1 &&
           pen.style == PenStyle::solid && pen.mode == PenMode::copy && pen.colour.alpha() == 255;
}

// Always written out where it is called: a frame lists thousands of segments.
[[gnu::always_inline]] inline void Canvas::list_segment(QPoint from, QPoint to, int left, int top, int right,
                                                        int bottom) {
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

void Canvas::fold_straight(QPoint from, QPoint to, int left, int top, int right, int bottom) {
    const bool along_x = from.y() == to.y();
    const QRect r = row_or_column(from, to);
    OpHash h;
    h.h = run_.pen_hash;
    h.add(pair(along_x ? r.top() : r.left(), along_x));
    // The pen's pattern starts at `from` and runs towards `to`.
    h.add(point_word(from));
    h.add(along_x ? to.x() > from.x() : to.y() > from.y());
    list_->fold_straight(h.h, along_x, along_x ? r.left() : r.top(), along_x ? r.right() : r.bottom(), left,
                         top, right, bottom);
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

namespace {

// The segments of a polyline of `n` points as pairs: each point and the next.
inline void pairs_of_polyline(const QPoint* points, size_t n, QPoint* pairs) {
    for (size_t i = 0; i + 1 < n; ++i, pairs += 2) {
        pairs[0] = points[i];
        pairs[1] = points[i + 1];
    }
}

// Whether `n` points are alike, compared a word at a time.
[[gnu::always_inline]] inline bool same_points(const QPoint* a, const QPoint* b, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (bytes_at<std::uint64_t>(a + i, 0) != bytes_at<std::uint64_t>(b + i, 0)) return false;
    return true;
}

} // namespace

bool Canvas::listed_again(size_t at, bool lines, const QPoint* points, size_t n, Extent& extent) {
    if (at >= batches_.size()) return false;
    const Batch& b = batches_[at];
    if (!b.known || b.lines != lines || b.points != n || b.pen_hash != run_.pen_hash ||
        b.view != pair(view_.right(), view_.bottom()) || b.tiles_for != list_->size() ||
        !same_points(batch_points_.data() + b.points_at, points, n))
        return false;
    const bool empty = list_->next_point() == run_.first;
    if (b.splits) [[unlikely]] {
        // The run splits where it split then, from the run as it was then.
        if (empty != b.entry_empty || (!empty && std::memcmp(&extent, &b.entry, sizeof extent) != 0)) return false;
        list_->fold_again(batch_folds_.data() + b.folds_at, b.folds);
        const QPoint* pairs = batch_pairs_.data() + b.pairs_at;
        std::uint32_t listed = 0;
        for (const RunSplit& split : std::span(batch_splits_.data() + b.splits_at, b.splits)) {
            list_->add_points(pairs + listed, split.points_before - listed);
            listed = split.points_before;
            restart_run(split.done);
        }
        list_->add_points(pairs + listed, b.pairs - listed);
        extent = b.box;
    } else if (b.pairs) {
        // The call stayed within one run: it does again where the run was as long or empty, and
        // where the run's box with its own stays within the run's reach (a box only grows).
        if (empty) {
            extent = b.box;
        } else {
            const Extent grown{std::min(extent.left, b.box.left), std::min(extent.top, b.box.top),
                               std::max(extent.right, b.box.right), std::max(extent.bottom, b.box.bottom)};
            if (grown.right - grown.left >= run_reach || grown.bottom - grown.top >= run_reach) return false;
            extent = grown;
        }
        list_->fold_again(batch_folds_.data() + b.folds_at, b.folds);
        QPoint* const room = list_->point_room(b.pairs);
        if (!b.every_pair)
            std::memcpy(room, batch_pairs_.data() + b.pairs_at, b.pairs * sizeof(QPoint));
        else if (!lines)
            std::memcpy(room, points, b.pairs * sizeof(QPoint));
        else
            pairs_of_polyline(points, n, room);
        list_->take_points(b.pairs);
    }
    changed(b.changes);
    return true;
}

template <typename T>
void Canvas::keep_part(std::vector<T>& pool, std::uint32_t& at, std::uint32_t& count, std::uint32_t& room,
                       const T* from, size_t n) {
    if (n > room) {
        // Where it was is left for compact_batches() to take back.
        batch_pool_waste_ += room;
        at = static_cast<std::uint32_t>(pool.size());
        room = static_cast<std::uint32_t>(n);
        pool.insert(pool.end(), from, from + n);
    } else {
        std::copy_n(from, n, pool.begin() + at);
    }
    count = static_cast<std::uint32_t>(n);
}

Canvas::BatchNote Canvas::start_note() {
    noted_folds_.clear();
    noted_splits_.clear();
    return BatchNote{&noted_folds_, &noted_splits_, list_->next_point() == run_.first};
}

void Canvas::keep_batch(size_t at, bool lines, const QPoint* points, size_t n, std::uint32_t pairs_from,
                        std::uint64_t changes, const BatchNote& note, const Extent& entry,
                        const Extent& extent) {
    if (at >= batches_.size()) batches_.resize(at + 1);
    Batch& b = batches_[at];
    b.pen_hash = run_.pen_hash;
    b.view = pair(view_.right(), view_.bottom());
    b.tiles_for = list_->size();
    b.lines = lines;
    b.changes = changes;
    b.box = note.splits->empty() ? note.box : extent;
    b.entry = entry;
    b.entry_empty = note.run_was_empty;
    keep_part(batch_points_, b.points_at, b.points, b.points_room, points, n);
    // The pairs the run lost at a split are still in the pool, one after the other.
    const QPoint* const pairs = list_->points_from(pairs_from);
    const std::uint32_t listed = list_->next_point() - pairs_from;
    b.every_pair = false;
    if (note.splits->empty() && listed > 0) {
        if (!lines) {
            b.every_pair = listed == (n & ~size_t{1}) && same_points(pairs, points, listed);
        } else if (listed == 2 * (n - 1)) {
            b.every_pair = true;
            for (size_t i = 0; i + 1 < n && b.every_pair; ++i)
                b.every_pair = same_points(pairs + 2 * i, points + i, 2);
        }
    }
    if (b.every_pair)
        b.pairs = listed;
    else
        keep_part(batch_pairs_, b.pairs_at, b.pairs, b.pairs_room, pairs, listed);
    keep_part(batch_folds_, b.folds_at, b.folds, b.folds_room, note.folds->data(), note.folds->size());
    for (RunSplit& split : *note.splits)
        split.points_before -= pairs_from;
    keep_part(batch_splits_, b.splits_at, b.splits, b.splits_room, note.splits->data(), note.splits->size());
    b.known = true;
    const size_t held = batch_points_.size() + batch_pairs_.size() + batch_folds_.size() + batch_splits_.size();
    if (batch_pool_waste_ > 65536 && batch_pool_waste_ > held / 2) compact_batches();
}

void Canvas::compact_batches() {
    // Each batch keeps the room it has, so that the calls that grew it do not grow it again.
    std::vector<QPoint> points, pairs;
    std::vector<DisplayList::TileFold> folds;
    std::vector<RunSplit> splits;
    auto move = [](auto& to, const auto& from, std::uint32_t& at, std::uint32_t room) {
        const auto begin = from.begin() + at;
        at = static_cast<std::uint32_t>(to.size());
        to.insert(to.end(), begin, begin + room);
    };
    for (Batch& b : batches_) {
        move(points, batch_points_, b.points_at, b.points_room);
        move(pairs, batch_pairs_, b.pairs_at, b.pairs_room);
        move(folds, batch_folds_, b.folds_at, b.folds_room);
        move(splits, batch_splits_, b.splits_at, b.splits_room);
    }
    batch_points_.swap(points);
    batch_pairs_.swap(pairs);
    batch_folds_.swap(folds);
    batch_splits_.swap(splits);
    batch_pool_waste_ = 0;
}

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
        return points_hash_of(op, points);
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

// In line where the text is the one of the frame before.
[[gnu::always_inline]] inline const CanvasText& Canvas::measure(const CanvasFontEntry& e, std::string_view text) const {
    if (!in_frame_) return e.measure(text);
    const size_t at = measured_at_++;
    if (at < measured_.size()) {
        const MeasuredText& m = measured_[at];
        if (m.font == &e && m.drops == e.texts.drops() && same_bytes(m.text, text)) return *m.measured;
    }
    return measure_again(e, text, at);
}

namespace {

[[gnu::always_inline]] inline void colour_bytes(const QColor& c, std::uint64_t (&to)[2]) {
    static_assert(sizeof(QColor) == sizeof to);
    std::memcpy(to, &c, sizeof to);
}

[[gnu::always_inline]] inline bool same_colour_bytes(const QColor& c, const std::uint64_t (&b)[2]) {
    std::uint64_t w[2];
    colour_bytes(c, w);
    return ((w[0] ^ b[0]) | (w[1] ^ b[1])) == 0;
}

} // namespace

[[gnu::always_inline]] inline bool Canvas::listed_alike(const MeasuredText& m, int x, int y) const {
    // One test, not a branch per field: after a chain of branches the compiler takes the path
    // for a rare one and builds it for size (the operation's copy became a `rep movs`), yet nearly
    // every text of a tick takes it.
    return m.listed & (m.op.v[0] == x) & (m.op.v[1] == y) & (m.brush_style == brush.style) &
           same_colour_bytes(font.colour, m.font_colour) &
           ((brush.style != BrushStyle::solid) | same_colour_bytes(brush.colour, m.brush_colour)) &
           (m.on_picture == on_picture_) & (m.cut_outside == cut_outside_) &
           (m.view == pair(view_.right(), view_.bottom()));
}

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

void Canvas::settle_text_width() const {
    width_pending_ = false;
    pos_.rx() += pending_entry_->width_of(pending_text_);
}

const CanvasText& Canvas::measure_again(const CanvasFontEntry& e, std::string_view text, size_t at) const {
    // Beyond this many texts a frame has no memory of them: a redraw asks for a few thousand.
    constexpr size_t most = 1 << 16;
    if (at < measured_.size()) {
        MeasuredText& m = measured_[at];
        const CanvasText& t = e.measure(text);
        m.font = &e;
        m.drops = e.texts.drops();
        m.text.assign(text);
        m.measured = &t;
        m.listed = false;
        return t;
    }
    const CanvasText& t = e.measure(text);
    if (at < most) {
        MeasuredText& m = measured_.emplace_back();
        m.font = &e;
        m.drops = e.texts.drops();
        m.text.assign(text);
        m.measured = &t;
    }
    return t;
}

int Canvas::text_width(const std::string& text) const {
    if (text.empty()) return 0;
    return measure(font_entry(), text).width;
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
