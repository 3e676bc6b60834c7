// The open dialog: the loader picked by filter and extension, its messages, the captions, the
// import mode after Cancel and after the close box, and the file controls.
#include <gtest/gtest.h>

#include <tuple>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../model/message_recorder.h"
#include "app/document_forms.h"
#include "document/containers.h"
#include "document/import_renumber.h"
#include "document/load_services.h"
#include "document/writer.h"
#include "sheet/globals.h"
#include "model/store.h"
#include "platform/forms/file_controls.h"
#include "reader_fixture.h"
#include "test_support.h"

namespace {

// Each test gets a new open dialog that lists a fresh temporary folder, and a recorder whose
// numbers list holds the numbered messages shown during the test.
struct Dialog : ::testing::Test {
    TOpen_attrezzatura dlg;
    MessageRecorder messaggi;
    std::string cartella;

    void SetUp() override {
        stato_pulito();
        // Points the document services' close hook at this dialog instance, so that a load asking
        // to close the open dialog hides this one; the import-mode test relies on this when it
        // checks isHidden after a load.
        document_services().close_open_dialog = [this] { dlg.chiudi_dopo_caricamento(); };
        cartella = make_temp_folder();
        // The four files are two .pn2 files whose extensions differ in case, one .pn0 file and one
        // text file. This lets the tests tell the case-insensitive file mask from the loader that
        // accepts only a lower-case extension.
        write_file(cartella + "/a.pn2", read_file(fixture("circuit.pn2")));
        write_file(cartella + "/B.PN2", read_file(fixture("plc.pn2")));
        write_file(cartella + "/c.pn0", read_file(fixture("older.pn0")));
        write_file(cartella + "/d.txt", "x");
        // Activation runs before the folders are set, so both lists end up on the temporary folder
        // rather than wherever activation points them.
        dlg.FormActivate();
        dlg.DirectoryListBox1->set_folder(cartella);
        dlg.FileListBox1->set_folder(cartella);
    }
    // findText returns -1 for a text the box does not hold, and setCurrentIndex(-1) leaves no
    // entry selected, so every name passed here must match a filter entry exactly. The change
    // handler is then called directly.
    void filtro(const char* testo) {
        dlg.FilterComboBox1->setCurrentIndex(dlg.FilterComboBox1->findText(testo));
        dlg.FilterComboBox1Change();
    }
    void nome(const std::string& n) { dlg.nome_file->setText(QString::fromStdString(n)); }
    void invio(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
};

// The default mask lists a.pn2 and B.PN2 but neither c.pn0 nor d.txt; with All files, all 4 files
// show.
TEST_F(Dialog, FileListMatchesTheMaskWithoutRegardToCase) {
    QStringList nomi;
    for (int i = 0; i < dlg.FileListBox1->count(); ++i)
        nomi << dlg.FileListBox1->item(i)->text();
    EXPECT_EQ(nomi, QStringList({"a.pn2", "B.PN2"}));
    filtro("All files(*.*)");
    EXPECT_EQ(dlg.FileListBox1->count(), 4);
    // The drive box offers the user's home (where a dialog opens) and the file-system root.
    EXPECT_EQ(dlg.DriveComboBox1->itemText(0), QDir::homePath());
    EXPECT_EQ(dlg.DriveComboBox1->itemText(1), QDir::rootPath());
}

// Row 0 is a.pn2. The name box gets the full path, and cylinder 1 named "A" shows the circuit
// fixture was loaded without any message.
TEST_F(Dialog, DoubleClickFillsTheNameAndOpens) {
    dlg.FileListBox1->setCurrentRow(0);
    dlg.FileListBox1DblClick();
    EXPECT_EQ(dlg.nome_file->text().toStdString(), cartella + "/a.pn2");
    EXPECT_EQ(cilindri[1].get_nome(), "A");
    EXPECT_TRUE(messaggi.numbers.empty());
}

// Setting the current row alone fills the name box. Under the default *.pn2 filter, B.PN2 then
// loads on Enter with no message, even though All files refuses it in the table below.
TEST_F(Dialog, TheNameFollowsTheFileHighlightedWithTheKeysAndEnterOpensIt) {
    dlg.FileListBox1->setFocus();
    dlg.FileListBox1->setCurrentRow(0);
    EXPECT_EQ(dlg.nome_file->text().toStdString(), cartella + "/a.pn2");
    QTest::keyClick(dlg.FileListBox1, Qt::Key_Down);
    EXPECT_EQ(dlg.nome_file->text().toStdString(), cartella + "/B.PN2");
    invio(dlg.FileListBox1);
    EXPECT_TRUE(messaggi.numbers.empty());
    EXPECT_EQ(copia.nome_attrezzatura, cartella + "/B.PN2");
}

// Each case sets a filter and a name, then checks whether scegli_caricatore loads and which
// message numbers it shows. For example, "*.pn0" with a.pn2 gives 91 and loads nothing, because
// the filter picks the loader. Under All files the extension decides: c.pn0 loads, while B.PN2 and
// d.txt both give 793. An empty name gives 93, a missing file 95, and a name with no extension 90.
TEST_F(Dialog, LoaderByFilterAndByExtension) {
    struct caso {
        const char* filtro;
        std::string nome;
        std::vector<int> messaggi;
        bool letto;
    };
    const std::string pn2 = cartella + "/a.pn2";
    const std::string pn0 = cartella + "/c.pn0";
    for (const caso& c : {caso{"*.pn0", pn2, {91}, false}, // filter wins over the name
                          caso{"*.pn8", pn0, {91}, false}, caso{"*.pn0", pn0, {}, true},
                          caso{"All files(*.*)", pn0, {}, true},                  // extension decides
                          caso{"All files(*.*)", cartella + "/B.PN2", {793}, false}, // lower case only
                          caso{"All files(*.*)", cartella + "/d.txt", {793}, false}, // said why
                          caso{"*.pn2", "", {93}, false}, caso{"*.pn2", cartella + "/gone.pn2", {95}, false},
                          caso{"*.pn2", cartella + "/a_pn2", {90}, false}}) { // no extension
        // Resets the model and the recorded numbers before each case, so a load or message from
        // the previous case cannot leak into this one.
        stato_pulito();
        messaggi.numbers.clear();
        filtro(c.filtro);
        nome(c.nome);
        // The filter and the name are streamed into the failure text to show which case failed.
        EXPECT_EQ(dlg.scegli_caricatore(true), c.letto) << c.filtro << " " << c.nome;
        EXPECT_EQ(messaggi.numbers, c.messaggi) << c.filtro << " " << c.nome;
    }
}

// With the same filter and file, the table's case loads c.pn0, yet Enter in the name box loads
// nothing and shows no message.
TEST_F(Dialog, EnterInTheNameBoxUsesTheFilterOnly) {
    filtro("All files(*.*)");
    nome(cartella + "/c.pn0");
    invio(dlg.nome_file);
    EXPECT_TRUE(messaggi.numbers.empty());
    EXPECT_EQ(cilindri[1].get_nome(), ""); // nothing loaded
}

// Enter in the folder list follows the table: the *.pn8 filter with a .pn0 name gives 91, and an
// empty name gives 93.
TEST_F(Dialog, EnterInTheFolderListLoadsAsCurrentFormat) {
    filtro("*.pn8");
    nome(cartella + "/c.pn0");
    invio(dlg.DirectoryListBox1);
    EXPECT_EQ(messaggi.numbers, std::vector<int>{91});
    messaggi.numbers.clear();
    nome("");
    invio(dlg.DirectoryListBox1);
    EXPECT_EQ(messaggi.numbers, std::vector<int>{93});
}

// Three rounds each start from modo_importa 1. Cancel and the close box reset it to 0. A
// successful load hides the dialog but leaves it at 1, and cylinder 1 is selected so it can be
// placed.
TEST_F(Dialog, ImportModeEndsWithCancelAndWithTheCloseBoxButNotAfterALoad) {
    modo_importa = 1;
    dlg.show();
    dlg.O_cancelClick();
    EXPECT_EQ(modo_importa, 0);
    modo_importa = 1;
    dlg.show();
    dlg.FormActivate();
    dlg.close(); // the window's close box
    EXPECT_EQ(modo_importa, 0);
    modo_importa = 1;
    dlg.show();
    dlg.FormActivate();
    nome(cartella + "/a.pn2");
    EXPECT_TRUE(dlg.scegli_caricatore(true));
    EXPECT_TRUE(dlg.isHidden());
    EXPECT_EQ(modo_importa, 1); // the imported elements wait to be placed
    EXPECT_TRUE(cilindri[1].get_selezionato());
}

// The captions are set at FormActivate from lingua_corrente and modo_importa. The title has a
// leading space, and the OK button reads "OK" in both languages.
TEST_F(Dialog, CaptionsByModeAndLanguage) {
    struct caso {
        const char* lingua;
        u8 importa;
        const char* titolo;
        const char* apri;
        const char* cartelle;
        const char* annulla;
    };
    for (const caso& c : {caso{"Inglese", 0, " Open", "Open:", "Folders:", "Cancel"},
                          caso{"Inglese", 1, " Import", "Import:", "Folders:", "Cancel"},
                          caso{"Italiano", 0, " Apri", "Apri:", "Cartelle:", "Annulla"},
                          caso{"Italiano", 1, " Importa", "Importa:", "Cartelle:", "Annulla"}}) {
        lingua_corrente = c.lingua;
        modo_importa = c.importa;
        dlg.FormActivate();
        EXPECT_EQ(dlg.windowTitle().toStdString(), c.titolo);
        EXPECT_EQ(dlg.O_open->text().toStdString(), c.apri);
        EXPECT_EQ(dlg.O_folders->text().toStdString(), c.cartelle);
        EXPECT_EQ(dlg.O_cancel->text().toStdString(), c.annulla);
        EXPECT_EQ(dlg.Open->text().toStdString(), "OK");
    }
    // These are globals that outlive the test, so they are put back to English and open mode.
    lingua_corrente = "Inglese";
    modo_importa = 0;
}

// Gives the box the focus back when its list closes, as the window system does.
struct FocusBackOnHide : QObject {
    QComboBox* box;
    explicit FocusBackOnHide(QComboBox* b) : box(b) {}
    // Returning false lets the Hide event still reach the popup, so the list closes as usual.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) {
            QFocusEvent focus(QEvent::FocusIn, Qt::PopupFocusReason);
            QCoreApplication::sendEvent(box, &focus);
        }
        return false;
    }
};

// A drive chosen from the list of the box, as the user does it: the click gives the box the focus,
// the entry is clicked in its list, and the focus comes back to the box as the list closes.
void choose_drive(DriveComboBox* box, int index) {
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(box, &focus);
    // The filter lives on the stack until the function returns, so it is still installed when the
    // click below closes the list.
    FocusBackOnHide focus_back(box);
    // The filter is installed on the view's parent, the popup container, because that widget is
    // the one hidden when the list closes.
    box->view()->parentWidget()->installEventFilter(&focus_back);
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QPoint where = view->visualRect(view->model()->index(index, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, where);
}

// Entry 1 of the drive box is the file-system root. In the save dialog, the drive box, the folder
// list and destinazione all follow the choice; in the open dialog, the drive box, the folder list
// and the file list do.
TEST(FileDialogs, ADriveChosenOpensItsFolderInBothDialogs) {
    stato_pulito();
    Tsave salva;
    TOpen_attrezzatura apri;
    salva.show();
    apri.show();
    salva.FormActivate();
    apri.FormActivate();
    const std::string radice = QDir::rootPath().toStdString();
    choose_drive(salva.DriveComboBox1, 1);
    EXPECT_EQ(salva.DriveComboBox1->currentText().toStdString(), radice);
    EXPECT_EQ(salva.DirectoryListBox1->folder(), radice);
    EXPECT_EQ(salva.destinazione->text().toStdString(), radice);
    choose_drive(apri.DriveComboBox1, 1);
    EXPECT_EQ(apri.DriveComboBox1->currentText().toStdString(), radice);
    EXPECT_EQ(apri.DirectoryListBox1->folder(), radice);
    EXPECT_EQ(apri.FileListBox1->folder(), radice);
}

// A file made while a dialog is open shows up once the drive box takes the focus.
TEST(FileDialogs, TheDriveBoxTakingTheFocusRereadsTheFilesInBothDialogs) {
    stato_pulito();
    Tsave salva;
    TOpen_attrezzatura apri;
    const std::string cartella = make_temp_folder();
    salva.FormActivate();
    apri.FormActivate();
    salva.apri_cartella(cartella);
    apri.DirectoryListBox1->set_folder(cartella);
    apri.FileListBox1->set_folder(cartella);
    write_file(cartella + "/later.pn2", read_file(fixture("empty.pn2")));
    for (auto [dialogo, unita, files] : {std::tuple<QWidget*, DriveComboBox*, FileListBox*>{
                                             &salva, salva.DriveComboBox1, salva.FileListBox1},
                                         {&apri, apri.DriveComboBox1, apri.FileListBox1}}) {
        SCOPED_TRACE(dialogo->objectName().toStdString());
        // The list was read when the folder was set, before later.pn2 was written, so it is still
        // empty here.
        EXPECT_EQ(files->count(), 0);
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        // sendEvent delivers the focus event at once, so the count can be checked on the next
        // line.
        QCoreApplication::sendEvent(unita, &focus);
        ASSERT_EQ(files->count(), 1);
        EXPECT_EQ(files->item(0)->text(), "later.pn2");
    }
}

// With solo_selezione at 1 in Italian, the captions switch to Salva Selezione, and activation
// empties singolo even though "old" was typed into it. S_cancelClick sets salvataggio_annullato to
// 1. The globals are reset at the end because later tests read them.
TEST(SaveDialog, CaptionsByModeAndLanguageAndTheNameBoxEmptied) {
    Tsave dlg;
    dlg.singolo->setText("old");
    solo_selezione = 1;
    lingua_corrente = "Italiano";
    dlg.FormActivate();
    EXPECT_EQ(dlg.windowTitle().toStdString(), " Salva Selezione");
    EXPECT_EQ(dlg.S_save->text().toStdString(), "Salva Selezione:");
    EXPECT_EQ(dlg.S_path->text().toStdString(), "Percorso:");
    EXPECT_TRUE(dlg.singolo->text().isEmpty());
    solo_selezione = 0;
    lingua_corrente = "Inglese";
    dlg.FormActivate();
    EXPECT_EQ(dlg.windowTitle().toStdString(), " Save As");
    EXPECT_EQ(dlg.S_cancel->text().toStdString(), "Cancel");
    salvataggio_annullato = 0;
    dlg.S_cancelClick();
    EXPECT_EQ(salvataggio_annullato, 1);
    salvataggio_annullato = 0;
}

} // namespace
