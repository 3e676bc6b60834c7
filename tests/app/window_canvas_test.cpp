// The window's own sheet canvas over many redraws, and the tick that shows it: at rest the tick
// sleeps until there is something to show or to lay out.
#include <QTest>
#include <QTimer>
#include <malloc.h>
#include <sstream>

#include "app/main_window.h"
#include "app/startup.h"
#include "app/tick.h"
#include "app_fixture.h"
#include "drawing/redraw.h"
#include "full_document.h"
#include "sheet/globals.h"
#include "platform/clock.h"
#include "simulation/control/run_control.h"
#include "simulation/control/run_tick.h"

namespace {

// Bytes the process holds on its heap, small blocks and large mapped ones alike.
size_t heap_in_use() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

} // namespace

class WindowCanvasTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start_shown(1600, 1000);
    }
};

TEST_F(WindowCanvasTest, RedrawingTheFullSheetAHundredTimesTakesNoMoreMemory) {
    fill_full_document();
    EXPECT_FALSE(Form1->image_canvas.recording());
    for (int i = 0; i < 3; ++i) // the fonts and their texts are measured and laid out once
        ridisegna_circuito();
    const size_t before = heap_in_use();
    for (int i = 0; i < 100; ++i)
        ridisegna_circuito();
    const size_t after = heap_in_use();
    EXPECT_LT(after, before + 512 * 1024) << "grew by " << (after - before) / 1024 << " KiB over 100 redraws";
}

TEST_F(WindowCanvasTest, AtRestTheTickWakesOnceASecondForTheClockAndAtOnceForWork) {
    QTimer* tick = Form1->Timer1;
    auto at_rest = [tick] { return tick->isActive() && tick->interval() > 900; };
    auto seconds_shown = [] { // the clock panel: " h  m  s  c"
        std::istringstream in(Form1->status(5));
        int h = -1, m = -1, s = -1;
        in >> h >> m >> s;
        return 3600 * h + 60 * m + s;
    };
    azzera_orologio();
    set_test_clock(500.0);
    Form1->Timer1Timer();
    EXPECT_TRUE(at_rest()) << "nothing to do but the clock";
    for (int s = 1; s <= 3; ++s) {
        set_test_clock(500.0 + s + 0.004); // the wake-up comes just past the turn of the second
        Form1->Timer1Timer();
        EXPECT_EQ(seconds_shown(), s);
        EXPECT_EQ(tick->interval(), 996 + 5) << "the next wake-up is when the next second shows";
    }

    ridisegna_circuito();
    EXPECT_TRUE(tick->isActive());
    EXPECT_EQ(tick->interval(), periodo_tick_ms) << "a changed picture is shown by the next tick";
    Form1->Timer1Timer();
    EXPECT_TRUE(at_rest());
    clear_test_clock();

    Form1->resize(1200, 900);
    EXPECT_TRUE(QTest::qWaitFor([] { return larghezza_finestra == 1200; }, 5000))
        << "a resized window is laid out again";
    EXPECT_EQ(Form1->Image1.width(), 1200);
    EXPECT_TRUE(QTest::qWaitFor(at_rest, 5000));

    // A run ticks without pause until it stops.
    avvia_arresta_simulazione("continua");
    ASSERT_EQ(simulazione_in_corso, 1);
    EXPECT_EQ(tick->interval(), periodo_tick_ms);
    Form1->Timer1Timer();
    EXPECT_EQ(tick->interval(), periodo_tick_ms);
    // Stopped just past the turn of a second, the next wake-up is a whole second away (by the
    // machine's clock it could fall a few milliseconds ahead).
    set_test_clock(600.004);
    avvia_arresta_simulazione("continua");
    Form1->Timer1Timer();
    EXPECT_TRUE(at_rest());
    clear_test_clock();
}
