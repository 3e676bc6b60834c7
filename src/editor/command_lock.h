#pragma once
// Locks the commands that must not be used before the start-up ends, while a simulation runs or
// while an example plays, and unlocks them again.
void blocca_comandi();
void sblocca_comandi();

// Sets the zoom buttons and the View menu's zoom items as the sheet needs them now. Called by
// whatever changes what they depend on: a line command's start and end, the view's commands.
void comandi_dello_zoom();
