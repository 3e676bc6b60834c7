/*
 * Tests for the line and redraw painters, run against the recording canvas of the drawing fixture.
 * Each test fills the global line, path, valve and state tables, calls a painter or
 * ridisegna_circuito, and checks the recorded canvas operations, or the tables themselves after
 * clean-up. The expected points show one grid unit as eight pixels: vertex (1, 3) is looked for at
 * (8, 24). Global flags set by one test leak into the next, so tests put back what they change and
 * the fixture's SetUp clears the rest.
 */
#include "sheet/globals.h"
#include "app/startup.h"
#include "document/writer.h"
#include "drawing/drawing_state.h"
#include "drawing/lines.h"
#include "drawing/redraw.h"
#include "drawing_fixture.h"
#include "sheet/picking_state.h"
#include "model/store.h"
#include "drawing/marked_points.h"

namespace {
// Marks line i present with the given dash and writes the vertices into path i from index 1, with
// the count set to the list's length.
void linea_con(int i, std::vector<QPoint> vertici, const std::string& tratto = "solid") {
    linee[static_cast<size_t>(i)].set_presente(1);
    linee[static_cast<size_t>(i)].set_tratto(tratto);
    tracciato& t = tracciati[static_cast<size_t>(i)];
    t.set_numero_vertici(static_cast<int>(vertici.size()));
    for (size_t v = 0; v < vertici.size(); ++v) {
        t.set_x(static_cast<int>(v) + 1, vertici[v].x());
        t.set_y(static_cast<int>(v) + 1, vertici[v].y());
    }
}

// Returns the pen style of the first line_to that starts at da and has nonzero length, or clear
// when none does, so a missing line fails every style check.
PenStyle stile_di(const std::vector<CanvasOp>& ops, QPoint da) {
    for (const CanvasOp& op : ops)
        if (op.kind == CanvasOp::line_to && op.points[0] == da && op.points[1] != da) return op.pen.style;
    return PenStyle::clear;
}
} // namespace

class LR : public DrawingTest {
  protected:
    // Clears the window, ruler, grid, undo, restore and construction flags, and hides marked
    // points, so a redraw records only what each test sets up.
    void SetUp() override {
        DrawingTest::SetUp();
        stored_window_geometry = {};
        righelli_visibili = 0;
        griglia_visibile = 0;
        annulla_disponibile = 0;
        ripristino_in_corso = 0;
        linea_in_costruzione = 0;
        nascondi_punti_marcati = 1;
    }
};

TEST_F(LR, LinesSolidOrDashedAndColouredBySelectionOrRunState) {
    linea_con(1, {{1, 1}, {5, 1}}, "solid");
    linea_con(2, {{1, 3}, {5, 3}}, "dash");
    // An empty dash is expected to draw solid, like "solid".
    linea_con(3, {{1, 5}, {5, 5}}, "");
    linee[2].set_selezionato(1);
    disegna_linee();
    EXPECT_EQ(stile_di(canvas.ops(), {8, 8}), PenStyle::solid);
    EXPECT_EQ(stile_di(canvas.ops(), {8, 24}), PenStyle::dash);
    EXPECT_EQ(stile_di(canvas.ops(), {8, 40}), PenStyle::solid);
    for (const CanvasOp& op : canvas.ops()) {
        if (op.kind == CanvasOp::line_to && op.points[0].y() == 24) {
            EXPECT_EQ(op.pen.colour, colore_attivo);
        }
    }

    // In a run the active line, at y = 8, takes the charge colour and every other line the
    // discharge colour, selection or not.
    simulazione_in_corso = 1;
    linee[1].set_attiva(1);
    canvas.clear_ops();
    disegna_linee();
    for (const CanvasOp& op : canvas.ops()) {
        if (op.kind != CanvasOp::line_to) continue;
        EXPECT_EQ(op.pen.colour, op.points[0].y() == 8 ? colore_carica : colore_scarica);
    }
    simulazione_in_corso = 0;
}

TEST_F(LR, LineUnderConstructionStartsOnTheSnapLattice) {
    linea_con(1, {{10, 20}, {10, 30}});
    // While a line is under construction disegna_linee records no segment for it; only
    // disegna_linea_in_costruzione draws it.
    linea_in_costruzione = 1;
    disegna_linee();
    EXPECT_TRUE(segmenti().empty());
    modo_snap = 1;
    disegna_linea_in_costruzione();
    // With snapping on, the path from (10, 20) to (10, 30) gives the one segment from (56, 112) to
    // (80, 240).
    EXPECT_EQ(segmenti(), (std::vector<Segmento>{{{56, 112}, {80, 240}}}));
    modo_snap = 0;
    tracciati[1].set_numero_vertici(1);
    canvas.clear_ops();
    // A path of one vertex draws no segment.
    disegna_linea_in_costruzione();
    EXPECT_TRUE(segmenti().empty());
}

TEST_F(LR, CleanUpRemovesDiagonalAndZeroLengthLines) {
    linea_con(1, {{1, 1}, {5, 1}, {5, 9}}); // good
    linea_con(2, {{1, 1}, {5, 4}});         // diagonal
    linea_con(3, {{1, 1}, {1, 1}, {4, 1}}); // zero length
    linea_con(4, {{1, 1}});                 // one vertex: kept
    linea_con(5, {{1, 1}, {3, 3}, {3, 3}}); // both: the diagonal pass takes it
    elimina_linee_difettose();
    EXPECT_EQ(linee[1].get_presente(), 1);
    EXPECT_EQ(linee[2].get_presente(), 0);
    EXPECT_EQ(linee[3].get_presente(), 0);
    EXPECT_EQ(linee[4].get_presente(), 1);
    EXPECT_EQ(linee[5].get_presente(), 0);
}

TEST_F(LR, RedrawKeepsDefectiveLinesDuringARunAnUndoWriteARedoRestoreOrInThe3DView) {
    griglia_3d_visibile = 0;
    for (int caso = 0; caso < 4; ++caso) {
        // The diagonal line is written again on each pass, so each case starts with it present.
        linea_con(2, {{1, 1}, {5, 4}});
        simulazione_in_corso = caso == 0;
        annulla_disponibile = caso == 1;
        ripristino_in_corso = caso == 2;
        vista_3d = caso == 3;
        ridisegna_circuito();
        EXPECT_EQ(linee[2].get_presente(), 1) << caso;
    }
    // With all four flags off the redraw runs the clean-up, which removes the diagonal line.
    simulazione_in_corso = annulla_disponibile = ripristino_in_corso = vista_3d = 0;
    ridisegna_circuito();
    EXPECT_EQ(linee[2].get_presente(), 0);
}

TEST_F(LR, ThreeDViewDrawsTheCellSceneInsteadOfTheSheet) {
    linea_con(2, {{1, 1}, {5, 4}});
    vista_3d = 1;
    griglia_3d_visibile = 0;
    ridisegna_circuito();
    // The 3D view records only the background fill, so the diagonal line is neither drawn nor
    // removed here.
    ASSERT_EQ(canvas.ops().size(), 1u); // the cleared background of an empty cell, no line
    EXPECT_EQ(canvas.ops()[0].kind, CanvasOp::fill_rect);
    EXPECT_EQ(canvas.ops()[0].brush.colour, colore_sfondo_3d);
    vista_3d = 0;
}

TEST_F(LR, PensOfContactsAndActuatorsDuringARun) {
    valvola& k = valvole[1];
    k.set_nome("K");
    k.set_numero_vie(10);
    k.set_numero_posizioni(1);
    k.set_comando_sinistro("CONTATTO");
    k.set_orientamento("sotto");
    k.set_posizione("NO");
    k.set_tipo("A");
    k.set_x(10);
    k.set_y(10);
    k.set_selezionato(1);
    simulazione_in_corso = 1;
    k.set_alimentata(0);
    ridisegna_circuito();
    // Gives the pen colour of the first line_to starting at da, or an invalid QColor when none
    // does; the grid checks below rely on that to test for absence.
    auto colore_a = [&](QPoint da) {
        for (const CanvasOp& op : canvas.ops())
            if (op.kind == CanvasOp::line_to && op.points[0] == da) return op.pen.colour;
        return QColor();
    };
    EXPECT_EQ(colore_a({80, 80}), colore_inattivo); // selected, but not supplied
    k.set_alimentata(1);
    canvas.clear_ops();
    ridisegna_circuito();
    EXPECT_EQ(colore_a({80, 80}), colore_attivo);
    // No grid in a run even when it is shown.
    griglia_visibile = 1;
    tipo_griglia = "LINEE";
    canvas.clear_ops();
    ridisegna_circuito();
    // The grid line from (0, 56) is absent during the run and present again once the run has
    // ended.
    EXPECT_EQ(colore_a({0, 56}), QColor());
    simulazione_in_corso = 0;
    canvas.clear_ops();
    ridisegna_circuito();
    EXPECT_NE(colore_a({0, 56}), QColor());
}

TEST_F(LR, ZoomFontOnlyAtLevelsOneTwoFiveAndSix) {
    valvola& v = valvole[1];
    v.set_nome("V");
    v.set_numero_vie(3);
    v.set_numero_posizioni(2);
    v.set_tipo("A");
    v.set_posizione("NO");
    v.set_orientamento("ori_nor");
    v.set_x(10);
    v.set_y(10);
    norma_porte = "iso";
    struct Caso {
        int livello;
        const char* nome;
        int size;
    };
    for (const Caso& c :
         {Caso{1, "Small Fonts", 5}, Caso{2, "Small Fonts", 7}, Caso{3, "MS Sans Serif", 8},
          Caso{4, "MS Sans Serif", 8}, Caso{5, "MS Sans Serif", 12}, Caso{6, "MS Sans Serif", 14}}) {
        // Levels 3 and 4 are expected to keep the canvas font, MS Sans Serif at 8, for the text
        // "2"; the other levels change its name or size.
        livello_zoom = c.livello;
        canvas.font.name = "MS Sans Serif";
        canvas.font.size = 8;
        canvas.clear_ops();
        ridisegna_circuito();
        bool trovato = false;
        for (const CanvasOp& op : canvas.ops()) {
            if (op.kind != CanvasOp::text_out || op.text != "2") continue;
            EXPECT_EQ(op.font.name, c.nome) << c.livello;
            EXPECT_EQ(op.font.size, c.size) << c.livello;
            trovato = true;
        }
        EXPECT_TRUE(trovato) << c.livello;
        // Whatever font the text used, the redraw leaves the canvas font size at 8 when it ends.
        EXPECT_EQ(canvas.font.size, 8);
    }
}

TEST_F(LR, DiagnosisMarksComeLastInTheActiveColour) {
    azzera_punti_marcati();
    // The mark is placed ten grid steps in on each axis; its last stroke is expected to end at
    // (72, 88).
    marca_punto(10 * passo_griglia, 10 * passo_griglia);
    nascondi_punti_marcati = 0;
    ridisegna_circuito();
    ASSERT_GE(canvas.ops().size(), 2u);
    const CanvasOp& ultimo = canvas.ops().back();
    EXPECT_EQ(ultimo.kind, CanvasOp::line_to);
    EXPECT_EQ(ultimo.points[1], QPoint(72, 88));
    EXPECT_EQ(ultimo.pen.colour, colore_attivo);
    // The marks are drawn in the active colour, yet the canvas pen is left in the inactive colour
    // afterwards.
    EXPECT_EQ(canvas.pen.colour, colore_inattivo);
    nascondi_punti_marcati = 1;
    canvas.clear_ops();
    ridisegna_circuito();
    // With marks hidden the last operation is no longer a stroke in the active colour.
    EXPECT_NE(canvas.ops().back().pen.colour, colore_attivo);
    azzera_punti_marcati();
}

// Lines wholly off the picture are left out: a winding line, solid or dashed, swept across each
// edge of a small picture at three zoom levels before another line far off, paints the same
// pixels and leaves the pen where drawing it leaves it. Some of its segments run off the picture
// and back.
TEST_F(LR, LinesOffThePictureLeftOut) {
    for (const char* tratto : {"solid", "dash"}) {
        // The winding path goes past x = -20 and crosses back, so some segments leave the picture
        // and return while the sweep runs from -80 to 40.
        linea_con(1, {{10, 10}, {40, 10}, {40, 14}, {4, 14}, {4, 30}, {12, 30}, {12, 11}, {-20, 11}, {-20, 12}, {11, 12}},
                  tratto);
        // A second line at x = 400 is drawn after the swept one, so the pen state compared is the
        // one that line leaves.
        linea_con(2, {{400, 10}, {400, 20}}, tratto);
        for (int livello : {1, 3, 6}) {
            zoom(livello);
            expect_same_with_and_without_the_cut_across_the_edges(
                disegna_linee, std::string(tratto) + " zoom " + std::to_string(livello), -80, 40);
        }
        // The swept line last: its own end is where the pen stays.
        linee[2].set_presente(0);
        zoom(3);
        expect_same_with_and_without_the_cut_across_the_edges(disegna_linee, std::string(tratto) + " alone", -80, 40);
        linee[2].set_presente(1);
    }
}
