#pragma once
// The box round everything selected (grid units, into riquadro_x_min ... riquadro_y_max of
// editor/selection.h) and the selection frame laid round it. Each kind has the extent its symbol
// covers; labels and free texts are measured on the sheet's canvas.
#include <optional>
#include <utility>

#include "model/record.h"

struct Estensione {
    int x_min = 0, y_min = 0, x_max = 0, y_max = 0;
};

// Computes the box, and the rectangle the frame shows round the selection (riquadro_mostrato).
// Returns false, leaving both unchanged, when nothing selected has an extent.
bool calcola_riquadro_selezione();

// What the frame shows, grid units: the box, but where a kind is drawn off its box (a PLC block
// drawn from its place down, with its poles on its corners; a lamp or motor in the American set; a
// numbered pole pointing right at the largest zoom levels; a free text in its own face) its drawn
// extent. Zoom All and the other readers of the box keep the box.
extern Estensione riquadro_mostrato;
// The same rectangle, computed without storing it or the box: nothing when nothing selected has
// an extent.
std::optional<Estensione> selezione_come_mostrata();

// True while a new element waits in the frame to be placed.
bool nuovo_elemento_in_attesa();
// True while something waits in the frame to be dropped (a new element, a cut, a copy, an
// import).
bool posa_in_attesa();

// Computes the box and lays the frame round the selection where the sheet shows it (centred on
// the window while something waits to be placed), shows it and sets the hand cursor. With nothing
// selected the frame keeps its place.
void calcola_e_mostra_riquadro();

// The grid unit of the sheet under a pixel of the window along one axis, `scostamento` being that
// axis' scroll offset: the last grid line at or before it.
int griglia_sotto(int pixel, int scostamento);
// The grid steps that bring the selection to the frame: its shown corner to the grid under the
// frame's corner. Cut, copy and import drop by them.
std::pair<int, int> passi_fino_al_riquadro();
// The same for a selection shown as `mostrata`.
std::pair<int, int> passi_fino_al_riquadro(const Estensione& mostrata);
// Where the frame of a cut, a copy or an import shows the selection, window pixels: the corner
// of the selection as shown once a drop now has moved it. Nothing when nothing selected has an
// extent.
std::optional<std::pair<int, int>> angolo_della_selezione_posata();
