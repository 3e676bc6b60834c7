#pragma once
// One drive step of a turning plate (a cylindrical robot's base, a turning wrist) under the
// actuator that bears its name, with the parts mounted on it. The drive (`sensore_2`):
// "elettrico" turns on every step, counting each stroke of `quota` radians from 0 and marking
// "fuori" at its end; "pneumatico" turns from "dentro" to "fuori" and back and stops at either
// end; anything else stands still. A step is the whole stroke at speed 9 and 10, a seventh of it
// otherwise, cut to what remains, and lands exactly on the end; a stroke of 0 turns nothing.
// The sense is +step for "orario" forward, -step otherwise, and the other way back.

// Forward: the actuator loaded on "carico_sin".
void ruota_piastra_carico_sin(int indice, int velocita);
// Back: "carico_des".
void ruota_piastra_carico_des(int indice, int velocita);
