#pragma once
// The mouse moving over the sheet: feedback only, no record changes. A new element or a dropped
// selection hangs under the pointer in the frame; otherwise the pointer's grid position goes to
// the status bar, the rubber band or the crosshair is drawn, a line being drawn shows its next
// segment (axis-locked and snapped), and a drag carries the frame in whole grid steps.
#include <cstdint>
#include <utility>

// The frame's place in sheet pixels at the last move of a drag.
extern int posizione_trascinamento_x;
extern int posizione_trascinamento_y;
// The line being drawn: its last fixed vertex and its free end, sheet pixels.
extern int ancora_linea_x;
extern int ancora_linea_y;
extern int punto_linea_x;
extern int punto_linea_y;
// The pointer in sheet pixels before the axis lock, kept for the click that lays a vertex.
extern int puntatore_foglio_x;
extern int puntatore_foglio_y;

// The grid read-out of a pointer (paint-box pixels), as the status bar shows it.
int lettura_x(int X);
int lettura_y(int Y);

void muovi_foglio(std::uint8_t stato, int X, int Y);

// A release at (X, Y) ends a drag that moved: one where the press was moves nothing.
bool rilascio_sposta(int X, int Y);
// The grid steps the release of a drag moves the selection by, as recorded, before the move takes
// them on (passi_della_mossa): the travel of the place recorded from the drag's origin; none while
// the frame is hidden, but for a junction.
std::pair<int, int> passi_registrati();
