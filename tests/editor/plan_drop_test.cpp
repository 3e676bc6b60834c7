// Dragging a device of the work cell across the plan with the mouse and dropping it on the grid:
// every part of it moves by the frame's travel, and one Undo puts it back.
#include <string>
#include <vector>

#include "cell/projection.h"
#include "cell/robot_builders.h"
#include "cell/robot_updaters.h"
#include "document/undo.h"
#include "editor/editor_services.h"
#include "editor/picking_records.h"
#include "editor/sheet_move.h"
#include "editor/sheet_press.h"
#include "editor_fixture.h"
#include "model/store.h"
#include "platform/shift_state.h"
#include "sheet/globals.h"

namespace {

class PlanDrop : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        vista_3d = 1;
        modo_snap = 1; // the 3D view's placement grid
        guarda_da("z_men");
        fattore_zoom_3d = 1.0;
    }
    void TearDown() override {
        modo_snap = 0;
        guarda_da("3d");
        EditorTest::TearDown();
    }
    // Press at a cell point (paint-box pixels: 250 and 264 further), move by (dx, dy), release.
    static void trascina(int x, int y, int dx, int dy, std::uint8_t tasto = ss_left) {
        const int X = x + 250, Y = y + 264;
        premi_foglio(tasto, X, Y);
        muovi_foglio(tasto, X + dx / 2, Y + dy / 2);
        muovi_foglio(tasto, X + dx, Y + dy);
        rilascia_foglio(0, X + dx, Y + dy);
    }
    // Every box corner P9..P16 of the parts in `slots`.
    static std::vector<punto> angoli(const std::vector<int>& parti) {
        std::vector<punto> v;
        for (int s : parti)
            for (int k = 9; k <= 16; ++k)
                v.push_back(cilindri_3d[static_cast<size_t>(s)].get_vertice(k));
        return v;
    }
    static void expect_spostati(const std::vector<punto>& prima, const std::vector<punto>& dopo, int dx,
                                int dy) {
        ASSERT_EQ(prima.size(), dopo.size());
        for (size_t i = 0; i < prima.size(); ++i) {
            EXPECT_NEAR(dopo[i].get_x(), prima[i].get_x() + dx, 1e-9) << "corner " << i;
            EXPECT_NEAR(dopo[i].get_y(), prima[i].get_y() + dy, 1e-9) << "corner " << i;
            EXPECT_NEAR(dopo[i].get_z(), prima[i].get_z(), 1e-9) << "corner " << i;
        }
    }
};

// Devices stand on the screen's grid lines: the plan is drawn from (250, 300), so their cell
// corners lie 30 and 36 pixels past a module.
TEST_F(PlanDrop, FeederFollowsTheFrameByWholeModules) {
    cilindro3D& c = cilindri_3d[7];
    c.set_asse("F1");
    c.set_posizione(56, 56, 40);
    c.set_vertici(punto(142, 92, 40), punto(142, 36, 40), punto(198, 36, 40), punto(198, 92, 40),
                  punto(142, 92, 0), punto(142, 36, 0), punto(198, 36, 0), punto(198, 92, 0));
    c.set_punto_riferimento(punto(142, 92, 0));
    alimentatori[1].set_nome("F1");
    alimentatori[1].set_indice_corpo(7);
    const std::vector<punto> prima = angoli({7});
    trascina(152, 102, 56, 112);
    expect_spostati(prima, angoli({7}), 56, 112);
    EXPECT_EQ(alimentatore_in_movimento, 0);
    EXPECT_EQ(alimentatori[1].get_selezionato(), 0);
    // A release where the press was moves nothing.
    trascina(208, 214, 0, 0);
    expect_spostati(prima, angoli({7}), 56, 112);
}

TEST_F(PlanDrop, RobotsMoveWithAllTheirPartsAndOneUndoPutsThemBack) {
    robot& r = elenco_robot[1];
    r.set_nome("R");
    r.set_tipo("cartesiano");
    r.set_corsa_base(112);
    r.set_lunghezza_braccio(168);
    scelte_robot_cartesiano s;
    s.moduli_base = 2;
    ASSERT_TRUE(costruisci_robot_cartesiano(1, s));
    aggiorna_robot_cartesiano(1, 142, 148, 0);
    const std::vector<int> parti = {r.get_parte_base_f(),  r.get_parte_base_p(),  r.get_parte_montante(),
                                    r.get_parte_braccio(), r.get_parte_polso_p(), r.get_parte_zeppa(),
                                    r.get_parte_pinza_1(), r.get_parte_pinza_2()};
    const std::vector<punto> prima = angoli(parti);
    const punto base = cilindri_3d[static_cast<size_t>(r.get_parte_base_f())].get_punto_riferimento();
    // On the base (its box lies a module past its anchor, as the press meets it), then 112 to
    // the right and 56 down.
    trascina(static_cast<int>(base.get_x()) + 10, static_cast<int>(base.get_y()) + 10, 112, 56);
    expect_spostati(prima, angoli(parti), 112, 56);
    EXPECT_EQ(robot_cartesiano_in_movimento, 0);
    ripristina_undo();
    expect_spostati(prima, angoli(parti), 0, 0);
}

TEST_F(PlanDrop, RightPressOnARobotAsksForItsEditorWithoutMovingIt) {
    robot& r = elenco_robot[2];
    r.set_nome("C");
    r.set_tipo("cilindrico");
    r.set_lunghezza_braccio(168);
    r.set_allineamento_braccio("des");
    scelte_robot_cilindrico s;
    s.lato_braccio = "des";
    ASSERT_TRUE(costruisci_robot_cilindrico(2, s));
    aggiorna_robot_cilindrico(2, 226, 120); // a cylindrical robot stands by its centre
    const std::vector<int> parti = {r.get_parte_montante(), r.get_parte_braccio()};
    const std::vector<punto> prima = angoli(parti);
    // The arm lies right of the base centre.
    trascina(260, 160, 56, 0, ss_right);
    EXPECT_EQ(modifica_robot_cilindrico.attiva, 1);
    EXPECT_EQ(modifica_robot_cilindrico.indice, 2);
    expect_spostati(prima, angoli(parti), 0, 0);
    // The left press drags it, base plate and all.
    trascina(260, 160, 56, -56);
    expect_spostati(prima, angoli(parti), 56, -56);
    EXPECT_NEAR(piastre[static_cast<size_t>(r.get_parte_base())].get_punto_4().get_x(), 226 + 56, 1e-9);
}

} // namespace
