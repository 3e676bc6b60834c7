#pragma once
// What the step ports of every sequencer module touch, in the sequencer's step table (entry k for
// module k). The step outputs are bound first, the step inputs later in the first tick's chain, so
// an entry ends with what its input touches, else what its output touches. Module numbers run
// 1..famiglia, never past the 30 entries of a table; unbound ports are marked.

// Step outputs of every sequencer: a line end, replaced by an actuator port (which then records
// the sequencer and step in sequenziatore_pos/_neg, passo_pos/_neg).
void collega_uscite_sequenziatori();
// Step inputs of sequencer i: a line end (stato_14 / stato_16 of the line), else a gate output.
void collega_ingressi_sequenziatore(int i);

// Number of modules of sequencer i that have an entry in its table (famiglia, kept within 0..30).
int moduli_sequenziatore(int i);
