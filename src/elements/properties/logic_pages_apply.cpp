// Counters, PLC comparisons and operations, timers: the logic elements whose pages check names,
// values and timer numbers.
#include <string>

#include "document/clear.h"
#include "document/undo.h"
#include "drawing/redraw.h"
#include "elements/actuators/cylinder_entries.h"
#include "elements/properties/page_apply.h"
#include "elements/properties/page_common.h"
#include "elements/properties/rule_pages_apply.h"
#include "model/logic_elements.h"
#include "model/name_checks_cell.h"
#include "model/name_checks_circuit.h"
#include "model/name_checks_plc.h"
#include "model/notify.h"
#include "model/plc_operands.h"
#include "sheet/globals.h"
#include "simulation/control/simulation_services.h"

namespace {

constexpr int msg_timer_esauriti = 791;

// The name look-ups of a counter or timer renamed on its page; the work cell is asked first on a
// counter, after the lamps on a timer.
int esito_nome_logico(const std::string& n, bool cella_prima) {
    // The work-cell look-up runs once at the start. Its result is used first on a counter and only
    // after the PLC button and lamp checks on a timer, so a name clashing with several things
    // reports the first match in this order.
    const int cella = esito_nome_cella(n);
    if (cella_prima && cella) return cella;
    if (nome_timer_contatore_plc_usato(n) == 1) return 653;
    if (const int r = esito_nome_timer_contatore(n)) return r;
    if (cerca_pulsante_plc_per_nome(n) == 1) return 600;
    if (cerca_lampada_per_nome(n) == 1) return 600;
    if (!cella_prima && cella) return cella;
    if (nome_timer_contatore_usato(n) == 1) return 653;
    // 0 means the name is free.
    return 0;
}

// Every indicator lamp of the old name and kind follows the new name.
void rinomina_indicatori(const std::string& vecchio, const std::string& nuovo, const char* tipo, int indice_indirizzo) {
    // Slot 0 is skipped, so lamps 1 to max_lampade-1 are searched. A lamp with the old name but
    // another kind keeps its name.
    for (int k = 1; k < max_lampade; ++k) {
        lampada& l = lampade[static_cast<size_t>(k)];
        if (l.get_nome() != vecchio || l.get_tipo() != tipo) continue;
        l.set_nome(nuovo);
        etichette_nome_lampade[static_cast<size_t>(k)].set_testo(nuovo);
        // Counters pass their own slot index, which becomes the lamp's address label; timers pass
        // 0 and leave that label alone.
        if (indice_indirizzo) etichette_indirizzo_lampade[static_cast<size_t>(k)].set_testo(std::to_string(indice_indirizzo));
    }
}

// Hides the name label of logic slot i, or shows it. A label that is already shown keeps its
// place; only one just turned on is unselected and placed at the element's position plus (dx, dy).
void mostra_etichetta(int i, bool mostra, int dx, int dy) {
    labella& e = etichette_logici[static_cast<size_t>(i)];
    const logico& l = logici[static_cast<size_t>(i)];
    if (!mostra) {
        e.set_presente(0);
    } else if (e.get_presente() != 1) {
        e.set_presente(1);
        e.set_selezionato(0);
        e.set_x(l.get_x() + dx);
        e.set_y(l.get_y() + dy);
    }
}

// The selection is cleared and the undo snapshot taken before the slot is removed, so undo
// restores the element as it was.
void elimina_logico(int i) {
    azzera_selezione_pagina();
    take_undo_snapshot();
    // The slot goes with every indicator lamp of its name and its timer numbers.
    cancella_logico(i);
    ridisegna_circuito();
}

} // namespace

// Returns 0 and writes valore only when the text is digits within [minimo, massimo]. Otherwise it
// returns msg_cifre (not digits, or below the minimum) or msg_massimo (above the maximum). Leading
// zeros are dropped first, so "0042" gives 42 and "000" gives 0.
int esito_numero(const std::string& testo, int minimo, int massimo, int msg_cifre, int msg_massimo, int& valore) {
    if (!solo_cifre(testo)) return msg_cifre;
    const auto primo = testo.find_first_not_of('0');
    const std::string cifre = primo == std::string::npos ? "0" : testo.substr(primo);
    // Longer than the maximum's digits is above it, whatever fits in an int.
    if (cifre.size() > std::to_string(massimo).size()) return msg_massimo;
    const int n = std::stoi(cifre);
    if (n > massimo) return msg_massimo;
    // A value below the minimum reports the digit message; for example, "0" as a counter preset
    // with minimum 1 gives 477.
    if (n < minimo) return msg_cifre;
    valore = n;
    return 0;
}

// Every check comes before the undo snapshot, so a refusal returns false with nothing changed.
// preset starts at the stored value, so a blank value field keeps it.
bool applica_contatore(const VociContatore& v) {
    if (!nel_campo(logici, v.indice)) return false;
    if (v.elimina) {
        elimina_logico(v.indice);
        return true;
    }
    logico& e = logici[static_cast<size_t>(v.indice)];
    const std::string valore = ripulito(v.valore);
    const std::string nome = ripulito(v.nome);
    const std::string vecchio = ripulito(v.nome_vecchio);
    // A blank or unchanged name skips the look-up, so the counter does not clash with its own
    // name.
    if (!nome.empty() && nome != vecchio && rifiutato(esito_nome_logico(nome, true))) return false;
    if (rifiutato(esito_caratteri_campo(nome))) return false;
    int preset = e.get_valore_preimpostato();
    if (!valore.empty() && rifiutato(esito_numero(valore, 1, 9999, 477, 475, preset))) return false;
    // Turning a conta_su counter into another kind with no preset typed is refused with 477.
    if (e.get_tipo() == "conta_su" && v.tipo != "conta_su" && valore.empty() && rifiutato(477))
        return false;

    azzera_selezione_pagina();
    take_undo_snapshot();
    e.set_valore_preimpostato(preset);
    if (v.tipo) {
        e.set_tipo(*v.tipo);
        // A conta_su counter starts from 0, and any other kind starts from the preset; a preset of
        // 5 gives a current value of 5.
        e.set_valore_corrente(*v.tipo == "conta_su" ? 0 : preset);
    }
    // Orientation is written only for family 1 elements.
    if (e.get_famiglia() == 1 && v.orientamento) e.set_orientamento(*v.orientamento);
    if (v.snap_visibile) e.set_soggetto_snap(v.snap ? 1 : 0);
    if (!nome.empty()) {
        // Lamps are matched against the name still stored, so this must run before set_nome
        // overwrites it.
        rinomina_indicatori(e.get_nome(), nome, "contatore", v.indice);
        e.set_nome(nome);
    }
    mostra_etichetta(v.indice, v.mostra_nome, 1, -3);
    ridisegna_circuito();
    return true;
}

namespace {

// A term that names something other than a PLC counter, shown with its detail line.
bool termine_rifiutato(const std::string& termine, const char* inglese, const char* italiano) {
    // Empty terms, digit-only terms and names of PLC counters pass without the operand check. The
    // detail line goes out only when show_detail is set, but the message is always reported.
    if (termine.empty() || solo_cifre(termine) || nome_contatore_plc_usato(termine)) return false;
    const int r = controlla_operando_plc(termine);
    if (r == 0) return false;
    if (simulation_services().show_detail)
        simulation_services().show_detail((lingua_corrente == "Italiano" ? italiano : inglese) + termine);
    segnala_messaggio(r);
    return true;
}

// A digit term fills the numeric slot and clears the name; a named term stores the name and sets
// the number to 0. The member pointers choose the first or second pair. Digit terms have already
// been range-checked by the caller, so n receives their value. An empty term leaves both slots as
// they were.
void scrivi_termine(const std::string& t, logico& e, bool primo) {
    if (t.empty()) return;
    int n = 0;
    const bool numero = solo_cifre(t);
    if (numero) esito_numero(t, 0, 9999, 0, 0, n);
    (e.*(primo ? &logico::set_primo_operando : &logico::set_secondo_operando))(numero ? n : 0);
    (e.*(primo ? &logico::set_nome_primo_operando : &logico::set_nome_secondo_operando))(numero ? "" : t);
}

} // namespace

// Handles comparisons and operations; family 5 marks an operation, and only operations carry a
// destination. Operations check the destination and operands before the 0..9999 range, while
// comparisons check the range first, so which message a bad entry gets depends on the family.
bool applica_confronto(const VociConfronto& v) {
    if (!nel_campo(logici, v.indice)) return false;
    if (v.elimina) {
        elimina_logico(v.indice);
        return true;
    }
    logico& e = logici[static_cast<size_t>(v.indice)];
    const bool operazione = e.get_famiglia() == 5;
    const std::string t1 = ripulito(v.termine_1), t2 = ripulito(v.termine_2);
    const std::string d = operazione ? ripulito(v.destinazione) : "";
    for (const std::string* t : {&t1, &t2, &d})
        if (rifiutato(esito_caratteri_campo(*t))) return false;
    if (operazione) {
        // A destination made only of digits is refused with 584.
        if (solo_cifre(d) && rifiutato(584)) return false;
        if (termine_rifiutato(t1, "First operand: ", "Primo operando: ")) return false;
        if (termine_rifiutato(t2, "Second operand: ", "Secondo operando: ")) return false;
        // The same operand check as termine_rifiutato, with the destination's own detail label.
        if (!d.empty() && !nome_contatore_plc_usato(d)) {
            if (const int r = controlla_operando_plc(d)) {
                if (simulation_services().show_detail)
                    simulation_services().show_detail((lingua_corrente == "Italiano" ? "Destinazione: " : "Destination: ") + d);
                segnala_messaggio(r);
                return false;
            }
        }
    }
    for (const std::string* t : {&t1, &t2}) {
        int n = 0;
        // Numeric terms must lie in 0..9999, and both failures report 668.
        if (solo_cifre(*t) && rifiutato(esito_numero(*t, 0, 9999, 668, 668, n))) return false;
    }
    if (!operazione) {
        if (termine_rifiutato(t1, "First term: ", "Primo termine: ")) return false;
        if (termine_rifiutato(t2, "Second term: ", "Secondo termine: ")) return false;
    }

    azzera_selezione_pagina();
    take_undo_snapshot();
    scrivi_termine(t1, e, true);
    scrivi_termine(t2, e, false);
    // An empty destination keeps the old one.
    if (operazione && !d.empty()) e.set_destinazione(d);
    if (v.tipo) e.set_tipo(*v.tipo);
    // Unlike the counter and timer pages, snap is written on every apply.
    e.set_soggetto_snap(v.snap ? 1 : 0);
    ridisegna_circuito();
    return true;
}

namespace {

bool doppio(const std::string& tipo) {
    return tipo == "ritardo_doppio";
}

// The timer number(s) the kind needs once the old ones are given back; 0 when none is free. The
// table is left as it was.
int numero_disponibile(int vecchio, bool vecchio_doppio, bool nuovo_doppio) {
    // Trial allocation: the table is copied, the old number released and a new one taken, and then
    // the copy is put back. This lets a timer becoming ritardo_doppio count its own number as
    // free.
    const auto tabella = numeri_timer_occupati;
    release_timer_number(vecchio, vecchio_doppio);
    const int n = take_timer_number(nuovo_doppio);
    numeri_timer_occupati = tabella;
    return n;
}

bool tempo_rifiutato(const std::string& t, int& valore) {
    // Delays must lie in 1..99; a blank field returns false, so the caller keeps the old value.
    return !t.empty() && rifiutato(esito_numero(t, 1, 99, 479, 478, valore));
}

// PLC timers take no timer number and no second delay. The residual delay is reset along with the
// preset whenever a time is typed.
bool applica_timer_plc(const VociTemporizzatore& v, logico& e) {
    const std::string nome = ripulito(v.nome);
    const std::string tempo = ripulito(v.tempo);
    if (rifiutato(esito_caratteri_campo(nome))) return false;
    int ritardo = e.get_ritardo_impostato();
    if (tempo_rifiutato(tempo, ritardo)) return false;
    if (!nome.empty() && nome != ripulito(v.nome_vecchio) && rifiutato(esito_nome_logico(nome, false))) return false;

    azzera_selezione_pagina();
    take_undo_snapshot();
    // Uses offset (1, -3) like counters; hardware timers use (-5, -2).
    mostra_etichetta(v.indice, v.mostra_nome, 1, -3);
    if (v.tipo) e.set_tipo(*v.tipo);
    if (!tempo.empty()) {
        e.set_ritardo_impostato(ritardo);
        e.set_ritardo_residuo(ritardo);
    }
    if (!nome.empty()) {
        rinomina_indicatori(e.get_nome(), nome, "temporizzatore", 0);
        e.set_nome(nome);
    }
    if (v.snap_visibile) e.set_soggetto_snap(v.snap ? 1 : 0);
    ridisegna_circuito();
    return true;
}

} // namespace

bool applica_temporizzatore(const VociTemporizzatore& v) {
    if (!nel_campo(logici, v.indice)) return false;
    if (v.elimina) {
        elimina_logico(v.indice);
        return true;
    }
    logico& e = logici[static_cast<size_t>(v.indice)];
    // PLC timers take the separate path and return from it.
    if (v.plc) return applica_timer_plc(v, e);

    const std::string vecchio_tipo = e.get_tipo();
    const std::string nome = ripulito(v.nome);
    if (rifiutato(esito_caratteri_campo(nome))) return false;
    if (!nome.empty() && nome != ripulito(v.nome_vecchio) && rifiutato(esito_nome_logico(nome, false))) return false;
    const std::string on = ripulito(v.tempo);
    int ritardo = e.get_ritardo_impostato();
    if (tempo_rifiutato(on, ritardo)) return false;
    int secondo = e.get_secondo_ritardo_impostato();
    if (v.doppio) {
        const std::string off = ripulito(v.secondo_tempo);
        // A kind that had only an on delay or was an impulse needs an OFF time typed; a kind with
        // only an off delay needs the ON time. Otherwise 480 is reported, so ritardo_ins made
        // double with a blank OFF field is refused.
        const bool senza_off = vecchio_tipo == "ritardo_ins" || vecchio_tipo == "ritardo_ins_uno" || vecchio_tipo == "impulso";
        const bool senza_on = vecchio_tipo == "ritardo_dis" || vecchio_tipo == "ritardo_dis_uno";
        if (((senza_off && off.empty()) || (senza_on && on.empty())) && rifiutato(480)) return false;
        // The OFF delay is taken as typed: a blank around it is not a digit.
        if (!v.secondo_tempo.empty() && !solo_cifre(v.secondo_tempo) && rifiutato(479)) return false;
        if (tempo_rifiutato(off, secondo)) return false;
    }
    // No kind chosen keeps the old kind.
    const std::string nuovo_tipo = v.tipo.value_or(vecchio_tipo);
    // A number for the kind now written, counting the ones this timer gives back; none free
    // refuses rather than share a number with another timer.
    if (numero_disponibile(e.get_numero(), doppio(vecchio_tipo), doppio(nuovo_tipo)) == 0 && rifiutato(msg_timer_esauriti))
        return false;

    azzera_selezione_pagina();
    take_undo_snapshot();
    if (!nome.empty()) {
        rinomina_indicatori(e.get_nome(), nome, "temporizzatore", 0);
        e.set_nome(nome);
    }
    mostra_etichetta(v.indice, v.mostra_nome, -5, -2);
    if (!on.empty()) e.set_ritardo_impostato(ritardo);
    // The OFF time is written only when it was typed, trimmed.
    if (v.doppio && !ripulito(v.secondo_tempo).empty()) e.set_secondo_ritardo_impostato(secondo);
    if (v.tipo) {
        e.set_tipo(*v.tipo);
        // A change of kind resets the running delays to the presets, including any just written
        // above.
        e.set_ritardo_residuo(e.get_ritardo_impostato());
        if (doppio(*v.tipo)) e.set_secondo_ritardo_residuo(e.get_secondo_ritardo_impostato());
    }
    if (v.orientamento) e.set_orientamento(*v.orientamento);
    // The old number is released under the old kind's double flag, because that is how it was
    // taken. A number for the current kind is then taken, which numero_disponibile has already
    // confirmed exists.
    release_timer_number(e.get_numero(), doppio(vecchio_tipo));
    e.set_numero(take_timer_number(doppio(e.get_tipo())));
    ridisegna_circuito();
    return true;
}
