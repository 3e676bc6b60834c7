/*
 * Defines the eight logic evaluator entry points that the network pass calls with an element's
 * slot.
 */
#include "simulation/engine/logic_evaluators.h"

void valuta_porta_logica(int) {}
void valuta_timer_plc(int) {}
void valuta_temporizzatore(int) {}
void valuta_rele_temporizzato(int) {}
void valuta_contatore(int) {}
void valuta_operazione_plc(int) {}
void valuta_memoria(int) {}
void valuta_sequenziatore(int) {}
