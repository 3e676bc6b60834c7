/*
 * Reads each input of a logic unit as on or off. The public readers take the binding stored on the
 * unit (element kind, index, valve port) and pass it to leggi, which checks the kind against the
 * evaluator's accepted set and reads the bound element's current state. Lines give their attiva
 * flag, unit outputs their uscita or a memory's side field, contacts and valves their fed flag,
 * and symbols the pressure of the port naming the unit. An out-of-range index or unknown kind
 * reads off, and nothing is written.
 */
#include "simulation/engine/logic_levels.h"

#include "model/store.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/line_pressure.h"
#include "simulation/engine/port_geometry.h"

using namespace std::string_view_literals;

using engine::at;
using engine::Punto;

namespace livelli {

namespace {

// Which input is read, so punto_ingresso can find its position on the sheet.
enum class quale { primo, secondo, alimentazione, reset, starter };

// Where the input sits, to tell which output of a memory feeds it.
Punto punto_ingresso(int i, quale q) {
    // No slot check here; the public readers check i before leggi reaches this.
    const logico& l = logici[at(i)];
    const std::string& t = l.get_tipo();
    const bool seq = t == "sequenziatore"sv;
    switch (q) {
    case quale::primo:
        return {l.get_x_porta_1(), l.get_y_porta_1()};
    case quale::secondo:
        return {l.get_x_porta_2(), l.get_y_porta_2()};
    // Memories, sequencers and other units each compute their supply point differently.
    case quale::alimentazione:
        if (engine::is_memoria(t))
            return {calcola_x_alimentazione_memoria(i), calcola_y_alimentazione_memoria(i)};
        if (seq)
            return {calcola_porta_alimentazione_sequenziatore(i, "x"),
                    calcola_porta_alimentazione_sequenziatore(i, "y")};
        return {calcola_porta_alimentazione_logico(i, "x"), calcola_porta_alimentazione_logico(i, "y")};
    case quale::reset:
        if (seq)
            return {calcola_porta_emergenza_sequenziatore(i, "x"),
                    calcola_porta_emergenza_sequenziatore(i, "y")};
        return {calcola_porta_reset_logico(i, "x"), calcola_porta_reset_logico(i, "y")};
    // Starter geometry is the sequencer's for every kind.
    case quale::starter:
        return {calcola_porta_starter_sequenziatore(i, "x"), calcola_porta_starter_sequenziatore(i, "y")};
    }
    // Reached only for a value outside the enumerators.
    return {};
}

// A memory keeps its state in its two output fields and never writes `uscita`: an input on its
// second output reads the right field, any other the left one.
bool uscita_di(int q, int i, quale dove) {
    const logico& u = logici[at(q)];
    // A non-memory unit is on only when uscita is exactly 1.
    if (!engine::is_memoria(u.get_tipo())) return u.get_uscita() == 1;
    const Punto p = punto_ingresso(i, dove);
    // Example: if the reading input sits on the second output point of memory q, it reads
    // memoria_destra; an input anywhere else reads memoria_sinistra.
    if (p == Punto{calcola_x_uscita_2_memoria(q), calcola_y_uscita_2_memoria(q)})
        return u.get_memoria_destra() == 1;
    return u.get_memoria_sinistra() == 1;
}

bool da_valvola(int v, lettura_valvola modo, std::string_view porta) {
    if (!engine::slot(v, max_valvole)) return false;
    const valvola& val = valvole[at(v)];
    const bool alimentata = val.get_alimentata() == 1;
    switch (modo) {
    case lettura_valvola::nessuna:
        return false;
    case lettura_valvola::alimentata:
        return alimentata;
    case lettura_valvola::solo_contatto:
        // Ten ways is an electric contact; any other valve reads off here, fed or not.
        return val.get_numero_vie() == 10 && alimentata;
    case lettura_valvola::porta_lavoro: {
        if (!alimentata) return false;
        const int vie = val.get_numero_vie();
        // Two- and three-way valves and contacts read on whenever fed, whatever port the input
        // sits on.
        if (vie == 2 || vie == 3 || vie == 10) return true;
        const int carica = porta_carica_valvola(vie, val.get_tipo(), val.get_posizione());
        // Example: carica 1 and the input on "pos" reads on, the same input on "neg" reads off;
        // carica 0 reads off on both ports.
        return (carica == 1 && porta == "pos"sv) || (carica == 2 && porta == "neg"sv);
    }
    }
    // Reached only for a mode outside the enumerators.
    return false;
}

bool leggi(int i, quale dove, const std::string& el, int k, std::string_view porta_valvola,
           const accettati& a) {
    // An accepted source always reads on, and its index is not checked.
    if (el == "sorgente"sv) return a.sorgente;
    if (el == "linea"sv) return a.linea && engine::slot(k, max_linee) && linee[at(k)].get_attiva() == 1;
    if (el == "porta"sv) return a.porta && engine::slot(k, max_logici) && uscita_di(k, i, dove);
    // Reads the valve's fed flag without checking for ten ways, unlike solo_contatto.
    if (el == "contatto"sv)
        return a.contatto && engine::slot(k, max_valvole) && valvole[at(k)].get_alimentata() == 1;
    // Acceptance lies in a.valvola: nessuna reads off.
    if (el == "valvola"sv) return da_valvola(k, a.valvola, porta_valvola);
    if (el == "simbolo"sv) return a.simbolo && da_simbolo(i, k);
    return false;
}

} // namespace

// Sources, lines and unit outputs; contacts, symbols and valves stay off.
accettati base() {
    accettati a;
    a.sorgente = a.linea = a.porta = true;
    return a;
}

accettati base_simbolo() {
    accettati a = base();
    a.simbolo = true;
    return a;
}

accettati con_valvola(lettura_valvola v, bool simbolo) {
    accettati a = base();
    a.valvola = v;
    a.simbolo = simbolo;
    return a;
}

// Checks only the tag against the set; index and element state are not looked at.
bool accettato(const std::string& el, const accettati& a) {
    return (el == "sorgente"sv && a.sorgente) || (el == "linea"sv && a.linea) ||
           (el == "porta"sv && a.porta) || (el == "contatto"sv && a.contatto) ||
           (el == "simbolo"sv && a.simbolo) || (el == "valvola"sv && a.valvola != lettura_valvola::nessuna);
}

bool da_simbolo(int i, int s) {
    if (!engine::slot(s, max_simboli)) return false;
    const simbolo& sim = simboli[at(s)];
    bool livello = false;
    // Only ports 1 and 2 of the symbol are examined; a port naming another unit leaves the level
    // unchanged.
    if (sim.get_porta_tipo_1() == "porta"sv && sim.get_porta_numero_1() == i)
        livello = sim.get_pressione_1() == 1;
    // Port 2 is checked after port 1 and so overrides it: if both name i, with pressione_1 1 and
    // pressione_2 0, the result is off.
    if (sim.get_porta_tipo_2() == "porta"sv && sim.get_porta_numero_2() == i)
        livello = sim.get_pressione_2() == 1;
    return livello;
}

// An out-of-range unit reads off on every input.
bool primo_ingresso(int i, const accettati& a) {
    if (!engine::slot(i, max_logici)) return false;
    const logico& l = logici[at(i)];
    return leggi(i, quale::primo, l.get_elemento_primo_ingresso(), l.get_indice_primo_ingresso(),
                 l.get_porta_valvola_primo_ingresso(), a);
}

bool secondo_ingresso(int i, const accettati& a) {
    if (!engine::slot(i, max_logici)) return false;
    const logico& l = logici[at(i)];
    return leggi(i, quale::secondo, l.get_elemento_secondo_ingresso(), l.get_indice_secondo_ingresso(),
                 l.get_porta_valvola_secondo_ingresso(), a);
}

bool alimentazione(int i, const accettati& a) {
    if (!engine::slot(i, max_logici)) return false;
    const logico& l = logici[at(i)];
    // Supply, reset and starter pass an empty valve port, so under porta_lavoro a valve bound to
    // these inputs reads on only if it has two, three or ten ways.
    return leggi(i, quale::alimentazione, l.get_elemento_alimentazione(), l.get_indice_alimentazione(), "",
                 a);
}

bool reset(int i, const accettati& a) {
    if (!engine::slot(i, max_logici)) return false;
    const logico& l = logici[at(i)];
    return leggi(i, quale::reset, l.get_elemento_reset(), l.get_indice_reset(), "", a);
}

bool starter(int i, const accettati& a) {
    if (!engine::slot(i, max_logici)) return false;
    const logico& l = logici[at(i)];
    return leggi(i, quale::starter, l.get_elemento_starter(), l.get_indice_starter(), "", a);
}

} // namespace livelli
