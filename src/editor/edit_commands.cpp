#include "editor/edit_commands.h"

#include <type_traits>

#include "cell/scene_order.h"
#include "document/clear.h"
#include "document/import_renumber.h"
#include "document/load_services.h"
#include "document/save.h"
#include "document/undo.h"
#include "drawing/drawing_state.h"
#include "drawing/redraw.h"
#include "editor/cell_placement.h"
#include "editor/cylinder_placement.h"
#include "editor/editor_services.h"
#include "editor/picking_records.h"
#include "editor/selection.h"
#include "editor/selection_box.h"
#include "editor/selection_copy.h"
#include "editor/selection_move.h"
#include "editor/selection_state.h"
#include "editor/symbol_placement.h"
#include "editor/text_placement.h"
#include "editor/valve_placement.h"
#include "editor/waiting_elements.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "simulation/engine/run_state_reset.h"

namespace {

// Slots in use only: a free slot may keep a stale flag.
template <typename R> bool in_uso(const R& r) {
    if constexpr (std::is_same_v<R, cilindro> || std::is_same_v<R, valvola>)
        return !r.get_nome().empty();
    else
        return r.get_presente() == 1;
}

template <typename A> void elimina(A& a, int limite, void (*cancella)(int)) {
    for (int s = 1; s < limite; ++s)
        if (a[static_cast<size_t>(s)].get_selezionato() == 1 && in_uso(a[static_cast<size_t>(s)])) cancella(s);
}

void chiudi_riquadro() {
    riquadro_visibile = 0;
    riquadro_selezione_visibile = 0;
    editor_services().set_cursor("freccia");
}

void arma(u8& modo, u8& altro) {
    if (selezione_non_vuota() == 0) return;
    const int g = passo_griglia;
    if (g <= 0) return;
    const MainWindowGeometry f = main_window_geometry();
    origine_trascinamento_x = f.width / g * g;
    origine_trascinamento_y = f.height / g * g;
    // Cut and Copy both pending would commit one and then the other on the same drop.
    altro = 0;
    if (riquadro_visibile == 0) {
        riquadro_visibile = 1;
        mostra_riquadro_selezione();
        // On a grid line of the sheet, where a drop there puts the selection.
        riquadro_selezione_x = griglia_sotto(riquadro_selezione_x, scostamento_x) * g - scostamento_x;
        riquadro_selezione_y = griglia_sotto(riquadro_selezione_y, scostamento_y) * g - scostamento_y;
    }
    modo = 1;
}

void posa_nuovi() {
    const bool cella = posa_dispositivi_cella();
    const bool c = nuovo_cilindro_in_attesa == 1;
    // Reckoned from the body, as the frame that shows where the element lands is.
    const Riquadro r = riquadro_del_corpo({riquadro_selezione_x, riquadro_selezione_y,
                                           riquadro_selezione_larghezza, riquadro_selezione_altezza});
    if (c) posa_cilindro_in_attesa(r.x, r.y, r.larghezza, r.altezza);
    const bool altri = posa_elementi_nuovi(r.x, r.y, r.larghezza, r.altezza);
    if (cella || c || altri) {
        chiudi_riquadro();
        ridisegna_circuito();
    }
}

} // namespace

void elimina_selezione() {
    if (selezione_non_vuota() == 0 && !(vista_3d == 1 && [] {
            for (int r = 1; r < max_robot; ++r)
                if (!elenco_robot[static_cast<size_t>(r)].get_nome().empty() &&
                    elenco_robot[static_cast<size_t>(r)].get_selezionato() == 1)
                    return true;
            return false;
        }()))
        return;
    salva_attrezzatura("uso_undo");
    elimina(cilindri, max_cilindri, cancella_cilindro);
    elimina(valvole, max_valvole, cancella_valvola);
    elimina(linee, max_linee, cancella_linea);
    elimina(logici, max_logici, cancella_logico);
    elimina(sorgenti, max_sorgenti, cancella_sorgente);
    elimina(giunzioni, max_giunzioni, cancella_giunzione);
    elimina(testi, max_testi, cancella_testo);
    elimina(simboli, max_simboli, cancella_simbolo);
    elimina(chiamate, max_chiamate, cancella_chiamata);
    elimina(programmi, max_programmi, cancella_programma);
    elimina(pulsanti, max_pulsanti, cancella_pulsante);
    elimina(lampade, max_lampade, cancella_lampada);
    if (vista_3d == 1) {
        for (int r = 1; r < max_robot; ++r) {
            const robot& k = elenco_robot[static_cast<size_t>(r)];
            if (!k.get_nome().empty() && k.get_selezionato() == 1) cancella_robot(r);
        }
        // The freed parts leave the scene, which would otherwise draw them at the origin.
        ordina_parti_3d();
    }
    chiudi_attese_interrotte(); // a new element removed while it waited for its place
    azzera_stato_simulazione();
    ridisegna_circuito();
}

void avvia_taglio() {
    arma(modo_taglia, modo_copia);
}

void avvia_copia() {
    arma(modo_copia, modo_taglia);
}

void conferma_taglio() {
    if (modo_taglia != 1 || passo_griglia <= 0) return;
    const auto [dx, dy] = passi_fino_al_riquadro();
    salva_attrezzatura("uso_undo");
    sposta_selezione(dx, dy);
    modo_taglia = 0;
    chiudi_riquadro();
    ridisegna_circuito();
}

void conferma_copia() {
    if (modo_copia != 1 || passo_griglia <= 0) return;
    const auto [dx, dy] = passi_fino_al_riquadro();
    // A refused copy changes nothing, so it keeps the undo step the user has.
    if (copia_possibile()) {
        salva_attrezzatura("uso_undo");
        sposta_selezione(dx, dy);
    }
    modo_copia = 0;
    chiudi_riquadro();
    ridisegna_circuito();
}

void conferma_importazione() {
    if (modo_importa != 1 || passo_griglia <= 0) return;
    // Measured where the loaders parked the group, off the sheet.
    const auto [dx, dy] = passi_fino_al_riquadro();
    // Not the present state: the imported group lies in it parked off the sheet.
    take_import_undo_snapshot();
    sposta_selezione(dx, dy);
    end_import();
    piazzamento_in_attesa = 0;
    chiudi_riquadro();
    ridisegna_circuito();
}

void clic_bordo_riquadro() {
    if (modo_copia != 1 && modo_taglia != 1 && modo_importa != 1)
        posa_nuovi();
    else if (modo_copia == 0 && modo_importa == 1)
        conferma_importazione();
}

void rilascia_bordo_riquadro() {
    // Cut and Copy are never pending together (each clears the other), so one commit at most.
    if (modo_copia == 1)
        conferma_copia();
    else if (modo_taglia == 1)
        conferma_taglio();
    else if (nuovo_elemento_in_attesa())
        posa_nuovi();
}

void azzera_attese_riquadro() {
    modo_copia = 0;
    modo_taglia = 0;
    end_import();
    piazzamento_in_attesa = 0;
    for (u8* attesa : attese_nuovi_elementi())
        *attesa = 0;
    azzera_dispositivi_da_posare();
    cilindro_agganciato = 0;
    simbolo_trascinato = 0;
    trascinamento_testo = 0;
    azzera_trascinamenti();
    chiudi_riquadro();
}
