#pragma once
// What the symbol figures share: the anchor point, the grid step and the selection colour of the
// symbol being drawn, and primitives that take offsets from the anchor in grid steps plus whole
// pixels. A fractional offset is added in floating point and the sum truncated toward zero, so a
// figure scrolled past the sheet's left or top edge moves by a pixel, as it always has.
#include <QColor>
#include <QPoint>
#include <initializer_list>
#include <string>

class Canvas;
class simbolo;

// An offset from the anchor: a, b in grid steps, px, py in pixels.
struct Off {
    double a = 0, b = 0;
    int px = 0, py = 0;
};

struct Glyph {
    Canvas& c;
    const simbolo& s;
    int x0 = 0, y0 = 0; // anchor, pixels
    int u = 0;          // grid step
    QColor colore;      // selection colour
    // Drawing transforms of the offsets, applied in this order: transposition (a, b) -> (b, a), then
    // the mirror images x -> mx - x and y -> my - y (in grid steps).
    bool trasposto = false;
    bool specchio_x = false, specchio_y = false;
    double mx = 0, my = 0;
    // A figure wholly outside the picture is only walked: a stroke moves the pen to its end, as
    // drawing it leaves the pen, an arrow head gives the brush its colour back, shapes are left
    // out. The spring draws as ever.
    bool fuori = false;

    QPoint at(Off o) const;
    void line(Off p, Off q) const;
    void poly(std::initializer_list<Off> pts) const; // one move, then a draw to each next point
    void ellipse(Off p, Off q) const;
    // Arc of the ellipse in the box p-q, counter-clockwise on screen from the ray through `da` to
    // the ray through `a_`. Under an odd number of reflections start and end swap, so the same
    // side of the ellipse is drawn.
    void arc(Off p, Off q, Off da, Off a_) const;
    void polygon(std::initializer_list<Off> pts) const;
    // Ball or circle given in whole pixels from the anchor, untransformed.
    void ball(int l, int t, int r, int b) const;
    // The shared arrow head and spring of the valve figures, on this canvas; the arrow direction
    // tag is given as drawn.
    void arrow(Off tip, const std::string& direzione) const;
    void spring(Off at, const std::string& direzione) const;

    Glyph transposed() const;
};

// The figures of each family, entered from the dispatch.
void disegna_compressori(const Glyph& g);
void disegna_valvole_pressione(const Glyph& g);
void disegna_regolatori_flusso(const Glyph& g);
void disegna_scarico_e_farfalle(const Glyph& g);
void disegna_accessori(const Glyph& g);
void disegna_riferimenti_contatti(const Glyph& g);

// Zoom-level tables: index by livello_zoom 1..6; any other level reads level 3's value.
int per_zoom(const int (&valori)[6]);
