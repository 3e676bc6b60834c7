/*
 * Checks the globals reset_store sets and the fixed sizes and limits of the store's arrays.
 */
#include <gtest/gtest.h>

#include "model/store.h"
#include "test_support.h"

TEST(Store, InitialGlobals) {
    reset_store();
    EXPECT_EQ(lingua_corrente, "Inglese");
    EXPECT_EQ(direzione_vista, "3d");
    EXPECT_EQ(prefisso_interno, "123_321");
    EXPECT_EQ(fattore_zoom_3d, 1.0);
    EXPECT_EQ(modo_snap, 0);
}

// Runs without reset_store, so the sizes are expected not to depend on it.
TEST(Store, CapacitiesAndBounds) {
    EXPECT_EQ(valvole.size(), 1000u);
    EXPECT_EQ(cilindri.size(), 1000u);
    EXPECT_EQ(linee.size(), 300u);
    EXPECT_EQ(logici.size(), 400u);
    EXPECT_EQ(tabelle_seq.size(), 400u);
    EXPECT_EQ(fasi_temporizzatori.size(), 400u);
    EXPECT_EQ(etichette_logici.size(), 400u);
    EXPECT_EQ(trasportatori_lineari.size(), 100u);
    EXPECT_EQ(max_trasportatori_lineari, 50);
    EXPECT_EQ(max_trasportatori_rotativi, 50);
    EXPECT_EQ(programmi.size(), 50u);
    EXPECT_EQ(motori.size(), 100u);
}

TEST(Store, WalkingMotorsVisitsNothing) {
    int visited = 0;
    // The loop runs from 1 while below max_motori, so zero visits means max_motori is at most 1
    // even though motori holds 100 slots.
    for (int i = 1; i < max_motori; ++i) ++visited;
    EXPECT_EQ(visited, 0);
}
