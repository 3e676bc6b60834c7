// The property editor reached from the window: a right click on an element, Modify on the one
// selected element, the new-text command with its placing click, Redo Last Command.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/startup.h"
#include "app/tick.h"
#include "app_fixture.h"
#include "editor/hit_tests.h"
#include "editor/picking_records.h"
#include "editor/sheet_move.h"
#include "editor/text_placement.h"
#include "elements/properties/property_editor_form.h"
#include "model/store.h"
#include "platform/shift_state.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

// Fixture for the property editor tests: it starts the program with the window shown at 1400 by
// 900 and clears every pending command, placement and dialog record, so that each test begins on
// an idle editor.
class PropertyEditorClickTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        write_setting("rrr.exe", "Europa\r\n");
        create_forms();
        Form1->resize(1400, 900);
        Form1->show();
        avvia_programma();
        larghezza_finestra = 0;
        Form1->Timer1Timer();
        modal.clear();
        // Nothing left armed by an earlier test may take the press.
        azzera_stato_puntamento();
        nuova_sorgente_in_attesa = 0;
        piazzamento_in_attesa = 0;
        comando_corrente.clear();
    }
    void TearDown() override {
        // A text left waiting would take the next test's first click.
        piazzamento_testo = trascinamento_testo = 0;
        piazzamento_in_attesa = 0;
        AppTest::TearDown();
    }
};

TEST_F(PropertyEditorClickTest, ARightClickOnALampOpensItsPage) {
    cilindro& c = cilindri[1];
    c.set_nome("H1");
    c.set_tipo("lampada");
    c.set_orientamento("sotto");
    c.set_primo_finecorsa("green");
    c.set_x(30);
    c.set_y(20);
    // Scans the window point by point for the first spot that clic_su_cilindro reports as on
    // element 1, so the test never computes the lamp's drawn extent itself; px stays -1 if no spot
    // hits, and the assert below stops there.
    int px = -1, py = -1;
    for (int y = 0; y < 1000 && px < 0; ++y)
        for (int x = 0; x < 1400 && px < 0; ++x)
            if (clic_su_cilindro(1, x, y)) px = x, py = y;
    ASSERT_GE(px, 0);
    // The found point is shifted back by the sheet offset before it is passed to the mouse
    // handlers.
    const int X = px - scostamento_x, Y = py - scostamento_y;
    Form1->PaintBox1MouseDown(ss_right, X, Y);
    Form1->PaintBox1MouseUp(ss_right, X, Y);
    EXPECT_TRUE(modal.shown("edit_linea"));
    EXPECT_EQ(elemento_in_modifica, "lampada");
    EXPECT_EQ(indice_lampada_in_modifica, 1);
    // Green is checked because the lamp's first limit was set to "green" above.
    EXPECT_TRUE(edit_linea->lamp_green->isChecked());
}

// Only linee[2] is present and selected, so Modify must open the page on index 2.
TEST_F(PropertyEditorClickTest, ModifyOpensTheLinePageOfTheSelectedLine) {
    linee[2].set_presente(1);
    linee[2].set_tratto("solid");
    linee[2].set_selezionato(1);
    Form1->modificaClick();
    EXPECT_TRUE(modal.shown("edit_linea"));
    EXPECT_EQ(elemento_in_modifica, "linea");
    EXPECT_EQ(indice_linea_in_modifica, 2);
}

TEST_F(PropertyEditorClickTest, NewTextIsPlacedByAClickAndRedoLastCommandReopensThePage) {
    // When the page opens, this fills in the text, colour, font and effect and presses the text OK
    // button; any other dialog passes through untouched.
    modal.on_form = [](QDialog* d) {
        if (d->objectName() != "edit_linea") return;
        edit_linea->nuovo_testo->setText("Hello");
        edit_linea->ComboBox_colore->setCurrentText("Black");
        edit_linea->ComboBox_stile->setCurrentText("Arial");
        edit_linea->ComboBox_effetti->setCurrentText("Normal");
        edit_linea->ok_text->click();
    };
    Form1->TextClick();
    ASSERT_EQ(testi[1].get_presente(), 1);
    EXPECT_EQ(piazzamento_testo, 1);
    const int g = passo_griglia;
    // The frame hangs centred under the pointer; the text starts one step inside its left edge.
    const int X = 20 * g + 2, Y = 12 * g + scarto_verticale + 1;
    muovi_foglio(0, X, Y);
    // For example, with a step of 10 and a frame 60 wide, X is 202 and the left edge is 172, which
    // snaps down to 170, or step 17 plus 1 with no offset.
    const int sinistra = X - riquadro_selezione_larghezza / 2;
    Form1->PaintBox1MouseDown(0, X, Y);
    Form1->PaintBox1Click();
    Form1->PaintBox1MouseUp(0, X, Y);
    EXPECT_EQ(piazzamento_testo, 0);
    EXPECT_EQ(testi[1].get_x(), (sinistra / g * g + scostamento_x) / g + 1);
    EXPECT_EQ(testi[1].get_y(), (12 * g + scostamento_y) / g);
    // Clearing the record first means that the page checked next was opened by Redo Last Command;
    // the repeated text goes into the next slot, testi[2].
    modal.clear();
    Form1->rip_ultimoClick();
    EXPECT_TRUE(modal.shown("edit_linea"));
    EXPECT_EQ(testi[2].get_testo(), "Hello");
}

} // namespace
