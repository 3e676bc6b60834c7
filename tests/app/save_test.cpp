// Save, Save As and Save Selection: the names the save dialog accepts, the overwrite question,
// older documents saved in the current format, saves that fail, and the files beside a document
// that a save leaves alone.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <optional>

#include "sheet/globals.h"
#include "app/main_window.h"
#include "docframe_fixture.h"
#include "document/containers.h"
#include "app/document_forms.h"
#include "document/load_services.h"
#include "document/save.h"
#include "document/writer.h"
#include "model/store.h"
#include "platform/paths.h"
#include "platform/text_list.h"
#include "test_support.h"

namespace {

class SaveTest : public DocframeTest {
  protected:
    void SetUp() override {
        DocframeTest::SetUp();
        documents = make_temp_folder();
        save->apri_cartella(documents);
        aggiungi_cilindro(1, "A", 10, 20);
    }
    // A test that stops half way leaves no run behind for the tests after it.
    void TearDown() override {
        simulazione_in_corso = 0;
        DocframeTest::TearDown();
    }
    std::string in_documents(const std::string& name) const { return join_path(documents, name); }
    // Types a name in the dialog and presses OK.
    bool type_and_save(const std::string& name, u8 selection = 0) {
        solo_selezione = selection;
        save->singolo->setText(QString::fromStdString(name));
        return esegui_salvataggio(selection);
    }
    std::string documents;
};

TEST_F(SaveTest, NamesTypedInTheSaveDialog) {
    struct Case {
        const char* typed;
        int message;      // 0: saved
        const char* file; // the file written
    } cases[] = {
        {"", 93, nullptr},
        {"plan", 0, "plan.pn2"}, // no dot: ".pn2" appended
        {"press (2)_a-b+c", 0, "press (2)_a-b+c.pn2"},
        {"plan.txt", 91, nullptr}, // another three-letter extension
        {"plan.PN2", 91, nullptr}, // in capitals
        {"plan.pn", 90, nullptr},  // two letters
        {"plan.", 90, nullptr},
        {"a,b", 89, nullptr},
        {"a;b", 89, nullptr},
        {"città", 89, nullptr}, // an accented letter
        {"a\\b", 89, nullptr},
        {"a/b", 89, nullptr},
    };
    for (const Case& c : cases) {
        modal.clear();
        const bool saved = type_and_save(c.typed);
        EXPECT_EQ(saved, c.message == 0) << c.typed;
        if (c.message != 0) {
            EXPECT_EQ(modal.numbers(), std::vector<int>{c.message}) << c.typed;
        } else {
            EXPECT_TRUE(modal.numbers().empty()) << c.typed;
            EXPECT_TRUE(file_exists(in_documents(c.file))) << c.typed;
            EXPECT_EQ(copia.nome_attrezzatura, in_documents(c.file));
            EXPECT_EQ(save->singolo->text().toStdString(), c.file); // the dialog shows the name used
            EXPECT_EQ(Form1->status(0), std::string("     File Name: ") + c.file);
        }
    }
    EXPECT_EQ(QDir(QString::fromStdString(documents)).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(SaveTest, AFolderThatTakesNoFilesIsNamedAsTheCause) {
    save->apri_cartella("/proc"); // no one may create a file there, not even an administrator
    EXPECT_FALSE(type_and_save("plan.pn2"));
    EXPECT_EQ(modal.numbers(), std::vector<int>{792}); // not "the file no longer exists"
    EXPECT_TRUE(copia.nome_attrezzatura.empty());
}

TEST_F(SaveTest, OverwriteQuestionWithItsTextsAndCancel) {
    write_file(in_documents("plan.pn2"), "old\r\n");
    for (const char* language : {"Inglese", "Italiano"}) {
        lingua_corrente = language;
        modal.clear();
        modal.replies = {answer_cancel};
        EXPECT_FALSE(type_and_save("plan.pn2"));
        ASSERT_EQ(modal.records.size(), 1u);
        EXPECT_EQ(modal.records[0].kind, ModalRecord::question);
        EXPECT_EQ(modal.records[0].text, std::string(language) == "Inglese"
                                             ? "The file already exists. Overwrite the existing file?"
                                             : "Esiste un file con questo nome. Sovrascriverlo?");
        EXPECT_EQ(modal.records[0].caption, "Message");
        EXPECT_EQ(modal.records[0].buttons, Buttons::ok_cancel);
        EXPECT_EQ(read_file(in_documents("plan.pn2")), "old\r\n"); // Cancel writes nothing
    }
    modal.replies = {answer_ok};
    EXPECT_TRUE(type_and_save("plan")); // the same file without its extension
    EXPECT_NE(read_file(in_documents("plan.pn2")).find("1,A,10,20,doppio"), std::string::npos);
}

TEST_F(SaveTest, TheRootFolderTakesTheNameWithoutADoubledSeparator) {
    EXPECT_EQ(path_in_folder("/", "plan.pn2"), "/plan.pn2");
    EXPECT_EQ(path_in_folder("/home/user", "plan.pn2"), "/home/user/plan.pn2");
}

TEST_F(SaveTest, AnOlderDocumentIsSavedAsPn2AndTheOldFileRemovedOnceItIsWritten) {
    write_file(in_documents("press.pn0"), "older format\r\n");
    copia.nome_attrezzatura = in_documents("press.pn0");
    older_document_read = copia.nome_attrezzatura; // as opening it does
    EXPECT_TRUE(salva_attrezzatura(""));
    EXPECT_FALSE(file_exists(in_documents("press.pn0")));
    const std::string written = read_file(in_documents("press.pn2"));
    EXPECT_NE(written.find("cilindri\r\n1,A,10,20"), std::string::npos);
    EXPECT_EQ(copia.nome_attrezzatura, in_documents("press.pn2"));
    EXPECT_EQ(copia.attrezzatura2.text(), written);
    EXPECT_EQ(Form1->status(0), "     File Name: press.pn2");
    EXPECT_TRUE(modal.records.empty()); // saved silently
}

TEST_F(SaveTest, ASaveThatCannotBeWrittenKeepsTheOldFileAndSaysSo) {
    write_file(in_documents("press.pn0"), "older format\r\n");
    QDir(QString::fromStdString(documents)).mkdir("press.pn2"); // nothing can be written there
    copia.nome_attrezzatura = in_documents("press.pn0");
    older_document_read = copia.nome_attrezzatura;
    modal.replies = {answer_ok}; // "press.pn2" exists: overwrite it
    const std::string saved_before = copia.attrezzatura2.text();
    EXPECT_FALSE(salva_attrezzatura(""));
    EXPECT_EQ(read_file(in_documents("press.pn0")), "older format\r\n");
    EXPECT_EQ(copia.nome_attrezzatura, in_documents("press.pn0"));
    EXPECT_EQ(copia.attrezzatura2.text(), saved_before); // still counts as unsaved
    EXPECT_EQ(modal.numbers(), std::vector<int>{94});

    // The same through the dialog: the dialog reports that the chosen file failed, and stays.
    modal.clear();
    modal.replies = {answer_ok};
    EXPECT_FALSE(type_and_save("press.pn2"));
    EXPECT_EQ(modal.numbers(), std::vector<int>{906});
    EXPECT_EQ(copia.nome_attrezzatura, in_documents("press.pn0"));
}

TEST_F(SaveTest, SaveWithoutANameShowsTheDialog) {
    copia.nome_attrezzatura.clear();
    modal.on_form = [](QDialog*) {
        save->singolo->setText("new");
        save->OKClick();
    };
    EXPECT_TRUE(salva_attrezzatura(""));
    EXPECT_TRUE(modal.shown("save"));
    EXPECT_EQ(copia.nome_attrezzatura, in_documents("new.pn2"));

    // Cancel in the dialog: nothing is written and the save reports it.
    copia.nome_attrezzatura.clear();
    modal.on_form = [](QDialog*) { save->S_cancelClick(); };
    EXPECT_FALSE(salva_attrezzatura(""));
    EXPECT_EQ(salvataggio_annullato, 1);
}

TEST_F(SaveTest, SaveSelectionKeepsTheDocumentAndWritesTagsAndSettings) {
    copia.nome_attrezzatura = in_documents("current.pn2");
    const std::string saved_before = copia.attrezzatura2.text();
    EXPECT_TRUE(type_and_save("part", 1));
    const std::string part = read_file(in_documents("part.pn2"));
    EXPECT_EQ(part.rfind("cilindri\r\nregione\r\nEuropa,,\r\n", 0), 0u); // the tag, no unselected line
    EXPECT_EQ(copia.nome_attrezzatura, in_documents("current.pn2"));
    EXPECT_EQ(copia.attrezzatura2.text(), saved_before);

    // An empty drawing is saved as its fourteen settings lines.
    cilindri[1].set_nome("");
    EXPECT_TRUE(type_and_save("empty"));
    TextList empty;
    ASSERT_TRUE(empty.load_from_file(in_documents("empty.pn2")));
    EXPECT_EQ(empty.count(), 14);
    EXPECT_EQ(empty[0], "regione");
}

} // namespace

// A save that fails keeps the old file whole and says so, naming the cause where the writer knows
// it: a full disk, or a name longer than the file system takes; otherwise Save says "use Save As"
// and Save As and Save Selection that the chosen file failed.
TEST_F(SaveTest, ASaveThatFailsKeepsTheOldFileWholeAndNamesItsCause) {
    const std::string too_long = std::string(300, 'n') + ".pn2";
    struct Case {
        const char* what;
        std::optional<FailingWrites::At> at;            // the writes of "press.pn2" fail there
        std::string name;                               // typed in the dialog
        std::vector<int> save, save_as, save_selection; // empty: not tried
    };
    const Case cases[] = {
        {"a full disk", FailingWrites::At::write, "press.pn2", {910}, {910}, {910}},
        {"a lost write", FailingWrites::At::sync, "press.pn2", {94}, {906}, {906}},
        {"a name too long", std::nullopt, too_long, {}, {911}, {911}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_file(in_documents("press.pn2"), "old document\r\n");
        copia.nome_attrezzatura = in_documents("press.pn2");
        const std::string saved_before = copia.attrezzatura2.text();
        {
            std::optional<FailingWrites> failing;
            if (c.at) failing.emplace("press.pn2", *c.at);
            if (!c.save.empty()) {
                modal.clear();
                EXPECT_FALSE(salva_attrezzatura(""));
                EXPECT_EQ(modal.numbers(), c.save);
            }
            for (const u8 selection : {0, 1}) {
                SCOPED_TRACE(selection ? "Save Selection" : "Save As");
                modal.clear();
                modal.replies = {answer_ok}; // replace the old file
                EXPECT_FALSE(type_and_save(c.name, selection));
                EXPECT_EQ(modal.numbers(), selection ? c.save_selection : c.save_as);
            }
        }
        EXPECT_EQ(read_file(in_documents("press.pn2")), "old document\r\n");
        EXPECT_EQ(copia.attrezzatura2.text(), saved_before); // still counts as unsaved
        EXPECT_EQ(copia.nome_attrezzatura, in_documents("press.pn2"));
        EXPECT_EQ(QDir(QString::fromStdString(documents)).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

TEST_F(SaveTest, OnlyAnOlderDocumentThatWasReadIsDeletedBySave) {
    // A ".pn0" name the document was not read from: written as ".pn2", the other file kept.
    write_file(in_documents("other.pn0"), "older format\r\n");
    copia.nome_attrezzatura = in_documents("other.pn0");
    older_document_read.clear();
    EXPECT_TRUE(salva_attrezzatura(""));
    EXPECT_EQ(read_file(in_documents("other.pn0")), "older format\r\n");
    EXPECT_NE(read_file(in_documents("other.pn2")).find("cilindri"), std::string::npos);
}

TEST_F(SaveTest, AnExistingPn2BesideAnOlderDocumentIsReplacedOnlyWhenTheUserSaysSo) {
    for (const int reply : {answer_cancel, answer_ok}) {
        SCOPED_TRACE(reply == answer_ok ? "OK" : "Cancel");
        write_file(in_documents("press.pn8"), "older format\r\n");
        write_file(in_documents("press.pn2"), "another document\r\n");
        copia.nome_attrezzatura = in_documents("press.pn8");
        older_document_read = copia.nome_attrezzatura;
        const std::string saved_before = copia.attrezzatura2.text();
        modal.clear();
        modal.replies = {reply};
        const bool saved = salva_attrezzatura("");
        ASSERT_EQ(modal.records.size(), 1u);
        EXPECT_EQ(modal.records[0].text, "The file already exists. Overwrite the existing file?");
        if (reply == answer_cancel) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(read_file(in_documents("press.pn8")), "older format\r\n");
            EXPECT_EQ(read_file(in_documents("press.pn2")), "another document\r\n");
            EXPECT_EQ(copia.nome_attrezzatura, in_documents("press.pn8"));
            EXPECT_EQ(copia.attrezzatura2.text(), saved_before);
        } else {
            EXPECT_TRUE(saved);
            EXPECT_FALSE(file_exists(in_documents("press.pn8")));
            EXPECT_NE(read_file(in_documents("press.pn2")).find("cilindri"), std::string::npos);
            EXPECT_EQ(copia.nome_attrezzatura, in_documents("press.pn2"));
        }
    }
}

// While a run lasts the records hold its state (a valve switched, rods out): a save writes the
// document as Stop gives it back, with a name or without one yet.
TEST_F(SaveTest, ASaveDuringARunWritesTheDocumentAtRest) {
    valvole[1].set_nome("V1");
    valvole[1].set_posizione("NO");
    const TextList at_rest = document_text();
    copia.attrezzatura_run = at_rest; // as the start of the run takes it
    simulazione_in_corso = 1;
    valvole[1].set_posizione("SI");
    ASSERT_NE(document_text(), at_rest);

    // No name yet: Save As through the dialog.
    copia.nome_attrezzatura.clear();
    EXPECT_TRUE(type_and_save("run"));
    EXPECT_EQ(read_file(in_documents("run.pn2")), at_rest.text());
    // Named: Save.
    write_file(in_documents("run.pn2"), "");
    EXPECT_TRUE(salva_attrezzatura(""));
    EXPECT_EQ(read_file(in_documents("run.pn2")), at_rest.text());
    EXPECT_EQ(copia.attrezzatura2.text(), at_rest.text());
}
