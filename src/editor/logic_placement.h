#pragma once
// A new logic element (gate, memory, sequencer, counter, timer) waits in the selection frame until
// a click on the sheet puts it down.
#include <optional>

#include "editor/new_element_landing.h"
#include "model/record.h"

extern u8 logico_da_posare;         // 1 while the new element waits to be placed
extern int indice_logico_da_posare; // its slot in `logici`

// Hands slot i of `logici`, just written, to the selection frame: it is held by the mouse and
// selected; when no frame is shown yet, the frame is shown at the centre of the window and the
// element sits at (-100, -100) until placed.
void posa_nuovo_logico(int i);
// Where the waiting element lands from the frame's top-left corner; nothing for a slot out of
// range.
std::optional<Atterraggio> atterraggio_logico(int riquadro_x, int riquadro_y);
// The click that puts the waiting element down at the frame's top-left corner (pixels on the
// sheet picture). Returns true when an element was waiting.
bool posa_logico_in_attesa(int riquadro_x, int riquadro_y);
