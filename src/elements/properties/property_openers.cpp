/*
 * Chooses which property-editor opener handles an element on the sheet. apri_editor_richiesto
 * walks the pending right-press requests in a fixed order and opens only the first active one.
 * apri_editor_selezionato maps a sheet kind tag to an opener, reading the stored element's own
 * type where one tag covers several editors.
 */
#include "elements/properties/property_openers.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "editor/picking_records.h"
#include "elements/properties/motor_forms.h"
#include "elements/properties/property_editor_form.h"
#include "model/store.h"

namespace {

// Logic elements share one kind tag on the sheet: the editor follows the element's own kind.
bool apri_logico(int i) {
    // An out-of-range index yields an empty type, which matches nothing, so the call returns
    // false.
    const std::string tipo = i >= 1 && i < max_logici ? logici[static_cast<size_t>(i)].get_tipo() : "";
    static const char* const porte[] = {"yes", "not", "or", "and", "nand", "nor", "ori", "andi", "or_press", "and_press"};
    // rfind at position 0 tests for the "mem_" prefix.
    if (tipo.rfind("mem_", 0) == 0) pagina_memoria_aperta(i);
    else if (tipo == "sequenziatore") pagina_sequenziatore_aperta(i);
    else if (std::find(std::begin(porte), std::end(porte), tipo) != std::end(porte)) pagina_porta_aperta(i);
    else return false; // counters, timers and PLC elements have editors of their own
    return true;
}

} // namespace

bool apri_editor_richiesto() {
    // The order decides which request wins when several are active; the others stay active for a
    // later call.
    const std::pair<richiesta_modifica*, void (*)(int)> editori[] = {
        {&modifica_linea, pagina_linea_aperta},
        {&modifica_giunzione, pagina_giunzione_aperta},
        {&modifica_sorgente, pagina_sorgente_aperta},
        {&modifica_testo, pagina_testo_aperta},
        {&modifica_porta, pagina_porta_aperta},
        {&modifica_memoria, pagina_memoria_aperta},
        {&modifica_sequenziatore, pagina_sequenziatore_aperta},
        {&modifica_solenoide, pagina_sole_aperta},
        {&modifica_lampadina, pagina_lampada_aperta},
        {&modifica_motore, modifica_contatto_motore_aperta},
        {&modifica_icona, modifica_motore_aperta},
    };
    for (const auto& [richiesta, apri] : editori) {
        if (richiesta->attiva != 1) continue;
        // The flag is cleared before the opener runs, since the opener only returns when the
        // dialog closes.
        richiesta->attiva = 0;
        apri(richiesta->indice);
        return true;
    }
    return false;
}

bool apri_editor_selezionato(const std::string& tipo, int i) {
    if (tipo == "linea") pagina_linea_aperta(i);
    else if (tipo == "giunzione") pagina_giunzione_aperta(i);
    else if (tipo == "sorgente") pagina_sorgente_aperta(i);
    else if (tipo == "commento") pagina_testo_aperta(i);
    else if (tipo == "porta" || tipo == "memoria" || tipo == "sequenziatore") return apri_logico(i);
    else if (tipo == "cilindro") {
        // Solenoids ("quadro"), lamps, motors and icons all share the cilindri array, so the
        // stored type picks the editor.
        const std::string t = i >= 1 && i < max_cilindri ? cilindri[static_cast<size_t>(i)].get_tipo() : "";
        if (t == "quadro") pagina_sole_aperta(i);
        else if (t == "lampada") pagina_lampada_aperta(i);
        else if (t == "motore" || t == "icona") {
            // Only the request is recorded; apri_editor_richiesto opens it on a later call, and
            // true is still returned.
            richiesta_modifica& r = t == "motore" ? modifica_motore : modifica_icona;
            r.attiva = 1;
            r.indice = i;
        } else return false;
    } else return false;
    return true;
}
