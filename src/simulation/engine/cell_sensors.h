#pragma once
// Binds each linear conveyor to the circuit element named as its sensor, before a run.
void collega_sensori_trasportatori_lineari();
