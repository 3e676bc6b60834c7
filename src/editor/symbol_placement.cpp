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
    togli_in_attesa_dello_stesso_tipo(simbolo_in_attesa, i);
    simbolo& s = simboli[static_cast<size_t>(i)];
    indice_simbolo_in_attesa = i;
    simbolo_in_attesa = 1;
    simbolo_trascinato = 1;
    indice_simbolo_trascinato = i;
    s.set_selezionato(1);
    if (apri_riquadro_nuovo_elemento()) {
        s.set_x(-100);
        s.set_y(-100);
    }
    document_services().deselect_all();
    s.set_selezionato(1);
}

void posa_simbolo_in_attesa(int riquadro_x, int riquadro_y) {
    if (simbolo_in_attesa != 1) return;
    const int i = indice_simbolo_in_attesa;
    if (i < 1 || i >= max_simboli) return;
    simbolo& s = simboli[static_cast<size_t>(i)];
    const int p = passo_griglia;
    const std::string& o = s.get_orientamento();
    const int passo_in_piu = s.get_tipo() == "non_rit" && (o == "su" || o == "giu") ? p : 0;
    s.set_x((riquadro_x / p * p + scostamento_x + passo_in_piu) / p);
    s.set_y((riquadro_y / p * p + scostamento_y) / p);
    simbolo_in_attesa = 0;
    simbolo_trascinato = 0;
    piazzamento_in_attesa = 0;
    riquadro_selezione_visibile = 0;
    ridisegna_circuito();
}
