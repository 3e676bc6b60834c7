// The selection frame on the window: Copy shows it round the selection, it hangs under the
// pointer moving over the sheet, and a click on it drops the copy, with one undo snapshot.
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "app/edit_frame.h"
#include "app/main_window.h"
#include "app/open_dialog.h"
#include "app/startup.h"
#include "app/tick.h"
#include "app_fixture.h"
#include "document/save.h"
#include "document/undo.h"
#include "drawing/redraw.h"
#include "editor/edit_commands.h"
#include "editor/selection_box.h"
#include "elements/plc/plc_apply.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "test_support.h"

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
    void restart() {
        TearDown();
        SetUp();
    }
    // Valve V1 at 20, 20, the one element selected.
    static void valvola_selezionata() {
        valvola& v = valvole[1];
        v.set_nome("V1");
        v.set_numero_vie(5);
        v.set_numero_posizioni(2);
        v.set_orientamento("ori_nor");
        v.set_x(20);
        v.set_y(20);
        v.set_selezionato(1);
    }
};

TEST_F(EditFrameTest, ACopyHangsUnderThePointerAndDropsWhereTheFrameIsClicked) {
    valvola_selezionata();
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

// Cut or Copy, chosen from the tool bar or from the Edit menu, shows the frame round the selection
// at once, before the pointer comes onto the sheet.
class CutOrCopyChosen : public EditFrameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CutOrCopyChosen, ShowsTheFrameRoundTheSelectionAtOnce) {
    valvola_selezionata();
    const std::string comando = GetParam();
    if (QToolButton* b = Form1->tool_button(comando))
        b->click();
    else
        Form1->item(comando)->trigger();
    ASSERT_EQ(modo_copia + modo_taglia, 1);
    QApplication::processEvents();
    EXPECT_TRUE(Form1->Panel2->isVisible());
    const int g = passo_griglia;
    EXPECT_EQ(Form1->Panel2->geometry(), QRect(20 * g, 20 * g, 8 * g + 1, 4 * g + 1)); // the valve's box
}

INSTANTIATE_TEST_SUITE_P(ToolBarAndMenu, CutOrCopyChosen, ::testing::Values("b_cut", "Cut", "b_copy", "Copy"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return nome_di_test(i.param);
                         });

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

// What waits in the frame hangs under the pointer, so with a mouse a press lands on the frame, or,
// where the frame shows a new element where it lands off the pointer, on the sheet beside it.
// A press with no move before it (a touch screen, a pointer that jumps) may land anywhere on the
// frame where the dialog's OK, Paste or Import left it: it puts down what waits, and leaves it
// selected, as a move to that point and a press there do; a drag from it puts it down where the
// drag ends, as a move there and a press do.
// what waits, where the frame is pressed
using Pressione = std::tuple<size_t, size_t>;

class PressOnTheFrame : public EditFrameTest, public ::testing::WithParamInterface<Pressione> {
  public:
    struct Attesa {
        const char* what;
        void (*make)(PressOnTheFrame&);
    };
    static const std::vector<Attesa>& attese() {
        static const std::vector<Attesa> a = {
            {"cylinder", [](PressOnTheFrame&) { ASSERT_NE(make_new_cylinder("A"), 0); }},
            {"valve", [](PressOnTheFrame&) { ASSERT_NE(make_new_valve("V1"), 0); }},
            {"PLC block",
             [](PressOnTheFrame&) {
                 ASSERT_TRUE(ok_nuovo_blocco({"OB1", "3", true, true}));
             }},
            {"pasted group",
             [](PressOnTheFrame&) {
                 for (int s : {1, 2}) {
                     valvola& v = valvole[static_cast<size_t>(s)];
                     v.set_nome("V" + std::to_string(s));
                     v.set_numero_vie(5);
                     v.set_numero_posizioni(2);
                     v.set_orientamento("ori_nor");
                     v.set_x(20 + 12 * s);
                     v.set_y(20 + 3 * s);
                     v.set_selezionato(1);
                 }
                 Form1->CopyClick();
                 Form1->item("Paste")->trigger();
             }},
            // An import is put down by the click alone, not by the release.
            {"import",
             [](PressOnTheFrame& t) {
                 t.modal.on_form = [](QDialog* d) {
                     if (auto* o = dynamic_cast<TOpen_attrezzatura*>(d)) {
                         o->nome_file->setText(QUORVANE_FIXTURES "/sim_single_acting.pn2");
                         o->OpenClick();
                     }
                 };
                 Form1->item("Import")->trigger();
                 t.modal.on_form = nullptr;
             }},
        };
        return a;
    }
    struct Dove {
        const char* how;
        bool on_the_rim;
        QPoint passi, pixel; // from the press to the release: grid steps, and pixels more
    };
    static constexpr Dove dove[] = {
        {"inside", false, {}, {}},
        {"on the rim", true, {}, {}},
        {"inside, then dragged", false, {9, -4}, {3, -2}},
    };

  protected:
    struct Placed {
        std::string document;
        std::vector<std::string> selection;
    };
    // What waits, made on a program started afresh, waiting in its frame.
    void make(const Attesa& a) {
        a.make(*this);
        Form1->Timer1Timer();
        ASSERT_TRUE(posa_in_attesa());
        ASSERT_TRUE(Form1->Panel2->isVisible());
    }
    static Placed placed() {
        EXPECT_FALSE(posa_in_attesa());
        EXPECT_FALSE(selected_elements().empty());
        return Placed{document_text().text(), selected_elements()};
    }
};

TEST_P(PressOnTheFrame, APressOnTheFrameWithNoMoveBeforeItPutsDownWhereAMoveAndAPressDo) {
    const auto [k, d] = GetParam();
    const Attesa& c = attese()[k];
    const Dove& p = dove[d];
    ASSERT_NO_FATAL_FAILURE(make(c));
    QWidget* frame = p.on_the_rim ? static_cast<QWidget*>(Form1->Panel2) : Form1->Panel3;
    // A quarter of the frame in from its lower left corner, or its left edge there.
    const QPoint at(p.on_the_rim ? 0 : frame->width() / 4, frame->height() * 3 / 4);
    const QPoint screen = frame->mapToGlobal(at), end = screen + p.passi * passo_griglia + p.pixel;
    // The pointer stays where it is pressed while the frame moves under it.
    QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, at);
    if (end != screen) QTest::mouseMove(frame, frame->mapFromGlobal(end));
    QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, frame->mapFromGlobal(end));
    const Placed pressed = placed();

    // The same made afresh, then a move to the point of the screen and a press there, on what the
    // window shows there.
    restart();
    ASSERT_NO_FATAL_FAILURE(make(c));
    for (const QPoint q : {end + QPoint(40, 30), end}) {
        QTest::mouseMove(Form1->PaintBox1, Form1->PaintBox1->mapFromGlobal(q));
        QApplication::processEvents();
    }
    QWidget* under = Form1->client->childAt(Form1->client->mapFromGlobal(end));
    EXPECT_TRUE(under == Form1->Panel2 || under == Form1->Panel3 || under == Form1->PaintBox1);
    QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFromGlobal(end));
    const Placed moved_first = placed();
    EXPECT_EQ(pressed.document, moved_first.document);
    EXPECT_EQ(pressed.selection, moved_first.selection);
}

std::string nome_each_wait_and_press(const ::testing::TestParamInfo<Pressione>& i) {
    const auto [k, d] = i.param;
    return nome_di_test(std::string(PressOnTheFrame::attese()[k].what) + "_" + PressOnTheFrame::dove[d].how);
}

INSTANTIATE_TEST_SUITE_P(EachWaitAndPress, PressOnTheFrame,
                         ::testing::Combine(::testing::Range<size_t>(0, PressOnTheFrame::attese().size()),
                                            ::testing::Range<size_t>(0, std::size(PressOnTheFrame::dove))),
                         nome_each_wait_and_press);

} // namespace
