/*
 * Marks as selected the sheet elements that lie wholly inside a rubber band, one pass per element
 * array. Each public function gives the generic seleziona its array, its slot limit, an in-use
 * test and a lambda that builds the element's box from its position, type and orientation.
 * seleziona checks that box against the band and sets the selection flag when it fits. Boxes are
 * in grid units, except texts and programs, whose pixel boxes are checked against the band scaled
 * by passo_griglia.
 */
#include "editor/band_select.h"

#include <optional>
#include <string>

#include "drawing/sheet_canvas.h"
#include "platform/canvas.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

struct Box {
    int l, t, r, b;
};

// The band in grid units as the caller gives it. Both tests are inclusive on every edge, so a box
// touching the border still counts as inside.
struct Banda {
    int x_min, y_min, x_max, y_max;
    // Box in grid units.
    bool contiene(const Box& k) const { return x_min <= k.l && k.r <= x_max && y_min <= k.t && k.b <= y_max; }
    // Box in pixels.
    bool contiene_pixel(const Box& k) const {
        // The band is scaled up to pixels, not the box scaled down, so pixel boxes are compared
        // without rounding; with a step of 10, band 2..5 covers pixels 20..50.
        const int s = passo_griglia;
        return x_min * s <= k.l && k.r <= x_max * s && y_min * s <= k.t && k.b <= y_max * s;
    }
};

template <typename A, typename InUse, typename BoxOf>
void seleziona(A& a, int limite, const Banda& banda, InUse in_uso, BoxOf box_di, bool pixel = false) {
    // Slot 0 is never visited. The loop stops at the smaller of the caller's limit and the array's
    // real size, so a limit larger than the array cannot index past its end.
    for (int s = 1; s < limite && s < static_cast<int>(a.size()); ++s) {
        auto& e = a[static_cast<size_t>(s)];
        if (!in_uso(e)) continue;
        // A lambda may return nothing for a shape it has no size for; that element is skipped and
        // left as it was.
        const std::optional<Box> k = box_di(e);
        if (k && (pixel ? banda.contiene_pixel(*k) : banda.contiene(*k))) e.set_selezionato(1);
    }
}

auto presente = [](const auto& e) { return e.get_presente() == 1; };
auto nominato = [](const auto& e) { return !e.get_nome().empty(); };

bool uno_di(const std::string& s, std::initializer_list<const char*> l) {
    for (const char* v : l)
        if (s == v) return true;
    return false;
}

} // namespace

void seleziona_linee_nel_riquadro(int a, int b, int c, int d) {
    seleziona(linee, max_linee, {a, b, c, d}, presente, [](const linea& l) {
        return std::optional<Box>{{l.get_x_minimo(), l.get_y_minimo(), l.get_x_massimo(), l.get_y_massimo()}};
    });
}

void seleziona_cilindri_nel_riquadro(int a, int b, int c, int d) {
    seleziona(cilindri, max_cilindri, {a, b, c, d}, nominato, [](const cilindro& k) -> std::optional<Box> {
        const int x = k.get_x(), y = k.get_y();
        const std::string& t = k.get_tipo();
        const std::string& o = k.get_orientamento();
        // Types outside the four named ones are 12 by 4 on the four listed orientations and 4 by
        // 12 otherwise; at (10, 20) on "ori_des_vie_sopra" the box is 10..22 by 20..24.
        if (!uno_di(t, {"triplo", "quadro", "lampada", "motore"})) {
            if (uno_di(o, {"ori_des_vie_sopra", "ori_des_vie_sotto", "ori_sin_vie_sopra", "ori_sin_vie_sotto"}))
                return Box{x, y, x + 12, y + 4};
            return Box{x, y, x + 4, y + 12};
        }
        // For the named types, "destra" gives a box 7 wide centred vertically on y; otherwise it
        // is centred on x, 6 wide for "triplo" and "quadro" and 4 for the rest.
        if (o == "destra") return Box{x, y - 2, x + 7, y + 2};
        if (t == "triplo" || t == "quadro") return Box{x - 3, y, x + 3, y + 7};
        return Box{x - 2, y, x + 2, y + 7};
    });
}

void seleziona_valvole_nel_riquadro(int a, int b, int c, int d) {
    seleziona(valvole, max_valvole, {a, b, c, d}, nominato, [](const valvola& v) -> std::optional<Box> {
        const int x = v.get_x(), y = v.get_y();
        const std::string& o = v.get_orientamento();
        if (v.get_numero_vie() == 10) return o == "sotto" ? Box{x - 2, y, x, y + 6} : Box{x, y - 2, x + 6, y + 2};
        return o == "ori_nor" || o == "ori_cap" ? Box{x, y, x + 8, y + 4} : Box{x, y, x + 4, y + 8};
    });
}

void seleziona_sorgenti_nel_riquadro(int a, int b, int c, int d) {
    seleziona(sorgenti, max_sorgenti, {a, b, c, d}, presente, [](const sorgente& k) -> std::optional<Box> {
        const int x = k.get_x(), y = k.get_y();
        const std::string& o = k.get_orientamento();
        // With polarity "aria" only the four listed orientations have a box; any other orientation
        // returns nothing, so the band never selects that element.
        if (k.get_polarita() == "aria") {
            if (o == "ori_nor") return Box{x - 1, y, x + 1, y + 3};
            if (o == "ori_cap") return Box{x - 1, y - 4, x + 1, y - 1};
            if (o == "ver_sin") return Box{x + 1, y - 1, x + 3, y + 2};
            if (o == "ver_des") return Box{x - 3, y - 1, x - 1, y + 1};
            return std::nullopt;
        }
        return o == "sotto" ? Box{x - 1, y - 4, x + 1, y - 1} : Box{x - 3, y - 1, x - 1, y + 1};
    });
}

void seleziona_giunzioni_nel_riquadro(int a, int b, int c, int d) {
    // A junction is a single point, selected when its (x, y) lies in the band, edges included.
    seleziona(giunzioni, max_giunzioni, {a, b, c, d}, presente,
              [](const giunzione& g) { return std::optional<Box>{{g.get_x(), g.get_y(), g.get_x(), g.get_y()}}; });
}

void seleziona_testi_nel_riquadro(int a, int b, int c, int d) {
    // The shared canvas font is resized to measure each text at its own size. The size in force is
    // saved here and put back after all texts are measured.
    Canvas& canvas = sheet_canvas();
    const int dimensione = canvas.font.size;
    seleziona(
        testi, max_testi, {a, b, c, d},
        [](const labella& t) { return t.get_presente() == 1 && t.get_visibilita() != "tre"; },
        [&](const labella& t) {
            canvas.font.size = t.get_dimensione();
            const int l = t.get_x() * passo_griglia, top = t.get_y() * passo_griglia;
            return std::optional<Box>{{l, top, l + canvas.text_width(t.get_testo()), top + canvas.text_height(t.get_testo())}};
        },
        true);
    canvas.font.size = dimensione;
}

void seleziona_simboli_nel_riquadro(int a, int b, int c, int d) {
    seleziona(simboli, max_simboli, {a, b, c, d}, presente,
              [](const simbolo& k) { return std::optional<Box>{{k.get_x(), k.get_y(), k.get_x(), k.get_y()}}; });
}

void seleziona_logici_nel_riquadro(int a, int b, int c, int d) {
    seleziona(logici, max_logici, {a, b, c, d}, presente, [](const logico& l) -> std::optional<Box> {
        const int x = l.get_x(), y = l.get_y();
        const std::string& t = l.get_tipo();
        const std::string& o = l.get_orientamento();
        if (uno_di(t, {"mem_2", "mem_1", "mem_1_ap", "mem_1_dp"})) return Box{x, y, x + 8, y + 8};
        if (uno_di(t, {"conta_su", "conta_giu", "ritardo_ins", "ritardo_dis", "impulso"}))
            return o == "des" || o == "sin" ? Box{x, y, x + 8, y + 6} : Box{x, y, x + 6, y + 8};
        if (t == "or_press" || t == "and_press")
            return o == "sop" || o == "sot" ? Box{x, y, x + 8, y + 4} : Box{x, y, x + 4, y + 8};
        if (t == "sequenziatore") {
            // A sequencer grows by 4 per unit of famiglia plus one at each end; n = 3 on "sop" at
            // (10, 20) gives 9..23 by 20..24, and any other orientation gives 10..14 by 19..33.
            const int n = l.get_famiglia();
            return o == "sop" || o == "sot" ? Box{x - 1, y, x + 4 * n + 1, y + 4} : Box{x, y - 1, x + 4, y + 4 * n + 1};
        }
        return Box{x, y, x + 4, y + 4};
    });
}

void seleziona_programmi_nel_riquadro(int a, int b, int c, int d) {
    seleziona(
        programmi, max_programmi, {a, b, c, d}, presente,
        [](const programma& p) {
            const int s = passo_griglia;
            const int l = p.get_x() * s, r = l + 7 * p.get_larghezza() * s, y1 = (p.get_y() - 1) * s;
            int base = y1 + 8 * s;
            // The baseline below y1 depends on livello_zoom, and unlisted levels keep 8 steps;
            // with s = 10 and y = 5, y1 is 40, base is 120, top 50 and bottom 90.
            switch (livello_zoom) {
            case 1: base = y1 + 13 * s; break;
            case 2: base = static_cast<int>(y1 + 9 * s + 0.5 * s + 2.0); break;
            case 4: base = y1 + 8 * s - 6; break;
            case 5: base = y1 + 6 * s + 9; break;
            case 6: base = y1 + 6 * s + 4; break;
            default: break;
            }
            // The box spans from 7 to 3 steps above the baseline. Level 1 subtracts 4 more steps
            // from both edges, and levels 5 and 6 add one and a half steps, truncated.
            int top = base - 7 * s, bottom = base - 3 * s;
            if (livello_zoom == 1) {
                top -= 4 * s;
                bottom -= 4 * s;
            } else if (livello_zoom == 5 || livello_zoom == 6) {
                top = static_cast<int>(top + 1.5 * s);
                bottom = static_cast<int>(bottom + 1.5 * s);
            }
            return std::optional<Box>{{l, top, r, bottom}};
        },
        true);
}

void seleziona_chiamate_nel_riquadro(int a, int b, int c, int d) {
    seleziona(chiamate, max_chiamate, {a, b, c, d}, presente, [](const chiamata& k) {
        return std::optional<Box>{{k.get_x(), k.get_y() - 3, k.get_x() + 14, k.get_y() + 1}};
    });
}

void seleziona_pulsanti_nel_riquadro(int a, int b, int c, int d) {
    // Buttons of type "cablato" are never selected. Of the others, only modes "mono" (3 by 3) and
    // "bista" (4 by 4) have a box.
    seleziona(
        pulsanti, max_pulsanti, {a, b, c, d},
        [](const pulsante& p) { return p.get_tipo() != "cablato" && p.get_presente() == 1; },
        [](const pulsante& p) -> std::optional<Box> {
            const int x = p.get_x(), y = p.get_y();
            if (p.get_modo() == "mono") return Box{x, y, x + 3, y + 3};
            if (p.get_modo() == "bista") return Box{x, y, x + 4, y + 4};
            return std::nullopt;
        });
}

void seleziona_lampade_nel_riquadro(int a, int b, int c, int d) {
    seleziona(
        lampade, max_lampade, {a, b, c, d},
        [](const lampada& l) {
            const std::string& t = l.get_tipo();
            return t != "cablato" && t != "temporizzatore" && t != "contatore" && l.get_presente() == 1;
        },
        [](const lampada& l) { return std::optional<Box>{{l.get_x(), l.get_y(), l.get_x() + 2, l.get_y() + 2}}; });
}

void seleziona_nel_riquadro(int a, int b, int c, int d) {
    seleziona_linee_nel_riquadro(a, b, c, d);
    seleziona_cilindri_nel_riquadro(a, b, c, d);
    seleziona_valvole_nel_riquadro(a, b, c, d);
    seleziona_sorgenti_nel_riquadro(a, b, c, d);
    seleziona_giunzioni_nel_riquadro(a, b, c, d);
    seleziona_testi_nel_riquadro(a, b, c, d);
    seleziona_simboli_nel_riquadro(a, b, c, d);
    seleziona_logici_nel_riquadro(a, b, c, d);
    seleziona_programmi_nel_riquadro(a, b, c, d);
    seleziona_chiamate_nel_riquadro(a, b, c, d);
    seleziona_pulsanti_nel_riquadro(a, b, c, d);
    seleziona_lampade_nel_riquadro(a, b, c, d);
}
