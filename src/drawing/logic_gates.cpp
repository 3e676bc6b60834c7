// Logic gates and the two pressure valves (shuttle and two-pressure valve).
#include <array>
#include <string>

#include "drawing/element_painters.h"
#include "drawing/logic_figures.h"
#include "drawing/logic_strokes.h"
#include "drawing/sheet_canvas.h"
#include "drawing/tag.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "sheet/globals.h"

namespace {

// Maps a gate kind to the symbol written in its body: the and kinds give "&", the or kinds ">=1",
// "yes" gives "=" and "not" gives "1". Any other kind gives an empty string, and on that
// disegna_figura_porta draws nothing at all.
std::string simbolo_porta(const std::string& t) {
    if (tag_is(t, "and") || tag_is(t, "nand") || tag_is(t, "andi")) return "&";
    if (tag_is(t, "or") || tag_is(t, "nor") || tag_is(t, "ori")) return ">=1";
    if (tag_is(t, "yes")) return "=";
    if (tag_is(t, "not")) return "1";
    return {};
}

// Where the negation sits, by orientation "des", "sin", "sop", "sot"; 0 for none.
int posizione_negazione(const std::string& t, const std::string& o) {
    // The three tables run in step, so the orientation's index picks one of the positions 1..8
    // that disegna_negazione knows. Kinds negated at the output (nand, nor, not) take the position
    // from uscita, and kinds negated at an input (andi, ori) take it from ingresso. For example,
    // "sin" gives 8 for a nand and 3 for an andi. Plain and, or and yes gates fall through to 0,
    // and so does any orientation outside the four.
    static const std::array<std::string, 4> ori{"des", "sin", "sop", "sot"};
    static constexpr std::array<int, 4> uscita{4, 8, 2, 6};
    static constexpr std::array<int, 4> ingresso{7, 3, 5, 1};
    for (size_t k = 0; k < ori.size(); ++k) {
        if (o != ori[k]) continue;
        if (tag_is(t, "nand") || tag_is(t, "nor") || tag_is(t, "not")) return uscita[k];
        if (tag_is(t, "andi") || tag_is(t, "ori")) return ingresso[k];
    }
    return 0;
}

// Writes the gate's symbol one grid step in from the corner, in Arial sized by zoom index and in
// the selection colour. The three tables hold one entry for each zoom index 0..5: at index 0 the
// text is size 8 and starts at (x0 + p + 1, y0 + p - 4). A negative index writes nothing.
void scrivi_simbolo(Canvas& c, const logico& l, const std::string& testo, int x0, int y0) {
    static constexpr std::array<int, 6> dimensioni{8, 10, 12, 14, 18, 24};
    static constexpr std::array<int, 6> dx{1, 2, 4, 5, 8, 10};
    static constexpr std::array<int, 6> dy{-4, -2, -1, 0, 0, 0};
    const int z = zoom_index();
    if (z < 0) return;
    // The pass's font is saved here and put back field by field afterwards, so any text drawn
    // after the gate keeps its own colour, size, face and style.
    const CanvasFont salvato = c.font;
    c.font.colour = l.get_selezionato() == 1 ? colore_attivo : colore_inattivo;
    c.font.size = dimensioni[static_cast<size_t>(z)];
    c.font.name = "Arial";
    const int p = passo_griglia;
    c.text_out(x0 + p + dx[static_cast<size_t>(z)], y0 + p + dy[static_cast<size_t>(z)], testo);
    c.font.colour = salvato.colour;
    c.font.size = salvato.size;
    c.font.name = salvato.name;
    c.font.bold = salvato.bold;
    c.font.italic = salvato.italic;
    c.font.underline = salvato.underline;
}

} // namespace

void disegna_figura_porta(Canvas& c, const logico& l, int x0, int y0) {
    const std::string& t = l.get_tipo();
    const std::string simbolo = simbolo_porta(t);
    if (simbolo.empty()) return;
    const std::string& o = l.get_orientamento();
    const int p = passo_griglia, m = modulo_griglia;
    // At level 1 the body is stretched two pixels up and one down, and the terminal strokes and
    // the negation follow that stretch.
    const bool z1 = livello_zoom == 1;
    // A gate may be drawn without its outlines and negation circle where they lie wholly outside
    // the picture (within three steps of the body): the symbol after the outlines, a text or the
    // strokes of ">=1", sets the pen position, and the circle keeps it. At level 1 the negation is
    // two strokes that move the pen, so it is drawn all the same.
    const bool contorni = zoom_index() < 0 || !contorni_fuori(c, x0, y0, 3 * p, 3 * p, 7 * p, 7 * p);
    // Only the four known orientations get terminals. Any other orientation draws the body and the
    // symbol alone, and the check further down gives it no negation.
    const bool terminali = tag_is(o, "des") || tag_is(o, "sin") || tag_is(o, "sop") || tag_is(o, "sot");
    if (contorni) {
        // Inside this block `t` names the batch of outlines and hides the kind string. The
        // negation call below, outside the block, reads the kind again.
        Contorni t;
        if (z1)
            chain(t, {{x0, y0 - 2}, {x0 + m, y0 - 2}, {x0 + m, y0 + m + 1}, {x0, y0 + m + 1}, {x0, y0 - 2}});
        else
            chain(t, {{x0, y0}, {x0 + m, y0}, {x0 + m, y0 + m}, {x0, y0 + m}, {x0, y0}});
        // Each orientation puts two inputs on one side, at one and three steps along, and the
        // output on the opposite side at two steps, reaching 2p + 1 beyond the body. "des" has
        // inputs left and output right, "sin" is its mirror, "sop" has inputs below and output
        // above, and "sot" has inputs above and output below.
        if (tag_is(o, "des")) {
            seg(t, x0 - 2 * p, y0 + p, x0, y0 + p);
            seg(t, x0 - 2 * p, y0 + 3 * p, x0, y0 + 3 * p);
            seg(t, x0 + m, y0 + 2 * p, x0 + m + 2 * p + 1, y0 + 2 * p);
        } else if (tag_is(o, "sin")) {
            seg(t, x0 + m, y0 + p, x0 + m + 2 * p + 1, y0 + p);
            seg(t, x0 + m + 1, y0 + 3 * p, x0 + m + 2 * p + 1, y0 + 3 * p);
            seg(t, x0 - 2 * p, y0 + 2 * p, x0, y0 + 2 * p);
        } else if (tag_is(o, "sop")) {
            // At level 1 the lower edge sits at y0 + m + 1, so the first input starts there to
            // meet the stretched body.
            seg(t, x0 + p, z1 ? y0 + m + 1 : y0 + m, x0 + p, y0 + m + 2 * p + 1);
            seg(t, x0 + 3 * p, y0 + m, x0 + 3 * p, y0 + m + 2 * p + 1);
            seg(t, x0 + 2 * p, y0, x0 + 2 * p, y0 - 2 * p - 1);
        } else if (tag_is(o, "sot")) {
            seg(t, x0 + p, z1 ? y0 - 2 : y0, x0 + p, y0 - 2 * p - 1);
            seg(t, x0 + 3 * p, y0, x0 + 3 * p, y0 - 2 * p - 1);
            seg(t, x0 + 2 * p, y0 + m, x0 + 2 * p, y0 + m + 2 * p + 1);
        }
        // All the gathered strokes go to the canvas together, before the symbol is written.
        t.draw(c);
    }
    // ">=1" is built from strokes, while every other symbol is written as text.
    if (tag_is(simbolo, ">=1"))
        disegna_simbolo_maggiore_uguale(c, x0, y0);
    else
        scrivi_simbolo(c, l, simbolo, x0, y0);
    if ((contorni || z1) && terminali) {
        // posizione_negazione gives 0 for plain gates, so they get no mark.
        const int n = posizione_negazione(t, o);
        if (n != 0) disegna_negazione(c, x0, y0, n);
    }
}

// Draws ">=1" in five pieces picked by zoom index 0..5. A stem, a foot and a flag make the "1", a
// three-point chain makes ">", and a bar under the chain turns it into a greater-or-equal sign. At
// index 0 the stem runs at x0 + 3P - 1 from y0 + P down to y0 + 3P - 1, and the chevron goes from
// (P, P) to (2P - 1, P + 1) and back to (P - 1, 2P). A negative index draws nothing.
void disegna_simbolo_maggiore_uguale(Canvas& c, int x0, int y0) {
    const int z = zoom_index();
    if (z < 0) return;
    const int P = passo_griglia;
    // Per zoom level: stem, foot, flag, chevron (three points) and bar, offsets from (x0, y0).
    struct Tratti {
        int s1x, s1y, s2x, s2y;
        int f1x, f1y, f2x, f2y;
        int g1x, g1y, g2x, g2y;
        int c1x, c1y, c2x, c2y, c3x, c3y;
        int b1x, b1y, b2x, b2y;
    };
    const std::array<Tratti, 6> t{{
        {3 * P - 1, P, 3 * P - 1, 3 * P - 1, 3 * P - 2, 3 * P - 1, 3 * P + 1, 3 * P - 1, 3 * P - 1, P, 3 * P - 2,
         P + 2, P, P, 2 * P - 1, P + 1, P - 1, 2 * P, 2 * P - 1, 2 * P + 1, P - 1, 2 * P + 2},
        {3 * P, P + 1, 3 * P, 3 * P - 1, 3 * P - 2, 3 * P - 1, 3 * P + 3, 3 * P - 1, 3 * P, P + 1, 3 * P - 2, P + 3,
         P + 1, P + 1, 2 * P, P + 3, P, 2 * P + 1, 2 * P, 2 * P + 1, P, 2 * P + 3},
        {3 * P, P + 2, 3 * P, 3 * P - 2, 3 * P - 3, 3 * P - 2, 3 * P + 4, 3 * P - 2, 3 * P, P + 2, 3 * P - 4, P + 6,
         P + 1, P + 2, 2 * P, P + 6, P, 2 * P + 2, 2 * P, 2 * P + 2, P, 2 * P + 6},
        {3 * P, P + 2, 3 * P, 3 * P - 3, 3 * P - 4, 3 * P - 3, 3 * P + 5, 3 * P - 3, 3 * P, P + 2, 3 * P - 5, P + 7,
         P + 1, P + 2, 2 * P, P + 7, P, 2 * P + 2, 2 * P, 2 * P + 2, P, 2 * P + 7},
        {3 * P, P + 3, 3 * P, 3 * P - 4, 3 * P - 6, 3 * P - 4, 3 * P + 7, 3 * P - 4, 3 * P, P + 3, 3 * P - 7, P + 10,
         P + 1, P + 3, 2 * P, P + 10, P, 2 * P + 3, 2 * P, 2 * P + 3, P, 2 * P + 10},
        {3 * P, P + 5, 3 * P, 3 * P - 5, 3 * P - 9, 3 * P - 5, 3 * P + 10, 3 * P - 5, 3 * P, P + 5, 3 * P - 10,
         P + 10, P + 1, P + 5, 2 * P, P + 15, P, 2 * P + 5, 2 * P, 2 * P + 5, P, 2 * P + 15},
    }};
    // The row is taken by zoom index directly, so the table must have one row for each index 0..5.
    const Tratti& r = t[static_cast<size_t>(z)];
    seg(c, x0 + r.s1x, y0 + r.s1y, x0 + r.s2x, y0 + r.s2y);
    seg(c, x0 + r.f1x, y0 + r.f1y, x0 + r.f2x, y0 + r.f2y);
    seg(c, x0 + r.g1x, y0 + r.g1y, x0 + r.g2x, y0 + r.g2y);
    chain(c, {{x0 + r.c1x, y0 + r.c1y}, {x0 + r.c2x, y0 + r.c2y}, {x0 + r.c3x, y0 + r.c3y}});
    seg(c, x0 + r.b1x, y0 + r.b1y, x0 + r.b2x, y0 + r.b2y);
}

// Marks a negated terminal at position n: 1 and 2 lie above the body, 3 and 4 to its right, 5 and
// 6 below it, and 7 and 8 to its left. Any n outside 1..8 draws nothing. Level 1 uses two short
// strokes, levels 2 to 6 use a circle, and any other level draws nothing.
void disegna_negazione(Canvas& c, int x0, int y0, int n) {
    if (n < 1 || n > 8) return;
    const int P = passo_griglia;
    if (livello_zoom == 1) {
        // Two strokes of two pixels, one each side of the terminal line.
        struct Due {
            int ax, ay, bx, by; // first stroke; the second is the same shifted by 2 across
            bool verticale;
        };
        // For example, position 3 is a horizontal stroke from x0 + 5P - 2 to x0 + 5P at y0 + P -
        // 1, with its twin two pixels lower.
        const std::array<Due, 8> d{{
            {x0 + P - 1, y0 - 3, x0 + P - 1, y0 - 5, true},
            {x0 + 2 * P - 1, y0 - 3, x0 + 2 * P - 1, y0 - 5, true},
            {x0 + 5 * P - 2, y0 + P - 1, x0 + 5 * P, y0 + P - 1, false},
            {x0 + 5 * P - 2, y0 + 2 * P - 1, x0 + 5 * P, y0 + 2 * P - 1, false},
            {x0 + 3 * P - 1, y0 + 6 * P - 3, x0 + 3 * P - 1, y0 + 6 * P - 5, true},
            {x0 + 2 * P - 1, y0 + 6 * P - 3, x0 + 2 * P - 1, y0 + 6 * P - 5, true},
            {x0 + P - 4, y0 + 3 * P - 1, x0 + P - 6, y0 + 3 * P - 1, false},
            {x0 + P - 4, y0 + 2 * P - 1, x0 + P - 6, y0 + 2 * P - 1, false},
        }};
        const Due& s = d[static_cast<size_t>(n - 1)];
        seg(c, s.ax, s.ay, s.bx, s.by);
        if (s.verticale)
            seg(c, s.ax + 2, s.ay, s.bx + 2, s.by);
        else
            seg(c, s.ax, s.ay + 2, s.bx, s.by + 2);
        return;
    }
    // Pixel corrections for the circle's box, one row for each level 2..6. s and e move the left
    // and right edges of the circles above and below the body, and f and g move their outer edges.
    // t and u move the top and bottom of the side circles, h moves the right edge of the
    // right-hand circles, and q moves the left edge of the left-hand ones.
    struct Correzioni {
        int s, e, t, u, f, g, h, q;
    };
    static constexpr std::array<Correzioni, 5> k{{{3, 3, 3, 3, 0, 1, 1, 0},
                                                  {4, 5, 5, 4, -1, 2, 2, -1},
                                                  {5, 6, 5, 4, -1, 2, 2, -1},
                                                  {8, 8, 8, 8, 0, 1, 1, 0},
                                                  {10, 11, 10, 11, -1, 2, 1, 0}}};
    if (livello_zoom < 2 || livello_zoom > 6) return;
    // For example, level 2 takes the first row, so position 1 is the box from (x0 + 3, y0) to (x0
    // + P + 3, y0 - P).
    const Correzioni& r = k[static_cast<size_t>(livello_zoom - 2)];
    switch (n) {
    case 1: c.ellipse(x0 + r.s, y0, x0 + P + r.e, y0 - P + r.f); break;
    case 2: c.ellipse(x0 + P + r.s, y0, x0 + 2 * P + r.e, y0 - P + r.f); break;
    case 3: c.ellipse(x0 + 4 * P + 1, y0 + P + r.t, x0 + 5 * P + r.h, y0 + r.u); break;
    case 4: c.ellipse(x0 + 4 * P + 1, y0 + 2 * P + r.t, x0 + 5 * P + r.h, y0 + P + r.u); break;
    case 5: c.ellipse(x0 + 2 * P + r.s, y0 + 5 * P + r.g, x0 + 3 * P + r.e, y0 + 4 * P + 1); break;
    case 6: c.ellipse(x0 + P + r.s, y0 + 5 * P + r.g, x0 + 2 * P + r.e, y0 + 4 * P + 1); break;
    case 7: c.ellipse(x0 - P + r.q, y0 + 3 * P + r.t, x0, y0 + 2 * P + r.u); break;
    case 8: c.ellipse(x0 - P + r.q, y0 + 2 * P + r.t, x0, y0 + P + r.u); break;
    default: break;
    }
}

// Draws the two pressure-valve kinds, and other kinds draw nothing. "sop" and "sot" lay the body
// 2M wide and M tall, with inputs left and right at 2P down and the output up or down from x0 + M.
// "des" and "sin" stand it M wide and 2M tall, with inputs above and below at x0 + 2P and the
// output right or left at y0 + M.
void disegna_figura_valvola_pressione(Canvas& c, const logico& l, int x0, int y0) {
    const std::string& t = l.get_tipo();
    if (!e_valvola_pressione(t)) return;
    const std::string& o = l.get_orientamento();
    const int P = passo_griglia, M = modulo_griglia;
    // s and ch3 take offsets from the corner, so the strokes below can be written in grid steps.
    const auto s = [&](int a, int b, int x, int y) { seg(c, x0 + a, y0 + b, x0 + x, y0 + y); };
    const auto ch3 = [&](int a, int b, int x, int y, int u, int v) {
        chain(c, {{x0 + a, y0 + b}, {x0 + x, y0 + y}, {x0 + u, y0 + v}});
    };
    const bool largo = tag_is(o, "sop") || tag_is(o, "sot");
    if (largo)
        chain(c, {{x0, y0}, {x0 + 2 * M, y0}, {x0 + 2 * M, y0 + M}, {x0, y0 + M}, {x0, y0}});
    else
        chain(c, {{x0, y0}, {x0 + M, y0}, {x0 + M, y0 + 2 * M}, {x0, y0 + 2 * M}, {x0, y0}});
    if (!largo && !tag_is(o, "des") && !tag_is(o, "sin")) return; // an unknown orientation: the body alone
    if (largo) {
        s(-2 * P, 2 * P, 0, 2 * P);
        s(2 * M, 2 * P, 2 * M + 2 * P + 1, 2 * P);
        if (tag_is(o, "sop"))
            s(M, 0, M, -2 * P - 1);
        else
            s(M, M, M, M + 2 * P + 1);
    } else {
        s(2 * P, 0, 2 * P, -2 * P - 1);
        s(2 * P, 2 * M, 2 * P, 2 * M + 2 * P + 1);
        if (tag_is(o, "des"))
            s(M, M, M + 2 * P + 1, M);
        else
            s(0, M, -2 * P - 1, M);
    }
    // k is half a step, rounded down for an odd P, and the inner strokes stop k short of the
    // body's edges.
    const int k = P / 2;
    // "and_press" gets seats and a cross piece but no ball, since it returns at the end of this
    // branch.
    if (tag_is(t, "and_press")) {
        if (largo) {
            s(2 * P, 0, 2 * P, P);
            s(6 * P, 0, 6 * P, P);
            s(2 * P, M, 2 * P, M - P);
            s(6 * P, M, 6 * P, M - P);
            s(P, 2 * P, 7 * P, 2 * P);
            s(P, k + 1, P, M - k);
            s(7 * P, k + 1, 7 * P, M - k);
        } else {
            s(0, 2 * P, P, 2 * P);
            s(0, 6 * P, P, 6 * P);
            s(3 * P + 1, 2 * P, M, 2 * P);
            s(3 * P + 1, 6 * P, M, 6 * P);
            s(k + 1, P, M - k, P);
            s(k + 1, 7 * P, M - k, 7 * P);
            s(2 * P, P, 2 * P, 7 * P);
        }
        return;
    }
    // The "or_press" kind gets a line joining the inputs, a chevron seat near each input, a stub
    // from the output side to the middle, and then the ball.
    if (largo) {
        s(0, 2 * P, 2 * M, 2 * P);
        ch3(2 * P, P, P, 2 * P, 2 * P + 1, 3 * P + 1);
        ch3(6 * P, P, 7 * P, 2 * P, 6 * P - 1, 3 * P + 1);
        if (tag_is(o, "sop"))
            s(M, 0, M, 2 * P);
        else
            s(M, M, M, 2 * P);
    } else {
        s(2 * P, 0, 2 * P, 2 * M);
        ch3(P, 2 * P, 2 * P, P, 3 * P + 1, 2 * P + 1);
        ch3(P, 6 * P, 2 * P, 7 * P, 3 * P + 1, 6 * P - 1);
        if (tag_is(o, "sin"))
            s(0, M, 2 * P, M);
        else
            s(M, M, 2 * P, M);
    }
    // The ball, always against the same seat for an orientation.
    int x1 = P + k, y1 = P + k, x2 = 2 * P + 2 * k, y2 = 2 * P + 2 * k;
    // The ball's box starts at P + k .. 2P + 2k on both axes, against the seat near the corner,
    // and levels 3 to 6 trim it by a few pixels.
    const int z = livello_zoom;
    if (z == 3) {
        y1 -= 2;
        y2 -= 1;
        x2 += 1;
    } else if (z == 4 || z == 5) {
        y1 -= 2;
        y2 -= 2;
    } else if (z == 6) {
        x1 -= 1;
        x2 -= 2;
        y1 -= 4;
        y2 -= 4;
    }
    const bool grande = z >= 3 && z <= 6;
    // "sot" moves the ball right by about M and "sin" moves it down by M, putting it against the
    // other seat, while "des" and "sop" keep it near the corner. At level 5 or 6, "sot" shifts it
    // by M - 5: M, less 4 for levels 3..6, less 1 more for levels 5 and 6.
    if (tag_is(o, "sot")) {
        int d = M + (grande ? -4 : 0) + (z == 5 || z == 6 ? -1 : 0);
        x1 += d;
        x2 += d;
    } else if (tag_is(o, "sin")) {
        if (grande) {
            x1 -= 2;
            x2 -= 2;
            y1 -= 2;
            y2 -= 2;
        }
        y1 += M;
        y2 += M;
    } else if (tag_is(o, "des")) {
        if (grande) {
            x1 -= 2;
            x2 -= 2;
            y1 += 2;
            y2 += 2;
        }
    }
    c.ellipse(x0 + x1, y0 + y1, x0 + x2, y0 + y2);
}

// These are separate ifs rather than a chain, and their order (gates, valves, memories,
// sequencers, counters and operations, timers) matches the order of the sheet's walks. Counters
// and timers are drawn here with the default slot 0.
void disegna_figura_logico(Canvas& c, const logico& l, int x0, int y0) {
    const std::string& t = l.get_tipo();
    if (e_porta_logica(t)) disegna_figura_porta(c, l, x0, y0);
    if (e_valvola_pressione(t)) disegna_figura_valvola_pressione(c, l, x0, y0);
    if (e_memoria(t)) disegna_figura_memoria(c, l, x0, y0);
    if (tag_is(t, "sequenziatore")) disegna_figura_sequenziatore(c, l, x0, y0);
    if (e_contatore_o_operazione(l)) disegna_figura_contatore(c, l, x0, y0);
    if (e_temporizzatore(t)) disegna_figura_temporizzatore(c, l, x0, y0);
}
