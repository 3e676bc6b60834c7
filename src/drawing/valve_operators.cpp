#include "drawing/valve_operators.h"

#include <algorithm>
#include <vector>

#include "drawing/sheet_canvas.h"
#include "drawing/sheet_geometry.h"
#include "platform/canvas.h"

namespace {

// Placement of an operator at the first-actuator end: "out" away from the body, "along" from
// the body's top (horizontal) or left (vertical) edge. Fractional values truncate.
struct Pose {
    Orientamento ori;
    int x, y;
    QPoint punto(double out, double along) const {
        const int m2 = 2 * modulo_griglia;
        switch (ori) {
        case Orientamento::ori_nor:
            return {truncate_toward_zero(x - out), truncate_toward_zero(y + along)};
        case Orientamento::ori_cap:
            return {truncate_toward_zero(x + m2 + out), truncate_toward_zero(y + along)};
        case Orientamento::ver_des:
            return {truncate_toward_zero(x + along), truncate_toward_zero(y - out)};
        case Orientamento::ver_sin:
            return {truncate_toward_zero(x + along), truncate_toward_zero(y + m2 + out)};
        case Orientamento::altro:
            break;
        }
        return {};
    }
    void linea(double o1, double a1, double o2, double a2) const {
        const QPoint p = punto(o1, a1), q = punto(o2, a2);
        Canvas& c = sheet_canvas();
        c.move_to(p.x(), p.y());
        c.line_to(q.x(), q.y());
    }
    void ellipse_of(double o1, double a1, double o2, double a2) const {
        const QPoint p = punto(o1, a1), q = punto(o2, a2);
        sheet_canvas().ellipse(std::min(p.x(), q.x()), std::min(p.y(), q.y()), std::max(p.x(), q.x()),
                               std::max(p.y(), q.y()));
    }
};

} // namespace

void disegna_punta_freccia(int x, int y, const std::string& direzione, const QColor& colore) {
    const double w = misura_zoom_1;
    const double l = misura_zoom_2;
    const double w4 = misura_zoom_1 / 4;
    const double w2 = misura_zoom_1 / 2;
    const double l67 = 6 * misura_zoom_2 / 7;
    const double w02 = 0.2 * w;
    const double w075 = 0.75 * w;
    struct Forma {
        const char* tag;
        double x2, y2, x3, y3;
    };
    const Forma forme[] = {
        {"SU", -w4, l, w4, l},
        {"DESTRA", -l, -w4, -l, w4},
        {"SINISTRA", l, -w4, l, w4},
        {"GIU", -w4, -l, w4, -l},
        {"SU_DESTRA", 0, l, -w2, l67},
        {"GIU_DESTRA_52", 0, -l, -w2, -l67},
        {"SINISTRA_SALI_52", l, 0, l67, w2},
        {"SINISTRA_SCENDI_52", l, 0, l67, -w2},
        {"DESTRA_SALI_52", -l, 0, -l67, w2},
        {"DESTRA_SCENDI_52", -l, 0, -l67, -w2},
        {"GIU_SINISTRA_52", 0, -l, w2, -l67},
        {"GIU_DESTRA", -w02, -l, -w075, -l67},
        {"SU_DESTRA_44", -w02, l, -w075, l67},
        {"SU_SINISTRA", w02, l, w075, l67},
        {"GIU_SINISTRA_44", w02, -l, w075, -l67},
        {"SU_SINISTRA_52", 0, l, w2, l67},
        {"SU_DESTRA_32", -l, w02, -l67, w075},
        {"SU_SINISTRA_32", l, w02, l67, w075},
        {"GIU_SINISTRA_32", l, -w02, l67, -w075},
        {"GIU_DESTRA_32", -l, -w02, -l67, -w075},
    };
    for (const Forma& f : forme) {
        if (direzione != f.tag) continue;
        Canvas& c = sheet_canvas();
        c.brush.colour = colore;
        c.polygon({{x, y},
                   {truncate_toward_zero(x + f.x2), truncate_toward_zero(y + f.y2)},
                   {truncate_toward_zero(x + f.x3), truncate_toward_zero(y + f.y3)}});
        c.brush.colour = colore_sfondo;
        return;
    }
}

void disegna_comando_bottone(int x, int y, int azionato, const std::string& orientamento) {
    const Pose p{parse_orientation(orientamento), x, y};
    if (p.ori == Orientamento::altro) return;
    const int g = passo_griglia;
    const int v = azionato == 1 ? misura_zoom_1 : 2 * misura_zoom_1;
    const int extra = (livello_zoom == 3 || livello_zoom == 4 || livello_zoom == 6) ? 1 : 0;
    p.linea(0, 3 * g / 2, v, 3 * g / 2);
    p.linea(0, 5 * g / 2, v, 5 * g / 2);
    p.linea(v, g, v, 3 * g + extra);
}

// The roller and lever follow the shape of their figure at every zoom level; their per-level
// pixel corrections are not applied here.
void disegna_comando_rotella(int x, int y, int azionato, const std::string& orientamento) {
    const Pose p{parse_orientation(orientamento), x, y};
    if (p.ori == Orientamento::altro) return;
    const double g = passo_griglia;
    const int w = misura_zoom_1;
    const int lungo = azionato == 1 ? w : 2 * w + 5;
    const double centro = azionato == 1 ? g : 2 * g;
    p.linea(0, 3 * passo_griglia / 2, lungo, 3 * passo_griglia / 2);
    p.linea(0, 5 * passo_griglia / 2, lungo, 5 * passo_griglia / 2);
    p.ellipse_of(centro - 0.75 * g, 1.25 * g, centro + 0.75 * g, 2.75 * g);
    p.ellipse_of(centro - 0.15 * g, 1.85 * g, centro + 0.15 * g, 2.15 * g);
}

void disegna_comando_leva(int x, int y, int azionato, const std::string& orientamento) {
    const Pose p{parse_orientation(orientamento), x, y};
    if (p.ori == Orientamento::altro) return;
    const int g = passo_griglia;
    const int m = modulo_griglia;
    const int w = misura_zoom_1;
    // ori_cap and ver_des show the figure turned over along the end.
    const bool girata = p.ori == Orientamento::ori_cap || p.ori == Orientamento::ver_des;
    auto al = [&](double a) { return girata ? m - a : a; };
    int s1 = azionato == 1 ? 2 * w + 2 : 3 * w - 1;
    int s2 = azionato == 1 ? 3 * w : 2 * w + 2;
    if (girata) std::swap(s1, s2);
    p.linea(0, 3 * g / 2, s1, 3 * g / 2);
    p.linea(0, 5 * g / 2, s2, 5 * g / 2);
    if (azionato == 1) {
        p.linea(w + 2, al(2), 4 * w, al(m));
        p.ellipse_of(w + 4 - 0.5 * g, al(0), w + 4 + 0.5 * g, al(g));
    } else {
        p.linea(4 * w - 2, al(2), w, al(m));
        p.ellipse_of(4 * w - g, al(0), 4 * w, al(g));
    }
}

void disegna_valvola_tre_posizioni(int) {}
