#pragma once
// The painter of the diagnosis marks.
#include "sheet/edit_state.h"
#include "sheet/marked_points.h"

// A cross over two grid steps at every marked point, with the caller's pen.
void disegna_punti_marcati();
