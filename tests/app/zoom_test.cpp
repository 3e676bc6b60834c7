// Zoom levels, scroll geometry and the zoom, grid and snap commands.
#include <QAction>
#include <QCoreApplication>
#include <QScrollBar>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "sheet/globals.h"
#include "app/examples.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/tick.h"
#include "app/zoom_geometry.h"
#include "docframe_fixture.h"
#include "document/containers.h"
#include "document/open.h"
#include "document/save.h"
#include "document/undo.h"
#include "document/writer.h"
#include "editor/command_lock.h"
#include "editor/mouse_points.h"
#include "editor/selection.h"
#include "editor/selection_move.h"
#include "editor/selection_state.h"
#include "model/store.h"
#include "platform/paths.h"
#include "platform/shift_state.h"
#include "sheet/marked_points.h"
#include "simulation/control/diagnosis.h"
#include "test_support.h"

namespace {

class ZoomTest : public DocframeTest {};

TEST_F(ZoomTest, SizesOfEachLevelAndALevelOutsideTheRangeChangesNothing) {
    struct Case {
        int livello, modulo, passo, m1, m2, m3;
    } cases[] = {{1, 12, 3, 4, 4, 4},     {2, 20, 5, 4, 4, 4},    {3, 32, 8, 8, 8, 4},
                 {4, 40, 10, 8, 8, 4},    {5, 60, 15, 10, 10, 6}, {6, 80, 20, 15, 16, 15},
                 {7, 80, 20, 15, 16, 15}, {0, 80, 20, 15, 16, 15}}; // 7 and 0 keep level 6's sizes
    for (const Case& c : cases) {
        livello_zoom = c.livello;
        aggiorna_misure_zoom();
        EXPECT_EQ(modulo_griglia, c.modulo) << c.livello;
        EXPECT_EQ(passo_griglia, c.passo) << c.livello;
        EXPECT_EQ(misura_zoom_1, c.m1) << c.livello;
        EXPECT_EQ(misura_zoom_2, c.m2) << c.livello;
        EXPECT_EQ(misura_zoom_3, c.m3) << c.livello;
    }
}

TEST_F(ZoomTest, PageSizesLargestPositionsAndOffsetsFromThePositions) {
    ASSERT_EQ(Form1->Width(), 1280);
    const int h = Form1->Height();
    // Offset = (position x (W div 3 - W div step)) div D x step.
    struct Case {
        int livello, posizione, pagina, massima, scostamento;
    } cases[] = {
        {1, 30, 100, 100, 3},                          // level 1: one grid step, positions 100
        {2, 30, 60, 40, (30 * (426 - 256) / 40) * 5},  // 127 columns
        {3, 30, 40, 60, (30 * (426 - 160) / 60) * 8},  // 133 columns
        {4, 70, 30, 70, (70 * (426 - 128) / 70) * 10}, // the whole run
        {5, 0, 20, 80, 0},
        {6, 95, 10, 90, (90 * (426 - 64) / 90) * 20}, // 95 is pulled back to 90
    };
    for (const Case& c : cases) {
        livello_zoom = c.livello;
        aggiorna_misure_zoom();
        posizione_scorrimento_or = posizione_scorrimento_ve = c.posizione;
        aggiorna_barre_scorrimento();
        EXPECT_EQ(pagina_scorrimento, c.pagina) << c.livello;
        EXPECT_EQ(posizione_massima_scorrimento, c.massima) << c.livello;
        EXPECT_EQ(scostamento_x, c.scostamento) << c.livello;
        EXPECT_EQ(Form1->ScrollBar_or->pageStep(), c.pagina) << c.livello;
        if (c.livello == 1) {
            EXPECT_EQ(posizione_scorrimento_or, 100);
            EXPECT_EQ(scostamento_y, 3);
        } else {
            EXPECT_EQ(scostamento_y,
                      (posizione_scorrimento_ve * (h / 3 - h / passo_griglia)) / c.massima * passo_griglia);
        }
    }
}

TEST_F(ZoomTest, ThePositionsOfTheSheetStayItsOwnWhereTheBarCannotShowThem) {
    livello_zoom = 1;
    aggiorna_misure_zoom();
    aggiorna_barre_scorrimento();
    EXPECT_EQ(posizione_scorrimento_or, 100);
    EXPECT_EQ(Form1->ScrollBar_or->value(), Form1->ScrollBar_or->maximum()); // the bar shows its end

    // The user scrolling the bar sets the sheet's position and moves the drawing.
    livello_zoom = 3;
    aggiorna_misure_zoom();
    posizione_scorrimento_or = 0;
    aggiorna_barre_scorrimento();
    Form1->ScrollBar_or->setValue(20);
    EXPECT_EQ(posizione_scorrimento_or, 20);
    EXPECT_EQ(scostamento_x, (20 * (426 - 160) / 60) * 8);
}

TEST_F(ZoomTest, ZoomStepsAndTheirBounds) {
    zoom_piu();
    EXPECT_EQ(livello_zoom, 4);
    EXPECT_EQ(passo_griglia, 10);
    EXPECT_EQ(Form1->status(1), "     Zoom 2D = 4");
    EXPECT_EQ(verso_zoom, "piu");

    // A position above the largest of the new level is pulled back; below it, it stays.
    posizione_scorrimento_or = 60;
    zoom_meno(); // 4 -> 3: largest 60
    EXPECT_EQ(posizione_scorrimento_or, 60);
    zoom_meno(); // 3 -> 2: largest 40
    EXPECT_EQ(posizione_scorrimento_or, 40);
    EXPECT_EQ(verso_zoom, "meno");
    zoom_meno();
    EXPECT_EQ(livello_zoom, 1);
    EXPECT_EQ(posizione_scorrimento_or, 100);

    // Zoom + from 1 to 2 puts both positions at 0.
    zoom_piu();
    EXPECT_EQ(livello_zoom, 2);
    EXPECT_EQ(posizione_scorrimento_or, 0);
    EXPECT_EQ(posizione_scorrimento_ve, 0);
}

TEST_F(ZoomTest, ZoomPlusAtSixAndZoomMinusAtOneChangeNothingButTheTail) {
    for (int bound : {6, 1}) {
        livello_zoom = bound;
        aggiorna_misure_zoom();
        clear_snapshots();
        Form1->set_status(6, "");
        Form1->set_status(1, "unchanged");
        if (bound == 6)
            zoom_piu();
        else
            zoom_meno();
        EXPECT_EQ(livello_zoom, bound);
        EXPECT_EQ(undo_pending, 0) << "no snapshot at level " << bound;
        EXPECT_TRUE(Azavorra.attrezzatura.empty());
        EXPECT_EQ(Form1->status(1), "unchanged");
        EXPECT_EQ(Form1->status(6), "     Zoom 3D = 3");
    }
}

TEST_F(ZoomTest, ARunOfZoomStepsTakesOneUndoSnapshot) {
    aggiungi_cilindro(1, "A", 10, 20);
    zoom_piu();
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(zoom_annulla, 3);
    const std::string snapshot = Azavorra.attrezzatura.text();
    cilindri[1].set_x(11); // would show in a second snapshot
    zoom_piu();
    zoom_meno();
    zoom_piu();
    EXPECT_EQ(zoom_annulla, 3);
    EXPECT_EQ(Azavorra.attrezzatura.text(), snapshot);

    // During a run a zoom step takes none.
    clear_snapshots();
    simulazione_in_corso = 1;
    zoom_piu();
    simulazione_in_corso = 0;
    EXPECT_EQ(undo_pending, 0);
}

TEST_F(ZoomTest, ZoomIn3DStepsTheFactorWithinItsBounds) {
    vista_3d = 1;
    fattore_zoom_3d = 1.5;
    zoom_piu();
    EXPECT_EQ(fattore_zoom_3d, 2.0);
    EXPECT_EQ(Form1->status(6), "     Zoom 3D = 5");
    Form1->set_status(6, "");
    zoom_piu(); // at 2.0: nothing at all
    EXPECT_EQ(fattore_zoom_3d, 2.0);
    EXPECT_EQ(Form1->status(6), "");
    fattore_zoom_3d = 0.5;
    zoom_meno();
    EXPECT_EQ(fattore_zoom_3d, 0.33);
    zoom_meno();
    EXPECT_EQ(fattore_zoom_3d, 0.33);
    EXPECT_EQ(livello_zoom, 3);
    vista_3d = 0;
}

TEST_F(ZoomTest, ZoomAllOnAnEmptySheetAndOnADrawing) {
    livello_zoom = 2;
    aggiorna_misure_zoom();
    posizione_scorrimento_or = posizione_scorrimento_ve = 30;
    zoom_tutto();
    EXPECT_EQ(livello_zoom, 6);
    EXPECT_EQ(posizione_scorrimento_or, 0);
    EXPECT_EQ(posizione_scorrimento_ve, 0);
    EXPECT_EQ(zoom_tutto_in_corso, 0);
    EXPECT_EQ(undo_pending, 1); // always a snapshot

    // A drawing whose box starts at (30, 40) moves to (7, 7); a PLC timer's label keeps its offset.
    aggiungi_cilindro(1, "A", 30, 40);
    aggiungi_cilindro(2, "B", 60, 50);
    logici[1].set_presente(1);
    logici[1].set_tipo("ton");
    logici[1].set_x(40);
    logici[1].set_y(45);
    etichette_logici[1].set_x(43);
    etichette_logici[1].set_y(44);
    // The user's selection comes back as it was: a lamp left unselected is not deleted by a
    // following Delete, a selected cylinder stays selected.
    lampade[1].set_presente(1);
    lampade[1].set_tipo("plc");
    lampade[1].set_nome("L1");
    lampade[1].set_x(50);
    lampade[1].set_y(45);
    cilindri[2].set_selezionato(1);
    zoom_tutto();
    EXPECT_EQ(lampade[1].get_selezionato(), 0);
    EXPECT_EQ(cilindri[2].get_selezionato(), 1);
    cilindri[2].set_selezionato(0);
    EXPECT_EQ(cilindri[1].get_x(), 7);
    EXPECT_EQ(cilindri[1].get_y(), 7);
    EXPECT_EQ(cilindri[2].get_x(), 37);
    EXPECT_EQ(logici[1].get_x(), 17);
    EXPECT_EQ(etichette_logici[1].get_x(), 20);
    EXPECT_EQ(etichette_logici[1].get_y(), 11);
    EXPECT_EQ(cilindri[1].get_selezionato(), 0);
    EXPECT_EQ(livello_zoom, 6); // 37 units of 20 pixels fit the window
}

// The first vertex of the first line: it moves with the drawing.
std::pair<int, int> primo_vertice() {
    for (int s = 1; s < max_linee; ++s)
        if (linee[s].get_presente() == 1 && tracciati[s].get_numero_vertici() >= 2)
            return {tracciati[s].get_x(1), tracciati[s].get_y(1)};
    ADD_FAILURE() << "no line";
    return {0, 0};
}

// What Verify Circuit says, and the points it marks open, less an offset.
struct Verifica {
    std::vector<int> messaggi;
    std::set<std::pair<int, int>> punti;
};
Verifica verifica(ModalRecorder& modal, int dx = 0, int dy = 0) {
    modal.clear();
    esegui_diagnosi();
    Verifica v{modal.numbers(), {}};
    for (int i = 0; i < max_punti_marcati; ++i)
        if (punti_marcati_usati[i]) v.punti.insert({punti_marcati_x[i] - dx, punti_marcati_y[i] - dy});
    return v;
}

// Zoom All with snap on moves the whole drawing by one offset, snapped so that its reference
// element lands on the grid: every element stays on its lines, Verify finds what it found before,
// and the document saved is the one a plain shift by that offset gives. Each shipped example is a
// case, first brought to its place by a Zoom All with snap off, as a user may have done.
TEST_F(ZoomTest, ZoomAllWithSnapOnKeepsWhatEveryExampleConnects) {
    std::vector<std::filesystem::path> esempi;
    for (const char* cartella : {"/D", "/D3"})
        for (const auto& f : std::filesystem::directory_iterator(std::string(QUORVANE_DATA) + cartella))
            if (f.path().extension().string().starts_with(".pn")) esempi.push_back(f.path());
    std::sort(esempi.begin(), esempi.end());
    for (const std::filesystem::path& esempio : esempi) {
        SCOPED_TRACE(esempio.string());
        const std::string tipo = esempio.extension().string();
        const std::string prima = folder + "/prima" + tipo, dopo = folder + "/dopo" + tipo,
                          atteso = folder + "/atteso" + tipo;
        ASSERT_TRUE(carica_da_percorso(esempio.string()));
        ASSERT_EQ(modo_snap, 0);
        Form1->item("ZoomAll")->trigger();
        ASSERT_TRUE(write_to_file(prima, 0));

        ASSERT_TRUE(carica_da_percorso(prima));
        const auto [x0, y0] = primo_vertice();
        const Verifica verifica_prima = verifica(modal);
        Form1->b_snapClick();
        ASSERT_EQ(modo_snap, 1);
        Form1->item("ZoomAll")->trigger();
        Form1->b_snapClick();
        ASSERT_TRUE(write_to_file(dopo, 0));
        const auto [x1, y1] = primo_vertice();
        const int dx = x1 - x0, dy = y1 - y0;
        const Verifica verifica_dopo = verifica(modal, dx, dy);
        EXPECT_EQ(verifica_dopo.messaggi, verifica_prima.messaggi);
        EXPECT_EQ(verifica_dopo.punti, verifica_prima.punti);

        // The plain shift: the same document moved by the same offset with snap off.
        ASSERT_TRUE(carica_da_percorso(prima));
        seleziona_tutto();
        sposta_tutto(dx, dy);
        deseleziona_tutto();
        ASSERT_TRUE(write_to_file(atteso, 0));
        EXPECT_EQ(read_file(dopo), read_file(atteso)) << "offset " << dx << ", " << dy;
    }
}

TEST_F(ZoomTest, ZoomWindowOnOneLineOnlyTakesTheSnapshot) {
    punto_pressione_x = 80;
    punto_rilascio_x = 85; // the same grid column at 8 pixels
    punto_pressione_y = 80;
    punto_rilascio_y = 400;
    zoom_finestra();
    EXPECT_EQ(livello_zoom, 3);
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(zoom_finestra_in_corso, 0);
}

TEST_F(ZoomTest, GridStylesAndSnap) {
    imposta_griglia("PUNTI");
    EXPECT_EQ(griglia_visibile, 1);
    EXPECT_EQ(tipo_griglia, "PUNTI");
    EXPECT_EQ(Form1->item("Show")->text().toStdString(), "&Hide");
    imposta_griglia("PUNTI");
    EXPECT_EQ(griglia_visibile, 0);
    EXPECT_EQ(Form1->item("Show")->text().toStdString(), "&Show");
    imposta_griglia("PUNTI");
    EXPECT_EQ(griglia_visibile, 1);
    imposta_griglia("LINEE"); // switches without hiding
    EXPECT_EQ(griglia_visibile, 1);
    EXPECT_EQ(tipo_griglia, "LINEE");
    EXPECT_EQ(Form1->item("Show2")->text().toStdString(), "&Hide");
    EXPECT_EQ(Form1->item("Show")->text().toStdString(), "&Show");
    EXPECT_EQ(Form1->item("Linee")->text().toStdString(), "&Lines Mode");

    alterna_snap();
    EXPECT_EQ(modo_snap, 1);
    EXPECT_EQ(modo_snap_comandi, 1);
    alterna_snap();
    EXPECT_EQ(modo_snap, 0);
    EXPECT_EQ(modo_snap_comandi, 0);
}

TEST_F(ZoomTest, UndoReturnsToTheZoomAndScrollOfTheSnapshot) {
    aggiungi_cilindro(1, "A", 10, 20);
    livello_zoom = 4;
    aggiorna_misure_zoom();
    posizione_scorrimento_or = 50;
    posizione_scorrimento_ve = 20;
    aggiorna_barre_scorrimento();
    salva_attrezzatura("uso_undo");
    cilindri[1].set_x(30);
    zoom_piu(); // pending: no new snapshot
    zoom_piu();
    posizione_scorrimento_or = 10;
    ripristina_undo();
    EXPECT_EQ(livello_zoom, 4);
    EXPECT_EQ(posizione_scorrimento_or, 50);
    EXPECT_EQ(posizione_scorrimento_ve, 20);
    EXPECT_EQ(cilindri[1].get_x(), 10);
}

// A started program with the shipped catalogues and cells, as the user finds it.
class ZoomCommands : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        copy_shipped({"A", "C", "D3"});
        start_shown(1400, 900);
    }
    void TearDown() override {
        simulazione_in_corso = 0;
        esempio_in_corso = 0;
        vista_3d = 0;
        AppTest::TearDown();
    }
    // The zoom commands the user can reach: a View menu item only while the menu is on.
    static std::string raggiungibili() {
        const bool menu = Form1->is_enabled("Visualizza") && Form1->is_enabled("Zoom");
        std::string nomi;
        for (const std::string n :
             {"b_zoom_piu", "b_zoom_meno", "Zoom_piu", "Zoom_meno", "b_zoom_all", "ZoomAll"})
            if (Form1->is_enabled(n) && (n.starts_with("b_") || menu)) nomi += (nomi.empty() ? "" : " ") + n;
        return nomi;
    }
};

// The zoom commands are set by what changes them, never by the tick: each step leaves them as the
// sheet needs them, and the tick after it changes nothing. While a line is drawn they are all off,
// in either view and across a run; a line command pending when an example opens ends there. Zoom
// All stays locked with the other editing commands under an example whose run a check refused,
// whatever asks the zoom commands' rule.
TEST_F(ZoomCommands, EachStepSetsThemAndTheTickLeavesThem) {
    const std::string tutti = "b_zoom_piu b_zoom_meno Zoom_piu Zoom_meno b_zoom_all ZoomAll";
    const std::string nessuno;
    const std::string del_3d = "Zoom_piu Zoom_meno"; // the menu's steps zoom the cell
    const std::string sotto_esempio_2d = "b_zoom_piu b_zoom_meno";

    // The first cell with a base actuator its circuit lacks: the start check refuses its run.
    const std::string cella_file = join_path(join_path(folder, "D3"), "1.pn2");
    std::string cella = read_file(cella_file);
    const std::string riga = "1; R1 ;cilindrico;des;A;mobile;90;oraria;B;";
    ASSERT_NE(cella.find(riga), std::string::npos);
    cella.replace(cella.find(riga), riga.size(), "1; R1 ;cilindrico;des;A;mobile;90;oraria;Q;");
    write_file(cella_file, cella);

    const auto linea = [] { Form1->item("Line")->trigger(); };
    const auto esempio_rifiutato = [this] {
        modal.replies = {answer_no};
        Form1->item("uno_2D")->trigger();
        ASSERT_EQ(esempio_in_corso, 1);
        ASSERT_EQ(simulazione_in_corso, 0);
    };
    const auto chiudi = [this] {
        modal.replies = {answer_no};
        Form1->item("Chiudi1")->trigger();
    };
    const auto vertice = [](int Y) { return [Y] { click_on_sheet(ss_left, 200, Y); }; };
    const auto fine = [] { click_on_sheet(ss_right, 200, 240); };
    // Start or Stop, and the run then going or not.
    const auto avvio = [](u8 in_corso) {
        return [in_corso] {
            Form1->tool_button("b_sim")->click();
            ASSERT_EQ(simulazione_in_corso, in_corso);
        };
    };
    struct Passo {
        const char* cosa;
        std::function<void()> fai;
        std::string attesi;
    };
    const struct {
        const char* caso;
        std::vector<Passo> passi;
    } casi[] = {
        {"a line drawn in 2D",
         {{"Line", linea, nessuno},
          {"a vertex", vertice(160), nessuno},
          {"another", vertice(240), nessuno},
          {"right press", fine, tutti}}},
        {"a line given up before its first vertex", {{"Line", linea, nessuno}, {"right press", fine, tutti}}},
        {"a line with every slot in use",
         {{"Line", linea, nessuno},
          {"left press",
           [&] {
               for (int l = 1; l < max_linee; ++l)
                   linee[static_cast<size_t>(l)].set_presente(1);
               vertice(160)();
           },
           tutti}}},
        {"a line in the 3D view",
         {{"3D view", [] { Form1->Pul_3DClick(); }, del_3d},
          {"Line", linea, nessuno},
          {"right press", fine, del_3d},
          {"2D view", [] { Form1->Pul_2DClick(); }, tutti}}},
        {"a run started and stopped while a line is drawn",
         {{"a circuit opened",
           [this] {
               modal.replies = {answer_no};
               ASSERT_TRUE(carica_pn2(0, std::string(QUORVANE_FIXTURES) + "/sim_semi_automatic.pn2"));
           },
           tutti},
          {"Line", linea, nessuno},
          {"run", avvio(1), nessuno},
          {"stop", avvio(0), nessuno},
          {"right press", fine, tutti}}},
        {"a cell example whose run a check refuses",
         {{"opened in 2D", esempio_rifiutato, sotto_esempio_2d},
          {"the zoom commands' rule asked", comandi_dello_zoom, sotto_esempio_2d},
          {"closed", chiudi, tutti}}},
        {"a line pending when a cell example whose run a check refuses opens",
         {{"Line", linea, nessuno},
          {"a vertex", vertice(160), nessuno},
          {"the example opened in 2D", esempio_rifiutato, sotto_esempio_2d},
          {"right press", fine, sotto_esempio_2d},
          {"closed", chiudi, tutti},
          {"a press", vertice(160), tutti}}},
    };
    for (const auto& c : casi)
        for (const Passo& p : c.passi) {
            SCOPED_TRACE(std::string(c.caso) + ": " + p.cosa);
            p.fai();
            EXPECT_EQ(raggiungibili(), p.attesi);
            Form1->Timer1Timer();
            EXPECT_EQ(raggiungibili(), p.attesi) << "after a tick";
        }
}

// The status bar's "Zoom 2D" panel names the 2D view's level wherever it is written: the re-layout
// after a resize in the 3D view (which holds level 3) included, and over a cell example played in
// the 3D view, whose 2D level is the one it was read at, not the one the document kept aside.
class TwoDPanel : public ZoomCommands, public ::testing::WithParamInterface<size_t> {
  public:
    struct Passo {
        const char* cosa;
        std::function<void(TwoDPanel&)> fai;
        int livello;
    };
    struct Caso {
        const char* caso;
        std::vector<Passo> passi;
    };
    static const std::vector<Caso>& casi() {
        const auto redimensiona = [](int larghezza, int altezza) {
            return [=](TwoDPanel&) {
                Form1->resize(larghezza, altezza);
                QCoreApplication::processEvents();
                Form1->Timer1Timer();
                ASSERT_EQ(larghezza_finestra, Form1->Width());
            };
        };
        const auto esempio = [](const char* voce) {
            return [voce](TwoDPanel& t) {
                t.modal.replies = {answer_no};
                Form1->item(voce)->trigger();
            };
        };
        static const std::vector<Caso> c = {
            {"a resize in the 3D view",
             {{"Zoom + to 4", [](TwoDPanel&) { zoom_to(4); }, 4},
              {"3D view", [](TwoDPanel&) { Form1->Pul_3DClick(); }, 4},
              {"resized", redimensiona(1024, 768), 4},
              {"and back", redimensiona(1400, 900), 4},
              {"2D view", [](TwoDPanel&) { Form1->Pul_2DClick(); }, 4}}},
            {"a cell example in the 3D view over a document that kept another level aside",
             {{"Zoom + to 4", [](TwoDPanel&) { zoom_to(4); }, 4},
              {"3D view and back", [](TwoDPanel&) { Form1->Pul_3DClick(), Form1->Pul_2DClick(); }, 4},
              {"Zoom + to 5", [](TwoDPanel&) { zoom_to(5); }, 5},
              {"the example opened", esempio("uno_3D"), 3},
              {"resized", redimensiona(1024, 768), 3},
              {"and back", redimensiona(1400, 900), 3},
              {"closed", esempio("Chiudi1"), 5}}},
        };
        return c;
    }
};

TEST_P(TwoDPanel, NamesTheTwoDViewsLevelAcrossAResize) {
    const Caso& c = casi()[GetParam()];
    for (const Passo& p : c.passi) {
        SCOPED_TRACE(std::string(c.caso) + ": " + p.cosa);
        p.fai(*this);
        EXPECT_EQ(Form1->status(1), "     Zoom 2D = " + std::to_string(p.livello));
    }
}

INSTANTIATE_TEST_SUITE_P(EachCase, TwoDPanel, ::testing::Range<size_t>(0, TwoDPanel::casi().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             return nome_di_test(TwoDPanel::casi()[i.param].caso);
                         });

} // namespace
