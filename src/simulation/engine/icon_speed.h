#pragma once
// Icons that follow a relay coil run at speed 8 at most while a run lasts; the user's speed 10
// comes back when the run stops.

// `inizio` 1 on the first tick of a run: icons following a coil at speed 10 slow to 8 and are
// marked. 0 on every tick outside a run: marked icons get speed 10 back, and every mark is
// cleared.
void regola_velocita_icone(int inizio);
