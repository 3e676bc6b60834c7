// The report commands of the main window: the bill, the PLC report, the PLC labels, and the PLC
// search as the element dialogs open it.
#include <QAction>
#include <QToolButton>

#include "app/main_window.h"
#include "app/startup.h"
#include "app_fixture.h"
#include "editor/plc_search_opener.h"
#include "model/store.h"
#include "test_support.h"

namespace {

// Starts the program without showing the window, then clears the dialog record so that only
// dialogs opened by the test count.
class ReportCommandsTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        create_forms();
        avvia_programma();
        modal.clear();
    }
};

TEST_F(ReportCommandsTest, MenusAndButtonsOpenTheReportsAndSwitchTheLabels) {
    // Both the menu item and the tool button open the bill; Reportage and the PLC search opener
    // both open the PLC report.
    Form1->item("Report1")->trigger();
    EXPECT_TRUE(modal.shown("Report"));
    modal.clear();
    Form1->tool_button("b_report")->click();
    EXPECT_TRUE(modal.shown("Report"));
    modal.clear();
    Form1->item("Reportage")->trigger();
    EXPECT_TRUE(modal.shown("figure"));
    modal.clear();
    apri_controllo_plc();
    EXPECT_TRUE(modal.shown("figure"));

    // A present PLC lamp with an address gives the label switches something to show.
    lampade[1].set_presente(1);
    lampade[1].set_tipo("plc");
    lampade[1].set_nome("H1");
    lampade[1].set_indirizzo("Q0.0");
    Form1->item("indirizzi_plc")->trigger();
    EXPECT_EQ(etichette_indirizzo_lampade[1].get_testo(), "Q0.0");
    EXPECT_EQ(etichette_indirizzo_lampade[1].get_presente(), 1);
    // The name labels replace the address labels: turning names on leaves the address label
    // absent.
    Form1->item("nomi_plc")->trigger();
    EXPECT_EQ(etichette_nome_lampade[1].get_presente(), 1);
    EXPECT_EQ(etichette_indirizzo_lampade[1].get_presente(), 0);
}

} // namespace
