#include "drawing/valve_parts.h"

#include <algorithm>
#include <array>

#include "drawing/sheet_canvas.h"
#include "drawing/sheet_geometry.h"
#include "drawing/stroke_list.h"
#include "platform/canvas.h"

namespace {

enum class End { primo, secondo };

// Operator coordinates: [a, c] is a points a pixels out from the end edge (away from the body)
// and c pixels across from the body's top edge (horizontal bodies) or left edge (vertical). Its
// strokes are gathered and handed to the canvas together by draw().
struct Operator {
    Orientamento ori;
    End estremo;
    int x0, y0;
    Canvas& canvas = sheet_canvas();

    QPoint punto(int a, int c) const {
        const int m2 = 2 * modulo_griglia;
        // Which physical end: the first end of ori_cap is the right edge, of ver_sin the bottom.
        const bool lato_origine =
            (ori == Orientamento::ori_nor || ori == Orientamento::ver_des) == (estremo == End::primo);
        if (orizzontale(ori)) return lato_origine ? QPoint(x0 - a, y0 + c) : QPoint(x0 + m2 + a, y0 + c);
        return lato_origine ? QPoint(x0 + c, y0 - a) : QPoint(x0 + c, y0 + m2 + a);
    }
    StrokeList<16> tratti{};

    void tratto(int a1, int c1, int a2, int c2) { tratti.line(punto(a1, c1), punto(a2, c2)); }
    void linea(int a, int c) { tratti.line_to(punto(a, c)); }
    void draw() { tratti.draw(canvas); }
};

bool is_valid(Orientamento o) {
    return o != Orientamento::altro;
}

// Direction steps of the port marks: D one pixel in the tagged direction, W one across it.
struct Direction {
    QPoint d, w;
    bool valida = false;
};

Direction exhaust_direction(Lato lato) {
    switch (lato) {
    case Lato::sotto:
        return {{0, 1}, {1, 0}, true};
    case Lato::sopra:
        return {{0, -1}, {1, 0}, true};
    case Lato::destra:
        return {{1, 0}, {0, 1}, true};
    case Lato::sinistra:
        return {{-1, 0}, {0, 1}, true};
    case Lato::nessuno:
        break;
    }
    return {};
}

// The stem of a closed-port mark runs from the port into the square: against the tag above and
// below, along it at the sides.
Direction closed_port_direction(Lato lato) {
    Direction d = exhaust_direction(lato);
    if (lato == Lato::sopra || lato == Lato::sotto) d.d = -d.d;
    return d;
}

// The pilot triangle's corners, its sides drawn from the current point to each in turn: base
// corners, then apex. At zoom level 1 it lies one step nearer the body, with its apex on the end
// edge.
std::array<QPoint, 3> pilot_triangle(const Operator& op) {
    const int g = passo_griglia;
    const int m1 = misura_zoom_1;
    const int c1 = truncate_toward_zero(1.5 * g);
    const int c2 = truncate_toward_zero(2.5 * g) + (livello_zoom <= 2 ? 1 : 0);
    int base = 3 * m1;
    int apice = m1;
    if (livello_zoom == 1) {
        base = 3 * m1 - g;
        apice = op.ori == Orientamento::ori_cap ? 2 : 0;
    }
    return {op.punto(base, c1), op.punto(base, c2), op.punto(apice, 2 * g)};
}

enum class Stem { normale, corto_primo, corto_secondo };

void pilota(Operator op, int k, Stem gambo, bool fine_corta) {
    if (!is_valid(op.ori)) return;
    const int g = passo_griglia;
    const int m1 = misura_zoom_1;
    int stelo = m1;
    if (livello_zoom == 1) {
        if (gambo == Stem::corto_primo) stelo = g;
        if (gambo == Stem::corto_secondo) stelo = op.ori == Orientamento::ori_cap ? 2 : 1;
        if (op.estremo == End::primo && op.ori == Orientamento::ver_sin) stelo = 0;
    }
    // The stem, then the triangle's sides from its end: the pilot triangle is drawn with its
    // stem, so it needs no painter of its own.
    QPoint da = op.punto(0, 2 * g);
    if (stelo > 0) {
        const QPoint a = op.punto(stelo, 2 * g);
        op.tratti.line(da, a);
        da = a;
    }
    for (const QPoint& p : pilot_triangle(op)) {
        op.tratti.line(da, p);
        da = p;
    }
    const int inizio = livello_zoom == 1 ? 3 * m1 - g : 3 * m1;
    const int fine = k * modulo_griglia + (fine_corta && op.ori == Orientamento::ori_cap ? 0 : 1);
    op.tratto(inizio, 2 * g, fine, 2 * g);
    op.draw();
}

Operator primo(int x0, int y0, Orientamento ori) {
    return {ori, End::primo, x0, y0};
}
Operator secondo(int x, int y0, Orientamento ori) {
    return {ori, End::secondo, x - 2 * modulo_griglia, y0};
}

void solenoide(Operator op) {
    if (!is_valid(op.ori)) return;
    const int g = passo_griglia;
    op.tratto(0, g, 3 * g, g);
    op.linea(3 * g, 3 * g);
    op.linea(0, 3 * g);
    // The diagonal keeps its slant on the screen whatever the end.
    const bool discendente =
        (op.estremo == End::primo) == (op.ori == Orientamento::ori_nor || op.ori == Orientamento::ver_sin);
    if (discendente)
        op.tratto(g, g, 2 * g, 3 * g);
    else
        op.tratto(2 * g, g, g, 3 * g);
    op.draw();
}

} // namespace

size_t tratti_triangolo_scarico(Lato direzione, int x, int y, QPoint* tratti) {
    const Direction d = exhaust_direction(direzione);
    if (!d.valida) return 0;
    const int m1 = misura_zoom_1;
    const int h2 = misura_zoom_2 / 2;
    const QPoint p(x, y);
    // The stem, the triangle's base, then its two other sides back to the base's first corner.
    const QPoint base = p + m1 * d.d;
    const QPoint sinistro = base - h2 * d.w, destro = base + h2 * d.w, apice = p + 2 * m1 * d.d;
    const QPoint punti[8] = {p, base, sinistro, destro, destro, apice, apice, sinistro};
    std::copy(punti, punti + 8, tratti);
    return 8;
}

size_t tratti_via_chiusa(Lato direzione, int x, int y, QPoint* tratti) {
    const Direction d = closed_port_direction(direzione);
    if (!d.valida) return 0;
    const int h2 = misura_zoom_2 / 2;
    const QPoint p(x, y);
    const QPoint s = p + misura_zoom_1 * d.d;
    // The stem and the bar across it, centred on the stem: one pixel shorter at levels 1 and 3, one
    // longer at the others.
    const bool corta = livello_zoom == 1 || livello_zoom == 3;
    tratti[0] = p;
    tratti[1] = s;
    tratti[2] = s - (corta ? h2 - 1 : h2) * d.w;
    tratti[3] = s + (corta ? h2 : h2 + 1) * d.w;
    return 4;
}

void disegna_via_chiusa(Lato direzione, int x, int y) {
    QPoint tratti[4];
    sheet_canvas().segments(tratti, tratti_via_chiusa(direzione, x, y, tratti));
}

void disegna_solenoide_sin(int x0, int y0, Orientamento orientamento) {
    solenoide(primo(x0, y0, orientamento));
}
void disegna_solenoide_des(int x0, int y0, Orientamento orientamento) {
    solenoide({orientamento, End::secondo, x0, y0});
}

void disegna_pilota_sin_1_due_pos(int x0, int y0, Orientamento o) {
    pilota(primo(x0, y0, o), 1, Stem::corto_primo, false);
}
void disegna_pilota_sin_2(int x0, int y0, Orientamento o) {
    pilota(primo(x0, y0, o), 2, Stem::normale, false);
}
void disegna_pilota_sin_1(int x0, int y0, Orientamento o) {
    pilota(primo(x0, y0, o), 1, Stem::normale, false);
}
void disegna_pilota_sin_2_tre_pos(int x0, int y0, Orientamento o) {
    pilota(primo(x0, y0, o), 2, Stem::corto_primo, false);
}
void disegna_pilota_sin_3(int x0, int y0, Orientamento o) {
    pilota(primo(x0, y0, o), 3, Stem::normale, false);
}
void disegna_pilota_des_1(int x, int y0, Orientamento o) {
    pilota(secondo(x, y0, o), 1, Stem::normale, true);
}
void disegna_pilota_des_2(int x, int y0, Orientamento o) {
    pilota(secondo(x, y0, o), 2, Stem::corto_secondo, false);
}
void disegna_pilota_des_3(int x, int y0, Orientamento o) {
    pilota(secondo(x, y0, o), 3, Stem::normale, true);
}

void disegna_molla(int x, int y0, int compressa, Orientamento orientamento) {
    Operator op = secondo(x, y0, orientamento);
    if (!is_valid(op.ori) || (compressa != 0 && compressa != 1)) return;
    const int g = passo_griglia;
    const int m1 = misura_zoom_1;
    const int q = m1 / 4;
    const int h = m1 / 2;
    const int t = 3 * m1 / 2;
    struct P {
        int a, c;
    };
    std::array<P, 7> punti{};
    int n = 0;
    int lunghezza = 0;
    if (compressa == 0) {
        lunghezza = 2 * m1 + h;
        punti = {{{0, 2 * g},
                  {q, 3 * g},
                  {h + q, g},
                  {m1 + q, 3 * g},
                  {t + q, g},
                  {2 * m1 + q, 3 * g},
                  {lunghezza, 2 * g}}};
        n = 7;
    } else {
        lunghezza = m1;
        punti = {{{0, 3 * g}, {m1 / 4, g}, {2 * m1 / 4, 3 * g}, {3 * m1 / 4, g}, {m1, 3 * g}, {m1, 2 * g}}};
        n = 6;
    }
    // In ori_cap and ver_sin the zigzag keeps its look on the screen and ends at the body edge.
    const bool rovescia = op.ori == Orientamento::ori_cap || op.ori == Orientamento::ver_sin;
    QPoint da = op.punto(rovescia ? lunghezza - punti[0].a : punti[0].a, punti[0].c);
    for (int i = 1; i < n; ++i) {
        const QPoint a = op.punto(rovescia ? lunghezza - punti[i].a : punti[i].a, punti[i].c);
        op.tratti.line(da, a);
        da = a;
    }
    op.draw();
}

void disegna_camma_rotella(int x0, int y0, int, Orientamento orientamento) {
    Operator op = primo(x0, y0, orientamento);
    if (!is_valid(op.ori)) return;
    static constexpr int d_nor[6] = {7, 9, 16, 18, 27, 35};
    static constexpr int d_cap[6] = {7, 8, 14, 16, 25, 34};
    static constexpr int d_sin[6] = {7, 7, 14, 16, 25, 34};
    if (livello_zoom < 1 || livello_zoom > 6) return;
    const int z = livello_zoom - 1;
    const int d = op.ori == Orientamento::ori_cap   ? d_cap[z]
                  : op.ori == Orientamento::ver_sin ? d_sin[z]
                                                    : d_nor[z];
    const int g = passo_griglia;
    const int m1 = misura_zoom_1;
    op.tratto(d, truncate_toward_zero(0.5 * g), d, truncate_toward_zero(3.5 * g));
    for (int j = 1; j <= 7; ++j) {
        const int cj = j * g / 2;
        op.tratto(d, cj, d + g, cj + m1);
    }
    op.draw();
}

// The same parts, the orientation given as its tag.
void disegna_molla(int x, int y0, int compressa, const std::string& orientamento) {
    disegna_molla(x, y0, compressa, parse_orientation(orientamento));
}
