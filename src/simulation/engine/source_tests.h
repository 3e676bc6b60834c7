#pragma once
// Whether a source sits on a port of some element, one test per element family. Every test
// compares grid units (a port in sheet pixels is divided by the grid step, truncated toward zero),
// walks its array in slot order and changes nothing. Pilot ports are those of every orientation and
// actuation (left "PN" or "PNE_MOL", right "PN" or "PNE_MOL"), and the inputs of logic units are
// those the input links use, for every kind.

bool sorgente_su_linea(int s);
bool sorgente_su_valvola(int s);
bool sorgente_su_simbolo(int s);
bool sorgente_su_memoria(int s);
bool sorgente_su_contatore(int s);
bool sorgente_su_porta_logica(int s);
bool sorgente_su_porta_pressione(int s);
bool sorgente_su_sequenziatore(int s);
// The first line in use (slot order) that starts or ends on source s; 0 when none.
int linea_su_sorgente(int s);
