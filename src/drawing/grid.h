#pragma once
// Grid step and scroll offsets of the zoom level, the coordinate rulers and the sheet grid.

// First visible grid column; sets passo_griglia and scostamento_x (at level 1 also
// scostamento_y). A level of 0 is taken as 3 and written back.
int calcola_prima_colonna();
// First visible grid row; sets passo_griglia and, except at level 1, scostamento_y.
int calcola_prima_riga();

void disegna_righelli();
void disegna_griglia();
