#pragma once
// The main window's tick (every 16 ms while it has work): re-lays out the sheet when the window's
// size changed, runs the simulation's share (first-tick chain, pass, restore after a run), shows
// what changed of the sheet picture in the window and the clock in status panel 5. It runs without
// pause only during a run or a playing example; at rest it wakes once a second, when the clock
// shows the next second, or at once when the window is resized or something is drawn.

extern int larghezza_finestra; // the window size at the last layout
extern int altezza_finestra;

constexpr int periodo_tick_ms = 16;

void ciclo_simulazione();

// The tick at its full pace: the window was resized, the picture changed or a run starts.
void wake_tick();
// The tick at rest: once a second, for the clock.
void riposa_tick();
// Whether the tick has nothing to do until woken again.
bool tick_at_rest();
