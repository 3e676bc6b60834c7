#pragma once
// Contacts, solenoid valves and roller valves follow what operates them: coils, solenoids, limit
// switches, sensors, PLC push-buttons, timers and counters; PLC lamps light with their coils.
// Only positions and lamp states are written here; conduction is the valve evaluator's.

// Lamps shown by relay coils.
void aggiorna_lampade_uscite();
// Every "CONTATTO" contact from its PLC bindings.
void valuta_contatti();
// Every valve and contact, in slot order, from its solenoids, roller or operating element.
void valuta_comandi_valvole();
