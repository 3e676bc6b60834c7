#pragma once
// The selection's bounding box (grid units, computed by editor/selection_box.h) and the commands
// that select everything or nothing.
extern int riquadro_x_min;
extern int riquadro_y_min;
extern int riquadro_x_max;
extern int riquadro_y_max;

// Selects every 2D element in use (wired push-buttons and lamps, indicator lamps and 3D-only texts
// aside; labels, motors and cell devices are never selected), then redraws.
void seleziona_tutto();
// Clears the selected flag of every element and label, then redraws.
void togli_selezione();
