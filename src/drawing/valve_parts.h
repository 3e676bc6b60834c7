#pragma once
// The parts every distribution-valve symbol is assembled from: port marks and the operators at
// the two ends of the body. Each draws straight lines with the caller's pen, sized by the zoom
// level, in the valve's orientation. First-end painters take the body origin (x0, y0);
// second-end painters take (x0 + 2M, y0).
#include <QPoint>
#include <cstddef>
#include <string>

#include "drawing/sheet_geometry.h"

// The side a port mark points to; nessuno draws nothing.
enum class Lato { sopra, sotto, destra, sinistra, nessuno };

// A closed-port mark drawn on its own.
void disegna_via_chiusa(Lato direzione, int x, int y);
// The exhaust and closed-port marks' strokes as pairs of points written to `tratti` (room for
// eight), for a painter that hands a symbol's strokes to the canvas together: the number of
// points written, 0 for nessuno.
size_t tratti_triangolo_scarico(Lato direzione, int x, int y, QPoint* tratti);
size_t tratti_via_chiusa(Lato direzione, int x, int y, QPoint* tratti);

// Each painter takes the orientation as parsed once by the symbol's painter.
void disegna_solenoide_sin(int x0, int y0, Orientamento orientamento);
void disegna_solenoide_des(int x0, int y0, Orientamento orientamento);

void disegna_pilota_sin_1_due_pos(int x0, int y0, Orientamento orientamento);
void disegna_pilota_sin_2(int x0, int y0, Orientamento orientamento);
void disegna_pilota_sin_1(int x0, int y0, Orientamento orientamento);
void disegna_pilota_sin_2_tre_pos(int x0, int y0, Orientamento orientamento);
void disegna_pilota_sin_3(int x0, int y0, Orientamento orientamento);
void disegna_pilota_des_1(int x, int y0, Orientamento orientamento);
void disegna_pilota_des_2(int x, int y0, Orientamento orientamento);
void disegna_pilota_des_3(int x, int y0, Orientamento orientamento);


// Return spring at the second end; compressa 0 extended (rest), 1 compressed (switched).
void disegna_molla(int x, int y0, int compressa, const std::string& orientamento);
void disegna_molla(int x, int y0, int compressa, Orientamento orientamento);

// Hatched cam bar of an operated roller, at the first end.
void disegna_camma_rotella(int x0, int y0, int azionata, Orientamento orientamento);
