// The contact cross-reference block as drawn.
#include "sheet/globals.h"
#include "drawing/symbol_frame.h"
#include "drawing_fixture.h"
#include "model/store.h"

namespace {

class CrossReferenceBlock : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        simbolo& s = simboli[1];
        s.set_presente(1);
        s.set_famiglia("PN");
        s.set_tipo("crox");
        lingua_corrente = "Inglese";
    }
    void TearDown() override {
        lingua_corrente = "Inglese";
        DrawingTest::TearDown();
    }
    void nomi(std::array<std::string, 4> na, std::array<std::string, 4> nc) {
        simbolo& s = simboli[1];
        s.set_contatto_na_1(na[0]);
        s.set_contatto_na_2(na[1]);
        s.set_contatto_na_3(na[2]);
        s.set_contatto_na_4(na[3]);
        s.set_contatto_nc_1(nc[0]);
        s.set_contatto_nc_2(nc[1]);
        s.set_contatto_nc_3(nc[2]);
        s.set_contatto_nc_4(nc[3]);
    }
    void disegna() {
        canvas.clear_ops();
        disegna_simbolo(canvas, 1, 0, 0);
    }
};

} // namespace

TEST_F(CrossReferenceBlock, HeadingsFollowTheLanguage) {
    disegna();
    EXPECT_TRUE(ha_testo({6, 2}, "N.O.")); // zoom 3: p = 6 px, h = 0.25u
    EXPECT_TRUE(ha_testo({38, 2}, "N.C."));
    lingua_corrente = "Italiano";
    disegna();
    EXPECT_TRUE(ha_testo({6, 2}, "N.A."));
    EXPECT_FALSE(ha_testo("N.O."));
    lingua_corrente = "Deutsch";
    disegna();
    EXPECT_FALSE(ha_testo("N.O."));
    EXPECT_FALSE(ha_testo("N.A."));
    EXPECT_TRUE(ha_testo("N.C."));
    // Divider and rule only.
    EXPECT_EQ(segmenti(), (std::vector<Segmento>{{{32, 0}, {32, 64}}, {{0, 16}, {64, 16}}}));
}

TEST_F(CrossReferenceBlock, NamesMoveUpAndLongOnesShiftLeft) {
    nomi({"", "", "K3", "K4"}, {"", "KA101", "", ""});
    disegna();
    EXPECT_TRUE(ha_testo({6, 18}, "K3")); // row 1: 2u + 2 px
    EXPECT_TRUE(ha_testo({6, 30}, "K4")); // row 2: 3.5u + 2 px
    EXPECT_TRUE(ha_testo({38, 18}, "KA101"));
    EXPECT_EQ(simboli[1].get_contatto_na_3(), "K3"); // the record keeps its slots
    nomi({"KA101", "", "", ""}, {"", "", "", ""});
    disegna();
    EXPECT_TRUE(ha_testo({4, 18}, "KA101"));
}

TEST_F(CrossReferenceBlock, DividerGrowsWithTheLowerRowsAtTheSmallZooms) {
    zoom(1);
    nomi({"A", "B", "C", ""}, {"D", "", "", ""});
    disegna();
    EXPECT_TRUE(ha_segmento({12, 24}, {12, 30}));
    EXPECT_FALSE(ha_segmento({12, 30}, {12, 36}));
    EXPECT_TRUE(ha_segmento({-3, 6}, {27, 6}));
    nomi({"A", "B", "C", ""}, {"D", "E", "F", "G"});
    disegna();
    EXPECT_TRUE(ha_segmento({12, 30}, {12, 36}));
    zoom(2);
    disegna();
    EXPECT_TRUE(ha_segmento({20, 40}, {20, 45}));
    zoom(4);
    disegna();
    EXPECT_EQ(segmenti().size(), 2u);
}

TEST_F(CrossReferenceBlock, SelectedTextIsRedAndTheFontComesBack) {
    zoom(5);
    nomi({"K1", "", "", ""}, {"", "", "", ""});
    simboli[1].set_selezionato(1);
    const CanvasFont prima = canvas.font;
    disegna();
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == CanvasOp::text_out) {
            EXPECT_EQ(op.font.colour, QColor(255, 0, 0));
            EXPECT_EQ(op.font.size, 12);
        }
    EXPECT_EQ(canvas.font, prima);
    zoom(1);
    simboli[1].set_selezionato(0);
    disegna();
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == CanvasOp::text_out) {
            EXPECT_EQ(op.font.colour, QColor(0, 0, 0));
            EXPECT_EQ(op.font.name, "Small Fonts");
            EXPECT_EQ(op.font.size, 5);
        }
}

// A block wholly off the picture is left out but for its last text and the lines after it: swept
// across each edge of a small picture at every zoom level, with long names reaching far to the
// right and with an empty last row, it paints the same pixels and leaves the pen and the font
// where drawing it whole leaves them.
TEST_F(CrossReferenceBlock, BlockOffThePictureLeftOut) {
    struct Case {
        std::array<std::string, 4> na, nc;
    };
    const Case cases[] = {
        {{"K1", "", "", ""}, {"", "", "", ""}},
        {{"KA101", "K2", "K3", "KM12345"}, {"K5", "KA10000000", "K7", "KLONGNAME1"}},
        {{"A", "B", "C", ""}, {"D", "E", "F", ""}},
    };
    for (const Case& k : cases) {
        nomi(k.na, k.nc);
        for (int livello = 1; livello <= 6; ++livello) {
            zoom(livello);
            expect_same_with_and_without_the_cut_across_the_edges([] { disegna_simbolo(1, 10, 10); },
                                                                  k.nc[1] + " zoom " + std::to_string(livello), -80, 40);
        }
    }
}
