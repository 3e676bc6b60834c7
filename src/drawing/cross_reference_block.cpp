// The contact cross-reference block: a two-column table of the normally-open and normally-closed
// contacts of a relay coil, names written by hand.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "sheet/globals.h"
#include "drawing/symbol_glyph.h"
#include "drawing/tag.h"
#include "model/simbolo.h"
#include "model/store.h"
#include "platform/canvas.h"

namespace {

// The names of a column, read where the record keeps them.
using Colonna = std::array<const std::string*, 4>;

// The names that are there move up, in the order of their slots.
Colonna compatta(const Colonna& c) {
    static const std::string nessuno;
    Colonna out{&nessuno, &nessuno, &nessuno, &nessuno};
    size_t n = 0;
    for (const std::string* s : c)
        if (!s->empty()) out[n++] = s;
    return out;
}

size_t caratteri(const std::string& s) {
    size_t n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

// Whether the block, its texts written in the canvas's font at the columns `x` and rows `y`, its
// lines within the `punti` (the divider's start first), lies wholly outside the picture. Each
// text's cell and the cell's height around it count, as the canvas keeps them.
bool fuori(const Glyph& g, std::initializer_list<int> x, std::initializer_list<int> y, const Colonna& na,
           const Colonna& nc, std::initializer_list<QPoint> punti) {
    const Canvas& c = g.c;
    // A block whose divider starts on the picture shows (nothing does when the canvas cuts nothing).
    const QPoint o = *punti.begin();
    if (!c.wholly_outside(o.x(), o.y(), o.x(), o.y())) return false;
    size_t lungo = 4; // the headings
    for (const Colonna* colonna : {&na, &nc})
        for (const std::string* nome : *colonna)
            lungo = std::max(lungo, nome->size());
    if (lungo > (1 << 16)) return false; // no name is this long: drawn as it is
    const int a = c.text_height({});
    int left = std::min(x) - a, top = std::min(y) - a;
    int right = std::max(x) + c.widest_text(lungo) + a, bottom = std::max(y) + 2 * a;
    const int m = std::max(c.pen.width, 1);
    for (const QPoint& p : punti) {
        left = std::min(left, p.x() - m);
        top = std::min(top, p.y() - m);
        right = std::max(right, p.x() + m);
        bottom = std::max(bottom, p.y() + m);
    }
    return c.wholly_outside(left, top, right, bottom);
}

} // namespace

void disegna_riferimenti_contatti(const Glyph& g) {
    Canvas& c = g.c;
    const CanvasFont salvato = c.font;
    c.font.colour = g.s.get_selezionato() == 1 ? QColor(255, 0, 0) : QColor(0, 0, 0);
    switch (livello_zoom) {
    case 1:
        c.font.name = "Small Fonts";
        c.font.size = 5;
        break;
    case 2:
        c.font.name = "Small Fonts";
        c.font.size = 6;
        break;
    case 5:
        c.font.size = 12;
        break;
    case 6:
        c.font.size = 14;
        break;
    default:
        break;
    }
    static constexpr int sx[6] = {-3, 2, 6, 10, 13, 18};
    static constexpr int dx[6] = {2, 3, 6, 10, 13, 18};
    static constexpr int alto[6] = {-2, -1, 0, 1, 2, 2};
    static constexpr int riga2[6] = {5, 3, 2, 2, 2, 2};
    static constexpr int riga3[6] = {7, 3, 2, 2, 2, 2};
    static constexpr int riga4[6] = {10, 4, 2, 2, 2, 2};
    const int p = per_zoom(sx);
    const Off q{4, 0, per_zoom(dx)};
    // Names of five characters or more shift two pixels left.
    const int x_na = g.at({0, 0, p}).x(), x_na_lungo = g.at({0, 0, p - 2}).x(), x_nc = g.at(q).x();
    const int h = g.at({0, 0.25, 0, per_zoom(alto)}).y();
    const std::array<int, 4> righe{g.at({0, 2, 0, 2}).y(), g.at({0, 3.5, 0, per_zoom(riga2)}).y(),
                                   g.at({0, 5, 0, per_zoom(riga3)}).y(),
                                   g.at({0, 6.5, 0, per_zoom(riga4)}).y()};
    const Off regola_da = livello_zoom == 1 ? Off{0, 2, -3} : Off{0, 2};
    const Off regola_a = livello_zoom == 1 ? Off{8, 2, 3} : Off{8, 2};

    const simbolo& s = g.s;
    const Colonna na = compatta(
        {&s.get_contatto_na_1(), &s.get_contatto_na_2(), &s.get_contatto_na_3(), &s.get_contatto_na_4()});
    const Colonna nc = compatta(
        {&s.get_contatto_nc_1(), &s.get_contatto_nc_2(), &s.get_contatto_nc_3(), &s.get_contatto_nc_4()});

    // Wholly outside the picture, the block is left out but for its last text and the lines after
    // it, which leave the pen where the whole block leaves it.
    if (!fuori(g, {x_na, x_na_lungo, x_nc}, {h, righe[0], righe[1], righe[2], righe[3]}, na, nc,
               {g.at({4, 0}), g.at({4, 12}), g.at(regola_da), g.at(regola_a)})) {
        g.line({4, 0}, {4, 8});
        g.line(regola_da, regola_a);
        if (tag_is(lingua_corrente, "Italiano"))
            c.text_out(x_na, h, "N.A.");
        else if (tag_is(lingua_corrente, "Inglese"))
            c.text_out(x_na, h, "N.O.");
        c.text_out(x_nc, h, "N.C.");
        for (size_t k = 0; k < 4; ++k)
            c.text_out(caratteri(*na[k]) >= 5 ? x_na_lungo : x_na, righe[k], *na[k]);
        for (size_t k = 0; k < 3; ++k)
            c.text_out(x_nc, righe[k], *nc[k]);
    }
    c.text_out(x_nc, righe[3], *nc[3]);

    if (livello_zoom == 2 && (!na[3]->empty() || !nc[3]->empty())) g.line({4, 8}, {4, 9});
    if (livello_zoom == 1) {
        if (!na[2]->empty() || !nc[2]->empty()) g.line({4, 8}, {4, 10});
        if (!na[3]->empty() || !nc[3]->empty()) g.line({4, 10}, {4, 12});
    }
    c.font = salvato;
}
