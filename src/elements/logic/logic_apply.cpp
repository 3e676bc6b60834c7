/*
 * Carries out the OK of the gate, memory and sequencer pages on the logic records. Each creator
 * switches to the 2D view and checks the family limit and a free slot first, showing the message
 * number and returning 0 on refusal. Only then does scrivi_e_posa clear the selection, take the
 * snapshot, create the record and pass its slot to placement and redraw.
 */
#include "elements/logic/logic_apply.h"

#include "document/load_services.h"
#include "document/undo.h"
#include "drawing/redraw.h"
#include "editor/logic_placement.h"
#include "model/notify.h"
#include "model/store.h"

// Only spaces and tabs count as blanks. For example, "  ab c\t" gives "ab c"; an empty or
// all-blank text gives "".
std::string senza_spazi_esterni(const std::string& testo) {
    const auto a = testo.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    const auto b = testo.find_last_not_of(" \t");
    return testo.substr(a, b - a + 1);
}

// Slots outside 1 to max_logici−1 are ignored. For example, an element at (10, 20) gets its label
// at (11, 18).
void posiziona_etichetta_logico(int i) {
    if (i < 1 || i >= max_logici) return;
    const logico& l = logici[static_cast<size_t>(i)];
    labella& e = etichette_logici[static_cast<size_t>(i)];
    e.set_x(l.get_x() + 1);
    e.set_y(l.get_y() - 2);
}

namespace {

// The refusal of the family limit or of a full array, before anything changes.
int rifiuto_famiglia(LogicFamily famiglia) {
    if (!family_has_room(famiglia)) return family_limit_message(famiglia);
    if (first_free_logic_slot() == 0) return messaggio_logici_esauriti;
    return 0;
}

} // namespace

// If create_logic_element returns 0, the function returns before completa, placement and redraw,
// but the deselection and snapshot have already happened.
int scrivi_e_posa(const logico& elemento, const std::function<void(int)>& completa) {
    document_services().deselect_all();
    // Taken before the arrays are touched: Undo gives back the sheet without the new element.
    take_undo_snapshot();
    const int slot = create_logic_element(elemento);
    if (slot == 0) return 0;
    if (completa) completa(slot);
    posa_nuovo_logico(slot);
    ridisegna_circuito();
    return slot;
}

namespace {

logico elemento_nuovo(const std::optional<std::string>& tipo, const std::optional<std::string>& orientamento) {
    logico l;
    if (tipo) l.set_tipo(*tipo);
    if (orientamento) l.set_orientamento(*orientamento);
    return l;
}

} // namespace

int crea_nuovo_logico(LogicFamily famiglia, const logico& elemento) {
    document_services().switch_to_2d_view();
    // A nonzero value is the message number to show.
    if (const int n = rifiuto_famiglia(famiglia); n != 0) {
        segnala_messaggio(n);
        return 0;
    }
    return scrivi_e_posa(elemento);
}

int nuova_porta_logica(const std::optional<std::string>& tipo, const std::optional<std::string>& orientamento) {
    return crea_nuovo_logico(LogicFamily::gates, elemento_nuovo(tipo, orientamento));
}

int nuova_memoria(const std::optional<std::string>& tipo, const std::optional<std::string>& orientamento) {
    return crea_nuovo_logico(LogicFamily::memories, elemento_nuovo(tipo, orientamento));
}

int nuovo_sequenziatore(std::string& numero, const std::optional<std::string>& orientamento) {
    document_services().switch_to_2d_view();
    if (const int n = rifiuto_famiglia(LogicFamily::sequencer); n != 0) {
        segnala_messaggio(n);
        return 0;
    }
    // The module count is trimmed only once the family check has passed. A zero count returns here
    // without any further message from this function.
    numero = senza_spazi_esterni(numero);
    const int moduli = sequencer_steps_from_entry(numero);
    if (moduli == 0) return 0; // 481 or 482 shown
    logico l = elemento_nuovo(std::string("sequenziatore"), orientamento);
    l.set_famiglia(moduli);
    return scrivi_e_posa(l);
}
