#pragma once
// The order in which the symbol step visits the symbols (catena_simboli, declared with the
// connectivity), and the chained resets that drop symbols bound port to port. Every walk
// reaches each symbol at most once, so rings of touching or bound symbols end.

// Fills the list on the first tick of a run, after the symbol connectivity: symbols touching a
// listed one, symbols reached from listed ones over lines and junctions, then every other symbol.
void concatena_simboli();
// Lists and walks the symbols whose ports touch symbol i, except `da` (0 = none).
void concatena_adiacenti(int i, int da);
// Releases the lines at i's ports 1 and 2 and drops the symbols bound to i both ways, on and on.
void azzera_simboli_vicini(int i, int da);
// Releases the line at i's port 2 and drops the first symbol whose port 2 is bound to i, on and on.
void azzera_simboli_collegati(int i, int da);
// Drop: state "null", both pressures 0.
void lascia_simbolo(int i);
