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

} // namespace
