// The PDF file printer that stands in where no printer is installed.
#include <QAbstractItemModel>
#include <QAction>
#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/forms/application.h"
#include "platform/forms/modal.h"
#include "platform/forms/printer.h"
#include "test_support.h"

namespace {

class PdfFilePrinter : public ::testing::Test {
  protected:
    void SetUp() override {
        // An empty printer list for each test, so that the PDF file printer is the only one
        // scegli_stampante can offer.
        imposta_elenco_stampanti([] { return std::vector<std::string>{}; });
        folder = make_temp_folder();
    }
    // TearDown runs however the test ends, so it undoes both seams a test may change: it clears
    // the list source set in SetUp and turns PDF output back on.
    void TearDown() override {
        imposta_elenco_stampanti(nullptr);
        set_pdf_output_available(true);
    }
    // Every dialog shown is kept in records; on_form is given each form dialog, and replies hold
    // the answers given in turn to the questions.
    ModalRecorder modal;
    std::string folder;
};

// With no installed printer, whether there is anything to print on follows PDF output alone; once
// a printer is listed, it counts even without PDF output.
TEST_F(PdfFilePrinter, OnlyWithoutPdfOutputIsThereNothingToPrintOn) {
    EXPECT_TRUE(stampante_presente());
    set_pdf_output_available(false);
    EXPECT_FALSE(stampante_presente());
    imposta_elenco_stampanti([] { return std::vector<std::string>{"Office"}; });
    EXPECT_TRUE(stampante_presente());
}

// The name typed is "circuit" and the expected output is "circuit.pdf", so the extension is added;
// the page is A4 portrait, and HighResolution is expected to report 1200.
TEST_F(PdfFilePrinter, WritesTheFileChosenOnA4) {
    QPrinter printer(QPrinter::HighResolution);
    modal.on_form = [&](QDialog* d) { choose_pdf_file(d, folder + "/circuit"); };
    // False asks for the English dialog, as the last test shows; the refusal callback is never
    // expected to be called here.
    ASSERT_TRUE(scegli_stampante(printer, nullptr, false, [](PdfNameRefused) {}));
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName().toStdString(), folder + "/circuit.pdf");
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printer.resolution(), 1200);
}

// The name chosen is asked again while it cannot be taken; the user may give up at any time.
TEST_F(PdfFilePrinter, AsksBeforeReplacingAFileAndRefusesWhatItCannotWrite) {
    const std::string existing = folder + "/old.pdf";
    write_file(existing, "%PDF-old");
    // A pipe and a link to nothing, both under a ".pdf" name, stand for names that exist but are
    // not plain files.
    ASSERT_EQ(mkfifo((folder + "/pipe.pdf").c_str(), 0600), 0);
    ASSERT_EQ(symlink("nowhere.pdf", (folder + "/dangling.pdf").c_str()), 0);
    struct Case {
        const char* what;
        std::string file;
        std::vector<int> replies;
        bool chosen;
        std::optional<PdfNameRefused> refused; // what the caller was told
        ModalRecord::Kind next; // what the printer showed after the first showing of the dialog
    };
    // Traced for "an existing file kept": the form chooses old.pdf, records[1] is the replace
    // question, cancel keeps the file, the form is shown a second time and left, so shown is 2 and
    // no name is set. For the missing folder no question comes: records[1] is the form again, and
    // the caller hears folder_takes_no_files once.
    const Case cases[] = {
        {"an existing file kept", existing, {answer_cancel}, false, {}, ModalRecord::question},
        {"an existing file replaced", existing, {answer_ok}, true, {}, ModalRecord::question},
        {"a folder that is not there", folder + "/missing/new.pdf", {}, false, PdfNameRefused::folder_takes_no_files,
         ModalRecord::form},
        {"a pipe", folder + "/pipe.pdf", {answer_ok}, false, PdfNameRefused::not_a_plain_file, ModalRecord::form},
        {"a link that leads nowhere", folder + "/dangling.pdf", {answer_ok}, false, PdfNameRefused::not_a_plain_file,
         ModalRecord::form},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPrinter printer(QPrinter::HighResolution);
        modal.clear();
        // Each case starts from empty records and its own replies, so one case's dialogs never
        // leak into the next.
        modal.replies.assign(c.replies.begin(), c.replies.end());
        int shown = 0;
        std::vector<PdfNameRefused> refusals;
        // The first showing chooses the file; a second one is cancelled.
        modal.on_form = [&](QDialog* d) {
            if (++shown == 1) choose_pdf_file(d, c.file);
        };
        EXPECT_EQ(scegli_stampante(printer, nullptr, false, [&](PdfNameRefused why) { refusals.push_back(why); }),
                  c.chosen);
        // At least the first form and whatever the printer showed after it must have been
        // recorded.
        ASSERT_GE(modal.records.size(), 2u);
        EXPECT_EQ(modal.records[1].kind, c.next);
        EXPECT_EQ(refusals, c.refused ? std::vector {*c.refused} : std::vector<PdfNameRefused> {});
        // An accepted name ends the choice after one showing; a refusal or a kept file brings the
        // form back exactly once.
        EXPECT_EQ(shown, c.chosen ? 1 : 2);
        EXPECT_EQ(printer.outputFileName().toStdString(), c.chosen ? c.file : "");
        // Choosing only sets the output name: no case, not even a replace, may touch the existing
        // file's bytes.
        EXPECT_EQ(read_file(existing), "%PDF-old");
    }
}

// The file dialog is the toolkit's own: its columns, tool tips, context menu and what it says of
// the files it lists are Italian once the toolkit's Italian translation is loaded, and English
// without it, also where it is missing. Each column is at least as wide as its header, and once a
// folder is listed the type and date columns as wide as what they show.
TEST_F(PdfFilePrinter, TheFileDialogsOwnTextsFollowTheToolkitsTranslation) {
    // The installed translations folder has the toolkit's Italian; the empty folder made below has
    // none, so loading from it fails.
    const QString installate = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString vuota = QString::fromStdString(folder + "/empty"); // no translation in it
    const std::string listed = folder + "/listed";
    for (const std::string& f : {vuota.toStdString(), listed, listed + "/drawings"})
        ASSERT_EQ(mkdir(f.c_str(), 0700), 0);
    write_file(listed + "/circuit.pdf", "%PDF-1.4\n");
    // UTIME_OMIT leaves the access time alone, while the modification time is set to a fixed local
    // moment, so that the date column shows known text.
    const timespec changed[2] = {{0, UTIME_OMIT},
                                 {QDateTime(QDate(2026, 12, 14), QTime(10, 30)).toSecsSinceEpoch(), 0}};
    for (const std::string& f : {listed + "/drawings", listed + "/circuit.pdf"})
        ASSERT_EQ(utimensat(AT_FDCWD, f.c_str(), changed, 0), 0);
    struct Case {
        const char* what;
        bool italian;
        QString folder;
        bool loaded;
        const char *column, *tip, *new_folder, *folder_type, *pdf_type, *size, *date;
    };
    // The third case proves Italian comes back after a failed load, and the fourth that English
    // returns after Italian.
    const Case cases[] = {
        {"Italian", true, installate, true, "Nome", "Indietro", "&Nuova cartella", "Cartella",
         "Documento PDF", "9 byte", "14 dic 2026 10:30:00"},
        {"Italian with the translation missing", true, vuota, false, "Name", "Back", "&New Folder", "Folder",
         "PDF document", "9 bytes", "14 Dec 2026 10:30:00"},
        {"Italian again", true, installate, true, "Nome", "Indietro", "&Nuova cartella", "Cartella",
         "Documento PDF", "9 byte", "14 dic 2026 10:30:00"},
        {"English", false, installate, true, "Name", "Back", "&New Folder", "Folder", "PDF document",
         "9 bytes", "14 Dec 2026 10:30:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The result says whether a translation was actually found in that folder.
        EXPECT_EQ(set_toolkit_italian(c.italian, c.folder), c.loaded);
        QString column, tip, new_folder;
        std::map<std::string, std::vector<std::string>> rows; // name: size, type, date
        modal.on_form = [&](QDialog* d) {
            auto* view = d->findChild<QTreeView*>("treeView");
            const QAbstractItemModel* model = view->model();
            column = model->headerData(0, Qt::Horizontal).toString();
            tip = d->findChild<QToolButton*>("backButton")->toolTip();
            new_folder = d->findChild<QAction*>("qt_new_folder_action")->text();
            for (int i = 0; i < model->columnCount(); ++i) {
                SCOPED_TRACE(model->headerData(i, Qt::Horizontal).toString().toStdString());
                // Each column is checked before any folder is listed, against its header's size
                // hint.
                EXPECT_GE(view->header()->sectionSize(i), view->header()->sectionSizeHint(i));
            }
            // The folder is listed in the background, so rows and their details are waited for.
            qobject_cast<QFileDialog*>(d)->setDirectory(QString::fromStdString(listed));
            const auto text = [&](int row, int col) {
                return model->index(row, col, view->rootIndex()).data().toString().toStdString();
            };
            const auto listed_both = [&] {
                // Two rows, the drawings folder and circuit.pdf, and a filled date column on both,
                // mean the details have arrived.
                return model->rowCount(view->rootIndex()) == 2 && !text(0, 3).empty() && !text(1, 3).empty();
            };
            ASSERT_TRUE(QTest::qWaitFor(listed_both, 5000));
            for (int r = 0; r < 2; ++r)
                rows[text(r, 0)] = {text(r, 1), text(r, 2), text(r, 3)};
            // The type and the date shown whole, not cut to "Do…DF" or "14 dic …0:30:00".
            for (const int column : {2, 3}) {
                SCOPED_TRACE(column);
                // Columns may be widened only after their texts arrive, hence a wait rather than a
                // single check.
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] {
                        return view->header()->sectionSize(column) >=
                               static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column);
                    },
                    5000));
            }
        };
        QPrinter printer(QPrinter::HighResolution);
        // on_form never picks a file, so the dialog ends without a choice and nothing is chosen.
        EXPECT_FALSE(scegli_stampante(printer, nullptr, c.italian, [](PdfNameRefused) {})); // cancelled
        EXPECT_EQ(column.toStdString(), c.column);
        EXPECT_EQ(tip.toStdString(), c.tip);
        EXPECT_EQ(new_folder.toStdString(), c.new_folder);
        EXPECT_EQ(rows["drawings"], (std::vector<std::string>{"", c.folder_type, c.date}));
        EXPECT_EQ(rows["circuit.pdf"], (std::vector<std::string>{c.size, c.pdf_type, c.date}));
    }
    // Later tests get the English toolkit back.
    set_toolkit_italian(false);
}

} // namespace
