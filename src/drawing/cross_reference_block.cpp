// The contact cross-reference block: a two-column table of the normally-open and normally-closed
// contacts of a relay coil, names written by hand.
#include <array>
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
    g.line({4, 0}, {4, 8});
    if (livello_zoom == 1)
        g.line({0, 2, -3}, {8, 2, 3});
    else
        g.line({0, 2}, {8, 2});

    static constexpr int sx[6] = {-3, 2, 6, 10, 13, 18};
    static constexpr int dx[6] = {2, 3, 6, 10, 13, 18};
    static constexpr int alto[6] = {-2, -1, 0, 1, 2, 2};
    static constexpr int riga2[6] = {5, 3, 2, 2, 2, 2};
    static constexpr int riga3[6] = {7, 3, 2, 2, 2, 2};
    static constexpr int riga4[6] = {10, 4, 2, 2, 2, 2};
    const int p = per_zoom(sx);
    const Off q{4, 0, per_zoom(dx)};
    auto x_di = [&](Off o) { return g.at(o).x(); };
    const int h = g.at({0, 0.25, 0, per_zoom(alto)}).y();
    const std::array<Off, 4> righe{Off{0, 2, 0, 2}, Off{0, 3.5, 0, per_zoom(riga2)},
                                   Off{0, 5, 0, per_zoom(riga3)}, Off{0, 6.5, 0, per_zoom(riga4)}};
    if (tag_is(lingua_corrente, "Italiano"))
        c.text_out(x_di({0, 0, p}), h, "N.A.");
    else if (tag_is(lingua_corrente, "Inglese"))
        c.text_out(x_di({0, 0, p}), h, "N.O.");
    c.text_out(x_di(q), h, "N.C.");

    const simbolo& s = g.s;
    const Colonna na = compatta(
        {&s.get_contatto_na_1(), &s.get_contatto_na_2(), &s.get_contatto_na_3(), &s.get_contatto_na_4()});
    const Colonna nc = compatta(
        {&s.get_contatto_nc_1(), &s.get_contatto_nc_2(), &s.get_contatto_nc_3(), &s.get_contatto_nc_4()});
    for (size_t k = 0; k < 4; ++k) {
        const int y = g.at(righe[k]).y();
        const int spinta = caratteri(*na[k]) >= 5 ? -2 : 0;
        c.text_out(x_di({0, 0, p + spinta}), y, *na[k]);
    }
    for (size_t k = 0; k < 4; ++k)
        c.text_out(x_di(q), g.at(righe[k]).y(), *nc[k]);

    if (livello_zoom == 2 && (!na[3]->empty() || !nc[3]->empty())) g.line({4, 8}, {4, 9});
    if (livello_zoom == 1) {
        if (!na[2]->empty() || !nc[2]->empty()) g.line({4, 8}, {4, 10});
        if (!na[3]->empty() || !nc[3]->empty()) g.line({4, 10}, {4, 12});
    }
    c.font = salvato;
}
