/*
 * Builds the visiting order of the symbol step and walks groups of bound or touching symbols to
 * drop them. Each public entry checks the slot, starts a fresh visited array and hands it to a
 * recursive walk. The walk marks a symbol before looking at its neighbours, so no symbol is walked
 * twice. concatena_simboli runs these walks over catena_simboli, whose first 0 entry marks the end
 * of the list.
 */
#include "simulation/engine/symbol_chains.h"

#include <array>

#include "simulation/engine/connectivity.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/symbol_fields.h"
#include "simulation/engine/symbol_ports.h"

using namespace std::string_view_literals;

using engine::at;
using engine::Punto;

namespace {

using visitati = std::array<bool, max_simboli>;

// Present symbols other than "crox" take part in chaining.
bool in_catena(int s) {
    return engine::simbolo_presente(s) && simboli[at(s)].get_tipo() != "crox"sv;
}

// Three-port kinds are walked over ports 1 to 3, the rest over ports 1 and 2.
int porte_in_cammino(int s) {
    return simbolo_tre_porte(simboli[at(s)].get_tipo()) ? 3 : 2;
}

bool tocca(int j, const Punto& p) {
    const int n = porte_in_cammino(j);
    for (int m = 1; m <= n; ++m)
        if (porta_simbolo(j, m) == p) return true;
    return false;
}

void adiacenti(int i, int da, visitati& visti) {
    visti[at(i)] = true;
    const int n = porte_in_cammino(i);
    for (int j = 1; j < max_simboli; ++j) {
        // da is the symbol the walk came from, so it is not listed again from here.
        if (!in_catena(j) || j == i || j == da) continue;
        for (int k = 1; k <= n; ++k) {
            if (!tocca(j, porta_simbolo(i, k))) continue;
            // j is added once for each of i's ports that it touches.
            aggiungi_simbolo_a_catena(j);
            // One-port symbols are listed but not walked through.
            if (!simbolo_una_porta(simboli[at(j)].get_tipo()) && !visti[at(j)]) adiacenti(j, i, visti);
        }
    }
}

void rilascia_linea(int l) {
    // Slot 0 and other out-of-range numbers release nothing.
    if (engine::slot(l, max_linee)) linee[at(l)].set_attiva(0);
}

void vicini(int i, int da, visitati& visti) {
    visti[at(i)] = true;
    const simbolo& s = simboli[at(i)];
    rilascia_linea(s.get_collegamento_numero_1());
    rilascia_linea(s.get_collegamento_numero_2());
    int segnato = 0;
    for (int n = 1; n <= 2; ++n) {
        if (tipo_porta(s, n) != "simbolo"sv) continue;
        const int j = numero_porta(s, n);
        if (!engine::simbolo_presente(j)) continue;
        for (int m = 1; m <= 2; ++m) {
            const simbolo& q = simboli[at(j)];
            // Only a binding that points back to i drops j.
            if (tipo_porta(q, m) != "simbolo"sv || numero_porta(q, m) != i) continue;
            lascia_simbolo(j);
            // Only the last such neighbour other than da is walked further, so with bound symbols
            // on both ports the one on port 2 wins.
            if (j != da) segnato = j;
        }
    }
    if (segnato != 0 && !visti[at(segnato)]) vicini(segnato, i, visti);
}

void collegati(int i, int da, visitati& visti) {
    visti[at(i)] = true;
    rilascia_linea(simboli[at(i)].get_collegamento_numero_2());
    for (int j = 1; j < max_simboli; ++j) {
        if (!engine::simbolo_presente(j)) continue;
        const simbolo& q = simboli[at(j)];
        // Only a symbol whose port 2 points at i counts.
        if (q.get_porta_tipo_2() != "simbolo"sv || q.get_porta_numero_2() != i) continue;
        lascia_simbolo(j);
        if (j != da && !visti[at(j)]) collegati(j, i, visti);
        // The first such symbol ends the scan, so the walk follows a single branch.
        return;
    }
}

} // namespace

void lascia_simbolo(int i) {
    if (!engine::slot(i, max_simboli)) return;
    elenco_stringhe_100_b[at(i)] = "null";
    simboli[at(i)].set_pressione_1(0);
    simboli[at(i)].set_pressione_2(0);
}

void concatena_adiacenti(int i, int da) {
    if (!engine::slot(i, max_simboli)) return;
    visitati visti{};
    adiacenti(i, da, visti);
}

void azzera_simboli_vicini(int i, int da) {
    if (!engine::slot(i, max_simboli)) return;
    visitati visti{};
    vicini(i, da, visti);
}

void azzera_simboli_collegati(int i, int da) {
    if (!engine::slot(i, max_simboli)) return;
    visitati visti{};
    collegati(i, da, visti);
}

void concatena_simboli() {
    for (int k = 1; k < max_simboli; ++k) {
        // Phase 1: for each listed symbol, list and walk the symbols touching it.
        const int i = catena_simboli[at(k)];
        if (in_catena(i) && !simbolo_una_porta(simboli[at(i)].get_tipo())) concatena_adiacenti(i, 0);
    }
    for (int k = 1; k < max_simboli; ++k) {
        const int i = catena_simboli[at(k)];
        if (!in_catena(i)) continue;
        for (int l = 1; l < max_linee; ++l) {
            if (!engine::linea_presente(l)) continue;
            // Phase 2: propagate along every line whose stato_34 or stato_35 names a listed
            // symbol.
            if (linee[at(l)].get_stato_34() == i) propaga_simboli(l, 0, 0);
            if (linee[at(l)].get_stato_35() == i) propaga_simboli(l, 0, 0);
        }
    }
    // Phase 3: append each symbol not yet listed, then walk its neighbours.
    for (int j = 1; j < max_simboli; ++j) {
        if (!in_catena(j)) continue;
        int k = 1;
        // Stops at the first empty entry or at j's own entry. Example: with entries 4 and 7
        // followed by 0, j = 9 stops at k = 3 and is written there.
        while (k < max_simboli && catena_simboli[at(k)] != 0 && catena_simboli[at(k)] != j)
            ++k;
        // Skipped when j is already listed or the list is full.
        if (k == max_simboli || catena_simboli[at(k)] == j) continue;
        catena_simboli[at(k)] = j;
        if (!simbolo_una_porta(simboli[at(j)].get_tipo())) concatena_adiacenti(j, 0);
    }
}
