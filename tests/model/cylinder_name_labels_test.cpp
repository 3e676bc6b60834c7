// The actuators' name labels kept at the start of a run and given back at its end.
#include <gtest/gtest.h>

#include "model/cylinder_name_labels.h"
#include "model/store.h"
#include "test_support.h"

namespace {

class NameLabels : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        etichette_nome_presenti_salvate.fill(0);
        etichette_nome_x_salvate.fill(0);
        etichette_nome_y_salvate.fill(0);
    }
    labella& cilindro_con_etichetta(int i, u8 presente, int x, int y) {
        cilindri[static_cast<size_t>(i)].set_nome("A" + std::to_string(i));
        labella& l = etichette_nome_cilindro[static_cast<size_t>(i)];
        l.set_presente(presente);
        l.set_x(x);
        l.set_y(y);
        return l;
    }
};

} // namespace

TEST_F(NameLabels, PresentLabelsComeBackToTheirPlace) {
    labella& a = cilindro_con_etichetta(1, 1, 10, 20);
    labella& b = cilindro_con_etichetta(2, 0, 30, 40);
    salva_etichette_nome_cilindri();
    // During the run: one label hidden and moved, the other shown.
    a.set_presente(0);
    a.set_x(99);
    b.set_presente(1);
    ripristina_etichette_nome_cilindri();
    EXPECT_EQ(a.get_presente(), 1);
    EXPECT_EQ(a.get_x(), 10);
    EXPECT_EQ(a.get_y(), 20);
    // A label hidden at the start and shown during the run stays shown: the restore never hides.
    EXPECT_EQ(b.get_presente(), 1);
}

TEST_F(NameLabels, EachRunForgetsWhatTheRunBeforeSaved) {
    labella& a = cilindro_con_etichetta(1, 1, 10, 20);
    salva_etichette_nome_cilindri();
    a.set_presente(0);
    salva_etichette_nome_cilindri(); // the next run starts with the label hidden
    ripristina_etichette_nome_cilindri();
    EXPECT_EQ(a.get_presente(), 0);
}

TEST_F(NameLabels, FreeSlotsAreSkippedAndKeepTheirEntries) {
    cilindro_con_etichetta(1, 1, 10, 20);
    salva_etichette_nome_cilindri();
    cilindri[1].set_nome(""); // deleted meanwhile
    labella& l = etichette_nome_cilindro[1];
    l.set_presente(0);
    ripristina_etichette_nome_cilindri();
    EXPECT_EQ(l.get_presente(), 0);
    azzera_etichette_nome_salvate();
    EXPECT_EQ(etichette_nome_presenti_salvate[1], 1);
    cilindri[1].set_nome("A1");
    azzera_etichette_nome_salvate();
    EXPECT_EQ(etichette_nome_presenti_salvate[1], 0);
    EXPECT_EQ(etichette_nome_x_salvate[1], 0);
}
