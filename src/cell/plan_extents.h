#pragma once
// Where a corner of a device lies on the screen in the current view direction and 3D zoom,
// in the frame the plan's hit tests compare a press with: the screen position less the plan's
// offsets (sheet/globals.h). A box part is taken by its plan corners P10 (least x and y) and P12
// (greatest x and y), a plan rectangle by its two corners on the floor. Nothing is reordered: in
// a view that mirrors an axis a minimum can come out above its maximum.
#include "model/cilindro3d.h"

enum class Estremo { x_min, y_min, x_max, y_max };

double calcola_estremo_ingombro(const cilindro3D& corpo, Estremo estremo);
// The rectangle (x1, y1) to (x2, y2) of the plan, pixels at factor 1, laid as the hit tests lay
// their boxes at factor 1: a module (seven grid steps) past the part along y.
double calcola_estremo_rettangolo(int x1, int y1, int x2, int y2, Estremo estremo);
