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
// The box alone, which Zoom All reads: nothing is drawn to measure the frame.
bool calcola_box_selezione();

// What the frame shows, grid units: the grid lines round all that the sheet draws of the selection,
// its valves' actuators, its cylinders' rods and marks, its gates' leads and its texts' glyphs as
// well as their bodies; where an element draws nothing in the view shown, its body (below). Zoom
// All and the other readers of the box keep the box.
extern Estensione riquadro_mostrato;
// The same rectangle, without storing it or the box: nothing when nothing selected has an extent.
// Kept from the last time it was drawn while the selection, the zoom level and the symbol set
// stay as they were (a pass that draws nothing tells).
std::optional<Estensione> selezione_come_mostrata();
// The body of the selection, grid units: the box, but where a kind's body is drawn off its box (a
// PLC block drawn from its place down, with its poles on its corners; a lamp or motor in the
// American set; a numbered pole pointing right at the largest zoom levels; a free text in its own
// face) where the body is drawn. A new element hangs from the pointer by it.
std::optional<Estensione> corpo_della_selezione();

// A frame in the window, pixels.
struct Riquadro {
    int x = 0, y = 0, larghezza = 0, altezza = 0;
};
// The frame a new element waiting alone hangs from the pointer by, from the frame `r` that shows
// it: the middle of its top edge where r's is, the size of the selection's body. Where the element
// lands is reckoned from it, so that its frame, laid round all it draws, stands round it wherever
// that lands. `r` itself with nothing selected.
Riquadro riquadro_del_corpo(const Riquadro& r);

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
// of the selection as shown once a drop now has moved it. Nothing when the snap is on and nothing
// selected has an extent.
std::optional<std::pair<int, int>> angolo_della_selezione_posata();
