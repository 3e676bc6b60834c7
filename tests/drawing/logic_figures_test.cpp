// The figures of the gates, pressure valves, memories and sequencers: what each draws where, on
// the recording canvas, through the sheet's painters.
#include <QColor>
#include <string>
#include <vector>

#include "drawing/element_painters.h"
#include "drawing/logic_figures.h"
#include "drawing_fixture.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

// Fixture for gates, pressure valves, memories and sequencers. `metti` sets kind, orientation and
// grid corner in a slot, and `x0`/`y0` give the pixel corner of the default grid spot (10, 10) at
// the current zoom.
class LogicFigures : public DrawingTest {
  protected:
    logico& metti(const std::string& tipo, const std::string& ori, int slot = 1, int x = 10, int y = 10) {
        logico& l = logici[static_cast<size_t>(slot)];
        l.set_presente(1);
        l.set_tipo(tipo);
        l.set_orientamento(ori);
        l.set_x(x);
        l.set_y(y);
        return l;
    }
    int x0() const { return 10 * passo_griglia; }
    int y0() const { return 10 * passo_griglia; }
};

// The canvas font is set to Courier New 9 green before drawing. The gate must write its "&" in
// Arial 12 in the inactive colour and leave that canvas font unchanged.
TEST_F(LogicFigures, AndGateFacingRightWithItsSymbolInArial) {
    metti("and", "des");
    canvas.font.name = "Courier New";
    canvas.font.size = 9;
    canvas.font.colour = Qt::green;
    disegna_famiglie_logiche();
    const int X = x0(), Y = y0(), P = 8, M = 32;
    // The square body, two input leads at rows 1 and 3, and the output at row 2, which runs one
    // pixel past two steps.
    EXPECT_SEGMENTS((std::vector<Segmento>{
        {{X, Y}, {X + M, Y}},
        {{X + M, Y}, {X + M, Y + M}},
        {{X + M, Y + M}, {X, Y + M}},
        {{X, Y + M}, {X, Y}},
        {{X - 2 * P, Y + P}, {X, Y + P}},
        {{X - 2 * P, Y + 3 * P}, {X, Y + 3 * P}},
        {{X + M, Y + 2 * P}, {X + M + 2 * P + 1, Y + 2 * P}},
    }));
    ASSERT_EQ(testi_scritti(), (std::vector<Testo>{{{X + P + 4, Y + P - 1}, "&"}}));
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == CanvasOp::text_out) {
            EXPECT_EQ(op.font.name, "Arial");
            EXPECT_EQ(op.font.size, 12);
            EXPECT_EQ(op.font.colour, colore_inattivo);
        }
    // The font is the one it had; only the pen colour changes for good.
    EXPECT_EQ(canvas.font.name, "Courier New");
    EXPECT_EQ(canvas.font.size, 9);
    EXPECT_EQ(canvas.font.colour, QColor(Qt::green));
}

// Each row gives the symbol (empty when none) and the negation position (0 when none). Opposite
// orientations of one kind differ by 4 (not: "des" 4, "sin" 8). An unknown orientation keeps the
// "1" but drops the negation.
TEST_F(LogicFigures, SymbolsAndNegationsByKindAndOrientation) {
    struct Caso {
        std::string tipo, ori;
        std::string testo;        // "" when none
        int posizione_negazione; // 0 when none
    };
    const Caso casi[] = {
        {"yes", "des", "=", 0},  {"not", "des", "1", 4},  {"not", "sin", "1", 8},   {"not", "sop", "1", 2},
        {"not", "sot", "1", 6},  {"nand", "des", "&", 4}, {"andi", "des", "&", 7},  {"andi", "sin", "&", 3},
        {"andi", "sop", "&", 5}, {"ori", "sot", "", 1},   {"or", "des", "", 0},     {"nor", "des", "", 4},
        {"not", "xyz", "1", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo + " " + c.ori);
        canvas.clear_ops();
        metti(c.tipo, c.ori);
        disegna_famiglie_logiche();
        const auto t = testi_scritti();
        EXPECT_EQ(t.size(), c.testo.empty() ? 0u : 1u);
        if (!t.empty()) {
            EXPECT_EQ(t[0].testo, c.testo);
        }
        // The negation is the figure's only ellipse at zoom 3; its box tells the position.
        Canvas atteso;
        atteso.set_recording(true);
        if (c.posizione_negazione != 0) disegna_negazione(atteso, x0(), y0(), c.posizione_negazione);
        std::vector<std::pair<QPoint, QPoint>> e;
        // Each op recorded on `atteso` is taken as an ellipse box from its first two points.
        for (const CanvasOp& op : atteso.ops()) e.push_back({op.points[0], op.points[1]});
        EXPECT_EQ(ellissi(), e);
    }
}

// At every zoom the "or" mark is lines only: 13 segments and no text. The ≥ symbol drawn at the
// origin at zoom 3 is then checked stroke by stroke.
TEST_F(LogicFigures, OrMarkIsDrawnWithLinesAtEveryZoom) {
    for (int z = 1; z <= 6; ++z) {
        zoom(z);
        canvas.clear_ops();
        metti("or", "des");
        disegna_famiglie_logiche();
        EXPECT_TRUE(testi_scritti().empty());
        EXPECT_EQ(segmenti().size(), 4u + 3u + 6u) << z; // body, terminals, five strokes (chevron two)
    }
    zoom(3);
    canvas.clear_ops();
    disegna_simbolo_maggiore_uguale(canvas, 0, 0);
    EXPECT_TRUE(ha_segmento({24, 10}, {24, 22}));          // stem
    EXPECT_TRUE(ha_segmento({9, 10}, {16, 14}));           // chevron
    EXPECT_TRUE(ha_segmento({16, 18}, {8, 22}));           // bar
}

// At zoom 1 (step 3, module 12, corner 30) the body's top edge is lifted to Y-2 and its bottom
// lowered to Y+M+1. The first input starts on the lifted edge. The negation is two strokes instead
// of an ellipse: at x = 35 and 37, from y = 45 up to 43.
TEST_F(LogicFigures, ZoomOneStretchesTheBodyAndStrokesTheNegation) {
    zoom(1);
    metti("not", "sot");
    disegna_famiglie_logiche();
    const int X = 30, Y = 30, P = 3, M = 12;
    EXPECT_TRUE(ha_segmento({X, Y - 2}, {X + M, Y - 2}));
    EXPECT_TRUE(ha_segmento({X + M, Y - 2}, {X + M, Y + M + 1}));
    EXPECT_TRUE(ha_segmento({X + P, Y - 2}, {X + P, Y - 2 * P - 1})); // first input starts on the body
    EXPECT_TRUE(ellissi().empty());
    // Position 6: two strokes below the bottom side, either side of the output.
    EXPECT_TRUE(ha_segmento({X + 2 * P - 1, Y + 6 * P - 3}, {X + 2 * P - 1, Y + 6 * P - 5}));
    EXPECT_TRUE(ha_segmento({X + 2 * P + 1, Y + 6 * P - 3}, {X + 2 * P + 1, Y + 6 * P - 5}));
}

// Ball boxes from the corner, per zoom and orientation. At zoom 3 facing "sop", (12, 10)-(25, 23)
// becomes (92, 90)-(105, 103) from the corner (80, 80).
TEST_F(LogicFigures, ShuttleBallSitsAgainstItsSeatAtEveryZoom) {
    // (X1, Y1, X2, Y2) offsets from the corner by zoom level and orientation "sop", "sot", "des", "sin".
    const int palle[6][4][4] = {
        {{4, 4, 8, 8}, {16, 4, 20, 8}, {4, 4, 8, 8}, {4, 16, 8, 20}},
        {{7, 7, 14, 14}, {27, 7, 34, 14}, {7, 7, 14, 14}, {7, 27, 14, 34}},
        {{12, 10, 25, 23}, {40, 10, 53, 23}, {10, 12, 23, 25}, {10, 40, 23, 53}},
        {{15, 13, 30, 28}, {51, 13, 66, 28}, {13, 15, 28, 30}, {13, 51, 28, 66}},
        {{22, 20, 44, 42}, {77, 20, 99, 42}, {20, 22, 42, 44}, {20, 78, 42, 100}},
        {{29, 26, 58, 56}, {104, 26, 133, 56}, {27, 28, 56, 58}, {27, 104, 56, 134}},
    };
    const char* ori[4] = {"sop", "sot", "des", "sin"};
    for (int z = 1; z <= 6; ++z)
        for (int o = 0; o < 4; ++o) {
            zoom(z);
            canvas.clear_ops();
            metti("or_press", ori[o]);
            disegna_famiglie_logiche();
            // Recomputed inside the loop because the zoom, and so the grid step, changes per
            // iteration.
            const int X = 10 * passo_griglia, Y = X;
            const auto* b = palle[z - 1][o];
            EXPECT_EQ(ellissi(), (std::vector<std::pair<QPoint, QPoint>>{{{X + b[0], Y + b[1]}, {X + b[2], Y + b[3]}}}))
                << "zoom " << z << " " << ori[o];
        }
}

// The two-pressure valve facing "sop" draws a centre line, a left bar inset k from the edges, and
// an output lead upward, but no ball. The shuttle valve with an unknown orientation draws only its
// four body sides.
TEST_F(LogicFigures, TwoPressureValveAndAnUnknownOrientation) {
    metti("and_press", "sop");
    disegna_famiglie_logiche();
    const int X = x0(), Y = y0(), P = 8, M = 32, k = 4;
    EXPECT_TRUE(ha_segmento({X + P, Y + 2 * P}, {X + 7 * P, Y + 2 * P}));       // centre line
    EXPECT_TRUE(ha_segmento({X + P, Y + k + 1}, {X + P, Y + M - k}));           // left bar
    EXPECT_TRUE(ha_segmento({X + M, Y}, {X + M, Y - 2 * P - 1}));               // output up
    EXPECT_TRUE(ellissi().empty());
    canvas.clear_ops();
    metti("or_press", "xyz");
    disegna_famiglie_logiche();
    EXPECT_EQ(segmenti().size(), 4u); // the tall body alone
    EXPECT_TRUE(ellissi().empty());
}

// "mem_2" has a second output lead at row 6. "mem_1" instead has a one-step stub ending in a
// vertical bar spanning rows 5 to 7. The "_ap" and "_dp" variants each add exactly one dash, at
// row 2 and row 6.
TEST_F(LogicFigures, MemoriesByKind) {
    const int X = x0(), Y = y0(), P = 8, M = 32, k = 4;
    metti("mem_2", "des");
    disegna_famiglie_logiche();
    EXPECT_TRUE(ha_segmento({X + 2 * M, Y + 6 * P}, {X + 2 * M + 2 * P + 1, Y + 6 * P})); // second output
    EXPECT_TRUE(ha_segmento({X + k, Y + 4 * P}, {X + P + k, Y + 4 * P}));                // first dash
    canvas.clear_ops();
    metti("mem_1", "des");
    disegna_famiglie_logiche();
    EXPECT_FALSE(ha_segmento({X + 2 * M, Y + 6 * P}, {X + 2 * M + 2 * P + 1, Y + 6 * P}));
    EXPECT_TRUE(ha_segmento({X + 2 * M, Y + 6 * P}, {X + 2 * M + P, Y + 6 * P}));
    EXPECT_TRUE(ha_segmento({X + 2 * M + P, Y + 5 * P + 1}, {X + 2 * M + P, Y + 7 * P}));
    // The plain one-output memory's segment count, which each variant must exceed by exactly one.
    const size_t semplice = segmenti().size();
    for (const auto& [tipo, riga] : {std::pair{"mem_1_ap", 2}, std::pair{"mem_1_dp", 6}}) {
        canvas.clear_ops();
        metti(tipo, "des");
        disegna_famiglie_logiche();
        EXPECT_EQ(segmenti().size(), semplice + 1) << tipo;
        EXPECT_TRUE(ha_segmento({X + P + k, Y + riga * P}, {X + 3 * P, Y + riga * P})) << tipo;
    }
    // "sop": the divider is vertical.
    canvas.clear_ops();
    metti("mem_2", "sop");
    disegna_famiglie_logiche();
    EXPECT_TRUE(ha_segmento({X + 4 * P, Y + k}, {X + 4 * P, Y + P + k}));
}

// Family 3 gives three modules of width M in a row, with caps one step outside each end. The top
// and bottom leads sit at module centres 16, 48 and 80. Facing "sop", the side leads are the left
// cap at y+24 and the right cap at y+8 and y+24.
TEST_F(LogicFigures, SequencerOfThreeModulesUpwards) {
    logico& l = metti("sequenziatore", "sop");
    l.set_famiglia(3);
    disegna_famiglie_logiche();
    const int X = x0(), Y = y0(), P = 8, M = 32;
    EXPECT_TRUE(ha_segmento({X + 3 * M, Y}, {X + 3 * M, Y + M}));        // outline, right side
    EXPECT_TRUE(ha_segmento({X, Y}, {X - P, Y}));                        // left cap
    EXPECT_TRUE(ha_segmento({X + 3 * M + P, Y}, {X + 3 * M + P, Y + M})); // right cap
    for (int k = 1; k < 3; ++k) EXPECT_TRUE(ha_segmento({X + k * M, Y}, {X + k * M, Y + M}));
    for (int mx : {16, 48, 80}) {
        EXPECT_TRUE(ha_segmento({X + mx, Y}, {X + mx, Y - P - 1}));
        EXPECT_TRUE(ha_segmento({X + mx, Y + M}, {X + mx, Y + M + P + 1}));
    }
    EXPECT_TRUE(ha_segmento({X - P, Y + 24}, {X - 2 * P - 1, Y + 24}));
    EXPECT_TRUE(ha_segmento({X + 3 * M + P, Y + 8}, {X + 3 * M + 2 * P + 1, Y + 8}));
    EXPECT_TRUE(ha_segmento({X + 3 * M + P, Y + 24}, {X + 3 * M + 2 * P + 1, Y + 24}));
    EXPECT_FALSE(ha_segmento({X - P, Y + 8}, {X - 2 * P - 1, Y + 8}));
    // Facing down the second cap lead moves to the left, at y0 + 8.
    canvas.clear_ops();
    l.set_orientamento("sot");
    disegna_famiglie_logiche();
    EXPECT_TRUE(ha_segmento({X - P, Y + 8}, {X - 2 * P - 1, Y + 8}));
    EXPECT_FALSE(ha_segmento({X + 3 * M + P, Y + 24}, {X + 3 * M + 2 * P + 1, Y + 24}));
    // Facing right the chain runs downwards.
    canvas.clear_ops();
    l.set_orientamento("des");
    disegna_famiglie_logiche();
    for (int my : {16, 48, 80}) EXPECT_TRUE(ha_segmento({X, Y + my}, {X - P - 1, Y + my}));
    EXPECT_TRUE(ha_segmento({X + P, Y + 3 * M + P}, {X + P, Y + 3 * M + 2 * P + 1}));
}

// At zoom 1 (corner 30, step 3) the staircase stroke ends at (33, 39). At zoom 2 (corner 50, step
// 5) it ends at (54, 66).
TEST_F(LogicFigures, SequencerStaircaseEndsOnTheGridAtZoomOne) {
    logico& l = metti("sequenziatore", "sop");
    l.set_famiglia(1);
    zoom(1);
    disegna_famiglie_logiche();
    EXPECT_TRUE(ha_segmento({31, 30 + 12 - 1}, {33, 30 + 9}));
    canvas.clear_ops();
    zoom(2);
    disegna_famiglie_logiche();
    EXPECT_TRUE(ha_segmento({51, 50 + 20 - 1}, {54, 50 + 15 + 1}));
}

// Slots marked not present and a slot with an unknown kind record no ops at all. A selected gate
// draws every line and text in the active colour.
TEST_F(LogicFigures, PaintersSkipFreeSlotsAndUnknownKindsAndShowTheSelection) {
    metti("and", "des", 1).set_presente(0);
    metti("ton", "des", 2).set_presente(0);
    metti("ignoto", "des", 3);
    disegna_famiglie_logiche();
    EXPECT_TRUE(canvas.ops().empty());
    logico& g = metti("and", "des", 4);
    g.set_selezionato(1);
    disegna_famiglie_logiche();
    ASSERT_FALSE(canvas.ops().empty());
    for (const CanvasOp& op : canvas.ops()) {
        if (op.kind == CanvasOp::line_to) {
            EXPECT_EQ(op.pen.colour, colore_attivo);
        } else if (op.kind == CanvasOp::text_out) {
            EXPECT_EQ(op.font.colour, colore_attivo);
        }
    }
}

// The scroll offsets are subtracted from the figure's pixel position: the top side moves 16 left
// and 24 up.
TEST_F(LogicFigures, ScrollingMovesTheFigure) {
    metti("yes", "des");
    scostamento_x = 16;
    scostamento_y = 24;
    disegna_famiglie_logiche();
    EXPECT_TRUE(ha_segmento({x0() - 16, y0() - 24}, {x0() - 16 + 32, y0() - 24}));
}

} // namespace

// Each kind belongs to its one family, whatever its length; near misses belong to none.
TEST(LogicKinds, EachKindToItsFamily) {
    // Expected families for each kind name. The last entries are empty, truncated, extended or
    // upper-case near misses that must match no family.
    enum F { porta, pressione, memoria, temporizzatore, nessuna };
    const std::pair<const char*, F> kinds[] = {
        {"and", porta},           {"nand", porta},          {"andi", porta},           {"or", porta},
        {"nor", porta},           {"ori", porta},           {"yes", porta},            {"not", porta},
        {"and_press", pressione}, {"or_press", pressione},  {"mem_2", memoria},        {"mem_1", memoria},
        {"mem_1_dp", memoria},    {"mem_1_ap", memoria},    {"ton", temporizzatore},   {"tof", temporizzatore},
        {"rto", temporizzatore},  {"impulso", temporizzatore}, {"ritardo_ins", temporizzatore},
        {"ritardo_dis", temporizzatore}, {"ritardo_ins_uno", temporizzatore}, {"ritardo_dis_uno", temporizzatore},
        {"ritardo_doppio", temporizzatore}, {"sequenziatore", nessuna}, {"conta_su", nessuna},
        {"", nessuna},            {"o", nessuna},           {"an", nessuna},           {"mem_3", nessuna},
        {"ritardo_doppio_x", nessuna}, {"AND", nessuna}};
    // Each predicate must be true exactly for the kinds of its own family.
    for (const auto& [kind, family] : kinds) {
        const std::string k = kind;
        EXPECT_EQ(e_porta_logica(k), family == porta) << k;
        EXPECT_EQ(e_valvola_pressione(k), family == pressione) << k;
        EXPECT_EQ(e_memoria(k), family == memoria) << k;
        EXPECT_EQ(e_temporizzatore(k), family == temporizzatore) << k;
    }
}
