#pragma once
// Uninstalling a robot frees its slot of `elenco_robot`. When the robot's edit dialog is on
// screen, the slot keeps a note of the robot that left it (name and kind), which the creation
// dialogs read to set a new robot of the other kind apart.

// slot: 1 to max_robot - 1; any other slot changes nothing.
void disinstalla_robot_cartesiano(int slot, bool dialogo_modifica_visibile = false);
void disinstalla_robot_cilindrico(int slot, bool dialogo_modifica_visibile = false);
