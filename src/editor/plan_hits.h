#pragma once
// Which device of the work cell lies under a press on the plan (the 3D view from above). Each
// test takes the slot of a device in use of its kind and the press in sheet pixels (paint-box
// pixels plus the scroll offsets), brings the press into cell coordinates and compares it with a
// box of the device, every side inside. At the 3D zoom factor 1 the box comes from the device's
// records; at any other factor from where its corners are drawn (cell/plan_extents.h). A test
// first lowers the drag of its kind, whatever it answers. A slot or part index outside its array
// misses.
#include <string>

#include "model/punto.h"

// A press in sheet pixels as cell coordinates: less the plan's offsets at zoom level 3, less 28
// grid steps at any other level (sheet/globals.h).
int pressione_pianta_x(int x);
int pressione_pianta_y(int y);

// A cartesian robot: its fixed base or its arm.
bool verifica_clic_robot_cartesiano(int r, int x, int y);
// A cylindrical robot: the footprint of its arm laid from its base plate.
bool verifica_clic_robot_cilindrico(int r, int x, int y);
bool colpisce_trasportatore_lineare(int t, int x, int y);
bool colpisce_trasportatore_rotativo(int t, int x, int y);
// A feeder or unloading station: one module square at its body's reference corner.
bool colpisce_alimentatore(int a, int x, int y);
bool colpisce_scaricatore(int a, int x, int y);

// The rectangle that covers a cartesian robot's fixed base and arm on the plan: its top-left
// corner for "coordinate", its width and height for "dimensioni", the origin for any other tag.
punto ingombro_robot_cartesiano(int r, const std::string& tipo);
