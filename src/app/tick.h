#pragma once
// The main window's tick (every 16 ms): re-lays out the sheet when the window's size changed, runs
// the simulation's share (first-tick chain, pass, restore after a run), shows the sheet picture in
// the window and the clock in status panel 5.

extern int larghezza_finestra; // the window size at the last layout
extern int altezza_finestra;

void ciclo_simulazione();
