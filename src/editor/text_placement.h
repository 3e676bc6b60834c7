#pragma once
// A new free text waits in the selection frame until a click on the sheet puts it down.
#include <optional>

#include "editor/new_element_landing.h"
#include "model/record.h"

extern u8 piazzamento_testo;  // 1 while a new text waits to be placed
extern int testo_da_piazzare; // its slot in `testi`
extern u8 trascinamento_testo; // 1 while the selection frame carries a text
extern int testo_trascinato;

// Hands text i, just made, to the selection frame: selected alone and, when no frame is shown
// yet, the frame at the centre of the window with the text at (-100, -100) until placed.
void consegna_testo_al_riquadro(int i);
// Where the waiting text lands from the frame's top-left corner; nothing for a slot out of range.
std::optional<Atterraggio> atterraggio_testo(int riquadro_x, int riquadro_y);
// The click that puts the waiting text down at the frame's top-left corner (pixels on the sheet
// picture). False when no text waits.
bool posa_testo_in_attesa(int riquadro_x, int riquadro_y);
