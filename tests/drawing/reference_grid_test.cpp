// The reference grid painter at the zoom levels with their own offsets, two-digit column
// numbers and rows past the letters.
#include "drawing/element_painters.h"
#include "drawing/reference_grid.h"
#include "drawing_fixture.h"
#include "sheet/globals.h"

namespace {

using ReferenceGrid = DrawingTest;

void griglia(int colonne, int righe) {
    colonne_griglia_riferimento = colonne;
    righe_griglia_riferimento = righe;
}

TEST_F(ReferenceGrid, LevelTwoFrameNumbersAndLetters) {
    zoom(2);
    griglia(3, 2);
    disegna_griglia_riferimento();
    // The outer frame, one closed line.
    EXPECT_TRUE(ha_segmento({10, 59}, {130, 59}));
    EXPECT_TRUE(ha_segmento({130, 59}, {130, 151}));
    EXPECT_TRUE(ha_segmento({130, 151}, {10, 151}));
    EXPECT_TRUE(ha_segmento({10, 151}, {10, 59}));
    EXPECT_TRUE(ha_testo({35, 60}, "1"));
    EXPECT_TRUE(ha_testo({35, 141}, "1"));
    EXPECT_TRUE(ha_testo({12, 82}, "A"));
    EXPECT_TRUE(ha_testo({122, 82}, "A"));
    EXPECT_TRUE(ha_testo({12, 117}, "B"));
    EXPECT_TRUE(ha_testo({122, 117}, "B"));
}

TEST_F(ReferenceGrid, LevelOneFrameAndFirstDivider) {
    zoom(1);
    griglia(3, 2);
    disegna_griglia_riferimento();
    EXPECT_TRUE(ha_segmento({0, 30}, {72, 30}));
    EXPECT_TRUE(ha_segmento({72, 84}, {0, 84}));
    EXPECT_TRUE(ha_segmento({25, 30}, {25, 36}));
}

TEST_F(ReferenceGrid, OneCellHasNoDividerAndTwoDigitNumbersStandHalfAStepLeft) {
    zoom(3);
    griglia(1, 1);
    disegna_griglia_riferimento();
    EXPECT_EQ(testi_scritti().size(), 4u);
    EXPECT_EQ(segmenti().size(), 8u); // the frame's four sides and the four band edges
    canvas.clear_ops();
    griglia(12, 25);
    disegna_griglia_riferimento();
    const int P = 8, X0 = 2 * P, Y0 = 5 * P;
    EXPECT_TRUE(ha_testo({X0 - 2 * P + 7 * P * 9, Y0 + 2}, "9"));
    EXPECT_TRUE(ha_testo({static_cast<int>(X0 - 2.5 * P + 7 * P * 10), Y0 + 2}, "10"));
    EXPECT_TRUE(ha_testo({static_cast<int>(X0 - 2.5 * P + 7 * P * 12), Y0 + 2}, "12"));
    EXPECT_EQ(lettera_riga(9), "L");
    EXPECT_EQ(lettera_riga(19), "Z");
    EXPECT_EQ(lettera_riga(22), "Y");
    EXPECT_EQ(lettera_riga(23), "");
    // Row 24 has its divider though no letter.
    const int y = Y0 + 2 * P + 7 * P * 24;
    EXPECT_TRUE(ha_segmento({X0, y}, {X0 + 2 * P, y}));
}

} // namespace
