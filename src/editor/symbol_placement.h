#pragma once
// A new pneumatic symbol or cross-reference block waits in the selection frame until a click on
// the sheet places it.
#include <optional>

#include "editor/new_element_landing.h"
#include "model/record.h"

extern u8 simbolo_in_attesa;         // 1 while the new symbol waits to be placed
extern int indice_simbolo_in_attesa; // its slot in `simboli`
extern u8 simbolo_trascinato;        // 1 while the selection frame carries a symbol
extern int indice_simbolo_trascinato;

// Hands symbol i, just made, to the selection frame: it is selected alone, and, when no frame is
// shown yet, the frame is shown at the centre of the window and the symbol sits at (-100, -100)
// until placed.
void consegna_simbolo_al_riquadro(int i);
// Where the waiting symbol lands from the frame's top-left corner; nothing for a slot out of range.
std::optional<Atterraggio> atterraggio_simbolo(int riquadro_x, int riquadro_y);
// The release or click that places the waiting symbol at the frame's top-left corner (pixels on
// the sheet picture); a check valve turned up or down lands one grid step further right.
void posa_simbolo_in_attesa(int riquadro_x, int riquadro_y);
