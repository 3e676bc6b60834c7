// Counters (pneumatic, electric, PLC), PLC comparisons and PLC arithmetic operations. Every
// counter shows its count; while a run lasts comparisons and operations show the values of their
// operands instead of what was entered.
#include <array>
#include <string>

#include "drawing/element_painters.h"
#include "drawing/logic_figures.h"
#include "drawing/logic_strokes.h"
#include "drawing/sheet_canvas.h"
#include "drawing/tag.h"
#include "model/plc_operands.h"
#include "model/store.h"

namespace {

// Indexed by zoom_index(); carattere reads it only for levels 2 to 5, so entries 0 and 1 are never
// used as sizes. For example, level 4 gives 18 points.
constexpr std::array<int, 6> dimensioni{0, 8, 12, 14, 18, 24}; // level 1 and 2 by member
// The horizontal pixel nudge that scrivi_riga adds to every row's x at each zoom level.
constexpr std::array<int, 6> dx_righe{0, 1, 0, 0, 4, 6};
// The outer index is the row minus one and the inner index is the zoom level. confronto uses row 0
// for its symbol too, so the symbol sits where a first row would.
constexpr std::array<std::array<int, 6>, 4> dy_righe{{
    {-2, -2, -1, 0, 0, 0},
    {-3, -4, -1, 0, 0, 0},
    {-1, -2, -1, 0, 0, 0},
    {1, 0, -1, 0, 0, 0},
}};

// Only "sop" and "sot" count as upright. Every other orientation, unknown ones included, is
// treated as lying on its side.
bool verticale(const std::string& o) {
    return tag_is(o, "sop") || tag_is(o, "sot");
}

// The text font of the PLC-style members above zoom level 1; at level 2 only upright elements
// get a size, the others keep the size the canvas has.
void carattere(Canvas& c, const std::string& o) {
    // Level 0 keeps the canvas size, level 1 sets 8 points only for upright elements, and levels 2
    // and up take the size from dimensioni. The name is set to Arial at every level.
    const int z = zoom_index();
    c.font.name = "Arial";
    if (z >= 2) c.font.size = dimensioni[static_cast<size_t>(z)];
    if (z == 1 && verticale(o)) c.font.size = 8;
}

// Callers apply this after carattere at level 0, so it overrides both the name and the size
// carattere chose.
void carattere_piccolo(Canvas& c) {
    c.font.name = "Small Fonts";
    c.font.size = 5;
}

// Rows 1 to 4 fall 1, 4, 6 and 8 steps below y0, so riga must be between 1 and 4. For example,
// with a step of 10 at level 2, row 3 goes at y0 + 60 - 1 and x0 + 5.
void scrivi_riga(Canvas& c, int x0, int y0, int riga, const std::string& testo) {
    static constexpr std::array<int, 4> passi{1, 4, 6, 8};
    const int z = zoom_index();
    // A negative zoom level or an empty text writes nothing, so an unknown operation name leaves
    // its first row blank.
    if (z < 0 || testo.empty()) return;
    const int p = passo_griglia;
    c.text_out(x0 + p / 2 + dx_righe[static_cast<size_t>(z)],
               y0 + passi[static_cast<size_t>(riga - 1)] * p + dy_righe[static_cast<size_t>(riga - 1)][static_cast<size_t>(z)],
               testo);
}

// The box of the PLC-style members with its input leads and, when asked, its output lead.
void scatola(Canvas& c, int x0, int y0, int altezza, std::initializer_list<int> ingressi, bool uscita) {
    // The box is always five steps wide. Each input lead is drawn a steps down and reaches one
    // step plus a pixel to the left. The output lead, when drawn, sits one step down on the right.
    // All strokes are collected in Contorni and drawn in one call.
    const int p = passo_griglia;
    Contorni t;
    chain(t, {{x0, y0}, {x0 + 5 * p, y0}, {x0 + 5 * p, y0 + altezza}, {x0, y0 + altezza}, {x0, y0}});
    for (int a : ingressi)
        seg(t, x0, y0 + a * p, x0 - p - 1, y0 + a * p);
    if (uscita) seg(t, x0 + 5 * p, y0 + p, x0 + 6 * p + 1, y0 + p);
    t.draw(c);
}

// An upright counter is six steps wide and two modules tall, with leads one and five steps in
// going up and down. Any other orientation swaps the axes. Only "conta_giu" adds the small
// chevron, on the side its orientation names.
void contorni_contatore_pneumatico(Canvas& c, const logico& l, int x0, int y0) {
    const int p = passo_griglia, m = modulo_griglia;
    const std::string& o = l.get_orientamento();
    Contorni t;
    if (verticale(o)) {
        chain(t, {{x0, y0}, {x0 + 6 * p, y0}, {x0 + 6 * p, y0 + 2 * m}, {x0, y0 + 2 * m}, {x0, y0}});
        for (int a : {p, 5 * p}) {
            seg(t, x0 + a, y0, x0 + a, y0 - 2 * p - 1);
            seg(t, x0 + a, y0 + 2 * m, x0 + a, y0 + 2 * m + 2 * p + 1);
        }
    } else {
        chain(t, {{x0, y0}, {x0 + 2 * m, y0}, {x0 + 2 * m, y0 + 6 * p}, {x0, y0 + 6 * p}, {x0, y0}});
        for (int a : {p, 5 * p}) {
            seg(t, x0, y0 + a, x0 - 2 * p - 1, y0 + a);
            seg(t, x0 + 2 * m, y0 + a, x0 + 2 * m + 2 * p + 1, y0 + a);
        }
    }
    if (tag_is(l.get_tipo(), "conta_giu")) {
        if (tag_is(o, "sop"))
            chain(t, {{x0, y0 + 2 * m}, {x0 + p, y0 + 2 * m - p}, {x0 + 2 * p, y0 + 2 * m}});
        if (tag_is(o, "sot")) chain(t, {{x0 + m, y0}, {x0 + 5 * p, y0 + p}, {x0 + 6 * p, y0}});
        if (tag_is(o, "des")) chain(t, {{x0, y0}, {x0 + p, y0 + p}, {x0, y0 + 2 * p}});
        if (tag_is(o, "sin"))
            chain(t, {{x0 + 2 * m, y0 + m}, {x0 + 2 * m - p, y0 + 5 * p}, {x0 + 2 * m, y0 + 6 * p}});
    }
    t.draw(c);
}

// The count is written even when the outlines are skipped. At a negative zoom level, nothing is
// written after the outlines.
void contatore_pneumatico(Canvas& c, const logico& l, int x0, int y0, bool contorni) {
    if (contorni) contorni_contatore_pneumatico(c, l, x0, y0);
    const int p = passo_griglia;
    const std::string& o = l.get_orientamento();
    const int z = zoom_index();
    if (z < 0) return;
    // Each pair is a whole number of steps followed by a pixel offset, picked by zoom level. For
    // example, a sideways counter at level 2 writes at x0 + 2p and y0 + 2p - 1.
    static constexpr std::array<std::array<int, 2>, 6> sdraiato{{{1, 2}, {1, 5}, {2, 0}, {2, 0}, {2, 4}, {2, 6}}};
    static constexpr std::array<std::array<int, 2>, 6> sdraiato_dy{{{2, -2}, {2, -2}, {2, -1}, {2, 0}, {2, 0}, {2, 0}}};
    static constexpr std::array<std::array<int, 2>, 6> altro{{{1, -1}, {0, 4}, {1, -2}, {1, -2}, {1, 4}, {1, 6}}};
    static constexpr std::array<std::array<int, 2>, 6> altro_dy{{{2, 0}, {3, -2}, {3, -1}, {3, 0}, {3, 0}, {3, 0}}};
    const bool di_lato = tag_is(o, "des") || tag_is(o, "sin");
    const auto& sx = (di_lato ? sdraiato : altro)[static_cast<size_t>(z)];
    const auto& sy = (di_lato ? sdraiato_dy : altro_dy)[static_cast<size_t>(z)];
    const TestiElemento testi(c, l.get_selezionato() == 1);
    // Level 0 has its own 6-point Arial instead of carattere's sizes.
    if (z == 0) {
        c.font.name = "Arial";
        c.font.size = 6;
    } else {
        carattere(c, o);
    }
    c.text_out(x0 + sx[0] * p + sx[1], y0 + sy[0] * p + sy[1], std::to_string(l.get_valore_corrente()));
}

// Any type other than "conta_su" is labelled CTD. The rows are the label, the preset value and the
// current count.
void contatore_elettrico(Canvas& c, const logico& l, int x0, int y0, bool contorni) {
    if (contorni) scatola(c, x0, y0, 9 * passo_griglia, {1, 8}, true);
    const TestiElemento testi(c, l.get_selezionato() == 1);
    carattere(c, l.get_orientamento());
    if (zoom_index() == 0) carattere_piccolo(c);
    scrivi_riga(c, x0, y0, 1, tag_is(l.get_tipo(), "conta_su") ? "CTU" : "CTD");
    scrivi_riga(c, x0, y0, 2, std::to_string(l.get_valore_preimpostato()));
    scrivi_riga(c, x0, y0, 3, std::to_string(l.get_valore_corrente()));
}

// The double counter gets a 23-step box with four input leads. Only down and double counters show
// a preset, while an up counter's second row stays empty.
void contatore_plc(Canvas& c, const logico& l, int x0, int y0, bool contorni) {
    const std::string& t = l.get_tipo();
    if (contorni && tag_is(t, "conta_doppio"))
        scatola(c, x0, y0, 23 * passo_griglia, {1, 8, 15, 22}, true);
    else if (contorni)
        scatola(c, x0, y0, 9 * passo_griglia, {1, 8}, true);
    const TestiElemento testi(c, l.get_selezionato() == 1);
    carattere(c, l.get_orientamento());
    if (zoom_index() == 0) carattere_piccolo(c);
    scrivi_riga(c, x0, y0, 1, tag_is(t, "conta_su") ? "CTU" : tag_is(t, "conta_giu") ? "CTD" : "CT");
    if (tag_is(t, "conta_giu") || tag_is(t, "conta_doppio"))
        scrivi_riga(c, x0, y0, 2, std::to_string(l.get_valore_preimpostato()));
    scrivi_riga(c, x0, y0, 3, std::to_string(l.get_valore_corrente()));
}

// The operand texts: the values during a run (slot i), else the names or numbers entered.
std::string primo_operando(const logico& l, int i) {
    if (simulazione_in_corso == 1 && i > 0) return std::to_string(valore_operando(i, "primo"));
    return l.get_nome_primo_operando().empty() ? std::to_string(l.get_primo_operando()) : l.get_nome_primo_operando();
}

std::string secondo_operando(const logico& l, int i) {
    if (simulazione_in_corso == 1 && i > 0) return std::to_string(valore_operando(i, "secondo"));
    return l.get_nome_secondo_operando().empty() ? std::to_string(l.get_secondo_operando())
                                                 : l.get_nome_secondo_operando();
}

// An unknown type gives an empty string, and confronto then writes no symbol.
std::string simbolo_confronto(const std::string& t) {
    if (tag_is(t, "uguale")) return "==";
    if (tag_is(t, "diverso")) return "!=";
    if (tag_is(t, "maggiore")) return ">";
    if (tag_is(t, "minore")) return "<";
    if (tag_is(t, "minore_uguale")) return "<=";
    if (tag_is(t, "maggiore_uguale")) return ">=";
    return {};
}

void confronto(Canvas& c, const logico& l, int x0, int y0, int i) {
    scatola(c, x0, y0, 9 * passo_griglia, {1}, true);
    const TestiElemento testi(c, l.get_selezionato() == 1);
    carattere(c, l.get_orientamento());
    const int z = zoom_index();
    if (z == 0) carattere_piccolo(c);
    const std::string simbolo = simbolo_confronto(l.get_tipo());
    if (z >= 0 && !simbolo.empty()) {
        static constexpr std::array<int, 6> ex{0, 1, 0, 0, 3, 2};
        const int p = passo_griglia;
        // A two-character symbol starts half a step further left than a single one, so both sit
        // near the same centre.
        const int x = simbolo.size() == 2 ? x0 + p / 2 + p : x0 + 2 * p;
        c.text_out(x + ex[static_cast<size_t>(z)], y0 + p + dy_righe[0][static_cast<size_t>(z)], simbolo);
    }
    scrivi_riga(c, x0, y0, 2, primo_operando(l, i));
    scrivi_riga(c, x0, y0, 3, secondo_operando(l, i));
}

void operazione(Canvas& c, const logico& l, int x0, int y0, int i) {
    // An operation's box is 11 steps tall with one input and no output lead.
    scatola(c, x0, y0, 11 * passo_griglia, {1}, false);
    const TestiElemento testi(c, l.get_selezionato() == 1);
    // At level 0 the 5-point size is kept but the name is switched back to Arial.
    if (zoom_index() == 0) {
        carattere_piccolo(c);
        c.font.name = "Arial";
    } else {
        carattere(c, l.get_orientamento());
    }
    const std::string& t = l.get_tipo();
    scrivi_riga(c, x0, y0, 1,
                tag_is(t, "addizione")         ? "ADD"
                : tag_is(t, "sottrazione")     ? "SUB"
                : tag_is(t, "moltiplicazione") ? "MUL"
                : tag_is(t, "divisione")       ? "DIV"
                                               : "");
    scrivi_riga(c, x0, y0, 2, primo_operando(l, i));
    scrivi_riga(c, x0, y0, 3, secondo_operando(l, i));
    // Row 4 shows the third operand's run value during a simulation, and otherwise the destination
    // that was entered.
    scrivi_riga(c, x0, y0, 4,
                simulazione_in_corso == 1 && i > 0 ? std::to_string(valore_operando(i, "terzo")) : l.get_destinazione());
}

bool e_conteggio(const std::string& t) {
    return tag_is(t, "conta_su") || tag_is(t, "conta_giu");
}

} // namespace

// These are the same family and type tests as the switch in disegna_figura_contatore. A change to
// one must be made in the other, or elements would be counted that draw nothing.
bool e_contatore_o_operazione(const logico& l) {
    const std::string& t = l.get_tipo();
    const int f = l.get_famiglia();
    return (e_conteggio(t) && (f == 1 || f == 2)) ||
           ((e_conteggio(t) || tag_is(t, "conta_doppio")) && f == 3) ||
           ((f == 4 || f == 5) && !tag_is(t, "sequenziatore"));
}

void disegna_figura_contatore(Canvas& c, const logico& l, int x0, int y0, int i) {
    const std::string& t = l.get_tipo();
    // The counters' outlines keep within three steps left of the corner and above it, eleven right
    // and 24 below; each counter then writes its count.
    const int p = passo_griglia;
    // At a negative zoom level the outline test is skipped and the outlines are drawn. Families 4
    // and 5 ignore this flag and always draw their boxes.
    const bool contorni = zoom_index() < 0 || !contorni_fuori(c, x0, y0, 3 * p, 3 * p, 11 * p, 24 * p);
    switch (l.get_famiglia()) {
    case 1:
        if (e_conteggio(t)) contatore_pneumatico(c, l, x0, y0, contorni);
        break;
    case 2:
        if (e_conteggio(t)) contatore_elettrico(c, l, x0, y0, contorni);
        break;
    case 3:
        if (e_conteggio(t) || tag_is(t, "conta_doppio")) contatore_plc(c, l, x0, y0, contorni);
        break;
    case 4:
        if (!tag_is(t, "sequenziatore")) confronto(c, l, x0, y0, i);
        break;
    case 5:
        if (!tag_is(t, "sequenziatore")) operazione(c, l, x0, y0, i);
        break;
    default:
        break;
    }
}
