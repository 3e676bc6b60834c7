// The rows of cells that say which conveyor carries which workpiece, and the removal of pieces.
#include <gtest/gtest.h>

#include "cell/conveyor_cells.h"
#include "cell_fixture.h"
#include "model/store.h"
#include "test_support.h"

namespace {

class PieceCells : public ::testing::Test {
  protected:
    void SetUp() override { reset_store(); }
    // Piece i with its body in slot b, on no conveyor.
    static pezzo& pezzo_in(int i, int b) {
        pezzo& p = pezzi[static_cast<std::size_t>(i)];
        p.set_nome(std::to_string(i) + "_albero");
        p.set_indice_corpo(b);
        p.set_colore("rosso");
        p.set_orientamento("orizzo");
        p.set_passo(5);
        // The body is built with the piece's name and the kind "alimentatore", so removal can be
        // checked for which fields of the slot it clears.
        scatola(b, p.get_nome(), punto(10, 20, 30), 40, 8, 8).set_tipo("alimentatore");
        return p;
    }
    // Rows are indexed [conveyor][cell]; cells count from 1 up to celle_per_trasportatore.
    static int cella_l(int t, int c) {
        return celle_trasportatori_lineari[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)];
    }
    static int cella_r(int t, int c) {
        return celle_trasportatori_rotativi[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)];
    }
};

// Cells 1 and 3 of conveyor 4 are taken, so piece 5 takes cell 2, the first free one, and notes
// conveyor 4 and cell 2. Placing it on rotary conveyor 7 frees the linear cell and clears the
// piece's linear fields. It then takes rotary cell 1, which libera_cella_pezzo frees again.
TEST_F(PieceCells, APieceTakesTheFirstFreeCellAndMovingItFreesTheOldOne) {
    celle_trasportatori_lineari[4][1] = 9;
    celle_trasportatori_lineari[4][3] = 8;
    pezzo& p = pezzo_in(5, 20);
    ASSERT_TRUE(occupa_cella_lineare(4, 5));
    EXPECT_EQ(cella_l(4, 2), 5);
    EXPECT_EQ(p.get_indice_trasportatore_lineare(), 4);
    EXPECT_EQ(p.get_cella_lineare(), 2);

    ASSERT_TRUE(occupa_cella_rotativa(7, 5));
    EXPECT_EQ(cella_l(4, 2), 0) << "a piece sits in one row only";
    EXPECT_EQ(cella_r(7, 1), 5);
    EXPECT_EQ(p.get_indice_trasportatore_lineare(), 0);
    EXPECT_EQ(p.get_cella_lineare(), 0);
    EXPECT_EQ(p.get_indice_trasportatore_rotativo(), 7);
    EXPECT_EQ(p.get_cella_rotativa(), 1);

    libera_cella_pezzo(5);
    EXPECT_EQ(cella_r(7, 1), 0);
    EXPECT_EQ(p.get_indice_trasportatore_rotativo(), 0);
}

// Placing the piece on the full row 4 fails and leaves its rotary place unchanged. Conveyor index
// max_trasportatori_lineari, conveyor 0 and piece index max_pezzi are all refused with false.
TEST_F(PieceCells, AFullRowOrABadIndexChangesNothing) {
    for (int c = 1; c <= celle_per_trasportatore; ++c)
        celle_trasportatori_lineari[4][static_cast<std::size_t>(c)] = 50 + c;
    pezzo& p = pezzo_in(5, 20);
    occupa_cella_rotativa(2, 5);
    EXPECT_FALSE(occupa_cella_lineare(4, 5));
    EXPECT_EQ(p.get_indice_trasportatore_rotativo(), 2) << "the piece keeps the cell it had";
    EXPECT_EQ(cella_r(2, 1), 5);
    EXPECT_FALSE(occupa_cella_lineare(max_trasportatori_lineari, 5));
    EXPECT_FALSE(occupa_cella_rotativa(0, 5));
    EXPECT_FALSE(occupa_cella_lineare(3, max_pezzi));
}

// Removal frees the piece's cell, empties its name and colour, zeroes its body and conveyor
// fields, and keeps its step of 5. The body slot loses its name, box corners, extents and piece
// name but keeps its kind.
TEST_F(PieceCells, RemovingAPieceFreesItsCellRecordAndBody) {
    pezzo& p = pezzo_in(5, 20);
    occupa_cella_lineare(4, 5);
    cilindri_3d[20].set_valore_1(3);
    rimuovi_pezzo(5);
    EXPECT_EQ(cella_l(4, 1), 0);
    EXPECT_EQ(p.get_nome(), "");
    EXPECT_EQ(p.get_colore(), "");
    EXPECT_EQ(p.get_indice_corpo(), 0);
    EXPECT_EQ(p.get_indice_trasportatore_lineare(), 0);
    EXPECT_EQ(p.get_cella_lineare(), 0);
    EXPECT_EQ(p.get_passo(), 5);
    const cilindro3D& b = cilindri_3d[20];
    EXPECT_EQ(b.get_asse(), "");
    expect_punti(angoli(b), angoli_scatola{}, "body");
    EXPECT_EQ(b.get_x(), 0);
    EXPECT_EQ(b.get_pezzo(), "");
    EXPECT_EQ(b.get_tipo(), "alimentatore") << "fields of the slot beyond the box stay";
}

// Removal clears a cell only when that cell holds the removed piece's number. Piece 5 was never
// placed, and piece 6 names a cell holding 5, so cell 2 keeps 5 in both cases.
TEST_F(PieceCells, RemovalTouchesOnlyACellThatHoldsThePiece) {
    celle_trasportatori_lineari[4][2] = 5; // a free slot's number left in a cell
    rimuovi_pezzo(5);
    EXPECT_EQ(cella_l(4, 2), 5);

    pezzo& p = pezzo_in(6, 21);
    p.set_indice_trasportatore_lineare(4);
    p.set_cella_lineare(2); // names a cell another piece holds
    rimuovi_pezzo(6);
    EXPECT_EQ(cella_l(4, 2), 5);

    pezzo_in(7, 22).set_indice_corpo(max_cilindri_3d);
    pezzi[7].set_indice_trasportatore_lineare(max_trasportatori_lineari);
    pezzi[7].set_cella_lineare(99);
    rimuovi_pezzo(7); // indexes out of range are skipped, the record still freed
    EXPECT_EQ(pezzi[7].get_nome(), "");
}

// Removing all pieces empties every record from index 1, every cell of both row kinds (the stray
// 42 included) and the bodies the pieces used.
TEST_F(PieceCells, RemovingAllEmptiesEveryRowAndSlot) {
    pezzo_in(1, 20);
    pezzo_in(99, 21);
    occupa_cella_lineare(49, 1);
    occupa_cella_rotativa(1, 99);
    celle_trasportatori_rotativi[3][20] = 42; // left behind by nobody
    rimuovi_tutti_i_pezzi();
    for (int i = 1; i < max_pezzi; ++i)
        EXPECT_EQ(pezzi[static_cast<std::size_t>(i)].get_nome(), "") << i;
    for (int r = 1; r < max_trasportatori_lineari; ++r)
        for (int c = 1; c <= celle_per_trasportatore; ++c) {
            EXPECT_EQ(cella_l(r, c), 0);
            EXPECT_EQ(cella_r(r, c), 0);
        }
    EXPECT_EQ(cilindri_3d[21].get_asse(), "");
}

} // namespace
