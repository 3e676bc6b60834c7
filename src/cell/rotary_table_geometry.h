#pragma once
// The table of a rotary conveyor: a regular octagonal prism standing on the floor about its
// centre, whose flat sides lie dimensione_1 from the centre and whose top is dimensione_2 high.
// Corner k of the top (contorno_3) and of the foot (contorno_4) lies at the bearing
// 22.5 + 45 k degrees from +y towards +x; the axis runs up from punto_4 to punto_5.

// Lays the table in `piastre` slot k (a "uno" or "due" table) about the plan centre (x, y);
// another module tag, or a slot out of range, is left as it is. Everything the table keeps of its
// owner (name, position letter, sense, drive, values) stays.
void costruisci_trasportatore_rotativo_3d(int k, int x, int y);
// Moves a one-module table by (dx, dy) from its stored centre; other tables are left as they are.
void trasla_trasportatore_rotativo_3d(int k, int dx, int dy);
