#pragma once
// State of an edit in progress that the loaders, the selection and the painters share.
#include "model/record.h"

extern u8 piazzamento_in_attesa;  // imported or pasted elements wait to be placed
extern int origine_piazzamento_x; // pixels
extern int origine_piazzamento_y;
extern int linea_in_costruzione;  // slot of a line being drawn
extern u8 snap_sospeso_linea;     // the pneumatic line command suspended snap
extern u8 nascondi_punti_marcati; // 1: the redraw leaves out the diagnosis marks
extern u8 chiusura_in_corso;      // 1 while the program closes
extern u8 salvataggio_annullato;  // set by the save dialog's Cancel
// 1 while the redo command reads its snapshot back and redraws: the redraw then keeps every line.
extern u8 ripristino_in_corso;

// The snap flag a line takes when it is finished: the snap in force, none while the pneumatic line
// command holds it off.
u8 snap_di_linea_finita();
