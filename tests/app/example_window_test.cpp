// What the window shows around an example opened from the Demo menus: no frame left over from
// editing, the 3D zoom step in force on the status bar, the cell drawn as it opens, and the
// file-name panel of a fresh start once the example closes.
#include <QAction>
#include <QFile>
#include <QImage>
#include <QStatusBar>
#include <functional>
#include <string>
#include <vector>

#include "app/examples.h"
#include "app/main_window.h"
#include "app/tick.h"
#include "app_fixture.h"
#include "cell/scene_order.h"
#include "document/containers.h"
#include "document/open.h"
#include "document/save.h"
#include "drawing/redraw.h"
#include "editor/cylinder_placement.h"
#include "editor/sheet_move.h"
#include "model/store.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "test_support.h"

namespace {

int pixel_diversi(const QImage& immagine, const QColor& sfondo) {
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            n += immagine.pixelColor(x, y) != sfondo;
    return n;
}

class ExampleWindow : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // The shipped catalogues (the checks show their own messages), settings and examples.
        copy_shipped({"A", "C", "D", "D3"});
        simulazione_in_corso = 0;
        esempio_in_corso = 0;
        set_test_clock(1000.0);
        start_shown(1600, 1000);
    }
    void TearDown() override {
        simulazione_in_corso = 0;
        esempio_in_corso = 0;
        vista_3d = 0;
        clear_test_clock();
        AppTest::TearDown();
    }
    // Opens a Demo item, answering No to the question about the document left.
    void apri(const char* voce) {
        modal.replies = {answer_no};
        Form1->item(voce)->trigger();
    }
    // The sheet on screen, with what lies over it, once a tick has shown what was drawn (the
    // status bar below, with its clock, left out).
    static QImage foglio_mostrato() {
        Form1->Timer1Timer();
        QWidget* area = Form1->centralWidget();
        const int fondo = Form1->StatusBar1->mapTo(Form1, QPoint()).y() - area->mapTo(Form1, QPoint()).y();
        return area->grab(QRect(0, 0, area->width(), fondo)).toImage();
    }
    // The sheet's picture as the window's next paint shows it, without a tick.
    static QImage disegnato() {
        Form1->image_canvas.rasterise();
        return Form1->Image1.copy();
    }
    // A cylinder made and put down on the sheet the way its dialog hands it to the frame.
    static void cilindro_posato() {
        cilindro& c = cilindri[1];
        c.set_nome("A");
        c.set_tipo("doppio");
        c.set_stato_stelo("dentro");
        c.set_orientamento("ori_des_vie_sopra");
        consegna_cilindro_al_riquadro(1);
        const int X = 40 * passo_griglia, Y = 30 * passo_griglia + scarto_verticale;
        muovi_foglio(0, X, Y);
        Form1->Timer1Timer();
        ASSERT_TRUE(Form1->Panel2->isVisible());
        Form1->PaintBox1MouseDown(0, X, Y);
        Form1->PaintBox1Click();
        Form1->PaintBox1MouseUp(0, X, Y);
        ASSERT_EQ(nuovo_cilindro_in_attesa, 0);
        ASSERT_GT(c.get_x(), 0);
    }
};

TEST_F(ExampleWindow, AnExampleShowsNoFrameOfWhatWasPlacedBefore) {
    // A ".pn2" and a ".pn0" circuit, a cell in each view.
    for (const char* voce : {"UNI", "Ciclo1", "uno_2D", "uno_3D"}) {
        SCOPED_TRACE(voce);
        TearDown();
        SetUp();
        apri(voce);
        const QImage fresco = foglio_mostrato();
        apri("Chiudi1");
        cilindro_posato();
        apri(voce);
        ASSERT_EQ(esempio_in_corso, 1);
        EXPECT_TRUE(foglio_mostrato() == fresco);
        EXPECT_FALSE(Form1->Panel2->isVisible());
        // Nor does it come back with a later example or once the examples close.
        apri("Ciclo2");
        EXPECT_FALSE(Form1->Panel2->isVisible());
        apri("Chiudi2");
        foglio_mostrato();
        EXPECT_FALSE(Form1->Panel2->isVisible());
        EXPECT_EQ(riquadro_selezione_visibile, 0);
    }
}

TEST_F(ExampleWindow, TheThreeDZoomPanelShowsTheFactorInForceAcrossCellExamplesAndViews) {
    struct Passo {
        const char* cosa;
        std::function<void()> fai;
        double fattore;
    };
    const Passo passi[] = {
        {"3D Mode opened from 2D", [this] { apri("uno_3D"); }, 1.0},
        {"closed to the 2D view", [this] { apri("Chiudi2"); }, 1.0},
        {"3D", [] { Form1->Pan_3DClick(); }, 1.0},
        {"3D > Zoom +", [] { Form1->item("Zoom1")->trigger(); }, 1.5},
        {"back to 2D", [] { Form1->Pan_2DClick(); }, 1.0},
        {"3D again", [] { Form1->Pan_3DClick(); }, 1.5},
        {"3D Mode opened from a zoomed 3D view", [this] { apri("due_3D"); }, 1.0},
        {"3D > Zoom + in the example", [] { Form1->item("Zoom1")->trigger(); }, 1.5},
        {"2D Mode opened from it", [this] { apri("due_2D"); }, 1.0},
        {"closed again", [this] { apri("Chiudi2"); }, 1.0},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.cosa);
        p.fai();
        EXPECT_EQ(fattore_zoom_3d, p.fattore);
        EXPECT_EQ(Form1->status(6), std::string("     Zoom 3D = ") + (p.fattore == 1.0 ? "3" : "4"));
    }
}

// The dialogs of new cell devices show the cell at the first zoom step: the panel says so.
TEST_F(ExampleWindow, ANewDeviceDialogShowsTheThreeDZoomItBringsBack) {
    for (const char* voce : {"RobotCartesiano1", "RobotCilindrico1", "trasportatoreLineare1",
                             "trasportatoreRotativo1", "Alimentatore1"}) {
        SCOPED_TRACE(voce);
        Form1->Pan_3DClick();
        Form1->item("Zoom1")->trigger();
        ASSERT_NE(fattore_zoom_3d, 1.0);
        ASSERT_NE(Form1->status(6), "     Zoom 3D = 3");
        modal.clear();
        Form1->item(voce)->trigger();
        EXPECT_EQ(fattore_zoom_3d, 1.0);
        EXPECT_EQ(Form1->status(6), "     Zoom 3D = 3");
    }
}

TEST_F(ExampleWindow, A3DModeItemDrawsItsCellAsItOpensAlsoWhenACheckStopsItsRun) {
    // The first cell with a base actuator the circuit lacks: its check stops the run.
    std::string cella = read_file(join_path(join_path(folder, "D3"), "1.pn2"));
    const std::string riga = "1; R1 ;cilindrico;des;A;mobile;90;oraria;B;";
    const size_t dove = cella.find(riga);
    ASSERT_NE(dove, std::string::npos);
    cella.replace(dove, riga.size(), "1; R1 ;cilindrico;des;A;mobile;90;oraria;Q;");
    write_file(join_path(join_path(folder, "D3"), "7.pn2"), cella);

    std::vector<std::pair<std::string, std::function<void()>>> voci;
    for (const char* voce : {"uno_3D", "due_3D", "tre_3D", "quattro_3D", "cinque_3D", "sei_3D"})
        voci.emplace_back(voce, [this, voce] { apri(voce); });
    voci.emplace_back("a cell whose check fails", [this] {
        modal.replies = {answer_no};
        apri_esempio_cella("7.pn2", 1);
    });
    for (const auto& [nome, apri_voce] : voci) {
        SCOPED_TRACE(nome);
        modal.clear();
        apri_voce();
        ASSERT_EQ(vista_3d, 1);
        const QImage aperto = disegnato();
        // The cell as it stands, ordered and drawn again: what the opening had to show.
        ordina_parti_3d();
        ridisegna_circuito();
        EXPECT_TRUE(disegnato() == aperto);
        EXPECT_GT(pixel_diversi(aperto, aperto.pixelColor(0, 0)), 0) << "nothing drawn";
        if (simulazione_in_corso == 0) {
            EXPECT_FALSE(modal.numbers().empty());
            Form1->Timer1Timer();
            EXPECT_TRUE(disegnato() == aperto);
        }
    }
    EXPECT_EQ(simulazione_in_corso, 0) << "the last one did not run";
}

TEST_F(ExampleWindow, ClosingAnExampleShowsTheFileNamePanelOfAFreshStart) {
    const std::string fresco = Form1->status(0);
    ASSERT_EQ(fresco, "     File Name: ");
    for (const char* voce : {"uno_3D", "Ciclo1"}) {
        SCOPED_TRACE(voce);
        apri(voce);
        apri("Chiudi2");
        EXPECT_EQ(Form1->status(0), fresco);
    }
}

// A document read from an older format and left open under an example is still saved as ".pn2"
// in its place when the example closes.
TEST_F(ExampleWindow, ADocumentOfAnOlderFormatKeepsItsWayOfSavingAcrossAnExample) {
    const std::string documents = make_temp_folder(); // the user's, outside the program's folders
    const std::string older = join_path(documents, "demo.pn0");
    write_file(older, read_file(join_path(join_path(folder, "D"), "10.pn0")));
    ASSERT_TRUE(carica_pn0(0, older));
    apri("Ciclo1");
    apri("Chiudi2");
    modal.clear();
    Form1->SaveClick();
    EXPECT_TRUE(modal.records.empty()); // no save dialog
    EXPECT_EQ(copia.nome_attrezzatura, join_path(documents, "demo.pn2"));
    EXPECT_TRUE(file_exists(join_path(documents, "demo.pn2")));
    EXPECT_FALSE(file_exists(older));
}

} // namespace
