#pragma once
// Placement of new, pasted or imported elements with the selection frame.
#include <functional>

#include "sheet/edit_state.h"
#include "model/record.h"

extern u8 nuova_sorgente_in_attesa;
extern int indice_nuova_sorgente;

// The selection frame Panel2 on the main window, pixels: left, top, width and height, and whether
// it is shown. The window follows these.
extern int riquadro_selezione_x;
extern int riquadro_selezione_y;
extern int riquadro_selezione_larghezza;
extern int riquadro_selezione_altezza;
extern u8 riquadro_selezione_visibile;
// 1 while the frame is on show for a move or a placement.
extern u8 riquadro_visibile;

// A new device of the work cell waits in the frame for its first drop: the flag of its kind and
// its slot in its array (`elenco_robot`, `alimentatori` ...). The painters leave a waiting device
// out.
extern u8 nuovo_robot_cartesiano_da_posare;
extern int indice_robot_cartesiano_da_posare;
extern u8 nuovo_robot_cilindrico_da_posare;
extern int indice_robot_cilindrico_da_posare;
extern u8 nuovo_alimentatore_da_posare;
extern int indice_alimentatore_da_posare;
extern u8 nuovo_scaricatore_da_posare;
extern int indice_scaricatore_da_posare;
extern u8 nuovo_trasportatore_lineare_da_posare;
extern int indice_trasportatore_lineare_da_posare;
extern u8 nuovo_trasportatore_rotativo_da_posare;
extern int indice_trasportatore_rotativo_da_posare;
// Nothing of the cell waits any more (the document it waited in is gone).
void azzera_dispositivi_da_posare();

// A cut or a copied selection waits in the frame to be dropped.
extern u8 modo_taglia;
extern u8 modo_copia;

// Shows the selection frame around the selected elements. The editor installs the computation of
// the box; without it the frame is only marked as shown.
void mostra_riquadro_selezione();
void imposta_mostra_riquadro(std::function<void()> calcolo);
