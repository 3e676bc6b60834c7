#pragma once
// The name check of a circuit before a run and in the diagnosis: no two actuators or valves share
// a name (but the set and reset coils of one relay), no limit switch or sensor bears the name of
// an element of the wrong kind, no actuator label names what may not drive the valve. Shows the
// message of the first clash and answers 1; 0 when none. Two cases only give notice and go on.
#include "model/record.h"

u8 verifica_circuito();
