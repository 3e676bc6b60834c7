#pragma once
// The sheet's zoom-derived sizes and the geometry of the drawing surface and scroll bars.

// Sets passo_griglia, modulo_griglia and the three symbol sizes from livello_zoom (1..6).
void aggiorna_misure_zoom();
// Sizes the sheet to the window, derives the zoom sizes and redraws.
void adatta_area_disegno();
// Page sizes and positions of both scroll bars for the zoom level, then the scroll offsets.
void aggiorna_barre_scorrimento();
// The 3D zoom step shown in the status bar: "1".."5" for the five factors, "0" for any other.
const char* testo_zoom_3d();
