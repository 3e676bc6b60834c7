#pragma once
// Carrying along a translation: a part or plate that moves takes everything riding on it, down
// the names, by the same displacement. Each record moves once (see carried_parts.h).
#include "model/store.h"

// The part in slot i, in place, with everything it carries.
void trasla_cilindro_3d(int i, double dx, double dy, double dz);
// c (a copy of a slot) moved, after everything it names has been moved in the arrays; the
// caller stores the result back into the slot it copied.
cilindro3D copia_traslata_cilindro_3d(cilindro3D c, double dx, double dy, double dz);
// q (a copy of a plate slot) moved: its corners, reference and axis points and position; the
// part mounted on it moves in the arrays with what it carries.
piastra copia_traslata_piastra(piastra q, double dx, double dy, double dz);
