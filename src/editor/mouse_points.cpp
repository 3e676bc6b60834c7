/*
 * Definitions of the last press and release points, zero until set.
 */
#include "editor/mouse_points.h"

int punto_pressione_x = 0;
int punto_pressione_y = 0;
int punto_rilascio_x = 0;
int punto_rilascio_y = 0;
