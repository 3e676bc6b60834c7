#pragma once
// Widths of the coil and solenoid boxes, which follow the element's name. The painter, the hit
// test of the sheet and the terminal marks all take them from here, so box, hit area and marks
// agree.
#include <string>

// Width in pixels of a text in the main window's own font, the one every box width is measured
// with.
int larghezza_testo_finestra(const std::string& testo);

// Full width of the element's name, unscaled.
int larghezza_nome_cilindro(int indice);
// Half the name's width, scaled down at zoom levels 1 and 2; 0 when not more than three steps.
int meta_larghezza_nome_cilindro(int indice);
// Half width W of the box of a coil or solenoid in its vertical look.
int ingombro_simbolo_elettrico(int indice);
// Half width of the box as the sheet draws it: a solenoid in its vertical look follows the
// contact labelling ("letterale": ingombro_simbolo_elettrico; "iec": three steps; any other: 0,
// a bare line); every other coil and solenoid takes ingombro_simbolo_elettrico.
int coil_box_half_width(int indice);
