#pragma once
// The box round everything selected (grid units, into riquadro_x_min ... riquadro_y_max of
// editor/selection.h) and the selection frame laid round it. Each kind has the extent its symbol
// covers; labels and free texts are measured on the sheet's canvas.
#include "model/record.h"

struct Estensione {
    int x_min = 0, y_min = 0, x_max = 0, y_max = 0;
};

// Computes the box. Returns false, leaving the four globals unchanged, when nothing selected has
// an extent.
bool calcola_riquadro_selezione();

// True while a new element waits in the frame to be placed.
bool nuovo_elemento_in_attesa();
// True while something waits in the frame to be dropped (a new element, a cut, a copy, an
// import).
bool posa_in_attesa();

// Computes the box and lays the frame round it (centred on the window while something waits to
// be placed), shows it and sets the hand cursor. With nothing selected the frame keeps its place.
void calcola_e_mostra_riquadro();

