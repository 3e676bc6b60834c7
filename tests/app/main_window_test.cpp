// The main window's language switch, component panels and handles, and command wiring.
#include <QImage>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <functional>
#include <map>
#include <vector>

#include "app/captions.h"
#include "app/component_panels.h"
#include "sheet/globals.h"
#include "app/main_window.h"
#include "app/panel_glyphs.h"
#include "app/menu_table.h"
#include "app/settings_files.h"
#include "app/startup.h"
#include "app/status_panel.h"
#include "drawing/redraw.h"
#include "elements/actuators/new_cylinder_form.h"
#include "app_fixture.h"
#include "model/store.h"
#include "platform/paths.h"
#include "app/run_panels.h"
#include "simulation/control/run_control.h"
#include "test_support.h"

// Fixture that starts the program with the symbol set read from rrr.exe as "Europa". The helpers
// read an item's caption, a tool button's tooltip, and the raw contents of a settings file in the
// C subfolder.
class MainWindowTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        write_setting("rrr.exe", "Europa\r\n");
        create_forms();
        Form1->show(); // lays the client out: tool bar above, status bar at the foot
        avvia_programma();
        modal.clear();
    }
    std::string caption(const char* name) { return Form1->item(name)->text().toStdString(); }
    std::string hint(const char* name) { return Form1->tool_button(name)->toolTip().toStdString(); }
    std::string setting(const char* file) { return read_file(join_path(join_path(folder, "C"), file)); }
};

TEST_F(MainWindowTest, ALanguageCommandRecaptionsEveryItemAndHintAndIsStored) {
    // The status text is set before the switch, so the switch must translate the "File Name"
    // prefix while keeping "prova.pn2".
    Form1->set_status(0, "     File Name: prova.pn2");
    // With this labelling, status panel 4 ends in "Literal mode" in English and "modo Letterale"
    // in Italian.
    etichettatura_contatti = "letterale";
    for (const char* language : {"Italiano", "Inglese"}) {
        const bool en = std::string(language) == "Inglese";
        if (en)
            Form1->EnglishClick();
        else
            Form1->ItalianClick();
        for (int i = 0; i < menu_entry_count; ++i) {
            const MenuEntry& e = menu_entries[i];
            // Scroll1 is then captioned by the scroll icon's state.
            if ((e.flags & menu_state) || std::string(e.name) == "Scroll1") continue;
            // Kept items show their creation text, which is the English one, in both languages.
            const char* expected = (e.flags & menu_kept) || en ? e.english : e.italian;
            EXPECT_EQ(Form1->item(e.name)->text().toStdString(), expected) << e.name << " in " << language;
        }
        for (int i = 0; i < tool_bar_hint_count; ++i) {
            const HintEntry& h = tool_bar_hints[i];
            EXPECT_EQ(hint(h.name), en ? h.english : h.italian) << h.name << " in " << language;
        }
        EXPECT_EQ(Form1->status(0), std::string(en ? "     File Name: " : "     Nome File: ") + "prova.pn2");
        EXPECT_EQ(Form1->status(4), en ? "      Electric Symbols:  Europe - Literal mode "
                                       : "      Simboli Elettrici:  Europa - modo Letterale");
        // Each switch writes the language's own name, "Italiano" or "Inglese", followed by "\r\n",
        // to nnn.exe, and leaves the symbol-set file alone.
        EXPECT_EQ(setting("nnn.exe"), std::string(language) + "\r\n");
        EXPECT_EQ(setting("rrr.exe"), "Europa\r\n");
    }
}

// The menu bar takes the changes of its menus as one, before the next paint: once the events
// have run, every title of the new language has its room, in order.
TEST_F(MainWindowTest, TheMenuBarMakesRoomForTheTitlesOfTheNewLanguage) {
    QMenuBar* bar = Form1->menuBar();
    for (const char* language : {"Italiano", "Inglese"}) {
        SCOPED_TRACE(language);
        if (std::string(language) == "Inglese")
            Form1->EnglishClick();
        else
            Form1->ItalianClick();
        // processEvents runs the deferred relayout of the menu bar before any geometry is read.
        QCoreApplication::processEvents();
        int right = -1;
        for (QAction* a : bar->actions()) {
            if (!a->isVisible()) continue;
            const QRect r = bar->actionGeometry(a);
            // The '&' mnemonic markers are not drawn, so only the visible title is measured.
            const QString title = QString(a->text()).remove('&');
            EXPECT_GE(r.width(), bar->fontMetrics().horizontalAdvance(title)) << title.toStdString();
            // Each visible title must start strictly right of where the previous one ended: no
            // overlap, and left-to-right order.
            EXPECT_GT(r.left(), right) << title.toStdString();
            right = r.right();
        }
    }
}

// In Italian the relay is "Relè" in the menu and in both panel hints, and some captions stay as
// created. The Europe and USA items alone change their wording to "… mode" in English.
TEST_F(MainWindowTest, KeptItemsStayAsDesignedAndTheRelayHasOneSpelling) {
    Form1->ItalianClick();
    EXPECT_EQ(caption("lampone"), "Spia Luminosa");
    EXPECT_EQ(caption("Report1"), "&Report");
    EXPECT_EQ(caption("Coil"), "&Relè");
    EXPECT_EQ(hint("b_rele"), "Relè");
    EXPECT_EQ(hint("b_rele_USA"), "Relè");
    EXPECT_EQ(caption("Europe"), "&Europa");
    Form1->EnglishClick();
    EXPECT_EQ(caption("Europe"), "&Europe mode");
    EXPECT_EQ(caption("USA"), "&US mode");
}

// Each menu's separators, named by the item they follow; a menu not listed has none.
TEST_F(MainWindowTest, SeparatorsStandOnlyWhereEachMenuPutsThem) {
    // Menu object name mapped to the items that separators follow, in order.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"Pneumatic", {"Junction", "Timer", "Sequencer1"}},
        {"Electric", {"giunzione_e", "logic_e", "menu_motore"}},
        {"PLC", {"prog_princ", "giunzione_plc", "operazione_plc", "pulsante_plc", "chiamata_blocco_plc"}},
        {"ambiente3", {"Scarico1", "Lampada1", "Contator1", "Scroll1", "Zoom2"}},
        {"Europe", {"iec"}},
    };
    // Unnamed menus are skipped. For the others, each separator records the name of the last
    // non-separator before it, so a separator at the top would record an empty name.
    for (QMenu* menu : Form1->findChildren<QMenu*>()) {
        if (menu->objectName().isEmpty()) continue;
        std::vector<std::string> after;
        QString previous;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                after.push_back(previous.toStdString());
            else
                previous = a->objectName();
        }
        const auto it = expected.find(menu->objectName().toStdString());
        EXPECT_EQ(after, it == expected.end() ? std::vector<std::string>{} : it->second)
            << menu->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, StateDependentCaptionsFollowTheirState) {
    struct Case {
        u8 grid, snap, rulers;
        const char* show;
        const char* sub_snap;
        const char* show1;
    };
    // Each case sets grid, snap and rulers the opposite way. ItalianClick recaptions from the
    // current flags: a visible grid reads "&Nascondi", an active snap "&Rimuovi", and so on.
    const Case cases[] = {
        {1, 1, 0, "&Nascondi", "&Rimuovi", "&Mostra"},
        {0, 0, 1, "&Mostra", "&Imposta", "&Nascondi"},
    };
    for (const Case& c : cases) {
        griglia_visibile = c.grid;
        tipo_griglia = "PUNTI";
        modo_snap = c.snap;
        righelli_visibili = c.rulers;
        Form1->ItalianClick();
        EXPECT_EQ(caption("Show"), c.show);
        EXPECT_EQ(caption("Show2"), c.show); // both items, whatever the style
        EXPECT_EQ(caption("sub_snap"), c.sub_snap);
        EXPECT_EQ(caption("Show1"), c.show1);
    }
    // Puts the grid and snap flags back to off after the loop.
    griglia_visibile = 0;
    modo_snap = 0;
}

// With no symbol set, a language command falls back to "USA", saves it, and shows only "US" in
// status panel 4, without a labelling mode.
TEST_F(MainWindowTest, AnEmptySymbolSetBecomesUSAfterALanguageCommand) {
    regione.clear();
    Form1->EnglishClick();
    EXPECT_EQ(regione, "USA");
    EXPECT_EQ(setting("rrr.exe"), "USA\r\n");
    EXPECT_EQ(Form1->status(4), "      Electric Symbols:  US");
}

// The addresses glyph shows an input's address as both languages write it, I0.0 (the Italian
// program too names inputs I and outputs Q). The solenoid glyph follows each change of its
// setting, back and forth.
TEST_F(MainWindowTest, TheAddressesAndSolenoidGlyphsFollowTheirSettings) {
    // Icons are rendered at 20 px and compared as images. The reference for the addresses glyph
    // comes straight from panel_glyph, so the button must match it after Italian, English and
    // Italian again.
    auto picture = [](const char* name) { return Form1->tool_button(name)->icon().pixmap(20).toImage(); };
    const QImage addresses = panel_glyph("b_indirizzi").pixmap(20).toImage();
    for (const bool italian : {true, false, true}) {
        SCOPED_TRACE(italian ? "Italian" : "English");
        if (italian)
            Form1->ItalianClick();
        else
            Form1->EnglishClick();
        EXPECT_EQ(picture("b_indirizzi"), addresses);
    }

    // Switching labelling to iec must change the solenoid picture, and switching back must restore
    // exactly the literal one.
    Form1->letteraleClick();
    const QImage literal = picture("b_sole");
    Form1->iecClick();
    EXPECT_NE(picture("b_sole"), literal);
    Form1->letteraleClick();
    EXPECT_EQ(picture("b_sole"), literal);
}

// Panels and handles.

TEST_F(MainWindowTest, DraggingAHandleMovesItsPanelWithinTheWindow) {
    TForm1* f = Form1;
    const QPoint start = f->manico->pos();
    // The handle follows the pointer's offset from the press: a press at (5,20) and a move to
    // (105,70) shift it by (100,50).
    f->immagine_manicoMouseDown(5, 20);
    f->immagine_manicoMouseMove(105, 70);
    EXPECT_EQ(f->manico->pos(), start + QPoint(100, 50));
    EXPECT_EQ(f->Panel_pneu->pos(), f->manico->pos() - QPoint(1, 1)); // vertical: Top - 1
    EXPECT_EQ(maniglia_spostata, 1);
    // Past the left and bottom edges the handle stops at Left 3 and where the panel meets the status bar.
    f->immagine_manicoMouseMove(-5000, 5000);
    EXPECT_EQ(f->manico->x(), 3);
    EXPECT_EQ(f->manico->y(), f->StatusBar1->y() - f->Panel_pneu->height());
    // Past the top: just below the tool bar.
    f->immagine_manicoMouseMove(5, -5000);
    EXPECT_EQ(f->manico->y(), f->CoolBar1->height() + 2);
    // Release must clear both the drag and the pressed-key flags, so that later moves do nothing.
    f->immagine_manicoMouseUp(5, 20);
    EXPECT_EQ(trascinamento_attivo, 0);
    EXPECT_EQ(tasto_premuto, 0);
}

// A window made smaller keeps every floating panel inside it; the "Screen View" panel keeps to the
// top right whatever the size.
TEST_F(MainWindowTest, FloatingPanelsStayInsideTheWindowWhenItIsResized) {
    // Sizes the window at 1600x1000 first, so that the panels can be placed far right and low
    // before it shrinks.
    TForm1* f = Form1;
    f->resize(1600, 1000);
    QCoreApplication::processEvents();
    // Each component panel shown, the 3D one laid out across and dragged to the bottom right.
    for (auto [panel, item] : {std::pair{f->Panel_pneu, "b_pneu_menu"}, std::pair{f->Panel_elett, "b_elett_menu"},
                               std::pair{f->Panel_plc, "b_plc_menu"}, std::pair{f->Panel_3d, "b_3D_menu"}})
        if (panel->isHidden()) f->item(item)->trigger();
    disponi_pannello_3d("orizzontale");
    f->immagine_manico_3dMouseDown(18, 20);
    f->immagine_manico_3dMouseMove(18 + 5000, 20 + 5000); // to the bottom right corner
    f->immagine_manico_3dMouseUp(18, 20);
    for (const QSize size : {QSize(1000, 700), QSize(700, 500), QSize(1400, 900)}) {
        f->resize(size);
        QCoreApplication::processEvents();
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        // The allowed area stops at the status bar's top, so a panel overlapping the status bar
        // fails the check.
        const QRect window(0, 0, f->Width(), f->StatusBar1->y());
        for (QFrame* p : {f->Panel_pneu, f->Panel_elett, f->Panel_plc, f->Panel_3d, f->disposizioni}) {
            EXPECT_FALSE(p->isHidden()) << p->objectName().toStdString();
            EXPECT_TRUE(window.contains(p->geometry())) << p->objectName().toStdString();
        }
        // QRect::right() is left + width - 1, so this puts the panel's right edge 40 pixels short
        // of the window's width at every size.
        EXPECT_EQ(f->disposizioni->geometry().right(), f->Width() - 40 - 1);
    }
}

TEST_F(MainWindowTest, AHandleDoesNotMoveWhileASimulationRuns) {
    const QPoint start = Form1->manico_e->pos();
    // With simulazione_in_corso set, press, move and release leave the handle where it was. The
    // flag is reset afterwards for the rest of the test.
    simulazione_in_corso = 1;
    Form1->immagine_manico_eMouseDown(5, 20);
    Form1->immagine_manico_eMouseMove(50, 60);
    EXPECT_EQ(Form1->manico_e->pos(), start);
    Form1->immagine_manico_eMouseUp(50, 60);
    simulazione_in_corso = 0;
}

TEST_F(MainWindowTest, TheCloseBoxHidesThePanelOnlyWhenReleasedInsideIt) {
    TForm1* f = Form1;
    // The press is in the close box but the release at (10,25) falls outside it, so nothing closes
    // and no close request stays pending.
    f->immagine_manico_plcMouseDown(30, 5);
    f->immagine_manico_plcMouseUp(10, 25); // released outside the box
    EXPECT_FALSE(f->Panel_plc->isHidden());
    EXPECT_EQ(richiesta_chiusura, 0);
    // The next ordinary drag works.
    const QPoint start = f->manico_plc->pos();
    f->immagine_manico_plcMouseDown(5, 20);
    f->immagine_manico_plcMouseMove(25, 30);
    f->immagine_manico_plcMouseUp(25, 30);
    // The drag from (5,20) to (25,30) moves the handle by (20,10), showing that the abandoned
    // close press left no state behind.
    EXPECT_EQ(f->manico_plc->pos(), start + QPoint(20, 10));
    // A press at x = 24 in the top row starts a drag: the boxes are 13..23 and from 25.
    f->immagine_manico_plcMouseDown(24, 5);
    EXPECT_EQ(tasto_premuto, 1);
    f->immagine_manico_plcMouseUp(24, 5);

    // Press and release both inside the box, at (30,5) and then (26,10), hide the panel together
    // with its handle.
    f->immagine_manico_plcMouseDown(30, 5);
    f->immagine_manico_plcMouseUp(26, 10);
    EXPECT_TRUE(f->Panel_plc->isHidden());
    EXPECT_TRUE(f->manico_plc->isHidden());
}

TEST_F(MainWindowTest, TheLayoutBoxTurnsThePanelAndBack) {
    TForm1* f = Form1;
    const QPoint place = f->Panel_pneu->pos();
    // Pressing and releasing at (18,5) hits the layout box and turns the vertical panel
    // horizontal, keeping the panel's position.
    f->immagine_manicoMouseDown(18, 5);
    f->immagine_manicoMouseUp(18, 5);
    EXPECT_EQ(f->Panel_pneu->size(), QSize(344, 40));
    EXPECT_EQ(f->Panel_pneu->pos(), place);
    EXPECT_EQ(f->manico->pos(), place + QPoint(1, 2));
    // One row: Top 4, Left 4 + 27k.
    EXPECT_EQ(f->tool_button("b_cil_pan")->pos(), QPoint(4, 4));
    // b_simboli_PN is the eleventh button (k = 10), at x = 4 + 270 = 274 across. Vertically it
    // sits at y = 4 + 24·10 = 244, since the step is 24 down but 27 across.
    EXPECT_EQ(f->tool_button("b_simboli_PN")->pos(), QPoint(4 + 27 * 10, 4));
    f->immagine_manicoMouseDown(18, 5);
    f->immagine_manicoMouseUp(18, 5);
    EXPECT_EQ(f->Panel_pneu->size(), QSize(40, 308));
    // The handle sits one pixel lower from the panel when horizontal (1,2) than when vertical
    // (1,1).
    EXPECT_EQ(f->manico->pos(), place + QPoint(1, 1));
    EXPECT_EQ(f->tool_button("b_simboli_PN")->pos(), QPoint(4, 4 + 24 * 10));
}

TEST_F(MainWindowTest, TheElectricPanelShowsTheButtonsOfTheSymbolSet) {
    TForm1* f = Form1;
    // disponi_pannello_elettrico is called after each change of regione, because only the relayout
    // reflects the new symbol set.
    regione = "USA";
    disponi_pannello_elettrico("verticale");
    EXPECT_EQ(f->tool_button("b_contatto_USA")->pos(), QPoint(4, 4));
    EXPECT_EQ(f->tool_button("b_motore_usa")->pos(), QPoint(4, 196));
    EXPECT_EQ(f->tool_button("b_motore")->pos(), QPoint(4, 216));
    // Buttons of the other symbol set are parked at y = 1000, not removed.
    EXPECT_EQ(f->tool_button("b_contatto")->y(), 1000);
    regione = "Europa";
    disponi_pannello_elettrico("verticale");
    EXPECT_EQ(f->tool_button("b_motore")->pos(), QPoint(4, 220));
    EXPECT_EQ(f->tool_button("b_contatto_USA")->y(), 1000);
    disponi_pannello_elettrico("orizzontale");
    // The horizontal Europe layout is 317 wide, with b_motore as the tenth button at 4 + 27·9 =
    // 247.
    EXPECT_EQ(f->Panel_elett->size(), QSize(317, 40));
    EXPECT_EQ(f->tool_button("b_motore")->pos(), QPoint(4 + 27 * 9, 4));
}

TEST_F(MainWindowTest, ThePlcPanelPutsTheMainProgramFirst) {
    disponi_pannello_plc("orizzontale");
    EXPECT_EQ(Form1->tool_button("b_main")->pos(), QPoint(4, 4));
    // In the PLC panel, b_main takes the first place and the rest follow at 24-pixel steps from x
    // = 28, which puts b_indirizzi at 28 + 24·14 = 364.
    EXPECT_EQ(Form1->tool_button("b_input")->pos(), QPoint(28, 4));
    EXPECT_EQ(Form1->tool_button("b_indirizzi")->pos(), QPoint(28 + 24 * 14, 4));
    disponi_pannello_3d("orizzontale");
    EXPECT_EQ(Form1->Panel_3d->size(), QSize(371, 40));
    // The horizontal 3D panel is 371 wide, with sop at 4 + 27·11 = 301.
    EXPECT_EQ(Form1->tool_button("sop")->pos(), QPoint(4 + 27 * 11, 4));
}

TEST_F(MainWindowTest, ToolButtonAndMenuItemToggleThePanelAtItsPlace) {
    TForm1* f = Form1;
    f->immagine_manico_3dMouseDown(18, 5);
    f->immagine_manico_3dMouseUp(18, 5); // horizontal
    // The geometry is taken after the turn, so that the check below proves the menu item brings
    // the panel back horizontal and in the same place.
    const QRect place = f->Panel_3d->geometry();
    f->tool_button("b_3D")->click();
    EXPECT_TRUE(f->Panel_3d->isHidden());
    EXPECT_TRUE(f->manico_3d->isHidden());
    f->item("b_3D_menu")->trigger();
    EXPECT_FALSE(f->Panel_3d->isHidden());
    EXPECT_EQ(f->Panel_3d->geometry(), place);
}

// Each item turns its feature off from the startup state. Rulers, button bar and "Screen View"
// then read "Show"; the last one has no '&'.
TEST_F(MainWindowTest, ViewTogglesFlipTheirFlagAndCaption) {
    TForm1* f = Form1;
    f->item("Show1")->trigger();
    EXPECT_EQ(righelli_visibili, 0);
    EXPECT_EQ(caption("Show1"), "&Show");
    f->item("show_cursor")->trigger();
    EXPECT_EQ(mostra_linee_cursore, 0);
    f->item("Show_button_bar")->trigger();
    EXPECT_TRUE(f->CoolBar1->isHidden());
    EXPECT_EQ(caption("Show_button_bar"), "&Show");
    f->item("screen_2")->trigger();
    EXPECT_TRUE(f->disposizioni->isHidden());
    EXPECT_EQ(caption("screen_2"), "Show");
}

TEST_F(MainWindowTest, TheFocusButtonReleasesOneStepInStepMode) {
    // In step mode a click on the focus button clears passo_eseguito, letting one step run.
    // Outside step mode the click leaves it at 1.
    modo_passo_passo = 1;
    passo_eseguito = 1;
    Form1->prendi_fuoco->click();
    EXPECT_EQ(passo_eseguito, 0);
    modo_passo_passo = 0;
    passo_eseguito = 1;
    Form1->prendi_fuoco->click();
    EXPECT_EQ(passo_eseguito, 1);
}

// However the new-cylinder dialog ends, the keyboard focus goes back to the sheet's focus button.
TEST_F(MainWindowTest, TheNewCylinderDialogGivesTheFocusBackWhenItEnds) {
    struct Caso {
        const char* come;
        std::function<void(Tnew_cilindro&)> chiudi;
    };
    const Caso casi[] = {{"Cancel", [](Tnew_cilindro& d) { d.cancel4Click(); }},
                         {"close box", [](Tnew_cilindro& d) { d.close(); }},
                         {"OK", [](Tnew_cilindro& d) {
                              // The name and both combo texts are filled so that OKClick can
                              // accept and close the dialog.
                              d.Name->setText("A");
                              d.combo_primo_fin->setEditText("a0");
                              d.combo_secondo_fin->setEditText("a1");
                              d.OKClick();
                          }}};
    // A second focusable widget takes the focus before each close, so the check proves the dialog
    // moved the focus to prendi_fuoco rather than finding it there.
    QLineEdit altro(Form1);
    altro.show();
    for (const Caso& k : casi) {
        // The same dialog object is reused for every case, activated with FormActivate before each
        // show.
        Tnew_cilindro& d = *new_cilindro;
        d.FormActivate();
        d.show();
        altro.setFocus();
        ASSERT_EQ(Form1->focusWidget(), &altro);
        k.chiudi(d);
        EXPECT_TRUE(d.isHidden()) << k.come;
        EXPECT_EQ(Form1->focusWidget(), Form1->prendi_fuoco) << k.come;
    }
}

TEST_F(MainWindowTest, EveryMenuItemAndToolButtonIsWired) {
    for (int i = 0; i < menu_entry_count; ++i) {
        const char* name = menu_entries[i].name;
        // Names that resolve to a menu have no triggered signal to check and are skipped.
        if (Form1->menu(name)) continue;
        // Disconnecting reports whether anything was connected (the test ends here for the window).
        EXPECT_TRUE(QObject::disconnect(Form1->item(name), &QAction::triggered, nullptr, nullptr)) << name;
    }
    for (QToolButton* b : Form1->client->findChildren<QToolButton*>()) {
        const std::string name = b->objectName().toStdString();
        // Only buttons that the name lookup resolves to this very object are checked; any other
        // button is outside the command table.
        if (Form1->tool_button(name) != b) continue;
        EXPECT_TRUE(QObject::disconnect(b, &QToolButton::clicked, nullptr, nullptr)) << name;
    }
}

// Enabling by name looks in the client area only for names that are no menu, item or tool button:
// a control there under such a name would be left as it was.
TEST_F(MainWindowTest, NoControlOfTheClientAreaBearsTheNameOfACommand) {
    for (QWidget* w : Form1->client->findChildren<QWidget*>()) {
        const std::string name = w->objectName().toStdString();
        if (name.empty()) continue;
        // A widget in the client area sharing a name with an item or menu would be shadowed by the
        // name lookup.
        EXPECT_FALSE(Form1->item(name) || Form1->menu(name)) << name;
        if (QToolButton* b = Form1->tool_button(name)) {
            // A name that does resolve to a tool button must resolve to this widget itself.
            EXPECT_EQ(b, w) << name;
        }
    }
}

TEST_F(MainWindowTest, TheRunButtonStartsAndStopsAndThePanelsComeBack) {
    TForm1* f = Form1;
    // The PLC panel is hidden before the run, so that the restore afterwards can be seen to keep
    // panels that were already hidden.
    f->Panel_plc->hide();
    f->manico_plc->hide();
    f->tool_button("b_sim")->click();
    EXPECT_EQ(simulazione_in_corso, 1);
    EXPECT_TRUE(f->Panel_pneu->isHidden());
    EXPECT_FALSE(f->is_enabled("File"));
    f->tool_button("b_sim")->click();
    EXPECT_EQ(simulazione_in_corso, 0);
    EXPECT_FALSE(f->Panel_pneu->isHidden());
    EXPECT_TRUE(f->Panel_plc->isHidden()); // hidden before the run, hidden after it
    EXPECT_TRUE(f->is_enabled("File"));
}

TEST_F(MainWindowTest, TheStatusBarHidesTheSheetUnderIt) {
    // With a black background repainted at full size, a black pixel at the centre of the empty
    // status panel 2 would mean the sheet shows through the status bar.
    colore_sfondo = Qt::black;
    Form1->resize_image(Form1->Width(), Form1->Height());
    Form1->PaintBox1->update();
    const QImage window = Form1->grab().toImage();
    QWidget* empty_panel = Form1->status_panels[2];
    // mapTo converts the panel's centre into window coordinates to match the grabbed image.
    const QPoint inside = empty_panel->mapTo(Form1, empty_panel->rect().center());
    EXPECT_NE(window.pixelColor(inside), QColor(Qt::black));
}

TEST_F(MainWindowTest, StatusPanelsGiveWayInANarrowWindowAndHintWhatTheyCut) {
    // The 80 'x' characters make a file name too long for panel 0 at either width.
    const std::string lungo = "     File Name: " + std::string(80, 'x') + ".pn2";
    for (const int width : {1400, 800}) {
        Form1->resize(width, 700);
        Form1->set_status(0, "");
        Form1->set_status(6, "     Zoom 3D = 3");
        QCoreApplication::processEvents();
        // Activating the layout forces the geometry to be current before any panel is measured.
        Form1->StatusBar1->layout()->activate();
        const QRect bar = Form1->StatusBar1->rect();
        StatusPanel* last = Form1->status_panels[6];
        // Every panel inside the bar, the last one reaching its right end with its text whole.
        for (StatusPanel* p : Form1->status_panels)
            EXPECT_LE(p->geometry().right(), bar.right()) << width;
        // The last panel must reach within 8 pixels of the bar's right end, show its whole text,
        // and carry no tooltip, since nothing of it is cut.
        EXPECT_GE(last->geometry().right(), bar.right() - 8) << width;
        EXPECT_GE(last->contentsRect().width(), last->fontMetrics().horizontalAdvance(last->text())) << width;
        EXPECT_TRUE(last->toolTip().isEmpty()) << width;
        if (width == 1400) {
            EXPECT_EQ(Form1->status_panels[4]->width(), 250); // given widths kept
        }

        // A text cut by its panel is shown whole in the hint.
        Form1->set_status(0, lungo);
        QCoreApplication::processEvents();
        Form1->StatusBar1->layout()->activate();
        // The tooltip holds the text without its five leading spaces, which substr(5) removes.
        EXPECT_EQ(Form1->status_panels[0]->toolTip().toStdString(), lungo.substr(5)) << width;
    }
}

TEST_F(MainWindowTest, APanelAsksForTheWidthOfItsCurrentText) {
    // The last panel asks for its text's width: a new text of the same form (digits changed)
    // or of another form must both be measured right.
    StatusPanel panel(10, true);
    const QFont wide("DejaVu Sans", 13);
    // Both the default font and a larger one are tried, so that a width measured earlier cannot
    // pass for the current text.
    for (const QFont& font : {panel.font(), wide}) {
        panel.setFont(font);
        for (const char* text : {" 0  0  9  9", " 0  0  9  1", " 0  0  10  1", " 0  0  11  7", "Wii 1", "Wii 2", ""}) {
            panel.set_text(text);
            const int whole = panel.fontMetrics().horizontalAdvance(QString(text)) + 2 * panel.frameWidth() + 2;
            EXPECT_EQ(panel.sizeHint().width(), std::max(10, whole)) << text;
        }
    }
}

TEST_F(MainWindowTest, RedrawsLeaveNoRecordBehindInTheWindowsPicture) {
    // Three redraws in a row leave the window's image canvas with no operations recorded.
    for (int i = 0; i < 3; ++i) ridisegna_circuito();
    EXPECT_TRUE(Form1->image_canvas.ops().empty());
}
