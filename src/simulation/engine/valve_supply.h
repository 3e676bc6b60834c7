#pragma once
// Whether a valve or contact is fed: its supply side is live (a line, source, symbol, logic or
// memory output, or a contact in series) and its position lets the supply through. A supply
// without a rule for the element leaves its fed flag as it was.

void valuta_alimentazione_valvola(int i);
// The same for every valve slot in order, or only for those `scelta` chooses.
class valvola;
void valuta_alimentazione_valvole(bool (*scelta)(const valvola&) = nullptr);
