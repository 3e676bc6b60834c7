#pragma once
// A new cylinder waits in the selection frame until a click on the sheet puts it down.
#include <optional>

#include "editor/new_element_landing.h"
#include "model/record.h"

extern u8 nuovo_cilindro_in_attesa; // 1 while the new cylinder waits to be placed
extern int indice_nuovo_cilindro;
extern u8 cilindro_agganciato; // 1 while the selection frame carries a cylinder
extern int indice_cilindro_agganciato;

// Hands cylinder i, just made, to the selection frame: selected alone and, when no frame is shown
// yet, the frame at the centre of the window with the cylinder at (-100, -100) until placed.
void consegna_cilindro_al_riquadro(int i);
// Where the waiting element lands from the frame (l, t, w, h); nothing for a slot out of range.
std::optional<Atterraggio> atterraggio_cilindro(int l, int t, int w, int h);
// The click that puts the waiting element down from the frame (l, t, w, h: pixels on the sheet
// picture) by its kind, orientation and snap, and places its labels again for its place.
void posa_cilindro_in_attesa(int l, int t, int w, int h);
