#pragma once
// The figures of the hand and roller operators at the end of a valve body, kept as per-zoom pixel
// tables: at the small sizes every stem end and box has its own one- or two-pixel adjustment.
#include "drawing/sheet_geometry.h"

class Canvas;

// A pixel offset from the figure's reference point.
struct Scarto {
    int dx, dy;
};

// Four elements of two points each: two stems, then the handle or roller box, then the knob or
// axle box. Lines run from their first point to their second.
struct FiguraComando {
    Scarto p[8];
};

// The two-position roller and lever at the current zoom level; nullptr for an orientation
// outside the four, a level outside 1..6 or azionato other than 0 and 1.
const FiguraComando* figura_rotella(int azionato, Orientamento o);
const FiguraComando* figura_leva(int azionato, Orientamento o);

void linea_figura(Canvas& c, int x, int y, Scarto da, Scarto a);
void ellisse_figura(Canvas& c, int x, int y, Scarto alto_sinistra, Scarto basso_destra);
