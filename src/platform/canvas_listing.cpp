// The canvas's own (see README.md here): listing into the display list, the part of it out of
// line (what every drawing call runs in line is in canvas_listing.h). A frame's operations replace
// those of the frame before from its first operation that covers the whole picture; a frame that
// does not begin so draws straight on the picture. An operation is listed with its hash folded
// into its tiles, or drawn straight where no frame is listed. The segments of one pen form a run,
// closed into one operation of the list when another pen or operation comes. The calls that hand
// over many segments keep, by their place in the frame, what they listed (their pairs, the tiles
// they folded and how, where they split the run), so that the next frame, handing over the same
// points, lists it again without working anything out.
#include "platform/canvas_listing.h"

#include <QImage>
#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <span>

using namespace canvas_detail;

// --- Frames ---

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

void Canvas::swap_picture(KeptPicture& kept) {
    if (!list_ || !on_picture_ || !paintable() || in_frame_) {
        drop_display_list();
        return;
    }
    end_paint(); // closes the open run too: its operation goes into the list that leaves
    QImage& picture = *static_cast<QImage*>(device_);
    if (!kept.list || kept.image.size() != picture.size() || kept.image.format() != picture.format()) {
        // Nothing kept fits: the picture as it stands, with a list that knows nothing of it.
        kept.image = picture.copy();
        kept.list = std::make_unique<DisplayList>();
    }
    picture.swap(kept.image);
    // The list goes on as it was left: the frame it held is what the picture shows.
    list_.swap(kept.list);
    // The whole picture is new to whoever shows it.
    unshown_ = QRegion(view_);
    changed();
}

// --- Operations submitted ---

bool Canvas::covers_picture(const DrawOp& op, const QRect& box) const {
    if (op.kind == DrawOp::fill) return opaque(op.brush_colour);
    return op.kind == DrawOp::fill_rect && op.brush_style == static_cast<std::uint8_t>(BrushStyle::solid) &&
           opaque(op.brush_colour) && box.contains(view_);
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

// --- Runs of segments ---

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

// --- Calls listed again ---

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
