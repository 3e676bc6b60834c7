#pragma once
// A robot of the cell in the 3D view, base excepted (the scene draws the base in its place among
// the devices): its moving parts in the robot's colour, one after the other, so that a part
// handed over later covers those before it.
//
// The order follows the robot's kind and pose alone, the same in every view direction:
// - cartesian, base "X" with arm "braccio_ava_sin" or base "Y" with arm "braccio_die_des":
//   carriage, column, gripper, wedge, wrist plate, wrist, arm;
// - cartesian, base "X" with "braccio_die_des" or base "Y" with "braccio_ava_sin":
//   gripper, wedge, wrist plate, wrist, carriage, column, arm;
// - cylindrical with its wrist plate in front of its base plate or level with it (y not
//   smaller): pillar, gripper, wedge, wrist plate, wrist, arm;
// - cylindrical with its wrist plate behind its base plate: gripper, wedge, wrist plate, wrist,
//   pillar, arm.
// A robot of another kind or pose, a free slot and the new robot waiting in the selection frame
// to be placed draw nothing.

// Draws robot slot `robot`: colore_parte_3d takes the robot's colour (an unknown colour name
// keeps the colour it had) and is put back before the painter returns, also around the gripper.
// A slot outside elenco_robot, or a part index outside its array, draws nothing of it.
void disegna_robot_3d(int robot);
