// The reference grid page: its checks with message 477, the limits of the numbers, hiding an
// existing grid, and its captions by language and by whether a grid exists.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "elements/symbols/contact_references_form.h"
#include "elements/symbols/reference_grid_page.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

class ReferenceGridPage : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        griglia_riferimento = "";
        colonne_griglia_riferimento = righe_griglia_riferimento = 0;
    }
    void TearDown() override {
        griglia_riferimento = "";
        lingua_corrente = "Inglese";
        argo = nullptr;
    }
    MessageRecorder messages;
};

TEST_F(ReferenceGridPage, ChecksAndLimits) {
    struct Caso {
        const char *colonne, *righe;
        int esito;
    };
    for (const Caso& c : {Caso{"", "3", 477}, Caso{" 5", "3", 477}, Caso{"5", "3a", 477},
                          Caso{"99999999999", "3", 477}}) {
        EXPECT_EQ(applica_griglia_riferimento(c.colonne, c.righe, false), c.esito) << c.colonne;
        EXPECT_EQ(griglia_riferimento, "");
        EXPECT_EQ(colonne_griglia_riferimento, 0);
    }
    // A new grid with no rows: refused, numbers kept, no grid; again with rows: made.
    messages.numbers.clear();
    EXPECT_EQ(applica_griglia_riferimento("5", "0", false), 477);
    EXPECT_EQ(messages.numbers, std::vector<int>{477});
    EXPECT_EQ(colonne_griglia_riferimento, 5);
    EXPECT_EQ(griglia_riferimento, "no");
    EXPECT_EQ(applica_griglia_riferimento("150", "12", false), 0);
    EXPECT_EQ(griglia_riferimento, "si");
    EXPECT_EQ(colonne_griglia_riferimento, 99);
    EXPECT_EQ(righe_griglia_riferimento, 12);
    // Every number an int holds is a number, however it is written.
    EXPECT_EQ(applica_griglia_riferimento("2147483647", "0000000007", false), 0);
    EXPECT_EQ(colonne_griglia_riferimento, 99);
    EXPECT_EQ(righe_griglia_riferimento, 7);
    // Hidden with 0 columns: removed without a message.
    messages.numbers.clear();
    EXPECT_EQ(applica_griglia_riferimento("0", "12", true), 0);
    EXPECT_EQ(griglia_riferimento, "no");
    EXPECT_TRUE(messages.numbers.empty());
}

TEST_F(ReferenceGridPage, OpensWithTheNumbersAndCaptions) {
    Targo f;
    argo = &f;
    ModalRecorder modal;
    lingua_corrente = "Italiano";
    colonne_griglia_riferimento = 7;
    righe_griglia_riferimento = 4;
    apri_griglia_riferimento();
    PaginaGriglia& p = pagina_griglia(f);
    EXPECT_EQ(p.Edit1->text().toStdString(), "7");
    EXPECT_EQ(p.Edit2->text().toStdString(), "4");
    EXPECT_TRUE(p.CheckBox1->isHidden());
    EXPECT_EQ(f.windowTitle().toStdString(), " Nuova Griglia di Riferimento");
    EXPECT_EQ(p.Label1->text().toStdString(), "N. Colonne");
    griglia_riferimento = "si";
    lingua_corrente = "Inglese";
    apri_griglia_riferimento();
    EXPECT_FALSE(p.CheckBox1->isHidden());
    EXPECT_EQ(f.windowTitle().toStdString(), " Edit Reference Grid");
    EXPECT_EQ(p.CheckBox1->text().toStdString(), "Hide Reference Grid");
}

} // namespace
