// The robot and gripper painters on recorded canvas operations: a robot built as its dialog's OK
// builds it and placed on the plan is drawn part after part in the order of its kind and pose,
// which is the same in every view direction; the jaws and the held workpiece likewise.
#include <functional>
#include <string>
#include <vector>

#include "cell/robot_updaters.h"
#include "drawing/cell/gripper_painter.h"
#include "drawing/cell/part_painters.h"
#include "drawing/cell/robot_painter.h"
#include "drawing/drawing_state.h"
#include "drawing/standard_colours.h"
#include "drawing_fixture.h"
#include "cell/projection.h"
#include "elements/cell/robot_entries.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

// The seven names passed to guarda_da; the robot tests draw under each of them.
const char* const direzioni[] = {"3d", "z_men", "z_piu", "y_men", "y_piu", "x_men", "x_piu"};

// The fixture turns the 3D view on at grid step 8 and 3D zoom factor 1, looking from "3d".
// TearDown undoes this and clears both pending-placement flags so later tests see none of it.
class RobotPainter : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        vista_3d = 1;
        passo_griglia = 8;
        fattore_zoom_3d = 1.0;
        guarda_da("3d");
        // The gripper lookup is replaced by one that finds no workpiece (0), so jaws are drawn
        // empty unless a test installs its own lookup.
        cerca_pezzo_in_pinza_3d() = [](int, int) { return 0; };
    }
    void TearDown() override {
        cerca_pezzo_in_pinza_3d() = [](int, int) { return 0; };
        nuovo_robot_cartesiano_da_posare = nuovo_robot_cilindrico_da_posare = 0;
        indice_robot_cartesiano_da_posare = indice_robot_cilindrico_da_posare = 0;
        guarda_da("3d");
        vista_3d = 0;
        DrawingTest::TearDown();
    }

  public:
    // Builds a cartesian robot the way its dialog does: it registers the entries, builds the parts
    // from the choices they give and places the robot at (200, 300, 0). It returns the robot's
    // slot.
    int cartesiano(bool base_X, bool braccio_ava_sin, const char* colore = "Red") {
        VociRobotCartesiano v;
        v.nome = "R" + std::to_string(++robot_fatti);
        v.colore = colore;
        v.base_X = base_X;
        v.braccio_ava_sin = braccio_ava_sin;
        const int r = registra_robot_cartesiano(v);
        EXPECT_TRUE(costruisci_robot_cartesiano(r, scelte_di(v)));
        aggiorna_robot_cartesiano(r, 200, 300, 0);
        return r;
    }
    // The same for a cylindrical robot with its arm on side `lato`, placed at (300, 300).
    int cilindrico(const char* lato) {
        VociRobotCilindrico v;
        v.nome = "C" + std::to_string(++robot_fatti);
        v.colore = "Blue";
        v.lato_braccio = lato;
        const int r = registra_robot_cilindrico(v);
        EXPECT_TRUE(costruisci_robot_cilindrico(r, scelte_di(v)));
        aggiorna_robot_cilindrico(r, 300, 300);
        return r;
    }

  protected:
    // What `disegna` leaves on a fresh canvas with the pen red.
    std::vector<CanvasOp> disegno(const std::function<void()>& disegna) {
        // Clearing the recorded operations and setting a red pen gives every recording the same
        // start, so two recordings can be compared with ==.
        canvas.clear_ops();
        canvas.pen.colour = colori::clRed;
        disegna();
        return canvas.ops();
    }

    // The parts of robot r drawn one by one, in the order the names give.
    std::vector<CanvasOp> parti(int r, const std::vector<std::string>& ordine) {
        // Draws the expected picture by calling the part painters directly: it sets the robot's
        // colour, draws each named part in turn and then puts back the caller's colour, which is
        // what disegna_robot_3d is checked to do.
        const robot& k = elenco_robot[static_cast<size_t>(r)];
        const QColor entrata = colore_parte_3d;
        return disegno([&] {
            imposta_colore_parte_3d(k.get_colore());
            for (const std::string& p : ordine) {
                const auto box = [](int i) {
                    disegna_cilindro_3d(cilindri_3d[static_cast<size_t>(i)], "disegna");
                };
                if (p == "carrello") box(k.get_parte_base_p());
                if (p == "montante") box(k.get_parte_montante());
                // The jaws go through the gripper painter, so a held workpiece would appear at
                // this point in the order.
                if (p == "pinza") disegna_pinza_3d(r);
                if (p == "zeppa") box(k.get_parte_zeppa());
                // The rotary wrist is a plate, not a cylinder, so it has its own painter.
                if (p == "polso_r")
                    disegna_piastra(piastre[static_cast<size_t>(k.get_parte_polso_r())], "disegna");
                if (p == "polso_p") box(k.get_parte_polso_p());
                if (p == "braccio") box(k.get_parte_braccio());
            }
            colore_parte_3d = entrata;
        });
    }

    // Counts robots built in one test, so names run R1, C2, R3 and no two repeat.
    int robot_fatti = 0;
};

// C2 draws the same parts as C1 but moves the carriage and column after the wrist. D1 and D2 do
// the same for the cylindrical robot, which has no carriage.
const std::vector<std::string> C1 = {"carrello", "montante", "pinza",  "zeppa",
                                     "polso_r",  "polso_p",  "braccio"};
const std::vector<std::string> C2 = {"pinza",    "zeppa",    "polso_r", "polso_p",
                                     "carrello", "montante", "braccio"};
const std::vector<std::string> D1 = {"montante", "pinza", "zeppa", "polso_r", "polso_p", "braccio"};
const std::vector<std::string> D2 = {"pinza", "zeppa", "polso_r", "polso_p", "montante", "braccio"};

TEST_F(RobotPainter, PartsFollowTheKindAndPoseInEveryViewDirection) {
    struct Caso {
        const char* cosa;
        std::function<int(RobotPainter&)> crea;
        const std::vector<std::string>* ordine;
    };
    // Of the four cartesian poses, X ava_sin and Y die_des share C1 and the other two share C2.
    const Caso casi[] = {
        {"X ava_sin", [](RobotPainter& t) { return t.cartesiano(true, true); }, &C1},
        {"Y die_des", [](RobotPainter& t) { return t.cartesiano(false, false); }, &C1},
        {"X die_des", [](RobotPainter& t) { return t.cartesiano(true, false); }, &C2},
        {"Y ava_sin", [](RobotPainter& t) { return t.cartesiano(false, true); }, &C2},
        // The wrist of an arm reaching +y ("dav") lies in front of the base, of one reaching -y
        // behind it; sideways it stands level with the base.
        {"dav", [](RobotPainter& t) { return t.cilindrico("dav"); }, &D1},
        {"sin", [](RobotPainter& t) { return t.cilindrico("sin"); }, &D1},
        {"die", [](RobotPainter& t) { return t.cilindrico("die"); }, &D2},
    };
    for (const Caso& c : casi) {
        const int r = c.crea(*this);
        for (const char* d : direzioni) {
            guarda_da(d);
            const std::vector<CanvasOp> visti = disegno([&] { disegna_robot_3d(r); });
            // Guards against two empty recordings comparing equal.
            EXPECT_FALSE(visti.empty()) << c.cosa << " " << d;
            EXPECT_EQ(visti, parti(r, *c.ordine)) << c.cosa << " " << d;
        }
    }
}

TEST_F(RobotPainter, TheRobotsColourFillsItsPartsAndTheCallersColourComesBack) {
    const int r = cartesiano(true, true, "Blue"); // stored as "Blu": 0x00BBGGRR 0xFF0000
    colore_parte_3d = colori::clYellow;
    disegno([&] { disegna_robot_3d(r); });
    int blu = 0;
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == CanvasOp::polygon) {
            EXPECT_EQ(op.brush.colour, QColor(0, 0, 255));
            ++blu;
        }
    // Makes sure at least one polygon was checked, so the loop could not pass with nothing drawn.
    EXPECT_GT(blu, 0);
    EXPECT_EQ(colore_parte_3d, colori::clYellow);

    // A colour none of the painters knows keeps the one the caller left.
    elenco_robot[static_cast<size_t>(r)].set_colore("Blue");
    disegno([&] { disegna_robot_3d(r); });
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == CanvasOp::polygon) {
            EXPECT_EQ(op.brush.colour, colori::clYellow);
        }
}

// Each case must draw nothing and leave the caller's yellow in place. The cases are slots out of
// range or unused, a damaged base axis, arm side or kind, and a robot still waiting to be placed.
TEST_F(RobotPainter, WhatIsNotADrawableRobotDrawsNothing) {
    const int r = cartesiano(true, true);
    const int c = cilindrico("des");
    const QColor entrata = colore_parte_3d = colori::clYellow;
    robot& k = elenco_robot[static_cast<size_t>(r)];
    struct Caso {
        const char* cosa;
        std::function<void()> prepara;
        int slot;
    };
    const Caso casi[] = {
        {"slot 0", [] {}, 0},
        {"slot -1", [] {}, -1},
        {"slot past the array", [] {}, max_robot},
        {"free slot", [] {}, 50},
        {"lower-case base axis", [&] { k.set_allineamento_base("x"); }, r},
        {"empty arm side", [&] { k.set_allineamento_braccio(""); }, r},
        {"empty kind", [&] { k.set_tipo(""); }, r},
        {"cartesian waiting in the frame",
         [&] {
             nuovo_robot_cartesiano_da_posare = 1;
             indice_robot_cartesiano_da_posare = r;
         },
         r},
        {"cylindrical waiting in the frame",
         [&] {
             nuovo_robot_cilindrico_da_posare = 1;
             indice_robot_cilindrico_da_posare = c;
         },
         c},
    };
    // Each case starts from this copy, so one case's damage does not carry into the next.
    const robot intatto = k;
    for (const Caso& caso : casi) {
        k = intatto;
        caso.prepara();
        EXPECT_TRUE(disegno([&] { disegna_robot_3d(caso.slot); }).empty()) << caso.cosa;
        EXPECT_EQ(colore_parte_3d, entrata) << caso.cosa;
        // The flags are cleared after each case, because only the last two cases set them.
        nuovo_robot_cartesiano_da_posare = nuovo_robot_cilindrico_da_posare = 0;
    }
    // The wait holds its own slot only.
    k = intatto;
    // A pending cartesian robot in slot c does not hide robot r.
    nuovo_robot_cartesiano_da_posare = 1;
    indice_robot_cartesiano_da_posare = c;
    EXPECT_FALSE(disegno([&] { disegna_robot_3d(r); }).empty());
}

// The arm index is set to max_cilindri_3d (one past the end), the rotary wrist to -3 and the
// second jaw to 0. Each of these parts is skipped, while the other parts are still drawn.
TEST_F(RobotPainter, APartIndexOutsideItsArrayIsLeftOut) {
    const int r = cartesiano(true, true);
    robot& k = elenco_robot[static_cast<size_t>(r)];
    const int braccio = k.get_parte_braccio();
    k.set_parte_braccio(max_cilindri_3d);
    k.set_parte_polso_r(-3);
    k.set_parte_pinza_2(0);
    const std::vector<CanvasOp> visti = disegno([&] { disegna_robot_3d(r); });
    // Carriage, column, one jaw, wedge and wrist remain.
    k.set_parte_braccio(braccio);
    EXPECT_EQ(visti, disegno([&] {
                  const QColor entrata = colore_parte_3d;
                  imposta_colore_parte_3d(k.get_colore());
                  // These are C1's parts with the missing ones taken out: the carriage, the
                  // column, jaw 1 (the gripper without jaw 2), the wedge and polso_p.
                  for (int i : {k.get_parte_base_p(), k.get_parte_montante(), k.get_parte_pinza_1(),
                                k.get_parte_zeppa(), k.get_parte_polso_p()})
                      disegna_cilindro_3d(cilindri_3d[static_cast<size_t>(i)], "disegna");
                  colore_parte_3d = entrata;
              }));
}

TEST(GripperOrder, TheNearerJawFollowsFromTheCellCoordinates) {
    struct Caso {
        double x1, y1, x2, y2;
        bool pinza_2_prima;
    };
    // Grid step 8; y1 - y2 first, then dy and dx within one step.
    const Caso casi[] = {
        {0, 0, 0, 0, false},   // same place: jaw 1 first
        {5, 1, 0, 0, true},    // y differs by exactly 1: the smaller x first
        {0, 1, 5, 0, false},   //
        {8, 5, 0, 0, false},   // y1 - y2 = 5, dx = 8: both within a step
        {8.5, 5, 0, 0, true},  // dx past a step
        {0, 9, 0, 0, true},    // dy past a step
        {2, 0, 0, 5, true},    // y2 - y1 = 5, dx = 2
        {8.5, 0, 0, 5, false}, //
        {0, 0, 0, 9, false},   //
    };
    // Grid step 8 is passed as the last argument.
    for (const Caso& c : casi)
        EXPECT_EQ(pinza_2_per_prima(c.x1, c.y1, c.x2, c.y2, 8), c.pinza_2_prima)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

// Workpiece 7 gets body 250, a copy of jaw 1. The lookup returns 7 only when asked with a positive
// first jaw, and it records the stroke it was given.
TEST_F(RobotPainter, TheHeldWorkpieceIsDrawnBetweenTheJawsInItsOwnColour) {
    const int r = cartesiano(true, true);
    const robot& k = elenco_robot[static_cast<size_t>(r)];
    pezzi[7].set_nome("7_albero");
    pezzi[7].set_indice_corpo(250);
    cilindro3D& corpo = cilindri_3d[250];
    // Copying jaw 1 gives the body the same number of faces as each jaw, which the thirds check
    // below relies on.
    corpo = cilindri_3d[static_cast<size_t>(k.get_parte_pinza_1())];
    // Static, so the lambda can set it without a capture.
    static int chiesto_con = -1;
    cerca_pezzo_in_pinza_3d() = [](int pinza_1, int corsa) {
        chiesto_con = corsa;
        return pinza_1 > 0 ? 7 : 0;
    };
    const QColor robot_colore(255, 0, 0); // "Rosso"
    const QColor azzurro(0xA6, 0xCA, 0xF0);
    struct Caso {
        const char* colore;
        QColor atteso;
    };
    // "Azzurro" is a colour the painter knows and fills the workpiece with it; "Sky" is not, so
    // the workpiece keeps the robot's colour.
    for (const Caso& c : {Caso{"Azzurro", azzurro}, Caso{"Sky", robot_colore}}) {
        pezzi[7].set_colore(c.colore);
        colore_parte_3d = robot_colore;
        const std::vector<CanvasOp> visti = disegno([&] { disegna_pinza_3d(r); });
        EXPECT_EQ(chiesto_con, 0);
        EXPECT_EQ(colore_parte_3d, robot_colore);
        std::vector<QColor> riempimenti;
        for (const CanvasOp& op : visti)
            if (op.kind == CanvasOp::polygon) riempimenti.push_back(op.brush.colour);
        // The fills come as jaw, workpiece, jaw. With 18 polygons, n = 6 and indices 6 to 11 are
        // the workpiece, the middle third where i / n == 1.
        ASSERT_EQ(riempimenti.size() % 3, 0u);
        const size_t n = riempimenti.size() / 3; // three boxes, each the same number of faces
        for (size_t i = 0; i < riempimenti.size(); ++i)
            EXPECT_EQ(riempimenti[i], i / n == 1 ? c.atteso : robot_colore) << c.colore << " " << i;
    }
    // A workpiece number or body outside its array: only the jaws.
    cerca_pezzo_in_pinza_3d() = [](int, int) { return max_pezzi; };
    const std::vector<CanvasOp> due = disegno([&] { disegna_pinza_3d(r); });
    cerca_pezzo_in_pinza_3d() = [](int, int) { return 7; };
    pezzi[7].set_indice_corpo(max_cilindri_3d);
    EXPECT_EQ(disegno([&] { disegna_pinza_3d(r); }), due);
    cerca_pezzo_in_pinza_3d() = [](int, int) { return 0; };
    EXPECT_EQ(disegno([&] { disegna_pinza_3d(r); }), due);
}

} // namespace
