#pragma once
// Removing a device of the work cell frees its slot and the 3D part that stands for it: a linear
// conveyor's, feeder's or unloading station's body in `cilindri_3d`, a rotary conveyor's table in
// `piastre`. The fields that make the slots in use are emptied (and what the creation writes
// anew); the rest keeps its value, the selected flag and a body's run snapshot P1 to P8 among it.
// No redraw, no undo snapshot, no selection change: the callers do those. A slot outside 1 to 49
// changes nothing.

void cancella_trasportatore_lineare(int i);
void cancella_trasportatore_rotativo(int i);
void cancella_alimentatore(int i);
void cancella_scaricatore(int i);
