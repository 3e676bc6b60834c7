#pragma once
// The work cell's numbers: coordinates and sizes in plan pixels at zoom factor 1, held as doubles,
// and their one way into the ints of the screen.
#include <cmath>

// The largest coordinate or size a document may give the cell, of either sign. The 3D view at
// its smallest zoom (0.01) spans some 160,000 plan pixels of a 1600-pixel window, the devices are
// put down inside the view and the scroll icon moves the whole cell by a window's width at most;
// a million leaves a wide margin over all of them, and keeps every screen point of the largest
// zoom (100) well inside the int range.
constexpr double misura_cella_massima = 1'000'000.0;

// Whether a document's coordinate or size is one a cell can hold.
inline bool misura_di_cella(double v) {
    return std::fabs(v) <= misura_cella_massima;
}

// The largest pixel a cell coordinate becomes, of either sign: half the int range, so that the
// sum or the difference of two such pixels (a box's width, a margin, a step of the grid added)
// still fits an int. Far off any screen, and far past what the largest cell gives at the
// largest zoom.
constexpr int pixel_cella_massimo = 1 << 30;

// A coordinate truncated toward zero into an int; past pixel_cella_massimo it stops there, and a
// value that is no number gives 0. Every cell coordinate becomes a pixel through it.
inline int intero_troncato(double v) {
    if (std::isnan(v)) return 0;
    if (v >= pixel_cella_massimo) return pixel_cella_massimo;
    if (v <= -pixel_cella_massimo) return -pixel_cella_massimo;
    return static_cast<int>(v);
}
