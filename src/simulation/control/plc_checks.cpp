/*
 * Checks a PLC program before a run. PLC contacts, which are valves for which contatto_plc holds,
 * and output coils, which are cylinder records for which bobina_plc holds, are gathered into
 * Segnale lists. Those lists are tested pairwise for names and addresses that disagree, checked
 * against the circuit and work cell for what produces or receives them, and matched across each
 * other for merker, set and reset pairs. PLC timers, counters, comparisons and operations are also
 * checked for use and operands. controlla_programma_plc runs the checks in a fixed order and stops
 * at the first that answers 1. Only messages are produced; the stores are only read.
 */
#include "simulation/control/plc_checks.h"

#include <functional>
#include <string>
#include <vector>

#include "model/name_checks_cell.h"
#include "model/name_checks_circuit.h"
#include "model/plc_lookups.h"
#include "model/plc_operands.h"
#include "model/store.h"
#include "simulation/control/start_report.h"
#include "simulation/engine/cylinder_evaluator.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/port_geometry.h"
#include "simulation/engine/relay_bindings.h"

using engine::at;

namespace {

// The PLC contacts and output coils in slot order: slot, name, address (and command kind).
struct Segnale {
    // Index in valvole (contacts) or cilindri (coils); contacts and coils can share a number.
    int slot;
    std::string nome;
    // A contact's right command, a coil's second sensor name.
    std::string indirizzo;
    std::string comando; // coils: "mono", "set" or "reset"
};

std::vector<Segnale> contatti_plc() {
    std::vector<Segnale> r;
    for (int v = 1; v < max_valvole; ++v)
        if (contatto_plc(v)) r.push_back({v, valvole[at(v)].get_nome(), valvole[at(v)].get_comando_destro(), ""});
    return r;
}

std::vector<Segnale> bobine_plc() {
    std::vector<Segnale> r;
    for (int c = 1; c < max_cilindri; ++c)
        if (bobina_plc(c)) {
            const cilindro& k = cilindri[at(c)];
            r.push_back({c, k.get_nome(), k.get_nome_sensore_2(), k.get_primo_finecorsa()});
        }
    return r;
}

// Merker signals skip the lookups in the circuit and are paired only among themselves.
bool merker(const Segnale& s) {
    return ha_prefisso_interno(s.nome) == 1;
}

// Pairs every signal of `esterni` with every one of `interni` (itself left out when both lists
// are the same array); the first pair for which `guasto` holds is reported with the detail of
// the outer element.
u8 coppie(const std::vector<Segnale>& esterni, const std::vector<Segnale>& interni, bool stessa_lista,
          const std::function<bool(const Segnale&, const Segnale&)>& guasto, const char* it, const char* en,
          bool mostra_indirizzo, int messaggio) {
    // Ordered pairs are visited, so a clash between slots 2 and 5 is met first as (2, 5) and slot
    // 2's detail is shown.
    for (const Segnale& a : esterni)
        for (const Segnale& b : interni) {
            // With two different lists a contact and a coil on the same slot number are still
            // compared.
            if (stessa_lista && a.slot == b.slot) continue;
            if (!guasto(a, b)) continue;
            segnala_errore_avvio(it, en, mostra_indirizzo ? a.indirizzo : a.nome, messaggio);
            return 1;
        }
    return 0;
}

bool stesso_nome_altro_indirizzo(const Segnale& a, const Segnale& b) {
    return a.nome == b.nome && a.indirizzo != b.indirizzo;
}
bool altro_nome_stesso_indirizzo(const Segnale& a, const Segnale& b) {
    return a.nome != b.nome && a.indirizzo == b.indirizzo;
}

bool timer_plc(int i) {
    return engine::logico_presente(i) && engine::is_timer_plc(logici[at(i)].get_tipo());
}
bool contatore_plc(int i) {
    return engine::logico_presente(i) && engine::is_contatore(logici[at(i)].get_tipo()) &&
           logici[at(i)].get_famiglia() == 3;
}
bool confronto_plc(int i) {
    if (!engine::logico_presente(i) || logici[at(i)].get_famiglia() != 4) return false;
    const std::string& t = logici[at(i)].get_tipo();
    return t == "uguale" || t == "diverso" || t == "minore" || t == "maggiore" || t == "maggiore_uguale" ||
           t == "minore_uguale";
}
bool operazione_plc(int i) {
    if (!engine::logico_presente(i) || logici[at(i)].get_famiglia() != 5) return false;
    const std::string& t = logici[at(i)].get_tipo();
    return t == "addizione" || t == "sottrazione" || t == "moltiplicazione" || t == "divisione";
}

// Something in the document produces (contacts) or receives (coils: icons too) the signal.
bool nome_trovato(const std::string& nome, bool anche_icone) {
    // Only coils pass anche_icone true, so an icon can receive a coil's signal but never produce a
    // contact's.
    return cerca_pulsante_plc_per_nome(nome) || cerca_lampada_per_nome(nome) || finecorsa_con_indirizzo_usato(nome) ||
           cerca_contatore_plc_per_nome(nome) || cerca_timer_plc_per_nome(nome) || esiste_solenoide_valvola(nome) ||
           (anche_icone && cerca_icona_per_nome(nome)) || sensore_trasportatore_con_nome(nome) ||
           sensore_alimentatore_con_nome(nome) || sensore_scaricatore_con_nome(nome);
}

// An element bears the PLC address: a lamp, a push-button, a valve's actuator or a cylinder's
// limit switch or sensor.
// An address some component of the circuit or of the work cell carries (motors, conveyors, feeders
// and unloaders included).
bool indirizzo_di_qualcosa(const std::string& indirizzo) {
    return !nome_per_indirizzo(indirizzo).empty();
}

// A PLC output coil's first terminal lies on the output port of logic element i.
bool bobina_su_uscita(int i) {
    // The coil list is rebuilt on each call, and each coil's positive terminal point is compared
    // with element i's output point.
    const int x = calcola_x_uscita_logico(i), y = calcola_y_uscita_logico(i);
    for (const Segnale& b : bobine_plc())
        if (calcola_porta_cilindro(b.slot, "x_pos") == x && calcola_porta_cilindro(b.slot, "y_pos") == y) return true;
    return false;
}

bool contatto_con_nome(const std::string& nome) {
    for (const Segnale& c : contatti_plc())
        if (c.nome == nome) return true;
    return false;
}

// A set coil needs a reset coil of its name and the other way round.
u8 latch(const char* kind, const char* partner, bool di_merker, const char* it, const char* en, int messaggio) {
    // For each coil of command kind with the asked merker status, another coil with the partner
    // command and the same name must exist: a "set" coil K without a "reset" K gives 655 with K, a
    // merker reports its address instead.
    const std::vector<Segnale> b = bobine_plc();
    for (const Segnale& s : b) {
        if (s.comando != kind || merker(s) != di_merker) continue;
        bool trovato = false;
        for (const Segnale& t : b)
            if (t.slot != s.slot && t.comando == partner && t.nome == s.nome) trovato = true;
        if (!trovato) {
            segnala_errore_avvio(it, en, di_merker ? s.indirizzo : s.nome, messaggio);
            return 1;
        }
    }
    return 0;
}

} // namespace

// Records with an empty name are skipped as not drawn.
u8 sensore_trasportatore_con_nome(const std::string& nome) {
    for (int i = 1; i < max_trasportatori_lineari; ++i) {
        const traspo& t = trasportatori_lineari[at(i)];
        if (!t.get_nome().empty() && t.get_nome_sensore() == nome) return 1;
    }
    return 0;
}
u8 sensore_alimentatore_con_nome(const std::string& nome) {
    for (int i = 1; i < max_alimentatori; ++i) {
        const alimentatore& a = alimentatori[at(i)];
        if (!a.get_nome().empty() && a.get_nome_sensore() == nome) return 1;
    }
    return 0;
}
u8 sensore_scaricatore_con_nome(const std::string& nome) {
    for (int i = 1; i < max_scaricatori; ++i) {
        const scaricatore& s = scaricatori[at(i)];
        if (!s.get_nome().empty() && s.get_nome_sensore() == nome) return 1;
    }
    return 0;
}

// Two contacts with name A and addresses X and Y give 639 with A.
u8 controlla_nomi_contatti_plc() {
    const auto c = contatti_plc();
    return coppie(c, c, true, stesso_nome_altro_indirizzo, "Nome: ", "Name: ", false, 639);
}
u8 controlla_indirizzi_contatti_plc() {
    const auto c = contatti_plc();
    return coppie(c, c, true, altro_nome_stesso_indirizzo, "Indirizzo: ", "Address: ", true, 640);
}
u8 controlla_nomi_uscite_plc() {
    const auto b = bobine_plc();
    return coppie(b, b, true, stesso_nome_altro_indirizzo, "Nome: ", "Name: ", false, 641);
}
u8 controlla_indirizzi_uscite_plc() {
    const auto b = bobine_plc();
    return coppie(b, b, true, altro_nome_stesso_indirizzo, "Indirizzo: ", "Address: ", true, 642);
}
// Contacts are the outer list, so the contact's name or address is shown.
u8 controlla_nomi_contatti_uscite() {
    return coppie(contatti_plc(), bobine_plc(), false, stesso_nome_altro_indirizzo, "Nome: ", "Name: ", false, 643);
}
u8 controlla_indirizzi_contatti_uscite() {
    return coppie(contatti_plc(), bobine_plc(), false, altro_nome_stesso_indirizzo, "Indirizzo: ", "Address: ",
                  true, 644);
}

// Merker contacts are left out; any other contact must be produced by something drawn (icons
// excluded).
u8 controlla_origine_contatti_plc() {
    for (const Segnale& c : contatti_plc())
        if (!merker(c) && !nome_trovato(c.nome, false)) {
            segnala_errore_avvio("Nome: ", "Name: ", c.nome, 645);
            return 1;
        }
    return 0;
}
// Unlike contacts, a coil may be received by an icon.
u8 controlla_destinazione_uscite_plc() {
    for (const Segnale& b : bobine_plc())
        if (!merker(b) && !nome_trovato(b.nome, true)) {
            segnala_errore_avvio("Nome: ", "Name: ", b.nome, 646);
            return 1;
        }
    return 0;
}
u8 controlla_indirizzi_assegnati_contatti() {
    for (const Segnale& c : contatti_plc()) {
        // A contact of a PLC timer or counter carries that element's name as its address.
        if (merker(c) || c.indirizzo == c.nome) continue;
        if (!indirizzo_di_qualcosa(c.indirizzo)) {
            segnala_errore_avvio("Indirizzo: ", "Address: ", c.indirizzo, 647);
            return 1;
        }
    }
    return 0;
}
u8 controlla_indirizzi_assegnati_uscite() {
    for (const Segnale& b : bobine_plc())
        if (!merker(b) && !indirizzo_di_qualcosa(b.indirizzo)) {
            segnala_errore_avvio("Indirizzo: ", "Address: ", b.indirizzo, 648);
            return 1;
        }
    return 0;
}
// A merker contact needs some coil with its name; it is reported by its address.
u8 controlla_memorie_contatti() {
    const auto b = bobine_plc();
    for (const Segnale& c : contatti_plc()) {
        if (!merker(c)) continue;
        bool trovata = false;
        for (const Segnale& k : b)
            if (k.nome == c.nome) trovata = true;
        if (!trovata) {
            segnala_errore_avvio("Memoria: ", "Merker: ", c.indirizzo, 649);
            return 1;
        }
    }
    return 0;
}
// The converse: a merker coil needs a contact with its name.
u8 controlla_memorie_uscite() {
    for (const Segnale& b : bobine_plc())
        if (merker(b) && !contatto_con_nome(b.nome)) {
            segnala_errore_avvio("Memoria: ", "Merker: ", b.indirizzo, 650);
            return 1;
        }
    return 0;
}
u8 controlla_set_memorie() {
    return latch("set", "reset", true, "Memoria: ", "Merker: ", 651);
}
u8 controlla_set_uscite() {
    return latch("set", "reset", false, "Nome: ", "Name: ", 655);
}
u8 controlla_reset_memorie() {
    return latch("reset", "set", true, "Memoria: ", "Merker: ", 652);
}
u8 controlla_reset_uscite() {
    return latch("reset", "set", false, "Nome: ", "Name: ", 656);
}

// A PLC timer counts as used when a contact bears its name or a coil sits on its output.
u8 controlla_uso_timer_plc() {
    for (int i = 1; i < max_logici; ++i) {
        if (!timer_plc(i)) continue;
        const std::string& nome = logici[at(i)].get_nome();
        if (contatto_con_nome(nome) || bobina_su_uscita(i)) continue;
        segnala_errore_avvio("Componente: temporizzatore ", "Component: timer ", nome, 657);
        return 1;
    }
    return 0;
}

// A counter is used through a contact, an operand of a comparison, an operand or destination of an
// operation, or a coil on its output; the inner scan stops at the first use.
u8 controlla_uso_contatori_plc() {
    for (int i = 1; i < max_logici; ++i) {
        if (!contatore_plc(i)) continue;
        const std::string& nome = logici[at(i)].get_nome();
        bool usato = contatto_con_nome(nome);
        for (int j = 1; j < max_logici && !usato; ++j) {
            const logico& l = logici[at(j)];
            if (confronto_plc(j))
                usato = l.get_nome_primo_operando() == nome || l.get_nome_secondo_operando() == nome;
            else if (operazione_plc(j))
                usato = l.get_nome_primo_operando() == nome || l.get_nome_secondo_operando() == nome ||
                        l.get_destinazione() == nome;
        }
        if (!usato) usato = bobina_su_uscita(i);
        if (!usato) {
            segnala_errore_avvio("Componente: contatore ", "Component: counter ", nome, 658);
            return 1;
        }
    }
    return 0;
}

u8 controlla_termini_confronti() {
    for (int j = 1; j < max_logici; ++j) {
        if (!confronto_plc(j)) continue;
        const logico& l = logici[at(j)];
        bool guasto = false;
        // Both terms are reported before the check gives up.
        if (!l.get_nome_primo_operando().empty() && !cerca_contatore_plc_per_nome(l.get_nome_primo_operando())) {
            segnala_errore_avvio("Primo termine: ", "First term: ", l.get_nome_primo_operando(), 659);
            guasto = true;
        }
        if (!l.get_nome_secondo_operando().empty() && !cerca_contatore_plc_per_nome(l.get_nome_secondo_operando())) {
            segnala_errore_avvio("Secondo termine: ", "Second term: ", l.get_nome_secondo_operando(), 659);
            guasto = true;
        }
        if (guasto) return 1;
    }
    return 0;
}

// Empty operands are allowed; any named one must be a PLC counter. The destination must be a
// counter or digits only; each failure ends the check with 660.
u8 controlla_operandi_operazioni() {
    for (int j = 1; j < max_logici; ++j) {
        if (!operazione_plc(j)) continue;
        const logico& l = logici[at(j)];
        if (!l.get_nome_primo_operando().empty() && !cerca_contatore_plc_per_nome(l.get_nome_primo_operando())) {
            segnala_errore_avvio("Primo operando: ", "First operand: ", l.get_nome_primo_operando(), 660);
            return 1;
        }
        if (!l.get_nome_secondo_operando().empty() && !cerca_contatore_plc_per_nome(l.get_nome_secondo_operando())) {
            segnala_errore_avvio("Secondo operando: ", "Second operand: ", l.get_nome_secondo_operando(), 660);
            return 1;
        }
        if (!cerca_contatore_plc_per_nome(l.get_destinazione()) && !solo_cifre(l.get_destinazione())) {
            segnala_errore_avvio("Destinazione del risultato: ", "Destination of the outcome: ", l.get_destinazione(),
                                 660);
            return 1;
        }
    }
    return 0;
}

// Two different coils with the same name and command give 669, shown by address for a merker; a
// command outside the three known ones is reported with no detail.
u8 controlla_uscite_doppie() {
    const auto b = bobine_plc();
    for (const Segnale& s : b)
        for (const Segnale& t : b) {
            if (s.slot == t.slot || s.nome != t.nome || s.comando != t.comando) continue;
            const std::string valore = merker(s) ? s.indirizzo : s.nome;
            if (s.comando == "mono")
                segnala_errore_avvio("Output: ", "Output: ", valore, 669);
            else if (s.comando == "set")
                segnala_errore_avvio("Output: Set ", "Output: Set ", valore, 669);
            else if (s.comando == "reset")
                segnala_errore_avvio("Output: Reset ", "Output: Reset ", valore, 669);
            else
                segnala_errore_avvio("", "", "", 669);
            return 1;
        }
    return 0;
}

u8 controlla_programma_plc() {
    using Check = u8 (*)();
    // Order matters: only the first failing check's message appears, so, for example, address
    // checks are not reached while a name clash stands.
    static const Check catena[] = {
        controlla_nomi_contatti_plc,      controlla_indirizzi_contatti_plc,  controlla_nomi_uscite_plc,
        controlla_indirizzi_uscite_plc,   controlla_nomi_contatti_uscite,    controlla_indirizzi_contatti_uscite,
        controlla_origine_contatti_plc,   controlla_destinazione_uscite_plc, controlla_indirizzi_assegnati_contatti,
        controlla_indirizzi_assegnati_uscite, controlla_memorie_contatti,    controlla_memorie_uscite,
        controlla_set_memorie,            controlla_set_uscite,              controlla_reset_memorie,
        controlla_reset_uscite,           controlla_uso_timer_plc,           controlla_uso_contatori_plc,
        controlla_termini_confronti,      controlla_operandi_operazioni,     controlla_uscite_doppie,
    };
    for (Check c : catena)
        if (c() != 0) return 1;
    return 0;
}
