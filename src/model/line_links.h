#pragma once
// Connectivity of lines: whether a point lies on a line, and the junctions lying on each line.
// The list of `giunzioni_su_linea` is never written past its end: a full list takes no further
// entry.

// True when (px, py), in pixels, lies on a vertical or horizontal segment of line `linea` whose
// vertices are scaled by `passo` pixels per grid unit (1 compares grid units); end points count,
// diagonal segments and segments of zero length never match. False for a slot outside
// 1..max_linee-1.
bool point_on_line(int linea, int px, int py, int passo);

// True when a junction in use sits at the grid point.
bool junction_at(int x, int y);

// Adds every junction in use lying on the line (a line in use with two vertices or more) that is
// not yet listed, in junction order, into the first empty entry of its list.
void fill_junctions_on_line(int linea);

