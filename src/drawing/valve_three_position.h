#pragma once
// The painter of a distribution valve of three positions: the box of three squares with its flow
// paths and centre pattern, the ports and their labels, and the actuators at both ends.
class Canvas;

// Draws valve `indice` with the pen the redraw has set; while a run switches it, the box slides
// one square and the ports stay.
void disegna_valvola_tre_posizioni(Canvas& c, int indice);
