#pragma once
// The evaluators of the logic family, called by the network pass in their places. Each takes the
// element's slot (the timer coils: an actuator slot). They leave the elements as they are until
// gates, timers, counters, comparisons, memories, sequencers and block calls are evaluated.

void valuta_porta_logica(int i);
void valuta_timer_plc(int i);
void valuta_temporizzatore(int i);
void valuta_rele_temporizzato(int i);
void valuta_contatore(int i);
void valuta_operazione_plc(int i);
void valuta_memoria(int i);
void valuta_sequenziatore(int i);
