#pragma once
// Painters of the elements kept in `cilindro` records (cylinders, relay coils, solenoids, lamps,
// motors, icons) and the sizes the label painters take from them.
#include <string>

void disegna_attuatore(int indice);

// The sensor mark at (x, y): with cilindro 0 the electric sensor mark, otherwise the mark of
// that cylinder's sensor type.
void disegna_segno_sensore(const std::string& orientamento, const std::string& lato, int x, int y,
                           const std::string& allineamento, int cilindro);

// Half the width of the element's name on the main window's canvas, scaled down at zoom levels
// 1 and 2; 0 when it does not reach past three grid steps.
int mezza_larghezza_nome(int indice);
int larghezza_simbolo_elettrico(int indice);
