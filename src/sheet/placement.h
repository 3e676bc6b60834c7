#pragma once
// Placement of new, pasted or imported elements with the selection frame.
#include "sheet/edit_state.h"
#include "model/record.h"

extern u8 nuova_sorgente_in_attesa;
extern int indice_nuova_sorgente;

// Position of the selection frame Panel2 on the main window, pixels.
extern int riquadro_selezione_x;
extern int riquadro_selezione_y;
extern u8 riquadro_selezione_visibile;

// Shows the selection frame around the selected elements.
void mostra_riquadro_selezione();
