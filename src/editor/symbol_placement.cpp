/*
 * Keeps the state of a new pneumatic symbol waiting in the selection frame and places it.
 * consegna_simbolo_al_riquadro hands the symbol to the frame and marks it waiting and dragged.
 * atterraggio_simbolo turns the frame's corner into grid units. posa_simbolo_in_attesa writes that
 * position, clears the waiting state and redraws. The placement does nothing until a hand-over has
 * set simbolo_in_attesa.
 */
#include "editor/symbol_placement.h"

#include "drawing/new_element_frame.h"
#include "sheet/globals.h"
#include "document/load_services.h"
#include "drawing/drawing_state.h"
#include "drawing/redraw.h"
#include "sheet/placement.h"
#include "model/store.h"
#include "editor/waiting_elements.h"

u8 simbolo_in_attesa = 0;
int indice_simbolo_in_attesa = 0;
u8 simbolo_trascinato = 0;
int indice_simbolo_trascinato = 0;

void consegna_simbolo_al_riquadro(int i) {
    // This runs before the flags below are set, so it sees the waiting state as it was before this
    // symbol.
    togli_in_attesa_dello_stesso_tipo(simbolo_in_attesa, i);
    simbolo& s = simboli[static_cast<size_t>(i)];
    indice_simbolo_in_attesa = i;
    simbolo_in_attesa = 1;
    simbolo_trascinato = 1;
    indice_simbolo_trascinato = i;
    s.set_selezionato(1);
    if (apri_riquadro_nuovo_elemento()) {
        // The symbol moves off-sheet only when apri_riquadro_nuovo_elemento returns true;
        // otherwise it keeps its coordinates.
        s.set_x(-100);
        s.set_y(-100);
    }
    document_services().deselect_all();
    // The flag is set again after deselect_all so that this symbol ends up selected.
    s.set_selezionato(1);
}

std::optional<Atterraggio> atterraggio_simbolo(int riquadro_x, int riquadro_y) {
    const int i = indice_simbolo_in_attesa;
    const int p = passo_griglia;
    if (i < 1 || i >= max_simboli || p <= 0) return std::nullopt;
    const simbolo& s = simboli[static_cast<size_t>(i)];
    const std::string& o = s.get_orientamento();
    // An upright check valve is drawn a step left of its box: it lands a step right, to be drawn
    // where the frame of its box hangs.
    const int passi_in_piu = s.get_tipo() == "non_rit" && (o == "su" || o == "giu") ? 1 : 0;
    // The corner is truncated to the grid, shifted, then divided again. With a step of 10, an x of
    // 137, no shift and an upright check valve: (130 + 10) / 10 = 14.
    return Atterraggio{(riquadro_x / p * p + scostamento_x + passi_in_piu * p) / p,
                       (riquadro_y / p * p + scostamento_y) / p};
}

void posa_simbolo_in_attesa(int riquadro_x, int riquadro_y) {
    if (simbolo_in_attesa != 1) return;
    const std::optional<Atterraggio> a = atterraggio_simbolo(riquadro_x, riquadro_y);
    // For a slot out of range the flags stay set and the symbol keeps waiting.
    if (!a) return;
    simbolo& s = simboli[static_cast<size_t>(indice_simbolo_in_attesa)];
    s.set_x(a->x);
    s.set_y(a->y);
    simbolo_in_attesa = 0;
    simbolo_trascinato = 0;
    piazzamento_in_attesa = 0;
    riquadro_selezione_visibile = 0;
    ridisegna_circuito();
}
