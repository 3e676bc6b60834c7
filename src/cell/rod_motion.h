#pragma once
// One step of a 3D part driven by a circuit actuator: a rod that stretches from a fixed face
// ("presente") or a carriage that slides whole ("assente"), along the box edge its command names
// ("P1_P4" P9-P12, "P1_P2" P9-P10, "P1_P5" P9-P13), toward the end its sense names. Everything
// riding on the part goes along; plates lying on the fixed face of a stretching part stay.
// Afterwards the part's rod state ("dentro", "intermedio", "fuori") and its extents x, y, z
// (the edges P9-P12, P9-P10, P9-P13) follow its box.
//
// A step is the whole stroke at speed 9 and 10, a seventh of it otherwise; a step is cut to the
// travel that remains, and a step that leaves less than rounding lands exactly on the end.

// Out by one step (the actuator loaded on "carico_sin").
void estendi_cilindro_3d(int indice, int velocita);
// In by one step ("carico_des").
void ritrai_stelo_3d(int indice, int velocita);

// Whether a step of `passo` reaches the end of a stroke `resto` away, or falls short of it by no
// more than rounding; the step is then cut to `resto`. Shared with the plate drive.
bool passo_raggiunge_fine(double resto, double passo, double corsa);
