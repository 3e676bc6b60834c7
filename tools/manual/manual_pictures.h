#pragma once
// The groups of pictures of the manuals; each draws its pictures into the set in the set's language.
class PictureSet;

// The main window, its tool bar, status bar and component panels, and the title picture.
void window_pictures(PictureSet& pictures);
// The three walk-throughs of circuits, step by step, one after the other: the first circuit, the
// first relay circuit and the first PLC program.
void walkthrough_pictures(PictureSet& pictures);
// The first circuit's document opened again: the window with it, the editors of its elements and
// its bill of materials; then a timer's editor.
void first_circuit_pictures(PictureSet& pictures);
// The dialogs of the elements, filled as for a small circuit; the colours and heading dialogs.
void element_pictures(PictureSet& pictures);
// Example circuits playing, the two symbol sets, and the PLC report of an example.
void example_pictures(PictureSet& pictures);
// The work cell: its dialogs, the 3D view and the example cells.
void cell_pictures(PictureSet& pictures);
// The first work cell, step by step, on the first circuit's document, which the first circuit's
// walk draws first.
void cell_walkthrough_pictures(PictureSet& pictures);
