/*
 * Hit tests for pneumatic symbols and for sources and poles. Each starts from the element's grid
 * position times passo_griglia and uses a shape chosen by its kind and orientation.
 * colpisce_simbolo takes a box size in grid steps from the symbol kind and tests the point inside
 * it, edges included. colpisce_sorgente builds a body rectangle around a reference point moved by
 * the zoom level. When the point misses the body, it tests a three-pixel-wide stem between the
 * anchor and the body.
 */
#include "editor/source_symbol_hits.h"

#include <string>

#include "model/store.h"
#include "sheet/globals.h"

namespace {

bool uno_di(const std::string& s, std::initializer_list<const char*> l) {
    for (const char* v : l)
        if (s == v) return true;
    return false;
}

// The cast truncates toward zero, so each fractional bound below loses its fraction.
int t(double v) {
    return static_cast<int>(v);
}

// Shift of the reference point away from the anchor at zoom levels other than 3, in pixels (for
// the orientations whose body lies below or to the right of the anchor; the others mirror it).
int spostamento_livello() {
    // Any level other than 1, 2 and 3 gives -5, including 0.
    switch (livello_zoom) {
    case 1: return 2;
    case 2: return -2;
    case 3: return 0;
    default: return -5;
    }
}

} // namespace

u8 colpisce_simbolo(int i, int a, int b) {
    // Slot 0 and slots out of range give 0 before any indexing.
    if (i < 1 || i >= max_simboli) return 0;
    const simbolo& k = simboli[static_cast<size_t>(i)];
    if (k.get_famiglia() != "PN") return 0;
    const int s = passo_griglia;
    int left = k.get_x() * s, top = k.get_y() * s;
    const std::string& tipo = k.get_tipo();
    const bool girato = k.get_orientamento() == "des" || k.get_orientamento() == "sin";
    int w = 0, h = 0;
    // The pair is the sideways size. For the kinds that turn, an upright symbol swaps it: a
    // pressure switch is 4 by 6 steps when turned and 6 by 4 when not.
    auto coppia = [&](int gw, int gh, bool gira) {
        w = gw;
        h = gh;
        if (gira && !girato) std::swap(w, h);
    };
    if (tipo == "pressost") coppia(4, 6, true);
    else if (tipo == "serbat") coppia(10, 4, true);
    else if (uno_di(tipo, {"motor", "compress"})) {
        coppia(4, 4, false);
        // A turned motor or compressor box starts one step lower.
        if (girato) top += s;
    } else if (tipo == "manom") {
        coppia(3, 3, false);
        if (girato) left += s;
    } else if (uno_di(tipo, {"valv_sic", "valv_seq_1", "valv_seq_2", "valv_reg", "filtro", "fil_con_man", "fil_con_aut",
                             "lubri", "essic", "raff", "risc", "con_man", "con_aut", "ape_pil", "chiu_pil"}))
        coppia(4, 4, false);
    else if (uno_di(tipo, {"stro_uni_reg", "stro_uni_no"})) coppia(8, 5, true);
    else if (tipo == "silenzio") coppia(7, 2, true);
    else if (tipo == "frml") coppia(8, 4, true);
    else if (tipo == "crox") coppia(8, 8, false);
    else if (uno_di(tipo, {"stro_bid_reg", "stro_bid_no", "far_na", "far_nc"})) coppia(8, 2, true);
    else if (tipo == "non_rit") {
        coppia(8, 2, true);
        // An upright check valve's box starts one step left of its anchor.
        if (!girato) left -= s;
    } else if (tipo == "sca_rap") coppia(4, 8, true);
    else return 0;
    // Both edges count. With a step of 10 and x = 5, a 4-step-wide box covers pixels 50 to 90.
    return left <= a && a <= left + w * s && top <= b && b <= top + h * s ? 1 : 0;
}

u8 colpisce_sorgente(int i, int a, int b) {
    if (i < 1 || i >= max_sorgenti) return 0;
    const sorgente& k = sorgenti[static_cast<size_t>(i)];
    // The step is taken as a double so that the fractional multiples below work out before t
    // truncates them.
    const double s = passo_griglia;
    const int x0 = k.get_x() * passo_griglia, y0 = k.get_y() * passo_griglia;
    const std::string& o = k.get_orientamento();
    const bool aria = k.get_polarita() == "aria";
    const bool lettera = !aria && k.get_forma() == "let";
    const int d = spostamento_livello();
    int F = 0, G = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    bool verticale = true; // the stem runs up or down from the anchor
    bool corpo_dopo = true; // the body lies below (or right of) the anchor
    // With a step of 10, zoom 3 (d = 0) and anchor (100, 200): F = 111 and G = 200. The body is x
    // 92 to 109 and y 211 to 228, and the stem runs down x 99 to 101 from y 200 to 211.
    if (aria && o == "ori_nor") {
        F = x0 + t(s) + 1, G = y0 + d;
        x1 = t(F - 1.75 * s - 1), x2 = t(F - 0.25 * s + 1), y1 = t(G + 1.25 * s - 1), y2 = t(G + 2.75 * s + 1);
    } else if ((aria && o == "ori_cap") || (lettera && o == "sotto")) {
        F = x0 + t(s) + 1, G = y0 - d;
        x1 = t(F - 1.75 * s - 1), x2 = t(F - 0.25 * s + 1), y1 = t(G - 2.75 * s - 1), y2 = t(G - 1.25 * s + 1);
        corpo_dopo = false;
    } else if (aria && o == "ver_sin") {
        F = x0 + d, G = y0 + t(s) + 1;
        x1 = t(F + 1.25 * s - 1), x2 = t(F + 2.75 * s + 1), y1 = t(G - 1.75 * s - 1), y2 = t(G - 0.25 * s + 1);
        verticale = false;
    } else if ((aria && o == "ver_des") || (lettera && o == "destra")) {
        F = x0 - d, G = y0 + t(s) + 1;
        x1 = t(F - 2.75 * s - 1), x2 = t(F - 1.25 * s + 1), y1 = t(G - 1.75 * s - 1), y2 = t(G - 0.25 * s + 1);
        verticale = false;
        corpo_dopo = false;
    } else if (!aria && !lettera && o == "sotto") {
        F = x0 + t(s) + 1, G = y0 - d;
        x1 = t(F - 2.75 * s - 1), x2 = t(F + 0.75 * s + 1), y1 = t(G - 5.75 * s - 1), y2 = t(G - 2.25 * s + 1);
        corpo_dopo = false;
    } else if (!aria && !lettera && o == "destra") {
        F = x0 - d, G = y0 + t(s) + 1;
        x1 = t(F - 5.75 * s - 1), x2 = t(F - 2.2 * s + 1), y1 = t(G - 2.75 * s - 1), y2 = t(G + 0.75 * s + 1);
        verticale = false;
        corpo_dopo = false;
    } else {
        return 0;
    }
    // The body is tested first, so a point on it hits whatever the stem test would say.
    if (x1 <= a && a <= x2 && y1 <= b && b <= y2) return 1;
    if (verticale) {
        // The stem runs from the anchor to the body's nearer edge: from y0 to y1 when the body is
        // below, from y2 to y0 when it is above.
        const int da = corpo_dopo ? y0 : y2, a_ = corpo_dopo ? y1 : y0;
        return a >= x0 - 1 && a <= x0 + 1 && b >= da && b <= a_ ? 1 : 0;
    }
    const int da = corpo_dopo ? x0 : x2, a_ = corpo_dopo ? x1 : x0;
    // A horizontal stem spans the three rows y0 - 1 to y0 + 1 between the anchor and the body.
    return b >= y0 - 1 && b <= y0 + 1 && a >= da && a <= a_ ? 1 : 0;
}
