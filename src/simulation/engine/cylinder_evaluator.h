#pragma once
// The actuator evaluator: cylinders, relay coils, solenoids, lamps and motors take their state
// from what their two ports or terminals are bound to, and rods step towards the pressurised side
// when the tick lets them. A motor drives its icon, a lamp element its PLC lamp.
#include "model/record.h"

void valuta_cilindro(int i);
// Moves icon `icona` out and back while the motor or coil `pilota` is energised.
void muovi_icona(int icona, int pilota);
// PLC output coils with a shown name whose block is none or active.
void valuta_bobine_plc();

// A PLC coil: a relay coil marked "1" in its first sensor field.
bool bobina_plc(int i);
// Block p allows its elements: no block, or an active one.
bool programma_consente(int p);
