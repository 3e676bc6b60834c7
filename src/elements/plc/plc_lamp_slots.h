#pragma once
// Lamp slots of the PLC dialog: the circuit lamp a related lamp repeats, and the emptying of a
// lamp slot.
#include <string>

// The first circuit lamp (`cilindri`, tipo "lampada") of a non-empty name; 0 none.
int lampada_circuito_di_nome(const std::string& nome);

// Empties lamp slot i whole, labels included, so that a lamp or indicator made later in the slot
// keeps nothing of it (colour, label texts, lit state).
void svuota_lampada(int i);
