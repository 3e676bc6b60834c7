#pragma once
// The cell's geometry around a run: the first tick copies every part's corners, extents and rod
// state and every plate's corners, points and position into spare fields of the same records;
// the first idle tick after the run copies them back, so that the run leaves the cell, and the
// document saved after it, as they were. Free slots are saved and restored like used ones.

void salva_posizioni_cilindri_3d();
void salva_posizioni_piastre();
// Also: the rod travel 0 and the conveyor drive value 0.
void ripristina_posizioni_cilindri_3d();
// Also: the turn count 0, the conveyor drive value 0 and the built mark 1.
void ripristina_posizioni_piastre();
