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
