// The selection frame on the window: Copy shows it round the selection, it hangs under the
// pointer moving over the sheet, and a click on it drops the copy, with one undo snapshot.
#include <QTest>
#include <gtest/gtest.h>

#include "app/edit_frame.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/tick.h"
#include "app_fixture.h"
#include "document/undo.h"
#include "drawing/redraw.h"
#include "editor/edit_commands.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

class EditFrameTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        write_setting("rrr.exe", "Europa\r\n");
        create_forms();
        Form1->resize(1400, 900);
        Form1->show();
        avvia_programma();
        larghezza_finestra = 0;
        Form1->Timer1Timer();
        modal.clear();
        clear_snapshots();
    }
};

TEST_F(EditFrameTest, ACopyHangsUnderThePointerAndDropsWhereTheFrameIsClicked) {
    valvola& v = valvole[1];
    v.set_nome("V1");
    v.set_numero_vie(5);
    v.set_numero_posizioni(2);
    v.set_orientamento("ori_nor");
    v.set_x(20);
    v.set_y(20);
    v.set_selezionato(1);
    Form1->CopyClick();
    ASSERT_EQ(modo_copia, 1);
    EXPECT_TRUE(Form1->Panel2->isVisible());
    EXPECT_EQ(Form1->Panel3->parentWidget(), Form1->Panel2);
    EXPECT_EQ(Form1->Panel3->geometry(), QRect(1, 1, Form1->Panel2->width() - 2, Form1->Panel2->height() - 2));

    // The pointer over the sheet carries the frame: its top on the pointer's row of the picture.
    QTest::mouseMove(Form1->PaintBox1, QPoint(400, 400 + scarto_verticale));
    QApplication::processEvents();
    EXPECT_EQ(Form1->Panel2->y(), 400);
    const int g = passo_griglia;
    const int sinistra = Form1->Panel2->x();

    // A click on the frame's rim drops the copy there.
    const QPoint rim(Form1->Panel2->width() / 2, 0);
    QTest::mouseClick(Form1->Panel2, Qt::LeftButton, Qt::NoModifier, rim);
    EXPECT_EQ(modo_copia, 0);
    EXPECT_FALSE(Form1->Panel2->isVisible());
    EXPECT_EQ(valvole[2].get_nome(), "_V1");
    EXPECT_EQ(valvole[2].get_x(), sinistra / g);
    EXPECT_EQ(valvole[2].get_y(), 400 / g);
    EXPECT_EQ(valvole[2].get_selezionato(), 1);
    EXPECT_EQ(valvole[1].get_selezionato(), 0);
    EXPECT_EQ(undo_pending, 1);
}

// The frame hung for a copy leaves the sheet in view: right after Copy, and Paste, which adds
// nothing, the window shows the copied group inside the frame's rim, without a mouse move.
TEST_F(EditFrameTest, TheSheetStaysInViewInsideTheFrame) {
    cilindro& c = cilindri[1];
    c.set_nome("A");
    c.set_tipo("doppio");
    c.set_stato_stelo("dentro");
    c.set_orientamento("ori_des_vie_sopra");
    c.set_x(30);
    c.set_y(30);
    c.set_selezionato(1);
    ridisegna_circuito();
    Form1->CopyClick();
    Form1->item("Paste")->trigger();
    ASSERT_TRUE(Form1->Panel2->isVisible());

    const QRect frame = Form1->Panel2->geometry(); // the client's pixels are the picture's
    const QImage shown = Form1->client->grab(frame).toImage().convertToFormat(QImage::Format_RGB32);
    Form1->image_canvas.rasterise();
    const QImage sheet = Form1->Image1.copy(frame).convertToFormat(QImage::Format_RGB32);
    const QRect inside(1, 1, frame.width() - 2, frame.height() - 2);
    int drawn = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            drawn += sheet.pixelColor(x, y) != colore_sfondo;
    EXPECT_GT(drawn, 50); // the cylinder lies under the frame
    EXPECT_TRUE(shown.copy(inside) == sheet.copy(inside));
    EXPECT_EQ(shown.pixelColor(0, 0), colore_attivo);
    EXPECT_EQ(shown.pixelColor(frame.width() - 1, frame.height() - 1), colore_attivo);
}

} // namespace
