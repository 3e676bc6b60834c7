/*
 * Carries out the OK of the electric pages of the logic dialog. Each entry point trims the typed
 * texts and runs its checks in a fixed order. Only when none refuses does it clear the selection,
 * take the undo snapshot and write a fresh record into the lowest free slot: `cilindri` for coils,
 * solenoids and lamps, `valvole` for contacts and PLC inputs. It then hands the record to the
 * selection frame, places its labels and redraws. Most checks are lists of (refused, message)
 * pairs given to `primo_rifiuto`, so the first refusing pair in list order decides the message,
 * and `rifiuta` shows it. The cell-name and PLC-bit checks get no message here; the code just
 * returns 0 after them.
 */
#include "elements/logic/electric_apply.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "document/load_services.h"
#include "document/undo.h"
#include "drawing/element_painters.h"
#include "drawing/redraw.h"
#include "drawing/sources.h"
#include "editor/cylinder_placement.h"
#include "editor/valve_placement.h"
#include "editor/waiting_elements.h"
#include "model/logic_elements.h"
#include "model/name_checks_cell.h"
#include "model/name_checks_circuit.h"
#include "model/name_checks_plc.h"
#include "model/notify.h"
#include "model/plc_lookups.h"
#include "model/store.h"
#include "sheet/edit_state.h"
#include "model/text_fields.h"
#include "sheet/placement.h"
#include "sheet/globals.h"
#include "simulation/engine/name_case.h"
#include "simulation/engine/name_links.h"

namespace {

// Message numbers passed to `rifiuta` and `segnala_messaggio`; each check below pairs its
// condition with one of these.
constexpr int msg_nome_vuoto = 487;
constexpr int msg_cilindro_o_valvola = 488;
constexpr int msg_tempo_vuoto = 489;
constexpr int msg_tempo_non_valido = 490;
constexpr int msg_nome_usato = 500;
constexpr int msg_nome_plc = 600;
constexpr int msg_nome_pneumatico = 602;
constexpr int msg_timer_plc = 638;
constexpr int msg_timer_contatore = 653;
constexpr int msg_attuatori_esauriti = 468;
constexpr int msg_contatti_esauriti = 548;
constexpr int msg_bobine_esaurite = 549;
constexpr int msg_indirizzo_vuoto = 580;
constexpr int msg_trattino = 756;
constexpr int msg_foglio_vuoto = 757;
constexpr int msg_coordinata_vuota = 758;
constexpr int msg_punto_e_virgola = 759;
constexpr int msg_primo_morsetto_vuoto = 760;
constexpr int msg_secondo_morsetto_vuoto = 761;
constexpr int msg_numeri_timer_esauriti = 791;

// Trims spaces and tabs at both ends only, so "  K1\t" gives "K1". An empty or all-blank text
// gives "", and the end search can then never miss because a non-blank character was found.
std::string senza_spazi(const std::string& t) {
    const auto a = t.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    return t.substr(a, t.find_last_not_of(" \t") - a + 1);
}

bool ha(const std::string& t, char c) {
    return t.find(c) != std::string::npos;
}

// The first of the texts that the check of every text field refuses, as a step of a chain.
std::pair<bool, int> campi(std::initializer_list<std::string_view> testi) {
    // The field check answers 0 to accept or a message number to refuse. The first refused text
    // wins, and with every text accepted the pair {false, 0} is one that `primo_rifiuto` passes
    // over.
    for (std::string_view t : testi)
        if (const int m = esito_caratteri_campo(t)) return {true, m};
    return {false, 0};
}

// Shows the message and answers true when it refuses (n != 0).
bool rifiuta(int n) {
    if (n != 0) segnala_messaggio(n);
    return n != 0;
}

// The first of the checks, in order, that refuses: its message, else 0.
int primo_rifiuto(std::initializer_list<std::pair<bool, int>> controlli) {
    // All pairs of the list are computed when the list is built, before this scan. Every check
    // function in a chain therefore runs even when an earlier one refuses; only the message is
    // chosen by order.
    for (const auto& [rifiutato, messaggio] : controlli)
        if (rifiutato) return messaggio;
    return 0;
}

// Slot 0 is never handed out, and a record with an empty name counts as free. Returning 0
// therefore means "no free slot", and callers test for it.
int slot_libero_cilindri() {
    for (int i = 1; i < max_cilindri; ++i)
        if (cilindri[static_cast<size_t>(i)].get_nome().empty()) return i;
    return 0;
}

// Same rule as for `cilindri`: the search starts at 1, an empty name means free, and 0 means full.
int slot_libero_valvole() {
    for (int i = 1; i < max_valvole; ++i)
        if (valvole[static_cast<size_t>(i)].get_nome().empty()) return i;
    return 0;
}

// Each caller runs this only after its checks pass and right before its first write. A refusal
// therefore leaves both the selection and the undo history untouched.
void prepara_annullamento() {
    document_services().deselect_all();
    take_undo_snapshot();
}

// A reused slot keeps nothing of what it held: the record and its three labels start afresh,
// with the fields every electric element of `cilindri` has.
cilindro& cilindro_nuovo(int i, const std::string& nome, const char* tipo, bool sotto) {
    cilindro& c = nuovo_cilindro_in(i);
    c.set_nome(nome);
    c.set_tipo(tipo);
    c.set_stato_stelo("dentro");
    c.set_orientamento(sotto ? "sotto" : "destra");
    return c;
}

// The lamp passes `presente` 0 so that a hidden name label still gets its place.
void mostra_etichetta(labella& e, int x, int y, u8 presente = 1) {
    e.set_presente(presente);
    e.set_selezionato(0);
    e.set_x(x);
    e.set_y(y);
}

// Sensors with a PLC address, pneumatic sensors, PLC counters and timers: names a new contact,
// coil or solenoid may not take.
int rifiuto_nomi_plc(const std::string& n) {
    // Pneumatic sensors get their own message; the other three share `msg_nome_plc`.
    return primo_rifiuto({
        {finecorsa_con_indirizzo_usato(n) == 1, msg_nome_plc},
        {sensore_pneumatico_usato(n) == 1, msg_nome_pneumatico},
        {nome_contatore_plc_usato(n), msg_nome_plc},
        {nome_timer_plc_usato(n), msg_nome_plc},
    });
}

// --- coils ---

// The value of a time of digits, held at 10000 once it reaches it (so no overflow).
int valore_tempo(const std::string& cifre) {
    // Expects digits only. "0500" gives 500, while "12345" stops at 12345 ≥ 10000 and gives 10000,
    // so a long text can never overflow `v`.
    int v = 0;
    for (char c : cifre) {
        v = v * 10 + (c - '0');
        if (v >= 10000) return 10000;
    }
    return v;
}

// Timer numbers run from 1; entry 0 of `numeri_timer_occupati` is never looked at. A free number
// is a zero entry.
bool numero_timer_libero() {
    for (int n = 1; n < max_numeri_timer; ++n)
        if (numeri_timer_occupati[static_cast<size_t>(n)] == 0) return true;
    return false;
}

// Step 7.4: a name borne by coils is free only for set and reset coils of the other kind.
bool nome_bobina_in_conflitto(const std::string& n, const std::string& comando) {
    // Only records with the same name matter. Any record of another type with that name conflicts.
    // For a "triplo" record, the kind stored in its first limit-switch field decides: with an
    // existing set coil K1, a new reset K1 passes, but a new set K1 conflicts.
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (c.get_nome() != n) continue;
        if (c.get_tipo() != "triplo") return true;
        const std::string& k = c.get_primo_finecorsa();
        if (k == "set" && comando == "set") return true;
        if (k == "reset" && comando == "reset") return true;
        if (k != "set" && k != "reset") return true;
    }
    return false;
}

// Matches a 10-way record of that name, the shape every contact gets, whose left command is not
// "CONTATTO", for example "PULSANTE" or "TIMER_RITAP". A plain contact with the same name does not
// refuse here.
bool contatto_non_semplice(const std::string& n) {
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        if (!v.get_nome().empty() && v.get_nome() == n && v.get_numero_vie() == 10 &&
            v.get_comando_sinistro() != "CONTATTO")
            return true;
    }
    return false;
}

// Refuses when a "triplo" record bears the name as returned by `inverti_maiuscole_nome`.
bool bobina_con_maiuscole_invertite(const std::string& n) {
    const std::string inv = inverti_maiuscole_nome(n);
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (c.get_tipo() == "triplo" && !c.get_nome().empty() && c.get_nome() == inv) return true;
    }
    return false;
}

// Runs in three stages. First come the PLC-marking checks, then the time (only for timed kinds),
// then the names already in use. A name held by an actuator is forgiven when
// `nome_bobina_in_conflitto` finds no clash.
int rifiuto_nome_rele(const DatiRele& d) {
    const std::string& n = d.nome;
    if (const int r = primo_rifiuto({
            {nome_usato_da_contatto_marcato(n) == 1, msg_nome_plc},
            {primo_nome_e_bobina_rele(n) == 1, msg_nome_plc},
        }))
        return r;
    if (d.temporizzato) {
        // Order of the time checks: "" gives the empty-time message; then comes the field check;
        // then "1.5" (a non-digit) or "10000" gives the invalid message, while "9999" passes. The
        // `||` means `valore_tempo` only ever sees digits here.
        if (const int r = primo_rifiuto({
                {d.tempo.empty(), msg_tempo_vuoto},
                campi({d.tempo}),
                {contiene_non_cifre(d.tempo) || valore_tempo(d.tempo) >= 10000, msg_tempo_non_valido},
            }))
            return r;
    }
    return primo_rifiuto({
        {nome_attuatore_usato(n) == 1 && nome_bobina_in_conflitto(n, d.comando), msg_nome_usato},
        {nome_valvola_usato(n) == 1, msg_nome_usato},
        {contatto_non_semplice(n), msg_nome_usato},
        {esiste_azionatore_pn(n) == 1, msg_nome_pneumatico},
        {esiste_solenoide_valvola(n) == 1, msg_nome_plc},
        {esiste_azionatore_elettrico(n) == 1, msg_nome_usato},
        {azionatore_non_elettrico_usato(n) == 1, msg_nome_usato},
        {cerca_pulsante_plc_per_nome(n) == 1, msg_nome_plc},
        {cerca_lampada_per_nome(n) == 1, msg_nome_plc},
        {nome_timer_contatore_usato(n) == 1, msg_timer_contatore},
        {esiste_bobina_rele(n) == 1, msg_nome_plc},
        {rifiuto_nomi_plc(n) != 0, rifiuto_nomi_plc(n)},
        {bobina_con_maiuscole_invertite(n), msg_nome_plc},
    });
}

// A PLC output's address, and its name when none was typed.
bool completa_uscita_plc(DatiRele& d) {
    // A name already used by a timer or counter refuses before any address work.
    if (rifiuta(primo_rifiuto({
            {nome_timer_contatore_plc_usato(d.nome) == 1, msg_timer_plc},
            {nome_timer_contatore_usato(d.nome) == 1, msg_timer_contatore},
        })))
        return false;
    // An address found for the typed name replaces the typed one, so the page shows the address
    // that was used.
    if (const std::string a = indirizzo_correlato(d.nome).indirizzo; !a.empty()) d.indirizzo = a;
    d.indirizzo = senza_spazi(d.indirizzo);
    // A blank address refuses, as does one that the field check refuses.
    return !rifiuta(primo_rifiuto({{d.indirizzo.empty(), msg_indirizzo_vuoto}, campi({d.indirizzo})}));
}

// The name of a PLC bit typed without one: the component's of that address, a PLC timer's or
// counter's own name, else an internal name.
std::string nome_da_indirizzo(const std::string& indirizzo) {
    if (const EsitoPlc c = componente_correlato(indirizzo); c.trovato) return c.nome;
    if (nome_timer_contatore_plc_usato(indirizzo) == 1) return indirizzo;
    // For example, an address with no component and no timer or counter gets `prefisso_interno`
    // followed by the address as its name.
    return prefisso_interno + indirizzo;
}

// In a "triplo" record, the first limit-switch field holds the command and the second holds the
// name. PLC coils are always "destra" because `sotto` is forced false for them. The PLC sensor
// fields hold "1", then the address, then the label text. A timed coil copies its time into both
// the timer time and the count, and takes a timer number whose availability `nuova_bobina` already
// checked.
void scrivi_bobina(int i, const DatiRele& d) {
    cilindro& c = cilindro_nuovo(i, d.nome, "triplo", !d.plc && d.verticale);
    c.set_primo_finecorsa(d.comando);
    c.set_secondo_finecorsa(d.nome);
    c.set_soggetto_snap(d.snap ? 1 : 0);
    if (d.plc) {
        c.set_nome_sensore_1("1");
        c.set_nome_sensore_2(d.indirizzo);
        c.set_nome_sensore_3(d.etichetta_indirizzo ? d.indirizzo : d.nome);
    } else if (d.temporizzato) {
        const int t = valore_tempo(d.tempo);
        c.set_tempo_timer(t);
        c.set_conteggio_timer(t);
        c.set_numero_timer(take_timer_number(false));
    }
}

// Reads the orientation back from the record and the x and y after the frame placed the coil. For
// this reason `nuova_bobina` calls it after `consegna_cilindro_al_riquadro`. The time label uses
// the first limit-switch label slot.
void etichette_bobina(int i, bool plc, bool temporizzata) {
    const size_t s = static_cast<size_t>(i);
    const cilindro& c = cilindri[s];
    const bool sotto = !plc && c.get_orientamento() == "sotto";
    const Scarto n = scarto_nome_bobina(sotto, temporizzata);
    mostra_etichetta(etichette_nome_cilindro[s], c.get_x() + n.dx, c.get_y() + n.dy);
    if (!temporizzata) return;
    const Scarto t = scarto_tempo_bobina(sotto);
    mostra_etichetta(etichette_primo_finecorsa[s], c.get_x() + t.dx, c.get_y() + t.dy);
}

// --- contacts ---

int rifiuto_rif_e_morsetti(const DatiContatto& d) {
    // The reference group (sheet `f`, coordinate `k`) is checked only when shown, and then the
    // terminals only when the IEC group is on. `nuovo_contatto` stores the reference joined as
    // sheet, "-", coordinate.
    if (d.rif_visibile) {
        const std::string f = senza_spazi(d.nu_fo), k = senza_spazi(d.co_re);
        if (const int r = primo_rifiuto({
                {ha(f, '-') || ha(k, '-'), msg_trattino},
                {ha(f, ';') || ha(k, ';'), msg_punto_e_virgola},
                campi({f, k}),
                {f.empty(), msg_foglio_vuoto},
                {k.empty(), msg_coordinata_vuota},
            }))
            return r;
    }
    if (!d.iec) return 0;
    const std::string m1 = senza_spazi(d.mo_1), m2 = senza_spazi(d.mo_2);
    return primo_rifiuto({
        {ha(m1, '-') || ha(m2, '-'), msg_trattino},
        {ha(m1, ';') || ha(m2, ';'), msg_punto_e_virgola},
        campi({m1, m2}),
        {m1.empty(), msg_primo_morsetto_vuoto},
        {m2.empty(), msg_secondo_morsetto_vuoto},
    });
}

// Solenoid ("quadro"), lamp and motor records bar their names to contacts.
bool nome_di_quadro_lampada_motore(const std::string& n) {
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (c.get_nome() == n && (c.get_tipo() == "quadro" || c.get_tipo() == "lampada" || c.get_tipo() == "motore"))
            return true;
    }
    return false;
}

// Any named record of either array; used only for push-buttons.
bool nome_di_qualsiasi_elemento(const std::string& n) {
    for (int i = 1; i < max_cilindri; ++i)
        if (!cilindri[static_cast<size_t>(i)].get_nome().empty() && cilindri[static_cast<size_t>(i)].get_nome() == n)
            return true;
    for (int i = 1; i < max_valvole; ++i)
        if (!valvole[static_cast<size_t>(i)].get_nome().empty() && valvole[static_cast<size_t>(i)].get_nome() == n)
            return true;
    return false;
}

// Checks 1 to 21 of an electric contact; a refusal of the cell check shows its own message.
bool contatto_rifiutato(const DatiContatto& d) {
    // First stage: empty name, field characters, and solenoid, lamp or motor names. The cell check
    // comes next, then the list of names in use and finally the reference and terminal texts.
    const std::string& n = d.nome;
    if (rifiuta(primo_rifiuto({
            {n.empty(), msg_nome_vuoto},
            campi({n}),
            {nome_di_quadro_lampada_motore(n), msg_nome_usato},
        })))
        return true;
    if (controlla_nome_cella(n) == 1) return true;
    return rifiuta(primo_rifiuto({
        {nome_usato_da_contatto_marcato(n) == 1, msg_nome_plc},
        {primo_nome_e_bobina_rele(n) == 1, msg_nome_plc},
        {cerca_cilindro_per_nome(n) != 0, msg_cilindro_o_valvola},
        {nome_valvola_usato(n) == 1, msg_cilindro_o_valvola},
        {cerca_pulsante_plc_per_nome(n) == 1, msg_nome_usato},
        {cerca_lampada_per_nome(n) == 1, msg_nome_usato},
        {esiste_bobina_rele(n) == 1, msg_nome_plc},
        {rifiuto_nomi_plc(n) != 0, rifiuto_nomi_plc(n)},
        {esiste_azionatore_pn(n) == 1, msg_nome_pneumatico},
        {esiste_solenoide_valvola(n) == 1, msg_nome_plc},
        {esiste_azionatore_elettrico(n) == 1, msg_nome_usato},
        {d.tipo == "_pulsante" && nome_di_qualsiasi_elemento(n), msg_nome_usato},
        {rifiuto_rif_e_morsetti(d) != 0, rifiuto_rif_e_morsetti(d)},
    }));
}

// For example, a "_pulsante" that is not `mono` becomes "LEVA". An unknown or empty kind stores ""
// as the left command.
std::string comando_contatto(const DatiContatto& d) {
    if (d.tipo == "_contatto") return "CONTATTO";
    if (d.tipo == "_pulsante") return d.mono ? "PULSANTE" : "LEVA";
    if (d.tipo == "_finecorsa") return "FINECORSA";
    if (d.tipo == "_sensore") return "SENSORE";
    if (d.tipo == "_ritardo_ap") return "TIMER_RITAP";
    if (d.tipo == "_ritardo_ch") return "TIMER_RICHIUS";
    return "";
}

// The valve form of the placement: the frame, when it comes up now, stands one grid step left
// of the centre for a contact drawn below its name, one step up for the others.
void posa_contatto(int i, const std::string& testo_etichetta) {
    // Read before the hand-over, so the shift follows the state the placement was in when this
    // contact arrived.
    const bool frame_nuovo = piazzamento_in_attesa == 0;
    consegna_valvola_al_riquadro(i);
    const valvola& v = valvole[static_cast<size_t>(i)];
    if (frame_nuovo) {
        if (v.get_orientamento() == "sotto")
            riquadro_selezione_x -= passo_griglia;
        else
            riquadro_selezione_y -= passo_griglia;
    }
    labella& e = etichette_nome_valvola[static_cast<size_t>(i)];
    e.set_presente(1);
    e.set_selezionato(0);
    posiziona_etichetta_nome_valvola(i, mezza_altezza_carattere(), v.get_orientamento(), testo_etichetta);
    e.set_testo(testo_etichetta);
    // Clears all selection and then selects this valve, so it ends up as the only selected element
    // even though callers selected it earlier.
    document_services().deselect_all();
    valvole[static_cast<size_t>(i)].set_selezionato(1);
}

// Steps: an address found for the name overrides the typed one. An empty address is allowed only
// for a PLC timer or counter name, which then serves as its own address. The address is
// field-checked. A typed name gets the cell check, while a missing name is derived from the
// address, field-checked, and then given the PLC-bit check. The record is always "destra" and
// stores the address as its right command. Returns the slot, or 0.
int nuovo_ingresso_plc(DatiContatto& d) {
    if (const std::string a = indirizzo_correlato(d.nome).indirizzo; !a.empty()) d.indirizzo = a;
    d.indirizzo = senza_spazi(d.indirizzo);
    if (d.indirizzo.empty()) {
        // The comma expression shows the message and still returns 0.
        if (nome_timer_contatore_plc_usato(d.nome) != 1) return rifiuta(msg_indirizzo_vuoto), 0;
        d.indirizzo = d.nome;
    }
    if (rifiuta(esito_caratteri_campo(d.indirizzo))) return 0;
    if (!d.nome.empty() && controlla_nome_cella(d.nome) == 1) return 0;
    if (d.nome.empty()) d.nome = nome_da_indirizzo(d.indirizzo);
    if (rifiuta(esito_caratteri_campo(d.nome))) return 0;
    if (!d.nome.empty() && controlla_nome_bit_plc(d.nome)) return 0;
    const int i = slot_libero_valvole();
    if (rifiuta(i == 0 ? msg_contatti_esauriti : 0)) return 0;
    prepara_annullamento();
    valvola& v = nuova_valvola_in(i);
    v.set_nome(d.nome);
    v.set_numero_vie(10);
    v.set_comando_sinistro("CONTATTO");
    v.set_tipo(d.na ? "A" : "B");
    v.set_posizione("NO");
    v.set_orientamento("destra");
    v.set_numero_posizioni(1);
    v.set_comando_destro(d.indirizzo);
    // Records which text the right label shows; the label text itself goes into the
    // second-solenoid label slot.
    v.set_etichetta_destra(d.etichetta_nome ? "nome" : "indirizzo");
    labella& e = etichette_secondo_solenoide[static_cast<size_t>(i)];
    e.set_testo(d.etichetta_nome ? d.nome : d.indirizzo);
    e.set_presente(1);
    v.set_soggetto_snap(1);
    v.set_selezionato(1);
    posa_contatto(i, e.get_testo());
    ridisegna_circuito();
    return i;
}

} // namespace

bool contiene_non_cifre(const std::string& testo) {
    for (char c : testo)
        if (c < '0' || c > '9') return true;
    return false;
}

Scarto scarto_nome_bobina(bool sotto, bool temporizzata) {
    // Horizontal coils put the name at {2, -5}, timed or not. Below-name coils use dy 2, with dx
    // one unit further left when timed (-7 against -6).
    if (!sotto) return {2, -5};
    return {temporizzata ? -7 : -6, 2};
}

// A horizontal coil's time label stands a fixed 13 units above it (the distance it had at the
// middle zoom level), whatever the zoom.
Scarto scarto_tempo_bobina(bool sotto) {
    return sotto ? Scarto{-5, 0} : Scarto{2, -13};
}

// Steps: PLC address completion runs first, because an empty PLC name is then derived from that
// address. A typed name gets the cell check. A relay coil with no name refuses. The name is
// field-checked. PLC coils then get the bit check, relay coils the full name checks. Then come the
// timer number and the free slot.
int nuova_bobina(DatiRele& d) {
    document_services().switch_to_2d_view();
    d.nome = senza_spazi(d.nome);
    d.indirizzo = senza_spazi(d.indirizzo);
    d.tempo = senza_spazi(d.tempo);
    if (d.plc && !completa_uscita_plc(d)) return 0;
    if (!d.nome.empty() && controlla_nome_cella(d.nome) == 1) return 0;
    if (d.nome.empty()) {
        if (!d.plc) return rifiuta(msg_nome_vuoto), 0;
        d.nome = nome_da_indirizzo(d.indirizzo);
    }
    if (rifiuta(esito_caratteri_campo(d.nome))) return 0;
    if (d.plc) {
        if (controlla_nome_bit_plc(d.nome)) return 0;
        // Every check has passed but no kind is checked: the dialog closes with no element and no
        // message.
        if (d.comando.empty()) return chiudi_senza_elemento;
    } else if (rifiuta(rifiuto_nome_rele(d))) {
        return 0;
    }
    const bool temporizzata = !d.plc && d.temporizzato;
    // Refused before the snapshot: a timed coil without a timer number would never run.
    if (temporizzata && rifiuta(numero_timer_libero() ? 0 : msg_numeri_timer_esauriti)) return 0;
    const int i = slot_libero_cilindri();
    // With no slot left, the message shows in both cases, but only a PLC output closes the dialog.
    if (i == 0) {
        segnala_messaggio(msg_bobine_esaurite);
        return d.plc ? chiudi_senza_elemento : 0;
    }
    prepara_annullamento();
    scrivi_bobina(i, d);
    // Placed before the labels, which are positioned from the coil's final x and y.
    consegna_cilindro_al_riquadro(i);
    etichette_bobina(i, d.plc, temporizzata);
    ridisegna_circuito();
    return i;
}

int nuovo_contatto(DatiContatto& d) {
    document_services().switch_to_2d_view();
    d.nome = senza_spazi(d.nome);
    // PLC inputs take their own path with their own checks and record layout.
    if (d.plc) return nuovo_ingresso_plc(d);
    if (contatto_rifiutato(d)) return 0;
    const int i = slot_libero_valvole();
    if (rifiuta(i == 0 ? msg_contatti_esauriti : 0)) return 0;
    prepara_annullamento();
    valvola& v = nuova_valvola_in(i);
    v.set_nome(d.nome);
    v.set_numero_vie(10);
    v.set_comando_sinistro(comando_contatto(d));
    v.set_tipo(d.na ? "A" : "B");
    v.set_posizione("NO");
    v.set_orientamento(d.sotto ? "sotto" : "destra");
    v.set_modo_contatto(d.mono ? "mono" : "bista");
    // A lever contact starts with bistable state 0.
    if (!d.mono) v.set_stato_bistabile(0);
    v.set_soggetto_snap(d.snap ? 1 : 0);
    if (d.iec) {
        v.set_morsetto_1(d.mo_1);
        v.set_morsetto_2(d.mo_2);
        // The colour group wins when shown. Otherwise a shown reference is stored as, for example,
        // "3-B" from sheet "3" and coordinate "B". Otherwise "" is stored.
        v.set_colore_iec(d.colore_visibile ? d.colore : d.rif_visibile ? d.nu_fo + "-" + d.co_re : "");
    }
    v.set_selezionato(1);
    posa_contatto(i, d.nome);
    // Run after the contact is placed and selected, so the new valve is included.
    collega_pulsanti_valvole();
    ridisegna_circuito();
    return i;
}

int nuovo_solenoide(DatiSolenoide& d) {
    document_services().switch_to_2d_view();
    d.nome = senza_spazi(d.nome);
    const std::string& n = d.nome;
    // The names-in-use list comes after the cell check. The free-slot test is last in it, so name
    // errors are reported before a full-slot error. The slot is then searched again to write.
    if (rifiuta(primo_rifiuto({
            {n.empty(), msg_nome_vuoto},
            campi({n}),
            {nome_usato_da_contatto_marcato(n) == 1, msg_nome_plc},
            {primo_nome_e_bobina_rele(n) == 1, msg_nome_plc},
            {esiste_azionatore_pn(n) == 1, msg_nome_pneumatico},
            {esiste_solenoide_valvola(n) == 1, msg_nome_plc},
        })))
        return 0;
    if (controlla_nome_cella(n) == 1) return 0;
    if (rifiuta(primo_rifiuto({
            {nome_attuatore_usato(n) == 1, msg_nome_usato},
            {nome_elemento_valvola_usato(n) == 1, msg_nome_usato},
            {finecorsa_usato(n, 0) == 1, msg_nome_usato},
            {cerca_pulsante_plc_per_nome(n) == 1, msg_nome_usato},
            {cerca_lampada_per_nome(n) == 1, msg_nome_usato},
            {rifiuto_nomi_plc(n) != 0, rifiuto_nomi_plc(n)},
            {slot_libero_cilindri() == 0, msg_attuatori_esauriti},
        })))
        return 0;
    const int i = slot_libero_cilindri();
    prepara_annullamento();
    cilindro& c = cilindro_nuovo(i, n, "quadro", d.verticale);
    // The empty name was refused above, so `back()` always has a character. "Y1+" stores "piu",
    // "Y1-" stores "meno", and anything else stores "".
    const char ultimo = n.back();
    c.set_primo_finecorsa(ultimo == '+' ? "piu" : ultimo == '-' ? "meno" : "");
    c.set_secondo_finecorsa(n);
    c.set_soggetto_snap(d.snap ? 1 : 0);
    // The monostable and side fields are written only when the IEC symbol group is shown; a
    // monostable solenoid gets "" as its side.
    if (d.simbolo_visibile) {
        c.set_monostabile(d.mono ? 1 : 0);
        c.set_lato(d.mono ? "" : d.destro ? "destro" : "sinistro");
    }
    consegna_cilindro_al_riquadro(i);
    const cilindro& p = cilindri[static_cast<size_t>(i)];
    if (d.verticale)
        mostra_etichetta(etichette_nome_cilindro[static_cast<size_t>(i)], p.get_x() - 5, p.get_y());
    else
        mostra_etichetta(etichette_nome_cilindro[static_cast<size_t>(i)], p.get_x() + 2, p.get_y() - 5);
    ridisegna_circuito();
    return i;
}

int nuova_lampada_circuito(DatiLampada& d) {
    document_services().switch_to_2d_view();
    d.nome = senza_spazi(d.nome);
    const std::string& n = d.nome;
    if (rifiuta(primo_rifiuto({{n.empty(), msg_nome_vuoto}, campi({n})}))) return 0;
    if (controlla_nome_cella(n) == 1) return 0;
    if (rifiuta(primo_rifiuto({
            {nome_attuatore_usato(n) == 1, msg_nome_usato},
            {nome_valvola_usato(n) == 1, msg_nome_usato},
            {nome_azionatore_valvola_usato(n) == 1, msg_nome_usato},
            {finecorsa_usato(n, 0) == 1, msg_nome_usato},
            {nome_timer_contatore_plc_usato(n) == 1, msg_nome_plc},
            {nome_usato_da_contatto_marcato(n) == 1, msg_nome_plc},
            {cerca_pulsante_plc_per_nome(n) == 1, msg_nome_plc},
            {cerca_lampada_per_nome(n) == 1, msg_nome_plc},
            {slot_libero_cilindri() == 0, msg_attuatori_esauriti},
        })))
        return 0;
    const int i = slot_libero_cilindri();
    prepara_annullamento();
    // The symbol set decides the orientation: "Europa" puts the lamp below its name.
    const bool sotto = regione == "Europa";
    cilindro& c = cilindro_nuovo(i, n, "lampada", sotto);
    // The lamp keeps its colour in the first limit-switch field and its name visibility in the
    // second.
    c.set_primo_finecorsa(d.colore);
    c.set_secondo_finecorsa(d.mostra_nome ? "visibile" : "invisibile");
    c.set_soggetto_snap(d.snap ? 1 : 0);
    consegna_cilindro_al_riquadro(i);
    const cilindro& p = cilindri[static_cast<size_t>(i)];
    const Scarto s = sotto ? Scarto{-5, 3} : Scarto{2, -5};
    // A hidden name label is still positioned, with presence 0.
    mostra_etichetta(etichette_nome_cilindro[static_cast<size_t>(i)], p.get_x() + s.dx, p.get_y() + s.dy,
                     d.mostra_nome ? 1 : 0);
    ridisegna_circuito();
    return i;
}

void nuovo_polo(bool piu, bool numeri, bool snap) {
    document_services().switch_to_2d_view();
    // Takes the snapshot with no checks, since a pole refuses nothing. A source of the same kind
    // still waiting for placement is dropped before the new one is inserted.
    prepara_annullamento();
    snap_box_checked = snap;
    togli_in_attesa_dello_stesso_tipo(nuova_sorgente_in_attesa);
    inserisci_sorgente(piu ? "piu" : "meno", regione == "Europa" ? "destra" : "sotto", numeri ? "num" : "let");
}
