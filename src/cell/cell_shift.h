#pragma once
// Moving the whole work cell on its floor by one displacement (pixels of the plan): the bodies of
// unloading stations, feeders and linear conveyors, every robot part by part from its base, and
// the tables of rotary conveyors. Only the 3D parts move: the device records, the workpieces and
// the selection stay, and nothing is redrawn or snapshot here. A part index outside its array
// changes nothing.

// Box part `parte` moved by (dx, dy) with its extents unchanged, standing on the floor: its
// anchor corner P13 truncated toward zero after the move.
void trasla_parte_cilindro3d(int parte, int dx, int dy);
// A cylindrical robot's base plate rebuilt at its centre moved by (dx, dy), the displacement
// published for the updaters of the robot's other parts. The robot slot is not used.
void sposta_base_cilindrico(int robot, int piastra, int dx, int dy);
// A rotary conveyor's table, of one module or two, moved by (dx, dy): its centre, axis and
// outlines.
void trasla_tavola_rotativa(int piastra, int dx, int dy);

// Every device of the cell in use (a name) moved by (dx, dy).
void trasla_cella(int dx, int dy);
