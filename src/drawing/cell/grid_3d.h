#pragma once
// The reference grid of the 3D view, always in lines and in colore_contrasto_3d. Its squares are
// the cell's modules: at every zoom factor and window size the lines run where the zoom puts the
// module corners.
#include <QColor>
#include <string>

// The arguments change nothing of what is drawn (the grid painter passes the contrast colour,
// the background and the sheet's grid style).
void disegna_griglia_3d(const QColor& penna, const QColor& sfondo, const std::string& stile);
