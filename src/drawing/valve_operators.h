#pragma once
// The push-button, roller and hand lever operators of two-position valves.
#include "drawing/sheet_geometry.h"

// Operators at the first-actuator end of a two-position body with origin (x, y); azionato 0 at
// rest, 1 operated. The orientation as parsed once by the valve's painter.
void disegna_comando_bottone(int x, int y, int azionato, Orientamento orientamento);
void disegna_comando_rotella(int x, int y, int azionato, Orientamento orientamento);
void disegna_comando_leva(int x, int y, int azionato, Orientamento orientamento);
