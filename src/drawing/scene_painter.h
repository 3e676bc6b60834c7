#pragma once
// The 3D scene painter and the sheet grid it shares with the 2D view.
#include <QColor>
#include <string>

#include "model/record.h"

extern u8 griglia_3d_visibile; // 1: the grid of the 3D view is shown

// Paints the whole 3D scene and shows it.
void disegna_scena_3d();

// Sheet grid over the whole picture, every seven grid steps: small crosses ("PUNTI") or lines
// ("LINEE"); its pen follows the background.
void disegna_reticolo(const QColor& penna, const QColor& sfondo, const std::string& stile);

// Grid of the 3D view in the current view direction.
void disegna_reticolo_3d(const QColor& penna, const QColor& sfondo, const std::string& stile);
