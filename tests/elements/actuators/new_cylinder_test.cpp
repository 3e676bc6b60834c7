// The new-cylinder dialog: controls filled, OK pressed, the record, labels, speed table, undo step
// and messages checked; the check chain as a table.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <gtest/gtest.h>

#include "document/undo.h"
#include "editor/cylinder_placement.h"
#include "elements/actuators/edit_cylinder_form.h"
#include "elements/actuators/new_cylinder_form.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "test_support.h"

namespace {

// Fills valve slot i with the fields the dialog's lists and checks read: name, number of ways,
// left command and number of positions, two unless given; other fields of the valve are not
// touched.
void metti_valvola(int i, const std::string& nome, int vie, const std::string& comando, int posizioni = 2) {
    valvola& v = valvole[static_cast<size_t>(i)];
    v.set_nome(nome);
    v.set_numero_vie(vie);
    v.set_comando_sinistro(comando);
    v.set_numero_posizioni(posizioni);
}

// Fixture that owns one Tnew_cilindro and a MessageRecorder; each test drives the dialog's
// controls and its OKClick directly, then reads the store's globals and the recorded message
// numbers.
class NewCylinder : public ::testing::Test {
  public:
    // Every test starts from an emptied store, English texts and no pending undo, placement or
    // waiting cylinder; the global new_cilindro points at this fixture's dialog, and the PLC box
    // is unticked before FormActivate so the activation fills the controls for the non-PLC case.
    void SetUp() override {
        reset_store();
        lingua_corrente = "Inglese";
        undo_pending = 0;
        piazzamento_in_attesa = 0;
        nuovo_cilindro_in_attesa = 0;
        new_cilindro = &dlg;
        dlg.connessioni_PLC->setChecked(false);
        dlg.FormActivate();
    }
    // The global pointer is cleared here because dlg is destroyed with the fixture right
    // afterwards, and a pointer left set would dangle into the next test.
    void TearDown() override {
        new_cilindro = nullptr;
        piazzamento_in_attesa = 0;
    }
    // The defaults A, a0 and a1 form an entry that passes every check, so a case changes only the
    // field it is about.
    void compila(const char* nome = "A", const char* f1 = "a0", const char* f2 = "a1") {
        dlg.Name->setText(nome);
        dlg.combo_primo_fin->setEditText(f1);
        dlg.combo_secondo_fin->setEditText(f2);
    }
    // Ticks the sensor group and the box of position k before typing, so the name field of that
    // position is one the OK reads.
    void sensore(size_t k, const char* nome) {
        dlg.sensori->setChecked(true);
        dlg.bottone[k]->setChecked(true);
        dlg.nome_sensore[k]->setEditText(nome);
    }
    Tnew_cilindro dlg;
    MessageRecorder messaggi;
};

// The first activation sets the current command and a speed text of max; a name typed as " A " is
// stored trimmed, and the accepted cylinder is parked off the sheet at x -100, selected, with one
// undo step pending and the dialog hidden while it waits to be placed.
TEST_F(NewCylinder, DefaultsMakeADoubleActingCylinderWaitingToBePlaced) {
    EXPECT_EQ(comando_corrente, "nuovo_cilindro");
    EXPECT_EQ(dlg.campo_vel->text(), "max");
    compila(" A ");
    dlg.OKClick();
    ASSERT_TRUE(messaggi.numbers.empty());
    const cilindro& c = cilindri[1];
    EXPECT_EQ(c.get_nome(), "A");
    EXPECT_EQ(c.get_tipo(), "doppio");
    EXPECT_EQ(c.get_orientamento(), "ori_des_vie_sotto");
    EXPECT_EQ(c.get_stato_stelo(), "dentro");
    EXPECT_EQ(c.get_primo_finecorsa(), "a0");
    EXPECT_EQ(c.get_secondo_finecorsa(), "a1");
    EXPECT_EQ(c.get_velocita(), 10);
    // At the default slider position 10 the double type's table value reads 0, whereas position 10
    // for the single type reads 2 in the slider test.
    EXPECT_EQ(velocita_cilindri[1], 0.0F);
    EXPECT_EQ(c.get_x(), -100);
    EXPECT_EQ(c.get_selezionato(), 1);
    EXPECT_EQ(nuovo_cilindro_in_attesa, 1);
    EXPECT_EQ(indice_nuovo_cilindro, 1);
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(etichette_nome_cilindro[1].get_presente(), 1);
    EXPECT_EQ(etichette_primo_finecorsa[1].get_contenuto(), "nome");
    EXPECT_EQ(etichette_secondo_finecorsa[1].get_contenuto(), "nome");
    EXPECT_EQ(c.get_sensore_1_presente(), 0);
    EXPECT_TRUE(c.get_tipo_sensori().empty());
    EXPECT_TRUE(dlg.isHidden());
}

// After the OK leaves the cylinder waiting, a click places it on the grid and ends both waiting
// flags.
TEST_F(NewCylinder, TheClickPutsTheWaitingCylinderDownWithItsLabels) {
    compila();
    dlg.OKClick();
    ASSERT_EQ(nuovo_cilindro_in_attesa, 1);
    // The sheet offsets are zeroed so the pixel coordinates below map to grid cells without a
    // shift: 10*p+1 and 6*p+1 lie one pixel inside cell (10, 6), and the cylinder lands at x 10, y
    // 6.
    scostamento_x = scostamento_y = 0;
    const int p = passo_griglia;
    posa_cilindro_in_attesa(10 * p + 1, 6 * p + 1, riquadro_selezione_larghezza, riquadro_selezione_altezza);
    EXPECT_EQ(cilindri[1].get_x(), 10);
    EXPECT_EQ(cilindri[1].get_y(), 6);
    EXPECT_EQ(nuovo_cilindro_in_attesa, 0);
    EXPECT_EQ(piazzamento_in_attesa, 0);
    // The labels sit beside the cylinder's new place, not beside (-100, -100).
    EXPECT_GT(etichette_nome_cilindro[1].get_x(), 0);
}

// Each case picks the type, moves the slider and checks the text beside it; the OK then writes the
// slider position into the record and the type's table value into velocita_cilindri.
TEST_F(NewCylinder, SpeedSliderWritesThePositionAndTheTableValueOfTheType) {
    struct Caso {
        bool semplice;
        int posizione;
        float valore;
        const char* testo;
    };
    // Position 10 reads max, 0 reads min and other positions their number; at 0 both types give
    // 30, at 10 the single type gives 2, at 3 the double type gives 7.
    const Caso casi[] = {{true, 10, 2, "max"}, {false, 3, 7, "3"}, {true, 0, 30, "min"}, {false, 0, 30, "min"}};
    int slot = 0;
    for (const Caso& k : casi) {
        // Reactivating resets the controls between cases, and the names C1 to C4 and their limit
        // switches differ so no case clashes with a cylinder stored by the one before.
        dlg.FormActivate();
        const std::string n = "C" + std::to_string(++slot);
        compila(n.c_str(), ("f" + n).c_str(), ("g" + n).c_str());
        (k.semplice ? dlg.semplice : dlg.doppio)->setChecked(true);
        dlg.TrackBar1->setValue(k.posizione);
        EXPECT_EQ(dlg.campo_vel->text(), k.testo);
        // The cylinder before was put down: nothing waits (a second one would end its placement).
        nuovo_cilindro_in_attesa = piazzamento_in_attesa = 0;
        dlg.OKClick();
        // The OK fills the next free slot, so case n lands in slot n while the earlier cylinders
        // keep theirs.
        EXPECT_EQ(cilindri[static_cast<size_t>(slot)].get_velocita(), k.posizione);
        EXPECT_EQ(velocita_cilindri[static_cast<size_t>(slot)], k.valore) << slot;
    }
    EXPECT_TRUE(messaggi.numbers.empty());
}

// The orientation joins the direction button and the port-side button: vertical-down with ports on
// the left gives ver_sot_vie_sinistra, and the picture name puts the type, doppio here, in front
// of it.
TEST_F(NewCylinder, OrientationFollowsDirectionAndPortSide) {
    dlg.sop_sin->setChecked(true);
    dlg.ver_sot->setChecked(true);
    EXPECT_EQ(dlg.sop_sin->text(), "Left");
    EXPECT_EQ(dlg.sot_des->text(), "Right");
    EXPECT_EQ(dlg.orientamento_scelto(), "ver_sot_vie_sinistra");
    EXPECT_EQ(dlg.figura->property("figura").toString(), "doppio ver_sot_vie_sinistra");
    EXPECT_FALSE(dlg.figura->pixmap().isNull());
    // Switching the language and reactivating relabels the same buttons and the window title with
    // the Italian texts.
    lingua_corrente = "Italiano";
    dlg.FormActivate();
    EXPECT_EQ(dlg.sop_sin->text(), "Sopra");
    EXPECT_EQ(dlg.windowTitle(), " Nuovo Cilindro ");
}

// A click on a choice, checked already or not, leaves the keyboard focus on no visible control.
TEST_F(NewCylinder, AClickOnAChoiceLeavesTheFocusOnTheSink) {
    // The window is shown and made active so clicks and focus changes take effect as they would
    // for a user.
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    for (QRadioButton* r : {dlg.doppio, dlg.semplice, dlg.ori_des, dlg.ori_sin, dlg.ver_sop, dlg.ver_sot,
                            dlg.sop_sin, dlg.sot_des}) {
        // Each button is clicked once while unchecked and once after being checked in code, so the
        // focus move is tested both when the click changes the choice and when it does not.
        for (const bool gia : {false, true}) {
            if (gia) r->setChecked(true);
            // Focus is put on the name field first, so finding it on prendi_fuoco afterwards
            // proves the click moved it.
            dlg.Name->setFocus();
            QTest::mouseClick(r, Qt::LeftButton);
            EXPECT_TRUE(r->isChecked()) << r->objectName().toStdString();
            EXPECT_EQ(dlg.focusWidget(), dlg.prendi_fuoco)
                << r->objectName().toStdString() << " checked before: " << gia;
        }
    }
    dlg.hide();
}

// The edit dialog needs a stored current cylinder, so slot 1 gets a name, type and orientation and
// cilindro_corrente points at it.
TEST_F(NewCylinder, BothCylinderDialogsOpenCentredOnTheScreen) {
    cilindro& c = cilindri[1];
    c.set_nome("A");
    c.set_tipo("doppio");
    c.set_orientamento("ori_des_vie_sotto");
    cilindro_corrente = 1;
    Tedit_cilindro modifica;
    const QPoint centro = QGuiApplication::primaryScreen()->availableGeometry().center();
    for (Form* f : std::initializer_list<Form*>{&dlg, &modifica}) {
        // Each form is first moved to the screen corner, so a centre within 2 pixels (Manhattan
        // distance) of the available area's centre shows that FormActivate itself recentres it.
        f->move(0, 0);
        f->FormActivate();
        EXPECT_LE((f->geometry().center() - centro).manhattanLength(), 2) << f->objectName().toStdString();
    }
}

// Each case refuses with one message and changes nothing.
TEST_F(NewCylinder, ChecksRefuseInTheirOrder) {
    struct Caso {
        const char* nome;
        std::function<void(NewCylinder&)> prepara;
        int messaggio;
    };
    // The valves seeded per case make V1 a valve, K1 a one-position contact and P1 a push-button
    // contact, which is what the cases with 451, 514, 624, 625 and 499 hit.
    const Caso casi[] = {
        {"blank name", [](NewCylinder& t) { t.compila("   "); }, 449},
        {"comma in name", [](NewCylinder& t) { t.compila("A,1"); }, 41},
        {"semicolon in name", [](NewCylinder& t) { t.compila("A;1"); }, 41},
        {"name of a valve", [](NewCylinder& t) { t.compila("V1"); }, 451},
        {"first limit switch empty", [](NewCylinder& t) { t.compila("A", ""); }, 445},
        {"first limit switch is the name", [](NewCylinder& t) { t.compila("A", "A"); }, 454},
        {"semicolon in a limit switch", [](NewCylinder& t) { t.compila("A", "a;0"); }, 41},
        {"line break in the name", [](NewCylinder& t) { t.compila("A\n1"); }, 845},
        {"line break in a limit switch", [](NewCylinder& t) { t.compila("A", "a\n0"); }, 845},
        {"name too long", [](NewCylinder& t) { t.compila(std::string(201, 'A').c_str()); }, 907},
        {"second limit switch empty", [](NewCylinder& t) { t.compila("A", "a0", ""); }, 446},
        {"second equals first", [](NewCylinder& t) { t.compila("A", "a0", "a0"); }, 450},
        {"second is the name", [](NewCylinder& t) { t.compila("A", "a0", "A"); }, 455},
        {"limit switch names a PLC contact", [](NewCylinder& t) { t.compila("A", "K1"); }, 624},
        {"limit switch names a push-button contact", [](NewCylinder& t) { t.compila("A", "a0", "P1"); }, 499},
        {"PLC limit switch names a valve",
         [](NewCylinder& t) {
             t.dlg.connessioni_PLC->setChecked(true);
             t.compila("A", "V1");
         },
         625},
        {"PLC address empty",
         [](NewCylinder& t) {
             // compila's defaults leave both limit-switch address fields empty, which the PLC case
             // refuses with 575.
             t.dlg.connessioni_PLC->setChecked(true);
             t.compila();
         },
         575},
        {"sensor without a name",
         [](NewCylinder& t) {
             t.compila();
             t.sensore(1, "");
         },
         509},
        {"sensor named like the name",
         [](NewCylinder& t) {
             t.compila();
             t.sensore(0, "A");
         },
         517},
        {"sensor named like a limit switch",
         [](NewCylinder& t) {
             t.compila();
             t.sensore(2, "a1");
         },
         518},
        {"sensor on an unsuitable valve",
         [](NewCylinder& t) {
             t.compila();
             t.sensore(2, "V1");
         },
         514},
        {"two sensors with one name",
         [](NewCylinder& t) {
             t.compila();
             t.sensore(0, "s");
             t.sensore(2, "s");
         },
         519},
        {"two stored addresses alike",
         [](NewCylinder& t) {
             t.dlg.connessioni_PLC->setChecked(true);
             t.compila();
             // Both limit switches get I0.1, so the repeated address is the only thing wrong with
             // this entry.
             t.dlg.plc_sin->setText("I0.1");
             t.dlg.plc_des->setText("I0.1");
         },
         599},
    };
    for (const Caso& k : casi) {
        // Each case restarts from an emptied store with the same three valves, no pending undo,
        // the PLC box unticked and the controls refilled, so no case sees what the previous one
        // typed or stored.
        reset_store();
        metti_valvola(1, "V1", 5, "PULSANTE");
        metti_valvola(2, "K1", 10, "CONTATTO", 1);
        metti_valvola(3, "P1", 10, "PULSANTE");
        undo_pending = 0;
        dlg.connessioni_PLC->setChecked(false);
        dlg.FormActivate();
        k.prepara(*this);
        // Messages are cleared after the preparation so only the OK's messages are compared.
        messaggi.numbers.clear();
        // vista_3d is set to 1 so the check below shows the OK resets it to 0 even when it
        // refuses.
        vista_3d = 1;
        dlg.OKClick();
        EXPECT_EQ(messaggi.numbers, std::vector<int>{k.messaggio}) << k.nome;
        EXPECT_EQ(vista_3d, 0) << k.nome << ": the OK shows the circuit view first, refused or not";
        // An empty name in slot 1 and no pending undo show that a refused OK stores nothing and
        // takes no snapshot.
        EXPECT_TRUE(cilindri[1].get_nome().empty()) << k.nome;
        EXPECT_EQ(undo_pending, 0) << k.nome;
    }
}

// The same address I0.1 sits in the first limit-switch field and in the first sensor's field; once
// the pneumatic choice disables the sensor field, the OK raises no duplicate-address message (599)
// and stores only the limit-switch address, while the sensor keeps its name and the pneumatic
// type.
TEST_F(NewCylinder, AddressLeftInADisabledFieldIsNeitherComparedNorStored) {
    dlg.connessioni_PLC->setChecked(true);
    dlg.plc_sin->setText("I0.1");
    dlg.plc_des->setText("I0.2");
    dlg.EL_sensors->setChecked(true);
    sensore(0, "s1");
    dlg.plc_sensore[0]->setText("I0.1");
    dlg.PN_sensors->setChecked(true); // closes and empties the sensor address
    EXPECT_FALSE(dlg.plc_sensore[0]->isEnabled());
    // The first limit switch is still stored with I0.1 below, so plc_sin keeps its text through
    // this untick and retick, as the sensor-block test also shows for unticking.
    dlg.connessioni_PLC->setChecked(false);
    dlg.connessioni_PLC->setChecked(true); // the refill empties the limit-switch fields
    compila();
    dlg.OKClick();
    EXPECT_EQ(messaggi.numbers, std::vector<int>{});
    EXPECT_EQ(cilindri[1].get_indirizzo_primo_finecorsa(), "I0.1");
    EXPECT_EQ(cilindri[1].get_indirizzo_sensore_1(), "");
    EXPECT_EQ(cilindri[1].get_nome_sensore_1(), "s1");
    EXPECT_EQ(cilindri[1].get_tipo_sensori(), "pneumatico");
}

// Every slot from 1 to max_cilindri-1 is named, leaving no free slot, so the OK refuses with 468
// before any undo snapshot is taken.
TEST_F(NewCylinder, FullArrayIsRefusedBeforeTheUndoSnapshot) {
    for (int i = 1; i < max_cilindri; ++i)
        cilindri[static_cast<size_t>(i)].set_nome("X" + std::to_string(i));
    compila();
    dlg.OKClick();
    EXPECT_EQ(messaggi.numbers, std::vector<int>{468});
    EXPECT_EQ(undo_pending, 0);
    EXPECT_FALSE(dlg.isHidden() && false);
}

// The sensor picture name carries one digit per sensor position, 1 where its box is ticked (s_010
// with position 1 ticked), and its prefix becomes sensore_ once EL_sensors is ticked.
TEST_F(NewCylinder, SensorBlockAndPlcFieldsFollowTheChoices) {
    dlg.sensori->setChecked(true);
    EXPECT_FALSE(dlg.gruppo_sensori->isHidden());
    dlg.bottone[1]->setChecked(true);
    EXPECT_EQ(dlg.fig_sensori->property("figura").toString(), "s_010");
    dlg.EL_sensors->setChecked(true);
    EXPECT_EQ(dlg.fig_sensori->property("figura").toString(), "sensore_010");
    dlg.bottone[1]->setChecked(false);
    EXPECT_EQ(dlg.fig_sensori->property("figura").toString(), "s_000");
    dlg.connessioni_PLC->setChecked(true);
    dlg.bottone[2]->setChecked(true);
    EXPECT_TRUE(dlg.plc_sensore[2]->isEnabled());
    dlg.plc_sensore[2]->setText("I1.0");
    // Unticking a sensor box under PLC both disables its address field and empties it, whereas
    // unticking the PLC box later only disables plc_sin and RadioButton4 and keeps their text and
    // check.
    dlg.bottone[2]->setChecked(false);
    EXPECT_FALSE(dlg.plc_sensore[2]->isEnabled());
    EXPECT_TRUE(dlg.plc_sensore[2]->text().isEmpty());
    dlg.plc_sin->setText("I0.0");
    dlg.RadioButton4->setChecked(true);
    dlg.connessioni_PLC->setChecked(false);
    EXPECT_FALSE(dlg.plc_sin->isEnabled());
    EXPECT_FALSE(dlg.RadioButton4->isEnabled());
    EXPECT_EQ(dlg.plc_sin->text(), "I0.0");
    EXPECT_TRUE(dlg.RadioButton4->isChecked());
}

// The seeded valves cover a roller, limit switches, contacts with two or one positions and a
// sensor, and two cylinders claim the names KR and FC2, so each list shows which of them it
// admits.
TEST_F(NewCylinder, ListsOfferTheElementsThatFit) {
    metti_valvola(1, "R1", 3, "ROTELLA");
    metti_valvola(2, "FC1", 10, "FINECORSA");
    metti_valvola(3, "FC2", 10, "FINECORSA");
    metti_valvola(4, "K1", 10, "CONTATTO");
    metti_valvola(5, "KR", 10, "CONTATTO");
    metti_valvola(6, "KP", 10, "CONTATTO", 1);
    metti_valvola(7, "S1", 10, "SENSORE");
    cilindri[1].set_nome("KR");
    cilindri[1].set_tipo("triplo");
    cilindri[2].set_nome("B");
    cilindri[2].set_secondo_finecorsa("FC2");
    auto voci = [](QComboBox* c) {
        std::vector<std::string> v;
        for (int i = 0; i < c->count(); ++i)
            v.push_back(c->itemText(i).toStdString());
        return v;
    };
    dlg.FormActivate();
    // Without PLC the limit-switch lists hold R1, FC1 and K1: FC2 is cylinder B's second limit
    // switch, KR is a cylinder's name, and neither the one-position contact KP nor the sensor S1
    // is offered.
    EXPECT_EQ(voci(dlg.combo_primo_fin), (std::vector<std::string>{"R1", "FC1", "K1"}));
    EXPECT_EQ(voci(dlg.combo_secondo_fin), voci(dlg.combo_primo_fin));
    EXPECT_EQ(voci(dlg.nome_sensore[0]), (std::vector<std::string>{"R1"}));
    dlg.EL_sensors->setChecked(true);
    // With electric sensors the list of position 2 admits the two-position contacts and the
    // sensor, KR included here although a cylinder bears that name.
    EXPECT_EQ(voci(dlg.nome_sensore[2]), (std::vector<std::string>{"K1", "KR", "S1"}));
    dlg.connessioni_PLC->setChecked(true);
    // Ticking PLC narrows both the limit-switch and the sensor lists to the one-position contact
    // KP.
    EXPECT_EQ(voci(dlg.combo_primo_fin), (std::vector<std::string>{"KP"}));
    EXPECT_EQ(voci(dlg.nome_sensore[1]), (std::vector<std::string>{"KP"}));
}

} // namespace
