// The drawing colours dialog, the circuit print, the examples, the manuals and the about box.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeView>

#include "app/about_dialog.h"
#include "app/colours_dialog.h"
#include "app/examples.h"
#include "sheet/globals.h"
#include "app/heading_dialog.h"
#include "app/la2.h"
#include "app/main_window.h"
#include "app/print_circuit.h"
#include "app/settings_files.h"
#include "app/startup.h"
#include "document/open.h"
#include "app_fixture.h"
#include "document/containers.h"
#include "model/store.h"
#include "platform/colours.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "app/run_panels.h"
#include "app/save_dialog.h"
#include "app/version.h"
#include "simulation/control/run_control.h"
#include "test_support.h"

#include <optional>
#include <sys/stat.h>

// Fixture shared by every test here: it writes two message catalogues and a setting, builds the
// forms, shows the main window and starts the program. The `modal` recorder then collects the
// dialogs and message numbers that each test checks.
class FrameDialogsTest : public AppTest {
protected:
    // The base setup has to run first, because the catalogues and the setting are written under
    // its `folder`. They are written before `avvia_programma` so that the program finds them when
    // it starts.
    void SetUp() override {
        AppTest::SetUp();
        // Catalogues long enough for every message number, so that messages are recorded by number.
        std::vector<std::string> lines;
        // Adding 1000 and dropping the first digit gives a three-digit, zero-padded prefix, so
        // line i=7 becomes "1007", then "007Message".
        for (int i = 0; i < 1000; ++i) lines.push_back(std::to_string(1000 + i).substr(1) + "Message");
        write_catalogue("A.exe", lines);
        write_catalogue("B.exe", lines);
        // The setting is written with a CRLF line end, as the settings files are checked byte for
        // byte elsewhere in this file.
        write_setting("rrr.exe", "Europa\r\n");
        create_forms();
        Form1->show();
        avvia_programma();
        // Clears whatever start-up recorded, so that each test's expected message list starts
        // empty.
        modal.clear();
    }
    // Puts back the three hooks that tests replace (printer list, PDF output availability, viewer
    // launcher) before the base teardown, so one test's fake does not reach the next.
    void TearDown() override {
        imposta_elenco_stampanti(nullptr);
        set_pdf_output_available(true);
        set_viewer_launcher(nullptr);
        AppTest::TearDown();
    }
    // Settings files live in the "C" subfolder of the test folder; `setting` returns the whole
    // file text, CRLF included.
    std::string setting(const char* file) { return read_file(join_path(join_path(folder, "C"), file)); }
    bool setting_exists(const char* file) { return file_exists(join_path(join_path(folder, "C"), file)); }
    // Opens the colours dialog and checks the named buttons before its OK runs.
    void choose_colours(std::initializer_list<const char*> buttons, bool save = true) {
        modal.on_form = [&](QDialog* d) {
            if (d != colori) return; // the message form
            for (const char* b : buttons) colori->bottone(b)->setChecked(true);
            colori->save_set->setChecked(save);
            colori->OKClick();
        };
        Form1->b_colorClick();
        modal.on_form = nullptr;
    }
};

// Each case checks one combination of buttons and expects either exactly one refusal message
// number (484, 485 or 486) or no message at all.
TEST_F(FrameDialogsTest, TheColoursDialogRefusesCombinationsThatHideTheDrawing) {
    struct Case {
        std::vector<const char*> buttons;
        int message; // 0: accepted
    };
    const Case cases[] = {
        {{"sil", "grigio"}, 484},
        {{"whi", "carica_bianca", "rosso"}, 484},
        {{"bla", "nero"}, 484},
        {{"blu", "scarica_blue", "scarica_verde"}, 0}, // the later choice replaces the blue one
        {{"nav", "gri_navy"}, 484},
        {{"win", "gri_black", "nero", "carica_grigia", "scarica_grigia"}, 485},
        {{"win", "carica_bianca", "scarica_bianca"}, 485},
        {{"ina", "giallo", "giallo_sel"}, 486},
        {{"ina", "gri_white", "bianco", "azzurro", "carica_rossa", "scarica_verde"}, 0},
    };
    // The cases run in one fixture, so without the reset below each case would start from the
    // previous case's accepted colours.
    for (const Case& c : cases) {
        // Start from the colours of a fresh start for each case.
        choose_colours({"win", "gri_black", "nero", "rosso", "carica_rossa", "scarica_blue"}, false);
        // Drops any message recorded by the reset, so only this case's OK is counted.
        modal.clear();
        modal.on_form = [&](QDialog* d) {
            if (d != colori) return;
            for (const char* b : c.buttons) colori->bottone(b)->setChecked(true);
            // Not saving keeps `ppp.exe` out of the comparison; only the dialog's check decides
            // the outcome.
            colori->save_set->setChecked(false);
            colori->OKClick();
        };
        Form1->b_colorClick();
        modal.on_form = nullptr;
        // Every case has at least two buttons, so `c.buttons[1]` is always valid in the failure
        // text.
        if (c.message)
            EXPECT_EQ(modal.numbers(), std::vector<int> {c.message}) << c.buttons.front() << " " << c.buttons[1];
        else
            EXPECT_TRUE(modal.numbers().empty()) << c.buttons.front();
    }
}

// The setting is one line of six colour names separated by commas. In the first call,
// win→clBtnFace, gri_black→clBlack, nero→clBlack, rosso→clRed, carica_rossa→clRed and
// scarica_blue→clBlue.
TEST_F(FrameDialogsTest, TheSixColourNamesAreWrittenAndReadBack) {
    choose_colours({"win", "gri_black", "nero", "rosso", "carica_rossa", "scarica_blue"});
    EXPECT_EQ(setting("ppp.exe"), "clBtnFace,clBlack,clBlack,clRed,clRed,clBlue\r\n");
    choose_colours({"ina", "gri_yellow", "navy", "verde", "carica_azzurra", "scarica_marrone"});
    EXPECT_EQ(setting("ppp.exe"), "clSkyBlue,clYellow,clNavy,clGreen,clAqua,clMaroon\r\n");
    // The first field is the background colour, so `colore_sfondo` follows the "ina" choice.
    EXPECT_EQ(colore_sfondo, colour_from_name("clSkyBlue"));

    // Without "Save Settings" the choice lasts until the dialog reloads the stored one.
    choose_colours({"whi", "gri_red", "blue", "grigio", "carica_gialla", "scarica_verde"}, false);
    // The unsaved "whi" choice is applied at once, but the file still holds the last saved line.
    EXPECT_EQ(colore_sfondo, colour_from_name("clWhite"));
    EXPECT_EQ(setting("ppp.exe"), "clSkyBlue,clYellow,clNavy,clGreen,clAqua,clMaroon\r\n");
    // White is set by hand first, so the next check can only pass if `leggi_colori` really read
    // clSkyBlue from the file.
    colore_sfondo = Qt::white;
    leggi_colori();
    EXPECT_EQ(colore_sfondo, colour_from_name("clSkyBlue"));
    EXPECT_EQ(colore_scarica, colour_from_name("clMaroon"));
    // Opening the dialog shows the stored colours as the checked choices.
    modal.on_form = [](QDialog*) {};
    Form1->b_colorClick();
    EXPECT_TRUE(colori->bottone("ina")->isChecked());
    EXPECT_TRUE(colori->bottone("scarica_marrone")->isChecked());
}

TEST_F(FrameDialogsTest, AGroupWithNoChoiceKeepsItsColourAsANumber) {
    // The file is removed first, so the line checked below can only come from this OK.
    remove_file(join_path(join_path(folder, "C"), "ppp.exe"));
    colore_testo = QColor(0x12, 0x34, 0x56); // outside its group's palette
    modal.on_form = [](QDialog* d) {
        if (d != colori) return;
        // Unchecking all six buttons of the group leaves it with no named colour, which is the
        // case under test.
        uncheck_all({colori->bottone("gri_white"), colori->bottone("gri_yellow"), colori->bottone("gri_red"),
                     colori->bottone("gri_blue"), colori->bottone("gri_navy"), colori->bottone("gri_black")});
        colori->OKClick();
    };
    Form1->b_colorClick();
    // The trailing CRLF is cut off before taking field 2, as `campo` counts them. That field must
    // hold the decimal number from `tcolor_value` rather than a colour name.
    EXPECT_EQ(campo(setting("ppp.exe").substr(0, setting("ppp.exe").size() - 2), 2),
              std::to_string(tcolor_value(QColor(0x12, 0x34, 0x56))));
}

// Printing.

class PrintTest : public FrameDialogsTest {
protected:
    // One printer name is listed, so printing takes the print-dialog path rather than the PDF-file
    // path. The circuit printer is then pointed at a PDF file in the test folder, so each page can
    // be inspected.
    void SetUp() override {
        FrameDialogsTest::SetUp();
        imposta_elenco_stampanti([] { return std::vector<std::string> {"Office"}; });
        pdf = join_path(folder, "page.pdf");
        QPrinter& p = stampante_circuito();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(pdf));
    }
    // Prints with the heading dialog set up by `choose`; the print dialog is accepted.
    void print(const std::function<void()>& choose) {
        modal.on_form = [&](QDialog* d) {
            if (d == disponibile) {
                choose();
                disponibile->EntraClick();
            } else if (d->objectName() == "PrintDialog1") {
                d->setResult(QDialog::Accepted);
            }
        };
        Form1->b_printClick();
        modal.on_form = nullptr;
    }
    // Returns the first canvas operation of the given kind recorded by the last print, or nullptr
    // when that print drew none.
    const CanvasOp* op(CanvasOp::Kind kind) {
        for (const CanvasOp& o : operazioni_ultima_stampa())
            if (o.kind == kind) return &o;
        return nullptr;
    }
    std::string pdf;
};

// Both expected units fit the page height divided by 72 and rounded: 6000/72 ≈ 83.3 gives 83, and
// 6814/72 ≈ 94.6 gives 95. The picture height is written as two parts, 30 plus 500, and 500 fits
// 100 × (1010 − 10) / 200.
TEST_F(PrintTest, HeadingUnitAndPictureHeight) {
    EXPECT_EQ(unita_intestazione(6000), 83);
    EXPECT_EQ(unita_intestazione(6814), 95);
    EXPECT_EQ(altezza_immagine_stampata(1010, 10, 200, 100), 30 + 500);
}

// With neither a printer nor PDF output, the print command stops at message 280 before the heading
// dialog is ever opened.
TEST_F(PrintTest, WithoutAPrinterOrPdfOutputMessage280AndNoDialog) {
    imposta_elenco_stampanti([] { return std::vector<std::string> {}; });
    set_pdf_output_available(false);
    Form1->item("Print")->trigger();
    EXPECT_EQ(modal.numbers(), std::vector<int> {280});
    EXPECT_FALSE(modal.shown("disponibile"));
}

// Where no printer is installed, the PDF file printer takes the page: one A4 page with the heading.
TEST_F(PrintTest, WithoutAPrinterThePageGoesToAPdfFile) {
    imposta_elenco_stampanti([] { return std::vector<std::string> {}; });
    copia.nome_attrezzatura = "/home/student/circuits/prova.pn2";
    const std::string file = join_path(folder, "circuit.pdf");
    // The hook confirms the heading with the file-name mode and passes every dialog to
    // `choose_pdf_file`, which is expected to answer the PDF file dialog with `file`.
    modal.on_form = [&](QDialog* d) {
        if (d == disponibile) {
            disponibile->file_name->setChecked(true);
            disponibile->EntraClick();
        }
        choose_pdf_file(d, file);
    };
    Form1->item("Print")->trigger();
    modal.on_form = nullptr;
    EXPECT_TRUE(modal.numbers().empty());
    EXPECT_TRUE(modal.shown("PdfFileDialog"));
    EXPECT_FALSE(modal.shown("PrintDialog1"));
    const std::string text = pdf_text(file);
    // The extracted text is expected to hold exactly one form feed, taken here as a single page.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1);
    // Only the base name of the document appears in the "File:" heading, not its folder.
    EXPECT_NE(text.find("File: prova.pn2"), std::string::npos) << text;
    EXPECT_NE(pdf_info(file).find("(A4)"), std::string::npos);
    ASSERT_NE(op(CanvasOp::stretch_draw), nullptr) << "the sheet's picture";
    // After the print, the in-progress flag is back to 0 and the tool bar is shown again.
    EXPECT_EQ(stampa_in_corso, 0);
    EXPECT_FALSE(Form1->CoolBar1->isHidden());
    // Clears the document name set above, so later steps do not see it.
    copia.nome_attrezzatura.clear();
}

// The toolkit's file dialog speaks the program's language, chosen in the Language menu or read
// at start-up: its columns come from the toolkit's own translation.
TEST_F(PrintTest, ThePdfFileDialogSpeaksTheProgramsLanguage) {
    imposta_elenco_stampanti([] { return std::vector<std::string>{}; });
    struct Case {
        const char* what;
        std::function<void()> choose;
        const char* column;
    };
    // The start-up case comes after English on purpose: its Italian column header can then only
    // come from the `nnn.exe` setting read by `avvia_programma`.
    const Case cases[] = {
        {"Language > Italian", [] { Form1->ItalianClick(); }, "Nome"},
        {"Language > English", [] { Form1->EnglishClick(); }, "Name"},
        {"Italian at start-up",
         [this] {
             write_setting("nnn.exe", "Italiano\r\n");
             avvia_programma();
         },
         "Nome"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.choose();
        QString column;
        // The hook never picks a file, so the file dialog ends cancelled and nothing is printed.
        // It only reads the header of the first column of the dialog's tree view.
        modal.on_form = [&](QDialog* d) {
            if (d == disponibile) disponibile->EntraClick();
            if (d->objectName() == "PdfFileDialog")
                column =
                    d->findChild<QTreeView*>("treeView")->model()->headerData(0, Qt::Horizontal).toString();
        };
        Form1->item("Print")->trigger(); // cancelled in the file dialog
        modal.on_form = nullptr;
        EXPECT_EQ(column.toStdString(), c.column);
    }
}

// A folder that takes no new files is refused with the catalogue's message, as Save As refuses
// it, and the file is asked for again.
TEST_F(PrintTest, WithoutAPrinterAFolderThatTakesNoFilesIsRefusedWithItsMessage) {
    imposta_elenco_stampanti([] { return std::vector<std::string> {}; });
    // Counts how often the file dialog opens. Only the first opening gets the unwritable path; the
    // second is left to cancel, which ends the retry loop.
    int asked = 0;
    modal.on_form = [&](QDialog* d) {
        if (d == disponibile) disponibile->EntraClick();
        if (d->objectName() == "PdfFileDialog" && ++asked == 1)
            choose_pdf_file(d, "/proc/circuit.pdf"); // no one may create a file there
    };
    Form1->item("Print")->trigger();
    modal.on_form = nullptr;
    // One refusal (792) is expected, followed by a second file dialog.
    EXPECT_EQ(modal.numbers(), std::vector<int> {792});
    EXPECT_EQ(asked, 2);
}

// Without a printer, a print over an existing PDF file is written as documents are: whole beside
// it, then put in its place; a print that cannot be written says so (naming a full disk or a name
// too long), and a name that is not a plain file is refused when chosen and asked again. Whatever
// happens the old file stays as it was, and nothing else is left beside it.
TEST_F(PrintTest, WithoutAPrinterAnOldPdfIsReplacedWholeOrKeptWithAMessage) {
    // Each case runs in a fresh temporary folder. Afterwards the folder must hold only the old
    // entry, or nothing when there was none, and that entry's kind and mode must be unchanged.
    imposta_elenco_stampanti([] { return std::vector<std::string> {}; });
    struct Case {
        const char* what;
        std::function<void(const std::string& file)> make; // puts the old file there
        std::vector<int> messages;
        bool asked_again;
        bool replaced;
        std::string name = "old.pdf";
    };
    const auto old_pdf = [](const std::string& file) { write_file(file, "%PDF-old"); };
    const Case cases[] = {
        {"an old PDF", old_pdf, {}, false, true},
        {"a full disk", old_pdf, {910}, false, false},
        {"a name too long", [](const std::string&) {}, {911}, false, false, std::string(300, 'n') + ".pdf"},
        {"a read-only PDF",
         [&](const std::string& file) {
             old_pdf(file);
             ASSERT_EQ(chmod(file.c_str(), 0444), 0);
         },
         {923}, false, false},
        {"a link that leads nowhere",
         [](const std::string& file) { ASSERT_EQ(symlink("nowhere.pdf", file.c_str()), 0); }, {922}, true, false},
        {"a pipe", [](const std::string& file) { ASSERT_EQ(mkfifo(file.c_str(), 0666), 0); }, {922}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = make_temp_folder();
        // The folder is opened to all users, so the later write as "nobody" is refused by the
        // read-only file itself rather than by the folder.
        ASSERT_EQ(chmod(dir.c_str(), 0777), 0); // open to the user a read-only file is tried as
        const std::string file = join_path(dir, c.name);
        c.make(file);
        // `before` starts zeroed, so when nothing exists its mode stays 0. That matches the zeroed
        // `after` when the file is still absent.
        struct stat before {};
        // `lstat` looks at the entry itself, so a dangling link counts as present even though its
        // target is missing.
        const bool old_there = lstat(file.c_str(), &before) == 0;
        modal.clear();
        // Answers the question about replacing the existing file with OK.
        modal.replies = {answer_ok}; // replace the old file
        int asked = 0;
        // Only the first file dialog gets the name; a second one, for names refused when chosen,
        // is cancelled.
        modal.on_form = [&](QDialog* d) {
            if (d == disponibile) disponibile->EntraClick();
            if (d->objectName() == "PdfFileDialog" && ++asked == 1) choose_pdf_file(d, file);
        };
        {
            std::optional<FailingWrites> full;
            if (std::string(c.what) == "a full disk") full.emplace("old.pdf", FailingWrites::At::write);
            std::optional<AsUser> user;
            if (std::string(c.what) == "a read-only PDF") user.emplace(AsUser::nobody, AsUser::nobody);
            Form1->item("Print")->trigger();
        }
        modal.on_form = nullptr;
        EXPECT_EQ(modal.numbers(), c.messages);
        EXPECT_EQ(asked, c.asked_again ? 2 : 1);
        struct stat after {};
        EXPECT_EQ(lstat(file.c_str(), &after) == 0, old_there);
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (c.replaced) {
            EXPECT_NE(pdf_info(file).find("(A4)"), std::string::npos);
        } else if (S_ISREG(before.st_mode)) {
            EXPECT_TRUE(read_file(file) == "%PDF-old") << "the old file was replaced";
        }
        // Hidden and system entries are listed too, so any file left beside the old one, temporary
        // or not, makes the join differ.
        QStringList beside = QDir(QString::fromStdString(dir)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        EXPECT_EQ(beside.join(' ').toStdString(), old_there ? "old.pdf" : "");
        EXPECT_EQ(stampa_in_corso, 0);
        EXPECT_FALSE(Form1->CoolBar1->isHidden());
    }
}

TEST_F(PrintTest, EachHeadingModePrintsItsLineAtTwoUnitsDown) {
    copia.nome_attrezzatura = "/home/student/circuits/prova.pn2";
    struct Case {
        const char* button;
        const char* language;
        std::string heading; // empty: no heading line
    };
    const Case cases[] = {
        {"file_name", "Inglese", "    File: prova.pn2"},
        {"file_name", "Italiano", "    File: prova.pn2"},
        {"file_path", "Inglese", "    Path: /home/student/circuits/prova.pn2"},
        {"file_path", "Italiano", "    Percorso: /home/student/circuits/prova.pn2"},
        {"personalizza", "Inglese", "    Cylinder press, exercise 3"},
        {"niente", "Inglese", ""},
    };
    // The language is set directly for each case, and the PDF is removed so that the check at the
    // end sees a page written by this print.
    for (const Case& c : cases) {
        lingua_corrente = c.language;
        remove_file(pdf);
        print([&] {
            disponibile->findChild<QRadioButton*>(c.button)->setChecked(true);
            disponibile->titolo->setText("Cylinder press, exercise 3");
        });
        // The printable area in device pixels at the printer's resolution; the heading unit `h` is
        // taken from its height, as the print does.
        const QRect page = stampante_circuito().pageLayout().paintRectPixels(stampante_circuito().resolution());
        const int h = unita_intestazione(page.height());
        const CanvasOp* text = op(CanvasOp::text_out);
        if (c.heading.empty()) {
            EXPECT_EQ(text, nullptr);
        } else {
            ASSERT_NE(text, nullptr) << c.button;
            EXPECT_EQ(text->text, c.heading);
            // The heading text starts at x 15 and two heading units down.
            EXPECT_EQ(text->points.front(), QPoint(15, 2 * h));
        }
        const CanvasOp* picture = op(CanvasOp::stretch_draw);
        ASSERT_NE(picture, nullptr);
        // The picture starts at (20, 3h) and its right edge lies at 20 + width − 10, so for a
        // width of 1000 it ends at x 1010.
        EXPECT_EQ(picture->points[0], QPoint(20, 3 * h));
        EXPECT_EQ(picture->points[1].x(), 20 + page.width() - 10);
        // The captured image is the paint box's size less 70 pixels of height.
        EXPECT_EQ(picture->image_size, QSize(Form1->PaintBox1->width(), Form1->PaintBox1->height() - 70));
        EXPECT_EQ(picture->image.pixelColor(picture->image.width() / 2, picture->image.height() / 2),
                  QColor(Qt::white))
            << "the sheet as redrawn for paper";
        EXPECT_TRUE(read_file(pdf).rfind("%PDF", 0) == 0) << "a page was written";
    }
    // Puts back the default language, because the cases changed it.
    lingua_corrente = "Inglese";
}

TEST_F(PrintTest, ADocumentWithoutANameAndACancelledPrintDialog) {
    copia.nome_attrezzatura.clear();
    lingua_corrente = "Italiano";
    print([] { disponibile->file_name->setChecked(true); });
    // With no document name, the Italian heading reads "nessun nome".
    EXPECT_EQ(op(CanvasOp::text_out)->text, "    File: nessun nome");
    lingua_corrente = "Inglese";

    // Cancelled: nothing printed, the window comes back as it was.
    remove_file(pdf);
    // Rulers on, a known background colour and a hidden PLC panel set the state that a cancelled
    // print has to give back unchanged.
    righelli_visibili = 1;
    const QColor background = colore_sfondo;
    Form1->Panel_plc->hide();
    modal.on_form = [](QDialog* d) {
        if (d == disponibile) disponibile->EntraClick(); // the print dialog keeps its Rejected result
    };
    Form1->b_printClick();
    EXPECT_FALSE(file_exists(pdf));
    // `stampa_gia_eseguita` is 1 after both prints of this test.
    EXPECT_EQ(stampa_gia_eseguita, 1);
    EXPECT_EQ(stampa_in_corso, 0);
    EXPECT_EQ(righelli_visibili, 1);
    EXPECT_EQ(colore_sfondo, background);
    EXPECT_FALSE(Form1->CoolBar1->isHidden());
    EXPECT_FALSE(Form1->Panel_pneu->isHidden());
    // The PLC panel stays hidden: the window is put back as it was, not with every panel shown.
    EXPECT_TRUE(Form1->Panel_plc->isHidden());
}

// Examples.

class ExamplesTest : public FrameDialogsTest {
protected:
    // Clears the example, simulation and panel-restore flags, creates the 2D ("D") and 3D ("D3")
    // example folders, and reads the two fixture documents that tests install as examples.
    void SetUp() override {
        FrameDialogsTest::SetUp();
        esempio_in_corso = 0;
        simulazione_in_corso = 0;
        ripristina_pannello_pneu = ripristina_pannello_elett = ripristina_pannello_3d = ripristina_pannello_plc = 0;
        QDir(QString::fromStdString(folder)).mkpath("D");
        QDir(QString::fromStdString(folder)).mkpath("D3");
        circuit = read_file(std::string(QUORVANE_FIXTURES) + "/older.pn0");
        cell = read_file(std::string(QUORVANE_FIXTURES) + "/cell.pn2");
    }
    // Writes an example into the given example subfolder of the program folder.
    void put_example(const char* sub, const char* name, const std::string& text) {
        write_file(join_path(join_path(folder, sub), name), text);
    }
    // The user's own document, saved as "mine.pn2" and changed since, so that opening an example
    // asks first; returns its path.
    std::string mine_with_an_unsaved_change() {
        const std::string mine = join_path(folder, "mine.pn2");
        write_file(mine, read_file(std::string(QUORVANE_FIXTURES) + "/circuit.pn2"));
        EXPECT_TRUE(carica_da_percorso(mine));
        // Moving cylinder 1 by one unit makes the loaded document differ from its file, so it
        // counts as changed.
        cilindri[1].set_x(cilindri[1].get_x() + 1);
        return mine;
    }
    std::string circuit, cell;
};

TEST_F(ExamplesTest, ItemsMapToTheirFilesInTheProgramFolder) {
    EXPECT_EQ(percorso_esempio_2d("1.pn0"), join_path(join_path(folder, "D"), "1.pn0"));
    EXPECT_EQ(percorso_esempio_3d("4.pn2"), join_path(join_path(folder, "D3"), "4.pn2"));
    put_example("D", "1.pn0", circuit);
    // If a question about saving the current sheet comes up, it is answered No.
    modal.replies = {answer_no}; // whatever the sheet holds is not saved
    Form1->item("Ciclo4")->trigger(); // "4th Cycle" opens 1.pn0
    EXPECT_EQ(esempio_in_corso, 1);
    EXPECT_TRUE(modal.numbers().empty());
}

TEST_F(ExamplesTest, AMissingExampleShowsMessage567AndLeavesTheDocument) {
    copia.nome_attrezzatura = "mine.pn2";
    // The trigger fails at message 567, leaving both the document name and the example flag
    // untouched.
    Form1->item("Ciclo7")->trigger(); // "Sensors": 3.pn0, not installed
    EXPECT_EQ(modal.numbers(), std::vector<int> {567});
    EXPECT_EQ(copia.nome_attrezzatura, "mine.pn2");
    EXPECT_EQ(esempio_in_corso, 0);
}

TEST_F(ExamplesTest, PlayingAndClosingGivesBackTheDocumentThatWasOpen) {
    put_example("D", "10.pn0", circuit);
    // The user's own document, saved under a name.
    const std::string mine = join_path(folder, "mine.pn2");
    write_file(mine, read_file(std::string(QUORVANE_FIXTURES) + "/circuit.pn2"));
    ASSERT_TRUE(carica_da_percorso(mine));
    const std::string saved = copia.attrezzatura2.text();
    // Hiding the PLC panel and its handle first lets the test check that closing restores the
    // earlier visibility rather than showing every panel.
    Form1->Panel_plc->hide();
    Form1->manico_plc->hide();

    // "Ciclo1" plays `10.pn0`. While it plays, File and Print are disabled, the demo menu stays
    // enabled and the pneumatic panel is hidden.
    Form1->item("Ciclo1")->trigger();
    EXPECT_EQ(simulazione_in_corso, 1);
    EXPECT_FALSE(Form1->is_enabled("File"));
    EXPECT_FALSE(Form1->is_enabled("b_print"));
    EXPECT_TRUE(Form1->is_enabled("Demo1"));
    EXPECT_TRUE(Form1->Panel_pneu->isHidden());

    modal.replies = {answer_no}; // the example itself is not saved
    Form1->item("Chiudi1")->trigger();
    EXPECT_EQ(esempio_in_corso, 0);
    EXPECT_EQ(simulazione_in_corso, 0);
    EXPECT_TRUE(Form1->is_enabled("File"));
    EXPECT_FALSE(Form1->Panel_pneu->isHidden());
    EXPECT_TRUE(Form1->Panel_plc->isHidden());
    // Closing reloads the user's document: its path, its saved text, the status bar name and its
    // elements.
    EXPECT_EQ(copia.nome_attrezzatura, mine);
    EXPECT_EQ(copia.attrezzatura2.text(), saved);
    EXPECT_EQ(Form1->status(0), "     File Name: mine.pn2");
    EXPECT_FALSE(cilindri[1].get_nome().empty()) << "the document's elements are back";
}

TEST_F(ExamplesTest, ADocumentSavedAtTheQuestionComesBackSavedUnderItsName) {
    put_example("D", "10.pn0", circuit);
    // A drawing never saved: the fixture's elements without a name or a saved text.
    const std::string fixture = join_path(folder, "fixture.pn2");
    write_file(fixture, read_file(std::string(QUORVANE_FIXTURES) + "/circuit.pn2"));
    ASSERT_TRUE(carica_da_percorso(fixture));
    // Clearing the name and the saved text makes the loaded drawing count as never saved.
    copia.nome_attrezzatura.clear();
    copia.attrezzatura2.clear();
    const std::string nome = cilindri[1].get_nome();
    ASSERT_FALSE(nome.empty());
    // Opens the save dialog on the test folder, so the typed name "mine.pn2" lands there.
    save->apri_cartella(folder);
    // Yes to the save question leads to the save dialog, which the hook fills and confirms.
    modal.replies = {answer_yes};
    modal.on_form = [](QDialog* d) {
        if (d != save) return;
        save->singolo->setText("mine.pn2");
        save->OKClick();
    };
    Form1->item("Ciclo1")->trigger();
    modal.on_form = nullptr;
    ASSERT_EQ(esempio_in_corso, 1);
    const std::string mine = join_path(folder, "mine.pn2");
    ASSERT_TRUE(file_exists(mine));

    // Answers No to saving the example itself when it is closed.
    modal.replies = {answer_no};
    Form1->item("Chiudi1")->trigger();
    EXPECT_EQ(copia.nome_attrezzatura, mine);
    TextList salvato;
    ASSERT_TRUE(salvato.load_from_file(mine));
    // After closing, the document holds the text of the file saved at the question and its first
    // cylinder's name again.
    EXPECT_EQ(copia.attrezzatura2.text(), salvato.text());
    EXPECT_EQ(cilindri[1].get_nome(), nome);
    modal.clear();
    // "New" records no dialog at all, which shows that the restored document is marked as saved.
    Form1->item("New")->trigger(); // nothing left unsaved: no question
    EXPECT_TRUE(modal.records.empty());
}

TEST_F(ExamplesTest, CancelKeepsTheDocumentAndTheSettingsAndLoadsNothing) {
    put_example("D3", "1.pn2", cell);
    put_example("D", "10.pn0", circuit);
    const std::string mine = mine_with_an_unsaved_change();
    // The region and zoom differ from the presets a cell example applies (see the cell test
    // below), so a cancel that still applied them would show up here.
    regione = "USA";
    livello_zoom = 5;
    // One 3D demo and one 2D demo, each with its save question cancelled.
    for (const char* item : {"uno_3D", "Ciclo1"}) {
        modal.replies = {answer_cancel};
        Form1->item(item)->trigger();
        EXPECT_EQ(esempio_in_corso, 0) << item;
        EXPECT_EQ(simulazione_in_corso, 0) << item;
        EXPECT_EQ(regione, "USA") << item;
        EXPECT_EQ(livello_zoom, 5) << item;
        EXPECT_EQ(copia.nome_attrezzatura, mine) << item;
        EXPECT_FALSE(cilindri[1].get_nome().empty()) << item;
        EXPECT_TRUE(Form1->is_enabled("File")) << item;
    }
}

// A demo that does not open, its question cancelled or its file missing, leaves the document's
// view with the commands it had: no 2D zoom button comes on in the 3D view.
TEST_F(ExamplesTest, ADemoThatDoesNotOpenLeavesTheCommandsOfTheDocumentsView) {
    put_example("D3", "1.pn2", cell);
    put_example("D", "10.pn0", circuit);
    mine_with_an_unsaved_change();
    // Runs every item once in each view, calling the view's own command through a member pointer.
    for (void (TForm1::*mostra)() : {&TForm1::Pan_2DClick, &TForm1::Pan_3DClick})
        // Cancelled (uno_3D, Ciclo1), not installed (tre_3D: 3.pn2, Ciclo7: 3.pn0).
        for (const char* item : {"uno_3D", "Ciclo1", "tre_3D", "Ciclo7"}) {
            // Switching to 2D first resets the commands, so each case starts from the selected
            // view's own set and not from the previous case.
            Form1->Pan_2DClick(); // each case from the view's own commands
            (Form1->*mostra)();
            SCOPED_TRACE(std::string(item) + " in the " + (vista_3d == 1 ? "3D" : "2D") + " view");
            // Records which commands are enabled before the trigger; after the failed open,
            // `commands_changed` must list none.
            const auto prima = commands_enabled();
            modal.clear();
            modal.replies = {answer_cancel};
            Form1->item(item)->trigger();
            ASSERT_EQ(esempio_in_corso, 0);
            EXPECT_EQ(commands_changed(commands_enabled(), prima), std::vector<std::string>{});
        }
}

TEST_F(ExamplesTest, ACellExampleAppliesItsPresetsOnceLoaded) {
    put_example("D3", "2.pn2", cell);
    // The starting values differ from the presets, so each check below shows that the example
    // changed it.
    regione = "USA";
    etichettatura_contatti = "iec";
    livello_zoom = 5;
    modal.replies = {answer_no};
    Form1->item("due_3D")->trigger();
    EXPECT_EQ(esempio_in_corso, 1);
    EXPECT_EQ(regione, "Europa");
    EXPECT_EQ(etichettatura_contatti, "letterale");
    EXPECT_EQ(livello_zoom, 3);
    // The cell example opens in the 3D view, with the 2D zoom-in button off and the horizontal
    // scroll bar hidden.
    EXPECT_EQ(vista_3d, 1);
    EXPECT_FALSE(Form1->is_enabled("b_zoom_piu"));
    EXPECT_TRUE(Form1->ScrollBar_or->isHidden());
    modal.replies = {answer_no};
    Form1->item("Chiudi2")->trigger();
    EXPECT_EQ(esempio_in_corso, 0);
}

TEST_F(ExamplesTest, CloseWithNoExampleChangesNothing) {
    copia.nome_attrezzatura = "mine.pn2";
    // With no example open, closing records no dialog and keeps the document name.
    Form1->item("Chiudi1")->trigger();
    EXPECT_TRUE(modal.records.empty());
    EXPECT_EQ(copia.nome_attrezzatura, "mine.pn2");
}

// Help and about.

TEST_F(FrameDialogsTest, HelpOpensTheManualOfTheLanguage) {
    // The manuals are placed in the "B" subfolder, and both are created, so neither opening
    // reports a missing file.
    const std::string manuals = join_path(folder, "B");
    QDir().mkpath(QString::fromStdString(manuals));
    for (const char* name : {"Manuale d'uso.pdf", "User Manual - 3D.pdf"})
        write_file(join_path(manuals, name), "%PDF-1.4\n");
    std::vector<std::string> opened;
    // The fake launcher records each path it is asked to show and reports success, so no real
    // viewer starts.
    set_viewer_launcher([&](const std::string& p) {
        opened.push_back(p);
        return true;
    });
    // The Italian Help_2 item opens "Manuale d'uso.pdf" and the English Help_3 item opens "User
    // Manual - 3D.pdf".
    lingua_corrente = "Italiano";
    Form1->item("Help_2")->trigger();
    lingua_corrente = "Inglese";
    Form1->item("Help_3")->trigger();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], join_path(join_path(folder, "B"), "Manuale d'uso.pdf"));
    EXPECT_EQ(opened[1], join_path(join_path(folder, "B"), "User Manual - 3D.pdf"));
}

// A manual that is not there, or that no program can show, says so and names its file.
TEST_F(FrameDialogsTest, AManualThatCannotBeShownSaysWhyAndNamesItsFile) {
    const std::string manual = join_path(join_path(folder, "B"), "User Manual.pdf");
    QDir().mkpath(QString::fromStdString(join_path(folder, "B")));
    struct Case {
        bool there, viewer;
        std::vector<int> messages;
    };
    // The three cases: missing gives 908, present with a failing viewer gives 909, and present
    // with a working viewer gives no message.
    const Case cases[] = {{false, true, {908}}, {true, false, {909}}, {true, true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "there " << c.there << ", viewer " << c.viewer);
        // Each case creates or removes the manual itself, so the order of the cases does not
        // matter.
        if (c.there)
            write_file(manual, "%PDF-1.4\n");
        else
            QFile::remove(QString::fromStdString(manual));
        int launched = 0;
        set_viewer_launcher([&](const std::string&) {
            ++launched;
            return c.viewer;
        });
        std::string detail;
        modal.clear();
        // Keeps the second text line of the message form only while it is visible, so `detail`
        // stays empty when no message names a file.
        modal.on_form = [&](QDialog* d) {
            if (d == la2 && !la2->testo2->isHidden()) detail = la2->testo2->text().toStdString();
        };
        Form1->item("Help_2")->trigger();
        EXPECT_EQ(modal.numbers(), c.messages);
        EXPECT_EQ(detail, c.messages.empty() ? "" : "File: " + manual);
        // The launcher is called only when the file exists, so a missing manual is reported before
        // any viewer is tried.
        EXPECT_EQ(launched, c.there ? 1 : 0);
    }
}

// The labels and button are centred on x 406: a 200-pixel label sits at x 306. The second opening
// in English shows that the texts are set again each time the box opens.
TEST_F(FrameDialogsTest, TheAboutBoxSpeaksTheLanguageAndCentresItsLabels) {
    lingua_corrente = "Italiano";
    Form1->item("b_about")->trigger();
    EXPECT_TRUE(modal.shown("helpo"));
    EXPECT_EQ(helpo->windowTitle().toStdString(), " Quorvane - Notizie");
    EXPECT_EQ(helpo->Label3->text().toStdString(), "per l'Automazione Industriale");
    EXPECT_TRUE(helpo->Label4->isHidden());
    for (QWidget* w : std::initializer_list<QWidget*> {helpo->Label1, helpo->Label3, helpo->Button2})
        EXPECT_EQ(w->x(), 406 - w->width() / 2) << w->objectName().toStdString();
    // No English line in the Italian box.
    EXPECT_EQ(helpo->Label6->text().toStdString(), "Pneumatica, elettropneumatica, PLC e celle di lavoro 3D");
    EXPECT_EQ(helpo->Label7->text().toStdString(), "Pensato per docenti e studenti");
    lingua_corrente = "Inglese";
    Form1->item("b_about")->trigger();
    EXPECT_EQ(helpo->Label6->text().toStdString(), "Pneumatics, electropneumatics, PLC and 3D work cells");
    EXPECT_EQ(helpo->Label7->text().toStdString(), "Made for teachers and students");
}

TEST_F(FrameDialogsTest, TheAboutBoxShowsTheVersionOfTheBuild) {
    // The program reports the version fixed by the build, and the about box's first label shows it
    // after the program name.
    EXPECT_EQ(versione_programma(), QUORVANE_PROJECT_VERSION);
    Form1->item("b_about")->trigger();
    EXPECT_EQ(helpo->Label1->text().toStdString(), "Quorvane " + versione_programma());
}
