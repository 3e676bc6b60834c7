/*
 * Holds the port-level queries and effects of the symbol step. Each query reads the binding stored
 * on the visited symbol: tipo_porta/numero_porta for an element, numero_collegamento for a line,
 * or, at link slot 5+n, a valve. It checks that index with engine::slot before reading another
 * array. Each effect writes the state string in elenco_stringhe_100_b together with one of the
 * symbol's two pressures.
 */
#include "simulation/engine/symbol_terms.h"

#include "simulation/engine/engine_common.h"
#include "simulation/engine/symbol_chains.h"
#include "simulation/engine/symbol_fields.h"

using namespace std::string_view_literals;

using engine::at;

// A direct valve (5-way "A", 4-way "B") carries at pos when posizione is "SI" and at neg when it
// is "NO"; an inverse one swaps these. Example: a 4-way "A" valve at "NO" gives pos 1, neg 0. Any
// other type or way count gives 0.
int porta_valvola_carica(int v, std::string_view porta) {
    if (!engine::slot(v, max_valvole)) return 0;
    const valvola& va = valvole[at(v)];
    const int vie = va.get_numero_vie();
    if (vie == 2 || vie == 3) return 1;
    const std::string& t = va.get_tipo();
    const std::string& pos = va.get_posizione();
    const bool diretta = (vie == 5 && t == "A"sv) || (vie == 4 && t == "B"sv);
    const bool inversa = (vie == 5 && t == "B"sv) || (vie == 4 && t == "A"sv);
    if (!diretta && !inversa) return 0;
    const char* carica_pos = diretta ? "SI" : "NO";
    const char* carica_neg = diretta ? "NO" : "SI";
    if (porta == "pos"sv) return pos == carica_pos ? 1 : 0;
    if (porta == "neg"sv) return pos == carica_neg ? 1 : 0;
    return 0;
}

namespace simboli_passo {

namespace {
const simbolo& S(int i) {
    return simboli[at(i)];
}
} // namespace

bool ha_linea(porta p) {
    // Only the stored index is checked, not whether that line slot is in use.
    return engine::slot(numero_collegamento(S(p.i), p.n), max_linee);
}
bool linea_attiva(porta p) {
    return ha_linea(p) && linee[at(numero_collegamento(S(p.i), p.n))].get_attiva() == 1;
}

bool ha_uscita(porta p, std::string_view terminale) {
    return tipo_porta(S(p.i), p.n) == "porta"sv && terminale_porta(S(p.i), p.n) == terminale &&
           engine::slot(numero_porta(S(p.i), p.n), max_logici);
}
bool uscita(porta p, std::string_view terminale) {
    if (!ha_uscita(p, terminale)) return false;
    const logico& l = logici[at(numero_porta(S(p.i), p.n))];
    // ha_uscita already required an exact terminal match, so the last read is reached only for
    // "usc2".
    if (terminale == "usc"sv) return l.get_uscita() == 1;
    if (terminale == "usc1"sv) return l.get_memoria_sinistra() == 1;
    return l.get_memoria_destra() == 1;
}
// The port is bound to a logic unit's output terminal: its terminal ("usc", "usc1", "usc2"), else none.
const std::string* terminale_uscita(porta p) {
    const simbolo& s = S(p.i);
    if (tipo_porta(s, p.n) != "porta"sv || !engine::slot(numero_porta(s, p.n), max_logici)) return nullptr;
    const std::string& t = terminale_porta(s, p.n);
    // The pointer refers to the symbol's own terminal string, so it stays valid only while that
    // binding is not rewritten.
    return t == "usc"sv || t == "usc1"sv || t == "usc2"sv ? &t : nullptr;
}
bool ha_uscita(porta p) {
    return terminale_uscita(p) != nullptr;
}
bool uscita(porta p) {
    const std::string* t = terminale_uscita(p);
    return t && uscita(p, *t);
}

bool ha_sorgente(porta p) {
    return tipo_porta(S(p.i), p.n) == "sorgente"sv;
}

// Gives 0 when the port is not bound to a symbol or the index fails the slot check.
int simbolo_a(porta p) {
    if (tipo_porta(S(p.i), p.n) != "simbolo"sv) return 0;
    const int j = numero_porta(S(p.i), p.n);
    return engine::slot(j, max_simboli) ? j : 0;
}

bool legato_a(int j, int m, int i) {
    return engine::slot(j, max_simboli) && tipo_porta(S(j), m) == "simbolo"sv && numero_porta(S(j), m) == i;
}

bool pressione(int j, int m) {
    if (!engine::slot(j, max_simboli)) return false;
    return (m == 1 ? S(j).get_pressione_1() : S(j).get_pressione_2()) == 1;
}

std::string_view tag_valvola(porta p) {
    // Valve bindings sit at link slot 5+n: port 1 uses 6, port 2 uses 7, port 3 uses 8.
    const std::string& t = tipo_collegamento(S(p.i), 5 + p.n);
    const int v = numero_collegamento(S(p.i), 5 + p.n);
    if (!engine::slot(v, max_valvole)) return {};
    const valvola& va = valvole[at(v)];
    // Matching needs the valve's back link on the same side: "pos" checks link 1 and "neg" checks
    // link 2, each naming this symbol.
    if (t == "pos"sv && va.get_elemento_collegato_1() == "simbolo"sv && va.get_indice_collegato_1() == p.i)
        return "pos";
    if (t == "neg"sv && va.get_elemento_collegato_2() == "simbolo"sv && va.get_indice_collegato_2() == p.i)
        return "neg";
    return {};
}

bool valvola_corrisponde(porta p) {
    return !tag_valvola(p).empty();
}
bool valvola_alimentata(porta p) {
    return valvola_corrisponde(p) && valvole[at(numero_collegamento(S(p.i), 5 + p.n))].get_alimentata() == 1;
}
bool valvola_eroga(porta p) {
    const std::string_view t = tag_valvola(p);
    if (t.empty()) return false;
    const int v = numero_collegamento(S(p.i), 5 + p.n);
    // Delivery needs both supply and the port carrying in the valve's present position.
    return valvole[at(v)].get_alimentata() == 1 && porta_valvola_carica(v, t) == 1;
}

// Forward means port 1 feeds port 2: pressure appears on port 2 with state "input". Backward puts
// it on port 1 with state "output". The close effects clear only their own side's pressure.
void apri_avanti(int i) {
    elenco_stringhe_100_b[at(i)] = "input";
    simboli[at(i)].set_pressione_2(1);
}
void apri_indietro(int i) {
    elenco_stringhe_100_b[at(i)] = "output";
    simboli[at(i)].set_pressione_1(1);
}
void chiudi_avanti(int i) {
    elenco_stringhe_100_b[at(i)] = "null";
    simboli[at(i)].set_pressione_2(0);
}
void chiudi_indietro(int i) {
    elenco_stringhe_100_b[at(i)] = "null";
    simboli[at(i)].set_pressione_1(0);
}
void lascia(int i) {
    lascia_simbolo(i);
}
// Also deactivates the line bound at port n, when its index passes the slot check.
void lascia_rilasciando(int i, int n) {
    lascia_simbolo(i);
    const int l = numero_collegamento(S(i), n);
    if (engine::slot(l, max_linee)) linee[at(l)].set_attiva(0);
}
const std::string& stato(int i) {
    return elenco_stringhe_100_b[at(i)];
}

} // namespace simboli_passo
