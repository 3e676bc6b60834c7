#include "drawing/cell/module_arrows.h"

#include <array>
#include <cmath>

#include "cell/projection.h"
#include "drawing/cell/cell_pixels.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "sheet/globals.h"

namespace {

// What sets one quarter and sense apart from the others. Lengths are in grid steps.
struct Membro {
    int sx, sy;         // the signs of the cosine and sine terms
    double raggio_a;    // radius of the arm on the punto_a side (the other arm takes the other)
    bool punta_davanti; // arms at i, tip at i + 12; otherwise arms at i + 12, tip at i
    double alza_punta;  // with the tip ahead: the tip arc's reference height is C.y plus this
    bool alza_c;        // outside the top view c is taken from C raised by 0.8 steps
    double ax, ay;      // the start chevron's first corner from the anchor
    double cy;          // and its middle corner's height from the anchor, before c.y - a.y
    bool b_fisso;       // the start chevron's third corner 3 steps right of its first
    double spinta;      // the start chevron's shift up and to the right
    bool sposta_da_c;   // the arrows placed by c; otherwise by a
    double ox, oy;      // where that point lands from the anchor
};

constexpr std::array<Membro, 8> membri{{
    {+1, +1, 2, false, 0, true, 0.5, 1.3, 1.1, false, 1, true, 2.7, 0.5},
    {-1, +1, 5, false, 0, true, 2, 0, 0, false, 0, true, 3, 0},
    {-1, +1, 5, true, -1, false, 2, 0, 0, true, 0, false, 2, 0},
    {+1, -1, 2, true, +1, false, 9, 0, 0, false, 0, false, 9, 0},
    {+1, +1, 2, true, -1, false, 9, 0, 0, false, 0, false, 9, 0},
    {+1, -1, 2, false, 0, true, 2, 0, 0, false, 1, true, 3.5, 0},
    {-1, -1, 5, false, 0, true, 2, 0, 0, false, 0, true, 2, 1.3},
    {-1, -1, 5, true, +1, false, 2, 0, 0, false, 0, false, 2, 0},
}};

double radianti(double gradi) {
    return gradi * 6.28 / 360;
}

struct Punta {
    double x, y;
};

void punta(Canvas& c, Punta a, Punta t, Punta b) {
    const QPoint pa = pixel_cella(a.x, a.y), pt = pixel_cella(t.x, t.y), pb = pixel_cella(b.x, b.y);
    c.move_to(pa.x(), pa.y());
    c.line_to(pt.x(), pt.y());
    c.line_to(pb.x(), pb.y());
}

Punta schermo(double x, double y, double z) {
    const punto s = punto_sullo_schermo(punto(x, y, z));
    return {s.get_x(), s.get_y()};
}

// The arrowhead chosen by the display: -1 the start chevron, 0 to 5 the steps 12 to 72, 6 none.
// The three-arrow display takes every other step, from 12 at position 0 and from 24 at 7.
constexpr int inizio = -1, nessuna = 6;
int scelta_singola(const Membro& m, int fase) {
    if (fase < 0 || fase > 7) return nessuna;
    if (m.punta_davanti) return fase <= 1 ? inizio : fase - 2;
    if (fase == 7) return inizio;
    return fase <= 1 ? 5 : 6 - fase;
}

void disegna(int n, punto A, punto B, punto C, double yr, double xr, const std::string& codice, int fase,
             bool senza_attesa, int posizione) {
    const Membro& m = membri[static_cast<size_t>(n - 1)];
    const double S = passo_griglia;
    const bool dall_alto = direzione_vista == "z_men";
    if (senza_attesa && posizione != 0 && posizione != 7) return;

    if (dall_alto) {
        double dy = 0;
        if (n == 4 && codice == "due_B") dy = -7 * S;
        if (n == 5 && codice == "due_D") dy = -7 * S;
        if (n == 5 && codice == "due_B") dy = 3 * S;
        for (punto* p : {&A, &B, &C})
            p->set_y(p->get_y() + dy);
    }

    // The start chevron's corners, and the shift that places the arrows outside the top view.
    Punta a0{A.get_x(), A.get_y()}, b0{B.get_x(), B.get_y()}, c0{C.get_x(), C.get_y()};
    double e = 0, dx = 0, dy = 0;
    if (!dall_alto) {
        const Punta a = schermo(A.get_x(), A.get_y(), A.get_z()),
                    b = schermo(B.get_x(), B.get_y(), B.get_z());
        const Punta c = schermo(C.get_x(), C.get_y() + (m.alza_c ? 0.8 * S : 0), C.get_z());
        a0 = {xr + m.ax * S, yr + m.ay * S};
        b0 = m.b_fisso ? Punta{xr + 5 * S, yr} : Punta{a0.x + b.x - a.x, a0.y};
        c0 = {a0.x + c.x - a.x, yr + m.cy * S + c.y - a.y};
        e = m.spinta * S;
        const Punta ref = m.sposta_da_c ? c : a;
        dx = xr + m.ox * S - ref.x;
        dy = yr + m.oy * S - ref.y;
    }

    const int singola = scelta_singola(m, fase);
    Canvas& canvas = sheet_canvas();
    if (!senza_attesa && singola == inizio)
        punta(canvas, {a0.x + e, a0.y - e}, {c0.x + e, c0.y - e}, {b0.x + e, b0.y - e});

    const double ra = m.raggio_a * S, rb = (7 - m.raggio_a) * S, rc = 3.5 * S;
    // Where the tip leads, the arms' arcs keep the heights of A and B and the tip's lies off C.
    const double ya = m.punta_davanti ? A.get_y() : C.get_y();
    const double yb = m.punta_davanti ? B.get_y() : C.get_y();
    const double yc = C.get_y() + (m.punta_davanti ? m.alza_punta * S : 0);
    // A point of the arc of radius r about the centre that puts the angle 0 at (px, yref).
    auto sull_arco = [&](double px, double yref, double r, double gradi) {
        const double g = radianti(gradi);
        return Punta{px + m.sx * r * (std::cos(g) - 1), yref + m.sy * r * std::sin(g)};
    };
    auto sullo_schermo = [&](Punta p) {
        if (dall_alto) return p;
        const Punta s = schermo(p.x, p.y, 0);
        return Punta{s.x + dx, s.y + dy};
    };
    for (int k = 0; k < 6; ++k) {
        const bool scelta = senza_attesa ? k % 2 == (posizione == 0 ? 0 : 1) : k == singola;
        if (!scelta) continue;
        const double i = 12.0 * (k + 1);
        const double g_bracci = m.punta_davanti ? i : i + 12, g_punta = m.punta_davanti ? i + 12 : i;
        Punta pa = sull_arco(A.get_x(), ya, ra, g_bracci), pb = sull_arco(B.get_x(), yb, rb, g_bracci);
        // Where the arms lead, the last arrowhead's arms both end on the vertical through the centre.
        if (!m.punta_davanti && k == 5) pa.x = pb.x = C.get_x() - m.sx * rc;
        punta(canvas, sullo_schermo(pa), sullo_schermo(sull_arco(C.get_x(), yc, rc, g_punta)),
              sullo_schermo(pb));
    }
}

} // namespace

void disegna_frecce_modulo(int membro, punto punto_a, punto punto_b, punto punto_c, double y_riferimento,
                           double x_riferimento, const std::string& codice_tavola, int fase,
                           bool senza_attesa, int posizione) {
    if (membro < 1 || membro > 8) return;
    disegna(membro, punto_a, punto_b, punto_c, y_riferimento, x_riferimento, codice_tavola, fase,
            senza_attesa, posizione);
}
