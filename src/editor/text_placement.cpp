/*
 * Holds the state of a new text label waiting in the selection frame and puts it down.
 * consegna_testo_al_riquadro marks slot i waiting and dragged and selects it. posa_testo_in_attesa
 * then clears the waiting flags before it computes the landing, so a slot out of range still ends
 * the wait, and it redraws either way.
 */
#include "editor/text_placement.h"

#include "drawing/new_element_frame.h"
#include "document/load_services.h"
#include "drawing/drawing_state.h"
#include "drawing/redraw.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "model/store.h"
#include "editor/waiting_elements.h"

u8 piazzamento_testo = 0;
int testo_da_piazzare = 0;
u8 trascinamento_testo = 0;
int testo_trascinato = 0;

void consegna_testo_al_riquadro(int i) {
    // Slot 0 and slots out of range leave every flag as it was.
    if (i < 1 || i >= max_testi) return;
    togli_in_attesa_dello_stesso_tipo(piazzamento_testo, i);
    labella& t = testi[static_cast<size_t>(i)];
    testo_da_piazzare = i;
    piazzamento_testo = 1;
    trascinamento_testo = 1;
    testo_trascinato = i;
    t.set_selezionato(1);
    if (apri_riquadro_nuovo_elemento()) {
        t.set_x(-100);
        t.set_y(-100);
    }
}

bool posa_testo_in_attesa(int riquadro_x, int riquadro_y) {
    if (piazzamento_testo != 1) return false;
    // The slot is read here; testo_da_piazzare itself is not cleared, and atterraggio_testo reads
    // it.
    const int i = testo_da_piazzare;
    piazzamento_testo = 0;
    trascinamento_testo = 0;
    piazzamento_in_attesa = 0;
    riquadro_selezione_visibile = 0;
    if (const std::optional<Atterraggio> a = atterraggio_testo(riquadro_x, riquadro_y)) {
        labella& t = testi[static_cast<size_t>(i)];
        t.set_x(a->x);
        t.set_y(a->y);
    }
    ridisegna_circuito();
    // The result is true whenever a text was waiting, even when it got no new position.
    return true;
}

std::optional<Atterraggio> atterraggio_testo(int riquadro_x, int riquadro_y) {
    const int i = testo_da_piazzare;
    if (i < 1 || i >= max_testi) return std::nullopt;
    // A step of zero or less counts as one pixel. With a step of 10, x = 137 and no shift, the
    // text lands at 13 + 1 = 14.
    const int p = passo_griglia > 0 ? passo_griglia : 1;
    // The text starts a step in.
    return Atterraggio{(riquadro_x / p * p + scostamento_x) / p + 1,
                       (riquadro_y / p * p + scostamento_y) / p};
}
