// The six commands that insert a device of the work cell, from the 3D panel and from the "3D"
// menu, in both languages: each opens its dialog, set up for its kind, and creates nothing.
#include <QAction>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/startup.h"
#include "app_fixture.h"
#include "document/undo.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

// European settings, forms shown, program started, and startup's dialogs dropped before each test.
class CellCommands : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        write_setting("rrr.exe", "Europa\r\n");
        create_forms();
        Form1->show();
        avvia_programma();
        modal.clear();
    }
};

TEST_F(CellCommands, EachCommandOpensItsDialogFromThePanelAndTheMenu) {
    struct Caso {
        // The tool-bar button, the menu item, the dialog expected and its exact caption in English
        // and in Italian, spaces included.
        const char *bottone, *voce, *dialogo, *inglese, *italiano;
    };
    const Caso casi[] = {
        {"b_cart", "RobotCartesiano1", "cartesiano_new", " New Cartesian Robot ", " Nuovo Robot Cartesiano "},
        {"b_cil", "RobotCilindrico1", "cilindrico_new", " New Cylindrical Robot ",
         " Nuovo Robot Cilindrico "},
        {"b_trasp", "trasportatoreLineare1", "trasportatore_new", " New Linear Conveyor ",
         " Nuovo Trasportatore Lineare"},
        {"b_rot", "trasportatoreRotativo1", "trasportatore_new", " New Rotary Conveyor ",
         " Nuovo Trasportatore Rotativo "},
        {"b_alim", "Alimentatore1", "alimentatore_new", " New Feeder", " Nuovo Alimentatore"},
        {"b_scar", "Scarico1", "alimentatore_new", " New Unloading Station", " Nuova Stazione Di Scarico"},
    };
    // The language is switched once, then each of the six commands runs from the panel and from
    // the menu: 24 openings in all.
    for (const bool inglese : {true, false}) {
        inglese ? Form1->EnglishClick() : Form1->ItalianClick();
        for (const Caso& k : casi) {
            for (const bool da_menu : {false, true}) {
                modal.clear();
                // undo_pending is zeroed so that any undo step the command takes shows up.
                undo_pending = 0;
                if (da_menu)
                    Form1->item(k.voce)->trigger();
                else
                    Form1->tool_button(k.bottone)->click();
                const std::string dove =
                    std::string(da_menu ? k.voce : k.bottone) + (inglese ? " en" : " it");
                // Each command must open exactly one dialog.
                ASSERT_EQ(modal.records.size(), 1u) << dove;
                EXPECT_EQ(modal.records[0].name, k.dialogo) << dove;
                EXPECT_EQ(modal.records[0].caption, inglese ? k.inglese : k.italiano) << dove;
                // Cancelled (the recorder closes it): nothing made, no undo step taken.
                EXPECT_EQ(undo_pending, 0) << dove;
            }
        }
    }
    // After all 24 openings, no linear conveyor has a name and feeder slot 1 is still empty.
    for (const traspo& t : trasportatori_lineari)
        EXPECT_EQ(t.get_nome(), "");
    EXPECT_EQ(alimentatori[1].get_nome(), "");
}

} // namespace
