#pragma once
// One step of the simulated world: a fixed sequence of sweeps over the element arrays, not a
// search for a settled state. The order is part of the behaviour: a change crosses a bounded
// number of stages (source, valve, line, pilot, valve, cylinder ...) in one pass and goes on in
// the next.

// The pass.
void valuta_circuito();
// Counts the passes each valve spends in "SI", up to 100.
void conta_durata_azionamento();
