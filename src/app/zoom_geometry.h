#pragma once
// The frame's side of the sheet geometry: the scroll bars on screen, the sizing of the drawing area
// and the zoom commands (Zoom +, Zoom --, Zoom All, Zoom Window), the grid styles and snap. The
// levels, sizes and positions themselves are in sheet/.
#include <string>

#include "sheet/zoom_geometry.h"

// Sizes the sheet to the window, derives the zoom sizes and redraws.
void adatta_area_disegno();
// Page sizes and positions of both scroll bars for the zoom level, then the scroll offsets.
void aggiorna_barre_scorrimento();

// Code setting a position: when it changes, the bar's Change runs (redraw, focus to the sheet).
void imposta_posizione_barra(Barra barra, int posizione);
// The page sizes and positions of both bars and the highest position reachable, as the sheet
// counts them (the bars on screen mirror them).
struct StatoBarre {
    int pagina_or = 0, pagina_ve = 0;
    int posizione_or = 0, posizione_ve = 0;
    int limite = 0;
};
StatoBarre stato_barre();
// Gives the bars these page sizes, positions and limit without running their Change handlers.
void ripristina_barre(const StatoBarre& stato);
// Connects the main window's scroll bars to the positions above (user scrolling).
void collega_barre_scorrimento();

// Status panel 1: the 2D view's level (livello_zoom_2d), also while the 3D view holds level 3.
void mostra_zoom_2d();
// Status panel 6: the step of the 3D zoom factor in force ("0" off the five steps).
void mostra_zoom_3d();

// Zoom commands.
void zoom_piu();
void zoom_meno();
void zoom_tutto(); // the 2D sheet only: nothing in the 3D view
void zoom_finestra(); // adatta_zoom_finestra, then togli_selezione
void adatta_zoom_finestra();
// Steps the free-text sizes from a former zoom level to the current one.
void adegua_testi_zoom(int livello_precedente);
// "PUNTI" (dots) or "LINEE" (lines): shows that grid, switches to it, or hides it; then the grid
// items and buttons, a redraw and the focus.
void imposta_griglia(const std::string& stile);
// Its two halves: the change of griglia_visibile and tipo_griglia alone, and the captions of the
// grid items, the pictures of b_gri and b_lin and the hints from the state they find.
void alterna_griglia(const std::string& stile);
void mostra_stato_griglia();
void alterna_snap();
