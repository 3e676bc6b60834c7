#pragma once
// Screen points of the cell's painters: worked out as doubles and truncated toward zero, each
// coordinate on its own, only when the canvas point is formed, through intero_troncato.
#include <QPoint>

#include "cell/projection.h"
#include "cell/cell_numbers.h"

inline QPoint pixel_cella(double x, double y) {
    return {intero_troncato(x), intero_troncato(y)};
}

// A cell point on the screen: projected from the view's origin, zoomed while the factor is not
// exactly 1.
inline QPoint pixel_cella(punto p) {
    const punto s = punto_sullo_schermo(p);
    return pixel_cella(s.get_x(), s.get_y());
}
