// The canvas's own (see README.md here): faces and thin lines written straight into the picture.
// The fill follows the raster engine's scan converter, the outline its cosmetic stroker, step for
// step; each shape is worked out once for all the rectangles of the picture drawn again.
#include "platform/face_raster.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include <QRgba64>

#include "platform/canvas.h"
#include "platform/display_list.h"
#include "platform/pixel_rows.h"

// The steps below are those of the raster engine, in its own fixed-point forms and in its order,
// so that every rounding falls the same way: a pixel of a face or an outline is set here exactly
// when the engine would set it.

namespace face_raster {

namespace {

// The rectangles of the picture that may be written (a few at a time, each within the picture)
// and the box that holds them: a shape is worked out once and its pixels written in each of them.
// The pixels a shape paints through a clip rectangle are those it paints on the whole picture
// that lie in the rectangle (the engine's outline stepping does not depend on the clip, and it
// clips a fill's edges to the clip's sides, which gives the pixels of the spans clipped), so a
// shape drawn through several rectangles at once paints what it paints through each in turn.
struct Target {
    std::uint32_t* bits;
    std::ptrdiff_t stride;
    QRect device;
    const QRect* clips;
    std::size_t count;
    QRect bounds;
};

constexpr std::size_t most_clips = 8;

// The rectangles of `p` within the picture, at most most_clips at a time.
template <typename Draw> void for_clips(const FacePicture& p, Draw draw) {
    std::array<QRect, most_clips> clips;
    std::size_t n = 0;
    QRect bounds;
    auto flush = [&] {
        if (n > 0) draw(Target{p.bits, p.stride, p.device, clips.data(), n, bounds});
        n = 0;
        bounds = QRect();
    };
    for (std::size_t i = 0; i < p.clip_count; ++i) {
        const QRect c = p.clips[i] & p.device;
        if (c.isEmpty()) continue;
        clips[n++] = c;
        bounds = bounds.isNull() ? c : bounds.united(c);
        if (n == most_clips) flush();
    }
    flush();
}

// --- The fill: the scan converter ---

// 16.16 fixed point, 64 bits wide.
using Fixed = std::int64_t;
constexpr Fixed one = 65536;
constexpr Fixed fixed_of(int i) {
    return static_cast<Fixed>(i) * one;
}
constexpr int int_of(Fixed f) {
    return static_cast<int>(f >> 16);
}
constexpr Fixed multiply(Fixed a, Fixed b) {
    return static_cast<Fixed>((static_cast<long long>(a) * static_cast<long long>(b)) >> 16);
}

// A point in 26.6 fixed point, as the engine's outline holds it.
struct Vector {
    long x, y;
};

// An edge over the rows top .. bottom, its x at the centre of the row it has reached.
struct Edge {
    Fixed x, delta;
    int top, bottom;
};

class ScanConverter {
  public:
    ScanConverter(int top, int bottom) : top_(top), bottom_(bottom) {}

    void merge_line(Vector a, Vector b) {
        if (a.y > b.y) std::swap(a, b);
        const int row_top = std::max(top_, static_cast<int>((a.y + 32) >> 6));
        const int row_bottom = std::min(bottom_, static_cast<int>((b.y - 32) >> 6));
        if (row_top > row_bottom) return;
        const Fixed a_fp = one / 2 + static_cast<Fixed>(a.x) * (1 << 10);
        if (b.x == a.x) {
            add({a_fp, 0, row_top, row_bottom});
            return;
        }
        const double slope = static_cast<double>(b.x - a.x) / static_cast<double>(b.y - a.y);
        const auto slope_fp = static_cast<Fixed>(slope * 65536.);
        // The points are whole pixels: x at any row is that of the edge's first row stepped on,
        // whichever row the clip lets it start at.
        const Fixed x_fp = a_fp + multiply(slope_fp, fixed_of(row_top) + one / 2 - static_cast<Fixed>(a.y) * (1 << 10));
        add({x_fp, slope_fp, row_top, row_bottom});
    }

    // Each row's spans inside by the odd-even rule, as the pixels [x0, x1) before any clip: the
    // edges sorted by x, the first to the second, the third to the fourth and so on. Between two
    // rows where an edge begins or ends the edges stay the same; two of them (a convex face) are
    // stepped without sorting.
    template <typename Span> void convert(Span span) {
        if (count_ == 0) return;
        for (int i = 1; i < count_; ++i) // by their first row (a few edges)
            for (int j = i; j > 0 && edges_[j].top < edges_[j - 1].top; --j)
                std::swap(edges_[j], edges_[j - 1]);
        std::array<Edge, most_points + 1> active;
        int n_active = 0, next = 0;
        for (int y = edges_[0].top; y <= bottom_;) {
            for (; next < count_ && edges_[next].top == y; ++next)
                active[n_active++] = edges_[next];
            if (n_active == 0) {
                if (next == count_) break;
                y = edges_[next].top;
                continue;
            }
            int last = next < count_ ? std::min(bottom_, edges_[next].top - 1) : bottom_;
            for (int i = 0; i < n_active; ++i)
                last = std::min(last, active[i].bottom);
            if (n_active == 2) {
                Fixed xa = active[0].x, xb = active[1].x;
                const Fixed da = active[0].delta, db = active[1].delta;
                for (; y <= last; ++y, xa += da, xb += db) {
                    int a = int_of(xa), b = int_of(xb);
                    if (a > b) std::swap(a, b);
                    if (b > a) span(a, b, y);
                }
                active[0].x = xa;
                active[1].x = xb;
            } else {
                for (; y <= last; ++y) {
                    for (int i = 1; i < n_active; ++i)
                        for (int j = i; j > 0 && active[j].x < active[j - 1].x; --j)
                            std::swap(active[j], active[j - 1]);
                    for (int i = 0; i + 1 < n_active; i += 2) {
                        const int a = int_of(active[i].x), b = int_of(active[i + 1].x);
                        if (b > a) span(a, b, y);
                    }
                    for (int i = 0; i < n_active; ++i)
                        active[i].x += active[i].delta;
                }
            }
            // The edges that ended at the row before leave.
            int kept = 0;
            for (int i = 0; i < n_active; ++i)
                if (active[i].bottom >= y) active[kept++] = active[i];
            n_active = kept;
        }
    }

  private:
    void add(const Edge& e) { edges_[static_cast<size_t>(count_++)] = e; }

    int top_, bottom_;
    std::array<Edge, most_points + 1> edges_;
    int count_ = 0;
};

void fill_polygon(const Target& t, const QPoint* points, std::size_t n, std::uint32_t colour) {
    // The outline closed back to its first point, unless it ends there.
    std::array<Vector, most_points + 1> v;
    for (std::size_t i = 0; i < n; ++i)
        v[i] = {static_cast<long>(points[i].x()) * 64, static_cast<long>(points[i].y()) * 64};
    std::size_t count = n;
    if (points[n - 1] != points[0]) v[count++] = v[0];
    if (count < 3) return;
    long min_y = v[0].y, max_y = v[0].y;
    for (std::size_t i = 1; i < count; ++i) {
        min_y = std::min(min_y, v[i].y);
        max_y = std::max(max_y, v[i].y);
    }
    const int top = std::max(t.bounds.top(), static_cast<int>((min_y + 32) >> 6));
    const int bottom = std::min(t.bounds.bottom(), static_cast<int>((max_y - 32) >> 6));
    if (top > bottom) return;
    ScanConverter s(top, bottom);
    for (std::size_t i = 0; i + 1 < count; ++i)
        s.merge_line(v[i], v[i + 1]);
    s.convert([&](int x0, int x1, int y) {
        for (std::size_t c = 0; c < t.count; ++c) {
            const QRect& r = t.clips[c];
            if (y < r.top() || y > r.bottom()) continue;
            const int left = std::max(x0, r.left()), end = std::min(x1, r.right() + 1);
            if (left < end) fill_pixels(t.bits + y * t.stride + left, end - left, colour);
        }
    });
}

// --- The outline: the cosmetic stroker ---

using FDot16 = std::int64_t;

enum Caps { no_caps = 0, cap_begin = 1, cap_end = 2 };
enum Direction {
    no_direction = 0,
    top_to_bottom = 0x1,
    bottom_to_top = 0x2,
    left_to_right = 0x4,
    right_to_left = 0x8,
    vertical_mask = 0x3,
    horizontal_mask = 0xc
};

int to_26_6(double x) {
    return static_cast<int>(x * 64.);
}

FDot16 fixed_div(int x, int y) {
    return static_cast<FDot16>(x) * (1 << 16) / y;
}

int swap_caps(int caps) {
    return ((caps & cap_begin) << 1) | ((caps & cap_end) >> 1);
}

void cap_adjust(int caps, int& x1, int& x2, FDot16& y, FDot16 yinc) {
    if (caps & cap_begin) {
        x1 -= 32;
        y -= yinc >> 1;
    }
    if (caps & cap_end) x2 += 32;
}

struct Pixel {
    int x, y;
};

std::int64_t floor_div(std::int64_t a, std::int64_t d) { // d > 0
    return a >= 0 ? a / d : -((-a + d - 1) / d);
}

// The steps k of [0, n) at which (v + k * inc) >> 16 lies within [lo, hi], as [first, end).
std::pair<int, int> steps_within(FDot16 v, FDot16 inc, int n, int lo, int hi) {
    const std::int64_t low = static_cast<std::int64_t>(lo) * 65536;
    const std::int64_t high = (static_cast<std::int64_t>(hi) + 1) * 65536 - 1;
    std::int64_t first = 0, last = n - 1;
    if (inc == 0) {
        if (v < low || v > high) return {0, 0};
    } else if (inc > 0) {
        first = std::max<std::int64_t>(first, -floor_div(v - low, inc)); // ceil((low - v) / inc)
        last = std::min<std::int64_t>(last, floor_div(high - v, inc));
    } else {
        first = std::max<std::int64_t>(first, -floor_div(high - v, -inc)); // ceil((v - high) / -inc)
        last = std::min<std::int64_t>(last, floor_div(v - low, -inc));
    }
    if (first > last) return {0, 0};
    return {static_cast<int>(first), static_cast<int>(last + 1)};
}

class Stroker {
  public:
    Stroker(const Target& p, std::uint32_t colour) : p_(p), colour_(colour) {
        xmin_ = p.device.left() - 1;
        xmax_ = p.device.right() + 2;
        ymin_ = p.device.top() - 1;
        ymax_ = p.device.bottom() + 2;
    }

    void pixel(int x, int y) const {
        for (std::size_t c = 0; c < p_.count; ++c) {
            const QRect& r = p_.clips[c];
            if (x >= r.left() && x <= r.right() && y >= r.top() && y <= r.bottom()) {
                p_.bits[x + p_.stride * y] = colour_;
                return;
            }
        }
    }

    // The pixels of a run along y from row y up to row ys (one pixel when y is not before ys), x
    // stepping by xinc a row: in each clip only the rows where x lies within it are walked, x
    // brought to the first of them in one step (the sum of the steps, exactly).
    void column_run(FDot16 x, FDot16 xinc, int y, int ys) const {
        const int n = y < ys ? ys - y : 1;
        for (std::size_t c = 0; c < p_.count; ++c) {
            const QRect& r = p_.clips[c];
            const auto [in_first, in_end] = steps_within(x, xinc, n, r.left(), r.right());
            const int first = std::max({0, r.top() - y, in_first});
            const int end = std::min({n, r.bottom() + 1 - y, in_end});
            if (first >= end) continue;
            FDot16 at = x + first * xinc;
            std::uint32_t* row = p_.bits + p_.stride * (y + first);
            for (int k = first; k < end; ++k, at += xinc, row += p_.stride)
                row[at >> 16] = colour_;
        }
    }
    // The same along x.
    void row_run(FDot16 y, FDot16 yinc, int x, int xs) const {
        const int n = x < xs ? xs - x : 1;
        for (std::size_t c = 0; c < p_.count; ++c) {
            const QRect& r = p_.clips[c];
            const auto [in_first, in_end] = steps_within(y, yinc, n, r.top(), r.bottom());
            const int first = std::max({0, r.left() - x, in_first});
            const int end = std::min({n, r.right() + 1 - x, in_end});
            if (first >= end) continue;
            FDot16 at = y + first * yinc;
            std::uint32_t* column = p_.bits + x;
            for (int k = first; k < end; ++k, at += yinc)
                column[k + p_.stride * (at >> 16)] = colour_;
        }
    }

    // A closed polygon's outline (a path of points with an implicit close).
    void polygon(const QPoint* points, std::size_t n) {
        auto px = [&](std::size_t i) { return static_cast<double>(points[i].x()); };
        auto py = [&](std::size_t i) { return static_cast<double>(points[i].y()); };
        double x = px(0), y = py(0);
        const double moved_x = x, moved_y = y;
        last_pixel_ = {INT_MIN, INT_MIN};
        // Closed: the last segment's last pixel and direction, for the dropout control of the first.
        if (points[0] == points[n - 1] && n > 2)
            last_point(px(n - 2), py(n - 2), x, y);
        else
            last_point(px(n - 1), py(n - 1), x, y);
        for (std::size_t i = 1; i < n; ++i) {
            const double x2 = px(i), y2 = py(i);
            const bool move_next_start = line(x, y, x2, y2, no_caps);
            // The engine keeps the last point drawn from when a segment drops out (fast aliased pen).
            if (move_next_start || i == 1 || i == n - 1) {
                x = x2;
                y = y2;
            }
        }
        line(x, y, moved_x, moved_y, no_caps);
    }

    // drawLine: both ends, a point for a segment of no length.
    void segment(QPoint a, QPoint b) {
        if (a == b) {
            pixel(a.x(), a.y());
            return;
        }
        last_pixel_ = {INT_MIN, INT_MIN};
        line(a.x(), a.y(), b.x(), b.y(), cap_begin | cap_end);
    }

  private:
    bool clip_line(double& x1, double& y1, double& x2, double& y2) {
        if (x1 < xmin_) {
            if (x2 <= xmin_) goto clipped;
            y1 += (y2 - y1) / (x2 - x1) * (xmin_ - x1);
            x1 = xmin_;
        } else if (x1 > xmax_) {
            if (x2 >= xmax_) goto clipped;
            y1 += (y2 - y1) / (x2 - x1) * (xmax_ - x1);
            x1 = xmax_;
        }
        if (x2 < xmin_) {
            last_pixel_.x = INT_MIN;
            y2 += (y2 - y1) / (x2 - x1) * (xmin_ - x2);
            x2 = xmin_;
        } else if (x2 > xmax_) {
            last_pixel_.x = INT_MIN;
            y2 += (y2 - y1) / (x2 - x1) * (xmax_ - x2);
            x2 = xmax_;
        }
        if (y1 < ymin_) {
            if (y2 <= ymin_) goto clipped;
            x1 += (x2 - x1) / (y2 - y1) * (ymin_ - y1);
            y1 = ymin_;
        } else if (y1 > ymax_) {
            if (y2 >= ymax_) goto clipped;
            x1 += (x2 - x1) / (y2 - y1) * (ymax_ - y1);
            y1 = ymax_;
        }
        if (y2 < ymin_) {
            last_pixel_.x = INT_MIN;
            x2 += (x2 - x1) / (y2 - y1) * (ymin_ - y2);
            y2 = ymin_;
        } else if (y2 > ymax_) {
            last_pixel_.x = INT_MIN;
            x2 += (x2 - x1) / (y2 - y1) * (ymax_ - y2);
            y2 = ymax_;
        }
        return false;
    clipped:
        last_pixel_.x = INT_MIN;
        return true;
    }

    void last_point(double rx1, double ry1, double rx2, double ry2) {
        last_pixel_ = {INT_MIN, INT_MIN};
        if (clip_line(rx1, ry1, rx2, ry2)) return;
        int x1 = to_26_6(rx1), y1 = to_26_6(ry1), x2 = to_26_6(rx2), y2 = to_26_6(ry2);
        const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
        if (dx < dy) {
            bool swapped = false;
            if (y1 > y2) {
                swapped = true;
                std::swap(y1, y2);
                std::swap(x1, x2);
            }
            const FDot16 xinc = fixed_div(x2 - x1, y2 - y1);
            FDot16 x = static_cast<FDot16>(x1) * (1 << 10);
            const int y = (y1 + 32) >> 6, ys = (y2 + 32) >> 6;
            const int round = xinc > 0 ? 32 : 0;
            if (y != ys) {
                x += ((y * (1 << 6)) + round - y1) * xinc >> 6;
                if (swapped) {
                    last_pixel_ = {static_cast<int>(x >> 16), y};
                    last_dir_ = bottom_to_top;
                } else {
                    last_pixel_ = {static_cast<int>((x + (ys - y - 1) * xinc) >> 16), ys - 1};
                    last_dir_ = top_to_bottom;
                }
                last_axis_aligned_ = std::abs(xinc) < (1 << 14);
            }
        } else {
            if (!dx) return;
            bool swapped = false;
            if (x1 > x2) {
                swapped = true;
                std::swap(x1, x2);
                std::swap(y1, y2);
            }
            const FDot16 yinc = fixed_div(y2 - y1, x2 - x1);
            FDot16 y = static_cast<FDot16>(y1) * (1 << 10);
            const int x = (x1 + 32) >> 6, xs = (x2 + 32) >> 6;
            const int round = yinc > 0 ? 32 : 0;
            if (x != xs) {
                y += ((x * (1 << 6)) + round - x1) * yinc >> 6;
                if (swapped) {
                    last_pixel_ = {x, static_cast<int>(y >> 16)};
                    last_dir_ = right_to_left;
                } else {
                    last_pixel_ = {xs - 1, static_cast<int>((y + (xs - x - 1) * yinc) >> 16)};
                    last_dir_ = left_to_right;
                }
                last_axis_aligned_ = std::abs(yinc) < (1 << 14);
            }
        }
    }

    // One segment; false when nothing of it was drawn and it was not clipped away.
    bool line(double rx1, double ry1, double rx2, double ry2, int caps) {
        bool did_draw = std::abs(rx2 - rx1) + std::abs(ry2 - ry1) >= 1.0;
        if (clip_line(rx1, ry1, rx2, ry2)) return true;
        int x1 = to_26_6(rx1), y1 = to_26_6(ry1), x2 = to_26_6(rx2), y2 = to_26_6(ry2);
        const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
        Pixel last = last_pixel_;
        if (dx < dy) {
            Direction dir = top_to_bottom;
            bool swapped = false;
            if (y1 > y2) {
                swapped = true;
                std::swap(y1, y2);
                std::swap(x1, x2);
                caps = swap_caps(caps);
                dir = bottom_to_top;
            }
            const FDot16 xinc = fixed_div(x2 - x1, y2 - y1);
            FDot16 x = static_cast<FDot16>(x1) * (1 << 10);
            if ((last_dir_ ^ vertical_mask) == dir) caps |= swapped ? cap_end : cap_begin;
            cap_adjust(caps, y1, y2, x, xinc);
            int y = (y1 + 32) >> 6;
            int ys = (y2 + 32) >> 6;
            const int round = xinc > 0 ? 32 : 0;
            if ((caps & cap_begin) && last_pixel_.y == y + 1) y++;
            if (y != ys) {
                x += ((y * (1 << 6)) + round - y1) * xinc >> 6;
                Pixel first{static_cast<int>(x >> 16), y};
                last = {static_cast<int>((x + (ys - y - 1) * xinc) >> 16), ys - 1};
                if (swapped) std::swap(first, last);
                const bool axis_aligned = std::abs(xinc) < (1 << 14);
                if (last_pixel_.x > INT_MIN) {
                    if (first.x == last_pixel_.x && first.y == last_pixel_.y) {
                        if (swapped) {
                            --ys;
                        } else {
                            ++y;
                            x += xinc;
                        }
                    } else if (last_dir_ != dir &&
                               (((axis_aligned && last_axis_aligned_) && last_pixel_.x != first.x &&
                                 last_pixel_.y != first.y) ||
                                (std::abs(last_pixel_.x - first.x) > 1 || std::abs(last_pixel_.y - first.y) > 1))) {
                        if (swapped) {
                            ++ys;
                        } else {
                            --y;
                            x -= xinc;
                        }
                    } else if (last_dir_ == dir &&
                               (std::abs(last_pixel_.x - first.x) <= 1 && std::abs(last_pixel_.y - first.y) > 1)) {
                        x += xinc >> 1;
                        if (swapped)
                            last.x = static_cast<int>(x >> 16);
                        else
                            last.x = static_cast<int>((x + (ys - y - 1) * xinc) >> 16);
                    }
                }
                last_dir_ = dir;
                last_axis_aligned_ = axis_aligned;
                column_run(x, xinc, y, ys);
                did_draw = true;
            }
        } else {
            if (!dx) return true;
            Direction dir = left_to_right;
            bool swapped = false;
            if (x1 > x2) {
                swapped = true;
                std::swap(x1, x2);
                std::swap(y1, y2);
                caps = swap_caps(caps);
                dir = right_to_left;
            }
            const FDot16 yinc = fixed_div(y2 - y1, x2 - x1);
            FDot16 y = static_cast<FDot16>(y1) * (1 << 10);
            if ((last_dir_ ^ horizontal_mask) == dir) caps |= swapped ? cap_end : cap_begin;
            cap_adjust(caps, x1, x2, y, yinc);
            int x = (x1 + 32) >> 6;
            int xs = (x2 + 32) >> 6;
            const int round = yinc > 0 ? 32 : 0;
            if ((caps & cap_begin) && last_pixel_.x == x + 1) x++;
            if (x != xs) {
                y += ((x * (1 << 6)) + round - x1) * yinc >> 6;
                Pixel first{x, static_cast<int>(y >> 16)};
                last = {xs - 1, static_cast<int>((y + (xs - x - 1) * yinc) >> 16)};
                if (swapped) std::swap(first, last);
                const bool axis_aligned = std::abs(yinc) < (1 << 14);
                if (last_pixel_.x > INT_MIN) {
                    if (first.x == last_pixel_.x && first.y == last_pixel_.y) {
                        if (swapped) {
                            --xs;
                        } else {
                            ++x;
                            y += yinc;
                        }
                    } else if (last_dir_ != dir &&
                               (((axis_aligned && last_axis_aligned_) && last_pixel_.x != first.x &&
                                 last_pixel_.y != first.y) ||
                                (std::abs(last_pixel_.x - first.x) > 1 || std::abs(last_pixel_.y - first.y) > 1))) {
                        if (swapped) {
                            ++xs;
                        } else {
                            --x;
                            y -= yinc;
                        }
                    } else if (last_dir_ == dir &&
                               (std::abs(last_pixel_.x - first.x) <= 1 && std::abs(last_pixel_.y - first.y) > 1)) {
                        y += yinc >> 1;
                        if (swapped)
                            last.y = static_cast<int>(y >> 16);
                        else
                            last.y = static_cast<int>((y + (xs - x - 1) * yinc) >> 16);
                    }
                }
                last_dir_ = dir;
                last_axis_aligned_ = axis_aligned;
                row_run(y, yinc, x, xs);
                did_draw = true;
            }
        }
        last_pixel_ = last;
        return did_draw;
    }

    const Target& p_;
    std::uint32_t colour_;
    double xmin_, xmax_, ymin_, ymax_;
    Direction last_dir_ = no_direction;
    Pixel last_pixel_{INT_MIN, INT_MIN};
    bool last_axis_aligned_ = false;
};

// Whether the engine takes the polygon for a rectangle: four corners in its order, or five with
// the first again, from the top-left corner on.
bool is_rect(const QPoint* p, std::size_t n) {
    if (n == 5 && p[0] != p[4]) return false;
    if (n != 4 && n != 5) return false;
    return p[0].x() == p[3].x() && p[1].x() == p[2].x() && p[0].y() == p[1].y() && p[2].y() == p[3].y() &&
           p[0].x() < p[2].x() && p[0].y() < p[2].y();
}

} // namespace

bool within_range(const QPoint* points, std::size_t n) {
    constexpr int limit = 16000;
    for (std::size_t i = 0; i < n; ++i)
        if (std::abs(points[i].x()) > limit || std::abs(points[i].y()) > limit) return false;
    return true;
}

bool fits(const QPoint* points, std::size_t n) {
    return n > 0 && n <= most_points && within_range(points, n);
}

void polygon(const FacePicture& picture, const QPoint* points, std::size_t n, bool fill, std::uint32_t fill_colour,
             bool outline, std::uint32_t pen_colour) {
    if (n < 2) return;
    const bool rect = is_rect(points, n);
    for_clips(picture, [&](const Target& t) {
        if (rect) {
            // Filled as the rectangle of the pixels [x0, x2) x [y0, y2), outlined through its corners.
            if (fill) {
                const QRect box(points[0], QPoint(points[2].x() - 1, points[2].y() - 1));
                for (std::size_t c = 0; c < t.count; ++c) {
                    const QRect r = box & t.clips[c];
                    for (int y = r.top(); y <= r.bottom(); ++y)
                        fill_pixels(t.bits + y * t.stride + r.left(), r.width(), fill_colour);
                }
            }
            if (outline) Stroker(t, pen_colour).polygon(points, 4);
            return;
        }
        if (fill) fill_polygon(t, points, n, fill_colour);
        if (outline) Stroker(t, pen_colour).polygon(points, n);
    });
}

void line(const FacePicture& picture, QPoint a, QPoint b, std::uint32_t colour) {
    for_clips(picture, [&](const Target& t) { Stroker(t, colour).segment(a, b); });
}

namespace {

bool opaque(std::uint64_t rgba64) {
    return QRgba64::fromRgba64(rgba64).alpha() == 0xffff;
}

std::uint32_t argb32(std::uint64_t rgba64) {
    return QRgba64::fromRgba64(rgba64).toArgb32();
}

} // namespace

bool draws_pen(const DrawOp& op) {
    return op.pen_mode == static_cast<std::uint8_t>(PenMode::copy) && op.pen_width <= 1 &&
           op.pen_style == static_cast<std::uint8_t>(PenStyle::solid) && opaque(op.pen_colour);
}

bool takes_listed_polygon(const DrawOp& op, const QPoint* points) {
    const bool no_pen = op.pen_style == static_cast<std::uint8_t>(PenStyle::clear);
    const bool no_brush = op.brush_style == static_cast<std::uint8_t>(BrushStyle::clear);
    if (!no_pen && !draws_pen(op)) return false;
    if (op.pen_mode != static_cast<std::uint8_t>(PenMode::copy)) return false;
    if (!no_brush && (op.brush_style != static_cast<std::uint8_t>(BrushStyle::solid) || !opaque(op.brush_colour)))
        return false;
    return fits(points, op.count);
}

bool draw_listed_polygon(const DrawOp& op, const QPoint* points, const FacePicture& picture) {
    if (!takes_listed_polygon(op, points)) return false;
    const bool no_pen = op.pen_style == static_cast<std::uint8_t>(PenStyle::clear);
    const bool no_brush = op.brush_style == static_cast<std::uint8_t>(BrushStyle::clear);
    polygon(picture, points, op.count, !no_brush, argb32(op.brush_colour), !no_pen, argb32(op.pen_colour));
    return true;
}

} // namespace face_raster
