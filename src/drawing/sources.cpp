/*
 * Paints the power sources of the sheet from per-zoom offset tables: an air source is a stub
 * ending in a triangle or a ball with a centre dot, an electric pole a stub ending in an oval with
 * its voltage or a circle with a minus or plus sign. disegna_sorgente turns grid positions into
 * pixels, leaves out sources used as a block's poles and flags figures wholly off the picture,
 * which SourceCanvas reduces to pen moves; disegna_sorgente_su draws the same figure at given
 * pixels on any canvas. inserisci_sorgente fills the first free slot with a new selected source
 * and sets the placement state for dragging it. disegna_giunzione paints a junction dot sized by
 * zoom level.
 */
#include "drawing/sources.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "document/load_services.h"
#include "drawing/new_element_frame.h"
#include "sheet/globals.h"
#include "sheet/globals.h"
#include "drawing/drawing_state.h"
#include "drawing/sheet_canvas.h"
#include "sheet/picking_state.h"
#include "sheet/placement.h"
#include "drawing/element_painters.h"
#include "drawing/tag.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/canvas.h"

namespace {

struct Pt {
    int x, y;
};
// Two opposite corners of an ellipse's box.
struct Box {
    Pt a, b;
};

// Ball-shaped air source by zoom level and orientation (ver_des, ver_sin, ori_nor, ori_cap):
// stub end, circle box, centre dot box, as offsets from the terminal point.
struct Ball {
    Pt stelo;
    Box cerchio, punto;
};
// Indexed [zoom level - 1][air_column]; the callers check that the level is 1 to 6 before any
// read.
constexpr Ball palle[6][4] = {
    {{{-10, 0}, {{-9, -2}, {-4, 3}}, {{-7, 0}, {-6, 1}}},
     {{10, 0}, {{5, -2}, {10, 3}}, {{7, 0}, {8, 1}}},
     {{0, 10}, {{-2, 5}, {3, 10}}, {{0, 7}, {1, 8}}},
     {{0, -10}, {{-2, -9}, {3, -4}}, {{0, -7}, {1, -6}}}},
    {{{-8, 0}, {{-10, -3}, {-3, 4}}, {{-7, 0}, {-6, 1}}},
     {{8, 0}, {{4, -3}, {11, 4}}, {{7, 0}, {8, 1}}},
     {{0, 8}, {{-3, 4}, {4, 11}}, {{0, 7}, {1, 8}}},
     {{0, -8}, {{-3, -10}, {4, -3}}, {{0, -7}, {1, -6}}}},
    {{{-13, 0}, {{-23, -6}, {-9, 8}}, {{-18, -1}, {-15, 2}}},
     {{13, 0}, {{9, -6}, {23, 8}}, {{15, -1}, {18, 2}}},
     {{0, 13}, {{-6, 9}, {8, 23}}, {{-1, 15}, {2, 18}}},
     {{0, -13}, {{-6, -23}, {8, -9}}, {{-1, -17}, {2, -14}}}},
    {{{-10, 0}, {{-24, -7}, {-9, 8}}, {{-18, -1}, {-15, 2}}},
     {{10, 0}, {{8, -7}, {23, 8}}, {{14, -1}, {17, 2}}},
     {{0, 10}, {{-7, 8}, {8, 23}}, {{-1, 14}, {2, 17}}},
     {{0, -10}, {{-7, -22}, {8, -7}}, {{-1, -16}, {2, -13}}}},
    {{{-15, 0}, {{-37, -11}, {-14, 12}}, {{-28, -2}, {-23, 3}}},
     {{15, 0}, {{13, -11}, {36, 12}}, {{22, -2}, {27, 3}}},
     {{0, 15}, {{-11, 13}, {12, 36}}, {{-2, 22}, {3, 27}}},
     {{0, -15}, {{-11, -36}, {12, -13}}, {{-2, -27}, {3, -22}}}},
    {{{-20, 0}, {{-50, -14}, {-20, 16}}, {{-38, -2}, {-33, 4}}},
     {{20, 0}, {{20, -14}, {50, 16}}, {{32, -2}, {37, 4}}},
     {{0, 20}, {{-14, 20}, {16, 50}}, {{-2, 32}, {4, 37}}},
     {{0, -20}, {{-14, -49}, {16, -19}}, {{-2, -37}, {4, -32}}}},
};

// Pole with the voltage ("num"), by zoom level and orientation (destra, sotto).
struct PoleNumber {
    Pt stelo;
    Box ovale;
    Pt testo_piu, testo_meno;
};
// Indexed [zoom level - 1][0 for destra, 1 for sotto]; the text goes at testo_piu for "24V" or at
// testo_meno for "0V".
constexpr PoleNumber poli_numero[6][2] = {
    {{{-14, 0}, {{-26, -7}, {-8, 10}}, {-23, -3}, {-21, -3}},
     {{0, -12}, {{-9, -27}, {9, -10}}, {-6, -23}, {-4, -23}}},
    {{{-16, 0}, {{-37, -10}, {-15, 11}}, {-34, -6}, {-32, -6}},
     {{0, -18}, {{-11, -34}, {11, -13}}, {-8, -29}, {-5, -29}}},
    {{{-19, 0}, {{-47, -14}, {-17, 15}}, {-42, -6}, {-38, -6}},
     {{0, -21}, {{-14, -46}, {16, -17}}, {-9, -38}, {-5, -38}}},
    {{{-23, 0}, {{-51, -15}, {-20, 14}}, {-45, -7}, {-42, -7}},
     {{0, -30}, {{-15, -50}, {16, -21}}, {-9, -42}, {-6, -42}}},
    {{{-30, 0}, {{-52, -14}, {-21, 15}}, {-46, -7}, {-43, -7}},
     {{0, -23}, {{-15, -49}, {16, -20}}, {-9, -42}, {-6, -42}}},
    {{{-60, 0}, {{-62, -16}, {-28, 17}}, {-55, -6}, {-51, -6}},
     {{0, -30}, {{-16, -59}, {18, -26}}, {-9, -49}, {-5, -49}}},
};

// Pole with a sign ("let"): stub end, circle, minus bar, upright bar of the plus.
struct PoleSign {
    Pt stelo;
    Box cerchio;
    Pt barra_da, barra_a, verticale_da, verticale_a;
};
// Same indices; the minus bar is drawn for both polarities, the upright bar only for the plus.
constexpr PoleSign poli_segno[6][2] = {
    {{{-10, 0}, {{-9, -2}, {-4, 3}}, {-4, 0}, {-9, 0}, {-7, 2}, {-7, -3}},
     {{0, -10}, {{-2, -9}, {3, -4}}, {-2, -7}, {3, -7}, {0, -4}, {0, -9}}},
    {{{-8, 0}, {{-10, -3}, {-3, 4}}, {-3, 0}, {-10, 0}, {-7, -3}, {-7, 4}},
     {{0, -8}, {{-3, -10}, {4, -3}}, {-3, -7}, {4, -7}, {0, -10}, {0, -3}}},
    {{{-13, 0}, {{-23, -7}, {-8, 8}}, {-12, 0}, {-21, 0}, {-16, -4}, {-16, 5}},
     {{0, -13}, {{-7, -23}, {8, -8}}, {-4, -16}, {5, -16}, {0, -20}, {0, -11}}},
    {{{-10, 0}, {{-24, -7}, {-9, 8}}, {-13, 0}, {-22, 0}, {-17, -4}, {-17, 5}},
     {{0, -10}, {{-7, -22}, {8, -7}}, {-4, -15}, {5, -15}, {0, -19}, {0, -10}}},
    {{{-15, 0}, {{-37, -11}, {-14, 12}}, {-19, 0}, {-34, 0}, {-26, -7}, {-26, 8}},
     {{0, -15}, {{-11, -36}, {12, -13}}, {-7, -25}, {8, -25}, {0, -32}, {0, -17}}},
    {{{-20, 0}, {{-50, -14}, {-20, 16}}, {-25, 0}, {-47, 0}, {-36, -10}, {-36, 10}},
     {{0, -20}, {{-14, -49}, {16, -19}}, {-10, -34}, {12, -34}, {0, -45}, {0, -23}}},
};

// Draws at the terminal point (px, py). A figure wholly outside the picture (`fuori`) draws no
// stroke and no circle, and leaves the pen where its strokes would: each only moves it to its end.
struct SourceCanvas {
    Canvas& c;
    int px, py;
    bool fuori = false;
    void tratto(Pt a, Pt b) const {
        if (!fuori) c.move_to(px + a.x, py + a.y);
        linea(b);
    }
    void linea(Pt b) const {
        if (fuori)
            c.move_to(px + b.x, py + b.y);
        else
            c.line_to(px + b.x, py + b.y);
    }
    void ellipse_of(Box r) const {
        if (!fuori) c.ellipse(px + r.a.x, py + r.a.y, px + r.b.x, py + r.b.y);
    }
    // Text is written even for a figure flagged outside the picture.
    void testo(Pt p, const std::string& t) const { c.text_out(px + p.x, py + p.y, t); }
};

// Whether every figure at the terminal point (px, py) lies wholly outside the picture: none
// reaches more than 64 pixels or two grid steps and a pixel from it.
bool figura_fuori(const Canvas& c, int px, int py) {
    // Example: grid step 40 and pen width 1 give r = max(64, 81) + 1 + 2 = 84, a square 168 pixels
    // each way.
    const int r = std::max(64, 2 * passo_griglia + 1) + std::max(c.pen.width, 1) + 2;
    return c.wholly_outside(px - r, py - r, px + r, py + r);
}

// Any other tag gives -1, and the air source then draws nothing.
int air_column(std::string_view o) {
    if (tag_is(o, "ver_des")) return 0;
    if (tag_is(o, "ver_sin")) return 1;
    if (tag_is(o, "ori_nor")) return 2;
    if (tag_is(o, "ori_cap")) return 3;
    return -1;
}

void air_source(const sorgente& s, const SourceCanvas& t, std::string_view orientamento) {
    const int col = air_column(orientamento);
    if (col < 0) return;
    const int g = passo_griglia;
    // A source made or read without a shape has it fixed then; one that still has none shows the default.
    const std::string fissata = s.get_forma().empty() ? forma_aria_fissata(s.get_forma()) : std::string();
    const std::string_view forma =
        s.get_forma().empty() ? std::string_view(fissata) : std::string_view(s.get_forma());
    if (tag_is(forma, "triangolo")) {
        // Example with step 10: ver_des draws the stub to (-10, 0), then the base from (-20, 5) to
        // (-20, -5) and back to the stub's end, closing the triangle.
        const int h = g / 2;
        struct Triangolo {
            Pt stelo, b1, b2;
        };
        const Triangolo tri[4] = {
            {{-g, 0}, {-2 * g, h}, {-2 * g, -h}},
            {{g, 0}, {2 * g, h}, {2 * g, -h}},
            {{0, g}, {-h, 2 * g}, {h + 1, 2 * g}},
            {{0, -g}, {-h, -2 * g}, {h + 1, -2 * g}},
        };
        const Triangolo& f = tri[col];
        t.tratto({0, 0}, f.stelo);
        t.linea(f.b1);
        t.linea(f.b2);
        t.linea(f.stelo);
        return;
    }
    // Any shape other than triangolo or palla draws nothing.
    if (!tag_is(forma, "palla")) return;
    const Ball& f = palle[livello_zoom - 1][col];
    t.tratto({0, 0}, f.stelo);
    t.ellipse_of(f.cerchio);
    t.ellipse_of(f.punto);
}

void polo(const sorgente& s, const SourceCanvas& t, std::string_view orientamento) {
    // Only the exact text "piu" gives the plus; anything else draws the minus pole and "0V".
    const bool piu = std::string_view(s.get_polarita()) == "piu";
    const int col = tag_is(orientamento, "destra") ? 0 : tag_is(orientamento, "sotto") ? 1 : -1;
    if (std::string_view(s.get_forma()) == "num") {
        CanvasFont& font = t.c.font;
        const std::string nome = font.name;
        const int dimensione = font.size;
        // At levels 1 and 2 the text uses a small font; other levels keep the canvas font. The
        // font is put back afterwards, also when the orientation draws nothing.
        if (livello_zoom == 1) {
            font.name = "Small Fonts";
            font.size = 5;
        } else if (livello_zoom == 2) {
            font.name = "Small Fonts";
            font.size = 7;
        }
        if (col >= 0) {
            const PoleNumber& f = poli_numero[livello_zoom - 1][col];
            t.tratto({0, 0}, f.stelo);
            t.ellipse_of(f.ovale);
            t.testo(piu ? f.testo_piu : f.testo_meno, piu ? "24V" : "0V");
        }
        font.name = nome;
        font.size = dimensione;
        return;
    }
    if (col < 0) return;
    const PoleSign& f = poli_segno[livello_zoom - 1][col];
    t.tratto({0, 0}, f.stelo);
    t.ellipse_of(f.cerchio);
    t.tratto(f.barra_da, f.barra_a);
    if (piu) t.tratto(f.verticale_da, f.verticale_a);
}

} // namespace

// Marks each source slot that a present programma uses as its plus or minus pole; indices outside
// 1 to max_sorgenti - 1 are ignored. disegna_sorgente leaves marked sources undrawn. The sheet
// redraw builds one for its pass, so the programmi are scanned once rather than once for each
// source.
BlockPoles::BlockPoles() {
    for (int p = 1; p < max_programmi; ++p) {
        const programma& b = programmi[static_cast<size_t>(p)];
        if (b.get_presente() != 1) continue;
        for (const int polo : {b.get_indice_polo_piu(), b.get_indice_polo_meno()})
            if (polo >= 1 && polo < max_sorgenti) of_block_.set(static_cast<size_t>(polo));
    }
}

void disegna_sorgente(int i, int x, int y, const std::string& orientamento) {
    // Builds its own BlockPoles, scanning every programma on each call.
    disegna_sorgente(i, x, y, orientamento, BlockPoles());
}

void disegna_sorgente(int i, int x, int y, const std::string& orientamento, const BlockPoles& poli) {
    // A slot or zoom level out of range draws nothing.
    if (i < 1 || i >= max_sorgenti || livello_zoom < 1 || livello_zoom > 6) return;
    if (poli.has(i)) return;
    const sorgente& s = sorgenti[static_cast<size_t>(i)];
    Canvas& c = sheet_canvas();
    const int px = x * passo_griglia - scostamento_x, py = y * passo_griglia - scostamento_y;
    // fuori is worked out once per figure, so each stroke only reads a flag.
    const SourceCanvas t{c, px, py, figura_fuori(c, px, py)};
    if (std::string_view(s.get_polarita()) == "aria")
        air_source(s, t, orientamento);
    else
        polo(s, t, orientamento);
}

void disegna_sorgente_su(Canvas& c, const sorgente& s, int px, int py) {
    if (livello_zoom < 1 || livello_zoom > 6) return;
    // fuori stays false, so every stroke is drawn, at the orientation stored in the record rather
    // than one passed in.
    const SourceCanvas t{c, px, py};
    if (tag_is(s.get_polarita(), "aria"))
        air_source(s, t, s.get_orientamento());
    else
        polo(s, t, s.get_orientamento());
}

void inserisci_sorgente(const std::string& polarita, const std::string& orientamento,
                        const std::string& forma) {
    // Air sources are always placed as ori_nor; the orientation argument serves only the poles.
    const std::string ori = tag_is(polarita, "aria") ? "ori_nor" : orientamento;
    int slot = 0;
    // The first free slot from 1 is taken; with none free a message is shown and nothing is made.
    for (int i = 1; i < max_sorgenti && slot == 0; ++i)
        if (sorgenti[static_cast<size_t>(i)].get_presente() == 0) slot = i;
    if (slot == 0) {
        segnala_messaggio(message_no_free_source);
        return;
    }
    sorgente& s = nuova_sorgente_in(slot);
    s.set_presente(1);
    s.set_orientamento(ori);
    s.set_selezionato(1);
    s.set_polarita(polarita);
    s.set_forma(tag_is(polarita, "aria") ? forma_aria_fissata(forma) : forma);
    s.set_snap(snap_box_checked ? 1 : 0);

    // These mark the slot as the new source, hanging on the mouse and waiting to be placed.
    indice_nuova_sorgente = slot;
    sorgente_trascinata = slot;
    nuova_sorgente_in_attesa = 1;
    trascinamento_sorgente = 1;
    if (apri_riquadro_nuovo_elemento()) {
        // Outside the sheet until the user places it.
        s.set_x(-100);
        s.set_y(-100);
    }
    // Painted once with the inactive pen where it stands, at -100 when the frame opened.
    sheet_canvas().pen.colour = colore_inattivo;
    disegna_sorgente(slot, s.get_x(), s.get_y(), ori);
    // The selection frame is moved off the sheet as well.
    riquadro_selezione_x = -100;
    riquadro_selezione_y = -100;
    // Keys go to the sheet while the source hangs on the mouse, not to the control that started it.
    if (const auto& fuoco = document_services().focus_sheet) fuoco();
}

void disegna_giunzione(int x, int y) {
    Canvas& c = sheet_canvas();
    const int cx = x * passo_griglia - scostamento_x;
    const int cy = y * passo_griglia - scostamento_y;
    c.pen.width = 1;
    // The dot's columns, listed in one call: a column from row cy - r to row cy + r.
    std::array<QPoint, 14> punti;
    size_t n = 0;
    // Each column adds two points, so the array of 14 holds the largest dot: 3 columns (6 points)
    // at level 1, 7 (14) from level 5, 5 (10) at the other levels.
    auto column = [&](int dx, int r) {
        punti[n++] = {cx + dx, cy - r};
        punti[n++] = {cx + dx, cy + r + 1};
    };
    if (livello_zoom == 1) {
        for (int dx = -1; dx <= 1; ++dx)
            column(dx, 1);
    } else if (livello_zoom >= 5) {
        // Example at level 5: the outer columns are 3 rows tall, the next two 5 and the centre
        // three 7, giving a round dot 7 wide.
        column(-3, 1);
        column(3, 1);
        column(-2, 2);
        column(2, 2);
        for (int dx = -1; dx <= 1; ++dx)
            column(dx, 3);
    } else {
        column(-2, 1);
        column(2, 1);
        for (int dx = -1; dx <= 1; ++dx)
            column(dx, 2);
    }
    // One call draws every column, each pair of points being one segment.
    c.segments(punti.data(), n);
    // The pen is left at width 1, not at the width it had before the call.
    c.pen.width = 1;
}
