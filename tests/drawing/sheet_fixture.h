#pragma once
// A sheet that shows every two-position valve pattern and actuator in the four orientations, every
// contact kind in both orientations and states, sources, poles, junctions, lines and labels.
// Used by the rendering test and the redraw benchmark.

// Fills the store with the showcase sheet; `commutate` draws valves and contacts switched.
void riempi_foglio_campione(bool commutate);

// Fills every valve, actuator, line, source and junction slot and the free texts.
void riempi_foglio_pieno();
