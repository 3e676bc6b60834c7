#pragma once
// The example documents of the menus "Demo 2D" (circuits, folder "D") and "Demo 3D" (work cells,
// folder "D3"): opening one plays it at once; "Close" gives the sheet back for editing with the
// document that was open before the first example.
#include <string>
#include <vector>

#include "model/record.h"

// 1 while an example is on the sheet (playing, or loaded and stopped).
extern u8 esempio_in_corso;

// Connects every example item and returns their names.
std::vector<std::string> collega_esempi();

std::string percorso_esempio_2d(const std::string& nome_file);
std::string percorso_esempio_3d(const std::string& nome_file);
void apri_esempio_2d(const std::string& nome_file);
// vista: 0 plays the cell with the circuit view on screen, 1 in the 3D view.
void apri_esempio_cella(const std::string& nome_file, u8 vista);
void chiudi_esempio();
void riporta_zoom_a_3();
