#pragma once
// The main window's tick (every 16 ms): re-lays out the sheet when the window's size changed,
// then shows the sheet picture in the window.

extern int larghezza_finestra; // the window size at the last layout
extern int altezza_finestra;

void ciclo_simulazione();
