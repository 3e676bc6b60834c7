// The canvas's own (see README.md here): the display list's storage (operations, point, text and
// image pools), its tile hashes and their comparison with those of the picture shown.
#include "platform/display_list.h"

#include <algorithm>
#include <cstring>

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
    points_used_ = 0;
    bytes_used_ = 0;
    images_.clear();
    std::fill(now_.begin(), now_.end(), tile_seed);
    overlay_limit = SIZE_MAX;
}

void DisplayList::fold_apart(std::uint64_t hash, int left, int top, int right, int bottom) {
    const int tl = std::max(0, left >> tile_shift), tt = std::max(0, top >> tile_shift);
    const int tr = std::min(tiles_x_ - 1, right >> tile_shift),
              tb = std::min(tiles_y_ - 1, bottom >> tile_shift);
    std::uint64_t* t = now_.data() + static_cast<std::ptrdiff_t>(tt) * tiles_x_ + tl;
    // Most are a row of tiles (a line along the grid, a stroke over a tile's side edge) or a
    // column of them: one walk, no walk of rows.
    if (tt == tb) {
        for (std::uint64_t* const last = t + (tr - tl); t <= last; ++t)
            *t = fold_into(*t, hash);
        return;
    }
    if (tl == tr) {
        for (int y = tt; y <= tb; ++y, t += tiles_x_)
            *t = fold_into(*t, hash);
        return;
    }
    for (int y = tt; y <= tb; ++y, t += tiles_x_)
        for (int x = 0; x <= tr - tl; ++x)
            t[x] = fold_into(t[x], hash);
}

void DisplayList::fold_meeting_noting(std::uint64_t hash, int left, int top, int right, int bottom,
                                      std::vector<TileFold>& noted) {
    const int tl = std::max(0, left >> tile_shift), tt = std::max(0, top >> tile_shift);
    const int tr = std::min(tiles_x_ - 1, right >> tile_shift),
              tb = std::min(tiles_y_ - 1, bottom >> tile_shift);
    // A call's parts mostly fall in a tile or two, one after the other: a few noted last are
    // looked at, from the last.
    constexpr size_t looked_at = 8;
    for (int y = tt; y <= tb; ++y)
        for (int x = tl; x <= tr; ++x) {
            const auto i = static_cast<std::uint32_t>(y * tiles_x_ + x);
            now_[i] = fold_into(now_[i], hash);
            const size_t n = noted.size();
            TileFold* last = nullptr;
            for (size_t k = n; k > 0 && k + looked_at > n; --k)
                if (noted[k - 1].tile == i) {
                    last = &noted[k - 1];
                    break;
                }
            if (last && last->times < most_folded) {
                last->folded = fold_into(last->folded, hash);
                ++last->times;
            } else {
                noted.push_back(TileFold{hash, i, 1});
            }
        }
}

void DisplayList::fold_straight(std::uint64_t hash, bool along_x, int lo, int hi, int left, int top,
                                int right, int bottom) {
    const int tl = std::max(0, left >> tile_shift), tt = std::max(0, top >> tile_shift);
    const int tr = std::min(tiles_x_ - 1, right >> tile_shift),
              tb = std::min(tiles_y_ - 1, bottom >> tile_shift);
    if (tl > tr || tt > tb) return; // off the picture
    // The tiles the segment crosses from edge to edge have it whole, wherever its ends are: they
    // take `hash` alone. The others take what of lo .. hi lies in them or next to them (beyond
    // the pixel next to a tile it is the same for every segment reaching past it).
    const int whole_first = (lo >> tile_shift) + 1, whole_last = (hi >> tile_shift) - 1;
    auto part = [&](int t) {
        const int first = t << tile_shift, last = first + tile - 1;
        OpHash h;
        h.h = hash;
        const auto a = static_cast<std::uint32_t>(std::clamp(lo, first - 1, last + 1));
        const auto b = static_cast<std::uint32_t>(std::clamp(hi, first - 1, last + 1));
        h.add(a | static_cast<std::uint64_t>(b) << 32);
        return h.h;
    };
    for (int y = tt; y <= tb; ++y) {
        std::uint64_t* row = now_.data() + static_cast<std::ptrdiff_t>(y) * tiles_x_;
        if (!along_x) {
            const std::uint64_t h = y >= whole_first && y <= whole_last ? hash : part(y);
            for (int x = tl; x <= tr; ++x)
                row[x] = fold_into(row[x], h);
            continue;
        }
        const int a = std::clamp(whole_first, tl, tr + 1), b = std::clamp(whole_last, a - 1, tr);
        for (int x = tl; x < a; ++x)
            row[x] = fold_into(row[x], part(x));
        for (int x = a; x <= b; ++x)
            row[x] = fold_into(row[x], hash);
        for (int x = b + 1; x <= tr; ++x)
            row[x] = fold_into(row[x], part(x));
    }
}

void DisplayList::grow_points(size_t more) {
    points_.resize(std::max(points_used_ + more, std::max<size_t>(1024, 2 * points_.size())));
}

std::uint32_t DisplayList::add_points(const QPoint* points, size_t n) {
    std::copy_n(points, n, point_room(n));
    return take_points(n);
}

void DisplayList::grow_bytes(size_t more) {
    bytes_.resize(std::max(bytes_used_ + more, std::max<size_t>(4096, 2 * bytes_.size())));
}

std::uint32_t DisplayList::add_image(const QImage& image) {
    images_.push_back(image);
    return static_cast<std::uint32_t>(images_.size() - 1);
}

const std::vector<int>& DisplayList::differing_tiles() {
    differing_.clear();
    const size_t n = now_.size();
    if (!shown_valid_) {
        for (size_t i = 0; i < n; ++i)
            differing_.push_back(static_cast<int>(i));
        shown_ = now_;
        return differing_;
    }
    // Most frames differ in a few rows, or none: a row alike is passed over by one comparison of
    // its bytes, and only a differing row is looked at tile by tile, each taken over as shown.
    const size_t across = static_cast<size_t>(tiles_x_);
    for (size_t row = 0; row < n; row += across) {
        const std::uint64_t* a = now_.data() + row;
        std::uint64_t* b = shown_.data() + row;
        if (std::memcmp(a, b, across * sizeof(std::uint64_t)) == 0) continue;
        for (size_t i = 0; i < across; ++i)
            if (a[i] != b[i]) {
                b[i] = a[i];
                differing_.push_back(static_cast<int>(row + i));
            }
    }
    return differing_;
}

void DisplayList::mark_shown() {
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
