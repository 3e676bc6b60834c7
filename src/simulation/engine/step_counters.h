#pragma once
// Rod pacing of the tick: per actuator slot, whether its rod may take a step in this pass, and the
// ticks counted towards the next step. The tick flags the slots without a divider before the pass
// and advances the counters after it, so the counters pace the next pass.
#include <array>

#include "model/record.h"
#include "model/store.h"

extern std::array<u8, max_cilindri> passo_dovuto;
extern std::array<int, max_cilindri> contatore_passi;
// 1 when some actuator has a sensor address; the pass then re-evaluates the PLC coils.
extern u8 sensori_cilindri_presenti;

// First tick after program start, and a document replacing another (the rods of the new one
// keep no pace of the old one's): nothing due, every counter 0, every threshold 4.
void avvia_contatori_passi();
// Before each pass: every slot whose divider is exactly 0 may step.
void segna_passi_senza_divisore();
// After each pass: thresholds from the dividers, and a step due once the count reaches them.
void avanza_contatori_passi();
// First tick of a run: looks for a sensor address among the actuators.
void rileva_sensori_cilindri();
