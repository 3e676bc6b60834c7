// The scroll icon of the 3D view: dragged and dropped on the grid it moves the whole cell by its
// own travel, in one undo step; a press and release without a move changes nothing.
#include <QLabel>

#include "app/main_window.h"
#include "docframe_fixture.h"
#include "document/undo.h"
#include "cell/projection.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

class ScrollIcon : public DocframeTest {
  protected:
    void SetUp() override {
        DocframeTest::SetUp();
        vista_3d = 1;
        modo_snap = 1;
        cilindro3D& c = cilindri_3d[7];
        c.set_asse("F1");
        c.set_posizione(56, 56, 40);
        c.set_vertici(punto(142, 92, 40), punto(142, 36, 40), punto(198, 36, 40), punto(198, 92, 40),
                      punto(142, 92, 0), punto(142, 36, 0), punto(198, 36, 0), punto(198, 92, 0));
        c.set_punto_riferimento(punto(142, 92, 0));
        alimentatori[1].set_nome("F1");
        alimentatori[1].set_indice_corpo(7);
        Form1->mirino->show();
    }
    void TearDown() override {
        modo_snap = 0;
        vista_3d = 0;
        DocframeTest::TearDown();
    }
    static double x_corpo() { return cilindri_3d[7].get_punto_riferimento().get_x(); }
    static double y_corpo() { return cilindri_3d[7].get_punto_riferimento().get_y(); }
};

TEST_F(ScrollIcon, DroppedIconShiftsTheCellByItsTravelInOneUndoStep) {
    QLabel* m = Form1->mirino;
    m->move(560 - 16, 336 - 16); // centred on the grid
    Form1->figura_mirinoMouseDown(16, 16);
    Form1->figura_mirinoMouseMove(16 + 50, 16 - 60); // snaps to one module across and one up
    Form1->figura_mirinoMouseUp(16, 16);
    EXPECT_EQ(m->x(), 616 - 16);
    EXPECT_EQ(m->y(), 280 - 16);
    EXPECT_EQ(x_corpo(), 142 + 56);
    EXPECT_EQ(y_corpo(), 92 - 56);
    EXPECT_EQ(cilindri_3d[7].get_vertice(10).get_y(), 36 - 56);
    ripristina_undo();
    EXPECT_EQ(x_corpo(), 142);
    EXPECT_EQ(y_corpo(), 92);
}

TEST_F(ScrollIcon, PressAndReleaseWithoutMovingLeavesTheCell) {
    QLabel* m = Form1->mirino;
    m->move(235, 286); // off the grid, as the axes button leaves it
    Form1->figura_mirinoMouseDown(10, 10);
    Form1->figura_mirinoMouseUp(10, 10);
    EXPECT_EQ(m->x(), 235);
    EXPECT_EQ(m->y(), 286);
    EXPECT_EQ(x_corpo(), 142);
    EXPECT_EQ(undo_pending, 0);
    // While a run goes on the icon does not follow the pointer.
    simulazione_in_corso = 1;
    Form1->figura_mirinoMouseDown(10, 10);
    Form1->figura_mirinoMouseMove(80, 80);
    Form1->figura_mirinoMouseUp(80, 80);
    simulazione_in_corso = 0;
    EXPECT_EQ(m->x(), 235);
    EXPECT_EQ(x_corpo(), 142);
}

// However the icon comes into view, by the axes button over the origin or by the scroll button
// where it last stood, it stands on the grid: its first drag moves the cell by the pointer's
// travel.
TEST_F(ScrollIcon, TheShownIconStandsOnTheGridSoItsFirstDragMovesTheCellByThePointersTravel) {
    QLabel* m = Form1->mirino;
    origine_vista_3d_x = 523;
    origine_vista_3d_y = 411;
    direzione_vista = "z_men"; // the scroll button works in the view from above
    for (const bool assi : {true, false}) {
        SCOPED_TRACE(assi ? "axes button" : "scroll button");
        m->hide();
        m->move(235, 286); // off the grid, where it last stood
        assi ? Form1->assi_mirClick() : Form1->scroll_3Click();
        ASSERT_FALSE(m->isHidden());
        const double x = x_corpo(), y = y_corpo();
        Form1->figura_mirinoMouseDown(16, 16);
        Form1->figura_mirinoMouseMove(16 + 56, 16);
        Form1->figura_mirinoMouseUp(16 + 56, 16);
        EXPECT_EQ(x_corpo(), x + 56);
        EXPECT_EQ(y_corpo(), y);
    }
}

} // namespace
