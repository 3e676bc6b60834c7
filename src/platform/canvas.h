#pragma once
// A drawing surface with a current pen, brush, font and pen position, painting on a QImage (or any
// paint device, such as a printer) through QPainter. It keeps the conventions the painters are
// written for:
//  - line_to paints from the pen position up to, but not including, the end point, and the pen
//    position moves to the end point;
//  - rectangle and ellipse in the box (x1, y1, x2, y2) leave out the right column and bottom row;
//    both are outlined with the pen and filled with the brush (unless the brush is clear);
//  - text_out places the top-left corner of the text cell at (x, y), fills the cell with the
//    brush colour when the brush is solid (clear and hatched brushes leave the background), writes
//    in the font colour and moves the pen position to (x + text width, y);
//  - fill_rect, text_out, draw_image and fill always copy; the xor pen mode applies to lines and
//    shapes only;
//  - a pen wider than 1 is always solid; a clear pen draws no outline, and a shape drawn without
//    outline is one pixel smaller in width and height;
//  - no antialiasing of lines and shapes.
// The canvas keeps one QPainter open on its device between calls (a whole sheet is drawn with
// thousands of calls per frame). Reading the image's pixels meanwhile is fine (QImage::pixel,
// save, copy), but call end_paint() before a shallow copy that must not change any more
// (QImage b = a), and before the image is replaced, resized or destroyed; set_image does it too.
// Operations that fall wholly outside the device are not sent to the painter.
// The window's canvas keeps a display list (set_display_list): the operations of a frame (from
// begin_frame, the redraw's start, to the next one) are listed, not painted, and rasterise()
// brings the picture up to the list, drawing again only the 32-pixel tiles whose operations
// differ from those of the picture shown, clipped to them, through the same drawing code (the
// whole list above two thirds of the tiles, nothing when nothing differs). Whatever reads the
// picture's pixels calls rasterise() (or end_paint()) first. A frame that does not begin by
// covering the whole picture draws straight on it, over what is there. How a frame is listed,
// compared and rasterised, and which file holds which part: README.md beside this file.
// A test can have a canvas record the operations it is asked for, so a painter's test asserts
// what was drawn (a line from a to b, a text at x, y) without comparing pixels. A canvas with no
// device draws nothing (text is still measured with the font's metrics) and, recording, only
// records. The window's canvas never records: it would hold every operation of every frame.
#include <QColor>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display_list.h"

class QPaintDevice;
class QPainter;
struct CanvasFontEntry; // the measured font, see canvas_fonts.h
struct CanvasText;

enum class PenStyle { solid, dash, dot, dash_dot, dash_dot_dot, clear };
enum class PenMode { copy, xor_ };
enum class BrushStyle { solid, clear, horizontal, vertical, fdiagonal, bdiagonal, cross, diag_cross };

struct CanvasPen {
    QColor colour = Qt::black;
    int width = 1;
    PenStyle style = PenStyle::solid;
    PenMode mode = PenMode::copy;
    bool operator==(const CanvasPen&) const = default;
};

struct CanvasBrush {
    QColor colour = Qt::white;
    BrushStyle style = BrushStyle::solid;
    bool operator==(const CanvasBrush&) const = default;
};

struct CanvasFont {
    std::string name = "MS Sans Serif"; // names as documents and painters give them; mapped to installed fonts
    int size = 8;                       // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor colour = Qt::black;
    bool operator==(const CanvasFont&) const = default;
};

// One recorded operation. Points hold the coordinates as the painter passed them.
struct CanvasOp {
    enum Kind { move_to, line_to, rectangle, fill_rect, ellipse, polygon, polyline, arc, pie, text_out, draw_image, fill, stretch_draw };
    // fill records its colour as a solid brush.
    Kind kind;
    // move_to, text_out, draw_image: {p}; line_to: {from, to};
    // rectangle/ellipse/fill_rect/stretch_draw: {p1, p2};
    // arc/pie: {p1, p2, p3, p4}; polygon/polyline: the points; fill: none.
    std::vector<QPoint> points;
    std::string text;           // text_out
    CanvasPen pen;
    CanvasBrush brush;
    CanvasFont font;
    QSize image_size {};        // draw_image, stretch_draw: the size of the image drawn
    QImage image;               // draw_image, stretch_draw: the image itself (shared, not copied)
    bool operator==(const CanvasOp&) const = default;
};

class Canvas {
public:
    Canvas();                                // measures, or records when asked
    explicit Canvas(QImage* image);          // paints on the image
    explicit Canvas(QPaintDevice* device);   // paints on any device (printer)
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The device can change (the sheet picture is resized with the window).
    void set_image(QImage* image);
    void set_device(QPaintDevice* device);
    QPaintDevice* device() const { return device_; }
    // Brings the picture up to the list, then ends the painter on the device; the next drawing
    // call begins a new one.
    void end_paint();

    // The display list (off unless asked for; the window's sheet picture has one).
    void set_display_list(bool on);
    const DisplayList* display_list() const { return list_.get(); }
    // A whole-picture pass begins and ends: its operations replace those of the frame before.
    void begin_frame();
    void end_frame();
    // Brings the picture up to what was drawn since the last call; the region of the picture
    // that may have changed (empty when nothing did).
    QRegion rasterise();
    // The list is forgotten and the next frame rasterised whole: the view switches between 2D and
    // 3D, or the picture was written by other means. Operations still waiting are drawn first.
    void drop_display_list();
    // A picture with its display list, set aside while the canvas paints another: the window's
    // two views (2D and 3D) each keep their own, so that coming back to one compares its new
    // frame with the one it showed before instead of rasterising the whole picture again.
    struct KeptPicture {
        QImage image;
        std::unique_ptr<DisplayList> list;
    };
    // Exchanges the picture (a QImage device) and its list with those kept; a kept picture of
    // another size or format, or none yet, is first made a copy of the picture shown. Whatever
    // changes the picture kept meanwhile must come through the canvas: its list then tells which
    // tiles to draw again. A canvas with no list, not painting a picture or within a frame drops
    // its list instead.
    void swap_picture(KeptPicture& kept);
    // What the last rasterise() did.
    struct RasterStats {
        int tiles = 0;           // of the picture
        int tiles_differing = 0; // from the picture shown
        bool whole = false;      // the whole list drawn without a clip
        size_t operations = 0;   // in the list
        size_t drawn = 0;        // operations drawn again
        QRegion region;          // the tiles drawn again
    };
    const RasterStats& last_rasterise() const { return stats_; }

    CanvasPen pen;
    CanvasBrush brush;
    CanvasFont font;

    QPoint pen_pos() const {
        settle_pen_pos();
        return pos_;
    }
    void move_to(int x, int y);
    void line_to(int x, int y);
    void rectangle(int x1, int y1, int x2, int y2);
    void fill_rect(int x1, int y1, int x2, int y2); // brush only, right column and bottom row left out
    void ellipse(int x1, int y1, int x2, int y2);
    void polygon(const std::vector<QPoint>& points); // closed, filled with the brush
    void polygon(const QPoint* points, size_t n);     // the same, for points kept by the caller
    void polyline(const std::vector<QPoint>& points);
    // Each pair of points in turn as move_to the first and line_to the second (`n` points): many
    // short strokes of one pen, such as a ruler's ticks, listed without a call for each.
    void segments(const QPoint* points, size_t n);
    // Arc and pie of the ellipse in the box (x1,y1,x2,y2), counter-clockwise from the ray towards
    // (x3,y3) to the ray towards (x4,y4).
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void text_out(int x, int y, const std::string& text);
    int text_width(const std::string& text) const;
    int text_height(const std::string& text) const;
    // The pixels text_out paints of the text's glyphs (an underline included) in the current
    // font, from the top-left corner of its cell.
    QRect text_ink(const std::string& text) const;
    // No text of this many bytes of UTF-8 is wider in the current font.
    int widest_text(size_t bytes) const;
    // Copies an image with its top-left corner at (x, y).
    void draw_image(int x, int y, const QImage& image);
    // Scales an image into the box (x1, y1, x2, y2), right column and bottom row left out.
    void stretch_draw(int x1, int y1, int x2, int y2, const QImage& image);
    void fill(const QColor& colour); // the whole device, as a background fill

    // Recording of operations (off unless asked for): for tests, and to measure what a painter
    // draws.
    void set_recording(bool on);
    bool recording() const { return recording_; }
    const std::vector<CanvasOp>& ops() const { return ops_; }
    void clear_ops() { ops_.clear(); }
    // The box of the pixels a recorded operation paints in other colours than `background`, by
    // the conventions above: a line without its end point, a box without its right column and
    // bottom row, an arc along its ellipse, a text's glyphs (and its cell, filled); a wide pen's
    // half width around. Empty for what paints nothing. Texts are measured in this canvas.
    QRect painted_box(const CanvasOp& op, const QColor& background);

    // Grows with every drawing operation and device change: whoever shows the picture copies it
    // again only when this has changed.
    std::uint64_t generation() const { return generation_; }
    // Called at the first change after changes_seen(), so that whoever shows the picture need
    // not look for changes while nothing is drawn.
    void set_change_signal(std::function<void()> signal);
    void changes_seen() { change_signalled_ = false; }

    int width() const;
    int height() const;

    // Whether operations wholly outside the device are left out (on; a test compares both ways).
    void set_cut_outside(bool on) {
        cut_outside_ = on;
        run_.quick = false;
    }
    // True when the canvas leaves out what lies outside its device and the box (corners
    // included) does: a painter may then skip a whole element whose drawing stays in the box.
    // Never while recording: a test sees every operation the painters ask for.
    // In line: painters ask it of thousands of elements a frame.
    bool wholly_outside(int left, int top, int right, int bottom) const {
        if (!cut_outside_ || recording_ || view_.isNull()) return false;
        return right < 0 || bottom < 0 || left >= view_.width() || top >= view_.height();
    }

    // --- Polylines handed over whole ---
    // line_to each of the `n` points in turn (recorded call by call): a symbol's outline or a
    // line's vertices listed without a call for each.
    void lines_to(const QPoint* points, size_t n);

private:
    // The canvas is written in parts, each in files of its own (see README.md here): the drawing
    // calls and the state below (canvas.cpp), listing into the display list (canvas_listing.h in
    // line, canvas_listing.cpp), rasterising and the direct pixel paths (canvas_raster.cpp), and
    // text measuring (canvas_text.h, canvas_text.cpp).

    // === The drawing calls and their state (canvas.cpp) ===
    QPaintDevice* device_ = nullptr;
    bool paintable() const;
    // The pen position; after a text left out unmeasured, its x lacks that text's width.
    mutable QPoint pos_ {0, 0};
    // Stored in one word: line_to loads it in one, and a load of two stores waits for both to
    // reach the cache (a move_to and a line_to follow each other thousands of times a frame).
    void set_pos(int x, int y) {
        static_assert(sizeof(QPoint) == sizeof(std::uint64_t) && std::endian::native == std::endian::little);
        const std::uint64_t word =
            static_cast<std::uint32_t>(x) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) << 32;
        pos_ = std::bit_cast<QPoint>(word);
    }
    mutable bool width_pending_ = false;
    const CanvasFontEntry* pending_entry_ = nullptr;
    std::string pending_text_;
    void settle_pen_pos() const {
        if (width_pending_) settle_text_width();
    }
    bool recording_ = false;
    bool cut_outside_ = true;
    bool on_picture_ = false; // the device is a QImage
    QRect view_;              // the device's pixels, where it has any, else null
    std::uint64_t generation_ = 0;
    std::function<void()> change_signal_;
    bool change_signalled_ = false;
    std::vector<CanvasOp> ops_;
    // The generation grows; the change signal may be due.
    void changed() {
        ++generation_;
        if (!change_signalled_ && change_signal_) signal_change();
    }
    // As `times` calls of changed().
    void changed(std::uint64_t times) {
        if (times == 0) return;
        generation_ += times - 1;
        changed();
    }
    void signal_change();
    void record(CanvasOp::Kind kind, std::vector<QPoint> points, const std::string& text = {});
    // True (and the operation counted as drawn) when the box, corners included, lies wholly
    // outside the device being painted.
    bool outside(int left, int top, int right, int bottom) {
        if (!cut_outside_ || view_.isNull()) return false;
        if (right < 0 || bottom < 0 || left >= view_.width() || top >= view_.height()) {
            changed();
            return true;
        }
        return false;
    }
    bool outside(const QRect& bounds, int margin);
    // outside() of the box grown by `m`, in line.
    bool outside_with_margin(const QRect& box, int m) {
        return outside(box.left() - m, box.top() - m, box.right() + m, box.bottom() + m);
    }
    // How far the pen paints beyond the points it is given.
    int pen_margin() const { return pen.width > 1 ? pen.width : 1; }
    static QRect points_box(const QPoint* points, size_t n);
    // Whether the segment paints the same pixels filled as a rectangle of the pen's colour.
    bool segment_as_rect(QPoint from, QPoint to) const;
    // line_to of any other segment, listed or drawn.
    void any_line_to(int x, int y);
    void draw_arc(bool pie, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // text_out of a text not listed as it was the frame before.
    void text_out_anew(const CanvasFontEntry& e, int x, int y, const std::string& text);

    // === Listing into the display list (canvas_listing.h, canvas_listing.cpp) ===
    std::unique_ptr<DisplayList> list_;
    bool in_frame_ = false; // between begin_frame() and end_frame()
    // An operation with the current pen.
    DrawOp with_pen(int kind) const;
    // The pen's (and brush's) state into an operation made in place.
    void set_pen(DrawOp& op, int kind) const;
    void set_pen_and_brush(DrawOp& op, int kind) const;
    // Sends an operation to the list or straight to the device; `box` holds every pixel it may
    // touch. `points`, `text` and `image` are what the operation's pool entries hold.
    void submit(DrawOp& op, const QRect& box, const QPoint* points = nullptr, std::string_view text = {},
                const QImage* image = nullptr, std::uint64_t text_hash = 0);
    // submit with the operation's hash, worked out by the caller from the words its kind uses.
    void submit_hashed(DrawOp& op, std::uint64_t hash, const QRect& box, const QPoint* points = nullptr,
                       std::string_view text = {}, const QImage* image = nullptr);
    // The operation becomes the list's next, with its points and text.
    void list_op(DrawOp& op, std::uint64_t hash, const QRect& box, const QPoint* points, std::string_view text);
    // submit_hashed, its common case (the frame listed, the list with room) in line.
    void list_or_submit(DrawOp& op, std::uint64_t hash, const QRect& box, const QPoint* points = nullptr,
                        std::string_view text = {});
    // A shape that may touch the pixels of `box`: `make(op)` writes its fields into a default
    // operation and gives its hash. Within a frame being listed the operation is made as the
    // list's next, else it is submitted.
    template <typename Make> void list_shape(const QRect& box, Make make);
    // A polygon or polyline of `n` points: listed or drawn unless it lies wholly outside.
    void list_points(int kind, const QPoint* points, size_t n);
    bool covers_picture(const DrawOp& op, const QRect& box) const;

    // --- Runs of segments ---
    // The segments listed since the last other operation, all drawn with one pen: one operation
    // of the list whose point pairs each fold their own tiles, so that a ruler's ticks or a
    // symbol's outline cost a pair of points each instead of an operation each.
    // Every pixel a run's pairs may paint (how many there are is where the point pool stands).
    struct Extent {
        int left = 0, top = 0, right = -1, bottom = -1;
    };
    struct SegmentRun {
        bool open = false;
        bool spans = false; // the pen fills rows and columns (see segment_as_rect)
        bool styled_thin = false; // a one-pixel pen with a pattern
        CanvasPen pen;
        std::uint64_t pen_hash = 0;
        std::uint64_t pen_colour = 0; // as the run's operation holds it
        bool hashed = false;          // pen_hash, pen_colour and spans are those of `pen` on this device
        // Open within a frame being listed, not recording, cutting what lies outside a device:
        // a segment of its pen takes the short path.
        bool quick = false;
        int margin = 1;                     // pen_margin() of `pen`
        std::uint32_t first = 0;            // in the list's point pool
        Extent extent;
    };
    SegmentRun run_;
    // A run of the current pen begins (segments are listed by line_to).
    void open_run();
    // Lists a segment in the run of the current pen, which starts when the pen changes.
    // `left` .. `bottom`: the segment's box with the pen's margin.
    inline void list_segment(QPoint from, QPoint to, int left, int top, int right, int bottom);
    // A long segment of a thin styled pen along a row or a column: each tile is folded with what
    // of the segment it holds (see DisplayList::fold_straight).
    void fold_straight(QPoint from, QPoint to, int left, int top, int right, int bottom);
    // The run, if any, becomes the list's next operation.
    void close_run();
    // The run's box grew too wide: the pairs so far (`done`) become an operation, a run of the
    // same pen begins (its extent is the caller's to set).
    void restart_run(Extent done);
    // Where a run was split: the points before it in the list's pool made an operation of the
    // box `done`.
    struct RunSplit {
        std::uint32_t points_before;
        Extent done;
    };
    // What a call that hands over many segments (segments, lines_to) lists, noted while it lists
    // them: the tiles it folds, in order, where it splits the run, and the box of the pairs it lists.
    struct BatchNote {
        std::vector<DisplayList::TileFold>* folds;
        std::vector<RunSplit>* splits;
        bool run_was_empty; // when the call began
        Extent box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    };
    // Lists a segment of a quick run (see SegmentRun::quick), its ends as words (x in the low
    // half): its box, the test against the picture, its hash folded into its tiles and its pair
    // stored. `extent` is the run's, or a copy of it kept by a loop. False when it is nothing.
    // `reserved`: the point pool has room for the pair. `note`: where what it does is noted.
    template <bool reserved = false>
    inline bool quick_segment(std::uint64_t from, std::uint64_t to, Extent& extent, BatchNote* note = nullptr);

    // --- Calls listed again ---
    // A frame hands the canvas the same calls in the same order as the frame before, nearly all of
    // them with the same points: such a call, on a quick run of the same pen on a picture of the same
    // size, lists the same pairs and folds the same tiles with the same hashes as it did then.
    // What each call came to when it was last listed, by its place in the frame: its points, the
    // pairs it listed, the tiles it folded, where it split the run, and the run's box.
    struct Batch {
        std::uint64_t pen_hash = 0;
        std::uint64_t view = 0; // right and bottom
        QSize tiles_for;
        std::uint64_t changes = 0; // what the generation grew by
        // Within one run: the box of the pairs listed. Over several: the run's box at the end.
        Extent box;
        // A call that split the run does again only from the run as it found it then: empty, or
        // of the box `entry`.
        Extent entry;
        bool entry_empty = false;
        // Where its parts lie in the pools below, how many there are and how many fit there.
        std::uint32_t points_at = 0, points = 0, points_room = 0;
        std::uint32_t pairs_at = 0, pairs = 0, pairs_room = 0; // points, two a pair
        std::uint32_t folds_at = 0, folds = 0, folds_room = 0;
        std::uint32_t splits_at = 0, splits = 0, splits_room = 0; // points_before from the call's first point
        bool lines = false; // lines_to: the points are a polyline, not pairs
        bool known = false; // what it came to can be listed again
        // Every segment of the call was listed: its pairs are its points (or, of a polyline, each
        // point and the next), not kept apart.
        bool every_pair = false;
    };
    std::vector<Batch> batches_;
    std::vector<QPoint> batch_points_, batch_pairs_;
    std::vector<DisplayList::TileFold> batch_folds_;
    std::vector<DisplayList::TileFold> noted_folds_;
    std::vector<RunSplit> batch_splits_, noted_splits_;
    size_t batches_at_ = 0;       // the place of the next call in this frame
    size_t batch_pool_waste_ = 0; // pool entries no batch refers to any more
    // The batch at `at`, when the call at that place lists what it listed in the frame before
    // (`lines`, `points`, `n` as the call has them; the run of the pen is quick and its extent
    // `extent`): its pairs are listed and its tiles folded again, and the run's extent grows.
    bool listed_again(size_t at, bool lines, const QPoint* points, size_t n, Extent& extent);
    // A call of many segments on a quick run (`lines` and `points`, `n` as above): listed again as
    // it was, or else by `list(extent, note)`, which lists its segments (with room for `pairs_room`
    // points reserved) and gives how many changed, and kept for the next frame.
    template <typename List>
    void list_batch(bool lines, const QPoint* points, size_t n, size_t pairs_room, List list);
    // Keeps what the call at `at` came to for the next frame; `pairs_from` is where its pairs begin
    // in the list's pool, `entry` the run's box as the call found it, `extent` as it left it.
    void keep_batch(size_t at, bool lines, const QPoint* points, size_t n, std::uint32_t pairs_from,
                    std::uint64_t changes, const BatchNote& note, const Extent& entry, const Extent& extent);
    // A note of the call that begins (its vectors emptied).
    BatchNote start_note();
    // Copies `n` things to a batch's part of `pool`, where it has room, or else to the pool's end.
    template <typename T>
    void keep_part(std::vector<T>& pool, std::uint32_t& at, std::uint32_t& count, std::uint32_t& room,
                   const T* from, size_t n);
    // The pools hold only what the batches refer to, each batch keeping its room.
    void compact_batches();

    // --- Texts listed again ---
    struct MeasuredText; // see canvas_text.h
    // Whether a text at (x, y) would be listed as `m` was, its font and bytes aside.
    bool listed_alike(const MeasuredText& m, int x, int y) const;

    // === Rasterising and the direct pixel paths (canvas_raster.cpp) ===
    enum class Use { shape, copy, text };
    struct Direct; // the picture's own pixels, for solid fills written straight into it
    std::unique_ptr<QPainter> painter_;
    QPainter* begin_paint();
    void end_painter();
    // Applies the state an operation draws with to the painter.
    void apply(QPainter* p, Use use, const DrawOp& op);
    // The one drawing code of every operation, straight or from the list.
    void draw(QPainter* p, const DrawOp& op, const QPoint* points, std::string_view text, const QImage* image,
              const Direct* direct);
    void draw_segment(QPainter* p, const DrawOp& op, QPoint from, QPoint to);
    // The list's own pixels are drawn now, the rest of the frame straight on the picture.
    void draw_frame_straight();
    QPainter* painter_for_straight();
    // Brings the picture up to the list; the region drawn.
    QRegion rasterise_list();
    QRegion draw_tiles(const std::vector<int>& differing);
    // The pieces (no text among them) drawn an operation at a time in the list's order: one drawn
    // straight once through all its rectangles, any other through each with the painter's clip
    // set to it. `one` is the clip list of a piece drawn alone, `clipped` the painter's clip.
    void draw_by_operation(QPainter* p, const std::vector<DrawOp>& ops, Direct* direct, std::vector<QRect>& one,
                           QRect& clipped);
    // What the painter has been given, so unchanged state costs a comparison only.
    struct AppliedPen {
        std::uint64_t colour; // QRgba64
        std::int32_t width;
        std::uint8_t style;
        bool operator==(const AppliedPen&) const = default;
    };
    struct AppliedBrush {
        std::uint64_t colour;
        std::uint8_t style;
        bool operator==(const AppliedBrush&) const = default;
    };
    AppliedPen applied_pen_{};
    AppliedBrush applied_brush_{};
    std::uint64_t applied_text_colour_ = 0;
    bool text_colour_applied_ = false;
    bool pen_applied_ = false;   // the painter's pen is applied_pen_ (text switches it)
    bool brush_applied_ = false;
    bool xor_applied_ = false;
    const CanvasFontEntry* painter_font_ = nullptr;
    // While rasterising tiles: the rectangles an operation is drawn in again (one, or all those an
    // operation drawn straight meets), so that a run draws only its pairs that meet them.
    const QRect* run_clips_ = nullptr;
    size_t run_clip_count_ = 0;
    // Whether draw() writes every pixel of the operation straight into the picture, no painter
    // needed: it is then drawn once through all the rectangles it meets.
    bool straight_only(const DrawOp& op, const QPoint* points) const;
    std::vector<int> rect_of_tile_; // the rectangle of the region drawn again that holds each tile, or -1
    bool drawn_straight_ = false; // painted on the device since the last rasterise()
    QRegion unshown_;             // drawn, but not yet reported by rasterise()
    RasterStats stats_;
    std::vector<std::uint8_t> marked_tiles_;
    // Rasterising the tiles that differ: what draw_tiles draws, rectangle by rectangle (kept from
    // one rasterising to the next).
    struct TilePiece {
        QRect clip;       // one rectangle of the tiles drawn again, or a dashed outline's own
        int group;        // the rectangles drawn together: their first
        std::uint32_t op; // in the list
    };
    std::vector<TilePiece> pieces_;
    std::vector<int> group_of_; // each rectangle's link towards its group
    std::vector<int> group_start_;        // where each group's pieces go in by_rectangle_
    std::vector<TilePiece> by_rectangle_; // the pieces in the order they are drawn
    std::vector<QRect> op_clips_;         // the rectangles of one operation drawn straight
    // Texts are drawn through the painter's clip even where it cuts them (it has, or is worth,
    // its table of rows for glyphs).
    bool glyphs_through_clip_ = false;
    std::vector<QLine> run_lines_; // a run's lines drawn together

    // === Text measuring (canvas_text.h, canvas_text.cpp) ===
    // The texts measured in the frame before, in the order they were asked for: a frame asks for
    // the same texts in the same order, so the i-th is most often the i-th of the frame before,
    // found without a look-up in the font's cache (a few thousand entries apart in memory).
    mutable std::vector<MeasuredText> measured_;
    mutable size_t measured_at_ = 0;
    const CanvasText& measure(const CanvasFontEntry& e, std::string_view text) const;
    // The text measured when it is not the one the frame before measured at `at`.
    const CanvasText& measure_again(const CanvasFontEntry& e, std::string_view text, size_t at) const;
    void settle_text_width() const;
    const CanvasFontEntry& font_entry() const {
        const RecentFont& last = recent_fonts_[last_font_];
        return same_face(last, font) ? *last.entry : find_font_entry();
    }
    // The fonts used last: a redraw goes back and forth between a dozen or so (a sheet of many
    // labels cycles through them), and finding one among all fonts costs a mapping of its name.
    // The one found last is checked first, in line: most texts are in the font of the one before.
    struct RecentFont {
        int size = 0;
        std::uint8_t styles = no_styles; // see styles_of
        std::string name;
        const CanvasFontEntry* entry = nullptr;
    };
    static constexpr std::uint8_t no_styles = 0x80; // an empty slot: no font has these styles
    static std::uint8_t styles_of(const CanvasFont& f) {
        return static_cast<std::uint8_t>(f.bold | f.italic << 1 | f.underline << 2);
    }
    static bool same_face(const RecentFont& r, const CanvasFont& f) {
        return r.size == f.size && r.styles == styles_of(f) && same_bytes(r.name, f.name);
    }
    // Font names and most texts are short: compared a word or two at a time instead of by a call.
    [[gnu::always_inline]] static bool same_bytes(std::string_view a, std::string_view b) {
        const size_t n = a.size();
        if (n != b.size()) return false;
        const char* p = a.data();
        const char* q = b.data();
        if (n >= 8 && n <= 16)
            return word<std::uint64_t>(p) == word<std::uint64_t>(q) &&
                   word<std::uint64_t>(p + n - 8) == word<std::uint64_t>(q + n - 8);
        if (n >= 4 && n < 8)
            return word<std::uint32_t>(p) == word<std::uint32_t>(q) &&
                   word<std::uint32_t>(p + n - 4) == word<std::uint32_t>(q + n - 4);
        if (n > 0 && n < 4) return p[0] == q[0] && p[n / 2] == q[n / 2] && p[n - 1] == q[n - 1];
        return a == b;
    }
    template <typename T> static T word(const char* p) {
        T w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }
    const CanvasFontEntry& find_font_entry() const;
    mutable std::array<RecentFont, 16> recent_fonts_;
    mutable size_t next_recent_font_ = 0;
    mutable size_t last_font_ = 0; // the one found last
    int font_dpi_ = 96;
};

// Maps the font names the documents and painters use ("Arial", "Small Fonts", "MS Sans Serif",
// "Times New Roman", "Courier New" ...) to an installed family.
std::string installed_font_family(const std::string& name);
