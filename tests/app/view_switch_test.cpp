// The switch between the 2D and 3D views, the view directions, the 3D display commands and the
// 3D background dialog, through the main window.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

#include "app/file_commands.h"
#include "app/main_window.h"
#include "app/settings_files.h"
#include "app/view_switch.h"
#include "app/zoom_geometry.h"
#include "cell/projection.h"
#include "docframe_fixture.h"
#include "document/open.h"
#include "document/save.h"
#include "document/undo.h"
#include "elements/cell/background_3d_form.h"
#include "elements/plc/plc_apply.h"
#include "model/store.h"
#include "platform/colours.h"
#include "platform/paths.h"
#include "platform/window_size.h"
#include "sheet/globals.h"
#include "simulation/control/run_tick.h"
#include "simulation/engine/run_state_reset.h"
#include "test_support.h"

namespace {

class ViewSwitch : public DocframeTest {
  protected:
    void SetUp() override {
        DocframeTest::SetUp();
        direzione_vista = "3d";
        osservatore_x = osservatore_y = osservatore_z = 100000;
    }
    static int immagine(const char* nome) { return Form1->tool_button(nome)->property("ImageIndex").toInt(); }
    // A 2D view at zoom level 5, scrolled, with snap off and the dots grid.
    static void foglio_2d_scorso() {
        livello_zoom = 5;
        aggiorna_misure_zoom();
        posizione_scorrimento_or = 37;
        posizione_scorrimento_ve = 12;
        aggiorna_barre_scorrimento();
        modo_snap = 0;
        imposta_griglia("PUNTI");
    }
};

TEST_F(ViewSwitch, EachViewEnablesItsOwnCommands) {
    struct Comando {
        const char* nome;
        bool in_2d, in_3d;
    };
    const Comando comandi[] = {
        {"b_open_2", true, false},    {"b_save_3", true, false},    {"b_copy", true, false},
        {"b_cut", true, false},       {"b_modifica", true, false},  {"b_sel_all", true, false},
        {"b_ridisegna", true, false}, {"b_zoom_all", true, false},  {"b_gri", true, false},
        {"b_snap", true, false},      {"b_color", true, false},     {"b_lin", true, false},
        {"b_zoom_piu", true, false},  {"b_zoom_meno", true, false}, {"b_color_3D", false, true},
        {"b_lin_3", false, true},     {"tridime_2", false, true},   {"tridime", false, true},
        {"sop_2", false, true},       {"sop", false, true},         {"z_piu_3d", false, true},
        {"z_meno_3d", false, true},   {"scroll_3", false, false}, // the oblique view has no scroll icon
        {"ZoomAll", true, false}, // the menu item goes with its button
    };
    Form1->Pan_3DClick();
    for (const Comando& c : comandi)
        EXPECT_EQ(Form1->is_enabled(c.nome), c.in_3d) << c.nome << " in 3D";
    EXPECT_TRUE(Form1->ScrollBar_or->isHidden());
    EXPECT_TRUE(Form1->ScrollBar_ve->isHidden());
    EXPECT_EQ(Form1->Pan_3D->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(Form1->Pan_2D->palette().color(QPalette::Window), QColor(Qt::blue));
    EXPECT_EQ(immagine("Pul_2D"), 88);
    EXPECT_EQ(immagine("Pul_3D"), 86);

    Form1->Pan_2DClick();
    for (const Comando& c : comandi)
        EXPECT_EQ(Form1->is_enabled(c.nome), c.in_2d) << c.nome << " in 2D";
    EXPECT_FALSE(Form1->ScrollBar_or->isHidden());
    EXPECT_EQ(Form1->Pan_2D->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(immagine("Pul_2D"), 85);
    EXPECT_EQ(immagine("Pul_3D"), 87);

    // Back in 2D during a run only the zoom buttons and the dots grid button come back.
    Form1->Pan_3DClick();
    simulazione_in_corso = 1;
    Form1->Pul_2DClick();
    EXPECT_TRUE(Form1->is_enabled("b_gri"));
    EXPECT_TRUE(Form1->is_enabled("b_zoom_piu"));
    EXPECT_FALSE(Form1->is_enabled("b_copy"));
    simulazione_in_corso = 0;
}

TEST_F(ViewSwitch, TheWayThereAndBackGivesTheTwoDViewBackAsItWas) {
    foglio_2d_scorso();
    const StatoBarre barre = stato_barre();
    const int scostamento_x_2d = scostamento_x, scostamento_y_2d = scostamento_y;
    ASSERT_GT(scostamento_x_2d, 0);

    Form1->Pul_3DClick();
    EXPECT_EQ(vista_3d, 1);
    EXPECT_EQ(livello_zoom, 3);
    EXPECT_EQ(passo_griglia, 8);
    EXPECT_EQ(modulo_griglia, 32);
    EXPECT_EQ(scostamento_x, 0);
    EXPECT_EQ(scostamento_y, 0);
    EXPECT_EQ(posizione_scorrimento_or, 0);
    EXPECT_EQ(modo_snap, 1);
    EXPECT_EQ(tipo_griglia, "LINEE");
    EXPECT_EQ(griglia_visibile, 1); // the dots grid was shown: the lines grid is now
    fattore_zoom_3d = 2.0;
    Form1->Pul_3DClick(); // a second switch changes nothing
    EXPECT_EQ(fattore_zoom_3d, 2.0);

    Form1->Pul_2DClick();
    EXPECT_EQ(vista_3d, 0);
    EXPECT_EQ(livello_zoom, 5);
    EXPECT_EQ(passo_griglia, 15);
    const StatoBarre dopo = stato_barre();
    EXPECT_EQ(dopo.posizione_or, barre.posizione_or);
    EXPECT_EQ(dopo.posizione_ve, barre.posizione_ve);
    EXPECT_EQ(dopo.pagina_or, barre.pagina_or);
    EXPECT_EQ(dopo.limite, barre.limite);
    EXPECT_EQ(Form1->ScrollBar_or->value(), barre.posizione_or);
    EXPECT_EQ(Form1->ScrollBar_or->pageStep(), barre.pagina_or);
    EXPECT_EQ(scostamento_x, scostamento_x_2d);
    EXPECT_EQ(scostamento_y, scostamento_y_2d);
    EXPECT_EQ(modo_snap, 0);
    EXPECT_EQ(tipo_griglia, "PUNTI");
    EXPECT_EQ(griglia_visibile, 1);
    EXPECT_EQ(immagine("b_gri"), 75);
    EXPECT_EQ(immagine("b_lin"), 77);
    EXPECT_EQ(Form1->item("Show")->text(), "&Hide");
    EXPECT_EQ(fattore_zoom_3d, 1.0);

    Form1->Pul_3DClick(); // the 3D zoom factor waited in 2D
    EXPECT_EQ(fattore_zoom_3d, 2.0);
    fattore_zoom_3d = 1.0;
    Form1->Pul_2DClick();

    // A lines grid shown in 2D is hidden in 3D and shown again back in 2D.
    imposta_griglia("PUNTI"); // hides the dots
    imposta_griglia("LINEE");
    Form1->Pul_3DClick();
    EXPECT_EQ(griglia_visibile, 0);
    Form1->Pul_2DClick();
    EXPECT_EQ(tipo_griglia, "LINEE");
    EXPECT_EQ(griglia_visibile, 1);
    EXPECT_EQ(immagine("b_gri"), 74);
    EXPECT_EQ(immagine("b_lin"), 76);
}

TEST_F(ViewSwitch, EveryWayIntoTheThreeDViewForcesZoomLevelThree) {
    // The oblique view and the view from above chosen in 2D go through the whole switch, so
    // the way back finds the 2D settings saved.
    void (TForm1::*vie[])() = {&TForm1::Pan_3DClick,         &TForm1::Pul_3DClick,    &TForm1::Vista3D1Click,
                               &TForm1::Vistadallalto1Click, &TForm1::tridime_2Click, &TForm1::sopClick};
    for (auto via : vie) {
        foglio_2d_scorso();
        (Form1->*via)();
        EXPECT_EQ(vista_3d, 1);
        EXPECT_EQ(livello_zoom, 3);
        EXPECT_EQ(passo_griglia, 8);
        EXPECT_TRUE(Form1->ScrollBar_or->isHidden());
        EXPECT_FALSE(Form1->is_enabled("b_copy"));
        Form1->Pan_2DClick();
        EXPECT_EQ(livello_zoom, 5);
        EXPECT_EQ(posizione_scorrimento_or, 37);
        EXPECT_EQ(modo_snap, 0);
        imposta_griglia("PUNTI"); // hide it for the next round
    }
    // The PLC dialog's wired push-button OK switches first, even when it refuses.
    ok_nuovo_pulsante_cablato({});
    EXPECT_EQ(vista_3d, 1);
    EXPECT_EQ(livello_zoom, 3);
}

// Zoom All works on the 2D sheet only: from the 3D view it must leave the drawing, the zoom
// level and the status bar as they were (its snapped shift used to tear the lines off the motors).
TEST_F(ViewSwitch, ZoomAllInTheThreeDViewLeavesTheDocumentAndTheZoomAlone) {
    const std::string prima = folder + "/prima.pn2", dopo = folder + "/dopo.pn2";
    for (const char* esempio : {"5.pn2", "6.pn2"}) { // Demo 3D cells driven by a circuit
        SCOPED_TRACE(esempio);
        ASSERT_TRUE(carica_da_percorso(std::string(QUORVANE_DATA) + "/D3/" + esempio));
        foglio_2d_scorso();
        Form1->set_status(1, "     Zoom 2D = 5");
        ASSERT_TRUE(write_to_file(prima, 0));
        clear_snapshots();

        Form1->Pul_3DClick();
        Form1->item("ZoomAll")->trigger();
        Form1->b_zoom_allClick();
        EXPECT_EQ(livello_zoom, 3);
        EXPECT_EQ(fattore_zoom_3d, 1.0);
        EXPECT_EQ(undo_pending, 0);
        Form1->Pul_2DClick();

        EXPECT_EQ(livello_zoom, 5);
        EXPECT_EQ(posizione_scorrimento_or, 37);
        EXPECT_EQ(Form1->status(1), "     Zoom 2D = 5");
        ASSERT_TRUE(write_to_file(dopo, 0));
        EXPECT_EQ(read_file(dopo), read_file(prima));
        imposta_griglia("PUNTI"); // hide it for the next round
    }
}

TEST_F(ViewSwitch, ViewDirectionsSetTheObserverAndTheScrollButton) {
    struct Caso {
        void (TForm1::*comando)();
        const char* direzione;
        double x, y, z;
        bool scroll, icona; // scroll_3 enabled; a shown scroll icon stays
    };
    const Caso casi[] = {
        // The view from above passes through the oblique view, which hides the icon.
        {&TForm1::sopClick, "z_men", 0, 0, 100000, true, false},
        {&TForm1::sotClick, "z_piu", 0, 0, -100000, true, true},
        {&TForm1::sinClick, "x_piu", -100000, 0, 0, true, true},
        {&TForm1::desClick, "x_men", 100000, 0, 0, true, true},
        {&TForm1::dieClick, "y_piu", 0, -100000, 0, true, true},
        {&TForm1::davClick, "y_men", 0, 100000, 0, true, true},
        {&TForm1::tridimeClick, "3d", 100000, 100000, 100000, false, false},
    };
    Form1->Pan_3DClick();
    for (const Caso& c : casi) {
        Form1->mirino->show();
        (Form1->*c.comando)();
        EXPECT_EQ(direzione_vista, c.direzione);
        EXPECT_EQ(osservatore_x, c.x) << c.direzione;
        EXPECT_EQ(osservatore_y, c.y) << c.direzione;
        EXPECT_EQ(osservatore_z, c.z) << c.direzione;
        EXPECT_EQ(Form1->is_enabled("scroll_3"), c.scroll) << c.direzione;
        EXPECT_EQ(!Form1->mirino->isHidden(), c.icona) << c.direzione;
    }
    EXPECT_EQ(immagine("tridime_2"), 95);
    Form1->sopClick();
    EXPECT_EQ(immagine("sop_2"), 97);
    EXPECT_EQ(immagine("tridime_2"), 90);

    // An axis command in 2D only prepares the direction.
    Form1->Pan_2DClick();
    Form1->davClick();
    EXPECT_EQ(vista_3d, 0);
    EXPECT_EQ(direzione_vista, "y_men");
    modal.clear();
    imposta_direzione_vista("obliqua");
    EXPECT_EQ(modal.numbers(), std::vector<int>{395});
    EXPECT_EQ(direzione_vista, "y_men");
}

TEST_F(ViewSwitch, ZoomStepsAndDisplayCommandsOfTheThreeDView) {
    Form1->Pan_3DClick();
    // The main window's zoom-out stops at exactly 0.33; the floating panel's steps go on.
    fattore_zoom_3d = 0.5;
    origine_vista_3d_x = 10;
    Form1->b_zoom_menoClick();
    EXPECT_EQ(fattore_zoom_3d, 0.33);
    EXPECT_EQ(origine_vista_3d_x, 250);
    EXPECT_EQ(Form1->status(6), "     Zoom 3D = 1");
    Form1->b_zoom_menoClick();
    EXPECT_EQ(fattore_zoom_3d, 0.33);
    Form1->_zoom_menClick();
    EXPECT_EQ(fattore_zoom_3d, 0.25);
    Form1->b_zoom_menoClick();
    EXPECT_EQ(fattore_zoom_3d, 0.2);
    fattore_zoom_3d = 1.0;

    // The scroll icon sits over the cell's origin, its centre on the grid of modules nearest to
    // the origin's mark (250, 295).
    Form1->mirino->resize(40, 40);
    posiziona_icona_scroll();
    EXPECT_EQ(Form1->mirino->pos(), QPoint(224 - 20, 280 - 20));

    // The scroll icon needs the axes; hiding the axes hides it.
    Form1->sopClick();
    assi_3d_visibili = 0;
    Form1->scroll_3Click();
    EXPECT_EQ(assi_3d_visibili, 1);
    EXPECT_FALSE(Form1->mirino->isHidden());
    EXPECT_EQ(Form1->tool_button("scroll_3")->toolTip(), "Hide Scroll Icon");
    Form1->assiClick();
    EXPECT_EQ(assi_3d_visibili, 0);
    EXPECT_TRUE(Form1->mirino->isHidden());
    Form1->assiClick();
    EXPECT_EQ(assi_3d_visibili, 1);
    EXPECT_TRUE(Form1->mirino->isHidden());

    // The reference grid in both languages.
    griglia_3d_visibile = 0;
    Form1->b_lin_3Click();
    EXPECT_EQ(griglia_3d_visibile, 1);
    EXPECT_EQ(immagine("b_lin_3"), 76);
    EXPECT_EQ(Form1->item("griglia_3")->text(), "Hide Grid");
    lingua_corrente = "Italiano";
    Form1->griglia_3Click();
    EXPECT_EQ(griglia_3d_visibile, 0);
    EXPECT_EQ(immagine("b_lin_3"), 77);
    EXPECT_EQ(Form1->tool_button("b_lin_3")->toolTip(), "Mostra Griglia");
    lingua_corrente = "Inglese";
}

TEST_F(ViewSwitch, TheSwitchOrdersTheCellAsItStands) {
    cilindri_3d[7].set_asse("base");
    cilindri_3d[7].set_tipo("scarico");
    ordine_disegno_3d[1] = {"tra", "99"}; // stale
    Form1->Pan_3DClick();
    EXPECT_EQ(ordine_disegno_3d[1], (coppia_testi{"sca", "7"}));
    EXPECT_EQ(ordine_disegno_3d[2], (coppia_testi{"", "0"}));
}

TEST_F(ViewSwitch, TheOrderFollowsTheCellOnOpenNewAndTheFirstTick) {
    auto kinds = [] {
        std::vector<std::string> k;
        for (int i = 1; i < max_ordine_disegno_3d && !ordine_disegno_3d[static_cast<size_t>(i)].first.empty();
             ++i)
            k.push_back(ordine_disegno_3d[static_cast<size_t>(i)].first);
        std::sort(k.begin(), k.end());
        return k;
    };
    ASSERT_TRUE(carica_da_percorso(std::string(QUORVANE_FIXTURES) + "/cell.pn2"));
    EXPECT_EQ(kinds(), (std::vector<std::string>{"ali", "rot", "sca", "tra"}));

    ordine_disegno_3d[1] = {"tra", "299"}; // stale
    prepara_primo_tick();
    EXPECT_EQ(kinds(), (std::vector<std::string>{"ali", "rot", "sca", "tra"}));
    azzera_stato_simulazione();

    mark_document_saved();
    nuova_attrezzatura();
    EXPECT_EQ(ordine_disegno_3d[1], (coppia_testi{"", "0"}));
}

TEST_F(ViewSwitch, TheOuterSizeIsTheOneTheZoomCentreUses) {
    EXPECT_EQ(main_window_size(), QSize(Form1->Width(), Form1->Height()));
    EXPECT_EQ(Form1->Width(), Form1->width());
    EXPECT_EQ(Form1->Height(), Form1->client->height() + window_chrome_height);
    Form1->resize(900, 640);
    QCoreApplication::processEvents();
    EXPECT_EQ(main_window_size(), QSize(Form1->Width(), Form1->Height()));
    EXPECT_EQ(main_window_size().width(), 900);
}

TEST_F(ViewSwitch, TheBackgroundDialogSetsBothColoursAndKeepsThemWhenAsked) {
    const std::string file = folder + "/C/xxx.exe";
    colore_sfondo_3d = colore_contrasto_3d = Qt::black;
    colori3->FormActivate();
    EXPECT_TRUE(colori3->bottone("nero")->isChecked());
    EXPECT_FALSE(colori3->salva_colore_3->isChecked());

    // Unticked: this run only.
    write_file(file, "verde\r\n");
    colori3->bottone("azzurro")->setChecked(true);
    colori3->Button2Click();
    EXPECT_EQ(colore_sfondo_3d, colour_from_tcolor(0xF0CAA6));
    EXPECT_EQ(colore_contrasto_3d, colour_from_tcolor(0xFF0000));
    EXPECT_EQ(read_file(file), "verde\r\n");
    EXPECT_TRUE(colori3->isHidden());

    // Ticked: the tag, "sky" for sky blue, and the next start reads it back.
    colori3->FormActivate();
    EXPECT_TRUE(colori3->bottone("azzurro")->isChecked());
    colori3->salva_colore_3->setChecked(true);
    colori3->bottone("win")->setChecked(true);
    colori3->Button2Click();
    EXPECT_EQ(read_file(file), "win\r\n");
    EXPECT_EQ(colore_sfondo_3d, colour_from_name("clBtnFace"));
    colori3->bottone("azzurro")->setChecked(true);
    colori3->Button2Click();
    EXPECT_EQ(read_file(file), "sky\r\n");
    colore_sfondo_3d = colore_contrasto_3d = Qt::black;
    leggi_sfondo_3d();
    EXPECT_EQ(colore_sfondo_3d, colour_from_tcolor(0xF0CAA6));
    EXPECT_EQ(colore_contrasto_3d, colour_from_tcolor(0xFF0000));

    // Cancel changes nothing; a missing file or an unknown tag keeps the colours.
    colori3->bottone("rosso")->setChecked(true);
    colori3->Button1Click();
    EXPECT_EQ(colore_sfondo_3d, colour_from_tcolor(0xF0CAA6));
    for (const char* riga : {"Sky\r\n", "sky \r\n", ""}) {
        write_file(file, riga);
        leggi_sfondo_3d();
        EXPECT_EQ(colore_sfondo_3d, colour_from_tcolor(0xF0CAA6)) << riga;
    }
    remove_file(file);
    leggi_sfondo_3d();
    EXPECT_EQ(colore_sfondo_3d, colour_from_tcolor(0xF0CAA6));
}

TEST(ShippedSettings, TheThreeDBackgroundStartsBlackWithASilverGrid) {
    EXPECT_EQ(read_file(std::string(QUORVANE_DATA) + "/C/xxx.exe"), "nero\r\n");
}

} // namespace
