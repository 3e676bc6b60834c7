#pragma once
// The four floating component panels: their layout ("verticale" or "orizzontale") and their
// show/hide toggles.
#include <string>

void disponi_pannello_pneumatico(const std::string& orientamento);
void disponi_pannello_elettrico(const std::string& orientamento);
void disponi_pannello_plc(const std::string& orientamento);
void disponi_pannello_3d(const std::string& orientamento);

void alterna_pannello_pneumatico();
void alterna_pannello_elettrico();
void alterna_pannello_plc();
void alterna_pannello_3d();

// Places a panel at its drag handle.
void segui_maniglia_pneumatico();
void segui_maniglia_elettrico();
void segui_maniglia_plc();
void segui_maniglia_3d();

// The press point of the handle being dragged is kept in presa_x, presa_y
// (editor/picking_records.h), in handle pixels.
// Listens to the mouse on the four handle images and the pneumatic handle panel.
void collega_maniglie();
// The "Screen View" panel at the window's top right.
void disponi_pannello_vista();
// Every floating panel back inside the window after it was resized: the component panels where
// a drag would have stopped them, the "Screen View" panel at the top right.
void tieni_pannelli_in_vista();
