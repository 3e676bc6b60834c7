#pragma once
// The simulation's share of the window's tick: the first-tick chain of a run, the pass of every
// running tick (once per step in step mode), the restore after a run, and the clock with the rod
// pacing counters. The window's tick calls esegui_passo_tick and shows the clock text.
#include <string>

#include "model/record.h"

extern u8 preparazione_eseguita; // the first-tick chain of this run has run
extern u8 ripristino_eseguito;   // the restore after the last run has run

// Section "simulation step" of one tick: running, the first-tick chain once and the pass; idle,
// the restore once after a run. Nothing while a check or the diagnosis is in progress.
void esegui_passo_tick();
// The first tick of a run: reset, then every link step in its order.
void prepara_primo_tick();
// The first idle tick after a run: drawing and document text as they were at the start.
void ripristina_dopo_esecuzione();

// Clock and rod pacing of one tick; answers the status-bar text " h  m  s  c".
std::string avanza_orologio();
// Milliseconds until the clock shows its next second (1000 before it has started).
int millisecondi_al_prossimo_secondo();
// Back to program start (tests).
void azzera_orologio();
