// The compression station: pressure switch, tank, compressor, electric motor and gauge.
#include <string>

#include "sheet/globals.h"
#include "drawing/symbol_glyph.h"
#include "drawing/tag.h"
#include "model/simbolo.h"

namespace {

// Lift in pixels of the pressure switch's adjuster arrow.
int alzata() {
    // Gives -1 at level 1 and 10 at level 6. Out-of-range levels read level 3's 0. The value is
    // subtracted from the arrow's pixel offset.
    static constexpr int k[6] = {-1, 2, 0, 5, 9, 10};
    return per_zoom(k);
}

// Pixels added to every point of an element at the listed zoom levels.
struct Correzione {
    int dx, dy;
};
// Example: a_zoom({1, 2, 5}, {1, 0}) gives {1, 0} at level 2 and {0, 0} at level 3.
Correzione a_zoom(std::initializer_list<int> livelli, Correzione c) {
    for (int l : livelli)
        if (l == livello_zoom) return c;
    return {0, 0};
}
// The correction goes into the pixel part, so transposition and mirroring move it together with
// the offset.
Off piu(Off o, Correzione c) {
    return {o.a, o.b, o.px + c.dx, o.py + c.dy};
}

// The parts of "des" (destra) and "sin" drawn by the pressure switch: lead, common terminal,
// blade, flash and its head. The vertical forms draw them transposed.
void pressostato_lato(const Glyph& g, bool destra) {
    // At levels 5 and 6, the flash head's second barb is raised three pixels.
    const int stretto = livello_zoom >= 5 ? -3 : 0;
    if (destra) {
        g.line({3.5, 3}, {7, 3, 1});
    } else {
        g.line({-3, 3}, {0.5, 3});
    }
    g.ellipse({1.5, 1}, {2.5, 2});
    g.ellipse({1.5, 4}, {2.5, 5});
    if (destra) {
        g.ellipse({2.5, 2.5}, {3.5, 3.5});
        g.line({2.5, 3}, {1, 1});
        g.poly({{6.5, 0}, {5.5, 1}, {6.5, 1}, {5, 2.5}});
        g.line({5, 2.5}, {5.5, 2, 0, -3});
        g.line({5, 2.5}, {6, 2, 0, stretto});
    } else {
        g.ellipse({0.5, 2.5}, {1.5, 3.5});
        g.line({1.5, 3}, {3, 1});
        g.poly({{-1, 0}, {-2, 1}, {-1, 1}, {-2.5, 2.5}});
        g.line({-2.5, 2.5}, {-2, 2, 0, -3});
        g.line({-2.5, 2.5}, {-1.5, 2, 0, stretto});
    }
}

void pressostato(const Glyph& g, const std::string& o) {
    const int k = alzata();
    // The horizontal forms draw with g directly, untransposed.
    if (tag_is(o, "des") || tag_is(o, "sin")) {
        g.poly({{0, 0}, {4, 0}, {4, 6}, {0, 6}, {0, 0}});
        g.line({2, 0}, {2, -1});
        g.line({2, -2}, {2, -3, 0, -1});
        // Rows 3 to 8 in their order: the lead first, then the terminals.
        pressostato_lato(g, tag_is(o, "des"));
        g.spring({8, -2}, "ver_des");
        g.arrow({4, 7.5, 0, -k}, "DESTRA_SALI_52");
        g.line({4, 7.5, 0, -k}, {0.5, 8.5, 0, -k});
        return;
    }
    // "su" is "sin" transposed, "giu" is "des" transposed; any other tag draws as "su".
    const Glyph t = g.transposed();
    t.poly({{0, 0}, {4, 0}, {4, 6}, {0, 6}, {0, 0}});
    // The stub and the spring use g rather than t, so their offsets are not transposed.
    g.line({0, 2}, {-1, 2, -1});
    t.line({2, -2}, {2, -3, 0, -1});
    // "giu" passes destra = true; "su" and any other tag pass false.
    pressostato_lato(t, tag_is(o, "giu"));
    g.spring({6, 0}, "ori_nor");
    // The pixel part is 2 - k, which is 2 at level 3 and -8 at level 6.
    g.arrow({8.5, 0, -k + 2}, "SU_DESTRA");
    g.line({7.5, 4, -k}, {8.5, 0.5, -k});
}

void serbatoio(const Glyph& g, const std::string& o) {
    const bool orizzontale = tag_is(o, "des") || tag_is(o, "sin");
    // A tag other than the four orientations draws nothing.
    if (!orizzontale && !tag_is(o, "su") && !tag_is(o, "giu")) return;
    // "su" is "sin" transposed and "giu" is "des" transposed.
    const Glyph t = orizzontale ? g : g.transposed();
    // "des" and "giu" put the drain under column 8; "sin" and "su" put it under column 2.
    const bool destra = tag_is(o, "des") || tag_is(o, "giu");
    t.line({-2, 2}, {0, 2});
    t.line({10, 2}, {12, 2, 1});
    t.line({3, 0}, {3, -1, 0, -1});
    t.line({7, 0}, {7, -1, 0, -1});
    if (destra)
        t.line({8, 4}, {8, 5, 0, 1});
    else
        t.line({2, 4}, {2, 5, 0, 1});
    // The first arc runs counter-clockwise from the top of the left box to its bottom, tracing the
    // left half. The second runs from the bottom of the right box to its top, tracing the right
    // half, so both ends bulge outward.
    t.arc({0, 0}, {4, 4}, {2, 0}, {2, 4});
    t.line({2, 0}, {8, 0});
    t.line({2, 4}, {8, 4});
    t.arc({6, 0}, {10, 4}, {8, 4}, {8, 0});
}

void compressore(const Glyph& g, const std::string& o) {
    if (tag_is(o, "su") || tag_is(o, "giu")) {
        const Correzione inizio = a_zoom({1, 2, 5}, {0, 1});
        g.line(piu({2, 1.5}, inizio), {2, -1, 0, -1});
        g.line(piu({2, 3.5}, inizio), {2, 6, 0, 1});
        const Correzione albero = a_zoom({2, 5}, {1, 0});
        g.line(piu({3, 2}, albero), piu({6, 2}, albero));
        g.line(piu({3, 3}, albero), piu({6, 3}, albero));
        // Level 1 shifts this triangle by {0, 1}, levels 2 and 5 by {1, 1}, and other levels not
        // at all.
        const Correzione su = livello_zoom == 1 ? Correzione{0, 1} : a_zoom({2, 5}, {1, 1});
        g.poly({piu({2, 0.5}, su), piu({1.5, 1.5}, su), piu({2.5, 1.5}, su), piu({2, 0.5}, su)});
        const Correzione cerchio = a_zoom({1}, {1, 0});
        g.ellipse(piu({0, 0.5}, cerchio), piu({4, 4.5}, cerchio));
        if (tag_is(o, "su")) {
            g.poly({piu({2, 0.5}, cerchio), piu({1.5, 1.5}, cerchio), piu({2.5, 1.5}, cerchio),
                    piu({2, 0.5}, cerchio)});
        } else {
            // The downward triangle's base rises by accorcia pixels: two at levels 1 to 3, none at
            // levels 5 and 6.
            static constexpr int accorcia[6] = {2, 2, 2, 1, 0, 0};
            const int w = per_zoom(accorcia);
            g.poly({piu({2, 4.5}, cerchio), piu({1.5, 3.5, 0, -w}, cerchio), piu({2.5, 3.5, 0, -w}, cerchio),
                    piu({2, 4.5}, cerchio)});
        }
        return;
    }
    // "des", "sin" and any other tag; only "des" and "sin" show the flow triangle.
    const Correzione porte = a_zoom({1, 2, 5}, {1, 0});
    // At levels 1, 2 and 5 both ports move one pixel right.
    g.line(piu({-1, 3}, porte), piu({1, 3}, porte));
    g.line(piu({4, 3}, porte), piu({6, 3, 1}, porte));
    g.line({2, 1}, {2, -1});
    g.line({3, 1}, {3, -1});
    const Correzione cerchio = livello_zoom == 1 ? Correzione{3, -1} : a_zoom({2, 5}, {2, -1});
    g.ellipse(piu({0.5, 1}, cerchio), piu({4.5, 5}, cerchio));
    // The triangle points toward the side named by the tag.
    if (tag_is(o, "des"))
        g.poly({piu({4.5, 3}, cerchio), piu({3.5, 2.5}, cerchio), piu({3.5, 3.5}, cerchio),
                piu({4.5, 3}, cerchio)});
    else if (tag_is(o, "sin"))
        g.poly({piu({0.5, 3}, cerchio), piu({1.5, 2.5}, cerchio), piu({1.5, 3.5}, cerchio),
                piu({0.5, 3}, cerchio)});
}

void motore(const Glyph& g, const std::string& o) {
    if (tag_is(o, "des") || tag_is(o, "sin")) {
        const Correzione albero = a_zoom({1, 2, 5}, {-1, 0});
        // The shaft runs one pixel past grid column -2.
        g.line(piu({1, 2}, albero), piu({-2, 2, -1}, albero));
        g.line(piu({1, 3}, albero), piu({-2, 3, -1}, albero));
        const Correzione c = a_zoom({1, 2, 5}, {-2, -1});
        g.ellipse(piu({0, 0.5}, c), piu({4, 4.5}, c));
        g.poly(
            {piu({1, 3.5}, c), piu({1, 1.5}, c), piu({2, 2.5}, c), piu({3, 1.5}, c), piu({3, 3.5, 0, 1}, c)});
        return;
    }
    // "su", "giu"; any other tag draws their circle and letter without the shaft.
    if (tag_is(o, "su") || tag_is(o, "giu")) {
        g.line({1, 6}, {1, 3.5});
        g.line({2, 6}, {2, 3.5});
    }
    // Level 5 moves the circle one pixel left, and levels 1 and 2 move it one pixel right.
    const Correzione c = livello_zoom == 5 ? Correzione{-1, 0} : a_zoom({1, 2}, {1, 0});
    g.ellipse(piu({-0.5, 0}, c), piu({3.5, 4}, c));
    g.poly({piu({0.5, 3}, c), piu({0.5, 1}, c), piu({1.5, 2}, c), piu({2.5, 1}, c), piu({2.5, 3, 0, 1}, c)});
}

void manometro(const Glyph& g, const std::string& o) {
    // Only the four orientation tags get a stub.
    if (tag_is(o, "su"))
        g.line({2, 3}, {2, 5});
    else if (tag_is(o, "giu"))
        g.line({2, 0, 0, 1}, {2, -2, 0, -1});
    else if (tag_is(o, "des"))
        g.line({-1, 2}, {1, 2});
    else if (tag_is(o, "sin"))
        g.line({3, 2}, {6, 2, 1});
    static constexpr int testa_a[6] = {4, 4, 6, 6, 8, 8};
    static constexpr int testa_b[6] = {2, 2, 3, 3, 4, 4};
    // At level 3, ta = 6 and tb = 3.
    const int ta = per_zoom(testa_a), tb = per_zoom(testa_b);
    // Draws two strokes from h, one ta pixels right and tb down, the other tb right and ta down,
    // forming the needle's head.
    auto testa = [&](Off h) {
        g.line(h, {h.a, h.b, h.px + ta, h.py + tb});
        g.line(h, {h.a, h.b, h.px + tb, h.py + ta});
    };
    if (tag_is(o, "su") || tag_is(o, "giu")) {
        const Correzione quadrante = livello_zoom == 2 ? Correzione{1, 0} : a_zoom({5}, {-1, -1});
        g.ellipse(piu({0.5, 0}, quadrante), piu({3.5, 3}, quadrante));
        const Correzione ago = livello_zoom == 1   ? Correzione{0, 1}
                               : livello_zoom == 2 ? Correzione{1, 1}
                                                   : a_zoom({5}, {-1, 0});
        g.line(piu({1, 0.5}, ago), piu({3, 2.5}, ago));
        const Correzione h = livello_zoom == 2 ? Correzione{1, 0} : a_zoom({5}, {-1, 0});
        testa(piu({1, 0.5}, h));
        return;
    }
    // "des", "sin" and any other tag (which has no stub).
    const Correzione quadrante = livello_zoom == 5 ? Correzione{-1, 0} : a_zoom({1, 2}, {-1, 1});
    g.ellipse(piu({1, 0.5}, quadrante), piu({4, 3.5}, quadrante));
    const Correzione ago = a_zoom({1, 2}, {0, 1});
    g.line(piu({1.5, 1}, ago), piu({3.5, 3}, ago));
    // Unlike the needle, the horizontal head takes no zoom correction.
    testa({1.5, 1});
}

} // namespace

void disegna_compressori(const Glyph& g) {
    const std::string& t = g.s.get_tipo();
    const std::string& o = g.s.get_orientamento();
    // Each kind is tested in turn, and a tag that matches none of them draws nothing.
    if (tag_is(t, "pressost"))
        pressostato(g, o);
    else if (tag_is(t, "serbat"))
        serbatoio(g, o);
    else if (tag_is(t, "compress"))
        compressore(g, o);
    else if (tag_is(t, "motor"))
        motore(g, o);
    else if (tag_is(t, "manom"))
        manometro(g, o);
}
