// The figures of the counters, comparisons, arithmetic operations and timers: boxes, leads and
// texts where the sheet wants them at each zoom level, live values only while a run lasts, and the
// running time that never steps back.
#include <QColor>
#include <algorithm>
#include <string>
#include <vector>

#include "drawing/element_painters.h"
#include "drawing/logic_figures.h"
#include "drawing_fixture.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

// Fixture for the counter, comparison, operation and timer figures. Each test puts one or two
// figures into `logici` through `metti`, draws all logic families onto the recording canvas, and
// checks the segments, ellipses and texts that were recorded.
class CounterTimerFigures : public DrawingTest {
  protected:
    // `simulazione_in_corso` is a global that several tests set to 1. Putting it back to 0 here
    // stops the next test from drawing live values it did not ask for.
    void TearDown() override {
        simulazione_in_corso = 0;
        DrawingTest::TearDown();
    }
    // Sets only presence, kind, family, orientation and the grid corner (10, 10) of the slot, and
    // leaves every other field as it was. Calling it again on the same slot keeps an earlier
    // current value or time left, which the chevron test depends on when it expects "7" again
    // after the second call.
    logico& metti(const std::string& tipo, int famiglia, const std::string& ori = "des", int slot = 1) {
        logico& l = logici[static_cast<size_t>(slot)];
        l.set_presente(1);
        l.set_tipo(tipo);
        l.set_famiglia(famiglia);
        l.set_orientamento(ori);
        l.set_x(10);
        l.set_y(10);
        return l;
    }
    // Only the strings of the recorded texts, in drawing order, for tests that do not care where
    // the texts stand.
    std::vector<std::string> testi() const {
        std::vector<std::string> t;
        for (const Testo& s : testi_scritti())
            t.push_back(s.testo);
        return t;
    }
    // Returns null when the figure wrote nothing. The font test asserts non-null before reading
    // the font.
    const CanvasOp* primo_testo() const {
        for (const CanvasOp& op : canvas.ops())
            if (op.kind == CanvasOp::text_out) return &op;
        return nullptr;
    }
    // Pixel coordinate of grid column 10 at the current zoom. With the step of 8 these tests
    // assume, it is 80. The same value also serves as the y of row 10, since `metti` uses (10,
    // 10).
    int X() const { return 10 * passo_griglia; }
};

// With "sot" the down counter's chevron runs along the top edge, from X+M out to X+6P. With "des"
// it sits on the left edge at X, from Y down to Y+2P. The current value follows it. An up counter
// of the same family draws no chevron.
TEST_F(CounterTimerFigures, PneumaticDownCounterChevronByOrientation) {
    // P is the grid step and M the body module of four steps.
    const int P = 8, M = 32;
    metti("conta_giu", 1, "sot").set_valore_corrente(7);
    disegna_famiglie_logiche();
    const int X = this->X(), Y = X;
    EXPECT_TRUE(ha_segmento({X + M, Y}, {X + 5 * P, Y + P}));
    EXPECT_TRUE(ha_segmento({X + 5 * P, Y + P}, {X + 6 * P, Y}));
    // The lead runs from Y up to Y-2P-1. That is 17 pixels at P = 8, one pixel past two steps.
    EXPECT_TRUE(ha_segmento({X + P, Y}, {X + P, Y - 2 * P - 1}));
    EXPECT_TRUE(ha_testo({X + P - 2, Y + 3 * P - 1}, "7"));

    canvas.clear_ops();
    // The current value 7 set above stays, because `metti` does not touch it.
    metti("conta_giu", 1, "des");
    disegna_famiglie_logiche();
    EXPECT_TRUE(ha_segmento({X, Y}, {X + P, Y + P}));
    EXPECT_TRUE(ha_segmento({X + P, Y + P}, {X, Y + 2 * P}));
    EXPECT_TRUE(ha_testo({X + 2 * P, Y + 2 * P - 1}, "7"));

    canvas.clear_ops();
    metti("conta_su", 1, "des");
    disegna_famiglie_logiche();
    EXPECT_FALSE(ha_segmento({X, Y}, {X + P, Y + P})); // an up counter has no chevron
}

// The family-3 counter is a tall box: 5 steps wide, with the bottom edge at Y+23P and four input
// leads at rows 1, 8, 15 and 22. Its label, preset and current value are written 4 px in from the
// left edge, one pixel above rows 1, 4 and 6.
TEST_F(CounterTimerFigures, PlcBoxesTheirLeadsAndRows) {
    const int P = 8;
    logico& l = metti("conta_doppio", 3);
    l.set_valore_preimpostato(20);
    l.set_valore_corrente(7);
    disegna_famiglie_logiche();
    const int X = this->X(), Y = X;
    EXPECT_TRUE(ha_segmento({X + 5 * P, Y + 23 * P}, {X, Y + 23 * P}));
    // Each input lead runs P+1 pixels leftward from the box edge.
    for (int a : {1, 8, 15, 22})
        EXPECT_TRUE(ha_segmento({X, Y + a * P}, {X - P - 1, Y + a * P})) << a;
    // The output lead leaves the right edge at row 1 and runs P+1 pixels.
    EXPECT_TRUE(ha_segmento({X + 5 * P, Y + P}, {X + 6 * P + 1, Y + P}));
    EXPECT_EQ(testi_scritti(), (std::vector<Testo>{{{X + 4, Y + P - 1}, "CT"},
                                                   {{X + 4, Y + 4 * P - 1}, "20"},
                                                   {{X + 4, Y + 6 * P - 1}, "7"}}));

    canvas.clear_ops();
    // Same family-3 box as an up counter: the label becomes "CTU" and only the current value
    // follows.
    l.set_tipo("conta_su");
    disegna_famiglie_logiche();
    EXPECT_EQ(testi(), (std::vector<std::string>{"CTU", "7"})); // a PLC up counter has no preset

    canvas.clear_ops();
    // In family 2 the up counter writes its preset, 20, between the label and the current value.
    l.set_famiglia(2);
    disegna_famiglie_logiche();
    EXPECT_EQ(testi(), (std::vector<std::string>{"CTU", "20", "7"}));
}

// Slot 2 holds counter C1, with value 42, moved away to column 40. The comparison in slot 1 names
// it as first operand and points to it by index 2. While no run is in progress the operand row
// shows the name "C1" and the second operand row "0". While running it shows C1's current value.
TEST_F(CounterTimerFigures, ComparisonSymbolsAndOperandsAtRestAndRunning) {
    const int P = 8, h = 4;
    logico& c1 = metti("conta_su", 3, "des", 2);
    c1.set_nome("C1");
    c1.set_valore_corrente(42);
    c1.set_x(40);
    logico& l = metti("maggiore", 4);
    l.set_nome_primo_operando("C1");
    l.set_indice_primo_operando(2);
    disegna_famiglie_logiche();
    const int X = this->X(), Y = X;
    // The one-character ">" sits at X+2P (X+16), while the two-character ">=" below starts at
    // X+h+P (X+12), four pixels further left.
    EXPECT_TRUE(ha_testo({X + 2 * P, Y + P - 1}, ">"));
    EXPECT_TRUE(ha_testo({X + h, Y + 4 * P - 1}, "C1"));
    EXPECT_TRUE(ha_testo({X + h, Y + 6 * P - 1}, "0"));

    canvas.clear_ops();
    l.set_tipo("maggiore_uguale");
    // Running makes the first operand row read the referenced slot's current value instead of its
    // name.
    simulazione_in_corso = 1;
    disegna_famiglie_logiche();
    EXPECT_TRUE(ha_testo({X + h + P, Y + P - 1}, ">="));
    EXPECT_TRUE(ha_testo({X + h, Y + 4 * P - 1}, "42"));
}

// The multiplication writes "MUL", the numeric first operand and the named second operand. It
// draws no output lead while the destination is empty. Once a destination is set, its name becomes
// a fourth text.
TEST_F(CounterTimerFigures, OperationRowsAndEmptyDestination) {
    logico& l = metti("moltiplicazione", 5);
    l.set_primo_operando(3);
    l.set_nome_secondo_operando("C2");
    disegna_famiglie_logiche();
    EXPECT_EQ(testi(), (std::vector<std::string>{"MUL", "3", "C2"}));
    const int P = 8, X = this->X();
    // X doubles as the y coordinate, since the figure sits at grid (10, 10).
    EXPECT_FALSE(ha_segmento({X + 5 * P, X + P}, {X + 6 * P + 1, X + P})); // no output lead
    canvas.clear_ops();
    l.set_destinazione("C3");
    disegna_famiglie_logiche();
    EXPECT_EQ(testi(), (std::vector<std::string>{"MUL", "3", "C2", "C3"}));
}

// Families 4 and 5 hold the comparisons and operations. A sequencer given either family still
// writes no text.
TEST_F(CounterTimerFigures, SequencerOfFourModulesIsNoComparison) {
    metti("sequenziatore", 4);
    metti("sequenziatore", 5, "des", 2);
    disegna_famiglie_logiche();
    EXPECT_TRUE(testi().empty()); // its modules only: no operator, operands or destination
}

// For each case the canvas font is set to Courier New 9 green. The test then expects the first
// text to use the listed face and size in the inactive colour, and the canvas font to be back to
// Courier New 9 green afterwards. At zoom 2, for example, the family-1 up counter writes Arial 9
// facing "des" but Arial 8 facing "sop".
TEST_F(CounterTimerFigures, FontsAtZoomOneAndTwoAndTheFontGivenBack) {
    struct Caso {
        std::string tipo;
        int famiglia, livello;
        std::string ori, nome;
        int dimensione;
    };
    const Caso casi[] = {
        {"conta_su", 1, 1, "des", "Arial", 6},        {"uguale", 4, 1, "des", "Small Fonts", 5},
        {"addizione", 5, 1, "des", "Arial", 5},       {"conta_su", 2, 1, "des", "Small Fonts", 5},
        {"conta_su", 1, 2, "des", "Arial", 9},        {"conta_su", 1, 2, "sop", "Arial", 8},
        {"ton", 0, 1, "des", "Small Fonts", 5},       {"ton", 0, 6, "des", "Arial", 24},
        {"ritardo_ins", 0, 2, "des", "Arial", 9},     {"ritardo_ins", 0, 2, "sot", "Arial", 8},
        {"ritardo_doppio", 0, 2, "des", "Arial", 6},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo + " " + std::to_string(c.livello) + " " + c.ori);
        // Changes the grid step, so `X()` and every expected offset follow the case's zoom level.
        zoom(c.livello);
        canvas.clear_ops();
        canvas.font.name = "Courier New";
        canvas.font.size = 9;
        canvas.font.colour = Qt::green;
        // Every case reuses slot 1, so values left by an earlier case stay unless `metti`
        // overwrites them.
        metti(c.tipo, c.famiglia, c.ori);
        disegna_famiglie_logiche();
        const CanvasOp* t = primo_testo();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->font.name, c.nome);
        EXPECT_EQ(t->font.size, c.dimensione);
        EXPECT_EQ(t->font.colour, colore_inattivo);
        EXPECT_EQ(canvas.font.name, "Courier New");
        EXPECT_EQ(canvas.font.size, 9);
        EXPECT_EQ(canvas.font.colour, QColor(Qt::green));
    }
}

// The PLC timer writes "TON", the preset and the running time at x = X + P/2 + dx, with small
// per-zoom lifts on rows 1, 4 and 6. At zoom 3 (P = 8) "TON" lands at (X+4, X+7). From zoom 4 up
// the rows carry no lift.
TEST_F(CounterTimerFigures, PlcTimerTextsAtEveryZoom) {
    const int dx[] = {0, 1, 0, 0, 4, 6};
    const int dy1[] = {-2, -2, -1, 0, 0, 0}, dy2[] = {-3, -4, -1, 0, 0, 0}, dy3[] = {-1, -2, -1, 0, 0, 0};
    for (int z = 1; z <= 6; ++z) {
        SCOPED_TRACE(z);
        zoom(z);
        canvas.clear_ops();
        logico& l = metti("ton", 0);
        l.set_ritardo_impostato(5);
        disegna_famiglie_logiche();
        // P/2 uses integer division: at zoom 1 the step of 3 gives 1.
        const int P = passo_griglia, X = this->X(), x = X + P / 2 + dx[z - 1];
        EXPECT_EQ(testi_scritti(), (std::vector<Testo>{{{x, X + P + dy1[z - 1]}, "TON"},
                                                       {{x, X + 4 * P + dy2[z - 1]}, "5"},
                                                       {{x, X + 6 * P + dy3[z - 1]}, "0"}}));
    }
}

// The pulse timer body is 2M wide. Facing "des" it has input leads at rows 1 and 5 on the left and
// one output at row 1 on the right, none at row 5. Facing "sin", row 1 on the left is empty and
// row 5 on the right has a lead.
TEST_F(CounterTimerFigures, TimerModulePortsByOrientation) {
    const int P = 8, M = 32, X = this->X();
    metti("impulso", 0, "des");
    disegna_famiglie_logiche();
    EXPECT_TRUE(ha_segmento({X, X + P}, {X - 2 * P - 1, X + P}));
    EXPECT_TRUE(ha_segmento({X, X + 5 * P}, {X - 2 * P - 1, X + 5 * P}));
    EXPECT_TRUE(ha_segmento({X + 2 * M, X + P}, {X + 2 * M + 2 * P + 1, X + P}));
    EXPECT_FALSE(ha_segmento({X + 2 * M, X + 5 * P}, {X + 2 * M + 2 * P + 1, X + 5 * P}));
    canvas.clear_ops();
    metti("impulso", 0, "sin");
    disegna_famiglie_logiche();
    EXPECT_FALSE(ha_segmento({X, X + P}, {X - 2 * P - 1, X + P}));
    EXPECT_TRUE(ha_segmento({X + 2 * M, X + 5 * P}, {X + 2 * M + 2 * P + 1, X + 5 * P}));
}

// Each table row gives the ball box (x1, y1, x2, y2) relative to X for one zoom level. The
// off-delay ball stands right of the on-delay one from zoom 3 up: 4, 4, 6 and 7 px at zooms 3 to
// 6. The double valve draws both a first ball and the second ball from `seconda`.
TEST_F(CounterTimerFigures, TimeDelayValveBallsAndExtent) {
    // The ball boxes (x1, y1, x2, y2) of the check valves, per zoom level.
    const int ins[6][4] = {{10, 10, 14, 14}, {17, 17, 24, 24}, {24, 26, 37, 39},
                           {31, 33, 46, 48}, {46, 50, 68, 72}, {62, 66, 91, 96}};
    const int dis[6][4] = {{10, 10, 14, 14}, {17, 17, 24, 24}, {28, 26, 41, 39},
                           {35, 33, 50, 48}, {52, 50, 74, 72}, {69, 66, 98, 96}};
    const int seconda[6][4] = {{40, 10, 44, 14},   {68, 17, 75, 24},   {108, 26, 121, 39},
                               {136, 33, 151, 48}, {204, 50, 226, 72}, {272, 66, 301, 96}};
    // Turns offsets into absolute points, using X for both axes because the corner is (10, 10).
    auto box = [&](const int b[4]) {
        const int X = this->X();
        return std::pair<QPoint, QPoint>{{X + b[0], X + b[1]}, {X + b[2], X + b[3]}};
    };
    for (int z = 1; z <= 6; ++z) {
        SCOPED_TRACE(z);
        zoom(z);
        for (const char* t : {"ritardo_ins_uno", "ritardo_dis_uno", "ritardo_doppio"}) {
            canvas.clear_ops();
            metti(t, 0);
            disegna_famiglie_logiche();
            const auto e = ellissi();
            const std::string tipo = t;
            // Exactly one ball for the single valves and two for the double one. Asserted, so
            // `e[1]` is only read when it exists.
            ASSERT_EQ(e.size(), tipo == "ritardo_doppio" ? 2u : 1u) << t;
            EXPECT_EQ(e[0], box(tipo == "ritardo_dis_uno" ? dis[z - 1] : ins[z - 1])) << t;
            if (tipo == "ritardo_doppio") {
                EXPECT_EQ(e[1], box(seconda[z - 1]));
                // The ±2^30 start values let the first recorded point set both bounds.
                int min_x = 1 << 30, max_x = -(1 << 30);
                for (const Segmento& s : segmenti())
                    for (const QPoint& p : {s.first, s.second}) {
                        min_x = std::min(min_x, p.x());
                        max_x = std::max(max_x, p.x());
                    }
                const int P = passo_griglia;
                // The double valve's segments span from X-2P to X+22P+1. At zoom 3 that is X-16 to
                // X+177.
                EXPECT_EQ(min_x, this->X() - 2 * P);
                EXPECT_EQ(max_x, this->X() + 22 * P + 1);
            }
        }
    }
}

TEST_F(CounterTimerFigures, RunningTimeOfADelayValveStandsInTheReservoir) {
    const int P = 8, X = this->X();
    // -9.5·8 + 40 - 1 = -37. The running time is written 37 px above the figure's top row.
    const int oy = static_cast<int>(-9.5 * P + 5 * P - 1);
    logico& l = metti("ritardo_ins_uno", 0);
    l.set_ritardo_residuo(5);
    l.set_conteggio_attivo(1);
    disegna_famiglie_logiche();
    // One digit moves half a step right: x = X+4+24-2 = X+26. Two digits start at X+22.
    EXPECT_TRUE(ha_testo({X + P / 2 + 3 * P - 2, X + oy}, "5")); // one digit: half a step right
    canvas.clear_ops();
    l.set_ritardo_residuo(12);
    disegna_famiglie_logiche();
    EXPECT_TRUE(ha_testo({X + 3 * P - 2, X + oy}, "12"));
    canvas.clear_ops();
    // The double valve writes its two times at X+94 and X+118. The expected positions carry no
    // half-step shift even though both values have one digit.
    l.set_tipo("ritardo_doppio");
    l.set_ritardo_residuo(4);
    l.set_secondo_ritardo_residuo(6);
    disegna_famiglie_logiche();
    EXPECT_TRUE(ha_testo({X + 9 * P + 3 * P - 2, X + oy}, "4"));
    EXPECT_TRUE(ha_testo({X + 12 * P + 3 * P - 2, X + oy}, "6"));
}

// `mostrato` stores a time left and runs one update pass of the shown-time filter. It then reads
// what the slot shows. The expectations trace the filter against a preset of 20: after "20", a
// drop to 5 keeps "20", a rise to 12 shows "12", and a fall to 9 keeps "12". A rise to 14 shows
// "14", and then 9 is shown at once.
TEST_F(CounterTimerFigures, ShownRunningTimeNeverStepsBack) {
    // What the timer in `slot` shows after a pass that left it `residuo`.
    simulazione_in_corso = 1;
    const auto mostrato = [](logico& t, int slot, int residuo) {
        t.set_ritardo_residuo(residuo);
        aggiorna_tempi_mostrati();
        return tempo_mostrato(t, slot);
    };
    logico& l = metti("ritardo_ins", 0);
    l.set_conteggio_attivo(1);
    l.set_ritardo_impostato(20);
    EXPECT_EQ(mostrato(l, 1, 20), "20");
    EXPECT_EQ(mostrato(l, 1, 5), "20"); // below the last shown
    EXPECT_EQ(mostrato(l, 1, 12), "12");
    EXPECT_EQ(mostrato(l, 1, 9), "12"); // "12" was remembered
    EXPECT_EQ(mostrato(l, 1, 14), "14");
    EXPECT_EQ(mostrato(l, 1, 9), "9"); // "14" is not just above "9"
    // With counting off the shown time is "0", whatever time is left.
    l.set_conteggio_attivo(0);
    EXPECT_EQ(mostrato(l, 1, 7), "0");
    l.set_conteggio_attivo(1);
    // Once the output is set, the time left is shown as it is.
    l.set_uscita(1);
    EXPECT_EQ(mostrato(l, 1, 7), "7");
    // Kinds whose time runs down to nothing show it as it is.
    for (const char* t : {"impulso", "ritardo_dis", "ritardo_dis_uno", "ritardo_doppio"}) {
        l.set_tipo(t);
        l.set_conteggio_attivo(0);
        EXPECT_EQ(mostrato(l, 1, 3), "3") << t;
    }
    // A timer in a slot past the first hundred has its own entries.
    logico& alto = metti("ton", 0, "des", 350);
    alto.set_conteggio_attivo(1);
    alto.set_ritardo_residuo(3);
    EXPECT_EQ(mostrato(alto, 350, 30), "30");
    EXPECT_EQ(mostrato(alto, 350, 3), "30");
}

// Both timers get the same values each pass, then one update pass, then one or three redraws. Each
// redraw must show the same text for both. The filter's memory therefore moves only with
// `aggiorna_tempi_mostrati`, not with `disegna_famiglie_logiche`.
TEST_F(CounterTimerFigures, TheShownRunningTimeFollowsThePassesNotTheRedraws) {
    // A script of what a run leaves in two on-delay timers, pass by pass (time left, output,
    // counting, preset), and what they show after it, one redraw or several.
    struct Passo {
        int residuo, uscita, conteggio, impostato;
        const char* mostrato;
    };
    const Passo copione[] = {
        {20, 0, 0, 20, "0"},  {20, 0, 1, 20, "20"}, {19, 0, 1, 20, "20"}, {18, 0, 1, 20, "20"},
        {15, 0, 1, 20, "20"}, {14, 0, 1, 20, "14"}, {13, 0, 1, 20, "14"}, {12, 0, 1, 20, "14"},
        {11, 0, 1, 20, "11"}, {10, 0, 1, 20, "11"}, {9, 0, 1, 20, "11"},  {12, 0, 1, 20, "12"},
        {9, 0, 1, 20, "12"},  {10, 0, 1, 20, "12"}, {9, 0, 1, 20, "12"},  {14, 0, 1, 20, "14"},
        {9, 0, 1, 20, "9"},   {8, 0, 1, 20, "9"},   {5, 0, 1, 20, "9"},   {3, 0, 1, 20, "9"},
        {1, 0, 1, 20, "9"},   {0, 0, 1, 20, "9"},   {0, 0, 1, 20, "9"},   {0, 1, 1, 20, "0"},
        {0, 1, 1, 20, "0"},   {20, 0, 0, 20, "0"},  {20, 0, 0, 20, "0"},  {0, 0, 1, 20, "0"},
        {5, 0, 1, 20, "5"},   {3, 0, 1, 20, "5"},   {0, 0, 1, 20, "5"},   {0, 0, 1, 3, "5"},
        {7, 0, 1, 20, "7"},   {13, 0, 1, 20, "13"}, {11, 0, 1, 20, "13"}, {9, 0, 1, 20, "13"},
        {0, 0, 1, 20, "13"},  {0, 0, 0, 20, "0"},
    };
    // Slots 1 and 2 are set apart at columns 50 and 90, so each writes its own text.
    metti("ritardo_ins", 0, "des", 1).set_x(50);
    metti("ritardo_ins_uno", 0, "des", 2).set_x(90);
    simulazione_in_corso = 1;
    for (int ridisegni : {1, 3}) {
        // With counting off in both slots, this pass clears what the previous run left. The second
        // round through the script then starts from the same state as the first.
        aggiorna_tempi_mostrati(); // a fresh start for the filter's memory
        size_t passo = 0;
        for (const Passo& p : copione) {
            for (int slot : {1, 2}) {
                logico& l = logici[static_cast<size_t>(slot)];
                l.set_ritardo_residuo(p.residuo);
                l.set_uscita(p.uscita);
                l.set_conteggio_attivo(p.conteggio);
                l.set_ritardo_impostato(p.impostato);
            }
            // A single update per pass, before any redraw. Repeated redraws must not advance the
            // filter.
            aggiorna_tempi_mostrati();
            for (int r = 0; r < ridisegni; ++r) {
                canvas.clear_ops();
                disegna_famiglie_logiche();
                EXPECT_EQ(testi(), (std::vector<std::string>{p.mostrato, p.mostrato}))
                    << "pass " << passo << ", redraw " << r << " of " << ridisegni;
            }
            ++passo;
        }
        // Between runs the filter forgets: the run's end counts nothing.
        for (int slot : {1, 2})
            logici[static_cast<size_t>(slot)].set_conteggio_attivo(0);
    }
}

} // namespace

// A timer, counter or gate whose outlines lie outside the picture is written without them: swept across
// each edge of a small picture, every kind paints the same pixels and leaves the same pen position,
// pen, brush and font as when everything is drawn.
TEST_F(CounterTimerFigures, OutlinesLeftOutOnlyWhereTheyWouldDrawNothing) {
    struct Caso {
        const char* tipo;
        int famiglia;
        const char* orientamento;
    };
    const Caso casi[] = {{"ton", 0, "des"},          {"impulso", 0, "sop"},         {"ritardo_ins", 0, "des"},
                         {"ritardo_dis", 0, "sot"},  {"ritardo_ins_uno", 0, "des"}, {"ritardo_doppio", 0, "des"},
                         {"conta_giu", 1, "sot"},    {"conta_giu", 1, "sin"},       {"conta_su", 2, "des"},
                         {"conta_doppio", 3, "des"},  {"and", 0, "des"},             {"nand", 0, "sop"},
                         {"andi", 0, "sin"},         {"not", 0, "sot"},             {"or", 0, "des"},
                         {"nor", 0, "sin"},          {"ori", 0, "sop"}};
    for (int livello : {1, 3, 6}) {
        zoom(livello);
        for (const Caso& k : casi) {
            // Slot 1 is reused for every kind, and each gets seven seconds left, so kinds that
            // write a time left have one to write.
            metti(k.tipo, k.famiglia, k.orientamento).set_ritardo_residuo(7);
            // The helper draws the figure with and without outlines cut across each picture edge
            // and compares the results. The label names the kind and zoom in any failure.
            expect_same_with_and_without_the_cut_across_the_edges(
                disegna_famiglie_logiche, std::string(k.tipo) + " zoom " + std::to_string(livello));
        }
    }
}

// A gate, counter, comparison, operation or timer wholly outside the picture is left out, unless it
// is the last its walk draws: swept across each edge of a small picture, before or after another
// member of its walk far off to the right, every kind paints the same pixels and leaves the same
// pen position, pen, brush and font as when everything is drawn. Long operand names reach far
// right of their box.
TEST_F(CounterTimerFigures, MembersOffThePictureLeftOutButTheLastOfTheirWalk) {
    struct Caso {
        const char* tipo;
        int famiglia;
        const char* orientamento;
    };
    const Caso casi[] = {{"ton", 0, "des"},         {"impulso", 0, "sop"},         {"ritardo_dis", 0, "sin"},
                         {"ritardo_ins_uno", 0, "des"}, {"ritardo_doppio", 0, "des"}, {"conta_giu", 1, "sot"},
                         {"conta_su", 2, "des"},    {"conta_doppio", 3, "des"},    {"maggiore_uguale", 4, "des"},
                         {"addizione", 5, "des"},   {"or", 0, "des"},              {"nand", 0, "sop"}};
    const std::string lungo = "OPERANDO_CON_NOME_LUNGO";
    for (int livello : {1, 3, 6}) {
        zoom(livello);
        for (const Caso& k : casi) {
            // `spostato` picks which slot stays at column 10. The other moves to column 400, so
            // the near figure is drawn before or after a far one in the same walk.
            for (const int spostato : {1, 2}) {
                for (const int slot : {1, 2}) {
                    logico& l = metti(k.tipo, k.famiglia, k.orientamento, slot);
                    l.set_ritardo_residuo(7);
                    // The long operand and destination names make the texts reach well past the
                    // box on the right.
                    l.set_nome_primo_operando(lungo);
                    l.set_destinazione(lungo + "_DESTINAZIONE");
                    // Only slot 1 is selected, so the two figures differ in colour as well as
                    // position.
                    l.set_selezionato(slot == 1 ? 1 : 0);
                    if (slot != spostato) l.set_x(400);
                }
                expect_same_with_and_without_the_cut_across_the_edges(
                    disegna_famiglie_logiche, std::string(k.tipo) + " in slot " + std::to_string(spostato) +
                                                  " zoom " + std::to_string(livello));
            }
        }
    }
}
