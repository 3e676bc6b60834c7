#pragma once
// The run-state reset, at the start and at the end of a run: the run fields of the circuit records
// go back to 0 or empty, saved and made fields stay. A valve rests in "NO", an actuator's rod is
// "dentro" with "carico_des", and every sequencer's steps are emptied.

void azzera_stato_valvole();
void azzera_stato_cilindri();
void azzera_stato_logici(); // with the step tables of the sequencers
void azzera_stato_linee();  // link fields, net names, joined-line and per-source lists

// The whole reset, over every record kind it knows.
void azzera_stato_simulazione();
