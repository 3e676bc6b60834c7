#pragma once
// The switch of the sheet between the 2D circuit view and the 3D cell view, the view directions of
// the 3D view and its display commands (zoom steps of the floating panel, axes, reference grid,
// scroll icon). Each view keeps its own zoom level, scroll bars, snap and grid across the switch.
#include <string>

#include "app/zoom_geometry.h"
#include "model/record.h"

// What the view not on screen keeps until it is shown again.
struct VistaNascosta {
    double fattore_zoom_3d = 1.0;
    int livello_zoom = 0;
    StatoBarre barre;
    int modo_snap = 0;
    std::string tipo_griglia;
    u8 griglia_visibile = 0;
};
// What the two views show: which one is on screen, with its zoom level, scroll bars, 3D zoom
// factor and view direction, and what the other one keeps.
struct StatoViste {
    u8 vista_3d = 0;
    int livello_zoom = 3;
    StatoBarre barre;
    double fattore_zoom_3d = 1.0;
    std::string direzione_vista = "3d";
    VistaNascosta nascosta;
};
StatoViste stato_viste();
// The 2D view's zoom level, at which the free texts have their sizes: while the 3D view is shown
// (at level 3), the level it keeps for the 2D view.
int livello_zoom_2d();
// Shows the views as they were when `s` was taken: the view on screen, its zoom, bars and
// direction, the scroll offsets that follow from the bars, and the status panels, view buttons,
// scroll bars and commands that show them. No redraw: the caller's action ends with one.
void ripristina_viste(const StatoViste& s);

// An example's sheet in the view it plays in (1: the 3D view) with the commands its rule gives
// it: a command of the covered document's view left on would switch the playing example's sheet
// to that view. Shown straight in the 3D view, its 2D level is the one it was read at, not the one
// the covered document kept aside (ripristina_viste gives that back). The playback's lock goes on
// top.
void mostra_vista_esempio(u8 vista);

// Saves the 2D view's settings and shows the 3D view at zoom level 3 with snap on, the lines grid
// and the scroll bars hidden at 0; nothing when it is already shown.
void passa_a_vista_3d();
// Gives the 2D view back the settings it had; nothing unless the 3D view is shown.
void passa_a_vista_2d();
// The scroll icon is offered in the six axis views only.
void aggiorna_pulsante_scroll();
// The one rule for the commands of the view shown, used by the start-up, the view switch, the end
// of a run, a demo's opening and its close: in the 2D view the 2D sheet's buttons on (its editing
// ones, Zoom All's menu item among them, off while a run lasts) and the 3D view's off; in the 3D
// view the other way round, with the scroll button in the axis views only; the scroll bars in the
// 2D view only.
void comandi_della_vista();

// View directions: the oblique view, one of the six axis views by its tag ("z_piu", "z_men",
// "x_piu", "x_men", "y_piu", "y_men"; another tag shows message 395), and the view from above.
// Chosen from the 2D view, the oblique view and the view from above switch to the 3D view first.
void imposta_vista_3d();
void imposta_direzione_vista(const std::string& direzione);
void imposta_vista_z_men();

// A 3D zoom step (riduci_zoom_3d or aumenta_zoom_3d) from the default origin, the scroll icon
// placed over the origin again.
void passo_zoom_3d(void (*passo)());
// The scroll icon over the cell's origin, on the grid.
void posiziona_icona_scroll();
// The scroll icon moved to where a drop at its place would snap it, so that its first drag moves
// the cell by the pointer's own travel.
void allinea_icona_scroll();
// Axes on or off; hiding them hides the scroll icon.
void commuta_assi_3d();
// The reference grid of the 3D view on or off, with its button's picture and texts.
void commuta_griglia_3d();
