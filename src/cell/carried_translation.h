#pragma once
// Carrying along a translation: a part or plate that moves takes everything riding on it, down
// the names, by the same displacement. Each record moves once (see carried_parts.h).
#include "model/store.h"

// c (a copy of a slot) moved, after everything it names has been moved in the arrays; the
// caller stores the result back into the slot it copied.
cilindro3D copia_traslata_cilindro_3d(cilindro3D c, double dx, double dy, double dz);