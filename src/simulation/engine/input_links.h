#pragma once
// Supply, reset and starter links: the supply-side port of a valve or contact, the supply and
// reset inputs of counters and timers, the supply, emergency and starter inputs of a sequencer and
// the supply port of a memory are bound to the source, line end, element output, contact or
// already bound symbol at exactly that port. What nothing feeds is marked; nothing is cleared
// first, so an unfed input keeps its earlier binding.
#include <string>

void collega_alimentazione_valvola(int i);
// tag "alimentazione" or "reset".
void collega_ingresso_logico(int i, const std::string& tag);
// tag "alimentazione", "emergenza" or "starter".
void collega_ingresso_sequenziatore(int i, const std::string& tag);
void collega_alimentazione_memoria(int i);

