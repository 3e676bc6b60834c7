// The whole-sheet redraw draws every actuator with the pen its state gives, and motor outlines.
#include "actuator_fixture.h"
#include "sheet/globals.h"
#include "app/startup.h"
#include "document/writer.h"
#include "drawing/drawing_state.h"
#include "drawing/lines.h"
#include "drawing/redraw.h"
#include "sheet/edit_state.h"

namespace {

class ActuatorRedraw : public ActuatorTest {
  protected:
    // Rulers, grid and the undo and restore flags are switched off before each redraw test.
    void SetUp() override {
        ActuatorTest::SetUp();
        stored_window_geometry = {};
        righelli_visibili = 0;
        griglia_visibile = 0;
        annulla_disponibile = 0;
        ripristino_in_corso = 0;
        nascondi_punti_marcati = 1;
    }
    // The pen of the first line drawn from the point.
    QColor penna_da(QPoint p) const {
        for (const CanvasOp& op : canvas.ops())
            if (op.kind == CanvasOp::line_to && op.points[0] == p) return op.pen.colour;
        return {};
    }
};

} // namespace

TEST_F(ActuatorRedraw, PenBySelectionOutsideARunAndByStateDuringIt) {
    // Leads start at each element's anchor; body lines of cylinders at (x0, y0).
    attuatore(1, "triplo", "sotto", 10, 10, "K1").set_stato_pressione("carico");
    attuatore(2, "doppio", "ori_des_vie_sopra", 20, 10, "A1").set_stato_pressione("carico");
    attuatore(3, "quadro", "sotto", 40, 10, "Y1").set_selezionato(1);
    attuatore(4, "icona", "ori_des_vie_sotto", 50, 10, "MI").set_stato_pressione("carico");
    // Here anchors scale by 8 pixels per unit: x 10, 20 and 40 at y 10 become (80,80), (160,80)
    // and (320,80). Outside a run only the selected Y1 gets the active pen.
    ridisegna_circuito();
    EXPECT_EQ(penna_da({80, 80}), colore_inattivo);
    EXPECT_EQ(penna_da({160, 80}), colore_inattivo);
    EXPECT_EQ(penna_da({320, 80}), colore_attivo);

    // During a run the pressure state decides the pen instead of selection.
    simulazione_in_corso = 1;
    canvas.clear_ops();
    ridisegna_circuito();
    EXPECT_EQ(penna_da({80, 80}), colore_attivo);         // an energised coil
    EXPECT_EQ(penna_da({160, 80}), colore_inattivo);      // a cylinder never
    EXPECT_EQ(penna_da({320, 80}), colore_inattivo);      // selection does not show
    EXPECT_EQ(penna_da({400 + 72, 80}), colore_inattivo); // nor an icon
}

TEST_F(ActuatorRedraw, ALampLitDuringARunIsDarkAtTheFirstRedrawAfterIt) {
    cilindro& l = attuatore(1, "lampada", "sotto", 10, 10, "H1");
    l.set_primo_finecorsa("yellow");
    l.set_stato_pressione("carico");
    simulazione_in_corso = 1;
    ridisegna_circuito();
    auto lampada = [&] {
        for (const CanvasOp& op : canvas.ops())
            if (op.kind == CanvasOp::ellipse) return op.brush.colour;
        return QColor();
    };
    // Lit during the run, the yellow lamp is filled (255,255,0); after the run the same carico
    // state draws it (128,128,0).
    EXPECT_EQ(lampada(), QColor(255, 255, 0));
    simulazione_in_corso = 0;
    canvas.clear_ops();
    ridisegna_circuito();
    EXPECT_EQ(lampada(), QColor(128, 128, 0));
}

TEST_F(ActuatorRedraw, MotorOutlineTwoModulesBySixSteps) {
    motore& m = motori[1];
    m.set_presente(1);
    m.set_larghezza(5);
    m.set_altezza(5);
    disegna_motore(1);
    // Width and height 5 give an outline 64 by 48 pixels with its corner at (40,40).
    EXPECT_SEGMENTS((std::vector<Segmento>{
        {{40, 40}, {104, 40}}, {{104, 40}, {104, 88}}, {{104, 88}, {40, 88}}, {{40, 88}, {40, 40}}}));
    // A motor not present draws nothing at all.
    m.set_presente(0);
    canvas.clear_ops();
    disegna_motore(1);
    EXPECT_TRUE(canvas.ops().empty());
}
