#pragma once
// The main window's tick (every 16 ms while it has work): re-lays out the sheet when the window's
// size changed, runs the simulation's share (first-tick chain, pass, restore after a run), shows the
// sheet picture in the window and the clock in status panel 5. It runs without pause only during a
// run or a playing example; at rest it sleeps until the window is resized or the sheet picture
// changes, and then does that work once.

extern int larghezza_finestra; // the window size at the last layout
extern int altezza_finestra;

void ciclo_simulazione();

// Starts the tick if it sleeps: the window was resized, the picture changed or a run starts.
void wake_tick();
// Whether the tick has nothing to do until woken again.
bool tick_at_rest();
