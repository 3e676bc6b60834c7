// The window's own sheet canvas over many redraws, and the tick that shows it: at rest the tick
// sleeps until there is something to show or to lay out.
#include <QTest>
#include <QTimer>
#include <malloc.h>

#include "app/main_window.h"
#include "app/startup.h"
#include "app/tick.h"
#include "app_fixture.h"
#include "drawing/redraw.h"
#include "full_document.h"
#include "sheet/globals.h"
#include "simulation/control/run_control.h"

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
        write_setting("rrr.exe", "Europa\r\n");
        create_forms();
        Form1->resize(1600, 1000);
        Form1->show();
        avvia_programma();
        larghezza_finestra = 0;
        Form1->Timer1Timer(); // lays the sheet out for the window's size
        modal.clear();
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

TEST_F(WindowCanvasTest, AtRestTheTickSleepsUntilThereIsSomethingToShowOrToLayOut) {
    QTimer* tick = Form1->Timer1;
    Form1->Timer1Timer();
    EXPECT_FALSE(tick->isActive()) << "nothing to do";

    ridisegna_circuito();
    EXPECT_TRUE(tick->isActive()) << "a changed picture is shown by the next tick";
    Form1->Timer1Timer();
    EXPECT_FALSE(tick->isActive());

    Form1->resize(1200, 900);
    EXPECT_TRUE(QTest::qWaitFor([] { return larghezza_finestra == 1200; }, 5000))
        << "a resized window is laid out again";
    EXPECT_EQ(Form1->Image1.width(), 1200);
    EXPECT_TRUE(QTest::qWaitFor([tick] { return !tick->isActive(); }, 5000));

    // A run ticks without pause until it stops.
    avvia_arresta_simulazione("continua");
    ASSERT_EQ(simulazione_in_corso, 1);
    EXPECT_TRUE(tick->isActive());
    Form1->Timer1Timer();
    EXPECT_TRUE(tick->isActive());
    avvia_arresta_simulazione("continua");
    Form1->Timer1Timer();
    EXPECT_FALSE(tick->isActive());
}
