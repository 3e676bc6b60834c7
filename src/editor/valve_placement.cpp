/*
 * Holds a new valve or PLC contact in the selection frame until a click on the sheet lands it on
 * the grid, and keeps its name and actuator labels placed beside it. consegna_valvola_al_riquadro
 * raises the waiting flag, records the slot and parks the valve off the sheet. On the click,
 * posa_elementi_nuovi passes the frame to every kind that waits. For the valve, posa_valvola takes
 * the grid point from atterraggio_valvola and then moves the labels. The functions share the
 * waiting flag and index, the frame's globals and passo_griglia, and landing needs a grid step
 * above zero.
 */
#include "editor/valve_placement.h"

#include "drawing/new_element_frame.h"
#include "document/load_services.h"
#include "drawing/actuator_label_placement.h"
#include "drawing/drawing_state.h"
#include "drawing/sheet_canvas.h"
#include "editor/picking_records.h"
#include "editor/logic_placement.h"
#include "editor/plc_placement.h"
#include "editor/sheet_snap.h"
#include "editor/source_placement.h"
#include "editor/symbol_placement.h"
#include "editor/text_placement.h"
#include "editor/waiting_elements.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

// Zero at start, so nothing waits until consegna_valvola_al_riquadro raises it. posa_valvola
// lowers it again on the click.
u8 nuova_valvola_da_posare = 0;
int indice_valvola_da_posare = 0;

namespace {

// Slot 0 is never a valve, so the valid slots run from 1 to max_valvole - 1. v_at does no check of
// its own, so every public entry tests the slot first.
bool valvola_valida(int i) {
    return i >= 1 && i < max_valvole;
}

valvola& v_at(int i) {
    return valvole[static_cast<size_t>(i)];
}

// Integer division truncates toward zero. With a step of 10, 37 gives 30 and -7 gives 0. Callers
// make sure passo_griglia is above zero before calling.
int griglia(int v) {
    return v / passo_griglia * passo_griglia;
}

// Ends the frame's shared wait and hides the frame.
void chiudi_posa() {
    piazzamento_in_attesa = 0;
    riquadro_selezione_visibile = 0;
}

} // namespace

int mezza_altezza_carattere() {
    return meta_altezza_carattere(sheet_canvas());
}

// A contact (numero_vie 10) gets fixed offsets. For example, a contact at (20, 30) drawn "sotto"
// with one position gets its label at (16, 34), and one drawn any other way gets it at (22, 24).
void posiziona_etichetta_nome_valvola(int indice, int h, const std::string& o, const std::string& testo) {
    if (!valvola_valida(indice)) return;
    const valvola& v = v_at(indice);
    labella& e = etichette_nome_valvola[static_cast<size_t>(indice)];
    if (v.get_numero_vie() == 10) {
        const bool sotto = o == "sotto";
        // A PLC contact's name label stands 2 lower, whichever way the contact is drawn.
        e.set_x(v.get_x() + (sotto ? -4 : 2));
        e.set_y(v.get_y() + (sotto ? 2 : -6) + (v.get_numero_posizioni() == 1 ? 2 : 0));
        return; // a contact's text comes from the dialog that made it
    }
    // The two horizontal orientations put the label h above the valve. Any other string puts it h
    // to the left and one unit lower.
    if (o == "ori_nor" || o == "ori_cap") {
        e.set_x(v.get_x());
        e.set_y(v.get_y() - h);
    } else {
        e.set_x(v.get_x() - h);
        e.set_y(v.get_y() + 1);
    }
    e.set_testo(testo);
}

namespace {

// The two actuator labels are mirror images: `primo` swaps the sides of "ori_nor"/"ori_cap"
// and of "ver_des"/"ver_sin".
void posiziona_etichetta_azionatore(labella& e, const valvola& v, int h, const std::string& o, bool primo) {
    // s is never zero, so the divisions are defined. Each `n * s / s` term equals n, and `2 * m /
    // s` is two modules counted in grid steps and rounded down. With a module of 20 and a step of
    // 10 it adds 4.
    const int s = passo_griglia > 0 ? passo_griglia : 1;
    const int m = modulo_griglia;
    const std::string lato_vicino = primo ? "ori_nor" : "ori_cap";
    const std::string lato_lontano = primo ? "ori_cap" : "ori_nor";
    const std::string alto = primo ? "ver_des" : "ver_sin";
    const std::string basso = primo ? "ver_sin" : "ver_des";
    int x = v.get_x(), y = v.get_y();
    // Worked example: the first actuator, "ori_nor", valve at (50, 40), h = 3. The label goes to
    // (46, 38). The second actuator reads "ori_nor" as its far side and goes to (54 + 2*m/s, 38).
    if (o == lato_vicino) {
        x -= 4 * s / s;
        y -= primo ? 2 * s / s : h * s / s;
    } else if (o == lato_lontano) {
        x += 4 * s / s + 2 * m / s;
        y -= primo ? h * s / s : 2 * s / s;
    } else if (o == alto) {
        x -= h * s / s;
        y -= 4 * s / s;
    } else if (o == basso) {
        x -= h * s / s;
        y += 4 * s / s + 2 * m / s;
    } else {
        // An orientation outside the four leaves the label where it was.
        return;
    }
    e.set_x(x);
    e.set_y(y);
}

} // namespace

// The first solenoid's label takes the near side of each orientation, and the second label takes
// the mirror side.
void posiziona_etichetta_primo_solenoide(int indice, int h, const std::string& o) {
    if (!valvola_valida(indice)) return;
    posiziona_etichetta_azionatore(etichette_primo_solenoide[static_cast<size_t>(indice)], v_at(indice), h, o,
                                   true);
}

void posiziona_etichetta_secondo_solenoide(int indice, int h, const std::string& o) {
    if (!valvola_valida(indice)) return;
    posiziona_etichetta_azionatore(etichette_secondo_solenoide[static_cast<size_t>(indice)], v_at(indice), h, o,
                                   false);
}

// Only labels whose presente flag is 1 move. h is read fresh from the sheet canvas on every call.
// The name label is given the valve's current name, but a contact's text is never touched.
void riposiziona_etichette_valvola(int indice) {
    if (!valvola_valida(indice)) return;
    const std::string o = v_at(indice).get_orientamento();
    const int h = mezza_altezza_carattere();
    const size_t k = static_cast<size_t>(indice);
    if (etichette_nome_valvola[k].get_presente() == 1) posiziona_etichetta_nome_valvola(indice, h, o, v_at(indice).get_nome());
    if (etichette_primo_solenoide[k].get_presente() == 1) posiziona_etichetta_primo_solenoide(indice, h, o);
    if (etichette_secondo_solenoide[k].get_presente() == 1) posiziona_etichetta_secondo_solenoide(indice, h, o);
}

// Any valve still waiting is removed before its index is overwritten. Passing i as `nuovo` keeps
// this slot from being removed if the old wait had been given it. The valve is selected whether or
// not the frame opens.
void consegna_valvola_al_riquadro(int i) {
    if (!valvola_valida(i)) return;
    togli_in_attesa_dello_stesso_tipo(nuova_valvola_da_posare, i);
    valvola& v = v_at(i);
    indice_valvola_da_posare = i;
    nuova_valvola_da_posare = 1;
    valvola_in_movimento = 1;
    indice_valvola_in_movimento = i;
    v.set_selezionato(1);
    // When apri_riquadro_nuovo_elemento answers false, the valve keeps its coordinates and the
    // frame is not shifted.
    if (!apri_riquadro_nuovo_elemento()) return;
    v.set_x(-100);
    v.set_y(-100);
    // A three-position valve facing "ori_cap" or "ver_sin" moves the frame back one module, and
    // atterraggio_valvola adds that module back. With a module of 20, a frame at x 400 opens at
    // 380 and lands as if at 400.
    if (v.get_numero_posizioni() == 3) {
        if (v.get_orientamento() == "ori_cap") riquadro_selezione_x -= modulo_griglia;
        if (v.get_orientamento() == "ver_sin") riquadro_selezione_y -= modulo_griglia;
    }
}

namespace {

// The waiting flags and the frame are cleared before the landing is computed. So when no landing
// comes back (an invalid slot), the wait still ends and the valve stays parked.
void posa_valvola(int l, int t, int w, int h) {
    const int i = indice_valvola_da_posare;
    nuova_valvola_da_posare = 0;
    valvola_in_movimento = 0;
    chiudi_posa();
    const std::optional<Atterraggio> a = atterraggio_valvola(l, t, w, h);
    if (!a) return;
    valvola& v = v_at(i);
    v.set_x(a->x);
    v.set_y(a->y);
    riposiziona_etichette_valvola(i);
}

} // namespace

// A valve snaps the frame's corner down to the grid and adds the sheet offsets. With g = 10,
// offsets (5, 5) and a corner at (137, 84), the point is (135, 85), which lands at grid (13, 8).
std::optional<Atterraggio> atterraggio_valvola(int l, int t, int w, int h) {
    const int i = indice_valvola_da_posare;
    if (!valvola_valida(i) || passo_griglia <= 0) return std::nullopt;
    const valvola& v = v_at(i);
    const int g = passo_griglia;
    const bool contatto = v.get_numero_vie() == 10;
    const bool sotto = v.get_orientamento() == "sotto";
    // A contact lands on its terminal, a valve at the frame's top-left corner.
    PuntoDiPosa p = contatto ? posa_su_terminale(l, t, w, h, sotto, v.get_soggetto_snap() == 1, 1)
                             : PuntoDiPosa{griglia(l) + scostamento_x, griglia(t) + scostamento_y};
    if (v.get_numero_posizioni() == 3) {
        if (v.get_orientamento() == "ori_cap") p.x += modulo_griglia;
        if (v.get_orientamento() == "ver_sin") p.y += modulo_griglia;
    }
    // Pixels become grid units by integer division.
    return Atterraggio{p.x / g, p.y / g};
}

// Each waiting kind is tried on its own, so several kinds can land on the same click. The function
// returns false without changing anything when the grid step is not above zero.
bool posa_elementi_nuovi(int l, int t, int w, int h) {
    bool posato = false;
    if (passo_griglia <= 0) return false;
    if (nuova_valvola_da_posare == 1) {
        posa_valvola(l, t, w, h);
        posato = true;
    }
    if (simbolo_in_attesa == 1) {
        posa_simbolo_in_attesa(l, t);
        posato = true;
    }
    if (nuova_sorgente_in_attesa == 1) {
        posa_sorgente_in_attesa(l, t, w, h);
        posato = true;
    }
    // The PLC, text and logic placers test their own waiting flags and report whether they put
    // anything down.
    if (posa_oggetti_plc(l, t)) posato = true;
    if (posa_testo_in_attesa(l, t)) posato = true;
    if (posa_logico_in_attesa(l, t)) posato = true;
    return posato;
}
