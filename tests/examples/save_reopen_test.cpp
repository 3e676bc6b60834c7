// A document the program wrote reads and writes itself unchanged: every shipped example, opened
// with the program on the European set and saved, opened again asks nothing at File > New, and
// saved again gives the same bytes.
#include <QDir>

#include "app/main_window.h"
#include "document/open.h"
#include "document/save.h"
#include "examples_fixture.h"
#include "platform/paths.h"
#include "test_support.h"

namespace {

bool open_file(const std::string& path) {
    if (path.ends_with(".pn0")) return carica_pn0(0, path);
    if (path.ends_with(".pn8")) return carica_pn8(0, path);
    return carica_pn2(0, path);
}

} // namespace

TEST_F(ExamplesTest, EveryExampleSavedAndReopenedSavesTheSameBytes) {
    const std::string documents = make_temp_folder();
    const std::string first = join_path(documents, "a.pn2");
    const std::string second = join_path(documents, "b.pn2");
    int opened = 0;
    for (const std::string& folder : {examples_folder(), cells_folder()}) {
        const QDir d(QString::fromStdString(folder));
        for (const QString& f : d.entryList({"*.pn0", "*.pn2", "*.pn8"}, QDir::Files, QDir::Name)) {
            const std::string path = join_path(folder, f.toStdString());
            SCOPED_TRACE(path);
            // Whatever the document before asks, it is not kept.
            modal.replies = {answer_no, answer_no, answer_no};
            Form1->NewClick();
            Form1->letteraleClick();
            ASSERT_TRUE(open_file(path));
            ASSERT_TRUE(write_to_file(first, 0));
            ASSERT_TRUE(carica_pn2(0, first));
            modal.clear();
            Form1->NewClick();
            EXPECT_TRUE(modal.records.empty()) << "New asks to save the document just opened";
            ASSERT_TRUE(carica_pn2(0, first));
            ASSERT_TRUE(write_to_file(second, 0));
            EXPECT_EQ(read_file(second), read_file(first));
            ++opened;
        }
    }
    EXPECT_GT(opened, 0);
}
