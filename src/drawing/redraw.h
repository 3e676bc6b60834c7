#pragma once
// The whole-sheet redraw: clears the sheet picture and calls the painter of every element family
// in a fixed order, so later families cover earlier ones. In the 3D view it hands over to the 3D
// scene painter.
#include <cstdint>

#include "sheet/edit_state.h"

class Canvas;

// Redraws the sheet onto its picture (the main window's, or what the tests point it at). The
// defective lines are taken off first, as every redraw asked for after a change does.
void ridisegna_circuito();
// The redraw of a user action (a view switch, a zoom step): while a run goes on by itself its next
// tick draws the sheet after the action anyway, and the action's own pass would be drawn over at
// once; the action then leaves its picture to that tick. Otherwise as ridisegna_circuito.
void ridisegna_dopo_azione();
// The same pass onto `canvas`: every painter draws there while it runs, and the sheet picture
// is in use again afterwards. The picture size is the canvas's own. The pass reads the records
// and changes none: a second pass paints the same picture.
void redraw_onto(Canvas& canvas);

// While a batch lives, the sheet redraws asked for wait; when the outermost ends, one pass paints
// what the last of them would have painted. A user action that asks for several redraws on its
// way (an open, a zoom step, Zoom All) so ends with one.
class RedrawBatch {
  public:
    RedrawBatch();
    ~RedrawBatch();
    RedrawBatch(const RedrawBatch&) = delete;
    RedrawBatch& operator=(const RedrawBatch&) = delete;
};

// The view switches between 2D and 3D: the sheet picture and its display list are exchanged with
// those the other view left, so that its next pass draws again only the tiles that changed.
void vista_cambiata();

// Whole-sheet painter passes made so far, onto any canvas.
std::uint64_t painter_passes();
