#pragma once
// The workpieces of a run and the rows of cells that say which conveyor carries which piece. A
// cell holds a slot of `pezzi` (0 = free); it is a place in a list, not on the belt. A piece sits
// in at most one row. Indexes out of range change nothing.

// Piece `pezzo` into the first free cell of a conveyor's row, leaving whatever cell it held;
// false, nothing changed, when the row is full or an index names no slot.
bool occupa_cella_lineare(int trasportatore, int pezzo);
bool occupa_cella_rotativa(int trasportatore, int pezzo);
// The cell piece `pezzo` holds, in whichever row, freed; its conveyor fields 0.
void libera_cella_pezzo(int pezzo);

// Piece `i` out of the cell: its cell, its record and its body's slot (name, corners, extents,
// tags) freed. A free slot changes nothing.
void rimuovi_pezzo(int i);
// Every piece out and both grids wholly empty: nothing of a run's workpieces survives it.
void rimuovi_tutti_i_pezzi();
