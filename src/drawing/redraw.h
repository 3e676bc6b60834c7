#pragma once
// The whole-sheet redraw: clears the sheet picture and calls the painter of every element family
// in a fixed order, so later families cover earlier ones. In the 3D view it hands over to the 3D
// scene painter.
#include "model/record.h"

void ridisegna_circuito();

// 1 while the redo command reads its snapshot back and redraws: the redraw then keeps every line.
extern u8 ripristino_in_corso;
