#pragma once
// The last press and release on the sheet, in PaintBox1 pixels as received; the mouse handlers of
// the sheet store them, Zoom Window reads them.
extern int punto_pressione_x;
extern int punto_pressione_y;
extern int punto_rilascio_x;
extern int punto_rilascio_y;
