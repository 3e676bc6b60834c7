#pragma once
// A sheet that shows every two-position valve pattern and actuator in the four orientations, every
// contact kind in both orientations and states, sources, poles, junctions, lines and labels.
// Used by the rendering test and the redraw benchmark.
#include <string>

// Fills the store with the showcase sheet; `commutate` draws valves and contacts switched.
void riempi_foglio_campione(bool commutate);

// Fills every valve, actuator, line, source and junction slot and the free texts.
void riempi_foglio_pieno();

// A sheet of every three-position valve in one orientation: rows of centre pattern and actuation,
// columns of ways and position ("NO", "SI", "DE"), with headings as free texts.
void riempi_foglio_tre_posizioni(const std::string& orientamento);

// Fills every valve slot with three-position valves of every kind, orientation and position.
void riempi_foglio_pieno_tre_posizioni();
