// The pressure valves: relief, sequence (internal and external pilot) and regulating valves.
#include <string>

#include "sheet/globals.h"
#include "drawing/symbol_glyph.h"
#include "drawing/tag.h"
#include "model/simbolo.h"

namespace {

// Per-zoom lift of the adjusting arrow, read through per_zoom. disegna_valvole_pressione applies
// it negated to both the arrow and its shaft, so the two move together.
int alzata() {
    static constexpr int k[6] = {-1, 2, 0, 5, 9, 10};
    return per_zoom(k);
}

// The dashed internal pilot paths, one dash per pair of points.
void tratteggio(const Glyph& g, std::initializer_list<std::pair<Off, Off>> tratti) {
    // Each pair is one stroke drawn from its first point to its second. The gaps between
    // consecutive pairs make the dashes.
    for (const auto& [p, q] : tratti)
        g.line(p, q);
}

// d1 runs above the body, from x = 2 out to the left edge at x = -1.5. d2 mirrors it out to x =
// 5.5. d3 and d4 both end at the left side, starting below the body (y = 5.5) and above it (y =
// -1.5) respectively.
void pilota_d1(const Glyph& g) {
    tratteggio(g, {{{2, 0}, {2, -0.5}},
                   {{2, -1.5}, {2, -2}},
                   {{2, -2}, {1.5, -2}},
                   {{0.5, -2}, {-0.5, -2}},
                   {{-1.5, -2}, {-1.5, -1}},
                   {{-1.5, 0}, {-1.5, 1}},
                   {{-1.5, 2, 0, -3}, {-1.5, 2}}});
}
void pilota_d2(const Glyph& g) {
    tratteggio(g, {{{2, 0}, {2, -0.5}},
                   {{2, -1.5}, {2, -2}},
                   {{2, -2}, {2.5, -2}},
                   {{3.5, -2}, {4.5, -2}},
                   {{5.5, -2}, {5.5, -1}},
                   {{5.5, 0}, {5.5, 1}},
                   {{5.5, 2, 0, -3}, {5.5, 2}}});
}
void pilota_d3(const Glyph& g) {
    tratteggio(g, {{{2, 5.5}, {1.5, 5.5}},
                   {{1, 5.5}, {0, 5.5}},
                   {{-2, 5.5}, {-1, 5.5}},
                   {{-2, 3.5}, {-2, 4.5}},
                   {{-2, 2.5}, {-2, 2}},
                   {{-2, 2}, {-1.5, 2}},
                   {{-0.5, 2}, {0, 2}}});
}
void pilota_d4(const Glyph& g) {
    tratteggio(g, {{{2, -1.5}, {1.5, -1.5}},
                   {{1, -1.5}, {0, -1.5}},
                   {{-2, -1.5}, {-1, -1.5}},
                   {{-2, -0.5}, {-2, 0.5}},
                   {{-2, 2}, {-2, 1.5}},
                   {{-2, 2}, {-1.5, 2}},
                   {{-0.5, 2}, {0, 2}}});
}

// Channel elements of the horizontal form; `m` is the glyph as drawn ("sin" mirrors "des" about
// x = 2u), `sin` picks the exceptions of the mirrored form.
void canali_orizzontali(const Glyph& g, const std::string& t, bool sin) {
    // Through m, "sin" draws as "des" mirrored about mx = 4. Strokes that differ between the two
    // forms go through g with explicit per-side coordinates.
    Glyph m = g;
    m.specchio_x = sin;
    m.mx = 4;
    const char* avanti = sin ? "SINISTRA" : "DESTRA";
    const char* indietro = sin ? "DESTRA" : "SINISTRA";
    if (sin)
        g.line({4, 2}, {7, 2, 1});
    else
        g.line({-3, 2}, {0, 2});
    // Regulating valves get a channel centred on y = 2 with arrows at both ends. All other types
    // get a single arrow along y = 1.
    if (!tag_is(t, "valv_reg")) {
        m.arrow({4, 1}, avanti);
        m.line({0, 1}, {4, 1});
    } else {
        m.arrow({4, 2}, avanti);
        m.arrow({0, 2}, indietro);
        m.line({0, 2}, {4, 2});
    }
    // Only relief valves get this triangle, and the outlet stub below is skipped for them.
    if (tag_is(t, "valv_sic")) {
        if (sin)
            g.poly({{0, 1.5}, {-0.5, 2, -1}, {0, 2.5}});
        else
            g.poly({{4, 1.5}, {4.5, 2, 2}, {4, 2.5}});
    }
    if (tag_is(t, "valv_reg")) {
        if (sin)
            g.poly({{4, 3}, {4.5, 3.5, 2}, {4, 4}});
        else
            g.poly({{0, 3}, {-0.5, 3.5, -1}, {0, 4}});
    }
    if (!tag_is(t, "valv_sic")) m.line({4, 2}, {7, 2, 1});
    // Relief valves and "valv_seq_1" take their internal pilot from the inlet side. Regulating
    // valves take it from the opposite side, so the two choices are swapped.
    const bool pilota_ingresso = tag_is(t, "valv_sic") || tag_is(t, "valv_seq_1");
    if (pilota_ingresso) (sin ? pilota_d2 : pilota_d1)(g);
    if (tag_is(t, "valv_reg")) (sin ? pilota_d1 : pilota_d2)(g);
    // "valv_seq_2" draws no internal pilot path, only a short stub above the body through the
    // mirrored glyph.
    if (tag_is(t, "valv_seq_2")) {
        m.line({2, 0}, {2, -0.5});
        m.line({2, -1.5}, {2, -2});
    }
}

// Channel elements of the vertical form: "giu" mirrors "su" about y = 2u.
void canali_verticali(const Glyph& g, const std::string& t, bool giu) {
    // Through m, "giu" draws as "su" mirrored about my = 4.
    Glyph m = g;
    m.specchio_y = giu;
    m.my = 4;
    const char* avanti = giu ? "GIU" : "SU";
    const char* indietro = giu ? "SU" : "GIU";
    m.line({2, 4}, {2, 7, 0, 1});
    if (!tag_is(t, "valv_reg")) {
        m.arrow({1, 0}, avanti);
        m.line({1, 0}, {1, 4});
    } else {
        m.arrow({2, 0}, avanti);
        m.arrow({2, 4}, indietro);
        m.line({2, 0}, {2, 4});
    }
    if (tag_is(t, "valv_sic")) m.poly({{1.5, 0}, {2, -0.5, 0, -2}, {2.5, 0}});
    if (tag_is(t, "valv_reg")) m.poly({{3, 4}, {3.5, 4.5, 0, 2}, {4, 4}});
    // Relief valves skip this upper port stub, as in the horizontal form.
    if (!tag_is(t, "valv_sic")) m.line({2, 0}, {2, -3, 0, -1});
    const bool pilota_ingresso = tag_is(t, "valv_sic") || tag_is(t, "valv_seq_1");
    if (pilota_ingresso) (giu ? pilota_d4 : pilota_d3)(g);
    if (tag_is(t, "valv_reg")) (giu ? pilota_d3 : pilota_d4)(g);
    // Unlike the horizontal form, this stub goes through g, so it sits at the left edge for both
    // "su" and "giu".
    if (tag_is(t, "valv_seq_2")) {
        g.line({-2, 2}, {-1.5, 2});
        g.line({-0.5, 2}, {0, 2});
    }
}

} // namespace

// Draws the square body, spring and adjusting arrow, then the channel elements for the
// orientation. An unknown orientation draws nothing.
void disegna_valvole_pressione(const Glyph& g) {
    const std::string& t = g.s.get_tipo();
    const std::string& o = g.s.get_orientamento();
    const int k = alzata();
    if (tag_is(o, "des") || tag_is(o, "sin")) {
        g.poly({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
        g.spring({8, -4}, "ver_des");
        g.arrow({4, 5.5, 0, -k}, "DESTRA_SALI_52");
        g.line({4, 5.5, 0, -k}, {0.5, 6.5, 0, -k});
        canali_orizzontali(g, t, tag_is(o, "sin"));
    } else if (tag_is(o, "su") || tag_is(o, "giu")) {
        g.poly({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
        g.spring({14.5, 0}, "ori_cap");
        g.arrow({5, 0, 0, -k}, "SU_SINISTRA_52");
        g.line({5, 0, 0, -k}, {6, 3.5});
        canali_verticali(g, t, tag_is(o, "giu"));
    }
}
