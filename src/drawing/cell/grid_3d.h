#pragma once
// The reference grid of the 3D view, always in lines and in colore_contrasto_3d. In the six axis
// views it also leaves the screen positions of its first hundred lines. A press on the zoomed plan
// does not snap to them: at most window sizes they run off the modules the devices stand on.
#include <QColor>
#include <array>
#include <string>

constexpr int posizioni_griglia = 100;
extern std::array<int, posizioni_griglia> posizioni_y_griglia; // horizontal lines, top down
extern std::array<int, posizioni_griglia> posizioni_x_griglia; // vertical lines, left to right

// The arguments change nothing of what is drawn (the grid painter passes the contrast colour,
// the background and the sheet's grid style).
void disegna_griglia_3d(const QColor& penna, const QColor& sfondo, const std::string& stile);
