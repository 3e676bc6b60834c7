#pragma once
// Line pressure: every line of a running circuit is live or dead from what sits at its two ends
// and along it, and all lines of a group agree: a group is live when one of its lines is fed and
// none is vented. Pneumatic and electric lines follow the same rules.
#include <string>

#include "model/record.h"

// Rewrites linea::attiva of every grouped line.
void aggiorna_pressione_linee();

// Which working port of a two-position four- or five-way valve carries pressure: 1 or 2, 0 for a
// type or position outside the rule.
int porta_carica_valvola(int numero_vie, const std::string& tipo, const std::string& posizione);
