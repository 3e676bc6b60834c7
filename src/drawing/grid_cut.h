#pragma once
// The grid lines beyond which what a painter draws about grid points lies wholly outside the
// picture, worked out once a pass so that an element's test is a few comparisons of its grid
// coordinates.
#include <algorithm>
#include <limits>

#include "platform/canvas.h"
#include "sheet/globals.h"

// Integer division rounding down and up, for a positive divisor.
inline long long floor_div(long long a, long long b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
inline long long ceil_div(long long a, long long b) {
    return -floor_div(-a, b);
}

// For drawing that reaches `reach` pixels around grid points placed at (x * step - offset):
// whatever is drawn about points all with x <= left lies left of the picture, all with
// x >= right right of it, and so on. Off (no point is ever outside) when the canvas keeps all it
// is asked for: it records, cuts nothing or has no picture; the canvas's device is the picture.
struct GridCut {
    GridCut(const Canvas& c, int step, int offset_x, int offset_y, long long reach)
        : on(step > 0 && c.wholly_outside(-2, -2, -1, -1)) {
        if (!on) return;
        const auto clamped = [](long long v) {
            return static_cast<int>(
                std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        };
        // x * step - offset + reach < 0, and x * step - offset - reach >= width.
        left = clamped(floor_div(offset_x - reach - 1, step));
        top = clamped(floor_div(offset_y - reach - 1, step));
        right = clamped(ceil_div(static_cast<long long>(c.width()) + offset_x + reach, step));
        bottom = clamped(ceil_div(static_cast<long long>(c.height()) + offset_y + reach, step));
    }
    // Whether what is drawn about the grid point lies wholly outside the picture.
    bool outside(int x, int y) const { return on && (x <= left || y <= top || x >= right || y >= bottom); }
    // The same for what reaches as many grid steps farther as `beyond`.
    bool outside(int x, int y, long long beyond) const {
        return on && (x + beyond <= left || y + beyond <= top || x - beyond >= right || y - beyond >= bottom);
    }

    bool on;
    int left = 0, top = 0, right = 0, bottom = 0;
};
