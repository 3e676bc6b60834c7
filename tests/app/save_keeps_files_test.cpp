// File > Save and File > Save As remove nothing beside the document but a day-old leftover of the
// program's own temporary files: the user's copies stay, whatever their names.
#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "app/document_forms.h"
#include "app/main_window.h"
#include "docframe_fixture.h"
#include "document/containers.h"
#include "model/store.h"
#include "platform/paths.h"
#include "platform/text_list.h"
#include "test_support.h"

namespace {

class SaveKeepsFilesTest : public DocframeTest {
  protected:
    void SetUp() override {
        DocframeTest::SetUp();
        documents = make_temp_folder();
        save->apri_cartella(documents);
        aggiungi_cilindro(1, "A", 10, 20);
    }
    // A file beside the document; an old one was last written two days ago.
    void make(const QString& name, bool old) {
        write_file(join_path(documents, name.toStdString()), "mine\r\n");
        if (!old) return;
        QFile f(QDir(QString::fromStdString(documents)).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    }
    // From now on the save dialog, when it shows, gets `name` typed and OK pressed.
    void type_in_save_dialog(const std::string& name) {
        modal.on_form = [name](QDialog*) {
            save->singolo->setText(QString::fromStdString(name));
            save->OKClick();
        };
    }
    // File > Save As of `name`.
    bool save_as(const std::string& name) {
        type_in_save_dialog(name);
        Form1->item("Saveas")->trigger();
        return copia.nome_attrezzatura == join_path(documents, name);
    }
    std::string documents;
};

TEST_F(SaveKeepsFilesTest, TheUsersCopiesSurviveSaveAndSaveAs) {
    const std::string document = join_path(documents, "k.pn2");
    ASSERT_TRUE(save_as("k.pn2"));
    const QStringList copies = {"k.pn2.MyCopy", "k.pn2.OldOne", "k.pn2.BackUp", "k.pn2.LastOK",
                                "k.pn2.AbCdEf"}; // the last named by hand like a random draw
    for (const char* command : {"Save", "Saveas"}) {
        SCOPED_TRACE(command);
        for (const QString& name : copies) make(name, true);
        cilindri[1].set_x(cilindri[1].get_x() + 1);
        modal.clear();
        modal.replies = {answer_ok}; // Save As: replace k.pn2
        Form1->item(command)->trigger();
        EXPECT_TRUE(modal.numbers().empty());
        EXPECT_NE(read_file(document).find("1,A," + std::to_string(cilindri[1].get_x())), std::string::npos);
        for (const QString& name : copies)
            EXPECT_EQ(read_file(join_path(documents, name.toStdString())), "mine\r\n") << name.toStdString();
    }
}

// Another copy of the program may be saving the same document: its temporary file is fresh and
// stays. One a day old is a killed save's, and goes.
TEST_F(SaveKeepsFilesTest, OnlyADayOldLeftoverOfTheSavesOwnFormIsRemoved) {
    QString own; // the name of the save's temporary file, seen while it is there
    const FileWriteFault previous = set_file_write_fault([&](const std::string&) {
        for (const QString& name : QDir(QString::fromStdString(documents)).entryList(QDir::Files | QDir::Hidden))
            if (name != "k.pn2") own = name;
        return true;
    });
    const bool saved = save_as("k.pn2");
    set_file_write_fault(previous);
    ASSERT_TRUE(saved);
    ASSERT_FALSE(own.isEmpty());
    const QString fresh = QString(own).replace(own.size() - 6, 6, "Fresh1");
    make(own, true);
    make(fresh, false);
    Form1->item("Save")->trigger();
    EXPECT_FALSE(file_exists(join_path(documents, own.toStdString())));
    EXPECT_TRUE(file_exists(join_path(documents, fresh.toStdString())));
}

} // namespace
