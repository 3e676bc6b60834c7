// What a save writes of the drawing does not depend on the view: a zoom step or the switch to the
// 3D view changes neither the file nor the document it reads back as.
#include <QStringList>
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "app/main_window.h"
#include "docframe_fixture.h"
#include "document/containers.h"
#include "document/open.h"
#include "document/save.h"
#include "model/store.h"
#include "platform/paths.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

class SaveViewTest : public DocframeTest {
  protected:
    void SetUp() override {
        DocframeTest::SetUp();
        documents = make_temp_folder();
    }
    std::string in_documents(const std::string& name) const { return join_path(documents, name); }
    std::string documents;
};

// The lines of `a` and `b` that differ, side by side: empty when the two texts are the same.
std::string righe_diverse(const std::string& a, const std::string& b) {
    const QStringList ra = QString::fromStdString(a).split("\r\n");
    const QStringList rb = QString::fromStdString(b).split("\r\n");
    std::string diverse;
    for (qsizetype i = 0; i < std::max(ra.size(), rb.size()); ++i) {
        const QString la = ra.value(i), lb = rb.value(i);
        if (la != lb) diverse += "\n  " + la.toStdString() + "\n  " + lb.toStdString();
    }
    return diverse;
}

std::pair<int, int> dimensioni_testi() {
    return {testi[1].get_dimensione(), testi[2].get_dimensione()};
}

// The document: a circuit, a linear conveyor two modules long (its line carries its length in
// modules) and free texts at both ends of the size ladder, entered at level 3, where every
// document is read. Saved in each view, reopened and saved again, it gives the bytes it gave at
// level 3 and holds the same conveyor and texts; closing it asks nothing. Opened while the 3D view
// is shown, its texts take the sizes of the level the 2D view comes back at.
TEST_F(SaveViewTest, ASaveWritesTheSameDocumentAtEveryZoomLevelAndInTheThreeDView) {
    write_file(in_documents("cell.pn2"), read_file(std::string(QUORVANE_FIXTURES) + "/circuit_and_cell.pn2"));
    ASSERT_TRUE(carica_pn2(0, in_documents("cell.pn2")));
    ASSERT_NO_FATAL_FAILURE(texts_at_ladder_ends());
    const std::string a_livello_3 = save_as(documents, "level3.pn2");
    ASSERT_NE(a_livello_3.find("tra_lin\r\n1,T1,12,X,ST1,Verde,M1,,des_giu,50,6,112,56,8,400,200,0,2,1,"),
              std::string::npos);

    enum class Vista { due_d, tre_d, aperto_in_3d };
    const struct {
        int livello;
        Vista vista;
    } casi[] = {{1, Vista::due_d},        {2, Vista::due_d},       {3, Vista::due_d}, {4, Vista::due_d},
                {5, Vista::due_d},        {6, Vista::due_d},       {1, Vista::tre_d}, {5, Vista::tre_d},
                {1, Vista::aperto_in_3d}, {5, Vista::aperto_in_3d}};
    std::map<int, std::pair<int, int>> mostrate; // the texts' sizes at each level, opened in 2D
    for (const auto& c : casi) {
        SCOPED_TRACE("level " + std::to_string(c.livello) +
                     (c.vista == Vista::due_d ? ", 2D view" : ", 3D view") +
                     (c.vista == Vista::aperto_in_3d ? ", opened there" : ""));
        mark_document_saved(); // the question before an open has its own check below
        if (c.vista != Vista::aperto_in_3d) {
            ASSERT_TRUE(carica_pn2(0, in_documents("level3.pn2")));
        }
        zoom_to(c.livello);
        if (c.vista == Vista::due_d) mostrate[c.livello] = dimensioni_testi();
        if (c.vista != Vista::due_d) Form1->Pan_3DClick();
        if (c.vista == Vista::aperto_in_3d) {
            ASSERT_TRUE(carica_pn2(0, in_documents("level3.pn2")));
        }
        EXPECT_EQ(righe_diverse(document_at_rest().text(), copia.attrezzatura2.text()), "")
            << "closing would ask to save";
        const std::string file = "view.pn2";
        EXPECT_EQ(righe_diverse(save_as(documents, file), a_livello_3), "");
        if (c.vista != Vista::due_d) Form1->Pan_2DClick();
        if (c.vista == Vista::aperto_in_3d) {
            EXPECT_EQ(dimensioni_testi(), mostrate.at(c.livello));
        }

        mark_document_saved();
        ASSERT_TRUE(carica_pn2(0, in_documents(file)));
        EXPECT_EQ(dimensioni_testi(), (std::pair{8, 72}));
        const traspo& t = trasportatori_lineari[1];
        EXPECT_EQ(t.get_moduli(), 112);
        EXPECT_EQ(cilindri_3d[static_cast<size_t>(t.get_indice_corpo())].get_x(), 112.0);
        EXPECT_EQ(righe_diverse(save_as(documents, "again.pn2"), a_livello_3), "");
    }
}

} // namespace
