#pragma once
// Where a new element waiting in the selection frame lands when the frame is dropped, and so
// where the frame shows it while it waits.
#include <optional>

// The grid place the waiting element's record takes.
struct Atterraggio {
    int x = 0, y = 0;
};

// The frame's top-left corner as the window shows it, pixels. The pointer carries the frame's
// place, the drop goes by that place, and the frame shows where what it carries lands: while a new
// element waits in it alone (no cut, copy, import or other new element with it), where the frame
// the sheet lays round that element stands once a drop here puts it down (the drop reckoned from
// the element's body, see riquadro_del_corpo); while a cut, a copy or an import waits, where the
// selection's frame stands once dropped; while a device of the work cell is carried, on the module
// it lands on. Elsewhere where it stands.
struct AngoloRiquadro {
    int x = 0, y = 0;
};
AngoloRiquadro angolo_riquadro_mostrato();
