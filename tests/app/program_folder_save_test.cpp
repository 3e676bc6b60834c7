// The examples ship beside the program: a document read from there is never replaced or removed
// by Save, which asks for a name instead, as Save As does. The user's own older documents are
// still saved beside themselves as ".pn2".
#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <map>
#include <string>

#include "app/document_forms.h"
#include "app/main_window.h"
#include "app_fixture.h"
#include "document/containers.h"
#include "platform/paths.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

// Every file under the folder, with a digest of its content.
std::map<std::string, QByteArray> files_under(const std::string& root) {
    std::map<std::string, QByteArray> files;
    QDirIterator it(QString::fromStdString(root), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            files[f.fileName().toStdString()] =
                QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
    }
    return files;
}

class ProgramFolderSave : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        copy_shipped({"A", "C", "D", "D3"});
        start_shown(1600, 1000);
        documents = make_temp_folder();
    }
    // File > Open under the filter of the file's extension.
    void open(const std::string& path) {
        const QString filter = QString::fromStdString("*." + path.substr(path.size() - 3));
        modal.on_form = [path, filter](QDialog* d) {
            if (auto* o = dynamic_cast<TOpen_attrezzatura*>(d)) {
                o->FilterComboBox1->setCurrentIndex(o->FilterComboBox1->findText(filter));
                o->FilterComboBox1Change();
                o->nome_file->setText(QString::fromStdString(path));
                o->OpenClick();
            }
        };
        Form1->item("Open")->trigger();
        modal.on_form = nullptr;
        ASSERT_EQ(copia.nome_attrezzatura, path);
    }
    // The save dialog, when it shows, saves as "mine" in the user's folder.
    void answer_save_dialog_with_mine() {
        modal.on_form = [this](QDialog* d) {
            if (auto* s = dynamic_cast<Tsave*>(d)) {
                s->apri_cartella(documents);
                s->singolo->setText("mine");
                s->OKClick();
            }
        };
    }
    std::string in_documents(const std::string& name) const { return join_path(documents, name); }

    std::string documents;
};

// A document of the program's folder: an example of either menu, or one a user left there.
class BesideTheProgram : public ProgramFolderSave, public ::testing::WithParamInterface<const char*> {};

TEST_P(BesideTheProgram, SaveAsksForANameForADocumentReadFromBesideTheProgram) {
    write_file(join_path(folder, "k.pn0"), read_file(join_path(folder, "D/10.pn0")));
    open(join_path(folder, GetParam()));
    const auto shipped = files_under(folder);
    modal.clear();
    answer_save_dialog_with_mine();
    Form1->item("Save")->trigger();
    EXPECT_TRUE(modal.shown("save"));
    EXPECT_EQ(files_under(folder), shipped);
    EXPECT_EQ(copia.nome_attrezzatura, in_documents("mine.pn2"));
    EXPECT_EQ(read_file(in_documents("mine.pn2")), copia.attrezzatura2.text());
}

INSTANTIATE_TEST_SUITE_P(EachFile, BesideTheProgram,
                         ::testing::Values("D/10.pn0", "D/59.pn2", "D3/1.pn2", "k.pn0"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return nome_di_test(i.param);
                         });

// An installed copy may be reached through a link (a merged /usr: /lib is /usr/lib).
TEST_F(ProgramFolderSave, AnExampleReachedThroughALinkIsKeptToo) {
    const std::string link = in_documents("program");
    ASSERT_TRUE(QFile::link(QString::fromStdString(folder), QString::fromStdString(link)));
    open(join_path(link, "D/10.pn0"));
    const auto shipped = files_under(folder);
    answer_save_dialog_with_mine();
    Form1->item("Save")->trigger();
    EXPECT_TRUE(modal.shown("save"));
    EXPECT_EQ(files_under(folder), shipped);
}

// Saving it when the user answers Yes to "save the changes?" asks for a name as well; Cancel in
// the dialog keeps the document open.
TEST_F(ProgramFolderSave, TheSaveBeforeNewAsksForANameToo) {
    const std::string example = join_path(folder, "D/10.pn0");
    open(example);
    const auto shipped = files_under(folder);
    modal.clear();
    modal.replies = {answer_yes};
    modal.on_form = [](QDialog* d) {
        if (auto* s = dynamic_cast<Tsave*>(d)) s->S_cancelClick();
    };
    Form1->item("New")->trigger();
    EXPECT_TRUE(modal.shown("save"));
    EXPECT_EQ(files_under(folder), shipped);
    EXPECT_EQ(copia.nome_attrezzatura, example);
}

TEST_F(ProgramFolderSave, AUsersOlderDocumentIsStillSavedAsPn2BesideIt) {
    write_file(in_documents("k.pn0"), read_file(join_path(folder, "D/10.pn0")));
    open(in_documents("k.pn0"));
    modal.clear();
    Form1->item("Save")->trigger();
    EXPECT_TRUE(modal.records.empty());
    EXPECT_FALSE(file_exists(in_documents("k.pn0")));
    EXPECT_EQ(read_file(in_documents("k.pn2")), copia.attrezzatura2.text());
    EXPECT_EQ(copia.nome_attrezzatura, in_documents("k.pn2"));
}

} // namespace
