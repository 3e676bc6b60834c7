#pragma once
// Cells of N cartesian robots for the frame-time benchmark of the work cell, drawn as a user draws
// them (each robot through its dialog and a click on the plan; its column and arm each driven by a
// double-acting cylinder with its 5/2 lever valve and air source, its jaws by a cylinder left
// alone) and saved as documents in `folder`. Made once, before the program the benchmark runs is
// started (they start and close a program of their own); the sizes the part records do not hold
// are left out.
#include <string>

void make_robot_cells(const std::string& folder, const std::string& data);
// The document of `n` robots, or "" when none was made.
std::string robot_cell_path(int n);
