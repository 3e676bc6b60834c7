// The service unit, the silencer and the accessories drawn on a diamond: lubricator, dryer,
// cooler, heater, filters and drains.
#include <string>
#include <string_view>

#include "sheet/globals.h"
#include "drawing/symbol_glyph.h"
#include "drawing/tag.h"
#include "model/simbolo.h"

namespace {

// Horizontal tags draw through g as it is, while "su" and "giu" draw through the transposed glyph.
// Any other tag draws nothing.
void unita_frl(const Glyph& g, std::string_view o) {
    const bool orizzontale = tag_is(o, "des") || tag_is(o, "sin");
    if (!orizzontale && !tag_is(o, "su") && !tag_is(o, "giu")) return;
    const Glyph f = orizzontale ? g : g.transposed();
    const bool piccolo = livello_zoom == 1 || livello_zoom == 2;
    const bool grande = livello_zoom == 5 || livello_zoom == 6;
    const int giu = piccolo ? 1 : 0; // gauge and shaft one pixel lower at the small zooms
    f.line({-1, 2}, {0, 2});
    f.poly({{0, 0}, {8, 0}, {8, 4}, {0, 4}, {0, 0}});
    f.line({8, 2}, {9, 2, 1});
    f.line({7, 0}, {7, 1});
    // The half-unit strokes down x = 1 form a dashed edge; the last one ends by an extra offset.
    f.line({1, 0}, {1, 0.5});
    f.line({1, 1}, {1, 1.5});
    f.line({1, 2}, {1, 2.5});
    f.line({1, 3}, {1, 3.5});
    f.line({1, 4}, {1, 4, 0, -2});
    f.ellipse({2.5, 0.5, 0, giu}, {5.5, 3.5, 0, giu});
    f.line({3, 1, 0, giu}, {5, 3, 0, giu});
    // Arm lengths are 4 at zoom 1–2, 8 at zoom 5–6 and 6 otherwise. The other arm is half of that,
    // e.g. 6 and 3, and the two strokes from (3,1) swap them.
    const int lungo = piccolo ? 4 : grande ? 8 : 6;
    const int corto = lungo / 2;
    f.line({3, 1}, {3, 1, lungo, corto});
    f.line({3, 1}, {3, 1, corto, lungo});
}

void silenziatore(const Glyph& g, std::string_view o) {
    // f starts as g. "su" keeps it unchanged, "giu" mirrors it about my = 7, "sin" transposes it,
    // and "des" both transposes it and mirrors it about mx = 7.
    Glyph f = g;
    if (tag_is(o, "su")) {
    } else if (tag_is(o, "giu")) {
        f.specchio_y = true;
        f.my = 7;
    } else if (tag_is(o, "sin")) {
        f.trasposto = true;
    } else if (tag_is(o, "des")) {
        f.trasposto = true;
        f.specchio_x = true;
        f.mx = 7;
    } else {
        return;
    }
    // Only "des" draws its port stub through g with plain coordinates. The other forms draw it
    // through f.
    if (tag_is(o, "des"))
        g.line({0, 1}, {2, 1});
    else
        f.line({1, 5}, {1, 7, 0, 1});
    f.poly({{0, 1}, {1, 0}, {2, 1}});
    f.poly({{0, 1}, {0, 5}, {2, 5}, {2, 1}, {0, 1}});
    f.line({0, 2}, {1.5, 2});
    f.line({0.5, 3}, {2, 3});
    f.line({0, 4}, {1.5, 4});
}

void rombo(const Glyph& g) {
    g.poly({{0, 2}, {2, 0}, {4, 2}, {2, 4}, {0, 2}});
}

// Port stubs on the left and right for horizontal forms, on the top and bottom otherwise.
void attacchi(const Glyph& g, bool orizzontale) {
    if (orizzontale) {
        g.line({-2, 2}, {0, 2});
        g.line({6, 2}, {4, 2});
    } else {
        g.line({2, -2}, {2, 0});
        g.line({2, 4}, {2, 6, 0, 1});
    }
}

// The marks of the vertical form; the horizontal form draws them transposed.
void tratti_filtro(const Glyph& f, int quanti) {
    // Draws quanti half-unit strokes along y = 2, starting at x = 0, 1, 2, and so on. For example,
    // 3 gives strokes starting at 0, 1 and 2.
    for (int i = 0; i < quanti; ++i)
        f.line({double(i), 2}, {i + 0.5, 2});
}

void accessorio_a_rombo(const Glyph& g, std::string_view t, std::string_view o) {
    const bool orizzontale = tag_is(o, "des") || tag_is(o, "sin");
    // f turns the vertical-form filter marks horizontal. The other elements go through g with
    // per-form coordinates.
    const Glyph f = orizzontale ? g.transposed() : g;
    // These four types get the diamond and ports here, and the filter types get them in their own
    // block. A type matching none of the checks draws nothing.
    if (tag_is(t, "lubri") || tag_is(t, "essic") || tag_is(t, "raff") || tag_is(t, "risc")) {
        rombo(g);
        attacchi(g, orizzontale);
    }
    if (tag_is(t, "lubri")) f.line({0, 2}, {1, 2});
    if (tag_is(t, "essic")) {
        // Listed per form: the horizontal form is not the vertical one's strokes in order.
        if (orizzontale) {
            g.line({1, 3}, {3, 3});
            g.line({1, 1}, {3, 1});
        } else {
            g.line({1, 1}, {1, 3});
            g.line({3, 1}, {3, 3});
        }
    }
    if (tag_is(t, "raff") || tag_is(t, "risc")) {
        // The cooler puts its two arrows at the diamond's edges, 0 and 4. The heater puts both at
        // the centre, 2.
        const double bordo_a = tag_is(t, "raff") ? 0 : 2, bordo_b = tag_is(t, "raff") ? 4 : 2;
        if (orizzontale) {
            g.arrow({2, bordo_a}, "SU");
            g.arrow({2, bordo_b}, "GIU");
        } else {
            g.arrow({bordo_a, 2}, "SINISTRA");
            g.arrow({bordo_b, 2}, "DESTRA");
        }
        g.line({2, 0}, {2, 4});
        g.line({0, 2}, {4, 2});
    }
    if (tag_is(t, "filtro") || tag_is(t, "fil_con_man") || tag_is(t, "fil_con_aut")) {
        attacchi(g, orizzontale);
        rombo(g);
        // The plain filter has four marks. The two drain filters have three marks plus a bar at x
        // = 3, and the automatic one adds a triangle.
        tratti_filtro(f, tag_is(t, "filtro") ? 4 : 3);
        if (!tag_is(t, "filtro")) f.line({3, 1}, {3, 3});
        if (tag_is(t, "fil_con_aut")) f.poly({{3, 1, 0, 3}, {4, 2, -3}, {3, 3, 0, -3}});
    }
}

// Each orientation draws its port stub on a different side, then the diamond and a bar. "con_aut"
// adds a triangle on the bar, and an unknown orientation draws only the diamond.
void scaricatore_condensa(const Glyph& g, std::string_view t, std::string_view o) {
    const bool aut = tag_is(t, "con_aut");
    if (tag_is(o, "su")) {
        g.line({2, 4}, {2, 6, 0, 1});
        rombo(g);
        g.line({1, 1}, {3, 1});
        if (aut) g.poly({{1, 1, 3}, {2, 0, 0, 3}, {3, 1, -3}});
    } else if (tag_is(o, "giu")) {
        g.line({2, 0}, {2, -2});
        rombo(g);
        g.line({1, 3}, {3, 3});
        if (aut) g.poly({{1, 3, 3}, {2, 4, 0, -3}, {3, 3, -3}});
    } else if (tag_is(o, "des")) {
        g.line({-2, 2}, {0, 2});
        rombo(g);
        g.line({3, 1}, {3, 3});
        if (aut) g.poly({{3, 1, 0, 3}, {4, 2, -3}, {3, 3, 0, -3}});
    } else if (tag_is(o, "sin")) {
        g.line({6, 2}, {4, 2});
        rombo(g);
        g.line({1, 1}, {1, 3});
        if (aut) g.poly({{1, 1, 0, 3}, {0, 2, 3}, {1, 3, 0, -3}});
    } else {
        rombo(g);
    }
}

} // namespace

// "frml", "silenzio" and the two drain types have their own painters. Every other type goes to
// accessorio_a_rombo.
void disegna_accessori(const Glyph& g) {
    const std::string_view t = g.s.get_tipo();
    const std::string_view o = g.s.get_orientamento();
    if (tag_is(t, "frml"))
        unita_frl(g, o);
    else if (tag_is(t, "silenzio"))
        silenziatore(g, o);
    else if (tag_is(t, "con_man") || tag_is(t, "con_aut"))
        scaricatore_condensa(g, t, o);
    else
        accessorio_a_rombo(g, t, o);
}
