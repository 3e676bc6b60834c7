#pragma once
// The evaluators of the logic family, called by the network pass in their places. Each takes the
// element's slot (the timer coils: an actuator slot) and reads its inputs by the shared level
// rules (logic_levels.h).
#include <string>

#include "model/plc_operands.h" // valore_operando

void valuta_porta_logica(int i);      // logic_gates.cpp
void valuta_timer_plc(int i);         // timers.cpp
void valuta_temporizzatore(int i);    // timers.cpp
void valuta_rele_temporizzato(int i); // timers.cpp
void valuta_contatore(int i);         // counters.cpp
void valuta_operazione_plc(int i);    // comparisons.cpp
void valuta_memoria(int i);           // memories.cpp
void valuta_sequenziatore(int i);     // sequencer.cpp

// First tick of a run: the operand and destination names of comparison or operation i become
// the slots of the PLC counters bearing them; a name not found leaves its index as it is.
void risolvi_operandi_plc(int i);
