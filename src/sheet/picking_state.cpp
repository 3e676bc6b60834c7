/*
 * Defines the shared mouse-drag state, all cleared at start.
 */
#include "sheet/picking_state.h"

u8 trascinamento_linea = 0;
int scarto_trascinamento_x = 0;
int scarto_trascinamento_y = 0;
u8 trascinamento_sorgente = 0;
int sorgente_trascinata = 0;
