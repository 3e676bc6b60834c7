#pragma once
// The whole picture of the 3D view, rebuilt from nothing at each redraw: the background, the
// reference grid, the cell's devices back to front, the workpieces, the robots, and the free
// texts, push-buttons, lamps and their labels over the cell.
void disegna_scena_3d();
