#pragma once
// The frame a canvas keeps when it shows a picture that is drawn whole again and again (the
// window's sheet): every operation of the frame, as compactly as it can be drawn again, and for
// each 32-pixel tile of the picture a hash of the operations that meet it, in their order (of a
// run of segments, the segments that meet it). Two
// frames paint a tile alike exactly when the tile's sequences are alike, so the tiles whose hashes
// differ from those of the picture shown are the only ones to rasterise again.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

struct CanvasFontEntry;

// One operation with the state it draws with, the canvas's conventions already applied to its
// points where they do not depend on the device.
struct DrawOp {
    enum Kind : std::uint8_t {
        span,      // a solid one-pixel row or column, opaque: the rectangle v0..v3 of the pen colour
        segment,   // from (v0, v1) up to, not including, (v2, v3)
        rectangle, // box v0..v3 (pixels [left, right) x [top, bottom)), outlined and filled
        ellipse,
        fill_rect, // box v0..v3 with the brush
        polygon,   // `count` points from `data` in the point pool
        polyline,
        arc, // box v0..v3, start v4 and span v5 in sixteenths of a degree
        pie,
        text,    // cell at (v0, v1) of width v2 and height v3; `count` bytes from `data`
        image,   // image `data` at (v0, v1)
        stretch, // image `data` scaled into the box v0..v3
        fill,    // the whole device
        run,     // segments with one pen: `count` points from `data`, from and to of each in turn;
                 // v4 = 1 when those along a row or a column are spans
    };
    Kind kind = fill;
    std::uint8_t pen_style = 0;   // PenStyle
    std::uint8_t pen_mode = 0;    // PenMode
    std::uint8_t brush_style = 0; // BrushStyle
    std::int32_t pen_width = 1;
    std::uint64_t pen_colour = 0;   // QRgba64; text: the font colour
    std::uint64_t brush_colour = 0; // text: the colour of an opaque cell
    const CanvasFontEntry* font = nullptr;
    std::int32_t v[6]{};
    std::uint32_t data = 0, count = 0;
    // The tiles the operation may touch (list only).
    std::int32_t tile_left = 0, tile_top = 0, tile_right = -1, tile_bottom = -1;
};

class DisplayList {
  public:
    static constexpr int tile_shift = 5;
    static constexpr int tile = 1 << tile_shift;

    // Where the frame stands: none began since the list was dropped, one began and waits for its
    // first operation, its operations are listed, or it paints straight on the picture (it did
    // not begin by covering the whole picture, so it draws over what is there).
    enum class Frame { none, awaiting_first, listing, direct };
    Frame frame = Frame::none;
    // Operations were listed since the picture was last brought up to the list.
    bool pending = false;
    // Beyond this much held (see held()) the drawing after the frame (guides, bands) no longer waits
    // for the next frame: a program that only ever drew over its frame would hold them all.
    size_t overlay_limit = SIZE_MAX;

    // The picture's size; the tiles of another size are laid out afresh and the shown picture
    // is forgotten.
    void lay_out(QSize size);
    QSize size() const { return size_; }
    bool shown_known() const { return shown_valid_; }
    void forget_shown() { shown_valid_ = false; }

    // Empties the list for a new frame (the memory stays for the next one).
    void start();
    // Lists an operation of hash `hash` that may touch the pixels of `box`. In line: every
    // operation of a frame but the runs of segments comes this way.
    [[gnu::always_inline]] void add(const DrawOp& op, std::uint64_t hash, const QRect& box) {
        const TileSpan t = tiles_of(box);
        fold_tiles(hash, t);
        push(op, t);
    }
    // The same for an operation made in place as the list's next: `make(op)` writes the fields
    // its kind uses into a default one and gives its hash (no copy of it is made first).
    template <typename Make> [[gnu::always_inline]] void add_made(const QRect& box, Make make) {
        DrawOp& op = ops_.emplace_back();
        const std::uint64_t hash = make(op);
        const TileSpan t = tiles_of(box);
        fold_tiles(hash, t);
        set_tile_fields(op, t);
        pending = true;
    }
    // A part of an operation listed later: folded into the tiles of its own box, so that the
    // operation's other parts do not mark those tiles.
    void fold(std::uint64_t hash, const QRect& box) {
        fold(hash, box.left(), box.top(), box.right(), box.bottom());
    }
    // The same with the box's edges (inclusive), the right and bottom ones within the picture or
    // beyond it, not before it.
    void fold(std::uint64_t hash, int left, int top, int right, int bottom) {
        const int tl = std::max(0, left >> tile_shift), tt = std::max(0, top >> tile_shift);
        const int tr = std::min(tiles_x_ - 1, right >> tile_shift),
                  tb = std::min(tiles_y_ - 1, bottom >> tile_shift);
        std::uint64_t* row = now_.data() + static_cast<std::ptrdiff_t>(tt) * tiles_x_;
        if (tl == tr && tt == tb) { // most parts: a tick, a short stroke
            row[tl] = fold_into(row[tl], hash);
            return;
        }
        for (int y = tt; y <= tb; ++y, row += tiles_x_)
            for (int x = tl; x <= tr; ++x)
                row[x] = fold_into(row[x], hash);
    }
    // The same for a box that meets the picture: most parts lie in one tile (a tick, a short
    // stroke), found by its corners alone.
    void fold_meeting(std::uint64_t hash, int left, int top, int right, int bottom) {
        if (static_cast<unsigned>((left ^ right) | (top ^ bottom)) < static_cast<unsigned>(tile)) {
            std::uint64_t& t =
                now_[static_cast<size_t>((top >> tile_shift) * tiles_x_ + (left >> tile_shift))];
            t = fold_into(t, hash);
            return;
        }
        fold_apart(hash, left, top, right, bottom);
    }
    // What a part of a frame folded into one tile: `times` hashes in a row, folded into one (see
    // fold_into: folding them one after the other multiplies the tile by K^times and adds
    // `folded`). A frame that lists the same parts in the same order folds its tiles alike, so
    // what it folded can be folded again as it was, each tile once.
    struct TileFold {
        std::uint64_t folded;
        std::uint32_t tile;
        std::uint32_t times;
    };
    static constexpr std::uint32_t most_folded = 31;
    // fold_meeting that also adds each tile it folds to `noted`: to the last of its tile's among
    // the last few of `noted` while it holds fewer than most_folded, or else as a new one.
    void fold_meeting_noting(std::uint64_t hash, int left, int top, int right, int bottom,
                             std::vector<TileFold>& noted);
    // Folds the tiles as noted (on a list of the same size as when they were noted).
    void fold_again(const TileFold* folds, size_t n) {
        std::uint64_t* const tiles = now_.data();
        for (const TileFold* const end = folds + n; folds != end; ++folds)
            tiles[folds->tile] = tiles[folds->tile] * fold_powers[folds->times] + folds->folded;
    }
    // A thin segment along a row (`along_x`) or a column painting the pixels `lo` .. `hi` along it,
    // folded into the tiles of the box (its edges as above): each tile with `hash` and the part of
    // lo .. hi that lies in the tile or next to it, so that a segment whose far end moves changes
    // only the tiles near its ends. `hash` stands for everything else the pixels depend on.
    void fold_straight(std::uint64_t hash, bool along_x, int lo, int hi, int left, int top, int right,
                       int bottom);
    // An operation whose parts were folded.
    void add_folded(const DrawOp& op, const QRect& box) { push(op, tiles_of(box)); }
    std::uint32_t add_points(const QPoint* points, size_t n);
    // Room for `n` points after the list's: what is written there becomes the list's by
    // take_points(n), unless other points are added first.
    QPoint* point_room(size_t n) {
        if (points_.size() - points_used_ < n) grow_points(n);
        return points_.data() + points_used_;
    }
    // The `n` points written in the room become the list's; where the first is.
    std::uint32_t take_points(size_t n) {
        const size_t at = points_used_;
        points_used_ = at + n;
        return static_cast<std::uint32_t>(at);
    }
    // Where the next point added goes.
    std::uint32_t next_point() const { return static_cast<std::uint32_t>(points_used_); }
    // Room for `n` more points, so that as many are added without a check (`checked` false).
    void reserve_points(size_t n) {
        if (points_.size() - points_used_ < n) grow_points(n);
    }
    // Adds two points given as words (x in the low half).
    template <bool checked = true> void add_pair_words(std::uint64_t a, std::uint64_t b) {
        const size_t at = points_used_;
        if (checked && points_.size() - at < 2) grow_points(2);
        static_assert(sizeof(QPoint) == sizeof a);
        char* p = reinterpret_cast<char*>(points_.data() + at);
        std::memcpy(p, &a, sizeof a);
        std::memcpy(p + sizeof a, &b, sizeof b);
        points_used_ = at + 2;
    }
    // Adds two points; where the first went.
    std::uint32_t add_pair(QPoint a, QPoint b) {
        const size_t at = points_used_;
        if (points_.size() - at < 2) grow_points(2);
        QPoint* p = points_.data() + at;
        p[0] = a;
        p[1] = b;
        points_used_ = at + 2;
        return static_cast<std::uint32_t>(at);
    }
    // Adds a text's bytes; where they went.
    [[gnu::always_inline]] std::uint32_t add_text(std::string_view text) {
        const size_t at = bytes_used_;
        const size_t n = text.size();
        if (bytes_.size() - at < n) grow_bytes(n);
        char* to = bytes_.data() + at;
        const char* from = text.data();
        // Most texts are short: copied a word or two at a time instead of by a call.
        if (n >= 8 && n <= 16) {
            std::memcpy(to, from, 8);
            std::memcpy(to + n - 8, from + n - 8, 8);
        } else if (n >= 4 && n < 8) {
            std::memcpy(to, from, 4);
            std::memcpy(to + n - 4, from + n - 4, 4);
        } else if (n > 0 && n < 4) {
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        } else if (n > 16) {
            std::memcpy(to, from, n);
        }
        bytes_used_ = at + n;
        return static_cast<std::uint32_t>(at);
    }
    std::uint32_t add_image(const QImage& image);
    // A text listed again as it was listed in a frame before: its operation keeps the tiles it
    // met (set_tiles), on a list of the same size(), and the bytes it is listed with.
    void set_tiles(DrawOp& op, const QRect& box) const { set_tile_fields(op, tiles_of(box)); }
    [[gnu::always_inline]] void add_text_in_tiles(DrawOp& op, std::uint64_t hash, std::string_view text) {
        op.data = add_text(text);
        fold_tiles(hash, TileSpan{op.tile_left, op.tile_top, op.tile_right, op.tile_bottom});
        ops_.push_back(op);
        pending = true;
    }

    const std::vector<DrawOp>& ops() const { return ops_; }
    // What the list holds, as the overlay limit counts it: operations and pairs of points.
    size_t held() const { return ops_.size() + points_used_ / 2; }
    // Whether held() is below the overlay limit: within a frame, where there is none, without
    // counting.
    bool has_room() const { return overlay_limit == SIZE_MAX || held() < overlay_limit; }
    const QPoint* points(const DrawOp& op) const { return points_.data() + op.data; }
    const QPoint* points_from(std::uint32_t at) const { return points_.data() + at; }
    std::string_view text(const DrawOp& op) const {
        return std::string_view(bytes_.data() + op.data, op.count);
    }
    const QImage& image(const DrawOp& op) const { return images_[op.data]; }

    // The tiles whose operations differ from those of the picture shown, as indexes; the shown
    // picture is then taken to be the list's (its tiles' hashes are taken over in the same sweep).
    const std::vector<int>& differing_tiles();
    // The picture was brought up to the list.
    void mark_shown();
    int tiles() const { return tiles_x_ * tiles_y_; }
    // Each tile's hash of what the frame listed so far.
    const std::vector<std::uint64_t>& tile_hashes() const { return now_; }
    size_t points_held() const { return points_used_; }
    // The rectangles (within the picture) of the tiles listed, one run of tiles per row, in the
    // order a region is built from.
    std::vector<QRect> rectangles(const std::vector<int>& tiles) const;
    // Whether an operation meets one of the tiles marked by `marked` (one flag per tile).
    bool meets(const DrawOp& op, const std::vector<std::uint8_t>& marked) const;

  private:
    // fold_meeting of a box over more than one tile, out of line.
    void fold_apart(std::uint64_t hash, int left, int top, int right, int bottom);
    // A tile's hash is a polynomial of the hashes folded into it, in their order: each fold
    // multiplies it by an odd K and adds the hash. K being odd, a change of any one hash always
    // changes the tile. Two folds in a row are one: times K^2, plus the first times K plus the
    // second.
    static constexpr std::uint64_t fold_k = 0xBF58476D1CE4E5B9ull;
    static std::uint64_t fold_into(std::uint64_t tile_hash, std::uint64_t op_hash) {
        return tile_hash * fold_k + op_hash;
    }
    static constexpr std::array<std::uint64_t, most_folded + 1> fold_powers = [] {
        std::array<std::uint64_t, most_folded + 1> p{};
        p[0] = 1;
        for (size_t i = 1; i < p.size(); ++i)
            p[i] = p[i - 1] * fold_k;
        return p;
    }();
    struct TileSpan {
        int left, top, right, bottom;
    };
    TileSpan tiles_of(const QRect& box) const {
        return {std::max(0, box.left() >> tile_shift), std::max(0, box.top() >> tile_shift),
                std::min(tiles_x_ - 1, box.right() >> tile_shift),
                std::min(tiles_y_ - 1, box.bottom() >> tile_shift)};
    }
    // Folds the hash into the tiles `t`.
    [[gnu::always_inline]] void fold_tiles(std::uint64_t hash, TileSpan t) {
        if (t.top == t.bottom && t.left <= t.right) { // most texts and small shapes: a row of a tile or two
            std::uint64_t* row = now_.data() + static_cast<std::ptrdiff_t>(t.top) * tiles_x_;
            row[t.left] = fold_into(row[t.left], hash);
            for (int x = t.left + 1; x <= t.right; ++x)
                row[x] = fold_into(row[x], hash);
        } else if (t.left <= t.right && t.top <= t.bottom) {
            std::uint64_t* row = now_.data() + static_cast<std::ptrdiff_t>(t.top) * tiles_x_;
            for (int y = t.top; y <= t.bottom; ++y, row += tiles_x_)
                for (int x = t.left; x <= t.right; ++x)
                    row[x] = fold_into(row[x], hash);
        }
    }
    static void set_tile_fields(DrawOp& op, TileSpan t) {
        op.tile_left = t.left;
        op.tile_top = t.top;
        op.tile_right = t.right;
        op.tile_bottom = t.bottom;
    }
    // The operation becomes the list's next, meeting the tiles `t`.
    void push(const DrawOp& op, TileSpan t) {
        set_tile_fields(ops_.emplace_back(op), t);
        pending = true;
    }
    QSize size_;
    int tiles_x_ = 0, tiles_y_ = 0;
    std::vector<DrawOp> ops_;
    // The point pool: its first points_used_ points are the list's; the rest is room kept from
    // frame to frame, so that a pair is stored without a check of the vector's own.
    std::vector<QPoint> points_;
    size_t points_used_ = 0;
    void grow_points(size_t more);
    // The text pool, kept from frame to frame as the point pool is.
    std::vector<char> bytes_;
    size_t bytes_used_ = 0;
    void grow_bytes(size_t more);
    std::vector<QImage> images_;
    std::vector<std::uint64_t> now_, shown_;
    bool shown_valid_ = false;
    std::vector<int> differing_;
};

// The hash of an operation's drawing: words folded in one after the other.
struct OpHash {
    std::uint64_t h = 0x243F6A8885A308D3ull;
    void add(std::uint64_t v) {
        h = (h ^ v) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 31;
    }
};
