// Memories and step sequencers.
#include <array>
#include <string>

#include "drawing/logic_figures.h"
#include "drawing/logic_strokes.h"
#include "drawing/tag.h"
#include "model/logico.h"
#include "platform/canvas.h"
#include "sheet/globals.h"

namespace {

// Picks the entry for the current level 1..6, and any other level takes the third entry, which is
// level 3's. For {2, 3, 4, 5, 7, 10}, level 5 gives 7 and level 0 gives 4.
int per_zoom(const std::array<int, 6>& v) {
    return livello_zoom >= 1 && livello_zoom <= 6 ? v[static_cast<size_t>(livello_zoom - 1)] : v[2];
}

// Segments and chains as offsets from the element's corner.
class Tratto {
  public:
    // Binds a canvas and a corner so the figures below pass only offsets. It holds a reference to
    // the canvas, and each use here lives within one drawing call.
    Tratto(Canvas& c, int x0, int y0) : c_(c), x0_(x0), y0_(y0) {}
    void seg(int a, int b, int x, int y) const {
        c_.move_to(x0_ + a, y0_ + b);
        c_.line_to(x0_ + x, y0_ + y);
    }
    // The leading :: reaches the free chain that takes a corner offset; unqualified, the name
    // would find this member instead.
    void chain(std::initializer_list<std::array<int, 2>> punti) const { ::chain(c_, punti, x0_, y0_); }

  private:
    Canvas& c_;
    int x0_, y0_;
};

} // namespace

// Draws one memory as a 2M square with a dashed midline, two inputs, a stub for a third terminal
// on the input side, and two outputs; other kinds draw nothing. On "mem_2" both outputs run full
// length, while the other kinds end the second output one step out with a crosswise bar.
// "mem_1_ap" and "mem_1_dp" add an inner stroke at the first or the second input.
void disegna_figura_memoria(Canvas& c, const logico& l, int x0, int y0) {
    const std::string& t = l.get_tipo();
    if (!e_memoria(t)) return;
    const std::string& o = l.get_orientamento();
    const int P = passo_griglia, M = modulo_griglia;
    const int k = per_zoom({2, 3, 4, 5, 7, 10});
    const Tratto d(c, x0, y0);
    // Four dashes run from 2jP + k to (2j + 1)P + k along the line at 4P, horizontal for "des" and
    // "sin" and vertical otherwise. At level 1, k = 2, so the first dash runs from 2 to P + 2.
    for (int j = 0; j < 4; ++j) {
        if (tag_is(o, "des") || tag_is(o, "sin"))
            d.seg(2 * j * P + k, 4 * P, (2 * j + 1) * P + k, 4 * P);
        else
            d.seg(4 * P, 2 * j * P + k, 4 * P, (2 * j + 1) * P + k);
    }
    d.chain({{0, 0}, {2 * M, 0}, {2 * M, 2 * M}, {0, 2 * M}, {0, 0}});
    const bool due = tag_is(t, "mem_2");
    if (tag_is(o, "des")) {
        d.seg(-2 * P, 2 * P, 0, 2 * P);
        d.seg(-2 * P, 6 * P, 0, 6 * P);
        d.seg(0, 4 * P, -P, 4 * P);
        d.seg(2 * M, 2 * P, 2 * M + 2 * P + 1, 2 * P);
        if (due) {
            d.seg(2 * M, 6 * P, 2 * M + 2 * P + 1, 6 * P);
        } else {
            // The crosswise bar one step out spans 5P + 1 to 7P, across the output line at 6P.
            d.seg(2 * M, 6 * P, 2 * M + P, 6 * P);
            d.seg(2 * M + P, 5 * P + 1, 2 * M + P, 7 * P);
        }
        if (tag_is(t, "mem_1_ap")) d.seg(P + k, 2 * P, 3 * P, 2 * P);
        if (tag_is(t, "mem_1_dp")) d.seg(P + k, 6 * P, 3 * P, 6 * P);
    } else if (tag_is(o, "sin")) {
        d.seg(2 * M + 1, 6 * P, 2 * M + 2 * P + 1, 6 * P);
        d.seg(2 * M, 2 * P, 2 * M + 2 * P + 1, 2 * P);
        d.seg(2 * M, 4 * P, 2 * M + P, 4 * P);
        d.seg(0, 6 * P, -2 * P - 1, 6 * P);
        if (due) {
            d.seg(0, 2 * P, -2 * P - 1, 2 * P);
        } else {
            d.seg(0, 2 * P, -P, 2 * P);
            d.seg(-P, P + 1, -P, 3 * P);
        }
        if (tag_is(t, "mem_1_ap")) d.seg(2 * M - P - k, 6 * P, 2 * M - 3 * P, 6 * P);
        if (tag_is(t, "mem_1_dp")) d.seg(2 * M - P - k, 2 * P, 2 * M - 3 * P, 2 * P);
    } else if (tag_is(o, "sop")) {
        d.seg(2 * P, 2 * M, 2 * P, 2 * M + 2 * P + 1);
        d.seg(6 * P, 2 * M, 6 * P, 2 * M + 2 * P + 1);
        d.seg(4 * P, 2 * M, 4 * P, 2 * M + P);
        d.seg(2 * P, 0, 2 * P, -2 * P - 1);
        if (due) {
            d.seg(6 * P, 0, 6 * P, -2 * P - 1);
        } else {
            d.seg(6 * P, 0, 6 * P, -P);
            d.seg(5 * P + 1, -P, 7 * P, -P);
        }
        if (tag_is(t, "mem_1_ap")) d.seg(2 * P, 2 * M - P - k, 2 * P, 2 * M - 3 * P);
        if (tag_is(t, "mem_1_dp")) d.seg(6 * P, 2 * M - P - k, 6 * P, 2 * M - 3 * P);
    } else if (tag_is(o, "sot")) {
        d.seg(6 * P, 0, 6 * P, -2 * P - 1);
        d.seg(2 * P, 0, 2 * P, -2 * P - 1);
        d.seg(4 * P, 0, 4 * P, -P);
        d.seg(6 * P, 2 * M, 6 * P, 2 * M + 2 * P + 1);
        if (due) {
            d.seg(2 * P, 2 * M, 2 * P, 2 * M + 2 * P + 1);
        } else {
            d.seg(2 * P, 2 * M, 2 * P, 2 * M + P);
            d.seg(P + 1, 2 * M + P, 3 * P, 2 * M + P);
        }
        if (tag_is(t, "mem_1_ap")) d.seg(6 * P, P + k, 6 * P, 3 * P);
        if (tag_is(t, "mem_1_dp")) d.seg(2 * P, P + k, 2 * P, 3 * P);
    }
}

// Draws a sequencer of n modules, with n taken from the family number. Each module of side M gets
// a dashed diagonal of four strokes, each inset d at both ends. "sop" and "sot" lay the modules
// side by side, and any other orientation stacks them downward.
void disegna_figura_sequenziatore(Canvas& c, const logico& l, int x0, int y0) {
    if (!tag_is(l.get_tipo(), "sequenziatore")) return;
    const std::string& o = l.get_orientamento();
    const int P = passo_griglia, M = modulo_griglia;
    const int d = per_zoom({1, 1, 2, 2, 3, 5});
    const int n = l.get_famiglia();
    const bool orizzontale = tag_is(o, "sop") || tag_is(o, "sot");
    const Tratto t(c, x0, y0);
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < 4; ++j) {
            // Side by side at level 1, fixed one-pixel insets take the place of d.
            if (!orizzontale)
                t.seg(j * P + d, k * M + j * P + d, (j + 1) * P - d, k * M + (j + 1) * P - d);
            else if (livello_zoom == 1)
                t.seg(k * M + j * P + 1, (4 - j) * P - 1, k * M + (j + 1) * P, (3 - j) * P);
            else
                t.seg(k * M + j * P + d, (4 - j) * P - d, k * M + (j + 1) * P - d, (3 - j) * P + d);
        }
    }
    const int L = n > 0 ? n * M : 0; // with no module the outline shrinks to one side
    // End caps one step deep close both ends, and separators split the modules. For n = 3, the
    // modules start at 0, M and 2M, the outline is 3M long, and separators stand at M and 2M.
    if (orizzontale) {
        t.chain({{0, 0}, {L, 0}, {L, M}, {0, M}, {0, 0}});
        t.chain({{0, 0}, {-P, 0}, {-P, M}, {0, M}});
        t.chain({{L, 0}, {L + P, 0}, {L + P, M}, {L, M}});
        for (int k = 1; k < n; ++k)
            t.seg(k * M, 0, k * M, M);
    } else {
        t.chain({{0, 0}, {M, 0}, {M, L}, {0, L}, {0, 0}});
        t.chain({{0, 0}, {0, -P}, {M, -P}, {M, 0}});
        t.chain({{0, L}, {0, L + P}, {M, L + P}, {M, L}});
        for (int k = 1; k < n; ++k)
            t.seg(0, k * M, M, k * M);
    }
    // Each module gets a terminal on both long sides at k·M - 2P, and each end cap gets one. "des"
    // adds a second terminal on the bottom cap and "sin" on the top one; likewise "sop" adds one
    // on the right cap and "sot" on the left. Orientations outside the four get no terminals.
    if (tag_is(o, "des") || tag_is(o, "sin")) {
        for (int k = 1; k <= n; ++k) {
            t.seg(0, k * M - 2 * P, -P - 1, k * M - 2 * P);
            t.seg(M, k * M - 2 * P, M + P + 1, k * M - 2 * P);
        }
        t.seg(P, -P, P, -2 * P - 1);
        t.seg(3 * P, L + P, 3 * P, L + 2 * P + 1);
        if (tag_is(o, "des"))
            t.seg(P, L + P, P, L + 2 * P + 1);
        else
            t.seg(3 * P, -P, 3 * P, -2 * P - 1);
    } else if (orizzontale) {
        for (int k = 1; k <= n; ++k) {
            t.seg(k * M - 2 * P, 0, k * M - 2 * P, -P - 1);
            t.seg(k * M - 2 * P, M, k * M - 2 * P, M + P + 1);
        }
        t.seg(-P, 3 * P, -2 * P - 1, 3 * P);
        t.seg(L + P, P, L + 2 * P + 1, P);
        if (tag_is(o, "sop"))
            t.seg(L + P, 3 * P, L + 2 * P + 1, 3 * P);
        else
            t.seg(-P, P, -2 * P - 1, P);
    }
}
