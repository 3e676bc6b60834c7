#pragma once
// The painter of every element kept in `cilindro` records: single- and double-acting cylinders in
// their eight orientations with ports, piston, rod, spring, limit-switch and sensor marks, and the
// motor icon; the electric kinds go on to the electric actuator symbols. Draws with the pen the
// caller chose; writes no text (names are labels).
class Canvas;

void disegna_cilindro(Canvas& c, int indice);

// The stem and arrow head of a port: Z1 pixels from (x, y) in direction "sotto", "sopra",
// "destra" or "sinistra", then a closed triangle whose apex lies Z1 further on.
void disegna_triangolo(Canvas& c, const char* direzione, int x, int y);
