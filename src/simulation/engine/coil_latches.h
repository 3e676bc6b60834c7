#pragma once
// Latching relays: two relay coils of one name, a "set" and a "reset" coil, both show the state of
// the latch. A per-coil memory tells which coil acted last, so the latch holds while both are off.
// PLC coils: when both are energised the coil lower on the sheet wins. Wired coils: the memory
// decides.
#include <array>
#include <string>

#include "model/store.h"

// Per actuator slot: "carico" when this coil of its pair acted last, "scarico" when the other one
// did, empty when neither has since the run-state reset.
extern std::array<std::string, max_cilindri> stato_memorizzato_bobine;

// PLC coil pairs; with d 0 pairs with an internal name are left alone. Then drives the icons
// linked to PLC coils.
void risolvi_coppie_set_reset(bool d);
// Pairs of wired relay coils.
void risolvi_coppie_set_reset_2();
// Inside a network pass (engine::PassoRete) the pairings find the coils of each kind once; outside
// one, every pairing finds them anew.
