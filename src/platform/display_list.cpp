#include "platform/display_list.h"

#include <algorithm>

namespace {

// The value of a tile before any operation: every frame's tiles start alike.
constexpr std::uint64_t tile_seed = 0x13198A2E03707344ull;

} // namespace

void DisplayList::lay_out(QSize size) {
    if (size == size_ && !now_.empty()) return;
    size_ = size;
    tiles_x_ = (size.width() + tile - 1) / tile;
    tiles_y_ = (size.height() + tile - 1) / tile;
    now_.assign(static_cast<size_t>(tiles()), tile_seed);
    shown_.assign(static_cast<size_t>(tiles()), tile_seed);
    shown_valid_ = false;
}

void DisplayList::start() {
    ops_.clear();
    points_.clear();
    bytes_.clear();
    images_.clear();
    std::fill(now_.begin(), now_.end(), tile_seed);
    overlay_limit = SIZE_MAX;
}

DisplayList::TileSpan DisplayList::tiles_of(const QRect& box) const {
    return {std::max(0, box.left() >> tile_shift), std::max(0, box.top() >> tile_shift),
            std::min(tiles_x_ - 1, box.right() >> tile_shift),
            std::min(tiles_y_ - 1, box.bottom() >> tile_shift)};
}

void DisplayList::add_folded(DrawOp op, const QRect& box) {
    const TileSpan t = tiles_of(box);
    op.tile_left = static_cast<std::int16_t>(t.left);
    op.tile_top = static_cast<std::int16_t>(t.top);
    op.tile_right = static_cast<std::int16_t>(t.right);
    op.tile_bottom = static_cast<std::int16_t>(t.bottom);
    ops_.push_back(op);
    pending = true;
}

void DisplayList::add(DrawOp op, std::uint64_t hash, const QRect& box) {
    fold(hash, box);
    add_folded(op, box);
}

std::uint32_t DisplayList::add_points(const QPoint* points, size_t n) {
    const auto at = static_cast<std::uint32_t>(points_.size());
    points_.insert(points_.end(), points, points + n);
    return at;
}

std::uint32_t DisplayList::add_text(std::string_view text) {
    const auto at = static_cast<std::uint32_t>(bytes_.size());
    bytes_.append(text);
    return at;
}

std::uint32_t DisplayList::add_image(const QImage& image) {
    images_.push_back(image);
    return static_cast<std::uint32_t>(images_.size() - 1);
}

const std::vector<int>& DisplayList::differing_tiles() {
    differing_.clear();
    for (size_t i = 0; i < now_.size(); ++i)
        if (!shown_valid_ || now_[i] != shown_[i]) differing_.push_back(static_cast<int>(i));
    return differing_;
}

void DisplayList::mark_shown() {
    shown_ = now_;
    shown_valid_ = true;
    pending = false;
}

std::vector<QRect> DisplayList::rectangles(const std::vector<int>& tiles) const {
    std::vector<QRect> out;
    const QRect picture(QPoint(0, 0), size_);
    for (size_t i = 0; i < tiles.size();) {
        const int row = tiles[i] / tiles_x_;
        const int first = tiles[i] % tiles_x_;
        size_t j = i + 1;
        while (j < tiles.size() && tiles[j] == tiles[j - 1] + 1 && tiles[j] / tiles_x_ == row)
            ++j;
        const int n = static_cast<int>(j - i);
        out.push_back(QRect(first * tile, row * tile, n * tile, tile) & picture);
        i = j;
    }
    return out;
}

bool DisplayList::meets(const DrawOp& op, const std::vector<std::uint8_t>& marked) const {
    for (int y = op.tile_top; y <= op.tile_bottom; ++y) {
        const std::uint8_t* row = marked.data() + static_cast<size_t>(y) * static_cast<size_t>(tiles_x_);
        for (int x = op.tile_left; x <= op.tile_right; ++x)
            if (row[x]) return true;
    }
    return false;
}
