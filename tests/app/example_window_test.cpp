// What the window shows around an example opened from the Demo menus: no frame left over from
// editing, the 3D zoom step in force on the status bar, the cell drawn as it opens, and the
// file-name panel of a fresh start once the example closes.
#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/examples.h"
#include "app/main_window.h"
#include "app/save_dialog.h"
#include "app/tick.h"
#include "app/zoom_geometry.h"
#include "app_fixture.h"
#include "cell/scene_order.h"
#include "document/containers.h"
#include "document/open.h"
#include "document/save.h"
#include "drawing/redraw.h"
#include "editor/cylinder_placement.h"
#include "editor/selection_state.h"
#include "editor/sheet_move.h"
#include "elements/properties/page_apply.h"
#include "model/store.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/shift_state.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "test_support.h"

namespace {

// Every item of both Demo menus but Close.
std::vector<std::string> voci_demo() {
    std::vector<std::string> demo;
    const std::function<void(QMenu*)> raccogli = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->menu())
                raccogli(a->menu());
            else if (!a->isSeparator() && !a->objectName().startsWith("Chiudi"))
                demo.push_back(a->objectName().toStdString());
        }
    };
    raccogli(Form1->menu("Demo1"));
    raccogli(Form1->menu("Demo2"));
    return demo;
}

// The views a document can be shown in when a demo is opened over it.
const struct {
    const char* vista;
    void (TForm1::*mostra)();
} viste_del_documento[] = {
    {"2D", &TForm1::Pan_2DClick}, {"3D", &TForm1::Pan_3DClick}, {"3D from above", &TForm1::sopClick}};

int pixel_diversi(const QImage& immagine, const QColor& sfondo) {
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            n += immagine.pixelColor(x, y) != sfondo;
    return n;
}

std::string nome_della_voce(const ::testing::TestParamInfo<const char*>& i) {
    return nome_di_test(i.param);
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
    // Text 1 entered at level 3 at the top of the size ladder, then the 2D view at level 5, where
    // it still shows 72: taken as it shows there, it would be saved as 36.
    static void testo_grande_al_livello_5() {
        ASSERT_EQ(livello_zoom, 3);
        VociModificaTesto grande;
        grande.indice = 1;
        grande.dimensione = "72";
        ASSERT_TRUE(applica_modifica_testo(grande));
        zoom_to(5);
    }
    // The questions asked since the recorder was last cleared.
    std::vector<std::string> domande() const {
        std::vector<std::string> testi;
        for (const ModalRecord& r : modal.records)
            if (r.kind == ModalRecord::question) testi.push_back(r.text);
        return testi;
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

// A ".pn2" and a ".pn0" circuit, a cell in each view.
class ExampleOverAPlacement : public ExampleWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExampleOverAPlacement, AnExampleShowsNoFrameOfWhatWasPlacedBefore) {
    const char* voce = GetParam();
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

INSTANTIATE_TEST_SUITE_P(EachKindOfExample, ExampleOverAPlacement,
                         ::testing::Values("UNI", "Ciclo1", "uno_2D", "uno_3D"), nome_della_voce);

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
        {"closed again: the document's own 3D view", [this] { apri("Chiudi2"); }, 1.5},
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

// A demo of each kind over a document: its item, and whether it shows in the 3D view.
struct Demo {
    const char* voce;
    bool cella_3d;
};
const Demo demo_sopra[] = {{"Ciclo1", false}, {"UNI", false}, {"uno_2D", false}, {"uno_3D", true}};

// demo, the document shown in 3D, the document with unsaved changes
using Copertura = std::tuple<size_t, bool, bool>;

class DemoOverADocument : public ExampleWindow, public ::testing::WithParamInterface<Copertura> {};

// A demo is only looked at: opened over a document and closed, it gives that document back as it
// was, at its zoom and scroll in both views, and with as much or as little to save as it had.
TEST_P(DemoOverADocument, ADemoGivesBackTheDocumentItCoveredAsItWas) {
    const auto [k, in_3d, modificato] = GetParam();
    const Demo& d = demo_sopra[k];
    const std::string documents = make_temp_folder(); // the user's, outside the program's folders
    const std::string nome = join_path(documents, "mine.pn2");
    write_file(nome, read_file(std::string(QUORVANE_FIXTURES) + "/circuit_and_cell.pn2"));

    // Everything of the document and its views that the user sees or that Save writes.
    struct Stato {
        std::string testo, salvato;
        u8 vista;
        int livello, pos_or, pos_ve, sx, sy;
        double fattore;
        std::string direzione, zoom_2d, zoom_3d, nome_file;
        QImage foglio;
    };
    const auto stato = [] {
        return Stato{document_text().text(),
                     copia.attrezzatura2.text(),
                     vista_3d,
                     livello_zoom,
                     posizione_scorrimento_or,
                     posizione_scorrimento_ve,
                     scostamento_x,
                     scostamento_y,
                     fattore_zoom_3d,
                     direzione_vista,
                     Form1->status(1),
                     Form1->status(6),
                     Form1->status(0),
                     (Form1->Timer1Timer(), disegnato())};
    };

    ASSERT_TRUE(carica_pn2(0, nome));
    // The document's own views: 2D at level 5, scrolled; 3D zoomed in, seen from above.
    ASSERT_NO_FATAL_FAILURE(testo_grande_al_livello_5());
    Form1->ScrollBar_or->setValue(30);
    Form1->ScrollBar_ve->setValue(20);
    Form1->sopClick();
    Form1->b_zoom_piuClick();
    const double fattore_3d = fattore_zoom_3d;
    ASSERT_NE(fattore_3d, 1.0);
    if (!in_3d) Form1->Pan_2DClick();
    Form1->SaveClick();
    ASSERT_EQ(copia.nome_attrezzatura, nome);
    if (modificato) cilindri[1].set_x(cilindri[1].get_x() + 4);
    const Stato prima = stato();
    ASSERT_EQ(prima.livello, in_3d ? 3 : 5);

    // Opened (No to the question of a changed document), zoomed and scrolled, closed.
    modal.clear();
    apri(d.voce);
    ASSERT_EQ(esempio_in_corso, 1);
    if (d.cella_3d) {
        Form1->b_zoom_piuClick();
        Form1->tridimeClick();
    } else {
        Form1->b_zoom_piuClick();
        Form1->ScrollBar_or->setValue(10);
        Form1->ScrollBar_ve->setValue(40);
        Form1->b_zoom_menoClick();
    }
    modal.clear();
    apri(modificato ? "Chiudi1" : "Chiudi2"); // either menu's Close
    ASSERT_EQ(esempio_in_corso, 0);
    EXPECT_TRUE(domande().empty()) << "the demo itself had nothing to save";

    const Stato dopo = stato();
    EXPECT_EQ(dopo.vista, prima.vista);
    EXPECT_EQ(dopo.livello, prima.livello);
    EXPECT_EQ(dopo.pos_or, prima.pos_or);
    EXPECT_EQ(dopo.pos_ve, prima.pos_ve);
    EXPECT_EQ(dopo.sx, prima.sx);
    EXPECT_EQ(dopo.sy, prima.sy);
    EXPECT_EQ(dopo.fattore, prima.fattore);
    EXPECT_EQ(dopo.direzione, prima.direzione);
    EXPECT_EQ(dopo.zoom_2d, prima.zoom_2d);
    EXPECT_EQ(dopo.zoom_3d, prima.zoom_3d);
    EXPECT_EQ(dopo.nome_file, prima.nome_file);
    EXPECT_EQ(dopo.testo, prima.testo);
    EXPECT_EQ(dopo.salvato, prima.salvato);
    EXPECT_TRUE(dopo.foglio == prima.foglio) << "the sheet on screen differs";
    EXPECT_EQ(Form1->ScrollBar_or->isVisible(), !in_3d);

    // The other view too is as the document left it (a look there and back).
    if (in_3d) {
        Form1->Pan_2DClick();
        EXPECT_EQ(livello_zoom, 5);
        EXPECT_EQ(posizione_scorrimento_or, 30);
        EXPECT_EQ(posizione_scorrimento_ve, 20);
        Form1->Pan_3DClick();
    } else {
        Form1->Pan_3DClick();
        EXPECT_EQ(fattore_zoom_3d, fattore_3d);
        EXPECT_EQ(direzione_vista, "z_men");
        Form1->Pan_2DClick();
    }

    // New asks to save only what was there to save before the demo.
    modal.clear();
    modal.replies = {answer_no};
    Form1->NewClick();
    EXPECT_EQ(domande(), modificato ? std::vector<std::string>{"Save changes to Equipment?"}
                                    : std::vector<std::string>{});
}

std::string nome_each_demo_and_document(const ::testing::TestParamInfo<Copertura>& i) {
    const auto [k, in_3d, modificato] = i.param;
    return nome_di_test(std::string(demo_sopra[k].voce) + (in_3d ? "_document_in_3D" : "_document_in_2D") +
                        (modificato ? "_unsaved_changes" : "_saved"));
}

INSTANTIATE_TEST_SUITE_P(EachDemoAndDocument, DemoOverADocument,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(demo_sopra)),
                                            ::testing::Bool(), ::testing::Bool()),
                         nome_each_demo_and_document);

// The document a demo covered comes back from memory: where nothing can be written (the
// temporary folder gone or full), its close still gives it back, and Save writes it, not the demo.
// A circuit with feeders, stations and both conveyors (changed), and both kinds of robot.
class DemoOverAnUnwritableFolder : public ExampleWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(DemoOverAnUnwritableFolder, ADemosCloseGivesBackTheDocumentWhereNothingCanBeWritten) {
    const char* fixture = GetParam();
    const std::string documents = make_temp_folder();
    const std::string nome = join_path(documents, "mine.pn2");
    write_file(nome, read_file(std::string(QUORVANE_FIXTURES) + "/" + fixture));
    ASSERT_TRUE(carica_pn2(0, nome));
    if (!cilindri[1].get_nome().empty()) cilindri[1].set_x(cilindri[1].get_x() + 4);
    const std::string prima = document_text().text();

    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QByteArray::fromStdString(nome)); // a file: no folder can be made in it
    for (const char* voce : {"Ciclo1", "uno_3D"}) {
        SCOPED_TRACE(voce);
        apri(voce);
        ASSERT_EQ(esempio_in_corso, 1);
        apri("Chiudi1");
        ASSERT_EQ(esempio_in_corso, 0);
        EXPECT_EQ(document_text().text(), prima);
    }
    qputenv("TMPDIR", tmpdir);
    if (tmpdir.isEmpty()) qunsetenv("TMPDIR");

    Form1->SaveClick();
    EXPECT_EQ(read_file(nome), prima);
}

INSTANTIATE_TEST_SUITE_P(EachDocument, DemoOverAnUnwritableFolder,
                         ::testing::Values("circuit_and_cell.pn2", "robots.pn2"), nome_della_voce);

// Where the document a demo covered cannot be read back (here a cylinder beyond the farthest point
// a document holds), its close never leaves the demo under the document's name for Save to write
// over its file: the sheet is empty, with no name, and the user is told once.
class DemoOverAnUnreadableDocument : public ExampleWindow,
                                     public ::testing::WithParamInterface<const char*> {};

TEST_P(DemoOverAnUnreadableDocument, ADemosCloseThatCannotGiveBackTheDocumentLeavesAnEmptySheetWithNoName) {
    const char* voce = GetParam();
    const std::string nome = join_path(make_temp_folder(), "mine.pn2");
    write_file(nome, read_file(std::string(QUORVANE_FIXTURES) + "/sim_double_acting.pn2"));
    ASSERT_TRUE(carica_pn2(0, nome));
    ASSERT_FALSE(cilindri[1].get_nome().empty());
    cilindri[1].set_x(2000000);
    const std::string saved = read_file(nome);

    apri(voce);
    ASSERT_EQ(esempio_in_corso, 1);
    modal.clear();
    apri("Chiudi1");
    ASSERT_EQ(esempio_in_corso, 0);
    EXPECT_EQ(modal.numbers(), std::vector<int>{912});
    EXPECT_EQ(copia.nome_attrezzatura, "");
    EXPECT_EQ(Form1->status(0), "     File Name: ");

    modal.clear();
    modal.on_form = [](QDialog* d) {
        if (auto* s = dynamic_cast<Tsave*>(d)) s->S_cancelClick();
    };
    Form1->SaveClick();
    modal.on_form = nullptr;
    EXPECT_TRUE(modal.shown("save")) << "Save asks for a name";
    EXPECT_EQ(read_file(nome), saved);

    // The sheet is as New leaves it, and counts as unchanged.
    const std::string left = document_text().text();
    modal.clear();
    Form1->NewClick();
    EXPECT_EQ(modal.records.size(), 0u);
    EXPECT_EQ(document_text().text(), left);
}

INSTANTIATE_TEST_SUITE_P(ACircuitAndACell, DemoOverAnUnreadableDocument,
                         ::testing::Values("Ciclo1", "uno_3D"), nome_della_voce);

// A demo's close gives back the commands the document's view had, whichever view the demo
// played in: the tool bar of one view left in the other would offer 2D editing over the cell.
TEST_F(ExampleWindow, ADemosCloseGivesBackTheToolBarAndMenusOfTheDocumentsView) {
    const std::vector<std::string> demo = voci_demo();
    ASSERT_TRUE(carica_pn2(0, std::string(QUORVANE_FIXTURES) + "/circuit_and_cell.pn2"));
    for (const auto& v : viste_del_documento) {
        (Form1->*v.mostra)();
        const auto prima = commands_enabled();
        for (size_t i = 0; i < demo.size(); ++i) {
            SCOPED_TRACE(demo[i] + " over the document in " + v.vista);
            apri(demo[i].c_str());
            ASSERT_EQ(esempio_in_corso, 1);
            apri(i % 2 ? "Chiudi1" : "Chiudi2"); // either menu's Close
            ASSERT_EQ(esempio_in_corso, 0);
            EXPECT_EQ(commands_changed(commands_enabled(), prima), std::vector<std::string>{});
        }
    }
}

// While a demo plays, the commands are those of the view it plays in, under the playback's lock,
// whichever view the document it covers was shown in: a 3D view button left on over a circuit
// demo switches the demo's sheet to an empty 3D view.
TEST_F(ExampleWindow, WhileADemoPlaysTheCommandsAreThoseOfItsOwnViewWhicheverViewTheDocumentHad) {
    const std::vector<std::string> demo = voci_demo();
    ASSERT_TRUE(carica_pn2(0, std::string(QUORVANE_FIXTURES) + "/circuit_and_cell.pn2"));
    std::vector<std::map<std::string, bool>> fuori_demo;
    std::map<std::string, std::vector<std::map<std::string, bool>>> durante; // by demo, over each view
    std::map<std::string, u8> vista_demo;
    for (const auto& v : viste_del_documento) {
        (Form1->*v.mostra)();
        fuori_demo.push_back(commands_enabled());
        for (const std::string& d : demo) {
            SCOPED_TRACE(d + " over the document in " + v.vista);
            apri(d.c_str());
            ASSERT_EQ(esempio_in_corso, 1);
            durante[d].push_back(commands_enabled());
            vista_demo[d] = vista_3d;
            apri("Chiudi1");
            ASSERT_EQ(esempio_in_corso, 0);
        }
    }

    // The commands one view enables outside a demo and the other never does (the axis view
    // counts for the 3D view).
    std::map<std::string, u8> solo_della_vista;
    for (const auto& [nome, in_2d] : fuori_demo[0]) {
        const bool in_3d = fuori_demo[1].at(nome) || fuori_demo[2].at(nome);
        if (in_2d != in_3d) solo_della_vista[nome] = in_3d ? 1 : 0;
    }
    ASSERT_TRUE(solo_della_vista.contains("button tridime_2"));
    for (const std::string& d : demo)
        for (size_t i = 0; i < std::size(viste_del_documento); ++i) {
            SCOPED_TRACE(d + " over the document in " + viste_del_documento[i].vista);
            std::vector<std::string> dell_altra_vista;
            for (const auto& [nome, vista] : solo_della_vista)
                if (vista != vista_demo[d] && durante[d][i].at(nome)) dell_altra_vista.push_back(nome);
            EXPECT_EQ(dell_altra_vista, std::vector<std::string>{});
            EXPECT_EQ(commands_changed(durante[d][i], durante[d][0]), std::vector<std::string>{});
        }
}

// A demo opened while the document runs gives back the document the run started from, its free
// texts as a save writes them and at the sizes they were shown at.
TEST_F(ExampleWindow, ADemoOpenedDuringARunGivesTheTextsBackAsTheyWereShown) {
    const std::string nome = join_path(make_temp_folder(), "mine.pn2");
    std::string circuito = read_file(std::string(QUORVANE_FIXTURES) + "/sim_double_acting.pn2");
    circuito.insert(circuito.find("regione"), "commenti\r\n1,Note,10,Black,Arial,Normal,5,5,3,due,no\r\n");
    write_file(nome, circuito);
    ASSERT_TRUE(carica_pn2(0, nome));
    ASSERT_NO_FATAL_FAILURE(testo_grande_al_livello_5());
    Form1->SaveClick();
    const std::string salvato = copia.attrezzatura2.text();
    Form1->tool_button("b_sim")->click();
    ASSERT_EQ(simulazione_in_corso, 1);

    apri("Ciclo1");
    ASSERT_EQ(esempio_in_corso, 1);
    apri("Chiudi1");
    ASSERT_EQ(esempio_in_corso, 0);
    EXPECT_EQ(livello_zoom, 5);
    EXPECT_EQ(testi[1].get_dimensione(), 72);
    EXPECT_EQ(document_text().text(), salvato);
}

// Free texts entered at level 3 at both ends of the size ladder (8 still 8 at levels 1 and 2, 72
// still 72 at 4 to 6) keep what a save writes of them through the close of every demo, whatever
// level the 2D view stands at and in the 3D view: after each close the document is the text it
// was saved as (what Save As writes and what the question before dropping it compares), so no
// later demo asks to save it, and Save As writes the same bytes.
TEST_F(ExampleWindow, EveryDemosCloseKeepsWhatASaveWritesOfTheTexts) {
    const std::string documents = make_temp_folder();
    const std::string nome = join_path(documents, "mine.pn2");
    write_file(nome, read_file(std::string(QUORVANE_FIXTURES) + "/circuit_and_cell.pn2"));
    int salvati = 0;
    const auto salva_come = [&] { return save_as(documents, "copy" + std::to_string(++salvati) + ".pn2"); };
    const std::vector<std::string> demo = voci_demo();
    ASSERT_TRUE(!demo.empty() && demo.front() == "Ciclo1" && demo.back() == "sei_3D");
    const struct {
        int livello;
        bool in_3d;
    } casi[] = {{1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {6, false}, {1, true}, {5, true}};
    for (const auto& c : casi) {
        SCOPED_TRACE("level " + std::to_string(c.livello) + (c.in_3d ? ", 3D view" : ", 2D view"));
        mark_document_saved();
        ASSERT_TRUE(carica_pn2(0, nome));
        ASSERT_NO_FATAL_FAILURE(texts_at_ladder_ends());
        const std::string salvato = salva_come();
        zoom_to(c.livello);
        if (c.in_3d) Form1->Pan_3DClick();
        modal.clear();
        for (const std::string& voce : demo) {
            apri(voce.c_str());
            ASSERT_EQ(esempio_in_corso, 1) << voce;
            apri("Chiudi2");
            ASSERT_EQ(esempio_in_corso, 0) << voce;
            EXPECT_EQ(document_at_rest().text(), salvato) << "after closing " << voce;
        }
        EXPECT_EQ(salva_come(), salvato);
        EXPECT_EQ(domande(), std::vector<std::string>{});
        if (c.in_3d) Form1->Pan_2DClick();
    }
}

// A line command still pending when its document goes (an example opened over it, New, Open) ends
// there as its right press would end it: the sheet that comes back has no line following the
// pointer, the zoom commands of its view, the arrow, and clicks that pick as with no command
// pending. What was drawn of the line stays in the document an example gives back, as a right
// press leaves it.
// what takes the document away, the vertices laid before
using LineaSospesa = std::tuple<size_t, int>;

class PendingLine : public ExampleWindow, public ::testing::WithParamInterface<LineaSospesa> {
  public:
    struct Fine {
        const char* caso;
        void (*fai)(PendingLine&);
        bool restituito; // the document the line was drawn on comes back
    };
    static const std::vector<Fine>& fini() {
        static const std::vector<Fine> f = {
            {"a circuit example opened and closed",
             [](PendingLine& t) { t.apri("Ciclo1"), t.apri("Chiudi1"); }, true},
            {"a cell example opened in 3D and closed",
             [](PendingLine& t) { t.apri("uno_3D"), t.apri("Chiudi2"); }, true},
            {"New", [](PendingLine& t) { t.apri("New"); }, false},
            {"Open",
             [](PendingLine& t) {
                 t.modal.replies = {answer_no};
                 carica_pn2(0, std::string(QUORVANE_FIXTURES) + "/empty.pn2");
             },
             false},
        };
        return f;
    }
};

TEST_P(PendingLine, ALineCommandPendingWhenItsDocumentGoesEndsThere) {
    const auto [k, vertici] = GetParam();
    const Fine& c = fini()[k];
    Form1->item("Line")->trigger();
    for (int v = 0; v < vertici; ++v)
        click_on_sheet(ss_left, 200, 160 + 80 * v);
    ASSERT_FALSE(Form1->is_enabled("b_zoom_piu"));
    c.fai(*this);
    ASSERT_EQ(esempio_in_corso, 0);
    EXPECT_EQ(linee_presenti(), c.restituito && vertici == 2 ? 1 : 0);
    for (const char* n : {"b_zoom_piu", "b_zoom_meno", "b_zoom_all", "ZoomAll"})
        EXPECT_TRUE(Form1->is_enabled(n)) << n;
    EXPECT_EQ(Form1->PaintBox1->cursor().shape(), Qt::ArrowCursor);
    // A move shows the cross-hair through the pointer, not a line from a vertex.
    muovi_foglio(0, 600, 500);
    EXPECT_EQ(disegnato().pixelColor(600, 100), colore_testo);
    // A click on an element picks it.
    ASSERT_NO_FATAL_FAILURE(cilindro_posato());
    deseleziona_tutto();
    const cilindro& c1 = cilindri[1];
    click_on_sheet(ss_left, c1.get_x() * passo_griglia - scostamento_x + 2,
                   c1.get_y() * passo_griglia - scostamento_y + scarto_verticale + 2);
    EXPECT_EQ(selected_elements(), std::vector<std::string>{"cylinder 1"});
}

std::string nome_each_end_and_line(const ::testing::TestParamInfo<LineaSospesa>& i) {
    const auto [k, vertici] = i.param;
    return nome_di_test(std::string(PendingLine::fini()[k].caso) + "_" + std::to_string(vertici) +
                        "_vertices_laid");
}

INSTANTIATE_TEST_SUITE_P(EachEndAndLine, PendingLine,
                         ::testing::Combine(::testing::Range<size_t>(0, PendingLine::fini().size()),
                                            ::testing::Values(0, 1, 2)),
                         nome_each_end_and_line);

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

// A work cell example is read at level 3, as every document is, whatever level the 2D view stood
// at: its rotary tables and conveyors take that level's grid step.
TEST_F(ExampleWindow, ACellExampleIsTheSameOpenedFromEveryZoomLevel) {
    for (const char* voce : {"uno_3D", "tre_2D", "sei_3D", "sei_2D"}) {
        std::string al_livello_3;
        for (const int livello : {3, 1, 2, 4, 5, 6}) {
            SCOPED_TRACE(std::string(voce) + " from level " + std::to_string(livello));
            zoom_to(livello);
            ASSERT_EQ(livello_zoom, livello);
            apri(voce);
            ASSERT_EQ(esempio_in_corso, 1);
            const std::string aperto = copia.attrezzatura2.text();
            if (livello == 3)
                al_livello_3 = aperto;
            else
                EXPECT_EQ(aperto, al_livello_3);
            apri("Chiudi2");
            ASSERT_EQ(esempio_in_corso, 0);
            EXPECT_EQ(livello_zoom, livello);
        }
    }
}
