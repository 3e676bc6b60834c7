// The visiting order of the symbols and the chained resets, rings of symbols included.
#include <gtest/gtest.h>

#include <vector>

#include "engine_fixture.h"
#include "model/store.h"
#include "simulation/engine/connectivity.h"
#include "simulation/engine/symbol_chains.h"
#include "simulation/engine/symbol_links.h"
#include "simulation/engine/symbol_ports.h"
#include "symbol_support.h"

namespace {
// Reads the chain from slot 1 and stops at the first zero, so an empty chain gives an empty vector
// and slot 0 is never read.
std::vector<int> catena() {
    std::vector<int> r;
    for (int k = 1; k < max_simboli && catena_simboli[static_cast<size_t>(k)] != 0; ++k)
        r.push_back(catena_simboli[static_cast<size_t>(k)]);
    return r;
}
// Ports are computed before linking and linking before chaining, so each step sees the fields the
// step before it filled in.
void prepara() {
    catena_simboli.fill(0); // as the run reset leaves it
    calcola_porte_simboli();
    collega_simboli();
    concatena_simboli();
}
// Four filters whose ports touch in a closed square.
void anello() {
    // Each corner of the square holds the ports of two filters, so every filter touches its two
    // neighbours and the touches close the ring 1-2-3-4-1.
    simbolo_in(1, "filtro", "des", 10, 10); // (8, 12) (16, 12)
    simbolo_in(2, "filtro", "su", 14, 14);  // (16, 12) (16, 20)
    simbolo_in(3, "filtro", "des", 10, 18); // (8, 20) (16, 20)
    simbolo_in(4, "filtro", "su", 6, 14);   // (8, 12) (8, 20)
}
} // namespace

TEST(SymbolChains, FedSymbolsFirstThenTouchingThenLinesThenTheRest) {
    motore_pulito();
    simbolo_in(1, "manom", "des", 50, 50);   // alone: listed last
    simbolo_in(2, "lubri", "des", 10, 10);   // (8, 12) (16, 12), touched by 3
    simbolo_in(3, "filtro", "des", 2, 10);   // (0, 12) (8, 12): fed by the source
    sorgente_a(1, 0, 12);
    simbolo_in(4, "crox", "", 16, 12);
    simbolo_in(5, "raff", "des", 30, 10);    // (28, 12) (36, 12): over lines from 2
    linea_tra(1, 16, 12, 20, 12);
    giunzione_a(1, 20, 12);
    linea_tra(2, 20, 12, 28, 12);
    prepara();
    EXPECT_EQ(catena(), (std::vector<int>{3, 2, 5, 1}));
}

TEST(SymbolChains, AddingIsIdempotentAndAFullListTakesNothing) {
    motore_pulito();
    catena_simboli.fill(0);
    // A repeated 7 and a 0 add nothing.
    aggiungi_simbolo_a_catena(7);
    aggiungi_simbolo_a_catena(7);
    aggiungi_simbolo_a_catena(0);
    EXPECT_EQ(catena(), (std::vector<int>{7}));
    for (int k = 1; k < max_simboli; ++k)
        catena_simboli[static_cast<size_t>(k)] = k;
    // With every slot from 1 already nonzero, 200 finds no free slot, so slot 99 still holds 99.
    aggiungi_simbolo_a_catena(200);
    EXPECT_EQ(catena_simboli[99], 99);
}

TEST(SymbolChains, ARingOfTouchingSymbolsIsListedOnceAndResetsEnd) {
    motore_pulito();
    anello();
    // The source sits on the corner shared by filters 1 and 4.
    sorgente_a(1, 8, 12);
    prepara();
    // The ring is walked without listing any filter twice.
    EXPECT_EQ(catena().size(), 4U);
    for (int s = 1; s <= 4; ++s) {
        simboli[static_cast<size_t>(s)].set_pressione_1(1);
        simboli[static_cast<size_t>(s)].set_pressione_2(1);
        elenco_stringhe_100_b[static_cast<size_t>(s)] = "input";
    }
    // Starting from 1, the reset must reach 2, 3 and 4 around the ring and still return.
    azzera_simboli_vicini(1, 0);
    for (int s = 2; s <= 4; ++s) {
        EXPECT_EQ(elenco_stringhe_100_b[static_cast<size_t>(s)], "null") << s;
        EXPECT_EQ(simboli[static_cast<size_t>(s)].get_pressione_2(), 0) << s;
    }
}

TEST(SymbolChains, ARingBoundPort2ToPort2EndsTheReleaseWalk) {
    motore_pulito();
    // Each port 2 is bound to the previous symbol, and 1 to 3, so following the bindings loops
    // back to the start.
    for (int s = 1; s <= 3; ++s) {
        simbolo& q = simbolo_in(s, "non_rit", "des", 10 * s, 10);
        q.set_porta_tipo_2("simbolo"), q.set_porta_numero_2(s == 1 ? 3 : s - 1), q.set_pressione_1(1);
    }
    azzera_simboli_collegati(1, 0); // 2 is bound to 1, 3 to 2, 1 to 3
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(simboli[static_cast<size_t>(s)].get_pressione_1(), 0) << s;
}

// Symbols 3 and 5 are both bound to symbol 1 by port 2; the release clears the active line and 3's
// pressure, but 5 keeps its pressure.
TEST(SymbolChains, CollegatiDropsOnlyTheFirstSymbolBoundByItsPort2) {
    motore_pulito();
    linea_tra(1, 0, 0, 0, 5);
    linee[1].set_attiva(1);
    simbolo& a = simbolo_in(1, "non_rit", "des", 10, 10);
    a.set_collegamento_numero_2(1);
    for (int s : {3, 5}) {
        simbolo& q = simbolo_in(s, "non_rit", "des", 10 * s, 10);
        q.set_porta_tipo_2("simbolo"), q.set_porta_numero_2(1), q.set_pressione_1(1);
    }
    azzera_simboli_collegati(1, 0);
    EXPECT_EQ(linee[1].get_attiva(), 0);
    EXPECT_EQ(simboli[3].get_pressione_1(), 0);
    EXPECT_EQ(simboli[5].get_pressione_1(), 1);
}
