#include "drawing/symbol_frame.h"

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

bool uno_di(const std::string& t, std::initializer_list<const char*> tags) {
    for (const char* x : tags)
        if (t == x) return true;
    return false;
}

} // namespace

int per_zoom(const int (&valori)[6]) {
    const int l = livello_zoom >= 1 && livello_zoom <= 6 ? livello_zoom : 3;
    return valori[l - 1];
}

QPoint Glyph::at(Off o) const {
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
    return {truncate_toward_zero(x0 + a * u + px), truncate_toward_zero(y0 + b * u + py)};
}

void Glyph::line(Off p, Off q) const {
    const QPoint a = at(p), b = at(q);
    c.move_to(a.x(), a.y());
    c.line_to(b.x(), b.y());
}

void Glyph::poly(std::initializer_list<Off> pts) const {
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
    const QPoint a = at(p), b = at(q);
    c.ellipse(a.x(), a.y(), b.x(), b.y());
}

void Glyph::arc(Off p, Off q, Off da, Off a_) const {
    const int riflessioni = int(trasposto) + int(specchio_x) + int(specchio_y);
    if (riflessioni % 2 == 1) std::swap(da, a_);
    const QPoint p1 = at(p), p2 = at(q), s = at(da), e = at(a_);
    c.arc(p1.x(), p1.y(), p2.x(), p2.y(), s.x(), s.y(), e.x(), e.y());
}

void Glyph::polygon(std::initializer_list<Off> pts) const {
    std::vector<QPoint> v;
    for (const Off& o : pts)
        v.push_back(at(o));
    c.polygon(v);
}

void Glyph::ball(int l, int t, int r, int b) const {
    c.ellipse(x0 + l, y0 + t, x0 + r, y0 + b);
}

void Glyph::arrow(Off tip, const std::string& direzione) const {
    const QPoint p = at(tip);
    disegna_punta_freccia(c, p.x(), p.y(), direzione, colore);
}

void Glyph::spring(Off punto, const std::string& direzione) const {
    const QPoint p = at(punto);
    const SheetCanvasScope scope(c); // the spring draws on the sheet canvas
    disegna_molla(p.x(), p.y(), 0, direzione);
}

Glyph Glyph::transposed() const {
    Glyph g = *this;
    g.trasposto = !g.trasposto;
    return g;
}

void disegna_record_simbolo(Canvas& canvas, const simbolo& s, int x, int y) {
    if (s.get_famiglia() != "PN") return;
    const int u = passo_griglia;
    const Glyph g{.c = canvas,
                  .s = s,
                  .x0 = x * u - scostamento_x,
                  .y0 = y * u - scostamento_y,
                  .u = u,
                  .colore = s.get_selezionato() == 1 ? colore_attivo : colore_inattivo};
    const std::string& t = s.get_tipo();
    if (uno_di(t, {"pressost", "serbat", "compress", "motor", "manom"}))
        disegna_compressori(g);
    else if (uno_di(t, {"valv_sic", "valv_seq_1", "valv_seq_2", "valv_reg"}))
        disegna_valvole_pressione(g);
    else if (uno_di(t, {"sca_rap", "far_nc", "far_na"}))
        disegna_scarico_e_farfalle(g);
    else if (t == "crox")
        disegna_riferimenti_contatti(g);
    else if (uno_di(t, {"frml", "silenzio", "lubri", "essic", "raff", "risc", "filtro", "fil_con_man",
                        "fil_con_aut", "con_man", "con_aut"}))
        disegna_accessori(g);
    else if (uno_di(t, {"ape_pil", "chiu_pil", "non_rit", "stro_bid_reg", "stro_bid_no", "stro_uni_reg",
                        "stro_uni_no"}))
        disegna_regolatori_flusso(g);
}

void disegna_simbolo(Canvas& canvas, int indice, int x, int y) {
    if (indice < 1 || indice >= max_simboli) return;
    disegna_record_simbolo(canvas, simboli[static_cast<size_t>(indice)], x, y);
}

void disegna_simbolo(int indice, int x, int y) {
    disegna_simbolo(sheet_canvas(), indice, x, y);
}
