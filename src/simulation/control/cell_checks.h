#pragma once
// The checks before a run that the devices of the work cell pass: every actuator a feeder or a
// conveyor names is a cylinder or icon of the circuit, and every sensor a device names is an
// element of the kind chosen for it. Each answers 0 when every device passes, 1 after it has
// reported the first that fails: its kind and name on the message dialog's second line, then the
// numbered message. The sensor checks of feeders and unloading stations bind them too.
#include "model/record.h"

u8 verifica_attuatori_alimentatori();           // 744
u8 verifica_attuatori_trasportatori_lineari();  // 745
u8 verifica_attuatori_trasportatori_rotativi(); // 746
u8 verifica_sensori_alimentatori();             // 741
u8 verifica_sensori_scaricatori();              // 742
// 743; 755 (with no device line) for a sensor named like a cylinder's sensor.
u8 verifica_sensori_trasportatori_lineari();

// The six in the run start's order; the first that reports ends the chain.
u8 verifica_dispositivi_cella();
