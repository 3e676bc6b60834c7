/*
 * Looks a typed key up through the PLC look-ups, by name or by address, and fills the four panel
 * texts of a result. tipo_mostrato turns look-up kind words into the English or Italian caption.
 * timer_o_contatore scans the logic elements for a timer or counter of that name, and its answer
 * overrides the name look-up.
 */
#include "reports/plc_search.h"
#include "reports/report_text.h"

#include <map>

#include "model/name_checks_circuit.h"
#include "model/plc_lookups.h"
#include "model/store.h"

namespace {

// Words not in the table, and any language other than English or Italian, are returned unchanged.
std::string tipo_mostrato(const std::string& tipo) {
    struct Voce {
        const char* en;
        const char* it;
    };
    static const std::map<std::string, Voce> t {
        {"pulsante", {"Button", "Pulsante"}},
        {"lampada", {"Lamp", "Lampada"}},
        {"primo finecorsa", {"First Limit Switch", "Primo Finecorsa"}},
        {"secondo finecorsa", {"Second Limit Switch", "Secondo Finecorsa"}},
        {"primo sensore", {"First Sensor", "Primo Sensore"}},
        {"secondo sensore", {"Second Sensor", "Secondo Sensore"}},
        {"terzo sensore", {"Third Sensor", "Terzo Sensore"}},
        {"primo solenoide", {"First Acting", "Primo Solenoide"}},
        {"secondo solenoide", {"Second Acting", "Secondo Solenoide"}},
        {"memoria", {"Merker", "Memoria"}},
        {"contatore", {"Counter", "Contatore"}},
        {"temporizzatore", {"Timer", "Temporizzatore"}},
    };
    const auto v = t.find(tipo);
    if (v == t.end()) return tipo;
    if (lingua_corrente == "Inglese") return v->second.en;
    if (lingua_corrente == "Italiano") return v->second.it;
    return tipo;
}

// The kind word of a PLC timer or counter of this name, in the current language; "" for none.
std::string timer_o_contatore(const std::string& nome) {
    // The name check comes first. The loop then returns the first present element of that name
    // that is a timer by type or a counter by family 3.
    if (!nome_timer_contatore_plc_usato(nome)) return {};
    for (const logico& l : logici) {
        if (!l.get_presente() || l.get_nome() != nome) continue;
        const bool timer = l.get_tipo() == "ton" || l.get_tipo() == "tof" || l.get_tipo() == "rto";
        if (!timer && l.get_famiglia() != 3) continue;
        return timer ? "temporizzatore" : "contatore";
    }
    return {};
}

} // namespace

RisultatoRicercaPlc ricerca_componente_plc(const std::string& testo, bool per_nome) {
    RisultatoRicercaPlc r;
    // A key that cleans to empty returns with cercato false and all texts empty.
    const std::string chiave = testo_ripulito(testo);
    if (chiave.empty()) return r;
    r.cercato = true;
    if (per_nome) {
        const EsitoPlc e = indirizzo_correlato(chiave);
        if (e.trovato) {
            r.indirizzo = e.indirizzo;
            r.nome = chiave;
            r.tipo = e.tipo;
            r.associato = e.associato;
        }
        // A timer or counter found by name replaces the look-up's kind and takes the key as its
        // address; the blank-out below then clears that address.
        const std::string tc = timer_o_contatore(chiave);
        if (!tc.empty()) {
            r.tipo = tc;
            r.indirizzo = chiave;
            r.nome = chiave;
        }
        // With no address found, from either look-up, the name is dropped and the no-match note is
        // set.
        if (r.indirizzo.empty()) {
            r.nome.clear();
            r.nessuno = true;
        }
        // A timer or counter is addressed by its own name: no separate address.
        if (r.indirizzo == chiave) r.indirizzo.clear();
    } else {
        const EsitoPlc e = componente_correlato(chiave);
        if (!e.trovato) {
            r.nessuno = true;
        } else {
            r.tipo = e.tipo;
            r.associato = e.associato;
            r.nome = ha_prefisso_interno(e.nome) ? "" : e.nome;
            r.indirizzo = chiave;
        }
        // A memory found by address shows no name.
        if (r.tipo == "memoria") r.nome.clear();
    }
    r.tipo = tipo_mostrato(r.tipo);
    // Every text gets a leading blank, an empty one too, which then becomes " ".
    for (std::string* p : {&r.nome, &r.tipo, &r.indirizzo, &r.associato}) *p = " " + *p;
    return r;
}
