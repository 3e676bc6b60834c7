#pragma once
// Moving the selection by whole grid units. One element, the reference, is first brought onto the
// snap grid and every selected element moves by that same corrected offset: none snaps on its own,
// or it would leave its lines. Labels follow their elements, a label selected alone moves by
// itself. With modo_copia 1 the selected elements stay and moved copies of them are made instead
// (editor/selection_copy.h). Only records are written: the caller takes the undo snapshot and
// redraws.
#include <string>
#include <utility>

// Moves (or, with modo_copia, copies) the selection by (dx, dy). Returns false when a copy was
// refused (no free slot or timer number; a message was shown and nothing written).
bool sposta_selezione(int dx, int dy);

// The steps a move of the selection by (dx, dy) goes by: with the snap on (or its button, which
// the move turns it on by), corrected so that the reference element lands on the snap's lattice.
// A frame that shows where the move will put the selection reads them here.
std::pair<int, int> passi_della_mossa(int dx, int dy);

// Zoom All's shift of the whole selected drawing: a move without copies, with its own reference
// order.
void sposta_tutto(int dx, int dy);

// Snaps a point in grid units the way a pointer pixel is snapped.
int aggancia_griglia_unita(int v);
