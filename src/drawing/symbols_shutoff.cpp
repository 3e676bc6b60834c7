// The quick exhaust valve and the butterfly valves, whose triangles show whether they are open.
#include <array>
#include <string>

#include "sheet/globals.h"
#include "drawing/symbol_glyph.h"
#include "drawing/tag.h"
#include "model/simbolo.h"
#include "platform/canvas.h"

namespace {

// "su" and "giu" lie horizontally; "sin" is "su" transposed and "des" is "giu" transposed.
void scarico_rapido(const Glyph& g, const std::string& o) {
    // An unknown orientation draws nothing.
    const bool verticale = tag_is(o, "sin") || tag_is(o, "des");
    if (!verticale && !tag_is(o, "su") && !tag_is(o, "giu")) return;
    const Glyph t = verticale ? g.transposed() : g;
    // True for "su" and "sin", which draw the exhaust side above the body in the untransposed
    // form.
    const bool sopra = tag_is(o, "su") || tag_is(o, "sin");
    t.poly({{0, 0}, {8, 0}, {8, 4}, {0, 4}, {0, 0}});
    t.line({-2, 2}, {0, 2});
    // "su" and "sin" share the upper stub and "giu" draws through t. "des" alone draws through g
    // with plain coordinates.
    if (sopra)
        t.line({4, 0}, {4, -2, 0, -1});
    else if (tag_is(o, "giu"))
        t.line({4, 2}, {4, 6, 0, 1});
    else
        g.line({2, 4}, {6, 4}); // "des": one pixel shorter than the transposed stub
    t.poly({{8, 1.5, 0, -3}, {8.5, 2, 3}, {8, 2.5, 0, 3}});
    if (sopra) {
        t.line({4, -1.5}, {5, -1.5});
        t.line({6, -1.5}, {7, -1.5});
        t.poly({{8, -1.5}, {9, -1.5}, {9, -1}});
        t.poly({{8, 0.5}, {9, 0.5}, {9, 0, 0, -2}});
    } else {
        t.line({4, 5.5}, {5, 5.5});
        t.line({6, 5.5}, {7, 5.5});
        t.poly({{8, 5.5}, {9, 5.5}, {9, 5, 0, -2}});
        t.poly({{8, 3.5}, {9, 3.5}, {9, 4}});
    }
    t.line({0, 2}, {8, 2});
    t.poly({{2, 1}, {1, 2}, {2, 3, 1, 1}});
    t.poly({{6, 1}, {7, 2}, {6, 3, -1, 1}});
    if (sopra) t.line({4, 0}, {4, 2});
    // Ball boxes by zoom level, one row per level 1 to 6, in the order left, top, right, bottom.
    static constexpr std::array<std::array<int, 4>, 6> palle{{{16, 4, 20, 8},
                                                              {27, 7, 34, 14},
                                                              {41, 10, 54, 23},
                                                              {52, 13, 67, 28},
                                                              {78, 20, 100, 42},
                                                              {104, 26, 133, 56}}};
    const int l = livello_zoom >= 1 && livello_zoom <= 6 ? livello_zoom : 3;
    const auto& p = palle[static_cast<size_t>(l - 1)];
    // Transposed forms swap each box's x and y values, so the ball follows the transposed body.
    if (verticale)
        g.ball(p[1], p[0], p[3], p[2]);
    else
        g.ball(p[0], p[1], p[2], p[3]);
}

void farfalla(const Glyph& g, const std::string& t, const std::string& o) {
    const bool orizzontale = tag_is(o, "des") || tag_is(o, "sin");
    if (!orizzontale && !tag_is(o, "su") && !tag_is(o, "giu")) return;
    // The vertical form is the horizontal one transposed.
    const Glyph f = orizzontale ? g : g.transposed();
    // h is 1 only at zoom levels 1 and 2, and shifts the end of the short stroke above the body.
    const int h = livello_zoom == 1 || livello_zoom == 2 ? 1 : 0;
    f.line({0, 1}, {2, 1});
    f.line({8, 1}, {6, 1});
    f.poly({{2, 0}, {2, 2}, {6, 0}, {6, 2}, {2, 0}});
    f.line({4, 1}, {4, 0});
    f.line({3.5, 0, 1}, {4.5, 0, h});
    const u8 azionato = g.s.get_azionato();
    // "far_na" is open when azionato is 0; any other type is open only when azionato is 1. For
    // example, a "far_na" with azionato 1 returns after the outline.
    const bool aperta = tag_is(t, "far_na") ? azionato == 0 : azionato == 1;
    if (!aperta) return;
    // The brush takes the symbol colour before each filled triangle. It is left at the background
    // colour afterwards.
    g.c.brush.colour = g.colore;
    f.polygon({{2, 0}, {2, 2}, {4, 1}});
    g.c.brush.colour = g.colore;
    f.polygon({{6, 0}, {6, 2}, {4, 1}});
    g.c.brush.colour = colore_sfondo;
}

} // namespace

void disegna_scarico_e_farfalle(const Glyph& g) {
    const std::string& t = g.s.get_tipo();
    const std::string& o = g.s.get_orientamento();
    if (tag_is(t, "sca_rap"))
        scarico_rapido(g, o);
    else
        farfalla(g, t, o);
}
