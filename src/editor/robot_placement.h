#pragma once
// A new robot, its parts built, waits in the selection frame to be placed on the plan.

// Marks robot slot `robot` as the new robot of its kind waiting for its first drop, selects it
// alone, sizes the frame to its base (a cylindrical robot's to 7 x 7 grid steps) at the current
// 3D zoom and shows it centred on the window, parks the robot with its base at (-300, -300) and
// turns the view to the top view. Nothing happens for a slot without a robot.
void consegna_robot_al_riquadro(int robot);

// The frame's width and height, pixels, for robot slot `robot` at the current 3D zoom.
struct dimensioni_riquadro {
    int larghezza = 0, altezza = 0;
};
dimensioni_riquadro riquadro_robot(int robot);

// What the new robot waiting in the frame adds, at zoom level 3, to the cell position that the
// frame's corner converts to (pixels of the plan): a cylindrical robot's base is centred in its
// square frame; a cartesian base along Y reaches its stroke down from the frame's top.
struct correzione_cella {
    int x = 0, y = 0;
};
correzione_cella correzione_robot_da_posare();

// The click that ends a new robot's placement, with the frame's left and top edge (window
// pixels): every part of the waiting robot rebuilt on the plan where the frame stands, base
// first, the wait and the robot's drag ended and the scene's order rebuilt. False when no robot
// waits.
bool posa_robot_da_posare(int l, int t);
