#pragma once
// Connectivity of lines: whether a point lies on a line, the junctions lying on each line, the
// lines joined to a line through its junctions, and the lines energised from a source. They
// write the lists of `giunzioni_su_linea`, `linea::elementi_collegati` and `collegamenti_linea_2`,
// never past their ends: a list that is full takes no further entry.

// True when (px, py), in pixels, lies on a vertical or horizontal segment of line `linea` whose
// vertices are scaled by `passo` pixels per grid unit (1 compares grid units); end points count,
// diagonal segments never match. False for a slot outside 1..max_linee-1.
bool point_on_line(int linea, int px, int py, int passo);

// True when a junction in use sits at the grid point.
bool junction_at(int x, int y);

// Adds every junction in use lying on the line (a line in use with two vertices or more) that is
// not yet listed, in junction order, into the first empty entry of its list.
void fill_junctions_on_line(int linea);

// Records in each line's joined-line list, from `linea` outward, the other lines in use that start,
// end or pass at a junction lying on it; every line reached is walked once. A line joined to more
// than 49 lines keeps the first 49; the walk still goes on through the others.
void fill_joined_lines(int linea);

// Binds source `s` to the lines at its position and energises, through the junctions, every line
// joined to them: each gets `attiva` 1 and its slot in the source's list of `collegamenti_linea_2`.
void energise_from_source(int s);
