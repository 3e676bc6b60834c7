#pragma once
// The selection frame on the main window: Panel2 with Panel3 one pixel inside it follow the
// frame's place kept by the editor, and their mouse events are the sheet's at the same point.

// Wires the frame's panels and the sheet's mouse moves; installs the editor's frame computation.
void collega_riquadro();
// Lays Panel2 and Panel3 where the editor keeps the frame, shown or hidden.
void sincronizza_riquadro();
// The frame's rim takes colore_attivo; inside it the sheet shows through.
void colora_riquadro();
