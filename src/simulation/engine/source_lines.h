#pragma once
// Binding sources to the lines that end on them or pass through them. One binding serves two
// callers: the pre-run network trace (collega_sorgente: only lines not energised yet, the passing
// line first in the list, no symbols queued) and the first tick of a run (alimenta_da_sorgente:
// any line, each line listed once, the symbols of the directly bound lines queued).
#include <array>

#include "model/store.h"

// The up to three lines found at the source being bound; 0 = empty entry.
extern std::array<int, 3> linee_alla_sorgente;
// Row s: the lines reached from source s by the pre-run junction flood, entries 1..299.
extern std::array<std::array<int, max_linee>, max_sorgenti> linee_per_sorgente;

// Any line in use ending on source s (at most one, three with a junction there).
bool trova_linee_sorgente(int s);
void collega_sorgente(int s);
void alimenta_da_sorgente(int s);
// Queues the symbol at the line's start, else the one at its end.
void aggiungi_simboli_linea(int l);
// Pre-run flood: every line reached from line l through its junctions (other than the one at
// (x, y)) is energised and listed once in row s of linee_per_sorgente.
void propaga_linee_per_sorgente(int l, int x, int y, int s);
// Clears the run bindings of every line before the pre-run build; linee_per_sorgente survives.
void azzera_stato_linee();
