#pragma once
// Connectivity of lines, junctions and sources: point-on-path tests, the junctions lying on each
// line, the floods that join lines through junctions, the output nodes of valves and the check of
// sources that touch nothing. Lines join each other only at junctions. The floods never clear
// anything: the run-state reset empties the marks and lists before a run.
#include <array>

#include "model/record.h"
#include "model/store.h"

// 1 once the symbol flood has entered the line, or once a source flood queued its symbol.
extern std::array<u8, max_linee> linea_visitata_simboli;

// The order in which the symbol step visits the symbols (from the last entry down), entries
// 1..max_simboli-1, each symbol at most once; a 0 ends the list. Emptied by the run reset.
extern std::array<int, max_simboli> catena_simboli;
// Appends symbol s unless it is listed already (stops at the first 0); a full list takes nothing.
void aggiungi_simbolo_a_catena(int s);

// Grid point (x, y) on an axis-parallel segment of line i, ends included.
bool punto_su_linea(int i, int x, int y);
// Sheet pixels: the first line in use through the junction in use at that point; 0 when none.
int cerca_linea_su_giunzione(int x, int y);
// Sheet pixels: the first line in use whose first or last vertex is there; 9999 when none.
int cerca_linea_su_estremo(int x, int y);
// Adds to line i's junction list every junction in use lying on it and not yet listed.
void elenca_giunzioni_linea(int i);
// Rewrites line i's junction list from entry 1 with the junctions lying on it, except one at (x, y).
void elenca_giunzioni_linea_da(int i, int x, int y);

// Record in each line's joined-line list the lines joined to it, walking from line i; the walk
// came from the grid point (x, y). The two differ only in where the first tick starts them.
void propaga_collegamenti(int i, int x, int y);
void propaga_collegamenti_2(int i, int x, int y);
// Queues the symbols of the lines joined to line i.
void propaga_simboli(int i, int x, int y);
// Names every line joined to line i with the decimal text of n.
void propaga_nome_linea(int i, int x, int y, int n);
// Energises and lists under source s every line joined to line i.
void propaga_sorgente(int i, int x, int y, int s);

// nodo_uscita_1 / nodo_uscita_2 of every valve: the line ending exactly on the working port.
void assegna_nodi_valvole();

// Marks every source in use that touches nothing, wherever it lies; none is removed.
void verifica_sorgenti_collegate();
