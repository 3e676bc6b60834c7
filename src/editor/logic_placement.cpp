/*
 * Takes a newly written logic element into the selection frame and, on the placing click, turns
 * the frame's pixel corner into grid coordinates for the element and its name label.
 * posa_nuovo_logico sets the waiting flag and the logic drag record. atterraggio_logico reports
 * where the element will land while it waits, and posa_logico_in_attesa ends the wait and writes
 * the record. Both of the last two go through posa_logico, so the landing shown and the landing
 * written come from one calculation.
 */
#include "editor/logic_placement.h"

#include "drawing/new_element_frame.h"
#include "drawing/drawing_state.h"
#include "editor/picking_records.h"
#include "editor/sheet_snap.h"
#include "editor/waiting_elements.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

u8 logico_da_posare = 0;
int indice_logico_da_posare = 0;

void posa_nuovo_logico(int i) {
    // Slot 0 is never used; an out-of-range slot leaves all waiting state as it was.
    if (i < 1 || i >= max_logici) return;
    togli_in_attesa_dello_stesso_tipo(logico_da_posare, i);
    logico& l = logici[static_cast<size_t>(i)];
    indice_logico_da_posare = i;
    logico_da_posare = 1;
    logico_in_movimento = 1;
    indice_logico_in_movimento = i;
    l.set_selezionato(1);
    // When the frame call returns false, the element keeps the coordinates it was written with.
    if (!apri_riquadro_nuovo_elemento()) return;
    l.set_x(-100);
    l.set_y(-100);
}

namespace {

bool tipo_timer_plc(const std::string& t) {
    return t == "ton" || t == "tof" || t == "rto";
}

// With snap on, the electric counters and the PLC boxes (timers, and the families of three to
// five, sequencers of as many modules among them) sit one step higher.
bool sale_con_lo_snap(const logico& l) {
    const std::string& t = l.get_tipo();
    const int f = l.get_famiglia();
    const bool elettrico = (t == "conta_su" || t == "conta_giu") && f == 2;
    const bool plc = tipo_timer_plc(t) || f == 3 || f == 4 || f == 5;
    return modo_snap == 1 && (elettrico || plc);
}

// The place a step right of the frame's corner, and where the element goes from there.
struct PosaLogico {
    Atterraggio base, finale;
};

std::optional<PosaLogico> posa_logico(int riquadro_x, int riquadro_y) {
    const int i = indice_logico_da_posare;
    if (i < 1 || i >= max_logici || passo_griglia <= 0) return std::nullopt;
    const logico& l = logici[static_cast<size_t>(i)];
    const int p = passo_griglia;
    // The corner is floored to the grid step before the scroll offset is added. With p = 10,
    // riquadro_x = 37 and scostamento_x = 20: 30 + 20 = 50, giving grid column 50 / 10 + 1 = 6.
    int px = riquadro_x / p * p + scostamento_x;
    int py = riquadro_y / p * p + scostamento_y;
    PosaLogico posa{{px / p + 1, py / p}, {px / p + 1, py / p}};
    if (sale_con_lo_snap(l)) {
        if (l.get_soggetto_snap() == 1) {
            px = aggancia_alla_griglia(px);
            py = aggancia_alla_griglia(py);
        }
        // A rising element lands one row above the point, which may have been snapped first; row 4
        // becomes row 3.
        posa.finale = {px / p + 1, py / p - 1};
    }
    return posa;
}

} // namespace

std::optional<Atterraggio> atterraggio_logico(int riquadro_x, int riquadro_y) {
    const std::optional<PosaLogico> posa = posa_logico(riquadro_x, riquadro_y);
    if (!posa) return std::nullopt;
    return posa->finale;
}

bool posa_logico_in_attesa(int riquadro_x, int riquadro_y) {
    if (logico_da_posare != 1) return false;
    const int i = indice_logico_da_posare;
    // The flags are cleared before the landing is worked out, so a bad slot or a zero grid step
    // still ends the wait and returns true.
    logico_da_posare = 0;
    logico_in_movimento = 0;
    piazzamento_in_attesa = 0;
    riquadro_selezione_visibile = 0;
    const std::optional<PosaLogico> posa = posa_logico(riquadro_x, riquadro_y);
    if (!posa) return true;
    logico& l = logici[static_cast<size_t>(i)];
    l.set_x(posa->base.x);
    l.set_y(posa->base.y);
    // Timers and counters carry their name label along.
    const std::string& t = l.get_tipo();
    const int f = l.get_famiglia();
    const bool timer_plc = tipo_timer_plc(t);
    const bool temporizzatore = timer_plc || t == "impulso" || t == "ritardo_ins" || t == "ritardo_dis" ||
                                t == "ritardo_ins_uno" || t == "ritardo_dis_uno" || t == "ritardo_doppio";
    labella& etichetta = etichette_logici[static_cast<size_t>(i)];
    if (temporizzatore || f == 1 || f == 2 || f == 3) {
        etichetta.set_x(l.get_x() + 1);
        etichetta.set_y(l.get_y() - 2);
    }
    if (sale_con_lo_snap(l)) {
        l.set_x(posa->finale.x);
        l.set_y(posa->finale.y);
        // Only timers and family 3 have their label moved again with the raised element; other
        // rising kinds keep the label placed from the base position.
        if (timer_plc || f == 3) {
            etichetta.set_x(l.get_x() + 1);
            etichetta.set_y(l.get_y() - 3);
        }
    }
    return true;
}
