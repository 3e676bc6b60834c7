#pragma once
// Which device of the cell hands workpieces to which, found from where the devices stand: a
// feeder's push side flush with a conveyor, a conveyor's end flush with the next conveyor or a
// station, a rotary table's reference point at a corner. The cell is laid out at grid step 8,
// so the tests use that step whatever the view: a tolerance of 4 and a table pitch of 56.
#include <string>

// The side a linear conveyor runs towards ("destra", "sinistra", "sotto", "sopra"), "" when its
// body is missing or lies along neither axis.
std::string lato_di_marcia(int trasportatore);
// A rotary conveyor's table letter and turning ("A_ora" ... "D_antiora"), "" without a table or
// letter.
std::string chiave_tavola(int trasportatore);

// Each returns the lowest slot that passes, 0 when none does or the argument is no slot.
int cerca_lineare_dopo_alimentatore(int alimentatore);
int cerca_lineare_prima_di_scaricatore(int scaricatore);
int cerca_lineare_prima_di_lineare(int trasportatore);
int cerca_rotativo_dopo_alimentatore(int alimentatore);
int cerca_rotativo_dopo_lineare(int trasportatore);
int cerca_scaricatore_dopo_rotativo(int trasportatore);
int cerca_lineare_dopo_rotativo(int trasportatore);
int cerca_rotativo_dopo_rotativo(int trasportatore);

// First tick of a run: every conveyor's source and destination, every feeder's and station's
// conveyor, rebuilt from nothing. A station wins over a conveyor at the same end; a table hands
// to a table before a linear conveyor before a station.
void collega_dispositivi_cella();
