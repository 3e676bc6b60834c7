#include "cell/zoom_3d.h"

#include <array>

#include "model/store.h"

namespace {

constexpr std::array<double, 16> scala{0.01, 0.02, 0.1, 0.2, 0.25, 0.33, 0.5, 1,
                                       1.5,  2,    3,   4,   5,    10,   50,  100};

// The rung of the current factor; a factor off the ladder counts as the nearest rung below.
int gradino() {
    int g = 0;
    for (int i = 0; i < static_cast<int>(scala.size()); ++i)
        if (fattore_zoom_3d >= scala[static_cast<size_t>(i)]) g = i;
    return g;
}

} // namespace

void zoom_3d_piu() {
    const int g = gradino();
    if (g + 1 < static_cast<int>(scala.size())) fattore_zoom_3d = scala[static_cast<size_t>(g + 1)];
}

void zoom_3d_meno() {
    const int g = gradino();
    if (fattore_zoom_3d > scala[static_cast<size_t>(g)])
        fattore_zoom_3d = scala[static_cast<size_t>(g)];
    else if (g > 0)
        fattore_zoom_3d = scala[static_cast<size_t>(g - 1)];
}
