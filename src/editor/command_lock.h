#pragma once
// Locks the commands that must not be used before the start-up ends, while a simulation runs or
// while an example plays, and unlocks them again.
void blocca_comandi();
void sblocca_comandi();
