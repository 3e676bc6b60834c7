/*
 * Draws the sheet's cylinder symbols from the records in `cilindri`, turning grid positions into
 * pixels with the global grid step, module, zoom measures and scroll offsets. disegna_cilindro
 * reads a record's type and orientation tag and passes the electric kinds to their own painter;
 * for the rest it turns the record into one Misure that every part painter reads. The parts follow
 * a fixed order: port stubs and exhaust marks, then body, piston and rod, then limit-switch and
 * sensor marks, then a single-acting cylinder's spring. An icon kind whose rod points right gets a
 * motor figure instead.
 */
#include "drawing/cylinder_symbols.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "sheet/globals.h"
#include "drawing/electric_actuators.h"
#include "drawing/sensor_marks.h"
#include "drawing/sheet_geometry.h"
#include "drawing/stroke_list.h"
#include "model/store.h"
#include "platform/canvas.h"

namespace {

// The side the rod comes out on. Screen y grows downward, so su extends toward smaller y.
enum class Stelo { destra, sinistra, su, giu };
// The record's type, read once: the electric actuators have a painter of their own.
enum class Tipo { semplice, doppio, icona, elettrico, altro };

// Any tag that matches none of these becomes altro, which never gets a spring and, with its rod to
// the right, draws nothing.
Tipo leggi_tipo(std::string_view tipo) {
    if (tag_is(tipo, "semplice")) return Tipo::semplice;
    if (tag_is(tipo, "doppio")) return Tipo::doppio;
    if (tag_is(tipo, "icona")) return Tipo::icona;
    if (tag_is(tipo, "motore") || tag_is(tipo, "lampada") || tag_is(tipo, "triplo") || tag_is(tipo, "quadro"))
        return Tipo::elettrico;
    return Tipo::altro;
}
enum class Vie { sopra, sotto, sinistra, destra };

struct Forma {
    Stelo stelo;
    Vie vie;
    bool orizzontale() const { return stelo == Stelo::destra || stelo == Stelo::sinistra; }
};

// Compares exactly against the eight tags. On an unknown tag it returns false and leaves `f`
// untouched, and disegna_cilindro then draws nothing.
bool leggi_forma(const std::string& tag, Forma& f) {
    struct Voce {
        std::string_view tag;
        Forma forma;
    };
    static constexpr Voce voci[] = {
        {"ori_des_vie_sopra", {Stelo::destra, Vie::sopra}},
        {"ori_des_vie_sotto", {Stelo::destra, Vie::sotto}},
        {"ori_sin_vie_sopra", {Stelo::sinistra, Vie::sopra}},
        {"ori_sin_vie_sotto", {Stelo::sinistra, Vie::sotto}},
        {"ver_sop_vie_sinistra", {Stelo::su, Vie::sinistra}},
        {"ver_sop_vie_destra", {Stelo::su, Vie::destra}},
        {"ver_sot_vie_sinistra", {Stelo::giu, Vie::sinistra}},
        {"ver_sot_vie_destra", {Stelo::giu, Vie::destra}},
    };
    for (const Voce& v : voci)
        if (tag == v.tag) {
            f = v.forma;
            return true;
        }
    return false;
}

// Sizes of the zoom level and the anchor of one element, in pixels.
struct Misure {
    // P, M and Z1 copy passo_griglia, modulo_griglia and misura_zoom_1. x0 and y0 are the record's
    // grid position times P minus the scroll offsets, and r is the step count s times P.
    int P, M, Z1, x0, y0, s, r;
    // The rod's two edges lie 1.5 and 2.5 steps from the anchor and are truncated toward zero:
    // with x0 −20 and P 5, X1 is −12 rather than −13, and X2 is −7.
    int X1, X2, Y1, Y2;
};

Misure misure(const cilindro& cl) {
    Misure m{};
    m.P = passo_griglia;
    m.M = modulo_griglia;
    m.Z1 = misura_zoom_1;
    m.x0 = cl.get_x() * m.P - scostamento_x;
    m.y0 = cl.get_y() * m.P - scostamento_y;
    m.s = cl.get_avanzamento_stelo();
    m.r = m.s * m.P;
    m.X1 = truncate_toward_zero(m.x0 + 1.5 * m.P);
    m.X2 = truncate_toward_zero(m.x0 + 2.5 * m.P);
    m.Y1 = truncate_toward_zero(m.y0 + 1.5 * m.P);
    m.Y2 = truncate_toward_zero(m.y0 + 2.5 * m.P);
    return m;
}

// A move-to the first point and line-to each of the others.
// Separate strokes, each pair of points one, handed over as one list.
void tratti(Canvas& c, std::initializer_list<QPoint> coppie) {
    c.segments(coppie.begin(), coppie.size());
}

void tratto(Canvas& c, std::initializer_list<QPoint> punti) {
    // A two-point list goes through segments as one stroke; an empty list draws nothing; a longer
    // list is a move-to followed by lines through the rest.
    if (punti.size() == 2) {
        c.segments(punti.begin(), 2);
        return;
    }
    if (punti.size() == 0) return;
    const QPoint* p = punti.begin();
    c.move_to(p->x(), p->y());
    c.lines_to(p + 1, punti.size() - 1);
}

// Step 4 and 5: port stubs, the exhaust of a single-acting cylinder and, in the ISO style, the
// arrows into the pressure ports.
void porte(Canvas& c, const Misure& m, Tipo tipo, Forma f) {
    const bool doppio = tipo == Tipo::doppio;
    // Horizontal icon and altro kinds get no ports. Vertical ones fall through to the
    // single-acting layout of one stub and one exhaust.
    if (f.orizzontale() && !doppio && tipo != Tipo::semplice) return;
    int stub[2];
    int n = 0;
    int scarico = 0;
    // These are one step inside each end of the 3M-long body: with P 8 and M 32 they are x0 + 8
    // and x0 + 88.
    const int primo = f.orizzontale() ? m.x0 + m.P : m.y0 + m.P;
    const int secondo = f.orizzontale() ? m.x0 + 3 * m.M - m.P : m.y0 + 3 * m.M - m.P;
    if (doppio) {
        stub[n++] = primo;
        stub[n++] = secondo;
    } else if (f.stelo == Stelo::destra || f.stelo == Stelo::su) {
        // The pressure chamber is at the end away from the rod.
        stub[n++] = f.stelo == Stelo::destra ? primo : secondo;
        scarico = f.stelo == Stelo::destra ? secondo : primo;
    } else {
        // For sinistra the pressure stub is at secondo, for giu at primo, and the exhaust is at
        // the other end.
        stub[n++] = f.stelo == Stelo::sinistra ? secondo : primo;
        scarico = f.stelo == Stelo::sinistra ? primo : secondo;
    }
    const int P = m.P;
    // Each stub is one grid step long and points outward from the long wall on the vie side. The
    // body spans y0..y0+M when horizontal and x0..x0+M when vertical.
    for (int k = 0; k < n; ++k) {
        const int q = stub[k];
        switch (f.vie) {
        case Vie::sotto:
            tratto(c, {{q, m.y0 + m.M}, {q, m.y0 + m.M + P}});
            break;
        case Vie::sopra:
            tratto(c, {{q, m.y0}, {q, m.y0 - P}});
            break;
        case Vie::sinistra:
            tratto(c, {{m.x0, q}, {m.x0 - P, q}});
            break;
        case Vie::destra:
            tratto(c, {{m.x0 + m.M, q}, {m.x0 + m.M + P, q}});
            break;
        }
    }
    if (!doppio) {
        switch (f.vie) {
        case Vie::sotto:
            disegna_triangolo(c, "sotto", scarico, m.y0 + m.M);
            break;
        case Vie::sopra:
            disegna_triangolo(c, "sopra", scarico, m.y0);
            break;
        case Vie::sinistra:
            disegna_triangolo(c, "sinistra", m.x0, scarico);
            break;
        case Vie::destra:
            disegna_triangolo(c, "destra", m.x0 + m.M, scarico);
            break;
        }
    }
    // Each ISO arrow starts Z1 outside the wall and points inward. For sotto, drawn from y0+M+Z1,
    // its base sits on the wall at y0+M and its tip lies Z1 inside the body.
    if (simbolo_cilindro_iso != 1) return;
    for (int k = 0; k < n; ++k) {
        const int q = stub[k];
        switch (f.vie) {
        case Vie::sotto:
            disegna_triangolo(c, "sopra", q, m.y0 + m.M + m.Z1);
            break;
        case Vie::sopra:
            disegna_triangolo(c, "sotto", q, m.y0 - m.Z1);
            break;
        case Vie::sinistra:
            disegna_triangolo(c, "destra", m.x0 - m.Z1, q);
            break;
        case Vie::destra:
            disegna_triangolo(c, "sinistra", m.x0 + m.M + m.Z1, q);
            break;
        }
    }
}

void sensori(Canvas& c, const Misure& m, const cilindro& cl, int indice, bool orizzontale, bool avanti) {
    // Only a flag equal to exactly 1 draws its mark; any other value draws nothing.
    if (cl.get_sensore_1_presente() == 1)
        disegna_segno_sensore(c, orizzontale, avanti, m.x0, m.y0, PostoSensore::sinistro, indice);
    if (cl.get_sensore_2_presente() == 1)
        disegna_segno_sensore(c, orizzontale, avanti, m.x0, m.y0, PostoSensore::centro, indice);
    if (cl.get_sensore_3_presente() == 1)
        disegna_segno_sensore(c, orizzontale, avanti, m.x0, m.y0, PostoSensore::destro, indice);
}

// The limit-switch marks and the sensor marks, the last strokes of the body.
void finecorsa(Canvas& c, const Misure& m, const cilindro& cl, int indice, Stelo stelo) {
    const int x0 = m.x0, y0 = m.y0, P = m.P, M = m.M;
    // Two ticks, one step long each, sit 2 and 9 steps beyond the body's rod end. They do not
    // depend on r, so they stay put as the rod moves.
    switch (stelo) {
    case Stelo::destra:
        tratti(c, {{x0 + 3 * M + 2 * P, y0},
                   {x0 + 3 * M + 2 * P, y0 - P},
                   {x0 + 3 * M + 9 * P, y0},
                   {x0 + 3 * M + 9 * P, y0 - P}});
        sensori(c, m, cl, indice, true, true);
        break;
    case Stelo::sinistra:
        tratti(c, {{x0 - 2 * P, y0}, {x0 - 2 * P, y0 - P}, {x0 - 9 * P, y0}, {x0 - 9 * P, y0 - P}});
        sensori(c, m, cl, indice, true, false);
        break;
    case Stelo::giu:
        tratti(c, {{x0, y0 + 3 * M + 2 * P},
                   {x0 - P, y0 + 3 * M + 2 * P},
                   {x0, y0 + 3 * M + 9 * P},
                   {x0 - P, y0 + 3 * M + 9 * P}});
        sensori(c, m, cl, indice, false, true);
        break;
    case Stelo::su:
        tratti(c, {{x0, y0 - 2 * P}, {x0 - P, y0 - 2 * P}, {x0, y0 - 9 * P}, {x0 - P, y0 - 9 * P}});
        sensori(c, m, cl, indice, false, false);
        break;
    }
}

// Step 6: body, piston, rod, limit-switch marks and sensor marks.
void corpo(Canvas& c, const Misure& m, const cilindro& cl, int indice, Stelo stelo) {
    const int x0 = m.x0, y0 = m.y0, P = m.P, M = m.M, r = m.r;
    const int X1 = m.X1, X2 = m.X2, Y1 = m.Y1, Y2 = m.Y2;
    const bool iso = simbolo_cilindro_iso == 1;
    switch (stelo) {
    case Stelo::destra: {
        // The right end wall stays open between Y1 and Y2, where the rod leaves the body.
        tratto(c, {{x0, y0}, {x0 + 3 * M, y0}, {x0 + 3 * M, Y1}});
        tratto(c, {{x0 + 3 * M, Y2}, {x0 + 3 * M, y0 + M}, {x0, y0 + M}, {x0, y0}});
        // The piston is one step thick, with faces at x0+2P+r and x0+3P+r, so each rod step moves
        // it P pixels to the right.
        tratti(
            c,
            {{x0 + 2 * P + r, y0 + M}, {x0 + 2 * P + r, y0}, {x0 + 3 * P + r, y0 + M}, {x0 + 3 * P + r, y0}});
        // With r 0, the rod ends at x0+3M+2P, level with the first limit tick. ISO style leaves
        // the rod's end open as two separate edges.
        const int fine = x0 + 3 * M + 2 * P + r;
        if (iso) {
            tratti(c, {{x0 + 3 * P + r, Y1}, {fine + 1, Y1}, {fine, Y2}, {x0 + 3 * P + r, Y2}});
        } else {
            tratto(c, {{x0 + 3 * P + r, Y1}, {fine, Y1}, {fine, Y2}, {x0 + 3 * P + r, Y2}});
        }
        break;
    }
    case Stelo::sinistra: {
        // Here the left end wall is left open between Y1 and Y2; the first segment of the next
        // call closes it from Y1 up to y0.
        tratto(c, {{x0, y0}, {x0 + 3 * M, y0}, {x0 + 3 * M, y0 + M}, {x0, y0 + M}, {x0, Y2}});
        tratti(c, {{x0, Y1}, {x0, y0}, {x0 + 3 * M - 2 * P - r, y0}, {x0 + 3 * M - 2 * P - r, y0 + M}});
        tratto(c, {{x0 + 9 * P - r, y0}, {x0 + 9 * P - r, y0 + M}});
        // The rod runs left from x0+9P−r to 2P+r past the left wall, so a larger r moves the
        // piston lines and the rod end to the left.
        const int fine = x0 - 2 * P - r;
        if (iso) {
            tratti(c, {{x0 + 9 * P - r, Y1}, {fine - 1, Y1}, {fine, Y2}, {x0 + 9 * P - r, Y2}});
        } else {
            tratto(c, {{x0 + 9 * P - r, Y1}, {fine, Y1}, {fine, Y2}, {x0 + 9 * P - r, Y2}});
        }
        break;
    }
    case Stelo::giu: {
        // The bottom end wall is open between X1 and X2. The piston faces at y0+2P+r and y0+3P+r
        // move down as r grows.
        tratto(c, {{X1, y0 + 3 * M},
                   {x0, y0 + 3 * M},
                   {x0, y0},
                   {x0 + M, y0},
                   {x0 + M, y0 + 3 * M},
                   {X2, y0 + 3 * M}});
        tratti(
            c,
            {{x0, y0 + 2 * P + r}, {x0 + M, y0 + 2 * P + r}, {x0, y0 + 3 * P + r}, {x0 + M, y0 + 3 * P + r}});
        const int fine = y0 + 3 * M + 2 * P + r;
        if (iso) {
            tratti(c, {{X1, y0 + 3 * P + r}, {X1, fine + 1}, {X2, fine}, {X2, y0 + 3 * P + r}});
        } else {
            tratto(c, {{X1, y0 + 3 * P + r}, {X1, fine}, {X2, fine}, {X2, y0 + 3 * P + r}});
        }
        break;
    }
    case Stelo::su: {
        // r is subtracted because the rod extends toward smaller y, ending at y0−2P−r.
        tratto(c, {{X1, y0}, {x0, y0}, {x0, y0 + 3 * M}, {x0 + M, y0 + 3 * M}, {x0 + M, y0}, {X2, y0}});
        tratti(c, {{x0, y0 + 2 * M + P - r},
                   {x0 + M, y0 + 2 * M + P - r},
                   {x0, y0 + 2 * M + 2 * P - r},
                   {x0 + M, y0 + 2 * M + 2 * P - r}});
        const int fine = y0 - 2 * P - r;
        if (iso) {
            tratti(c, {{X1, y0 + 2 * M + P - r}, {X1, fine - 1}, {X2, fine}, {X2, y0 + 2 * M + P - r}});
        } else {
            tratto(c, {{X1, y0 + 2 * M + P - r}, {X1, fine}, {X2, fine}, {X2, y0 + 2 * M + P - r}});
        }
        break;
    }
    }
    // This call must stay last: for a double-acting cylinder off the picture, disegna_cilindro
    // draws only this call, as the figure's final strokes.
    finecorsa(c, m, cl, indice, stelo);
}

// The motor icon: a drive body, a shaft and a disc whose mark follows the step.
void icona(Canvas& c, const Misure& m, const cilindro& cl) {
    const int x0 = m.x0, y0 = m.y0, P = m.P, M = m.M;
    // A drive body nine steps long, a shaft two steps long between Y1 and Y2, and a disc one step
    // wide spanning 0.5P to 3.5P below y0.
    tratto(c, {{x0 + 9 * P, y0}, {x0 + 9 * P, y0 + M}, {x0, y0 + M}, {x0, y0}, {x0 + 9 * P, y0}});
    tratto(c, {{x0 + 9 * P, m.Y1}, {x0 + 11 * P, m.Y1}, {x0 + 11 * P, m.Y2}, {x0 + 9 * P, m.Y2}});
    const int alto = truncate_toward_zero(y0 + 0.5 * P);
    const int basso = truncate_toward_zero(y0 + 3.5 * P);
    tratto(c, {{x0 + 11 * P, alto},
               {x0 + 11 * P, basso},
               {x0 + 12 * P, basso},
               {x0 + 12 * P, alto},
               {x0 + 11 * P, alto}});
    // Under carico_des the step counts from the other end, so s 2 gives 5. Each step moves the
    // mark by 3P/8 with integer division, so P 10 gives 3 pixels per step.
    const int passo = tag_is(cl.get_stato_pressione(), "carico_des") ? 7 - m.s : m.s;
    const int y = truncate_toward_zero(y0 + 0.5 * P + (3 * P / 8) * passo);
    tratto(c, {{x0 + 11 * P, y}, {x0 + 12 * P, y}});
}

// Corrections c(1)..c(6) of the spring strokes by zoom level and step; 99 marks the flat spring
// of zoom levels 1 and 2 with the rod fully out.
constexpr int piatta = 99;
// Indexed by zoom level − 1, step 0..7 and stroke 1..6. A `{piatta}` row sets only its first
// entry, which is the only one molla checks for the flat case.
constexpr int correzioni_molla[6][8][6] = {
    {{0, 1, 2, 3, 4, 4},
     {1, 1, 1, 1, 2, 2},
     {0, 0, 0, -1, 0, 0},
     {1, 2, 3, 4, 4, 4},
     {0, 0, 1, 1, 1, 1},
     {1, 1, 2, 2, 3, 3},
     {1, 1, 1, 1, 1, 1},
     {piatta}},
    {{2, 3, 3, 3, 3, 3},
     {2, 3, 4, 5, 5, 5},
     {1, 0, 2, 3, 3, 3},
     {2, 3, 4, 4, 4, 4},
     {2, 3, 4, 4, 6, 6},
     {1, 3, 5, 6, 6, 7},
     {1, 2, 2, 3, 3, 2},
     {piatta}},
    {{0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0},
     {2, 3, 4, 4, 4, 4},
     {2, 3, 4, 4, 4, 4},
     {3, 3, 4, 4, 4, 4},
     {3, 3, 4, 4, 4, 4},
     {3, 3, 4, 4, 4, 4}},
    {{3, 3, 3, 3, 3, 3},
     {3, 3, 3, 3, 3, 3},
     {3, 3, 4, 4, 4, 4},
     {3, 3, 4, 4, 6, 7},
     {3, 3, 4, 4, 4, 4},
     {3, 3, 4, 4, 6, 7},
     {3, 3, 4, 4, 4, 4},
     {3, 3, 4, 4, 4, 4}},
    {{3, 3, 3, 3, 3, 3},
     {3, 3, 3, 3, 3, 3},
     {3, 3, 4, 4, 4, 4},
     {3, 3, 4, 4, 6, 9},
     {3, 3, 4, 4, 7, 9},
     {3, 3, 4, 4, 6, 7},
     {3, 3, 4, 4, 4, 4},
     {3, 3, 4, 4, 4, 4}},
    {{3, 3, 3, 3, 3, 3},
     {3, 3, 3, 3, 3, 6},
     {3, 3, 4, 4, 4, 4},
     {3, 3, 4, 4, 6, 7},
     {3, 3, 4, 4, 7, 9},
     {3, 3, 4, 4, 6, 7},
     {3, 3, 3, 3, 5, 6},
     {3, 3, 4, 4, 4, 4}},
};

// Step 7: the spring of a single-acting cylinder in its rod-side chamber, zigzagging between the
// two long walls from S to the closing point.
void molla(Canvas& c, const Misure& m, Stelo stelo) {
    const int x0 = m.x0, y0 = m.y0, P = m.P, M = m.M, r = m.r;
    QPoint inizio, chiusura;
    int muro_inizio, muro_opposto; // across the axis
    const bool orizzontale = stelo == Stelo::destra || stelo == Stelo::sinistra;
    // For destra the chamber runs from the piston face at x0+3P+r to the end wall at x0+3M.
    switch (stelo) {
    case Stelo::su:
        inizio = {x0, y0};
        chiusura = {x0 + M, y0 + 2 * M + P - r};
        break;
    case Stelo::giu:
        inizio = {x0, y0 + 3 * P + r};
        chiusura = {x0 + M, y0 + 3 * M};
        break;
    case Stelo::destra:
        inizio = {x0 + 3 * P + r, y0 + M};
        chiusura = {x0 + 3 * M, y0};
        break;
    case Stelo::sinistra:
        inizio = {x0, y0 + M};
        chiusura = {x0 + 3 * M - 3 * P - r, y0};
        break;
    }
    if (orizzontale) {
        muro_inizio = y0 + M;
        muro_opposto = y0;
    } else {
        muro_inizio = x0;
        muro_opposto = x0 + M;
    }
    // A point d pixels along the axis from S, on one wall.
    auto punto = [&](int d, int muro) {
        return orizzontale ? QPoint(inizio.x() + d, muro) : QPoint(muro, inizio.y() + d);
    };
    const int z = std::clamp(livello_zoom, 1, 6) - 1;
    const int s = std::clamp(m.s, 0, 7);
    const int* k = correzioni_molla[z][s];
    StrokeList<14> tratti;
    // Only zoom levels 1 and 2 have the flat row, at step 7. Level 1 draws strokes at d 2 and 4;
    // level 2 draws them at 2, 4, 6 and 8.
    if (k[0] == piatta) {
        // Compressed flat: short strokes straight across the bore.
        for (int d = 2; d <= (z == 0 ? 4 : 8); d += 2)
            tratti.line(punto(d, muro_opposto), punto(d, muro_inizio));
        tratti.draw(c);
        return;
    }
    // The pitch shrinks as the rod goes out: with P 8, s 0 gives 72/7 = 10 and s 3 gives 48/7 = 6
    // pixels.
    const int passo = ((9 - m.s) * P) / 7;
    QPoint da = inizio;
    // Odd n falls on the opposite wall and even n on S's wall. At zoom 3, step 0 and P 8, every
    // correction is 0, so the points fall at 10, 20 … 60 before the last stroke to chiusura.
    for (int n = 1; n <= 6; ++n) {
        const QPoint p = punto(n * passo + k[n - 1], n % 2 ? muro_opposto : muro_inizio);
        tratti.line(da, p);
        da = p;
    }
    tratti.line(da, chiusura);
    tratti.draw(c);
}

} // namespace

// A stem of Z1 goes out from (x, y), then a closed triangle 2h wide at its end with a tip 2·Z1
// out. Sotto at (10, 20) with Z1 4 and misura_zoom_2 6 gives a base from 7 to 13 at y 24 and a tip
// at (10, 28). An unknown direction draws nothing.
void disegna_triangolo(Canvas& c, const char* direzione, int x, int y) {
    const std::string_view d = direzione;
    const int z1 = misura_zoom_1;
    const int h = misura_zoom_2 / 2;
    if (tag_is(d, "sotto")) {
        tratto(c, {{x, y}, {x, y + z1}});
        tratto(c, {{x - h, y + z1}, {x + h, y + z1}, {x, y + 2 * z1}, {x - h, y + z1}});
    } else if (tag_is(d, "sopra")) {
        tratto(c, {{x, y}, {x, y - z1}});
        tratto(c, {{x - h, y - z1}, {x + h, y - z1}, {x, y - 2 * z1}, {x - h, y - z1}});
    } else if (tag_is(d, "destra")) {
        tratto(c, {{x, y}, {x + z1, y}});
        tratto(c, {{x + z1, y - h}, {x + z1, y + h}, {x + 2 * z1, y}, {x + z1, y - h}});
    } else if (tag_is(d, "sinistra")) {
        tratto(c, {{x, y}, {x - z1, y}});
        tratto(c, {{x - z1, y - h}, {x - z1, y + h}, {x - 2 * z1, y}, {x - z1, y - h}});
    }
}

namespace {

// Whether a cylinder draws nothing on the picture. Along its axis the rod, the limit-switch marks
// and the sensor marks reach at most nine steps and the stroke beyond the body's ends; across, the
// ports with their marks and the sensor marks stay within a module of the body.
bool cilindro_fuori(const Canvas& c, const Misure& m, Forma f) {
    const int margine = 2 + std::max(c.pen.width, 1);
    // With P 8, r 16 and a 1-pixel pen, margine is 3 and lungo is 96+16+3 = 115, so a horizontal
    // body is tested from x0−115 to x0+3M+115.
    const int lungo = 12 * m.P + std::abs(m.r) + margine;
    const int lungo_da = -lungo, lungo_a = 3 * m.M + lungo;
    const int largo_da = -m.M - margine, largo_a = 2 * m.M + margine;
    if (f.orizzontale())
        return c.wholly_outside(m.x0 + lungo_da, m.y0 + largo_da, m.x0 + lungo_a, m.y0 + largo_a);
    return c.wholly_outside(m.x0 + largo_da, m.y0 + lungo_da, m.x0 + largo_a, m.y0 + lungo_a);
}

} // namespace

void disegna_cilindro(Canvas& c, int indice) {
    // Slot 0 and any index at or beyond max_cilindri draw nothing.
    if (indice < 1 || indice >= max_cilindri) return;
    const cilindro& cl = cilindri[static_cast<size_t>(indice)];
    const Tipo tipo = leggi_tipo(cl.get_tipo());
    if (tipo == Tipo::elettrico) {
        disegna_attuatore_elettrico(c, indice);
        return;
    }
    Forma f{};
    if (!leggi_forma(cl.get_orientamento(), f)) return;
    const Misure m = misure(cl);
    // The shortcut covers only semplice and doppio; icon and altro kinds are always drawn in full.
    if ((tipo == Tipo::semplice || tipo == Tipo::doppio) && cilindro_fuori(c, m, f)) {
        // Nothing of it shows: only its last strokes are drawn (the canvas leaves them out), which
        // leave the pen where the whole figure does.
        if (tipo == Tipo::semplice)
            molla(c, m, f.stelo);
        else
            finecorsa(c, m, cl, indice, f.stelo);
        return;
    }
    // The icon's own figure has no ports; in another orientation it is drawn as a cylinder body,
    // and a vertical one gets the single-acting ports as every kind but "doppio" does.
    if (tipo != Tipo::icona || f.stelo != Stelo::destra) porte(c, m, tipo, f);
    // With the rod to the right, icon kinds get the motor figure, and altro kinds, which porte
    // already gave no ports, draw nothing.
    if (f.stelo == Stelo::destra) {
        if (tipo == Tipo::icona) {
            icona(c, m, cl);
            return;
        }
        if (tipo != Tipo::semplice && tipo != Tipo::doppio) return;
    }
    corpo(c, m, cl, indice, f.stelo);
    if (tipo == Tipo::semplice) molla(c, m, f.stelo);
}
