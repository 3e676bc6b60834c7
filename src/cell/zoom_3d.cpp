/*
 * Steps fattore_zoom_3d to a neighbouring rung of a fixed ladder by finding the interval it lies
 * in.
 */
#include "cell/zoom_3d.h"

#include <array>

#include "model/store.h"

namespace {

constexpr std::array<double, 16> scala{0.01, 0.02, 0.1, 0.2, 0.25, 0.33, 0.5, 1,
                                       1.5,  2,    3,   4,   5,    10,   50,  100};

} // namespace

void riduci_zoom_3d() {
    double& f = fattore_zoom_3d;
    for (size_t k = 0; k + 1 < scala.size(); ++k)
        if (scala[k] < f && f <= scala[k + 1]) {
            f = scala[k];
            return;
        }
    if (f > scala.back()) f = scala.back();
}

void aumenta_zoom_3d() {
    double& f = fattore_zoom_3d;
    for (size_t k = scala.size() - 1; k-- > 0;)
        if (scala[k] <= f && f < scala[k + 1]) {
            f = scala[k + 1];
            return;
        }
    if (f < scala.front()) f = scala.front();
}
