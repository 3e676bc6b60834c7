#pragma once
// The selection as the zoom commands need it: select all, clear, the bounding box of what is
// selected (grid units) and moving it. The full editing commands build on these.
extern int riquadro_x_min;
extern int riquadro_y_min;
extern int riquadro_x_max;
extern int riquadro_y_max;

// Marks every element in use as selected, then redraws.
void seleziona_tutto();
// Clears the selected flag of every element, then redraws.
void togli_selezione();
// The bounding box of every selected element into riquadro_x_min ... riquadro_y_max; an empty
// selection gives a box of zeros.
void calcola_riquadro_selezione();
// Moves every selected element by (dx, dy) grid units.
void trasla_selezione(int dx, int dy, int a, int b);
