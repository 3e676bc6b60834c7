// The window's sheet as the tick shows it: after every tick of a run of the golden circuits (their
// push-buttons pressed and released), at several zoom levels, scrolled, in the US set, and while a
// rubber band or a new line follows the pointer, the picture is the one a straight pass of the same
// state paints. The tick repaints only what changed, never the scroll bars; each user action ends
// with one painter pass.
#include <QAction>
#include <QLineEdit>
#include <QApplication>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "app/colours_dialog.h"
#include "app/main_window.h"
#include "app/open_dialog.h"
#include "app/startup.h"
#include "app/status_panel.h"
#include "app/tick.h"
#include "app/view_switch.h"
#include "app/zoom_geometry.h"
#include "app_fixture.h"
#include "document/open.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "editor/sheet_click.h"
#include "editor/sheet_move.h"
#include "editor/sheet_press.h"
#include "model/store.h"
#include "redraw_reference.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "test_support.h"

#include "platform/shift_state.h"
#include "sheet/globals.h"
#include "document/import_renumber.h"
#include "editor/picking_records.h"
#include "simulation/control/run_tick.h"

namespace {

// Counts the paint events of a widget and gathers their regions.
struct PaintCounter : QObject {
    int count = 0;
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++count;
            painted += static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }
};

// Lets the window system deliver the repaints asked for (it asks for them a little later).
void settle(const PaintCounter& c) {
    for (int n = -1; n != c.count;) {
        n = c.count;
        QTest::qWait(30);
    }
}

class WindowFrames : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        start_shown(1600, 1000);
        // The test ticks itself: the window's own timer would tick in between.
        Form1->Timer1->blockSignals(true);
    }
    void TearDown() override {
        simulazione_in_corso = 0;
        comando_linea_attivo = 0;
        AppTest::TearDown();
    }

    // A copy of a fixture in a folder of the user's, outside the program's: whatever asks to save
    // saves there.
    std::string copy_of(const char* fixture) {
        const std::string path = join_path(documents, fixture);
        write_file(path, read_file(std::string(QUORVANE_FIXTURES) + "/" + fixture));
        return path;
    }
    const std::string documents = make_temp_folder();
    void open(const char* fixture) {
        ASSERT_TRUE(carica_pn2(0, copy_of(fixture)));
        modal.clear();
        tick();
    }
    // A run as a playing example starts it, without the checks before a run.
    static void start_run() {
        modo_passo_passo = 0;
        preparazione_eseguita = 0;
        simulazione_in_corso = 1;
        wake_tick();
    }
    // The state the window's canvas starts its next frame from.
    struct Carried {
        CanvasPen pen;
        CanvasBrush brush;
        CanvasFont font;
        QPoint pos;
    };
    Carried carried() const {
        const Canvas& c = Form1->image_canvas;
        return {c.pen, c.brush, c.font, c.pen_pos()};
    }
    // What a straight canvas, starting from the same state, paints with `draw` (a whole pass by
    // default) as the sheet's canvas.
    const QImage& straight(
        const Carried& k, const std::function<void()>& draw = [] { ridisegna_circuito(); }) {
        reference_image = QImage(Form1->Image1.size(), QImage::Format_RGB32);
        reference.set_image(&reference_image);
        reference.pen = k.pen;
        reference.brush = k.brush;
        reference.font = k.font;
        reference.move_to(k.pos.x(), k.pos.y());
        {
            const SheetCanvasScope scope(reference);
            draw();
        }
        reference.end_paint();
        return reference_image;
    }
    void tick() {
        Form1->Timer1Timer();
        QApplication::processEvents();
    }
    // A tick of the window, then the picture against a straight pass of the state it left.
    long long tick_against_straight() {
        const Carried k = carried();
        tick();
        return differing_pixels(Form1->Image1, straight(k));
    }
    // A move of the pointer on the sheet, the tick that shows it, and the picture against the same
    // move drawn straight.
    long long move_against_straight(int x, int y) {
        const Carried k = carried();
        muovi_foglio(ss_left, x, y);
        tick();
        return differing_pixels(Form1->Image1, straight(k, [x, y] { muovi_foglio(ss_left, x, y); }));
    }

    QImage reference_image;
    Canvas reference;
};

} // namespace

TEST_F(WindowFrames, RunsOfTheGoldenCircuitsLookAsDrawnStraightAfterEveryTick) {
    struct Case {
        const char* fixture;
        const char* button;
        int zoom;
        int scroll_h, scroll_v;
        bool usa;
    };
    const Case cases[] = {
        {"sim_semi_automatic.pn2", "S", 3, 0, 0, false},
        {"sim_semi_automatic.pn2", "S", 1, 0, 0, false},
        {"sim_semi_automatic.pn2", "S", 6, 2, 2, false},
        {"sim_relay_limit_switch.pn2", "S1", 6, 0, 0, false},
        {"sim_relay_limit_switch.pn2", "S1", 3, 5, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " at zoom " + std::to_string(c.zoom));
        open(c.fixture);
        if (c.usa) Form1->USAClick();
        while (livello_zoom < c.zoom)
            Form1->b_zoom_piuClick();
        while (livello_zoom > c.zoom)
            Form1->b_zoom_menoClick();
        imposta_posizione_barra(Barra::orizzontale, c.scroll_h);
        imposta_posizione_barra(Barra::verticale, c.scroll_v);
        ASSERT_EQ(tick_against_straight(), 0) << "at rest";
        start_run();
        int button = 0;
        for (int i = 1; i < max_valvole && !button; ++i)
            if (valvole[static_cast<size_t>(i)].get_nome() == c.button) button = i;
        ASSERT_GT(button, 0);
        int drawn_in_part = 0;
        for (int t = 0; t < 100; ++t) {
            if (t % 40 == 5) valvole[static_cast<size_t>(button)].set_posizione("SI");
            if (t % 40 == 8) valvole[static_cast<size_t>(button)].set_posizione("NO");
            ASSERT_EQ(tick_against_straight(), 0) << "tick " << t;
            const Canvas::RasterStats& st = Form1->image_canvas.last_rasterise();
            drawn_in_part += st.drawn > 0 && !st.whole;
        }
        // The US set turns the contacts of this circuit, drawn in the European set: its lines no
        // longer meet them and its cylinder stays in.
        if (!c.usa) {
            EXPECT_GT(drawn_in_part, 10) << "the moving cylinder is drawn tile by tile";
        }
        simulazione_in_corso = 0;
        ASSERT_EQ(tick_against_straight(), 0) << "after the run";
        if (c.usa) Form1->letteraleClick();
    }
}

TEST_F(WindowFrames, ARubberBandAndALineBeingDrawnLookAsDrawnStraight) {
    open("sim_semi_automatic.pn2");
    const int g = passo_griglia;
    // A band from the bottom right over part of the circuit, selecting what it closes.
    premi_foglio(ss_left, 150 * g, 90 * g + scarto_verticale);
    ASSERT_EQ(selezione_a_riquadro, 1);
    for (int k = 0; k < 12; ++k)
        ASSERT_EQ(move_against_straight((140 - 9 * k) * g + k, (85 - 6 * k) * g + scarto_verticale), 0)
            << "move " << k;
    rilascia_foglio(0, 40 * g, 20 * g + scarto_verticale);
    EXPECT_EQ(tick_against_straight(), 0) << "with the selection";
    // A new line: its vertices are laid by clicks, its free end follows the pointer.
    comando_linea_attivo = 1;
    auto click = [&](int x, int y) {
        premi_foglio(ss_left, x, y + scarto_verticale);
        clic_foglio(false);
        rilascia_foglio(0, x, y + scarto_verticale);
    };
    click(20 * g, 70 * g);
    click(60 * g, 70 * g);
    for (int k = 0; k < 10; ++k)
        ASSERT_EQ(move_against_straight(60 * g + 3 * k, (70 - 4 * k) * g + scarto_verticale), 0)
            << "move " << k;
    click(60 * g, 40 * g);
    for (int k = 0; k < 5; ++k)
        ASSERT_EQ(move_against_straight((60 + 5 * k) * g, 40 * g + scarto_verticale + k), 0) << "move " << k;
}

TEST_F(WindowFrames, ATickRepaintsWhatChangedAndNeverTheScrollBars) {
    open("sim_semi_automatic.pn2");
    PaintCounter sheet, horizontal, vertical, panels[7];
    Form1->PaintBox1->installEventFilter(&sheet);
    Form1->ScrollBar_or->installEventFilter(&horizontal);
    Form1->ScrollBar_ve->installEventFilter(&vertical);
    for (int i = 0; i < 7; ++i)
        Form1->status_panels[i]->installEventFilter(&panels[i]);
    start_run();
    int button = 0;
    for (int i = 1; i < max_valvole && !button; ++i)
        if (valvole[static_cast<size_t>(i)].get_nome() == "S") button = i;
    ASSERT_GT(button, 0);
    settle(sheet); // what earlier work left to repaint
    settle(panels[0]);
    const int panel_paints_at_start = panels[0].count + panels[1].count + panels[2].count;
    // What the opaque controls over the sheet hide (scroll bars, status and tool bar, panels).
    QRegion hidden;
    bool above = false;
    for (QObject* o : Form1->client->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w == Form1->PaintBox1) above = true;
        if (!above || !w || w == Form1->PaintBox1 || !w->isVisible()) continue;
        if (w->autoFillBackground() || qobject_cast<QScrollBar*>(w)) hidden += w->geometry();
    }
    int quiet_ticks = 0;
    for (int t = 0; t < 90; ++t) {
        if (t == 20) valvole[static_cast<size_t>(button)].set_posizione("SI");
        if (t == 23) valvole[static_cast<size_t>(button)].set_posizione("NO");
        const QImage before = Form1->Image1.copy();
        const int painted = sheet.count;
        sheet.painted = QRegion();
        tick();
        settle(sheet);
        const QRegion drawn = Form1->image_canvas.last_rasterise().region;
        if (drawn.isEmpty()) {
            EXPECT_EQ(Form1->Image1, before) << "tick " << t;
            EXPECT_EQ(sheet.count, painted) << "tick " << t << ": nothing changed, nothing is painted";
            ++quiet_ticks;
            continue;
        }
        // The client's coordinates are those of the picture.
        const QRegion shown = sheet.painted.translated(Form1->PaintBox1->pos());
        EXPECT_TRUE((shown - drawn).isEmpty()) << "tick " << t << ": only the tiles drawn again";
        EXPECT_TRUE((drawn - hidden - shown).isEmpty()) << "tick " << t << ": what is seen of them";
    }
    EXPECT_GT(quiet_ticks, 10);
    EXPECT_EQ(horizontal.count, 0);
    EXPECT_EQ(vertical.count, 0);
    EXPECT_EQ(panels[0].count + panels[1].count + panels[2].count, panel_paints_at_start);
    EXPECT_GT(panels[5].count, 0) << "the clock";
}

TEST_F(WindowFrames, EachActionEndsWithOnePainterPass) {
    const std::string fixture = copy_of("sim_semi_automatic.pn2");
    struct Case {
        const char* action;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"open",
         [&] {
             Open_attrezzatura->nome_file->setText(QString::fromStdString(fixture));
             Open_attrezzatura->OpenClick();
         }},
        {"import",
         [&] {
             modo_importa = 1;
             Open_attrezzatura->nome_file->setText(QString::fromStdString(fixture));
             Open_attrezzatura->OpenClick();
         }},
        {"zoom +", [] { Form1->b_zoom_piuClick(); }},
        {"zoom -", [] { Form1->b_zoom_menoClick(); }},
        {"zoom all", [] { Form1->ZoomAllClick(); }},
        {"US set", [] { Form1->USAClick(); }},
        {"European set", [] { Form1->letteraleClick(); }},
        {"colours", [] { colori->OKClick(); }},
        {"undo", [] { Form1->b_undoClick(); }},
        {"new", [] { Form1->NewClick(); }},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = painter_passes();
        c.run();
        EXPECT_EQ(painter_passes() - before, 1u) << c.action;
        modal.clear();
        // The one pass painted the picture a second pass paints.
        EXPECT_EQ(tick_against_straight(), 0) << c.action;
    }
}

TEST_F(WindowFrames, EachViewComesBackAsDrawnStraightAfterTheOtherWasShown) {
    // The run goes on while the 3D view is shown, its button pressed and released there: the 2D
    // sheet the switch back shows has changed in part, or whole when the window was resized.
    struct Case {
        const char* what;
        QSize resized_in_3d; // none when invalid
        bool in_part;        // back in 2D, only the tiles that changed are drawn again
    };
    const Case cases[] = {
        {"a run's ticks in 3D", QSize(), true},
        {"the window resized in 3D", QSize(1300, 850), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open("sim_semi_automatic.pn2");
        ASSERT_EQ(tick_against_straight(), 0) << "at rest";
        start_run();
        int button = 0;
        for (int i = 1; i < max_valvole && !button; ++i)
            if (valvole[static_cast<size_t>(i)].get_nome() == "S") button = i;
        ASSERT_GT(button, 0);
        for (int t = 0; t < 3; ++t)
            ASSERT_EQ(tick_against_straight(), 0) << "2D tick " << t;
        passa_a_vista_3d();
        EXPECT_EQ(tick_against_straight(), 0) << "3D";
        valvole[static_cast<size_t>(button)].set_posizione("SI");
        for (int t = 0; t < 3; ++t)
            tick();
        valvole[static_cast<size_t>(button)].set_posizione("NO");
        for (int t = 0; t < 10; ++t)
            tick();
        if (c.resized_in_3d.isValid()) {
            const QSize before = Form1->Image1.size();
            Form1->resize(c.resized_in_3d);
            QApplication::processEvents();
            EXPECT_EQ(tick_against_straight(), 0) << "3D, resized";
            ASSERT_NE(Form1->Image1.size(), before);
        }
        passa_a_vista_2d();
        EXPECT_EQ(tick_against_straight(), 0) << "back in 2D";
        EXPECT_EQ(Form1->image_canvas.last_rasterise().whole, !c.in_part);
        for (int t = 0; t < 20; ++t)
            ASSERT_EQ(tick_against_straight(), 0) << "2D tick " << t;
        // Once more each way: each view finds its own picture again.
        passa_a_vista_3d();
        EXPECT_EQ(tick_against_straight(), 0) << "3D again";
        passa_a_vista_2d();
        EXPECT_EQ(tick_against_straight(), 0) << "2D again";
        simulazione_in_corso = 0;
        ASSERT_EQ(tick_against_straight(), 0) << "after the run";
        EXPECT_EQ(vista_3d, 0);
        Form1->resize(1600, 1000);
        QApplication::processEvents();
    }
}
