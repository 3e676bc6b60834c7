#pragma once
// Contacts, solenoid valves and roller valves follow what operates them: coils, solenoids, limit
// switches, sensors, PLC push-buttons, timers and counters; PLC lamps light with their coils.
// Only positions and lamp states are written here; conduction is the valve evaluator's.

// Lamps shown by relay coils.
void aggiorna_lampade_uscite();
// Every "CONTATTO" contact from its PLC bindings.
void valuta_contatti();
// Valve or contact v from its solenoids, roller or operating element.
void valuta_comando_valvola(int v);
// The same for every valve slot in order.
void valuta_comandi_valvole();
