/*
 * Turns a mouse press during a run into new run states of push-buttons, hand-operated valves,
 * contacts and flow regulators, and turns a release into their return to rest. Each actuator is
 * tested as an inclusive pixel rectangle worked out from its grid position, orientation, grid
 * step, module and zoom. A hit writes a position string (NO at rest, SI, DE) or a pressed flag.
 * aziona_dispositivi sets pressione_non_vista before operating anything; while it is set,
 * rilascia_dispositivi only raises rilascio_in_attesa, which rilascia_dispositivi_in_attesa later
 * acts on.
 */
#include "editor/manual_devices.h"

#include <algorithm>
#include <string>

#include "sheet/globals.h"
#include "model/store.h"
#include "simulation/engine/run_state_reset.h"

namespace {

// Added to the vertical bounds of the button, lever and push-button regions, because the press
// points compared with them are paint-box pixels plus scroll, with no vertical margin taken off.
constexpr int V = scarto_verticale;

// Both ends count as inside.
bool dentro(int v, int da, int a) {
    return v >= da && v <= a;
}

// Zoom levels outside 1..6 are treated as the nearest end.
int zoom() {
    return std::clamp(livello_zoom, 1, 6);
}

valvola* valvola_in(int k) {
    return k >= 1 && k < max_valvole ? &valvole[static_cast<size_t>(k)] : nullptr;
}

pulsante* pulsante_in(int k) {
    return k >= 1 && k < max_pulsanti ? &pulsanti[static_cast<size_t>(k)] : nullptr;
}

void segna_pulsante_plc(const valvola& v, u8 premuto) {
    if (pulsante* b = pulsante_in(v.get_pulsante_plc())) b->set_premuto(premuto);
}

// Anchor of a contact: its grid position corrected by zoom level, as contacts are drawn.
int y_contatto(int ys) {
    const int s = passo_griglia;
    switch (zoom()) {
    case 1:
        return ys + 5 * s;
    case 2:
        return ys + 2 * s;
    case 3:
        return ys;
    case 4:
        // The cast truncates toward zero. With s = 10 and ys = 100 this gives 95; zoom 1 gives
        // 150, and zoom 6 or above gives 80.
        return static_cast<int>(ys - 0.5 * s);
    case 5:
        return static_cast<int>(ys - 1.5 * s);
    default:
        return ys - 2 * s;
    }
}

bool colpisce_contatto(const valvola& v, int px, int py) {
    const int s = passo_griglia;
    const int X0 = v.get_x() * s, Y0 = y_contatto(v.get_y() * s);
    const std::string& ori = v.get_orientamento();
    if (ori == "sotto") return dentro(px, X0 - 2 * s, X0) && dentro(py, Y0 + 5 * s, Y0 + 7 * s);
    // Orientations other than sotto and destra are never hit.
    if (ori != "destra") return false;
    if (!dentro(px, X0 + 2 * s, X0 + 4 * s)) return false;
    // A type A contact, or one at rest, is hit in a band two steps higher than a switched one:
    // with s = 10, that is Y0 - 10 to Y0 + 30 against Y0 + 10 to Y0 + 50.
    if (v.get_tipo() == "A" || v.get_posizione() == "NO") return dentro(py, Y0 - s, Y0 + 3 * s);
    return dentro(py, Y0 + s, Y0 + 5 * s);
}

int x_ancora_valvola(const valvola& v) {
    const int xs = v.get_x() * passo_griglia;
    // An ori_cap valve is anchored two modules right of its grid x, and every lever and button
    // region starts from that anchor.
    return v.get_orientamento() == "ori_cap" ? xs + 2 * modulo_griglia : xs;
}

bool colpisce_bottone(const valvola& v, int px, int py) {
    const int M = modulo_griglia, m = misura_zoom_1;
    const int X0 = x_ancora_valvola(v), Y0 = v.get_y() * passo_griglia, Y1 = Y0 + M;
    const std::string& ori = v.get_orientamento();
    if (ori == "ori_nor") return dentro(px, X0 - 2 * m, X0) && dentro(py, Y0 + V, Y1 + V);
    if (ori == "ori_cap") return dentro(px, X0, X0 + 2 * m) && dentro(py, Y0 + V, Y1 + V);
    if (ori == "ver_des") return dentro(px, X0, X0 + M) && dentro(py, Y0 + V - 2 * m, Y0 + V);
    if (ori == "ver_sin") return dentro(px, X0, X0 + M) && dentro(py, Y0 + V + 2 * M, Y0 + V + 2 * M + 2 * m);
    return false;
}

// The lever's region moves once the valve is switched.
bool colpisce_leva(const valvola& v, int px, int py) {
    const int s = passo_griglia, M = modulo_griglia, m = misura_zoom_1;
    const int X0 = x_ancora_valvola(v), Y0 = v.get_y() * s, Y1 = Y0 + M;
    // Any position other than NO counts as switched.
    const bool riposo = v.get_posizione() == "NO";
    const std::string& ori = v.get_orientamento();
    if (ori == "ori_nor")
        return dentro(py, Y0 + V, Y1 + V) &&
               (riposo ? dentro(px, X0 - 4 * m, X0) : dentro(px, X0 + M - 2 * m - s, X0 + M));
    if (ori == "ori_cap")
        return dentro(py, Y0 + V, Y1 + V) &&
               (riposo ? dentro(px, X0, X0 + 4 * m) : dentro(px, X0 - M, X0 - M + 2 * m + s));
    if (ori == "ver_sin")
        return dentro(px, X0, X0 + M) && (riposo ? dentro(py, Y0 + V + 2 * M, Y0 + V + 2 * M + 4 * m)
                                                 : dentro(py, Y0 + V + M, Y0 + V + M + 2 * m + s));
    if (ori == "ver_des")
        return dentro(px, X0, X0 + M) &&
               (riposo ? dentro(py, Y0 + V - 4 * m, Y0 + V) : dentro(py, Y0 + V + M - 2 * m - s, Y0 + V + M));
    return false;
}

// Three-position lever: the position it goes to on a hit, or "" on a miss.
std::string bersaglio_tre_posizioni(const valvola& v, int px, int py) {
    const int s = passo_griglia, M = modulo_griglia, m = misura_zoom_1;
    const int X0 = x_ancora_valvola(v), Y0 = v.get_y() * s, Y1 = Y0 + M;
    const std::string& ori = v.get_orientamento();
    const std::string& pos = v.get_posizione();
    // A spring-return lever widens the band across the lever by one grid step on one side.
    const bool molla = v.get_comando_destro() == "LEV_MOL";
    // The coordinate across the lever.
    bool traverso = false;
    if (ori == "ori_nor")
        traverso = dentro(py, molla ? Y0 + V - s : Y0 + V, Y1 + V);
    else if (ori == "ori_cap")
        traverso = dentro(py, Y0 + V, molla ? Y1 + V + s : Y1 + V);
    else if (ori == "ver_sin")
        traverso = dentro(px, molla ? X0 - s : X0, X0 + M);
    else if (ori == "ver_des")
        traverso = dentro(px, X0, molla ? X0 + M + s : X0 + M);
    if (!traverso) return {};
    if (pos == "NO") {
        // From rest, the lever's reach of five m splits in two: the two m nearest the anchor go to
        // SI and the rest go to DE. With m = 4 and X0 = 100, px 93..100 gives SI and 80..92 gives
        // DE.
        if (ori == "ori_nor" && dentro(px, X0 - 5 * m, X0)) return px > X0 - 2 * m ? "SI" : "DE";
        if (ori == "ori_cap" && dentro(px, X0, X0 + 5 * m)) return px < X0 + 2 * m ? "SI" : "DE";
        const int b = Y0 + V;
        if (ori == "ver_sin" && dentro(py, b + 2 * M, b + 2 * M + 5 * m))
            return py < b + 2 * M + 2 * m ? "SI" : "DE";
        if (ori == "ver_des" && dentro(py, b - 5 * m, b)) return py > b - 2 * m ? "SI" : "DE";
        return {};
    }
    // A position string other than NO, SI or DE is never moved.
    if (pos != "SI" && pos != "DE") return {};
    const bool si = pos == "SI";
    bool colpito = false;
    const int b = Y0 + V;
    if (ori == "ori_nor")
        colpito = si ? dentro(px, X0 + M + s - 6 * m, X0 + M) : dentro(px, X0 - M - 2 * m - s, X0 - M);
    else if (ori == "ori_cap")
        colpito = si ? dentro(px, X0 - 2 * m - s, X0) : dentro(px, X0 + 2 * M + s - 6 * m, X0 + 2 * M);
    else if (ori == "ver_sin")
        colpito = si ? dentro(py, b + M, b + M + 5 * m) : dentro(py, b + 3 * M, b + 3 * M + 5 * m);
    else if (ori == "ver_des")
        colpito = si ? dentro(py, b + M - 5 * m, b + M) : dentro(py, b - M - 5 * m, b - M);
    // From SI or DE, a hit on that position's lever region sends the valve back to NO.
    return colpito ? "NO" : std::string();
}

void riporta_a_riposo() {
    for (int i = 1; i < max_valvole; ++i) {
        valvola& v = valvole[static_cast<size_t>(i)];
        const std::string& sinistro = v.get_comando_sinistro();
        // Only push-button and spring-lever valves return to rest; plain levers keep their
        // position.
        if (sinistro != "BOTTONE" && sinistro != "PULSANTE" && v.get_comando_destro() != "LEV_MOL") continue;
        // The switched position is remembered before NO overwrites it; a valve already at rest
        // keeps the position it had remembered.
        if (v.get_posizione() == "SI" || v.get_posizione() == "DE")
            v.set_posizione_memorizzata(v.get_posizione());
        v.set_posizione("NO");
    }
    for (int i = 1; i < max_pulsanti; ++i) {
        pulsante& b = pulsanti[static_cast<size_t>(i)];
        if (b.get_modo() == "mono") b.set_premuto(0);
    }
}

} // namespace

void premi_pulsante(int i, int X, int Y) {
    pulsante* b = pulsante_in(i);
    if (!b) return;
    const int s = passo_griglia, h = s / 2;
    const int x = b->get_x(), y = b->get_y();
    const bool mono = b->get_modo() == "mono";
    if (!mono && b->get_modo() != "bista") return;
    // A mono button covers three grid steps each way, a bista one four.
    const int x1 = mono ? x + 3 : x + 4, y1 = mono ? y + 3 : y + 4;
    const bool premuto = b->get_premuto() == 1;
    int da = x * s, a = x1 * s;
    if (!mono) {
        // A bista button's region moves with its pressed state. With s = 10 and x = 5, it spans
        // 45..90 when released and 65..125 when pressed.
        da = premuto ? x * s + 2 * s - h : x * s - h;
        if (premuto) a = x1 * s + 3 * s + h;
    }
    const int alto = y * s + V - (mono ? 0 : h), basso = y1 * s + V;
    // The scroll offsets are added here, so callers pass paint-box pixels.
    if (!dentro(X + scostamento_x, da, a) || !dentro(Y + scostamento_y, alto, basso)) return;
    const bool rilascia = !mono && premuto;
    // A mono press always sets the button pressed; it is released only through riporta_a_riposo.
    b->set_premuto(rilascia ? 0 : 1);
    valvola* v = valvola_in(b->get_indice_valvola());
    // Only a contact (10 ways) or a two-position valve follows the button; other valves are left
    // alone.
    if (v && (v->get_numero_vie() == 10 || v->get_numero_posizioni() == 2))
        v->set_posizione(rilascia ? "NO" : "SI");
}

void aziona_valvola(int i, int px, int py) {
    valvola* v = valvola_in(i);
    if (!v) return;
    const std::string& sinistro = v->get_comando_sinistro();
    if (v->get_numero_vie() == 10) {
        if (sinistro != "PULSANTE" && sinistro != "LEVA") return;
        // The order of the branches decides the test. A contact is never tested for a button or
        // lever, and a three-position valve is tested only for its three-position lever, whatever
        // its left control.
        if (!colpisce_contatto(*v, px, py)) return;
    } else if (v->get_numero_posizioni() == 3) {
        const std::string& destro = v->get_comando_destro();
        if (destro != "LEV_LEV" && destro != "LEV_MOL") return;
        // This runs before the hit test, so a miss still updates the remembered position.
        if (v->get_posizione() == "SI" || v->get_posizione() == "DE")
            v->set_posizione_memorizzata(v->get_posizione());
        const std::string nuova = bersaglio_tre_posizioni(*v, px, py);
        if (nuova.empty()) return;
        v->set_posizione(nuova);
        // The paired PLC push-button reads pressed whenever the valve is off rest.
        segna_pulsante_plc(*v, nuova == "NO" ? 0 : 1);
        return;
    } else if (sinistro == "BOTTONE") {
        if (!colpisce_bottone(*v, px, py)) return;
    } else if (sinistro == "LEVA") {
        if (!colpisce_leva(*v, px, py)) return;
    } else {
        return;
    }
    // Push-buttons switch; levers toggle.
    const bool torna = sinistro == "LEVA" && v->get_posizione() == "SI";
    v->set_posizione(torna ? "NO" : "SI");
    segna_pulsante_plc(*v, torna ? 0 : 1);
}

void aziona_regolatore(int i, int px, int py) {
    if (i < 1 || i >= max_simboli) return;
    simbolo& r = simboli[static_cast<size_t>(i)];
    if (r.get_presente() != 1) return;
    const int s = passo_griglia, z = zoom();
    const int xs = r.get_x() * s, ys = r.get_y() * s;
    const std::string& ori = r.get_orientamento();
    bool colpito = false;
    if (ori == "su" || ori == "giu") {
        // The region's top and height depend on zoom. With s = 10 and z = 1, a vertical regulator
        // is hit from ys + 80 to ys + 140.
        const int T = ys + (z == 1 ? 8 : z == 2 ? 7 : 5) * s;
        colpito = dentro(px, xs, xs + 2 * s) && dentro(py, T, T + (z == 1 ? 6 : 4) * s);
    } else if (ori == "des" || ori == "sin") {
        const int T = ys + (z == 1 ? 6 : 3) * s;
        colpito = dentro(px, xs + 2 * s, xs + 6 * s) && dentro(py, T, T + (z == 1 ? 3 : z == 2 ? 4 : 2) * s);
    }
    // Each hit toggles the manual state, and riporta_a_riposo does not touch regulators, so a
    // release leaves it as set.
    if (colpito) r.set_azionato(r.get_azionato() == 1 ? 0 : 1);
}

void aziona_dispositivi(int X, int Y) {
    // Set first, whether or not anything is hit; rilascia_dispositivi reads it.
    pressione_non_vista = 1;
    const int px = X + scostamento_x, py = Y + scostamento_y;
    for (int i = 1; i < max_pulsanti; ++i) {
        const pulsante& b = pulsanti[static_cast<size_t>(i)];
        if (b.get_presente() == 1 && b.get_tipo() == "plc") premi_pulsante(i, X, Y);
    }
    // vista_3d chooses between valves (0) and wired push-buttons (1); any other value operates
    // neither. PLC buttons and regulators are checked in every view.
    if (vista_3d == 0) {
        for (int i = 1; i < max_valvole; ++i) {
            const valvola& v = valvole[static_cast<size_t>(i)];
            if (v.get_nome().empty()) continue;
            const std::string& sinistro = v.get_comando_sinistro();
            const std::string& destro = v.get_comando_destro();
            // Once per valve: a lever valve manual on both sides would be switched and switched
            // back by the same press.
            if (sinistro == "BOTTONE" || sinistro == "LEVA" || sinistro == "PULSANTE" ||
                destro == "LEV_LEV" || destro == "LEV_MOL")
                aziona_valvola(i, px, py);
        }
    } else if (vista_3d == 1) {
        for (int i = 1; i < max_pulsanti; ++i)
            if (pulsanti[static_cast<size_t>(i)].get_tipo() == "cablato") premi_pulsante(i, X, Y);
    }
    for (int i = 1; i < max_simboli; ++i) {
        const std::string& tipo = simboli[static_cast<size_t>(i)].get_tipo();
        if (tipo == "far_na" || tipo == "far_nc") aziona_regolatore(i, px, py);
    }
}

void rilascia_dispositivi() {
    // A press no pass has read yet would be undone unseen: its release waits for the pass.
    if (pressione_non_vista == 1) {
        rilascio_in_attesa = 1;
        return;
    }
    riporta_a_riposo();
}

void rilascia_dispositivi_in_attesa() {
    // A run must also be in progress, so the release stays pending while the simulation is
    // stopped.
    if (rilascio_in_attesa == 0 || pressione_non_vista == 1 || simulazione_in_corso != 1) return;
    rilascio_in_attesa = 0;
    riporta_a_riposo();
}
