/*
 * Places the name and two limit-switch labels of a cilindri entry beside it, by the body direction
 * its orientation tag names. Each public placer checks the index and hands posiziona an offset
 * table. posiziona adds the table's entry along the body and sets the other coordinate h - 1 units
 * off the element. riposiziona_etichette_cilindro takes h from the sheet font and the orientation
 * from the record, and moves only the labels marked present.
 */
#include "drawing/actuator_label_placement.h"
#include "drawing/tag.h"

#include "model/store.h"
#include "platform/canvas.h"
#include "platform/canvas_fonts.h"

namespace {

// The body direction read from an orientation tag. It is nessuno for any tag outside the eight,
// and then the label is not moved.
enum class Corpo { destra, sinistra, su, giu, nessuno };

Corpo corpo(const std::string& o) {
    if (tag_is(o, "ori_des_vie_sopra") || tag_is(o, "ori_des_vie_sotto")) return Corpo::destra;
    if (tag_is(o, "ori_sin_vie_sopra") || tag_is(o, "ori_sin_vie_sotto")) return Corpo::sinistra;
    if (tag_is(o, "ver_sop_vie_sinistra") || tag_is(o, "ver_sop_vie_destra")) return Corpo::su;
    if (tag_is(o, "ver_sot_vie_sinistra") || tag_is(o, "ver_sot_vie_destra")) return Corpo::giu;
    return Corpo::nessuno;
}

// Offsets along the body, grid units, for rod right, rod left, rod up and rod down. Labels sit
// h - 1 units above a horizontal body and left of a vertical one.
struct Scarti {
    int destra, sinistra, su, giu;
};
// Example: a rod-right cylinder at (40, 20) with h 4 gets its name label at (38, 17) and its first
// switch label at (53, 17).
constexpr Scarti nome{-2, 14, 13, -2};
constexpr Scarti primo{13, -3, -3, 13};
constexpr Scarti secondo{20, -10, -10, 20};

void posiziona(labella& l, const cilindro& c, int h, const std::string& orientamento, const Scarti& s) {
    const int X = c.get_x(), Y = c.get_y();
    switch (corpo(orientamento)) {
    case Corpo::destra:
        l.set_x(X + s.destra);
        l.set_y(Y - h + 1);
        break;
    case Corpo::sinistra:
        l.set_x(X + s.sinistra);
        l.set_y(Y - h + 1);
        break;
    case Corpo::su:
        l.set_x(X - h + 1);
        l.set_y(Y + s.su);
        break;
    case Corpo::giu:
        l.set_x(X - h + 1);
        l.set_y(Y + s.giu);
        break;
    case Corpo::nessuno:
        break;
    }
}

// Index 0 is never placed; valid entries run from 1 to max_cilindri - 1.
bool valido(int indice) {
    return indice >= 1 && indice < max_cilindri;
}

} // namespace

void posiziona_etichetta_cilindro(int indice, int h, const std::string& orientamento) {
    if (!valido(indice)) return;
    const cilindro& c = cilindri[static_cast<size_t>(indice)];
    // No rule places the name of a lamp or a motor: its dialog or the placement step does.
    if (tag_is(c.get_tipo(), "lampada") || tag_is(c.get_tipo(), "motore")) return;
    posiziona(etichette_nome_cilindro[static_cast<size_t>(indice)], c, h, orientamento, nome);
}

void posiziona_etichetta_primo_finecorsa(int indice, int h, const std::string& orientamento) {
    if (!valido(indice)) return;
    posiziona(etichette_primo_finecorsa[static_cast<size_t>(indice)], cilindri[static_cast<size_t>(indice)],
              h, orientamento, primo);
}

void posiziona_etichetta_secondo_finecorsa(int indice, int h, const std::string& orientamento) {
    if (!valido(indice)) return;
    posiziona(etichette_secondo_finecorsa[static_cast<size_t>(indice)], cilindri[static_cast<size_t>(indice)],
              h, orientamento, secondo);
}

// Integer division drops an odd pixel's half, so a height of 13 gives 6.
int meta_altezza_carattere(const Canvas& foglio) {
    // Font heights are given in points: the pixel height at the screen's resolution.
    return font_pixel_size(foglio.font.size, screen_dpi) / 2;
}

// Labels not marked present keep their stored place.
void riposiziona_etichette_cilindro(const Canvas& foglio, int indice) {
    if (!valido(indice)) return;
    const size_t s = static_cast<size_t>(indice);
    const std::string orientamento = cilindri[s].get_orientamento();
    const int h = meta_altezza_carattere(foglio);
    if (etichette_nome_cilindro[s].get_presente() == 1) posiziona_etichetta_cilindro(indice, h, orientamento);
    if (etichette_primo_finecorsa[s].get_presente() == 1)
        posiziona_etichetta_primo_finecorsa(indice, h, orientamento);
    if (etichette_secondo_finecorsa[s].get_presente() == 1)
        posiziona_etichetta_secondo_finecorsa(indice, h, orientamento);
}
