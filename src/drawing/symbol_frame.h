#pragma once
// The painter of the pneumatic symbols (and of the contact cross-reference block, kept in the same
// records): the values every figure is drawn from, and the dispatch by kind.
class Canvas;
class simbolo;

// Draws symbol `indice` of `simboli` at grid position (x, y) on the canvas, with the pen colour the
// caller set. Records of another family, or of a kind no figure answers to, draw nothing.
void disegna_simbolo(Canvas& canvas, int indice, int x, int y);
// The same for a record outside the store (the dialogs' previews).
void disegna_record_simbolo(Canvas& canvas, const simbolo& s, int x, int y);
// On the sheet picture, as the whole-sheet redraw calls it.
void disegna_simbolo(int indice, int x, int y);
