#pragma once
// Uninstalling a robot frees its slot of `elenco_robot`. When the robot's edit dialog is on
// screen, the slot keeps a note of the robot that left it (name and kind), which the creation
// dialogs read to set a new robot of the other kind apart.

// slot: 1 to max_robot - 1; any other slot changes nothing. A cartesian robot's nine parts go
// back to free slots with it, and so do the parts a cylindrical robot keeps in the same part
// fields (pillar, arm, wrist, wrist plate, wedge, jaws). The placement, the base rotation, the
// cylindrical base plate field and the selected flag stay for the callers.
void disinstalla_robot_cartesiano(int slot, bool dialogo_modifica_visibile = false);
void disinstalla_robot_cilindrico(int slot, bool dialogo_modifica_visibile = false);

// Slot i of `cilindri_3d` or `piastre` back to a free part (an empty name): its geometry at the
// origin, its tags, drive and links emptied. Slot 0 and slots outside the arrays change nothing.
void azzera_cilindro_3d(int i);
void azzera_piastra(int i);
