// The start-up: forms in order, the title panel and its triggers, folders in both start modes,
// the narrow-screen message and a settings file that stops the start-up.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QComboBox>
#include <QLineEdit>

#include "app/document_forms.h"
#include "app/forms.h"
#include "sheet/globals.h"
#include "app/la2.h"
#include "app/main_window.h"
#include "app/settings_files.h"
#include "app/startup.h"
#include "editor/editor_services.h"
#include "app_fixture.h"
#include "app/scroll_caption.h"
#include "document/containers.h"
#include "document/save.h"
#include "editor/command_lock.h"
#include "elements/element_forms.h"
#include "model/store.h"
#include "model/text_fields.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/errors.h"
#include "platform/colours.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "app/tick.h"
#include "simulation/control/run_tick.h"
#include "test_support.h"

class StartupTest : public AppTest {
  protected:
    void write_catalogue_with_566() {
        std::vector<std::string> lines(567, "000unused");
        lines[566] = "566The screen is too small";
        write_catalogue("A.exe", lines);
        write_catalogue("B.exe", lines);
    }
};

namespace {

// The restore flag as the program starts, read before any test runs a tick.
const u8 restore_flag_at_start = ripristino_eseguito;

// The dialogs made so far, in the order they were made (each is a child of the main window).
std::vector<std::string> dialogs_made() {
    std::vector<std::string> made;
    for (const QObject* c : Form1->children())
        if (qobject_cast<const Form*>(c)) made.push_back(c->objectName().toStdString());
    return made;
}

} // namespace

TEST_F(StartupTest, TheMainWindowComesFirstAndEachDialogOnItsFirstUse) {
    create_forms();
    EXPECT_EQ(Form1->objectName(), "Form1");
    EXPECT_TRUE(dialogs_made().empty());
    // Asked whether it exists, a dialog is not made.
    EXPECT_TRUE(la2);
    EXPECT_EQ(la2.made(), nullptr);

    EXPECT_EQ(edit_linea->parent(), Form1);
    EXPECT_EQ(dialogs_made(), std::vector<std::string>{"edit_linea"});
    // A dialog made late still gets what every dialog gets: a text field takes no more than a
    // document line lets through, except in the file dialogs, whose fields take paths.
    for (QLineEdit* campo : edit_linea->findChildren<QLineEdit*>())
        EXPECT_EQ(campo->maxLength(), lunghezza_massima_campo) << campo->objectName().toStdString();
    for (QLineEdit* campo : save->findChildren<QLineEdit*>())
        EXPECT_GT(campo->maxLength(), lunghezza_massima_campo) << campo->objectName().toStdString();

    crea_tutte_le_forme();
    const std::vector<std::string> rest = {"new_valve",
                                           "new_cilindro",
                                           "edit_cilindro",
                                           "edit_valvola",
                                           "la2",
                                           "Open_attrezzatura",
                                           "colori",
                                           "argo",
                                           "disponibile",
                                           "logica",
                                           "Report",
                                           "simboli",
                                           "edit_sim_pne",
                                           "helpo",
                                           "Form20",
                                           "figure",
                                           "Program",
                                           "cartesiano_new",
                                           "cilindrico_new",
                                           "alimentatore_new",
                                           "trasportatore_new",
                                           "cartesiano_edit",
                                           "cilindrico_edit",
                                           "trasp_edit",
                                           "alimentatore_edit",
                                           "edit_scarico",
                                           "colori3",
                                           "motore_nuovo",
                                           "motore_edit"};
    std::vector<std::string> expected = {"edit_linea", "save"};
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(dialogs_made(), expected);
    EXPECT_EQ(la2->objectName(), "la2");
    EXPECT_EQ(simboli_form->objectName(), "simboli");
}

// The way to the first painted window makes no dialog: that is what keeps the start-up short.
TEST_F(StartupTest, ShowingTheMainWindowMakesNoDialog) {
    const long before = FormsOnDemand::made_count;
    create_forms();
    Form1->showMaximized();
    Form1->FormActivate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    QCoreApplication::processEvents();
    EXPECT_EQ(FormsOnDemand::made_count, before);
    EXPECT_TRUE(dialogs_made().empty());
}

TEST_F(StartupTest, AfterCreationTheTitleIsUpAndTheCommandsAreLocked) {
    // As when the program starts: nothing installed yet in the tables the lock goes through.
    editor_services() = default_editor_services();
    create_forms();
    EXPECT_FALSE(Form1->titolo->isHidden());
    EXPECT_FALSE(Form1->Panel_terrificante->isHidden());
    EXPECT_EQ(Form1->Panel_terrificante->pos(), Form1->titolo->pos());
    EXPECT_TRUE(Form1->Panel_pneu->isHidden());
    EXPECT_TRUE(Form1->ScrollBar_or->isHidden());
    // Every command, the example menus and the zoom buttons included: nothing runs before the
    // catalogue is read, and nothing draws behind the title.
    for (QAction* a : Form1->menuBar()->actions())
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    for (QToolButton* b : Form1->ToolBar1->findChildren<QToolButton*>())
        if (!b->objectName().isEmpty() && !b->objectName().startsWith("qt_")) { // not Qt's own
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        }
    EXPECT_EQ(Form1->status(1), "     Zoom 2D = 3");
    EXPECT_EQ(Form1->status(6), "     Zoom 3D = 3");
    EXPECT_EQ(Form1->prendi_fuoco->pos(), QPoint(-200, -500));
    EXPECT_EQ(Form1->item("show_cursor")->text(), "Hide");
    EXPECT_EQ(Form1->item("Scroll1")->text(), "Show Scroll Icon");
    EXPECT_EQ(Form1->fig_titolo_inglese->pos(), QPoint(8, 8));
    EXPECT_EQ(livello_zoom, 3);
    EXPECT_EQ(passo_griglia, 8);
}

TEST_F(StartupTest, OKRunsTheRestOfTheStartUp) {
    write_setting("nnn.exe", "Italiano\r\n");
    create_forms();
    Form1->starter_2->click();
    EXPECT_TRUE(Form1->titolo->isHidden());
    EXPECT_TRUE(Form1->Panel_terrificante->isHidden());
    EXPECT_EQ(lingua_corrente, "Italiano");
    EXPECT_EQ(Form1->menu("Edit")->title(), "&Modifica");
    EXPECT_EQ(la2->testo_italiano.count(), 3);
    EXPECT_EQ(la2->testo_inglese.count(), 3);
    for (QWidget* w : std::initializer_list<QWidget*>{Form1->Panel_pneu, Form1->Panel_elett, Form1->Panel_plc,
                                                      Form1->Panel_3d, Form1->manico, Form1->disposizioni,
                                                      Form1->ScrollBar_or, Form1->ScrollBar_ve})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    for (const char* name : {"File", "Edit", "Run", "b_sim", "b_zoom_piu", "b_zoom_meno", "b_nuovo", "Demo1", "Demo2"})
        EXPECT_TRUE(Form1->is_enabled(name)) << name;
    for (const char* name : {"b_color_3D", "scroll_3", "tridime_2", "sop_2"})
        EXPECT_FALSE(Form1->is_enabled(name)) << name;
    EXPECT_EQ(Form1->item("screen_2")->text(), "Nascondi");
    EXPECT_EQ(forma_sorgente_predefinita, "palla");
    EXPECT_EQ(Form1->disposizioni->pos(), QPoint(Form1->Width() - Form1->disposizioni->width() - 40, 50));
    EXPECT_TRUE(modal.records.empty());
    EXPECT_FALSE(exits.exited());
}

// The title shows the picture of the language the program starts in: "nnn.exe" is read only once
// OK is pressed, so a stored Italian shows the English title; the menus keep theirs until OK too.
TEST_F(StartupTest, TheTitlePictureIsThatOfTheStartingLanguage) {
    const struct {
        const char* caso;
        const char* nnn; // null: no file
    } cases[] = {
        {"Italian remembered", "Italiano\r\n"},
        {"English remembered", "Inglese\r\n"},
        {"no file", nullptr},
    };
    const QString nnn = QString::fromStdString(join_path(join_path(folder, "C"), "nnn.exe"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caso);
        lingua_corrente = "Inglese"; // as the program starts
        QFile::remove(nnn);
        if (c.nnn) write_setting("nnn.exe", c.nnn);
        create_forms();
        EXPECT_EQ(Form1->fig_titolo_inglese->pos(), QPoint(8, 8));
        EXPECT_EQ(Form1->fig_titolo_italia->pos(), QPoint(1000, 1000));
        EXPECT_EQ(lingua_corrente, "Inglese");
        EXPECT_EQ(Form1->menu("Edit")->title(), "&Edit");
    }
}

// The European set with no stored contact marking (no "cof.exe" yet) starts literal, so that
// coils and solenoids are drawn with their names.
TEST_F(StartupTest, EuropeanSetWithoutStoredMarkingStartsLiteral) {
    write_setting("rrr.exe", "Europa\r\n");
    create_forms();
    Form1->starter_2->click();
    EXPECT_EQ(regione, "Europa");
    EXPECT_EQ(etichettatura_contatti, "letterale");
}

// After a restart the status bar names the labelling the settings gave, as the menu marks it.
TEST_F(StartupTest, TheStatusBarNamesTheStoredSetAndLabelling) {
    const struct {
        const char* lingua;
        const char* set;
        const char* labelling;
        const char* marked;
        const char* panel;
    } cases[] = {
        {"Inglese", "Europa", "letterale", "letterale", "      Electric Symbols:  Europe - Literal mode "},
        {"Italiano", "Europa", "letterale", "letterale", "      Simboli Elettrici:  Europa - modo Letterale"},
        {"Inglese", "Europa", "iec", "iec", "      Electric Symbols:  Europe - IEC mode "},
        {"Italiano", "Europa", "iec", "iec", "      Simboli Elettrici:  Europa - modo IEC"},
        {"Inglese", "USA", "iec", "USA", "      Electric Symbols:  US"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lingua) + " " + c.set + " " + c.labelling);
        regione.clear();
        etichettatura_contatti.clear();
        write_setting("nnn.exe", std::string(c.lingua) + "\r\n");
        write_setting("rrr.exe", std::string(c.set) + "\r\n");
        write_setting("cof.exe", std::string("no,0,X,") + c.labelling + ",no,no,0,0\r\n");
        create_forms();
        Form1->starter_2Click();
        EXPECT_TRUE(Form1->item(c.marked)->isChecked());
        EXPECT_EQ(Form1->status(4), c.panel);
    }
}

TEST_F(StartupTest, EnterOnTheTitleContinuesLikeOKAndDoesNothingAfterwards) {
    create_forms();
    Form1->show();
    QTest::keyClick(Form1->Button3, Qt::Key_Return);
    EXPECT_TRUE(Form1->titolo->isHidden());
    EXPECT_EQ(la2->testo_inglese.count(), 3);

    // Were the start-up to run again, the missing catalogue would end the program.
    remove_file(join_path(join_path(folder, "A"), "B.exe"));
    QTest::keyClick(Form1, Qt::Key_Return);
    QTest::keyClick(Form1->Button3, Qt::Key_Enter);
    Form1->FormKeyDown(13);
    EXPECT_FALSE(exits.exited());
    EXPECT_TRUE(modal.records.empty());
    Form1->hide();
}

TEST_F(StartupTest, EnterOnTheMainWindowOrTheFocusedOKContinues) {
    create_forms();
    Form1->show();
    QTest::keyClick(Form1, Qt::Key_Return);
    EXPECT_TRUE(Form1->titolo->isHidden());
    Form1->hide();

    distruggi_forme();
    create_forms();
    Form1->show();
    QTest::keyClick(Form1->starter_2, Qt::Key_Return);
    EXPECT_TRUE(Form1->titolo->isHidden());
    Form1->hide();
}

TEST_F(StartupTest, AnotherKeyOnTheTitleDoesNothing) {
    create_forms();
    Form1->FormKeyDown(Qt::Key_A);
    Form1->Button3KeyDown(Qt::Key_Space);
    EXPECT_FALSE(Form1->titolo->isHidden());
}

TEST_F(StartupTest, WhileTheTitleIsUpTheIdleHandlerKeepsTheFocusOnOK) {
    create_forms();
    Form1->show();
    QApplication::setActiveWindow(Form1);
    Form1->prendi_fuoco->setFocus();
    Form1->ApplicationIdle();
    EXPECT_EQ(Form1->focusWidget(), Form1->starter_2);
    Form1->starter_2->click();
    Form1->prendi_fuoco->setFocus();
    Form1->ApplicationIdle();
    EXPECT_EQ(Form1->focusWidget(), Form1->prendi_fuoco);
    Form1->hide();
}

TEST_F(StartupTest, ANarrowWindowShowsMessage566) {
    write_catalogue_with_566();
    for (int width : {849, 850}) {
        create_forms();
        Form1->resize(width, 700);
        modal.clear();
        avvia_programma();
        EXPECT_EQ(modal.numbers() == std::vector<int>{566}, width < 850) << width;
        distruggi_forme();
    }
}

TEST_F(StartupTest, WithoutArgumentTheFoldersAreTheProgramFolder) {
    create_forms();
    EXPECT_EQ(cartella_programma, "");
    EXPECT_EQ(cartella_dati, folder + "/C/");
    EXPECT_EQ(manuale_2d_inglese, folder + "/B/User Manual.pdf");
    EXPECT_EQ(manuale_3d_italiano, folder + "/B/Manuale d'uso - Simulatore 3D.pdf");
}

TEST_F(StartupTest, WithADocumentArgumentTheFoldersComeFromTheProgramPathAndTheDocumentOpens) {
    const std::string documents = make_temp_folder();
    const std::string document = join_path(documents, "press.pn2");
    write_file(document, "valvole\r\ncilindri\r\n");
    create_forms({document, "ignored.pn2"});
    EXPECT_EQ(cartella_programma, folder);
    EXPECT_EQ(cartella_dati, folder + "/C/");
    EXPECT_EQ(cartella_esempi, folder + "/D/");
    EXPECT_EQ(cartella_manuali, folder + "/B/");
    EXPECT_EQ(manuale_2d_italiano, folder + "/B/Manuale d'uso.pdf");

    avvia_programma();
    EXPECT_EQ(la2->testo_inglese.count(), 3); // catalogues from the program folder
    EXPECT_EQ(copia.nome_attrezzatura, document);
    EXPECT_EQ(copia.attrezzatura2.count(), 2);
    EXPECT_EQ(Form1->status(0), "     File Name: press.pn2");
    EXPECT_FALSE(Form1->disposizioni->isHidden());
}

// The status bar names a document given on the command line at once, however the name is given:
// bare (as a terminal's opener gives it, relative to the folder the program started in), as
// "./name" or as a full path.
TEST_F(StartupTest, ADocumentNamedOnTheCommandLineShowsItsNameHoweverTheNameIsGiven) {
    const std::string documents = make_temp_folder();
    write_file(join_path(documents, "press.pn2"), "valvole\r\ncilindri\r\n");
    const QString old_current = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(documents));
    for (const std::string& name : {std::string("press.pn2"), std::string("./press.pn2"), join_path(documents, "press.pn2")}) {
        SCOPED_TRACE(name);
        create_forms({name});
        avvia_programma();
        EXPECT_EQ(copia.nome_attrezzatura, name);
        EXPECT_EQ(Form1->status(0), "     File Name: press.pn2");
        distruggi_forme();
    }
    QDir::setCurrent(old_current);
}

// OK pressed before the timer's first tick: the ticks that follow have no run to restore, and the
// document named on the command line stays as its file has it, its valve switched.
TEST_F(StartupTest, ADocumentOpenedAtStartUpStaysAsItsFileHasItThroughTheFirstTicks) {
    const std::string documents = make_temp_folder();
    const std::string document = join_path(documents, "switched.pn2");
    // A 5/2 valve with a lever on each side, left switched, as the program writes it.
    const std::string stored = "valvole\r\n1,V1,60,30,A,SI,ori_nor,LEVA,LEVA,5,2,,,nome,nome\r\n"
                               "regione\r\nEuropa,,\r\nbucato_come\r\n0,,\r\neuropa_come\r\nletterale,,\r\n"
                               "bordo_etichette\r\nno,,\r\nconnetto_globale\r\n,,\r\nmorsetti_come\r\nno,,\r\n"
                               "griglia_come\r\nno,0,0,\r\n";
    write_file(document, stored);
    ripristino_eseguito = restore_flag_at_start; // as the program starts, whatever a test before left
    create_forms({document});
    Form1->starter_2->click();
    ASSERT_EQ(copia.nome_attrezzatura, document);
    ASSERT_EQ(valvole[1].get_posizione(), "SI");
    for (int tick = 0; tick <= 125; ++tick) { // two seconds of the window's ticks
        set_test_clock(1000.0 + 0.016 * tick);
        Form1->Timer1Timer();
    }
    clear_test_clock();
    EXPECT_EQ(valvole[1].get_posizione(), "SI");
    const std::string saved_as = join_path(documents, "copy.pn2");
    ASSERT_TRUE(write_to_file(saved_as, 0));
    EXPECT_EQ(read_file(saved_as), stored);
}

TEST_F(StartupTest, AMissingDocumentArgumentIsReportedAndTheStartUpFinishes) {
    std::vector<std::string> lines(96, "000unused");
    lines[95] = "095The file does not exist";
    write_catalogue("A.exe", lines);
    write_catalogue("B.exe", lines);
    create_forms({join_path(folder, "missing.pn2")});
    EXPECT_TRUE(run_guarded([] { avvia_programma(); }));
    ASSERT_EQ(modal.records.size(), 1u);
    EXPECT_EQ(modal.numbers(), std::vector<int>{95}); // the file does not exist
    EXPECT_TRUE(copia.nome_attrezzatura.empty());
    EXPECT_FALSE(Form1->disposizioni->isHidden()); // the program goes on with the empty document
    EXPECT_TRUE(Form1->is_enabled("File"));
}

TEST_F(StartupTest, AnEmptySettingsFileKeepsItsDefaultAndTheStartUpGoesOn) {
    write_setting("nnn.exe", ""); // exists, holds no line
    write_setting("cof.exe", "si,1,X,iec,iec,si,twelve,8\r\n");
    create_forms();
    EXPECT_TRUE(run_guarded([] { Form1->starter_2Click(); }));
    EXPECT_TRUE(modal.records.empty());
    EXPECT_TRUE(Form1->Panel_terrificante->isHidden());
    EXPECT_TRUE(Form1->is_enabled("File"));
    EXPECT_EQ(lingua_corrente, "Inglese");
    EXPECT_EQ(la2->testo_inglese.count(), 3);
}

TEST_F(StartupTest, ASettingsFileThatCannotBeReadKeepsItsDefaultAndTheStartUpGoesOn) {
    // There, but not a file that can be read.
    QDir(QString::fromStdString(join_path(folder, "C"))).mkpath("nnn.exe");
    std::vector<std::string> lines;
    for (int n = 0; n < 800; ++n) lines.push_back("000message " + std::to_string(n));
    write_catalogue("A.exe", lines);
    write_catalogue("B.exe", lines);
    create_forms();
    std::string detail;
    modal.on_form = [&](QDialog* d) {
        if (d == la2 && !la2->testo2->isHidden()) detail = la2->testo2->text().toStdString();
    };
    EXPECT_TRUE(run_guarded([] { Form1->starter_2Click(); }));
    // Told once the catalogue can word it, in the user's language, naming the file.
    EXPECT_EQ(modal.numbers(), std::vector<int>{771});
    EXPECT_EQ(detail, "File: " + join_path(join_path(folder, "C"), "nnn.exe"));
    EXPECT_TRUE(Form1->titolo->isHidden());
    EXPECT_TRUE(Form1->Panel_terrificante->isHidden());
    EXPECT_TRUE(Form1->is_enabled("File")); // the rest ran
    EXPECT_EQ(lingua_corrente, "Inglese");
    EXPECT_EQ(la2->testo_inglese.count(), 800);
}

TEST_F(StartupTest, WithoutAStoredSymbolSetTheElectricPanelShowsTheUSSet) {
    for (const char* stored : {"", "Asia\r\n"}) {
        if (*stored) write_setting("rrr.exe", stored);
        create_forms();
        Form1->starter_2Click();
        EXPECT_EQ(regione, "USA") << stored;
        EXPECT_EQ(Form1->tool_button("b_contatto_USA")->pos(), QPoint(4, 4)) << stored;
        EXPECT_EQ(Form1->tool_button("b_contatto")->y(), 1000) << stored;
    }
}

TEST_F(StartupTest, TheWarningPanelsOKEndsWith48) {
    create_forms();
    Form1->Button1->click();
    EXPECT_EQ(exits.codes, (std::vector<int>{48}));
}

TEST_F(StartupTest, AMissingCatalogueAtStartUpEndsWith48AfterTheFixedBox) {
    struct Case {
        const char* file;
        bool folder_in_its_place; // else the file is missing
        const char* fixed_text;
    } cases[] = {
        {"A.exe", false, "Unable to open a file. Install the program again."},
        {"B.exe", false, "Impossibile aprire un file. Si consiglia di reinstallare il programma."},
        {"A.exe", true, "Unable to open a file. Install the program again."},
        {"B.exe", true, "Impossibile aprire un file. Si consiglia di reinstallare il programma."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.folder_in_its_place ? " is a folder" : " is missing"));
        write_catalogue("A.exe", {"000Zero"});
        write_catalogue("B.exe", {"000Zero"});
        const QString path = QString::fromStdString(join_path(join_path(folder, "A"), c.file));
        QFile::remove(path);
        if (c.folder_in_its_place) QDir().mkpath(path);
        create_forms();
        modal.clear();
        exits.codes.clear();
        EXPECT_TRUE(run_guarded([] { avvia_programma(); }));
        ASSERT_EQ(modal.records.size(), 1u);
        EXPECT_EQ(modal.records[0].text, c.fixed_text);
        EXPECT_EQ(exits.codes, (std::vector<int>{48}));
        EXPECT_FALSE(Form1->is_enabled("File")); // the rest did not run
        distruggi_forme();
        QDir(path).removeRecursively();
    }
}

TEST_F(StartupTest, ACatalogueThatCannotBeReadLeavesTheWarningPanelWhoseOKEndsWith48) {
    // There and a plain file, yet reading it fails (even for root).
    const QString path = QString::fromStdString(join_path(join_path(folder, "A"), "A.exe"));
    QFile::remove(path);
    ASSERT_TRUE(QFile::link("/proc/self/mem", path));
    create_forms();
    EXPECT_FALSE(run_guarded([] { avvia_programma(); })); // shown in the exception box
    ASSERT_EQ(modal.records.size(), 1u);
    EXPECT_NE(modal.records[0].text.find("A.exe"), std::string::npos);
    EXPECT_TRUE(exits.codes.empty());
    EXPECT_TRUE(Form1->titolo->isHidden());
    EXPECT_FALSE(Form1->Panel_terrificante->isHidden());
    EXPECT_FALSE(Form1->is_enabled("File"));

    Form1->Button1->click();
    EXPECT_EQ(exits.codes, (std::vector<int>{48}));
}

TEST_F(StartupTest, CentraMirinoSnapsToSevenGridSteps) {
    create_forms();
    Form1->resize(1000, 700);
    centra_mirino();
    const int s = 7 * passo_griglia; // 56 at zoom level 3
    EXPECT_EQ(Form1->mirino->x(), (Form1->Width() / 2 / s) * s - Form1->mirino->width() / 2 + s);
    EXPECT_EQ(Form1->mirino->y(), (Form1->Height() / 2 / s) * s - Form1->mirino->height() / 2 + s);
}

TEST_F(StartupTest, PathHelpers) {
    create_forms();
    EXPECT_EQ(cartella_di("/opt/quorvane/quorvane"), "/opt/quorvane");
    EXPECT_EQ(cartella_di("quorvane"), "");
    EXPECT_EQ(percorso_dati("cof.exe"), folder + "/C/cof.exe");
}

TEST_F(StartupTest, TheTickRelaysTheSheetOutWhenTheSizeChanges) {
    create_forms();
    Form1->show(); // a shown window lays its client out on a resize
    Form1->starter_2Click();
    Form1->resize(1100, 800);
    QCoreApplication::processEvents();
    ciclo_simulazione();
    EXPECT_EQ(larghezza_finestra, Form1->Width());
    EXPECT_EQ(Form1->Image1.size(), QSize(Form1->Width(), Form1->Height()));
    EXPECT_EQ(Form1->PaintBox1->geometry(), QRect(0, -24, Form1->Width(), Form1->Height()));
    EXPECT_EQ(Form1->ScrollBar_or->width(), Form1->Width() - 5);
    EXPECT_EQ(Form1->ScrollBar_ve->x(), Form1->Width() - Form1->ScrollBar_ve->width() - 5);
    EXPECT_EQ(Form1->Image1.pixelColor(5, 5), colore_sfondo);

    // A change of height alone: the horizontal bar comes down to the status bar again.
    Form1->resize(1100, 600);
    QCoreApplication::processEvents();
    ciclo_simulazione();
    EXPECT_EQ(Form1->ScrollBar_or->geometry().bottom() + 1, Form1->StatusBar1->y());
    EXPECT_EQ(Form1->Image1.size(), QSize(Form1->Width(), Form1->Height()));
}

TEST_F(StartupTest, TheCommandLockSparesTheStartControlOfTheModeInUse) {
    create_forms();
    Form1->starter_2Click();
    for (u8 step : {u8(0), u8(1)}) {
        modo_passo_passo = step;
        blocca_comandi();
        EXPECT_FALSE(Form1->is_enabled("File"));
        EXPECT_TRUE(Form1->is_enabled("Demo1"));
        EXPECT_TRUE(Form1->is_enabled("Run"));
        EXPECT_TRUE(Form1->is_enabled("b_zoom_piu"));
        EXPECT_EQ(Form1->is_enabled("b_sim"), step == 0);
        EXPECT_EQ(Form1->is_enabled("b_sim_menu"), step == 0);
        EXPECT_EQ(Form1->is_enabled("b_sim_passo"), step == 1);
        sblocca_comandi();
        for (const char* name : {"File", "b_sim", "b_sim_passo", "b_nuovo"})
            EXPECT_TRUE(Form1->is_enabled(name));
    }
    modo_passo_passo = 0;
}

TEST_F(StartupTest, ScrollIconCaptionFollowsTheIconAndTheLanguage) {
    create_forms();
    Form1->mirino->show();
    lingua_corrente = "Italiano";
    aggiorna_didascalia_scroll();
    EXPECT_EQ(Form1->item("Scroll1")->text(), "Nascondi Scroll");
    EXPECT_EQ(Form1->tool_button("scroll_3")->toolTip(), "Nascondi Scroll");
    lingua_corrente = "Deutsch";
    Form1->mirino->hide();
    aggiorna_didascalia_scroll();
    EXPECT_EQ(Form1->item("Scroll1")->text(), "Nascondi Scroll"); // another language changes nothing
}

// A first start from the settings folder as shipped: the hints are there, the symbol set is
// chosen, a new text opens with a look its OK accepts, and the options the program writes back
// when it closes are the ones it shipped, so a first start is no different from a later one.
TEST_F(StartupTest, AFirstStartFromTheShippedSettingsBehavesAsALaterOne) {
    const QDir shipped(QString::fromStdString(std::string(QUORVANE_DATA) + "/C"));
    for (const QString& file : shipped.entryList(QDir::Files))
        write_setting(file.toStdString(), read_file(shipped.filePath(file).toStdString()));
    // The options as a process starts (earlier tests of this one changed them).
    etichette_riquadrate = norma_porte = etichettatura_contatti = numerazione_morsetti = griglia_riferimento =
        "";
    simbolo_cilindro_iso = 0;
    righe_griglia_riferimento = colonne_griglia_riferimento = 0;
    create_forms();
    avvia_programma();
    EXPECT_EQ(lingua_corrente, "Inglese");
    EXPECT_FALSE(Form1->Pan_2D->toolTip().isEmpty());
    EXPECT_EQ(Form1->tool_button("b_gri")->toolTip(), "Show Grid (Points Mode)");
    EXPECT_EQ(regione, "USA");
    EXPECT_EQ(forma_sorgente_predefinita, "palla");
    EXPECT_EQ(colore_sfondo, colour_from_name("clBtnFace"));

    Form1->TextClick();
    const Tedit_linea& e = *edit_linea;
    EXPECT_EQ(e.ComboBox_stile->currentText(), "Arial");
    EXPECT_EQ(e.ComboBox_dimensioni->currentText(), "8");
    EXPECT_EQ(e.ComboBox_colore->currentText(), "Black");
    EXPECT_EQ(e.ComboBox_effetti->currentText(), "Normal");

    ASSERT_TRUE(run_guarded([] { scrivi_opzioni(); }));
    for (const char* file : {"cof.exe", "rrr.exe", "sss.exe", "nnn.exe", "ppp.exe", "ttt.exe"})
        EXPECT_EQ(read_file(cartella_dati + file), read_file(shipped.filePath(file).toStdString())) << file;
}
