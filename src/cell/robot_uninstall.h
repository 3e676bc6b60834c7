#pragma once
// Uninstalling a robot frees its slot of `elenco_robot` and the 3D parts its part fields name.
// When the robot's edit dialog is on screen, the slot keeps a note of the robot that left it
// (name and kind), which the creation dialogs read to set a new robot of the other kind apart.

// slot: 1 to max_robot - 1; any other slot changes nothing. Both accept a free slot and a slot of
// the other kind.
void disinstalla_robot_cartesiano(int slot, bool dialogo_modifica_visibile = false);
void disinstalla_robot_cilindrico(int slot, bool dialogo_modifica_visibile = false);

// One box part or plate back to its free values (slots 1 to 299; any other changes nothing).
void azzera_cilindro_3d(int i);
void azzera_piastra(int i);

class piastra;
// A plate's numbers as a freed plate has them: no owner, white, position, sizes, height and the
// two axis points 0.
void clear_plate_numbers(piastra& p);
