// The PLC commands as the user reaches them: the panel buttons open the PLC dialog on their page,
// Redo Last Command reopens it, and a second main program is refused however it is asked for.
#include <QAction>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/startup.h"
#include "app_fixture.h"
#include "elements/element_forms.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"

namespace {

// Each test builds the forms, shows the main window and starts the program, then clears the last
// command and the modal record so Redo and the checks begin from nothing.
class PlcCommands : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        create_forms();
        Form1->resize(1400, 900);
        Form1->show();
        avvia_programma();
        comando_corrente.clear();
        modal.clear();
    }
    void TearDown() override {
        // Clears any placement still waiting so it cannot carry over into the next test.
        piazzamento_in_attesa = 0;
        AppTest::TearDown();
    }
};

TEST_F(PlcCommands, MainProgramByButtonThenRedoIsRefused) {
    // When the Program dialog shows, the handler names it OB1 and presses OK; any other dialog is
    // left alone.
    modal.on_form = [](QDialog* d) {
        if (d != Program) return;
        Program->campo_nome->setText("OB1");
        Program->OKClick();
    };
    Form1->tool_button("b_main")->click();
    EXPECT_TRUE(modal.shown("Program"));
    ASSERT_EQ(programmi[1].get_presente(), 1);
    EXPECT_EQ(programmi[1].get_principale(), 1);
    EXPECT_EQ(comando_corrente, "nuovo_programma_principale");
    modal.clear();
    MessageRecorder messaggi;
    // Redo repeats nuovo_programma_principale, but with a main program already present it shows
    // message 860 without opening the dialog, and slot 2 stays empty.
    Form1->item("rip_ultimo")->trigger();
    EXPECT_FALSE(modal.shown("Program"));
    EXPECT_EQ(messaggi.numbers, std::vector<int>{860});
    EXPECT_EQ(programmi[2].get_presente(), 0);
}

// The 3D menu's items open the same pages as the 3D panel's buttons.
TEST_F(PlcCommands, PanelButtonsAndMenuItemsOpenTheirPages) {
    // Each pair is a tool button's name and a pointer to the TProgram group box that the dialog
    // should show as its active page.
    const std::pair<const char*, QGroupBox* TProgram::*> casi[] = {
        {"b_programma", &TProgram::Box_new},       {"b_chiamata", &TProgram::Box_new_call},
        {"b_pulsante", &TProgram::box_nuovo_pulsante}, {"b_lampada", &TProgram::box_nuova_lampada},
        {"lampada_3", &TProgram::group_related_lamp}, {"pulsante_3", &TProgram::box_pulsante_cablato},
        {"timer_3", &TProgram::group_timer},        {"counter_3", &TProgram::group_counter},
    };
    for (const auto& [bottone, pagina] : casi) {
        QGroupBox* vista = nullptr;
        // A new handler is installed for each button and captures vista by reference; it records
        // the active page while the dialog is shown during click.
        modal.on_form = [&vista](QDialog* d) {
            if (d == Program) vista = Program->pagina_attiva();
        };
        QToolButton* b = Form1->tool_button(bottone);
        ASSERT_NE(b, nullptr) << bottone;
        b->click();
        // Program->*pagina reads the expected group box from the Program instance through the
        // member pointer.
        EXPECT_EQ(vista, Program->*pagina) << bottone;
    }
    // The menu items have different names, yet they reach the same pages as the 3D panel's
    // lampada_3, pulsante_3, timer_3 and counter_3 buttons.
    const std::pair<const char*, QGroupBox* TProgram::*> voci[] = {
        {"Pulsante1", &TProgram::box_pulsante_cablato}, {"Lampada1", &TProgram::group_related_lamp},
        {"Tempor1", &TProgram::group_timer},           {"Contator1", &TProgram::group_counter},
    };
    for (const auto& [voce, pagina] : voci) {
        QGroupBox* vista = nullptr;
        modal.on_form = [&vista](QDialog* d) {
            if (d == Program) vista = Program->pagina_attiva();
        };
        Form1->item(voce)->trigger();
        EXPECT_EQ(vista, Program->*pagina) << voce;
    }
}

} // namespace
