#pragma once
#include <QColor>
#include <string>

// Grid step and scroll offsets of the zoom level, the coordinate rulers and the sheet grid.

// First visible grid column; sets passo_griglia and scostamento_x (at level 1 also
// scostamento_y). A level of 0 is taken as 3 and written back.
int calcola_prima_colonna();
// First visible grid row; sets passo_griglia and, except at level 1, scostamento_y.
int calcola_prima_riga();

void disegna_righelli();
// The grid of the sheet: the 3D view's reference grid when it is shown, in the 2D view the dot or
// line grid when it is shown.
void disegna_griglia();
// The 2D grid every seven grid steps, small crosses ("PUNTI") or lines ("LINEE"), in the pen its
// table gives for the background and style; any other style draws nothing. The pen argument is
// the caller's pen, kept where the table leaves it.
void disegna_griglia_2d(const QColor& penna, const QColor& sfondo, const std::string& stile);
