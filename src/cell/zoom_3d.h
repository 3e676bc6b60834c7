#pragma once
// The 3D zoom ladder 0.01, 0.02, 0.1, 0.2, 0.25, 0.33, 0.5, 1, 1.5, 2, 3, 4, 5, 10, 50, 100 that the
// zoom steps move fattore_zoom_3d along.

// One rung down: a factor above a rung goes to that rung; above 100 to 100; 0.01 and below stay.
void riduci_zoom_3d();
// One rung up: a factor on or above a rung goes to the next; below 0.01 to 0.01; 100 and above stay.
void aumenta_zoom_3d();
