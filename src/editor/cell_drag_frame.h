#pragma once
// The frame laid over a device of the work cell pressed on the plan, from which its drag starts.

#include "model/punto.h"

// A length of the plan (pixels at 3D zoom 1) as the plan draws it at the current 3D zoom: scaled
// by the factor and rounded (at 0.33 a third would outgrow a long belt as drawn).
int scala_riquadro_3d(int pixel);
// The side of the frame round a footprint's side of `pixel` pixels at 3D zoom 1: the side as
// drawn and the frame's rim.
int lato_riquadro_3d(int pixel);

// Lays the frame over the footprint (corner r, width w, height h at zoom factor 1) and sets the
// drag reference from it and the press (X, Y, paint-box pixels).
void avvia_trascinamento_cella(punto r, int w, int h, int X, int Y);
