#pragma once
// The gripper of a robot in the 3D view: its two jaws and the workpiece held between them. Which
// jaw covers the other follows from the jaws' places in the cell, never from the view direction.

// The workpiece between the jaws of the robot whose first jaw is the box `pinza_1`, for a jaw
// travel of `corsa`; 0 when there is none. The painter asks with a travel of 0, which changes
// nothing. The cell simulation installs its search here; until it does, no gripper holds a
// workpiece.
using CercaPezzoInPinza = int (*)(int pinza_1, int corsa);
CercaPezzoInPinza& cerca_pezzo_in_pinza_3d();

// True when jaw 2 is drawn before jaw 1: the jaws' footprint centres (x1, y1) and (x2, y2) and
// the grid step g. Jaws more than 1 pixel apart in y: the one with the smaller y first, but the
// one with the larger y when both distances are within one grid step; otherwise the one with the
// smaller x first, jaw 1 on a tie.
bool pinza_2_per_prima(double x1, double y1, double x2, double y2, double g);

// Draws the jaws of robot slot `robot` in colore_parte_3d, the nearer one last, and between them
// the workpiece the gripper holds in the workpiece's colour (the robot's for a colour name the
// painters do not know); colore_parte_3d is left as it was. A slot or part index outside its
// array draws nothing of it.
void disegna_pinza_3d(int robot);
