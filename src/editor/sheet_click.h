#pragma once
// The click and the editing release of the sheet. After a press that went to the frame the click
// is the frame's, which drops what waits in it (editor/sheet_press.h); otherwise the click lays a
// new junction or the next vertex of a line being drawn and clears the selection after a click on
// empty sheet. The release ends a drag (one undo snapshot, then the move or the copy's drop) or a
// rubber band.
#include <cstdint>

// Message shown when a new junction finds every junction slot in use.
constexpr int messaggio_giunzioni_esaurite = 802;
// Message shown when a line being drawn already holds the most vertices it can.
constexpr int messaggio_vertici_esauriti = 804;

// Lays the junction a new-junction command waits for at the pointer kept for it.
void posa_giunzione();

// The click on the sheet; `shift` is whether Shift is held.
void clic_foglio(bool shift);

// The editing branch of the release (paint-box pixels), after the press and the click.
void rilascia_modifica(std::uint8_t stato, int X, int Y);
