#pragma once
// The whole-sheet redraw: clears the sheet picture and calls the painter of every element family
// in a fixed order, so later families cover earlier ones. In the 3D view it hands over to the 3D
// scene painter.
#include "sheet/edit_state.h"

class Canvas;

// Redraws the sheet onto its picture (the main window's, or what the tests point it at).
void ridisegna_circuito();
// The same redraw onto `canvas`: every painter draws there while it runs, and the sheet picture
// is in use again afterwards. The picture size is the canvas's own.
void redraw_onto(Canvas& canvas);

