/*
 * Validates a counter, comparison or operation from the dialog's entries, then builds the logic
 * element and places it. nuovo_contatore switches to the 2D view, runs controlli, which checks the
 * family limit, the required fields, the name, the preset and the operands in that order, and then
 * asks logic_creation_refusal. Only after all of these pass does it fill a logico and hand it to
 * scrivi_e_posa. Each refusal goes through rifiuta, which shows the message number and yields
 * false. nuovo_contatore returns the slot given back by scrivi_e_posa, or 0 when refused.
 */
#include "elements/logic/counter_apply.h"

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
#include "sheet/globals.h"
#include "simulation/control/simulation_services.h"

namespace {

// A digits-only text within 0..9999, or -1 above it (also when it would not fit an int).
int valore_cifre(const std::string& cifre) {
    // Leading zeros are skipped so they do not count toward the four-digit limit: "0042" gives 42,
    // "12345" gives -1. An all-zero text or an empty one gives 0.
    const auto significative = cifre.find_first_not_of('0');
    if (significative == std::string::npos) return 0;
    if (cifre.size() - significative > 4) return -1;
    return std::stoi(cifre.substr(significative));
}

// Returns false so a check can show its message and fail in one statement.
bool rifiuta(int n) {
    segnala_messaggio(n);
    return false;
}

bool rifiuta_con_dettaglio(const std::string& etichetta, const std::string& testo, int n) {
    // The detail line (label plus offending text) is shown only when a detail handler is
    // installed; the message is shown either way.
    if (simulation_services().show_detail) simulation_services().show_detail(etichetta + testo);
    return rifiuta(n);
}

bool italiano() {
    return lingua_corrente == "Italiano";
}

// An operand or term, trimmed: a number up to 9999, a PLC counter, or a name that no other kind
// of element bears.
bool operando_valido(const std::string& testo, const std::string& etichetta) {
    const std::string t = senza_spazi_esterni(testo);
    // A number above 9999 is refused with 668. The text is trimmed first, so " 12 " counts as the
    // number 12.
    if (solo_cifre(t)) return valore_cifre(t) >= 0 || rifiuta(668);
    // A PLC counter name already in use is accepted before the general operand check runs.
    if (nome_contatore_plc_usato(t)) return true;
    if (const int n = controlla_operando_plc(t); n != 0) return rifiuta_con_dettaglio(etichetta, t, n);
    return true;
}

bool destinazione_valida(const std::string& testo) {
    const std::string t = senza_spazi_esterni(testo);
    const std::string etichetta = italiano() ? "Destinazione: " : "Destination: ";
    // A destination cannot be a number. controlli checks the untrimmed text for digits first, so "
    // 12" passes that check and is refused here with 663.
    if (solo_cifre(t)) return rifiuta_con_dettaglio(etichetta, t, 663);
    if (nome_contatore_plc_usato(t)) return true;
    if (const int n = controlla_operando_plc(t); n != 0) return rifiuta_con_dettaglio(etichetta, t, n);
    return true;
}

// Empty, then a comma.
bool campo_presente(const std::string& testo, int vuoto) {
    if (testo.empty()) return rifiuta(vuoto);
    if (const int r = esito_caratteri_campo(testo)) return rifiuta(r);
    return true;
}

bool nome_valido(const std::string& nome) {
    if (nome.empty()) return rifiuta(487);
    if (const int r = esito_caratteri_campo(nome)) return rifiuta(r);
    if (solo_cifre(nome)) return rifiuta(586);
    if (nome_timer_contatore_plc_usato(nome)) return rifiuta(653);
    // These two checks return false without calling rifiuta here.
    if (controlla_nome_timer_contatore(nome)) return false;
    if (controlla_nome_cella(nome)) return false;
    // A name already used by a PLC button or a lamp is refused with 600.
    if (cerca_pulsante_plc_per_nome(nome) || cerca_lampada_per_nome(nome)) return rifiuta(600);
    if (nome_timer_contatore_usato(nome)) return rifiuta(653);
    return true;
}

// The number or the name form of an operand.
void scrivi_operando(const std::string& testo, auto imposta_numero, auto imposta_nome) {
    // Exactly one form is kept: digits give the number with an empty name, and anything else gives
    // the name with number 0. For example, " 7 " becomes 7 and "".
    const std::string t = senza_spazi_esterni(testo);
    if (solo_cifre(t)) {
        imposta_numero(valore_cifre(t));
        imposta_nome(std::string());
    } else {
        imposta_numero(0);
        imposta_nome(t);
    }
}

bool controlli(dati_contatore& d, int& preset) {
    const bool confronto = d.variante == "confronto";
    const bool operazione = d.variante == "operazione";
    const bool contatore = !confronto && !operazione;
    // The family limit is checked first, so a full family is refused before any field is looked
    // at.
    if (!family_has_room(LogicFamily::counters)) return rifiuta(family_limit_message(LogicFamily::counters));
    if (confronto && !(campo_presente(d.primo, 665) && campo_presente(d.secondo, 666))) return false;
    if (operazione && !(campo_presente(d.primo, 581) && campo_presente(d.secondo, 582) &&
                        campo_presente(d.destinazione, 583)))
        return false;
    // Only true counters have a name; comparisons and operations skip this check.
    if (contatore && !nome_valido(d.nome)) return false;
    // The preset is trimmed in place even when hidden; Button5Click writes this trimmed text back
    // to the field.
    d.preset = senza_spazi_esterni(d.preset);
    if (d.preset_visibile) {
        if (d.preset.empty()) return rifiuta(476);
        if (!solo_cifre(d.preset)) return rifiuta(477);
    }
    // Tested on the untrimmed destination; destinazione_valida repeats the test after trimming.
    if (operazione && solo_cifre(d.destinazione)) return rifiuta(584);
    const bool it = italiano();
    if (operazione && !(operando_valido(d.primo, it ? "Primo operando: " : "First operand: ") &&
                        operando_valido(d.secondo, it ? "Secondo operando: " : "Second operand: ") &&
                        destinazione_valida(d.destinazione)))
        return false;
    if (confronto && !(operando_valido(d.primo, it ? "Primo termine: " : "First term: ") &&
                       operando_valido(d.secondo, it ? "Secondo termine: " : "Second term: ")))
        return false;
    if (d.preset_visibile) {
        // The preset was already checked as digits above, so only 0 and over-long values are left
        // to refuse: "0000" gives 477 and "10000" gives 475.
        preset = valore_cifre(d.preset);
        if (preset == 0) return rifiuta(477);
        if (preset < 0) return rifiuta(475); // also a preset too long for any integer
    }
    return true;
}

} // namespace

int famiglia_contatore(const std::string& variante) {
    if (variante == "pneumatica") return 1;
    if (variante == "elettrica") return 2;
    if (variante == "PLC") return 3;
    if (variante == "confronto") return 4;
    if (variante == "operazione") return 5;
    return 0;
}

int nuovo_contatore(dati_contatore& d) {
    // The view is switched before the checks, so it changes even when the entry is refused.
    document_services().switch_to_2d_view();
    int preset = 0;
    if (!controlli(d, preset)) return 0;
    const std::string tipo = d.tipo.value_or("");
    // With no type checked, the refusal is asked for "conta_su". The comma expression shows the
    // message and returns 0.
    if (const int n = logic_creation_refusal(tipo.empty() ? "conta_su" : tipo); n != 0) return rifiuta(n), 0;

    logico l;
    // Type and orientation are written only when a button of their group was checked.
    if (d.tipo) l.set_tipo(*d.tipo);
    if (d.orientamento) l.set_orientamento(*d.orientamento);
    l.set_famiglia(famiglia_contatore(d.variante));
    // Preset and snap are written only when their controls were shown, so the element keeps its
    // own defaults otherwise.
    if (d.preset_visibile) l.set_valore_preimpostato(preset);
    if (d.snap_visibile) l.set_soggetto_snap(d.snap ? 1 : 0);
    const bool confronto = d.variante == "confronto", operazione = d.variante == "operazione";
    // Comparisons and operations store both operands in number or name form; an operation also
    // stores its destination as typed.
    if (confronto || operazione) {
        scrivi_operando(
            d.primo, [&](int v) { l.set_primo_operando(v); }, [&](const std::string& n) { l.set_nome_primo_operando(n); });
        scrivi_operando(
            d.secondo, [&](int v) { l.set_secondo_operando(v); },
            [&](const std::string& n) { l.set_nome_secondo_operando(n); });
    }
    if (operazione) l.set_destinazione(d.destinazione);
    const bool contatore = !confronto && !operazione;
    if (contatore) l.set_nome(d.nome);
    // The callback runs with the placed slot. Only a true counter gets its label set up: shown per
    // the Show Name box, unselected, and positioned at the element.
    return scrivi_e_posa(l, [&](int slot) {
        if (!contatore) return;
        labella& e = etichette_logici[static_cast<size_t>(slot)];
        e.set_presente(d.mostra_nome ? 1 : 0);
        e.set_selezionato(0);
        posiziona_etichetta_logico(slot);
    });
}
