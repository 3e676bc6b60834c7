#pragma once
// Valves and contacts find, by name, the solenoid, limit switch, sensor or coil that operates
// them. Contacts also accept the name with the case of its leading letters swapped.

// Writes attuatore_sinistro, attuatore_destro and rotella_collegata of valve i where a search finds
// an element; a search that finds nothing leaves its field as the reset left it.
void collega_attuatori_valvola(int i);
