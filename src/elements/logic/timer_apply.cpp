/*
 * Validates and creates a timer from the values the timer page collected. nuovo_temporizzatore
 * first runs either the PLC or the pneumatic checks, then the creation check for a free slot and
 * number. It then builds a logico with kind, orientation, snap and delays, and writes it through
 * scrivi_e_posa, whose callback sets up the new slot's label. Each refusal shows a numbered
 * message and stops before anything is written. The trimmed texts go back into d for the page to
 * show.
 */
#include "elements/logic/timer_apply.h"

#include "document/load_services.h"
#include "elements/logic/logic_apply.h"
#include "model/logic_elements.h"
#include "model/name_checks_cell.h"
#include "model/name_checks_circuit.h"
#include "model/name_checks_plc.h"
#include "model/notify.h"
#include "model/plc_operands.h"
#include "model/store.h"
#include "model/text_fields.h"

namespace {

// Shows message n and returns false, so a check can end with return rifiuta(n).
bool rifiuta(int n) {
    segnala_messaggio(n);
    return false;
}

// A time of whole seconds from 1 to 99; trimmed in place. Digits past any integer are "too
// high" like 100.
bool tempo_valido(std::string& testo, int& secondi) {
    // Trace " 07 ": trimming gives "07", which is all digits. The first significant digit is at
    // index 1, one digit remains, and secondi is 7.
    testo = senza_spazi_esterni(testo);
    if (testo.empty()) return rifiuta(480);
    if (!solo_cifre(testo)) return rifiuta(479);
    const auto significative = testo.find_first_not_of('0');
    // "0" or "00" has no non-zero digit and gets message 479, the same as non-digits.
    if (significative == std::string::npos) return rifiuta(479);
    // "100" has three significant digits and is refused with 478, while "0099" passes as 99.
    // Checking the length first keeps stoi within int for any number of digits.
    if (testo.size() - significative > 2) return rifiuta(478);
    secondi = std::stoi(testo.substr(significative));
    return true;
}

// Empty, comma, digits only.
bool forma_nome_valida(const std::string& nome) {
    if (nome.empty()) return rifiuta(487);
    // A non-zero result from esito_caratteri_campo is itself the message number shown.
    if (const int r = esito_caratteri_campo(nome)) return rifiuta(r);
    if (solo_cifre(nome)) return rifiuta(585);
    return true;
}

// The name is borne by nothing that a timer's name may not share.
bool nome_libero(const std::string& nome) {
    // The order of the checks decides which message a name clashing in several ways gets. When
    // controlla_nome_timer_contatore reports a clash, the name is refused here without rifiuta.
    if (nome_timer_contatore_plc_usato(nome)) return rifiuta(653);
    if (controlla_nome_timer_contatore(nome)) return false;
    if (cerca_pulsante_plc_per_nome(nome) || cerca_lampada_per_nome(nome)) return rifiuta(600);
    if (nome_timer_contatore_usato(nome)) return rifiuta(653);
    return true;
}

// A non-empty name is checked against cells and used names before room is checked. An empty name
// skips those checks and is then refused by forma_nome_valida with 487.
bool controlli_plc(dati_temporizzatore& d, int& t1) {
    d.nome = senza_spazi_esterni(d.nome);
    if (!d.nome.empty()) {
        if (controlla_nome_cella(d.nome)) return false;
        if (nome_timer_contatore_usato(d.nome)) return rifiuta(653);
    }
    if (!family_has_room(LogicFamily::timers)) return rifiuta(474);
    return forma_nome_valida(d.nome) && tempo_valido(d.tempo, t1) && nome_libero(d.nome);
}

// Room is checked first here. The name's form and freedom come before the times. The second time
// is checked only when the OFF field is visible, and t2 otherwise stays 0.
bool controlli_pneumatici(dati_temporizzatore& d, int& t1, int& t2) {
    if (!family_has_room(LogicFamily::timers)) return rifiuta(474);
    d.nome = senza_spazi_esterni(d.nome);
    if (!d.nome.empty() && controlla_nome_cella(d.nome)) return false;
    if (!forma_nome_valida(d.nome) || !nome_libero(d.nome) || !tempo_valido(d.tempo, t1)) return false;
    return !d.secondo_visibile || tempo_valido(d.secondo_tempo, t2);
}

} // namespace

// A pair that names no kind returns empty: two inputs with "doppio", or one input with "impulso".
// tipo_temporizzatore_pneumatico(false, "rit_dis") gives "ritardo_dis_uno".
std::string tipo_temporizzatore_pneumatico(bool due_ingressi, const std::string& pulsante) {
    if (due_ingressi) {
        if (pulsante == "impulso") return "impulso";
        if (pulsante == "rit_ins") return "ritardo_ins";
        if (pulsante == "rit_dis") return "ritardo_dis";
        return {};
    }
    if (pulsante == "rit_ins") return "ritardo_ins_uno";
    if (pulsante == "rit_dis") return "ritardo_dis_uno";
    if (pulsante == "doppio") return "ritardo_doppio";
    return {};
}

int nuovo_temporizzatore(dati_temporizzatore& d) {
    // The view switches to 2D before any check, so it switches even when the timer is refused.
    document_services().switch_to_2d_view();
    // Both delays start at 0, so a delay that is never parsed is stored as 0.
    int t1 = 0, t2 = 0;
    if (!(d.plc ? controlli_plc(d, t1) : controlli_pneumatici(d, t1, t2))) return 0;
    // No free slot or no free timer number (timer relays share the numbers): said, not silent.
    if (const int n = logic_creation_refusal(d.tipo); n != 0) return rifiuta(n), 0;

    logico l;
    l.set_tipo(d.tipo);
    // Only a pneumatic timer with a checked orientation gets one. A PLC timer never does.
    if (!d.plc && d.orientamento) l.set_orientamento(*d.orientamento);
    if (d.plc && d.snap_visibile) l.set_soggetto_snap(d.snap ? 1 : 0);
    // The remaining delay starts equal to the set delay.
    l.set_ritardo_impostato(t1);
    l.set_ritardo_residuo(t1);
    if (!d.plc && d.secondo_visibile) {
        l.set_secondo_ritardo_impostato(t2);
        l.set_secondo_ritardo_residuo(t2);
    }
    l.set_nome(d.nome);
    // scrivi_e_posa returns the new slot. Its callback receives that slot and shows or hides the
    // label by the checkbox, leaves it unselected and places it.
    return scrivi_e_posa(l, [&](int slot) {
        labella& e = etichette_logici[static_cast<size_t>(slot)];
        e.set_presente(d.mostra_nome ? 1 : 0);
        e.set_selezionato(0);
        posiziona_etichetta_logico(slot);
    });
}
