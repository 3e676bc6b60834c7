#pragma once
// A new air source or pole waiting in the selection frame is put down where the frame is.

// (l, t, w, h): the frame on the window, pixels. Does nothing when no source waits.
void posa_sorgente_in_attesa(int l, int t, int w, int h);
