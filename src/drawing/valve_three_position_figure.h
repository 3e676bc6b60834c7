#pragma once
// The figure of a three-position valve, shared by the files of its painter: one drawing in grid
// steps for "ori_nor" (x to the right, y downwards, the box from (0, 0) to (12, 4)), turned for the
// other orientations about the origin's first two squares.
#include <QColor>
#include <QPoint>
#include <string>

#include "drawing/sheet_geometry.h"

class Canvas;
class valvola;

struct Griglia {
    int x, y;
};

struct FiguraTrePosizioni {
    Canvas& c;
    Orientamento ori; // one of the four
    int ox, oy;       // origin, pixels

    // Column of the orientation in the tag tables: ori_nor, ori_cap, ver_sin, ver_des.
    int colonna() const;
    // Pixel of an "ori_nor" grid point, with a pixel correction that turns with the figure.
    QPoint pixel(Griglia p, QPoint correzione = {}) const;
    void linea(Griglia da, Griglia a) const;
    // Separate strokes, each pair of points one (eight points at most), handed over as one list.
    void linee(std::initializer_list<Griglia> coppie) const;
    // One stroke through the points.
    void tratto(std::initializer_list<Griglia> punti) const;
};

// Flow paths of the outer squares and the pattern of the centre square (figure moved with the box).
void disegna_percorsi_tre_posizioni(const FiguraTrePosizioni& f, const valvola& v, const QColor& colore);
// Port stubs and exhaust marks (figure at the rest place).
void disegna_porte_tre_posizioni(const FiguraTrePosizioni& riposo, int vie);
// Port labels from the rest origin and pilot numbers from the shifted origin; "ori_nor" only.
void scrivi_etichette_tre_posizioni(Canvas& c, const valvola& v, const std::string& posizione, QPoint riposo,
                                    QPoint origine);
