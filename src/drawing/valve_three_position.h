#pragma once
// The painter of a distribution valve of three positions: the box of three squares with its flow
// paths and centre pattern, the ports and their labels, and the actuators at both ends.

// Draws valve `indice` on the sheet canvas with the pen the redraw has set; while a run switches
// it, the box slides one square and the ports stay.
void disegna_valvola_tre_posizioni(int indice);
