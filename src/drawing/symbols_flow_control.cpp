// The check valves, piloted check valves and throttles.
#include <array>
#include <string>

#include "sheet/globals.h"
#include "drawing/symbol_glyph.h"
#include "drawing/tag.h"
#include "model/simbolo.h"

namespace {

using Palla = std::array<int, 4>; // left, top, right, bottom in pixels from the anchor
// Ball boxes by zoom level, columns "su", "giu", "des", "sin".
using TabellaPalle = std::array<std::array<Palla, 4>, 6>;

// Maps an orientation tag to a ball-table column: "su" gives 0, "giu" 1 and "des" 2. Any other
// string, "sin" and unknown tags alike, gives 3.
int colonna(const std::string& o) {
    if (tag_is(o, "su")) return 0;
    if (tag_is(o, "giu")) return 1;
    if (tag_is(o, "des")) return 2;
    return 3;
}

// Picks one box from a ball table by zoom row and orientation column, then passes its four values
// to ball in the order left, top, right, bottom.
void palla(const Glyph& g, const TabellaPalle& t, const std::string& o) {
    // Zoom levels outside 1..6 fall back to level 3, so the row index stays within 0..5. For
    // example, livello_zoom 0 gives l = 3 and row t[2].
    const int l = livello_zoom >= 1 && livello_zoom <= 6 ? livello_zoom : 3;
    const Palla& p = t[static_cast<size_t>(l - 1)][static_cast<size_t>(colonna(o))];
    g.ball(p[0], p[1], p[2], p[3]);
}

// Ball boxes of the plain check valve: one row per zoom level 1 to 6, and one column per
// orientation as colonna numbers them.
constexpr TabellaPalle palle_non_ritorno{{
    {{{-2, 11, 2, 15}, {-2, 10, 2, 14}, {10, 1, 14, 5}, {11, 1, 15, 5}}},
    {{{-3, 18, 4, 25}, {-3, 16, 4, 23}, {17, 2, 24, 9}, {18, 2, 25, 9}}},
    {{{-6, 28, 7, 41}, {-6, 24, 7, 37}, {24, 2, 37, 15}, {27, 2, 40, 15}}},
    {{{-7, 35, 8, 50}, {-7, 31, 8, 46}, {31, 3, 46, 18}, {35, 3, 50, 18}}},
    {{{-10, 52, 12, 74}, {-10, 47, 12, 69}, {46, 5, 68, 27}, {53, 5, 75, 27}}},
    {{{-14, 68, 15, 98}, {-14, 64, 15, 94}, {62, 6, 91, 36}, {71, 6, 100, 36}}},
}};

// Same layout as palle_non_ritorno, for the ball of the piloted check valve.
constexpr TabellaPalle palle_pilotate{{
    {{{5, 4, 9, 8}, {5, 5, 9, 9}, {4, 4, 8, 8}, {4, 4, 8, 8}}},
    {{{7, 7, 14, 14}, {7, 7, 14, 14}, {7, 7, 14, 14}, {7, 7, 14, 14}}},
    {{{10, 13, 23, 26}, {10, 7, 23, 20}, {8, 10, 21, 23}, {12, 10, 25, 23}}},
    {{{13, 16, 28, 31}, {13, 9, 28, 24}, {11, 13, 26, 28}, {16, 13, 31, 28}}},
    {{{20, 23, 42, 45}, {20, 16, 42, 38}, {16, 20, 38, 42}, {23, 20, 45, 42}}},
    {{{27, 29, 56, 59}, {27, 20, 56, 50}, {22, 26, 51, 56}, {32, 26, 61, 56}}},
}};

// Same layout, for the ball of the check valve on the throttle's bypass.
constexpr TabellaPalle palle_bypass{{
    {{{11, 10, 15, 14}, {11, 11, 15, 15}, {10, 10, 14, 14}, {11, 10, 15, 14}}},
    {{{17, 17, 24, 24}, {17, 17, 24, 24}, {17, 17, 24, 24}, {17, 17, 24, 24}}},
    {{{26, 28, 39, 41}, {26, 24, 39, 37}, {24, 26, 37, 39}, {28, 26, 41, 39}}},
    {{{33, 36, 48, 51}, {33, 31, 48, 46}, {31, 33, 46, 48}, {36, 33, 51, 48}}},
    {{{50, 53, 72, 75}, {50, 46, 72, 68}, {46, 50, 68, 72}, {54, 50, 76, 72}}},
    {{{67, 69, 96, 99}, {67, 60, 96, 90}, {62, 66, 91, 96}, {72, 66, 101, 96}}},
}};

// True only for the four orientation tags. non_ritorno_pilotata uses it to stop after the body and
// port stubs.
bool orientamento_noto(const std::string& o) {
    return tag_is(o, "su") || tag_is(o, "giu") || tag_is(o, "des") || tag_is(o, "sin");
}

// Each branch draws the two port stubs and the two seat strokes meeting at one point. The ball
// lookup then runs once, after the branch.
void non_ritorno(const Glyph& g, const std::string& o) {
    // Without one of the four tags the valve has no place for its ball: nothing is drawn.
    if (tag_is(o, "su")) {
        g.line({0, 0}, {0, 3});
        g.line({0, 5, 0, -3}, {0, 8, 0, 1});
        g.line({0, 3}, {-1, 4});
        g.line({0, 3}, {1, 4});
    } else if (tag_is(o, "giu")) {
        g.line({0, 0}, {0, 3, 0, 3});
        g.line({0, 5}, {0, 8, 0, 1});
        g.line({0, 5}, {-1, 4});
        g.line({0, 5}, {1, 4});
    } else if (tag_is(o, "des")) {
        g.line({0, 1}, {4, 1});
        g.line({8, 1}, {5, 1, -1});
        g.line({5, 1}, {4, 0});
        g.line({5, 1}, {4, 2});
    } else if (tag_is(o, "sin")) {
        g.line({0, 1}, {3, 1, 1});
        g.line({8, 1}, {5, 1, -1});
        g.line({4, 0}, {3, 1});
        g.line({4, 2}, {3, 1});
    } else {
        return;
    }
    // Only the four known tags reach this line, so an unknown tag never lands in colonna's
    // fallback column here.
    palla(g, palle_non_ritorno, o);
}

// The dashed pilot line leaving the body on one side.
void linea_pilota(const Glyph& g, char lato) {
    // 't', 'b' and 'r' pick top, bottom and right. Any other character, including the caller's
    // default 'l', draws the left pilot. Each case draws a stub out of the body, then a polyline
    // beyond it.
    switch (lato) {
    case 't':
        g.line({1, 0}, {1, -1});
        g.poly({{1, -2, 0, 2}, {1, -2}, {0, -2, -1}});
        break;
    case 'b':
        g.line({1, 4}, {1, 5});
        g.poly({{1, 6, 0, -2}, {1, 6}, {0, 6, -1}});
        break;
    case 'r':
        g.line({4, 1}, {5, 1});
        g.poly({{6, 1, -2}, {6, 1}, {6, 0, 0, -1}});
        break;
    default:
        g.line({0, 1}, {-1, 1});
        g.poly({{-2, 1, 2}, {-2, 1}, {-2, 0, 0, -1}});
        break;
    }
}

void non_ritorno_pilotata(const Glyph& g, const std::string& t, const std::string& o) {
    g.poly({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
    // Only "des" and "sin" put the ports on the left and right edges. Every other tag, unknown
    // ones included, gets the vertical stubs.
    if (tag_is(o, "des") || tag_is(o, "sin")) {
        g.line({-2, 2}, {0, 2});
        g.line({6, 2}, {4, 2, -1});
    } else {
        g.line({2, -2}, {2, 0});
        g.line({2, 6}, {2, 4, 0, -1});
    }
    if (!orientamento_noto(o)) return;
    // Any type other than "ape_pil" counts as closing. The dispatcher sends only "chiu_pil" here
    // besides it.
    const bool apre = tag_is(t, "ape_pil");
    // The pilot of "ape_pil" leaves on the side of port 2, that of "chiu_pil" on the side of port 1.
    char lato = 'l';
    if (tag_is(o, "su")) lato = apre ? 't' : 'b';
    if (tag_is(o, "giu")) lato = apre ? 'b' : 't';
    if (tag_is(o, "des")) lato = apre ? 'r' : 'l';
    if (tag_is(o, "sin")) lato = apre ? 'l' : 'r';
    linea_pilota(g, lato);
    // The final else serves only "sin", because the check above has already returned for unknown
    // tags.
    if (tag_is(o, "su")) {
        g.line({3, 2}, {2, 1});
        g.line({2, 1}, {1, 2, -1, 1});
    } else if (tag_is(o, "giu")) {
        g.line({1, 2}, {2, 3});
        g.line({3, 2}, {2, 3, -1, 1});
    } else if (tag_is(o, "des")) {
        g.line({3, 2}, {2, 1});
        g.line({3, 2}, {2, 3});
    } else {
        g.line({1, 2}, {2, 1});
        g.line({1, 2}, {2, 3});
    }
    palla(g, palle_pilotate, o);
}

void strozzatore(const Glyph& g, const std::string& t, const std::string& o) {
    // Extra offsets for the upper arc (j) and the lower arc (k), read through per_zoom. Only the
    // first entry of spinta_j is nonzero.
    static constexpr int spinta_j[6] = {1, 0, 0, 0, 0, 0};
    static constexpr int spinta_k[6] = {3, 2, 1, 1, 1, 1};
    const int j = per_zoom(spinta_j), k = per_zoom(spinta_k);
    const bool regolabile = tag_is(t, "stro_bid_reg") || tag_is(t, "stro_uni_reg");
    // Any tag other than "des" and "sin", unknown ones included, draws the vertical throttle.
    const bool orizzontale = tag_is(o, "des") || tag_is(o, "sin");
    if (orizzontale) {
        g.line({0, 1}, {8, 1, 1});
        g.arc({2.5, 0.5, -2, 2 - j}, {5.5, -2.5, 2, -2 - j}, {2.5, 1, 1, -j}, {5.5, 1, 0, -j});
        g.arc({2.5, 1.5, -2, -2 + k}, {5.5, 4.5, 2, 2 + k}, {5.5, 1, 0, k}, {2.5, 1, 1, k});
        if (regolabile) {
            g.line({4.5, -0.5}, {3.5, 2});
            g.line({4.5, -0.5}, {4, 0});
            g.line({4.5, -0.5}, {4.5, 0, 0, 1});
        }
    } else {
        g.line({1, 0}, {1, 8, 0, 1});
        g.arc({-2.5, 5.5, -2 - j, 2}, {0.5, 2.5, 2 - j, -2}, {1, 5.5, -j}, {1, 2.5, -j, 1});
        g.arc({4.5, 5.5, 2 + k, 2}, {1.5, 2.5, -2 + k, -2}, {1, 2.5, k, 1}, {1, 5.5, k});
        if (regolabile) {
            g.line({-0.5, 3.5}, {2, 4.5});
            g.line({-0.5, 3.5}, {0, 3.5});
            g.line({-0.5, 3.5}, {0, 4});
        }
    }
    // Only the one-way types "stro_uni_no" and "stro_uni_reg" go on to draw the bypass. Every
    // other type stops after the throttle body.
    if (!tag_is(t, "stro_uni_no") && !tag_is(t, "stro_uni_reg")) return;
    // The bypass with its check valve.
    const bool piccolo = livello_zoom == 1 || livello_zoom == 2;
    if (tag_is(o, "su")) {
        g.poly({{1, 1}, {4, 1}, {4, 3}, {5, 4}});
        g.line({4, 3}, {3, 4});
        g.poly({{1, 7}, {4, 7}, {4, 5, 0, piccolo ? -5 : -2}});
    } else if (tag_is(o, "giu")) {
        g.poly({{1, 1}, {4, 1}, {4, piccolo ? 5.0 : 3.0}});
        g.poly({{1, 7}, {4, 7}, {4, 5}, {3, 4}, {4, 5}, {5, 4}});
    } else if (tag_is(o, "des")) {
        g.poly({{1, 1}, {1, 4}, {4, 4}});
        g.line({5, 4}, {4, 5});
        g.poly({{7, 1}, {7, 4}, {5, 4}, {4, 3}});
    } else if (tag_is(o, "sin")) {
        g.poly({{1, 1}, {1, 4}, {3, 4}, {4, 5}});
        g.line({3, 4}, {4, 3});
        g.poly({{7, 1}, {7, 4}, {5, 4, piccolo ? -3 : 0}});
    } else {
        // The throttle body is drawn for any tag, but the bypass and its ball need a known
        // orientation.
        return;
    }
    palla(g, palle_bypass, o);
}

} // namespace

// The two piloted types go first, then "non_rit". Every other type, unknown ones included, is
// drawn as a throttle.
void disegna_regolatori_flusso(const Glyph& g) {
    const std::string& t = g.s.get_tipo();
    const std::string& o = g.s.get_orientamento();
    if (tag_is(t, "ape_pil") || tag_is(t, "chiu_pil"))
        non_ritorno_pilotata(g, t, o);
    else if (tag_is(t, "non_rit"))
        non_ritorno(g, o);
    else
        strozzatore(g, t, o);
}
