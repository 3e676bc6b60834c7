// Which device hands workpieces to which, from where the devices stand.
#include <gtest/gtest.h>

#include <functional>

#include "cell/handover_links.h"
#include "cell_fixture.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

// One table row: cosa names the row in a failure message, disposizione lays the devices out in the
// cleared store, prova is the search under test and gets argomento, and atteso is the index it
// must return, where 0 means no neighbour was found.
struct Caso {
    const char* cosa;
    std::function<void()> disposizione;
    int (*prova)(int);
    int argomento;
    int atteso;
};

// A feeder pushing towards growing x, its body over x 0..56 and y 0..56.
void alimentatore_destra() {
    alimentatore_a(1, 1, "x_piu", 0, 56);
}

TEST(HandoverLinks, EachTestFindsItsNeighbourOnlyWhereTheGeometryMeetsExactly) {
    // The feeder's body ends at x = 56, so a conveyor at x = 56 meets it flush, and moving that
    // conveyor from y 56 to 57 already breaks the link. The tolerance rows put a table at (60,
    // 52), 4 off the corner (56, 56) on each axis, which links, and at (61, 56), 5 off on x, which
    // does not. The two out-of-range rows expect 0, one for an index of max_alimentatori and one
    // for a body index of max_cilindri_3d.
    const Caso casi[] = {
        {"feeder flush with a conveyor",
         [] { alimentatore_destra(), lineare_a(3, 5, true, "des_giu", 56, 56); },
         cerca_lineare_dopo_alimentatore, 1, 3},
        {"feeder flush, pushing down",
         [] { alimentatore_a(1, 1, "y_piu", 0, 56), lineare_a(2, 5, false, "des_giu", 0, 168); },
         cerca_lineare_dopo_alimentatore, 1, 2},
        {"feeder and conveyor one unit apart across the push",
         [] { alimentatore_destra(), lineare_a(3, 5, true, "des_giu", 56, 57); },
         cerca_lineare_dopo_alimentatore, 1, 0},
        {"conveyor wider than the feeder",
         [] {
             // Body 5 is rebuilt as a 112 by 64 box, so the conveyor's side no longer matches the
             // feeder's 56-unit body and the search returns 0.
             alimentatore_destra();
             lineare_a(3, 5, true, "des_giu", 56, 64);
             scatola(5, "T3", punto(56, 64, 0), 112, 64, 40);
         },
         cerca_lineare_dopo_alimentatore, 1, 0},
        {"feeder without a push direction",
         [] { alimentatore_a(1, 1, "", 0, 56), lineare_a(3, 5, true, "des_giu", 56, 56); },
         cerca_lineare_dopo_alimentatore, 1, 0},
        // A feeder pushes only by its own four tags; a conveyor's side word is none of them.
        {"feeder whose push reads like a conveyor's side",
         [] { alimentatore_a(1, 1, "destra", 0, 56), lineare_a(3, 5, true, "des_giu", 56, 56); },
         cerca_lineare_dopo_alimentatore, 1, 0},
        {"the same feeder with a table at its corner",
         [] { alimentatore_a(1, 1, "destra", 0, 56), rotativo_a(2, 7, "B", "orario", 56, 56); },
         cerca_rotativo_dopo_alimentatore, 1, 0},
        {"conveyor ending at a station",
         [] { lineare_a(1, 2, true, "des_giu", 0, 56), scaricatore_a(4, 3, 112, 56); },
         cerca_lineare_prima_di_scaricatore, 4, 1},
        {"conveyor running away from the station",
         [] { lineare_a(1, 2, true, "sin_su", 0, 56), scaricatore_a(4, 3, 112, 56); },
         cerca_lineare_prima_di_scaricatore, 4, 0},
        {"conveyor running up into a station",
         [] { lineare_a(1, 2, false, "sin_su", 0, 168), scaricatore_a(4, 3, 0, 56); },
         cerca_lineare_prima_di_scaricatore, 4, 1},
        {"conveyor ending at the next",
         [] { lineare_a(1, 2, true, "des_giu", 0, 56), lineare_a(2, 3, true, "des_giu", 112, 56); },
         cerca_lineare_prima_di_lineare, 2, 1},
        {"a freed conveyor slot is no predecessor",
         [] {
             // Clearing the name frees the slot while its geometry still sits flush with conveyor
             // 2, so the expected 0 shows that unnamed entries are skipped rather than matched by
             // position.
             lineare_a(1, 2, true, "des_giu", 0, 56).set_nome("");
             lineare_a(2, 3, true, "des_giu", 112, 56);
         },
         cerca_lineare_prima_di_lineare, 2, 0},
        {"table at the feeder's corner",
         [] { alimentatore_destra(), rotativo_a(2, 7, "B", "orario", 56, 56); },
         cerca_rotativo_dopo_alimentatore, 1, 2},
        {"table at the second corner", [] { alimentatore_destra(), rotativo_a(2, 7, "D", "orario", 56, 0); },
         cerca_rotativo_dopo_alimentatore, 1, 2},
        {"table just within the tolerance",
         [] { alimentatore_destra(), rotativo_a(2, 7, "B", "orario", 60, 52); },
         cerca_rotativo_dopo_alimentatore, 1, 2},
        {"table one unit beyond it", [] { alimentatore_destra(), rotativo_a(2, 7, "B", "orario", 61, 56); },
         cerca_rotativo_dopo_alimentatore, 1, 0},
        {"table of the wrong letter", [] { alimentatore_destra(), rotativo_a(2, 7, "A", "orario", 56, 56); },
         cerca_rotativo_dopo_alimentatore, 1, 0},
        {"table at a conveyor's end",
         [] { lineare_a(1, 2, true, "des_giu", 0, 56), rotativo_a(3, 7, "D", "orario", 112, 0); },
         cerca_rotativo_dopo_lineare, 1, 3},
        {"station at the table",
         [] { rotativo_a(1, 7, "A", "orario", 100, 100), scaricatore_a(2, 3, 100, 100); },
         cerca_scaricatore_dopo_rotativo, 1, 2},
        {"station off the table's corner",
         [] { rotativo_a(1, 7, "A", "orario", 100, 100), scaricatore_a(2, 3, 105, 100); },
         cerca_scaricatore_dopo_rotativo, 1, 0},
        {"conveyor leaving the table on the key's side",
         [] { rotativo_a(1, 7, "A", "orario", 100, 100), lineare_a(4, 3, true, "des_giu", 100, 100); },
         cerca_lineare_dopo_rotativo, 1, 4},
        {"conveyor running the other way is never linked",
         [] { rotativo_a(1, 7, "A", "orario", 100, 100), lineare_a(4, 3, true, "sin_su", 100, 100); },
         cerca_lineare_dopo_rotativo, 1, 0},
        {"table sharing the point",
         [] { rotativo_a(1, 7, "A", "orario", 100, 100), rotativo_a(2, 8, "B", "orario", 100, 100); },
         cerca_rotativo_dopo_rotativo, 1, 2},
        {"table one pitch away",
         [] { rotativo_a(1, 7, "A", "orario", 100, 100), rotativo_a(2, 8, "D", "antiorario", 100, 44); },
         cerca_rotativo_dopo_rotativo, 1, 2},
        {"table turning the wrong way",
         [] { rotativo_a(1, 7, "A", "orario", 100, 100), rotativo_a(2, 8, "D", "orario", 100, 44); },
         cerca_rotativo_dopo_rotativo, 1, 0},
        {"argument out of range", [] {}, cerca_lineare_dopo_alimentatore, max_alimentatori, 0},
        {"body index out of range",
         [] { alimentatore_destra(), alimentatori[1].set_indice_corpo(max_cilindri_3d); },
         cerca_lineare_dopo_alimentatore, 1, 0},
    };
    for (const Caso& k : casi) {
        // Each row starts from an empty store, so devices laid out by an earlier row cannot turn
        // up as neighbours in this one.
        reset_store();
        k.disposizione();
        // EXPECT_EQ carries on after a failure, so one bad row does not hide the others, and cosa
        // tells which row failed.
        EXPECT_EQ(k.prova(k.argomento), k.atteso) << k.cosa;
    }
}

// The cell is laid out at step 8: a run watched at another zoom links the same way.
TEST(HandoverLinks, TheToleranceIsTheCellsWhateverTheZoom) {
    reset_store();
    // At step 20, a tolerance scaled from step 8 would be 2.5 times larger: 4 × 2.5 = 10, enough
    // to take in the table at (66, 56) below. Both results match step 8, so the search does not
    // depend on passo_griglia.
    passo_griglia = 20;
    alimentatore_destra();
    rotativo_a(2, 7, "B", "orario", 60, 52);
    EXPECT_EQ(cerca_rotativo_dopo_alimentatore(1), 2);
    rotativo_a(2, 7, "B", "orario", 66, 56);
    EXPECT_EQ(cerca_rotativo_dopo_alimentatore(1), 0);
    // Restores the global step for later tests; EXPECT_EQ does not return on failure, so this line
    // runs even when a check above fails.
    passo_griglia = 8;
}

// Each test starts from an empty store; lin and rot give read-only access to a conveyor entry,
// casting the int index to the array's index type.
class HandoverPass : public ::testing::Test {
  protected:
    void SetUp() override { reset_store(); }
    static const traspo& lin(int t) { return trasportatori_lineari[static_cast<std::size_t>(t)]; }
    static const traspo& rot(int r) { return trasportatori_rotativi[static_cast<std::size_t>(r)]; }
};

// Conveyor 2 and station 1 both sit at conveyor 1's end (112, 56). The pass gives conveyor 1 the
// station as its destination, yet conveyor 2 still records a conveyor as its source, so the
// station's priority governs only the outgoing side.
TEST_F(HandoverPass, AStationWinsOverAConveyorAtTheSameEnd) {
    lineare_a(1, 2, true, "des_giu", 0, 56);
    lineare_a(2, 3, true, "des_giu", 112, 56);
    scaricatore_a(1, 4, 112, 56);
    collega_dispositivi_cella();
    EXPECT_EQ(lin(1).get_tipo_destinazione(), "sca");
    EXPECT_EQ(lin(1).get_indice_destinazione(), 1);
    EXPECT_EQ(lin(2).get_tipo_provenienza(), "tra"); // the second conveyor still names its source
    EXPECT_EQ(scaricatori[1].get_indice_trasportatore_lineare(), 1);
}

// Table 2, conveyor 3 and the station all sit at table 1's point (100, 100); the second pass shows
// that the conveyor is taken before the station once the table is gone.
TEST_F(HandoverPass, ATablePrefersATableThenALinearConveyorThenAStation) {
    rotativo_a(1, 7, "A", "orario", 100, 100);
    rotativo_a(2, 8, "B", "orario", 100, 100);
    lineare_a(3, 3, true, "des_giu", 100, 100);
    scaricatore_a(1, 4, 100, 100);
    collega_dispositivi_cella();
    EXPECT_EQ(rot(1).get_tipo_destinazione(), "rot");
    EXPECT_EQ(rot(1).get_indice_destinazione(), 2);
    EXPECT_EQ(rot(2).get_tipo_provenienza(), "rot");

    // Table 2 is freed by clearing its name and the module count of its plate 8, and then the pass
    // is rerun on the same layout.
    trasportatori_rotativi[2].set_nome("");
    piastre[8].set_numero_moduli("");
    collega_dispositivi_cella();
    EXPECT_EQ(rot(1).get_tipo_destinazione(), "tra");
    EXPECT_EQ(lin(3).get_tipo_provenienza(), "rot");
}

// The feeder meets both conveyor 1 and table 2 at (56, 56); the linear conveyor is chosen and the
// rotary index stays 0.
TEST_F(HandoverPass, AFeederFeedsTheLinearConveyorOverATableAndLinksAreRebuiltEachRun) {
    alimentatore_destra();
    lineare_a(1, 5, true, "des_giu", 56, 56);
    rotativo_a(2, 7, "B", "orario", 56, 56);
    collega_dispositivi_cella();
    EXPECT_EQ(alimentatori[1].get_indice_trasportatore_lineare(), 1);
    EXPECT_EQ(alimentatori[1].get_indice_trasportatore_rotativo(), 0);
    EXPECT_EQ(lin(1).get_tipo_provenienza(), "ali");

    // Freeing conveyor 1 and rerunning moves the feeder's link to the table, so links found by an
    // earlier pass are not kept.
    trasportatori_lineari[1].set_nome("");
    cilindri_3d[5].set_asse("");
    collega_dispositivi_cella();
    EXPECT_EQ(alimentatori[1].get_indice_trasportatore_lineare(), 0);
    EXPECT_EQ(alimentatori[1].get_indice_trasportatore_rotativo(), 2);

    // With the table freed too, the pass clears both the feeder's rotary index and conveyor 1's
    // source type instead of leaving the previous run's values.
    piastre[7].set_numero_moduli("");
    trasportatori_rotativi[2].set_nome("");
    collega_dispositivi_cella();
    EXPECT_EQ(alimentatori[1].get_indice_trasportatore_rotativo(), 0);
    EXPECT_EQ(lin(1).get_tipo_provenienza(), "");
}

// The station at (112, 156) is both the end of conveyor 1 and the point of table 1. Both devices
// name it as their destination, but the station records only the table and leaves its linear index
// at 0.
TEST_F(HandoverPass, AStationReachedByBothConveyorsNamesTheTable) {
    lineare_a(1, 2, true, "des_giu", 0, 156);
    scaricatore_a(1, 4, 112, 156);
    rotativo_a(1, 7, "A", "orario", 112, 156);
    collega_dispositivi_cella();
    EXPECT_EQ(lin(1).get_tipo_destinazione(), "sca");
    EXPECT_EQ(rot(1).get_tipo_destinazione(), "sca");
    EXPECT_EQ(rot(1).get_indice_destinazione(), 1);
    EXPECT_EQ(scaricatori[1].get_indice_trasportatore_rotativo(), 1);
    EXPECT_EQ(scaricatori[1].get_indice_trasportatore_lineare(), 0);
}

} // namespace
