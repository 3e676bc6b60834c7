/*
 * Tests whether a press falls on an element of the sheet, with one function per kind of element.
 * Each test reads the element's record by slot and builds a rectangle (Regione). The rectangle
 * comes from the grid position scaled by passo_griglia or modulo_griglia, the element's type and
 * orientation, and the zoom level; the test answers 1 when the press lies inside it. Every test
 * except the line test first clears its kind's moving flag and index. Each returns 0 for a slot
 * outside 1 to the kind's limit less one, or for a type or orientation it does not know. Lines are
 * tested segment by segment, and prima_linea_libera hands out the next unused line slot.
 */
#include "editor/hit_tests.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "sheet/globals.h"
#include "drawing/actuator_widths.h"
#include "drawing/pick_measures.h"
#include "editor/picking_records.h"
#include "model/store.h"

namespace {

// Short name so each region's rows can add the vertical offset inline.
constexpr int V = scarto_verticale;

// Closed interval, bounds included, unlike tra below; Regione uses it, so a press exactly on a
// region's edge counts as a hit.
bool dentro(double v, double da, double a) {
    return v >= da && v <= a;
}
// Open interval: the bounds themselves are not hit.
bool tra(int v, int da, int a) {
    return v > da && v < a;
}

// A rectangle in sheet pixels, x1 to x2 across and y1 to y2 down. It holds doubles so that
// fractional corrections such as -1.5 grid steps are kept. A rectangle with x1 > x2 or y1 > y2
// contains nothing.
struct Regione {
    double x1, x2, y1, y2;
    bool contiene(int px, int py) const { return dentro(px, x1, x2) && dentro(py, y1, y2); }
};

u8 esito(bool colpito) {
    return colpito ? 1 : 0;
}

// True when t equals one of the tags; an empty list gives false.
bool uno_di(const std::string& t, std::initializer_list<const char*> tags) {
    return std::any_of(tags.begin(), tags.end(), [&](const char* s) { return t == s; });
}

// Slot 0 is never tested: valid slots run from 1 to limite - 1.
bool slot_valido(int i, int limite) {
    return i >= 1 && i < limite;
}

// Zoom level clamped to 1..6, so that zoom() - 1 can index the six-entry per-zoom tables.
int zoom() {
    return std::clamp(livello_zoom, 1, 6);
}

// Leads and body of the electric symbols kept in `cilindro` records. `sotto` chooses the upright
// layout (leads above and below); `corpo_da`/`corpo_a` bound the upright body, `con_corpo` false
// leaves the body out.
bool simbolo_elettrico(bool sotto, int xs, int ys, int px, int py, int corpo_da, int corpo_a,
                       bool con_corpo) {
    // Upright layout, with s = 10 and V = 0: the body spans rows ys+20 to ys+50, exclusive. The
    // lead above spans ys to ys+20 and the lead below ys+50 to ys+70, each within 2 pixels of the
    // axis xs.
    const int s = passo_griglia;
    if (sotto) {
        const bool corpo = con_corpo && tra(px, corpo_da, corpo_a) && tra(py, ys + 2 * s + V, ys + 5 * s + V);
        const bool asse = dentro(px, xs - 2, xs + 2);
        const bool sopra = asse && tra(py, ys + V, ys + 2 * s + V);
        const bool sotto_corpo = asse && tra(py, ys + 5 * s + V, ys + 7 * s + V);
        return corpo || sopra || sotto_corpo;
    }
    // Lying layout: the body lies between xs+2s and xs+5s across and 2 steps either side of row
    // ys+V. The leads are 2-step stretches left and right of it, within 2 pixels of that row. The
    // body bounds and con_corpo are not read in this branch.
    const bool corpo = tra(px, xs + 2 * s, xs + 5 * s) && tra(py, ys + V - 2 * s, ys + V + 2 * s);
    const bool riga = tra(py, ys + V - 2, ys + V + 2);
    const bool sinistro = dentro(px, xs, xs + 2 * s) && riga;
    const bool destro = dentro(px, xs + 5 * s, xs + 7 * s) && riga;
    return corpo || sinistro || destro;
}

} // namespace

// The box starts 3 grid steps below the lamp's y and is shifted by the per-zoom correction. With s
// = 10 at zoom 1, a "cablato" lamp at (2, 4) spans x 20..50 and y 110..140.
u8 clic_su_lampada(int i, int px, int py) {
    lampada_in_movimento = 0;
    indice_lampada_in_movimento = 0;
    if (!slot_valido(i, max_lampade)) return 0;
    const lampada& l = lampade[static_cast<size_t>(i)];
    const int s = passo_griglia;
    const int x = l.get_x(), y = l.get_y();
    static constexpr double correzione[6] = {4, 2, 0, -1, -1.5, -2}; // grid steps, by zoom level
    const double d = correzione[zoom() - 1] * s;
    const std::string& tipo = l.get_tipo();
    int larghezza = 0, altezza = 3;
    if (tipo == "plc") {
        larghezza = 2;
        altezza = 2;
    } else if (tipo == "cablato") {
        larghezza = 3;
    } else if (tipo == "contatore" || tipo == "temporizzatore") {
        // Counter and timer boxes are as wide as the drawn name, in whole grid steps, plus one
        // step.
        larghezza = indicator_name_width(l.get_nome()) / s + 1;
    } else {
        // Any other lamp type is never hit.
        return 0;
    }
    const Regione r{double(x * s), double((x + larghezza) * s), (y + 3) * s + d, (y + 3 + altezza) * s + d};
    return esito(r.contiene(px, py));
}

// The top and the bottom take separate per-zoom corrections. At zoom 3 both are 0, so a "mono"
// button spans rows (y+3)s to (y+6)s and 3 steps across.
u8 clic_su_pulsante(int i, int px, int py) {
    pulsante_in_movimento = 0;
    indice_pulsante_in_movimento = 0;
    if (!slot_valido(i, max_pulsanti)) return 0;
    const pulsante& b = pulsanti[static_cast<size_t>(i)];
    const int s = passo_griglia;
    const int x = b.get_x(), y = b.get_y();
    static constexpr int alto[6] = {4, 1, 0, -1, -2, -3}; // grid steps, by zoom level
    static constexpr int basso[6] = {4, 1, 0, 0, 0, -1};
    const int a = alto[zoom() - 1] * s, c = basso[zoom() - 1] * s;
    int w = 0, h = 0;
    if (b.get_modo() == "mono") {
        w = 3;
        h = 6;
    } else if (b.get_modo() == "bista") {
        w = 4;
        h = 7;
    } else {
        return 0;
    }
    const Regione r{double(x * s), double((x + w) * s), double((y + 3) * s + a), double((y + h) * s + c)};
    return esito(r.contiene(px, py));
}

u8 clic_su_chiamata(int i, int px, int py) {
    chiamata_in_movimento = 0;
    indice_chiamata_in_movimento = 0;
    if (!slot_valido(i, max_chiamate)) return 0;
    const chiamata& k = chiamate[static_cast<size_t>(i)];
    const int s = passo_griglia;
    // A fixed box reaching from one to fourteen steps right of the record's position and from one
    // to five steps below it, the same at every zoom.
    const Regione r{double((k.get_x() + 1) * s), double((k.get_x() + 14) * s), double((k.get_y() + 1) * s),
                    double((k.get_y() + 5) * s)};
    return esito(r.contiene(px, py));
}

u8 clic_su_programma(int i, int px, int py) {
    programma_in_movimento = 0;
    indice_programma_in_movimento = 0;
    if (!slot_valido(i, max_programmi)) return 0;
    const programma& p = programmi[static_cast<size_t>(i)];
    const int s = passo_griglia;
    const int xs = p.get_x() * s;
    const int y1 = (p.get_y() - 1) * s;
    int fondo = 0;
    // The bottom edge is measured from one step above the record, with per-zoom pixel tweaks. The
    // box is always 4 steps tall and 7 steps wide per unit of get_larghezza. For example, with s =
    // 10 and y = 5 at zoom 3, the rows run from 80 to 120.
    switch (zoom()) {
    case 1:
        fondo = y1 + 13 * s;
        break;
    case 2:
        fondo = static_cast<int>(y1 + 9.5 * s + 2);
        break;
    case 3:
        fondo = y1 + 8 * s;
        break;
    case 4:
        fondo = y1 + 8 * s - 6;
        break;
    case 5:
        fondo = y1 + 6 * s + 9;
        break;
    default:
        fondo = y1 + 6 * s + 4;
        break;
    }
    const Regione r{double(xs), double(xs + 7 * p.get_larghezza() * s), double(fondo - 4 * s), double(fondo)};
    return esito(r.contiene(px, py));
}

u8 clic_su_cilindro(int i, int px, int py) {
    cilindro_in_movimento = 0;
    indice_cilindro_in_movimento = 0;
    if (!slot_valido(i, max_cilindri)) return 0;
    const cilindro& c = cilindri[static_cast<size_t>(i)];
    const int s = passo_griglia, M = modulo_griglia;
    const int xs = c.get_x() * s, ys = c.get_y() * s;
    const std::string& tipo = c.get_tipo();
    const std::string& ori = c.get_orientamento();
    // "triplo" and "quadro" are tested as electric symbols; the body's half width comes from
    // coil_box_half_width.
    if (tipo == "triplo" || tipo == "quadro") {
        const int w = coil_box_half_width(i);
        const std::string& k = c.get_primo_finecorsa();
        int da = xs - w, a = xs + w;
        bool con_corpo = true;
        if (tipo == "triplo") {
            // Timer coils get a body from 6 steps left to 3 steps right of xs. "mono", "set" and
            // "reset" keep the measured width. Any other get_primo_finecorsa value leaves only the
            // leads to hit.
            if (uno_di(k, {"timer_off", "timer_on", "timer_impulso"})) {
                da = xs - 6 * s;
                a = xs + 3 * s;
            } else if (!uno_di(k, {"mono", "set", "reset"})) {
                con_corpo = false;
            }
        }
        return esito(simbolo_elettrico(ori == "sotto", xs, ys, px, py, da, a, con_corpo));
    }
    // Lamps and motors are upright when regione is "Europa", with a body 2 steps either side of
    // xs.
    if (tipo == "lampada" || tipo == "motore")
        return esito(simbolo_elettrico(regione == "Europa", xs, ys, px, py, xs - 2 * s, xs + 2 * s, true));
    Regione r{};
    // Other cylinders: lying orientations take 3 modules across by 1 down, upright ones 1 across
    // by 3 down. An unknown orientation is never hit.
    if (uno_di(ori, {"ori_des_vie_sopra", "ori_des_vie_sotto", "ori_sin_vie_sopra", "ori_sin_vie_sotto"}))
        r = {double(xs), double(xs + 3 * M), double(ys + V), double(ys + M + V)};
    else if (uno_di(ori, {"ver_sop_vie_sinistra", "ver_sop_vie_destra", "ver_sot_vie_sinistra",
                          "ver_sot_vie_destra"}))
        r = {double(xs), double(xs + M), double(ys + V), double(ys + 3 * M + V)};
    else
        return 0;
    return esito(r.contiene(px, py));
}

u8 clic_su_valvola(int i, int px, int py) {
    valvola_in_movimento = 0;
    indice_valvola_in_movimento = 0;
    if (!slot_valido(i, max_valvole)) return 0;
    const valvola& v = valvole[static_cast<size_t>(i)];
    const int s = passo_griglia, M = modulo_griglia;
    const double xs = v.get_x() * s, ys = v.get_y() * s;
    const std::string& ori = v.get_orientamento();
    const std::string& comando = v.get_comando_sinistro();
    Regione r{};
    // Valves with 10 ways use grid-step boxes chosen by orientation and left command. A manual
    // command (PULSANTE or LEVA) widens the "sotto" box one step further left. Lying manual type A
    // reaches 2 steps higher than type B.
    if (v.get_numero_vie() == 10) {
        const bool manuale = comando == "PULSANTE" || comando == "LEVA";
        if (ori == "sotto")
            r = {manuale ? xs - 2 * s : xs - s, xs + s, ys + V, ys + 6 * s + V};
        else if (manuale && v.get_tipo() == "A")
            r = {xs + s, xs + 6 * s, ys - 4 * s + V, ys + s + V};
        else if (manuale && v.get_tipo() == "B")
            r = {xs + s, xs + 6 * s, ys - 2 * s + V, ys + s + V};
        else if (comando == "CONTATTO")
            r = {xs + s, xs + 6 * s, ys - 2 * s + V, ys + 2 * s + V};
        else
            r = {xs, xs + 6 * s, ys - s + V, ys + s + V};
    } else if (v.get_numero_posizioni() == 3) {
        // Three-position valves: lying boxes are 3 modules wide, with "ori_cap" starting one
        // module left of xs. "ver_sin" starts one module above ys. Unknown orientations are never
        // hit.
        if (ori == "ori_nor")
            r = {xs, xs + 3 * M, ys + V, ys + M + V};
        else if (ori == "ori_cap")
            r = {xs - M, xs + 2 * M, ys + V, ys + M + V};
        else if (ori == "ver_des")
            r = {xs, xs + M, ys + V, ys + 3 * M + V};
        else if (ori == "ver_sin")
            r = {xs, xs + M, ys - M + V, ys + 2 * M + V};
        else
            return 0;
    } else if (ori == "ori_nor" || ori == "ori_cap") {
        // Other valves: 2 modules by 1 when lying; any orientation other than the two lying ones
        // gets 1 module by 2.
        r = {xs, xs + 2 * M, ys + V, ys + M + V};
    } else {
        r = {xs, xs + M, ys + V, ys + 2 * M + V};
    }
    return esito(r.contiene(px, py));
}

u8 clic_su_giunzione(int i, int px, int py) {
    giunzione_in_movimento = 0;
    indice_giunzione_in_movimento = 0;
    if (!slot_valido(i, max_giunzioni)) return 0;
    const giunzione& g = giunzioni[static_cast<size_t>(i)];
    const double xs = g.get_x() * passo_griglia, ys = g.get_y() * passo_griglia;
    // A 6-pixel square centred on the junction's point, the same at every zoom.
    return esito(Regione{xs - 3, xs + 3, ys + V - 3, ys + V + 3}.contiene(px, py));
}

u8 clic_su_sequenziatore(int i, int px, int py) {
    sequenziatore_in_movimento = 0;
    indice_sequenziatore_in_movimento = 0;
    if (!slot_valido(i, max_logici)) return 0;
    const logico& l = logici[static_cast<size_t>(i)];
    // Only "sequenziatore" records are hit. The box grows by one module per unit of get_famiglia
    // along the orientation, plus a step of margin at each end. With M = 30, s = 10 and n = 4
    // lying, it runs from xs-10 to xs+130.
    if (l.get_tipo() != "sequenziatore") return 0;
    const int s = passo_griglia, M = modulo_griglia;
    const double xs = l.get_x() * s, ys = l.get_y() * s;
    const int n = l.get_famiglia();
    const bool orizzontale = l.get_orientamento() == "sot" || l.get_orientamento() == "sop";
    const Regione r = orizzontale ? Regione{xs - s, xs - s + n * M + 2 * s, ys + V, ys + M + V}
                                  : Regione{xs, xs + M, ys - s + V, ys - s + n * M + 2 * s + V};
    return esito(r.contiene(px, py));
}

u8 clic_su_porta_logica(int i, int px, int py) {
    logico_in_movimento = 0;
    indice_logico_in_movimento = 0;
    if (!slot_valido(i, max_logici)) return 0;
    const logico& l = logici[static_cast<size_t>(i)];
    const std::string& t = l.get_tipo();
    // Types tested by the memory, sequencer, counter and timer functions, and families 4 and 5,
    // are left to those functions.
    if (uno_di(t, {"mem_2", "mem_1", "mem_1_ap", "mem_1_dp", "sequenziatore", "conta_su", "conta_giu",
                   "conta_doppio", "ritardo_ins_uno", "ritardo_dis_uno", "ritardo_doppio", "impulso",
                   "ritardo_ins", "ritardo_dis", "ton", "tof", "rto"}) ||
        l.get_famiglia() == 4 || l.get_famiglia() == 5)
        return 0;
    const int M = modulo_griglia;
    const double xs = l.get_x() * passo_griglia, ys = l.get_y() * passo_griglia;
    Regione r{xs, xs + M, ys + V, ys + M + V};
    // Press gates take two modules along their orientation.
    if (t == "or_press" || t == "and_press") {
        const bool orizzontale = l.get_orientamento() == "sop" || l.get_orientamento() == "sot";
        r = orizzontale ? Regione{xs, xs + 2 * M, ys + V, ys + M + V}
                        : Regione{xs, xs + M, ys + V, ys + 2 * M + V};
    }
    return esito(r.contiene(px, py));
}

u8 clic_su_contatore(int i, int px, int py) {
    contatore_in_movimento = 0;
    indice_contatore_in_movimento = 0;
    if (!slot_valido(i, max_logici)) return 0;
    const logico& l = logici[static_cast<size_t>(i)];
    const std::string& t = l.get_tipo();
    const int f = l.get_famiglia();
    // A counter is a record of family 4 or 5 or one of the three "conta_" types. The box then
    // follows the family, and only family 1 turns with the orientation.
    if (!(f == 4 || f == 5 || uno_di(t, {"conta_su", "conta_giu", "conta_doppio"}))) return 0;
    const int s = passo_griglia, M = modulo_griglia;
    const double xs = l.get_x() * s, ys = l.get_y() * s;
    // Shared by families 2 and 4 and by the one-way counters of family 3.
    const Regione famiglia_2{xs, xs + M + 2 * s, ys + V, ys + 2 * M + s + V};
    Regione r{};
    if (f == 1) {
        const bool orizzontale = l.get_orientamento() == "sop" || l.get_orientamento() == "sot";
        r = orizzontale ? Regione{xs, xs + M + 2 * s, ys + V, ys + 2 * M + V}
                        : Regione{xs, xs + 2 * M, ys + V, ys + M + 2 * s + V};
    } else if (f == 2 || f == 4 || (f == 3 && (t == "conta_su" || t == "conta_giu"))) {
        r = famiglia_2;
    } else if (f == 3 && t == "conta_doppio") {
        // A two-way counter of family 3 is 5 modules and 3 steps tall.
        r = {xs, xs + M + 2 * s, ys + V, ys + 5 * M + 3 * s + V};
    } else if (f == 5) {
        r = {xs, xs + M + 2 * s, ys + V, ys + 2 * M + 3 * s + V};
    } else {
        // Any other family is never hit.
        return 0;
    }
    return esito(r.contiene(px, py));
}

u8 clic_su_temporizzatore(int i, int px, int py) {
    temporizzatore_in_movimento = 0;
    indice_temporizzatore_in_movimento = 0;
    if (!slot_valido(i, max_logici)) return 0;
    const logico& l = logici[static_cast<size_t>(i)];
    const std::string& t = l.get_tipo();
    const int s = passo_griglia, M = modulo_griglia;
    const double xs = l.get_x() * s, ys = l.get_y() * s;
    // Bottom of the one-row delays: 5.5 steps below ys, cut to a whole pixel before V is added.
    // With s = 10, V = 3 and ys = 40, it is 98.
    const double basso_corto = static_cast<int>(ys + 5.5 * s) + V;
    Regione r{};
    if (uno_di(t, {"ton", "tof", "rto"})) {
        r = {xs, xs + M + s, ys + V, ys + 2 * M + s + V};
    } else if (uno_di(t, {"ritardo_ins", "ritardo_dis", "impulso"})) {
        const bool orizzontale = l.get_orientamento() == "sop" || l.get_orientamento() == "sot";
        r = orizzontale ? Regione{xs, xs + M + 2 * s, ys + V, ys + 2 * M + V}
                        : Regione{xs, xs + 2 * M, ys + V, ys + M + 2 * s + V};
    } else if (t == "ritardo_ins_uno" || t == "ritardo_dis_uno") {
        // A single delay is 8 steps wide; the double delay below is 18.
        r = {xs, xs + 8 * s, ys + V, basso_corto};
    } else if (t == "ritardo_doppio") {
        r = {xs, xs + 18 * s, ys + V, basso_corto};
    } else {
        return 0;
    }
    return esito(r.contiene(px, py));
}

u8 clic_su_memoria(int i, int px, int py) {
    memoria_in_movimento = 0;
    indice_memoria_in_movimento = 0;
    if (!slot_valido(i, max_logici)) return 0;
    const logico& l = logici[static_cast<size_t>(i)];
    if (!uno_di(l.get_tipo(), {"mem_2", "mem_1", "mem_1_ap", "mem_1_dp"})) return 0;
    const int M = modulo_griglia;
    const double xs = l.get_x() * passo_griglia, ys = l.get_y() * passo_griglia;
    // Memories are a square of 2 modules.
    return esito(Regione{xs, xs + 2 * M, ys + V, ys + 2 * M + V}.contiene(px, py));
}

// Walks consecutive vertex pairs, numbered from 1, and turns grid points into picture pixels by
// subtracting the scroll offsets. Zero-length segments are skipped. A vertical or horizontal
// segment is hit within 1 pixel across it and anywhere along its length, ends included. Slanted
// segments are never hit.
u8 clic_su_linea(int i, int x, int y) {
    if (!slot_valido(i, max_linee)) return 0;
    const tracciato& t = tracciati[static_cast<size_t>(i)];
    // The count is capped at max_vertici, so no vertex past it is read.
    const int n = std::min(t.get_numero_vertici(), max_vertici);
    const int s = passo_griglia;
    for (int j = 2; j <= n; ++j) {
        const int x1 = t.get_x(j - 1) * s - scostamento_x, y1 = t.get_y(j - 1) * s - scostamento_y;
        const int x2 = t.get_x(j) * s - scostamento_x, y2 = t.get_y(j) * s - scostamento_y;
        if (x1 == x2 && y1 == y2) continue;
        if (x1 == x2 && std::abs(x - x1) <= 1 && dentro(y, std::min(y1, y2), std::max(y1, y2))) return 1;
        if (y1 == y2 && std::abs(y - y1) <= 1 && dentro(x, std::min(x1, x2), std::max(x1, x2))) return 1;
    }
    return 0;
}

// Scans from slot 1. The first slot whose record is not present is rebuilt by nuova_linea_in,
// marked present and stamped with the current zoom level. Slot 0 is never handed out.
int prima_linea_libera() {
    for (int i = 1; i < max_linee; ++i) {
        if (linee[static_cast<size_t>(i)].get_presente() != 0) continue;
        linea& l = nuova_linea_in(i);
        l.set_presente(1);
        l.set_zoom_creazione(livello_zoom);
        return i;
    }
    return max_linee;
}
