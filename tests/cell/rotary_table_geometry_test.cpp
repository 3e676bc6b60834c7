// The octagonal table of a rotary conveyor laid about its centre and moved.
#include <gtest/gtest.h>

#include <string>

#include "cell/device_geometry.h"
#include "model/store.h"
#include "test_support.h"

namespace {

class RotaryTableGeometry : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        // Every field is set before the build, so the tests can see which ones it keeps and which
        // it overwrites.
        piastra& t = piastre[4];
        t.set_lato("uno");
        t.set_numero_moduli("giostra");
        t.set_senso("C");
        t.set_rotazione("antiorario");
        t.set_descrizione_1("ruota");
        t.set_valore_1(3);
        t.set_dimensione_1(56);
        t.set_dimensione_2(40);
        t.set_quota(9);
    }
    void TearDown() override { reset_store(); }
    void expect_corners(double dx, double dy) {
        // Each corner lies 56 (the apothem) from the centre along one axis and 56·tan 22.5° ≈
        // 23.196 along the other, e.g. corner 0 at (100 + 23.196, 200 + 56).
        const double attesi[8][2] = {{123.196, 256}, {156, 223.196}, {156, 176.804}, {123.196, 144},
                                     {76.804, 144},  {44, 176.804},  {44, 223.196},  {76.804, 256}};
        const piastra& t = piastre[4];
        for (int k = 0; k < 8; ++k) {
            EXPECT_NEAR(t.get_contorno_3(k).get_x(), attesi[k][0] + dx, 1e-3) << k;
            EXPECT_NEAR(t.get_contorno_3(k).get_y(), attesi[k][1] + dy, 1e-3) << k;
            // The top outline sits at dimensione_2 (40) and the bottom one at 0, with the same
            // plan points.
            EXPECT_EQ(t.get_contorno_3(k).get_z(), 40);
            EXPECT_EQ(t.get_contorno_4(k).get_z(), 0);
            EXPECT_EQ(t.get_contorno_4(k).get_x(), t.get_contorno_3(k).get_x());
        }
        EXPECT_EQ(t.get_punto_4().get_x(), 100 + dx);
        EXPECT_EQ(t.get_punto_5().get_z(), 1);
        EXPECT_EQ(t.get_x(), 100 + dx);
        EXPECT_EQ(t.get_y(), 200 + dy);
    }
};

TEST_F(RotaryTableGeometry, LaidAboutItsCentreWithItsOwner) {
    costruisci_trasportatore_rotativo_3d(4, 100, 200);
    expect_corners(0, 0);
    const piastra& t = piastre[4];
    EXPECT_EQ(t.get_dimensione_1(), 56); // the apothem, not the corner radius
    EXPECT_EQ(t.get_quota(), 0);
    EXPECT_EQ(t.get_asse(), "Z");
    EXPECT_EQ(t.get_senso(), "C");
    EXPECT_EQ(t.get_rotazione(), "antiorario");
    EXPECT_EQ(t.get_descrizione_1(), "ruota");
    EXPECT_EQ(t.get_valore_1(), 3);
    EXPECT_EQ(t.get_numero_moduli(), "giostra");
}

TEST_F(RotaryTableGeometry, OnlyTheTablesEachOperationServes) {
    piastre[4].set_lato("due");
    costruisci_trasportatore_rotativo_3d(4, 100, 200);
    expect_corners(0, 0);
    EXPECT_EQ(piastre[4].get_quota(), 9);
    // Only the exact words "uno" and "due" rebuild the table; other words, other case, a trailing
    // space or an empty side leave the marker corner at x 1.
    for (const char* lato : {"quattro", "", "Uno", "uno "}) {
        // Copying slot 4 makes lato the only difference from a table that would be built.
        piastre[5] = piastre[4];
        piastre[5].set_lato(lato);
        piastre[5].set_contorno_3(punto(1, 2, 3), 0);
        costruisci_trasportatore_rotativo_3d(5, 0, 0);
        EXPECT_EQ(piastre[5].get_contorno_3(0).get_x(), 1) << lato;
    }
    // Slot 0 and max_piastre carry no expectations; the test only needs these calls to return.
    costruisci_trasportatore_rotativo_3d(0, 0, 0);
    costruisci_trasportatore_rotativo_3d(max_piastre, 0, 0);
}

} // namespace
