// The insert commands as the user reaches them: panel buttons and menu items, the source's end
// shape, and Redo Last Command.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/insert_wiring.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/tick.h"
#include "app_fixture.h"
#include "editor/picking_records.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

// Counts the source slots whose get_presente() is exactly 1. The tests use it to see how many
// sources a command added, so a slot holding any other flag value is not counted.
int sorgenti_usate() {
    int n = 0;
    for (const sorgente& s : sorgenti)
        n += s.get_presente() == 1 ? 1 : 0;
    return n;
}

// Fixture for the insert commands. It writes the two settings files before avvia_programma so that
// startup reads them: "Europa" goes into rrr.exe and the default source shape "palla" into
// sss.exe. It then clears comando_corrente and modal so that each test starts with no command to
// redo and no dialogs recorded from startup.
class InsertWiring : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        write_setting("rrr.exe", "Europa\r\n");
        write_setting("sss.exe", "palla\r\n");
        create_forms();
        Form1->resize(1400, 900);
        Form1->show();
        avvia_programma();
        comando_corrente.clear();
        modal.clear();
    }
    // Reads back the shape setting from the C subfolder, trimmed so the "\r\n" written in SetUp
    // does not count. It returns an empty string when the file cannot be opened.
    std::string sss() {
        QFile f(QString::fromStdString(folder + "/C/sss.exe"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll().trimmed().toStdString();
    }
    // A button counts as parked when the panel layout has moved it to 1000 or more on either axis,
    // off the panel, rather than hiding it.
    bool parcheggiato(const char* nome) {
        const QToolButton* b = Form1->tool_button(nome);
        return b->x() >= 1000 || b->y() >= 1000;
    }
};

// Redo before any command must add no source. After the panel button makes the first source, redo
// must make a second one with the same default shape.
TEST_F(InsertWiring, RedoLastCommandRepeatsTheSourceAndNothingBeforeAnyCommand) {
    Form1->item("rip_ultimo")->trigger();
    EXPECT_EQ(sorgenti_usate(), 0);
    Form1->tool_button("b_sorgente_pan")->click();
    EXPECT_EQ(sorgenti_usate(), 1);
    EXPECT_EQ(comando_corrente, "nuova_sorgente");
    // Both waiting flags are cleared by hand, as if the first source had been placed, so that the
    // redo starts from an idle sheet.
    nuova_sorgente_in_attesa = 0;
    piazzamento_in_attesa = 0;
    Form1->item("rip_ultimo")->trigger();
    EXPECT_EQ(sorgenti_usate(), 2);
    // Source slots are counted from 1: the first source is in sorgenti[1], so the redone one lands
    // in sorgenti[2].
    EXPECT_EQ(sorgenti[2].get_forma(), "palla");
}

TEST_F(InsertWiring, ANewSourceTakesTheKeysFromTheButtonThatStartedIt) {
    // The window must be active for setFocus to take effect; the ASSERT checks that the button
    // really holds the focus before it is clicked.
    QApplication::setActiveWindow(Form1);
    QToolButton* b = Form1->tool_button("b_sorgente_pan");
    b->setFocus();
    ASSERT_EQ(Form1->focusWidget(), b);
    b->click();
    ASSERT_EQ(sorgenti_usate(), 1);
    EXPECT_EQ(Form1->focusWidget(), Form1->prendi_fuoco);
}

// A right press only swaps which shape button is shown and changes the shape in memory. It neither
// makes a source nor writes sss.exe, which still reads "palla". A left click on the newly shown
// button then makes a source of that shape.
TEST_F(InsertWiring, RightPressFlipsTheShapeWithoutStartingOrSavingIt) {
    ASSERT_FALSE(parcheggiato("b_sorgente_pan"));
    ASSERT_TRUE(parcheggiato("b_sorgente_triangolo"));
    QTest::mousePress(Form1->tool_button("b_sorgente_pan"), Qt::RightButton);
    EXPECT_EQ(forma_sorgente_predefinita, "triangolo");
    EXPECT_TRUE(parcheggiato("b_sorgente_pan"));
    EXPECT_FALSE(parcheggiato("b_sorgente_triangolo"));
    EXPECT_EQ(sorgenti_usate(), 0);
    EXPECT_EQ(sss(), "palla");
    Form1->tool_button("b_sorgente_triangolo")->click();
    ASSERT_EQ(sorgenti_usate(), 1);
    EXPECT_EQ(sorgenti[1].get_forma(), "triangolo");
}

// Unlike the right press, the menu item both stores the shape in the settings file and starts a
// source at once.
TEST_F(InsertWiring, MenuShapeStartsASourceAndIsSaved) {
    Form1->item("triangolo")->trigger();
    EXPECT_EQ(forma_sorgente_predefinita, "triangolo");
    EXPECT_EQ(sss(), "triangolo");
    ASSERT_EQ(sorgenti_usate(), 1);
    EXPECT_EQ(sorgenti[1].get_forma(), "triangolo");
}

TEST_F(InsertWiring, LineAndJunctionControlsArmTheirModes) {
    struct Caso {
        const char* controllo;
        const char* tag;
    };
    // The pneumatic controls arm the *_pneumatica tags; the electric and PLC ones share the plain
    // tags.
    const Caso casi[] = {{"Line", "nuova_linea_pneumatica"}, {"b_linea_pan", "nuova_linea_pneumatica"},
                         {"linea_e", "nuova_linea"},           {"b_linea_e_USA", "nuova_linea"},
                         {"linea_plc", "nuova_linea"},         {"b_linea", "nuova_linea"},
                         {"Junction", "nuova_giunzione_pneumatica"},
                         {"giunzione_plc", "nuova_giunzione"}, {"b_nodo_e", "nuova_giunzione"}};
    for (const Caso& c : casi) {
        comando_corrente.clear();
        // tool_button returns null for a name that is not a tool button, so one table can mix
        // panel buttons and menu items.
        if (QToolButton* b = Form1->tool_button(c.controllo))
            b->click();
        else
            Form1->item(c.controllo)->trigger();
        EXPECT_EQ(comando_corrente, c.tag) << c.controllo;
        // Disarms the line and junction modes so that each case starts from nothing armed.
        comando_linea_attivo = giunzione_da_posare = 0;
    }
}

} // namespace

#include "editor/logic_placement.h"
#include "elements/logic/logic_form.h"

TEST_F(InsertWiring, LogicCommandsOpenTheirPagesAndRedoOpensTheLastAgain) {
    // on_form runs for each modal dialog shown. The dynamic_cast leaves every dialog other than
    // the logic form untouched, and OKClick accepts that form with its defaults, which give type
    // "or_press".
    modal.on_form = [](QDialog* d) {
        if (auto* f = dynamic_cast<Tlogica*>(d)) f->OKClick();
    };
    Form1->item("LogicUnits1")->trigger();
    EXPECT_TRUE(modal.shown("logica"));
    EXPECT_EQ(comando_corrente, "nuova_porta_PN");
    EXPECT_EQ(logici[1].get_tipo(), "or_press");
    // Clears the pending logic element and placement after each command, so the next command or
    // redo is not left waiting on a drop.
    logico_da_posare = 0;
    piazzamento_in_attesa = 0;
    Form1->item("rip_ultimo")->trigger();
    EXPECT_EQ(logici[2].get_tipo(), "or_press");
    logico_da_posare = 0;
    piazzamento_in_attesa = 0;
    // Button4Click is pressed in place of OK for the sequencer panel button; the element made is a
    // "sequenziatore" of family 5.
    modal.on_form = [](QDialog* d) {
        if (auto* f = dynamic_cast<Tlogica*>(d)) f->Button4Click();
    };
    Form1->tool_button("b_sequen_pan")->click();
    EXPECT_EQ(comando_corrente, "nuovo_sequenziatore");
    EXPECT_EQ(logici[3].get_tipo(), "sequenziatore");
    EXPECT_EQ(logici[3].get_famiglia(), 5);
    logico_da_posare = 0;
    piazzamento_in_attesa = 0;
}

#include <QComboBox>

#include "elements/logic/electric_pages.h"

namespace {

TEST_F(InsertWiring, ElectricCommandsOpenTheirPagesFromMenusAndPanelsAndRedoRepeatsThem) {
    struct Caso {
        const char* controllo;
        bool menu;
        const char* comando;
        const char* modo;
    };
    // Each command appears twice, once as a menu item and once as a panel button. Both must open
    // the logica dialog with the same command tag and the same modo_logica page.
    const Caso casi[] = {
        {"Contacts", true, "nuovo_contatto", "contatto"},     {"b_contatto_USA", false, "nuovo_contatto", "contatto"},
        {"input_plc", true, "nuovo_contatto_PLC", "contatto_PLC"}, {"b_input", false, "nuovo_contatto_PLC", "contatto_PLC"},
        {"Coil", true, "nuovo_rele", "rele"},                 {"b_rele", false, "nuovo_rele", "rele"},
        {"output_plc", true, "nuovo_rele_plc", "rele_plc"},   {"b_output", false, "nuovo_rele_plc", "rele_plc"},
        {"Solenoids", true, "nuovo_solenoide", "solenoide"},  {"b_sole", false, "nuovo_solenoide", "solenoide"},
        {"lampone", true, "nuova_lampada", "lampada"},        {"b_lampadina_USA", false, "nuova_lampada", "lampada"},
        {"Power", true, "nuovo_polo", "polo"},                {"b_corrente", false, "nuovo_polo", "polo"},
    };
    for (const Caso& c : casi) {
        comando_corrente.clear();
        modo_logica.clear();
        modal.clear();
        if (c.menu)
            Form1->item(c.controllo)->trigger();
        else
            Form1->tool_button(c.controllo)->click();
        EXPECT_TRUE(modal.shown("logica")) << c.controllo;
        EXPECT_EQ(comando_corrente, c.comando) << c.controllo;
        EXPECT_EQ(modo_logica, c.modo) << c.controllo;
    }
    // The coil page's OK through the dialog, then Redo makes a second coil the same way.
    modal.on_form = [](QDialog* d) {
        if (auto* f = dynamic_cast<Tlogica*>(d)) {
            // The name depends on the slot already filled: cilindri[1] is still empty on the first
            // call, giving "K1", and holds it on the redo, giving "K2".
            f->nome_rele->setEditText(QString("K%1").arg(cilindri[1].get_nome().empty() ? 1 : 2));
            f->elettriche->Button12Click();
        }
    };
    Form1->item("Coil")->trigger();
    EXPECT_EQ(cilindri[1].get_nome(), "K1");
    piazzamento_in_attesa = 0;
    Form1->item("rip_ultimo")->trigger();
    EXPECT_EQ(comando_corrente, "nuovo_rele");
    EXPECT_EQ(cilindri[2].get_nome(), "K2");
    // The redone coil is stored as type "triplo".
    EXPECT_EQ(cilindri[2].get_tipo(), "triplo");
    piazzamento_in_attesa = 0;
}

} // namespace
TEST_F(InsertWiring, CounterAndTimerCommandsOpenTheirPagesAndRedoRepeatsThem) {
    struct Caso {
        const char* controllo;
        const char* tag;
    };
    const Caso casi[] = {
        {"Counter", "nuovo_contatore_PN"},       {"b_cont_pan", "nuovo_contatore_PN"},
        {"Timer", "nuovo_temporizzatore"},       {"b_temp_pan", "nuovo_temporizzatore"},
        {"counter_e", "nuovo_contatore_EL"},     {"b_cont_e", "nuovo_contatore_EL"},
        {"b_cont_e_USA", "nuovo_contatore_EL"},  {"contatore_plc", "nuovo_contatore_PLC"},
        {"b_counter", "nuovo_contatore_PLC"},    {"confronto_plc", "nuovo_confronto"},
        {"b_conf", "nuovo_confronto"},           {"operazione_plc", "nuova_operazione"},
        {"b_oper", "nuova_operazione"},          {"temporizzatore_plc", "nuovo_temporizzatore_plc"},
        {"b_timer", "nuovo_temporizzatore_plc"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.controllo);
        comando_corrente.clear();
        modal.clear();
        if (QToolButton* b = Form1->tool_button(c.controllo))
            b->click();
        else
            Form1->item(c.controllo)->trigger();
        EXPECT_TRUE(modal.shown("logica"));
        EXPECT_EQ(comando_corrente, c.tag);
        const std::string titolo = logica->windowTitle().toStdString();
        // The title is blanked before the redo, so the equality check below proves that the redo
        // set the same title again rather than leaving the old one.
        logica->setWindowTitle("");
        modal.clear();
        Form1->item("rip_ultimo")->trigger();
        EXPECT_TRUE(modal.shown("logica"));
        EXPECT_EQ(comando_corrente, c.tag);
        EXPECT_EQ(logica->windowTitle().toStdString(), titolo);
    }
}

TEST_F(InsertWiring, RedoLastCommandRepeatsNothingAfterTheCommandsItDoesNotKnow) {
    for (const char* tag :
         {"motore_nuovo", "contatto_motore_nuovo", "nuovo_pulsante_cablato", "nuovo_related_lamp", "", "Nuova_linea"}) {
        SCOPED_TRACE(tag);
        comando_corrente = tag;
        modal.clear();
        Form1->item("rip_ultimo")->trigger();
        EXPECT_TRUE(modal.records.empty());
        EXPECT_EQ(comando_linea_attivo, 0);
        EXPECT_EQ(comando_corrente, tag);
    }
}
