/*
 * Draws a sensor's mark beside a cylinder body, or the stand-alone electric mark when the slot is
 * 0. The tag overload reads place, axis and sense and calls the typed one, which checks the sensor
 * type, shifts the anchor along the body and builds the strokes in local coordinates through Segno
 * before handing them to the canvas in one call. A pneumatic mark is a short angle; an electric
 * one is a diamond with two bars, nudged per zoom level.
 */
#include "drawing/sensor_marks.h"

#include <algorithm>

#include "sheet/globals.h"
#include "drawing/sheet_geometry.h"
#include "model/store.h"
#include "drawing/stroke_list.h"
#include "platform/canvas.h"

namespace {

// Pixel corrections of the electric mark by zoom level.
struct Correzioni {
    int r, q, p, m, n, t;
};
// Rows are zoom levels 1 to 6; the level is clamped into that range before a row is read.
constexpr Correzioni correzioni[6] = {
    {1, 0, 0, 0, 0, 1},  {2, 0, 0, 0, 0, 2}, {3, 1, 0, 0, 0, 2},
    {3, -1, 1, 0, 0, 2}, {5, 0, 0, 1, 0, 0}, {5, 0, 0, 0, 1, 0},
};

// Local coordinates (u along the body, v away from it) from the shifted anchor (a, b). Half
// values are summed in floating point and truncated toward zero. The mark's strokes are handed to
// the canvas together at the end.
struct Segno {
    bool orizzontale;
    int a, b;
    StrokeList<16> tratti;

    QPoint punto(double u, double v) const {
        // Horizontal: u goes right and v up; vertical: u goes down and v left. Example: anchor
        // (100, 50), u 17.5, v 5 gives (117, 45) or (95, 67).
        if (orizzontale) return {truncate_toward_zero(a + u), truncate_toward_zero(b - v)};
        return {truncate_toward_zero(a - v), truncate_toward_zero(b + u)};
    }
    void tratto(double u1, double v1, double u2, double v2) { tratti.line(punto(u1, v1), punto(u2, v2)); }
    void linea(double u, double v) { tratti.line_to(punto(u, v)); }
};

} // namespace

void disegna_segno_sensore(Canvas& c, const std::string& asse, const std::string& verso, int x, int y,
                           const std::string& posizione, int cilindro) {
    PostoSensore posto;
    if (tag_is(posizione, "sinistro"))
        posto = PostoSensore::sinistro;
    else if (tag_is(posizione, "centro"))
        posto = PostoSensore::centro;
    else if (tag_is(posizione, "destro"))
        posto = PostoSensore::destro;
    else
        return;
    const bool orizzontale = tag_is(asse, "oriz");
    disegna_segno_sensore(c, orizzontale, orizzontale ? tag_is(verso, "des") : tag_is(verso, "sot"), x, y,
                          posto, cilindro);
}

void disegna_segno_sensore(Canvas& c, bool orizzontale, bool avanti, int x, int y, PostoSensore posto,
                           int cilindro) {
    bool elettrico = true;
    if (cilindro != 0) {
        // A slot out of range, or a sensor type neither electric nor pneumatic, draws nothing;
        // slot 0 is always electric.
        if (cilindro < 0 || cilindro >= max_cilindri) return;
        const std::string& tipo = cilindri[static_cast<size_t>(cilindro)].get_tipo_sensori();
        elettrico = tag_is(tipo, "elettrico");
        if (!elettrico && !tag_is(tipo, "pneumatico")) return;
    }

    const int s = passo_griglia;
    const int s2 = s / 2;
    int spostamento = 0;
    // Example with a grid step of 10: left 5 forward or 35 backward, centre 25 or 15, right 45 or
    // -5.
    switch (posto) {
    case PostoSensore::sinistro:
        spostamento = avanti ? s2 : 4 * s - s2;
        break;
    case PostoSensore::centro:
        spostamento = avanti ? 2 * s + s2 : 2 * s - s2;
        break;
    case PostoSensore::destro:
        spostamento = avanti ? 4 * s + s2 : -s2;
        break;
    }
    // The pneumatic mark sits eleven grid steps further along the sense.
    if (!elettrico) spostamento += avanti ? 11 * s : -11 * s;
    Segno g{orizzontale, orizzontale ? x + spostamento : x, orizzontale ? y : y + spostamento, {}};

    if (!elettrico) {
        const int w = livello_zoom == 5 ? 1 : 0;
        g.tratto(3.5 * s + 1, 0, 4.5 * s + w, 0);
        g.linea(4.5 * s + w, s);
        g.tratti.draw(c);
        return;
    }
    const Correzioni& k = correzioni[std::clamp(livello_zoom, 1, 6) - 1];
    const int t = cilindro == 0 ? k.t : 0;
    if (cilindro != 0) g.tratto(3.5 * s, s, 4.5 * s + 1 + k.m, s);
    g.tratto(4 * s, s, 3.5 * s, 1.5 * s);
    g.linea(4 * s, 2 * s + k.m);
    g.linea(4.5 * s + k.m, 1.5 * s);
    g.linea(4 * s, s);
    // Example at level 4 with step 8 beside a cylinder: top 8, bottom 16, bars at u 32 and 34.
    const double alto = s + 3 * k.m + 2.5 * k.n + t;
    const double basso = 2 * s - k.m - 2 * k.n;
    const double primo = 3.5 * s + k.r + k.p + k.m + 2 * k.n;
    g.tratto(primo, alto, primo, basso);
    const double secondo = 3.5 * s + 2 * k.r - k.q - k.p + 3 * k.n;
    g.tratto(secondo, alto, secondo, basso);
    g.tratti.draw(c);
}
