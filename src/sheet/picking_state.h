#pragma once
// State of the mouse on the sheet that the painters read: the line being drawn or dragged and the
// source being carried.
#include "sheet/edit_state.h"
#include "model/record.h"

extern u8 trascinamento_linea;     // 1 while a line is dragged
extern int scarto_trascinamento_x; // pixels from the dragged line's reference point to the press
extern int scarto_trascinamento_y;
extern u8 trascinamento_sorgente; // 1 while the mouse carries a source
extern int sorgente_trascinata;
