// The cell position of a device dropped with the frame: the frame's corner cut to whole grid
// steps and snapped, the plan's origin taken off, and at zoom level 3 the corrections of the new
// devices that wait.
#include <functional>
#include <gtest/gtest.h>

#include "editor/cell_placement.h"
#include "editor/edit_commands.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "test_support.h"

namespace {

class CellPlacement : public ::testing::Test {
  protected:
    // Each case starts from an empty store with nothing waiting to be laid, at grid step 8, zoom
    // level 3 and snapping on, the settings every row of casi is worked for.
    void SetUp() override {
        reset_store();
        azzera_attese_riquadro();
        passo_griglia = 8;
        livello_zoom = 3;
        modo_snap = 1;
    }
    // Waits are cleared again so a device left waiting by one case cannot shift the position in a
    // later suite.
    void TearDown() override { azzera_attese_riquadro(); }
};

// Marks rotary conveyor slot 3, named and given an orientation letter and a module count, as the
// one waiting to be laid.
void rotativo(const char* lettera, int moduli) {
    traspo& t = trasportatori_rotativi[3];
    t.set_nome("W3");
    t.set_orientamento(lettera);
    t.set_moduli(moduli);
    nuovo_trasportatore_rotativo_da_posare = 1;
    indice_trasportatore_rotativo_da_posare = 3;
}

// The frame's corner and what waits, and the cell position the frame gives.
struct Caso {
    const char* nome;
    int sinistra, alto;
    // Sets up what waits before the frame corner is placed; the empty lambda leaves nothing
    // waiting.
    std::function<void()> attesa;
    int x, y;
};
// Against the plain corner (300, 300), which gives (30, 36), a waiting cylindrical robot adds 28
// in x and takes 28 off y. A one-module rotary conveyor adds 56 in x at A or C and takes 56 off y
// at C or D. Shifts add up: 30 + 28 = 58 and 36 - 28 - 56 = -48 in the last row. A lowercase
// letter shifts nothing.
const Caso casi[] = {
    {"nothing waits", 300, 300, [] {}, 30, 36},
    {"a negative left edge: no clipping", -13, 300, [] {}, -258, 36},
    {"on the grid already", 336, 280, [] {}, 86, 36},
    {"a remainder past half a module rounds up", 320, 320, [] {}, 86, 92},
    {"cylindrical robot: its centre", 300, 300, [] { nuovo_robot_cilindrico_da_posare = 1; }, 58, 8},
    {"cartesian robot based along Y", 300, 300,
     [] {
         // Based along Y, the robot raises y by its base run less 56, as 36 + 224 - 56; based
         // along X it leaves the plain position.
         elenco_robot[2].set_nome("R2");
         elenco_robot[2].set_allineamento_base("Y");
         elenco_robot[2].set_allineamento_braccio("braccio_ava_sin");
         elenco_robot[2].set_corsa_base(224);
         nuovo_robot_cartesiano_da_posare = 1;
         indice_robot_cartesiano_da_posare = 2;
     },
     30, 36 + 224 - 56},
    {"cartesian robot based along X", 300, 300,
     [] {
         elenco_robot[2].set_nome("R2");
         elenco_robot[2].set_allineamento_base("X");
         elenco_robot[2].set_corsa_base(224);
         nuovo_robot_cartesiano_da_posare = 1;
         indice_robot_cartesiano_da_posare = 2;
     },
     30, 36},
    {"linear conveyor along Y: its far end", 300, 300,
     [] {
         // Along Y the body length 168.7 enters as a whole 168, as 36 + 168 - 56 shows; along X
         // the conveyor leaves the plain position.
         trasportatori_lineari[4].set_nome("T4");
         trasportatori_lineari[4].set_orientamento("Y");
         trasportatori_lineari[4].set_indice_corpo(9);
         cilindri_3d[9].set_y(168.7);
         nuovo_trasportatore_lineare_da_posare = 1;
         indice_trasportatore_lineare_da_posare = 4;
     },
     30, 36 + 168 - 56},
    {"linear conveyor along X", 300, 300,
     [] {
         trasportatori_lineari[4].set_nome("T4");
         trasportatori_lineari[4].set_orientamento("X");
         trasportatori_lineari[4].set_indice_corpo(9);
         cilindri_3d[9].set_y(56);
         nuovo_trasportatore_lineare_da_posare = 1;
         indice_trasportatore_lineare_da_posare = 4;
     },
     30, 36},
    {"rotary, one module at A", 300, 300, [] { rotativo("A", 1); }, 86, 36},
    {"rotary, one module at B", 300, 300, [] { rotativo("B", 1); }, 30, 36},
    {"rotary, one module at C", 300, 300, [] { rotativo("C", 1); }, 86, -20},
    {"rotary, one module at D", 300, 300, [] { rotativo("D", 1); }, 30, -20},
    {"rotary, two modules at C", 300, 300, [] { rotativo("C", 2); }, 86, 36},
    {"rotary, two modules at D", 300, 300, [] { rotativo("D", 2); }, 86, -20},
    {"rotary, a letter of another case", 300, 300, [] { rotativo("a", 1); }, 30, 36},
    {"a cylindrical robot and a rotary conveyor add up", 300, 300,
     [] {
         nuovo_robot_cilindrico_da_posare = 1;
         rotativo("D", 1);
     },
     58, -48},
};

class FramePosition : public CellPlacement, public ::testing::WithParamInterface<Caso> {};

// The wait is set up before the corner is placed and the position is taken.
TEST_P(FramePosition, BecomesTheDevicesCellPosition) {
    const Caso& k = GetParam();
    k.attesa();
    riquadro_selezione_x = k.sinistra;
    riquadro_selezione_y = k.alto;
    const posizione_cella p = posizione_da_cornice();
    EXPECT_EQ(p.x, k.x);
    EXPECT_EQ(p.y, k.y);
}

INSTANTIATE_TEST_SUITE_P(EachCase, FramePosition, ::testing::ValuesIn(casi),
                         [](const ::testing::TestParamInfo<Caso>& i) { return nome_di_test(i.param.nome); });

// At level 4, step 10, with no snap, the corner (305, 299) is cut to whole steps, 300 and 290, and
// only 280 is taken off each; the waiting robot and conveyor add nothing.
TEST_F(CellPlacement, AtAnotherZoomLevelOnlyThePlansOriginIsTakenOff) {
    livello_zoom = 4;
    passo_griglia = 10;
    modo_snap = 0;
    rotativo("D", 1);
    nuovo_robot_cilindrico_da_posare = 1;
    riquadro_selezione_x = 305;
    riquadro_selezione_y = 299;
    const posizione_cella p = posizione_da_cornice();
    EXPECT_EQ(p.x, 300 - 280);
    EXPECT_EQ(p.y, 290 - 280);
}

} // namespace
