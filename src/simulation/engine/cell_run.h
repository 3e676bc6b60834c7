#pragma once
// The cell's share of the first tick of a run and of the first idle tick after it.

// Every plate "dentro" with turn count 0.
void piastre_a_riposo();
// Every actuator's rod travel, and the travel the cell last followed, 0.
void steli_a_riposo();

// First tick, after the run-state reset: plates and rods at rest, the sensors of conveyors,
// feeders and unloading stations bound,
// the plates' carrying memory forgotten, the cell's geometry saved, the actuators linked.
void prepara_cella_esecuzione();
// First idle tick after a run: the geometry saved at its start comes back (only when a run took
// it: the idle ticks before the first run restore nothing), and the motors their own speeds.
void ripristina_cella_dopo_esecuzione();
