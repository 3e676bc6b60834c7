/*
 * Draws one pneumatic-family symbol record. disegna_record_simbolo builds a Glyph anchored at the
 * record's grid position less the scroll offsets, coloured by its selection flag, then finds the
 * record's kind tag in a fixed table and passes the Glyph to that family's painter. The Glyph
 * primitives turn anchor offsets into pixels through transposition and mirroring. Each primitive
 * checks fuori, so a culled figure still moves the pen and restores the brush as a real draw
 * would. Zoom-dependent sizes come from six-entry tables read through per_zoom.
 */
#include "drawing/symbol_frame.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "sheet/globals.h"
#include "drawing/flow_arrows.h"
#include "drawing/sheet_canvas.h"
#include "drawing/sheet_geometry.h"
#include "drawing/symbol_glyph.h"
#include "drawing/valve_operators.h"
#include "drawing/valve_parts.h"
#include "model/store.h"
#include "platform/canvas.h"

namespace {

// The painter of each kind of symbol, found by its tag.
enum class Gruppo {
    compressori,
    valvole_pressione,
    scarico_e_farfalle,
    riferimenti,
    accessori,
    regolatori,
    nessuno
};

// A linear scan with exact matches over 31 distinct tags, so their order does not matter. An empty
// or unknown tag gives nessuno, which draws nothing.
Gruppo gruppo(std::string_view t) {
    struct Voce {
        std::string_view tag;
        Gruppo gruppo;
    };
    static constexpr Voce voci[] = {
        {"pressost", Gruppo::compressori},
        {"serbat", Gruppo::compressori},
        {"compress", Gruppo::compressori},
        {"motor", Gruppo::compressori},
        {"manom", Gruppo::compressori},
        {"valv_sic", Gruppo::valvole_pressione},
        {"valv_seq_1", Gruppo::valvole_pressione},
        {"valv_seq_2", Gruppo::valvole_pressione},
        {"valv_reg", Gruppo::valvole_pressione},
        {"sca_rap", Gruppo::scarico_e_farfalle},
        {"far_nc", Gruppo::scarico_e_farfalle},
        {"far_na", Gruppo::scarico_e_farfalle},
        {"crox", Gruppo::riferimenti},
        {"frml", Gruppo::accessori},
        {"silenzio", Gruppo::accessori},
        {"lubri", Gruppo::accessori},
        {"essic", Gruppo::accessori},
        {"raff", Gruppo::accessori},
        {"risc", Gruppo::accessori},
        {"filtro", Gruppo::accessori},
        {"fil_con_man", Gruppo::accessori},
        {"fil_con_aut", Gruppo::accessori},
        {"con_man", Gruppo::accessori},
        {"con_aut", Gruppo::accessori},
        {"ape_pil", Gruppo::regolatori},
        {"chiu_pil", Gruppo::regolatori},
        {"non_rit", Gruppo::regolatori},
        {"stro_bid_reg", Gruppo::regolatori},
        {"stro_bid_no", Gruppo::regolatori},
        {"stro_uni_reg", Gruppo::regolatori},
        {"stro_uni_no", Gruppo::regolatori},
    };
    for (const Voce& v : voci)
        if (t == v.tag) return v.gruppo;
    return Gruppo::nessuno;
}

// Whether an accessory at the glyph's anchor lies wholly outside the picture: its strokes and
// shapes stay within two grid steps before the anchor and nine after it, either way, and eight
// pixels and an arrow head beyond; the accessories draw through the glyph alone.
bool accessory_outside(const Glyph& g) {
    const Canvas& c = g.c;
    const int freccia = std::max(std::abs(misura_zoom_1), std::abs(misura_zoom_2));
    // Margin example: arrow sizes -5 and 7 with a 1-pixel pen give m = 8 + 7 + 1 + 2 = 18. A zero
    // pen width still counts as 1.
    const int m = 8 + freccia + std::max(c.pen.width, 1) + 2;
    // With u = 10 and m = 18, the tested box runs from x0 - 38 to x0 + 108 on both axes.
    return c.wholly_outside(g.x0 - 2 * g.u - m, g.y0 - 2 * g.u - m, g.x0 + 9 * g.u + m, g.y0 + 9 * g.u + m);
}

} // namespace

int per_zoom(const int (&valori)[6]) {
    // Any out-of-range level, such as 0 or 7, reads valori[2]; level 4 reads valori[3].
    const int l = livello_zoom >= 1 && livello_zoom <= 6 ? livello_zoom : 3;
    return valori[l - 1];
}

QPoint Glyph::at(Off o) const {
    // Transposition happens before mirroring, so the mirrors act on swapped values. With trasposto
    // and specchio_x set, (1, 2) becomes (2, 1) and then (mx - 2, 1). Pixel parts are negated
    // rather than reflected, because they are relative to the reflected grid point.
    double a = o.a, b = o.b;
    int px = o.px, py = o.py;
    if (trasposto) {
        std::swap(a, b);
        std::swap(px, py);
    }
    if (specchio_x) {
        a = mx - a;
        px = -px;
    }
    if (specchio_y) {
        b = my - b;
        py = -py;
    }
    // The sum is computed in double and then truncated. With x0 = -7, a = 0.5 and u = 5, the sum
    // is -4.5, giving -4 rather than -5.
    return {truncate_toward_zero(x0 + a * u + px), truncate_toward_zero(y0 + b * u + py)};
}

void Glyph::line(Off p, Off q) const {
    // Moving to q keeps the pen where a real stroke would leave it, so a later line_to continues
    // from the same place.
    if (fuori) {
        const QPoint fine = at(q);
        c.move_to(fine.x(), fine.y());
        return;
    }
    const QPoint punti[2] = {at(p), at(q)};
    c.segments(punti, 2);
}

void Glyph::poly(std::initializer_list<Off> pts) const {
    if (fuori) {
        // An empty list leaves the pen unmoved.
        if (pts.size() == 0) return;
        const QPoint fine = at(*(pts.end() - 1));
        c.move_to(fine.x(), fine.y());
        return;
    }
    bool primo = true;
    for (const Off& o : pts) {
        const QPoint p = at(o);
        if (primo)
            c.move_to(p.x(), p.y());
        else
            c.line_to(p.x(), p.y());
        primo = false;
    }
}

void Glyph::ellipse(Off p, Off q) const {
    if (fuori) return;
    const QPoint a = at(p), b = at(q);
    c.ellipse(a.x(), a.y(), b.x(), b.y());
}

void Glyph::arc(Off p, Off q, Off da, Off a_) const {
    if (fuori) return;
    const int riflessioni = int(trasposto) + int(specchio_x) + int(specchio_y);
    // One or three reflections reverse the turning direction, so the start and end swap. Two
    // reflections cancel each other and no swap is needed.
    if (riflessioni % 2 == 1) std::swap(da, a_);
    const QPoint p1 = at(p), p2 = at(q), s = at(da), e = at(a_);
    c.arc(p1.x(), p1.y(), p2.x(), p2.y(), s.x(), s.y(), e.x(), e.y());
}

void Glyph::polygon(std::initializer_list<Off> pts) const {
    if (fuori) return;
    // The symbols' polygons are small: their points on the stack.
    constexpr size_t most = 8;
    // Up to eight points fill the fixed array. Larger lists go through a vector, so v is never
    // overrun.
    if (pts.size() > most) {
        std::vector<QPoint> v;
        for (const Off& o : pts)
            v.push_back(at(o));
        c.polygon(v);
        return;
    }
    QPoint v[most];
    size_t n = 0;
    for (const Off& o : pts)
        v[n++] = at(o);
    c.polygon(v, n);
}

void Glyph::ball(int l, int t, int r, int b) const {
    if (fuori) return;
    // Takes raw pixel offsets, so transposition and mirroring do not apply.
    c.ellipse(x0 + l, y0 + t, x0 + r, y0 + b);
}

void Glyph::arrow(Off tip, const std::string& direzione) const {
    if (fuori) {
        // The brush is reset only for a tag that names a real head, because only drawing such a
        // head would have left the brush in the background colour.
        if (punta_freccia(direzione) != Punta::nessuna) c.brush.colour = colore_sfondo;
        return;
    }
    const QPoint p = at(tip);
    disegna_punta_freccia(c, p.x(), p.y(), direzione, colore);
}

void Glyph::spring(Off punto, const std::string& direzione) const {
    const QPoint p = at(punto);
    // The spring draws even when fuori is set.
    const SheetCanvasScope scope(c); // the spring draws on the sheet canvas
    disegna_molla(p.x(), p.y(), 0, direzione);
}

Glyph Glyph::transposed() const {
    Glyph g = *this;
    g.trasposto = !g.trasposto;
    return g;
}

void disegna_record_simbolo(Canvas& canvas, const simbolo& s, int x, int y) {
    // Any family other than "PN" returns before the Glyph is built.
    if (std::string_view(s.get_famiglia()) != "PN") return;
    const int u = passo_griglia;
    // Example: grid x = 3, u = 10 and scostamento_x = 12 give x0 = 18.
    const Glyph g{.c = canvas,
                  .s = s,
                  .x0 = x * u - scostamento_x,
                  .y0 = y * u - scostamento_y,
                  .u = u,
                  .colore = s.get_selezionato() == 1 ? colore_attivo : colore_inattivo};
    switch (gruppo(s.get_tipo())) {
    case Gruppo::compressori:
        disegna_compressori(g);
        break;
    case Gruppo::valvole_pressione:
        disegna_valvole_pressione(g);
        break;
    case Gruppo::scarico_e_farfalle:
        disegna_scarico_e_farfalle(g);
        break;
    case Gruppo::riferimenti:
        disegna_riferimenti_contatti(g);
        break;
    case Gruppo::accessori:
        // Only accessories are tested for culling. Every other family always draws in full.
        if (accessory_outside(g)) {
            Glyph fuori = g;
            fuori.fuori = true;
            disegna_accessori(fuori);
        } else {
            disegna_accessori(g);
        }
        break;
    case Gruppo::regolatori:
        disegna_regolatori_flusso(g);
        break;
    case Gruppo::nessuno:
        break;
    }
}

void disegna_simbolo(Canvas& canvas, int indice, int x, int y) {
    // Index 0 and out-of-range indices draw nothing.
    if (indice < 1 || indice >= max_simboli) return;
    disegna_record_simbolo(canvas, simboli[static_cast<size_t>(indice)], x, y);
}

void disegna_simbolo(int indice, int x, int y) {
    disegna_simbolo(sheet_canvas(), indice, x, y);
}
