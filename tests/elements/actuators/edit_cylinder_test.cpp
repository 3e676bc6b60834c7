// The edit-cylinder dialog: activation from the record, OK with and without changes, the check
// chain as a table, uninstalling.
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <functional>
#include <gtest/gtest.h>

#include "document/undo.h"
#include "elements/actuators/edit_cylinder_form.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

// Each test gets cylinder A in slot 1, valve V1 in slot 1, and the dialog already activated on A.
class EditCylinder : public ::testing::Test {
  public:
    void SetUp() override {
        reset_store();
        lingua_corrente = "Inglese";
        undo_pending = 0;
        // The dialog is reached through this global; TearDown clears it before dlg, a member, is
        // destroyed.
        edit_cilindro = &dlg;
        cilindro& c = cilindri[1];
        c.set_nome("A");
        c.set_tipo("doppio");
        c.set_orientamento("ori_des_vie_sotto");
        c.set_primo_finecorsa("a0");
        c.set_secondo_finecorsa("a1");
        c.set_velocita(5);
        c.set_x(10);
        c.set_y(10);
        // Wired, though the first limit switch has no address.
        c.set_indirizzo_secondo_finecorsa("I0.2");
        c.set_sensore_2_presente(1);
        c.set_nome_sensore_2("s2");
        c.set_indirizzo_sensore_2("I0.5");
        c.set_tipo_sensori("elettrico");
        // All three labels show the name, so an unchanged OK must leave "nome" on them.
        for (auto* a : {&etichette_nome_cilindro, &etichette_primo_finecorsa, &etichette_secondo_finecorsa}) {
            (*a)[1].set_presente(1);
            (*a)[1].set_contenuto("nome");
        }
        // V1 gives the checks a clash: cases reuse it as a cylinder name, a limit switch or a
        // sensor name.
        valvola& v = valvole[1];
        v.set_nome("V1");
        v.set_numero_vie(5);
        v.set_comando_sinistro("PULSANTE");
        // Activation reads the record at cilindro_corrente, so it is set before FormActivate.
        cilindro_corrente = 1;
        dlg.FormActivate();
    }
    void TearDown() override { edit_cilindro = nullptr; }
    Tedit_cilindro dlg;
    // Records the message numbers raised while the fixture lives.
    MessageRecorder messaggi;
};

TEST_F(EditCylinder, ActivationShowsTheRecord) {
    EXPECT_EQ(dlg.old_name->text(), "A");
    // "Yes" because one address is set, though the first limit switch has none.
    EXPECT_EQ(dlg.prima_plc->text(), "Yes");
    EXPECT_TRUE(dlg.dopo_plc_si->isChecked());
    EXPECT_EQ(dlg.old_2_ind->text(), "I0.2");
    EXPECT_EQ(dlg.old_vel->text(), "5");
    EXPECT_TRUE(dlg.new_vel->text().isEmpty());
    EXPECT_EQ(dlg.old_type->text(), "Double Acting");
    // For a double-acting cylinder, the type offered as new is single-acting.
    EXPECT_EQ(dlg.tipo_nuovo, "semplice");
    EXPECT_TRUE(dlg.EL_sensors->isChecked());
    // bottone[k] follows sensor k + 1: an installed sensor offers Uninstall, a missing one offers
    // Add.
    EXPECT_EQ(dlg.bottone[1]->text(), "Uninstall");
    EXPECT_EQ(dlg.bottone[0]->text(), "Add");
    EXPECT_EQ(dlg.old_sensore[1]->text(), "s2");
    EXPECT_EQ(dlg.old_sen_plc[1]->text(), "I0.5");
    EXPECT_EQ(dlg.fig_sensori->property("figura").toString(), "sensore_010");
    // The sensor picture shows the cylinder whole: nothing drawn on its edges.
    const QImage figura = dlg.fig_sensori->pixmap().toImage();
    // The top-left pixel is taken as the background, and every edge pixel must match it.
    const QRgb sfondo = figura.pixel(0, 0);
    for (int x = 0; x < figura.width(); ++x)
        for (int y : {0, figura.height() - 1})
            ASSERT_EQ(figura.pixel(x, y), sfondo) << x << "," << y;
    for (int y = 0; y < figura.height(); ++y)
        for (int x : {0, figura.width() - 1})
            ASSERT_EQ(figura.pixel(x, y), sfondo) << x << "," << y;
    // Reactivating with another orientation and language reloads everything from the record.
    cilindri[1].set_orientamento("ver_sot_vie_destra");
    lingua_corrente = "Italiano";
    dlg.FormActivate();
    // The old direction is the orientation's leading part; the new choices are the other three
    // directions.
    EXPECT_EQ(dlg.direzione_vecchia, "ver_sot");
    EXPECT_EQ(dlg.direzione_nuova, (std::array<std::string, 3>{"ori_des", "ori_sin", "ver_sop"}));
    EXPECT_EQ(dlg.old_vie->text(), "Destra");
    EXPECT_TRUE(dlg.new_vie_1->isChecked());
    EXPECT_EQ(dlg.windowTitle(), " Modifica Cilindro");
}

// The old name and old address rows, caption and field, show only for an installed sensor.
TEST_F(EditCylinder, OldSensorRowsShowOnlyForInstalledSensors) {
    const char* righe[3][4] = {{"old_1_label", "old_primo", "Label5", "old_sen_1_plc"},
                               {"old_2_label", "old_secondo", "Label7", "old_sen_2_plc"},
                               {"old_3_label", "old_terzo", "Label9", "old_sen_3_plc"}};
    // Each sensor is installed alone in turn, and only its rows may show.
    for (int installato = 1; installato <= 3; ++installato) {
        cilindri[1].set_sensore_1_presente(installato == 1);
        cilindri[1].set_sensore_2_presente(installato == 2);
        cilindri[1].set_sensore_3_presente(installato == 3);
        dlg.FormActivate();
        for (int k = 0; k < 3; ++k)
            for (const char* nome : righe[k]) {
                const QWidget* w = dlg.findChild<QWidget*>(nome);
                ASSERT_NE(w, nullptr) << nome;
                // A row is hidden whenever k + 1 differs from the installed sensor; with sensor 2
                // installed, only index 1 shows.
                EXPECT_EQ(w->isHidden(), k + 1 != installato)
                    << nome << ", sensor " << installato << " installed";
            }
    }
}

TEST_F(EditCylinder, OldAndNewCaptionsFollowTheLanguage) {
    struct Caso {
        const char *nome, *en, *itn;
    };
    const Caso casi[] = {{"old1", "Old", "Prima"},           {"new7", "New", "Dopo"},
                         {"Label_new_plc", "New", "Dopo"},   {"old_3_label", "Old Name", "Vecchio Nome"},
                         {"Label9", "Old Address", "Vecchio Indirizzo"},
                         {"Label10", "New Address", "Nuovo Indirizzo"}};
    // Both languages run in one test, so each activation must rewrite every caption, not just set
    // it once.
    for (const char* lingua : {"Inglese", "Italiano"}) {
        lingua_corrente = lingua;
        dlg.FormActivate();
        for (const Caso& c : casi) {
            QLabel* l = dlg.findChild<QLabel*>(c.nome);
            ASSERT_NE(l, nullptr) << c.nome;
            EXPECT_EQ(l->text(), QString::fromUtf8(lingua_corrente == "Inglese" ? c.en : c.itn)) << c.nome;
        }
    }
}

// A sensor name field keeps the focus only while the sensor is there after the edit.
TEST_F(EditCylinder, SensorNameTakesTheFocusOnlyWhenTheSensorStays) {
    dlg.show();
    struct Caso {
        size_t k;
        bool spuntato, tiene;
    };
    // Sensor 2 is stored: checking its box removes it. Sensor 1 is not: checking adds it.
    const Caso casi[] = {{1, false, true}, {1, true, false}, {0, false, false}, {0, true, true}};
    for (const Caso& c : casi) {
        // The box is set before focusing, so the focus check sees the state after the edit.
        dlg.bottone[c.k]->setChecked(c.spuntato);
        dlg.nome_sensore[c.k]->setFocus();
        QFocusEvent entra(QEvent::FocusIn);
        // An explicit focus-in followed by processEvents lets the dialog handle the event and move
        // the focus away before the check.
        QCoreApplication::sendEvent(dlg.nome_sensore[c.k], &entra);
        QCoreApplication::processEvents();
        // The name field may hold the focus through a child (the editable combo's line edit), so
        // either case counts.
        EXPECT_EQ(dlg.nome_sensore[c.k]->hasFocus() || dlg.nome_sensore[c.k]->isAncestorOf(QApplication::focusWidget()),
                  c.tiene)
            << c.k << " " << c.spuntato;
    }
    dlg.hide();
}

TEST_F(EditCylinder, UnchangedOkKeepsEveryValue) {
    // A copy of the record taken before OK, to compare against afterwards.
    const cilindro prima = cilindri[1];
    dlg.Button6Click();
    EXPECT_TRUE(messaggi.numbers.empty());
    // OK takes an undo snapshot even when nothing changed.
    EXPECT_EQ(undo_pending, 1);
    const cilindro& c = cilindri[1];
    EXPECT_EQ(c.get_nome(), prima.get_nome());
    EXPECT_EQ(c.get_orientamento(), prima.get_orientamento());
    EXPECT_EQ(c.get_indirizzo_secondo_finecorsa(), "I0.2");
    EXPECT_EQ(c.get_indirizzo_sensore_2(), "I0.5");
    EXPECT_EQ(c.get_nome_sensore_2(), "s2");
    EXPECT_EQ(c.get_sensore_2_presente(), 1);
    EXPECT_EQ(c.get_velocita(), 5);
    EXPECT_EQ(c.get_tipo(), "doppio");
    EXPECT_EQ(etichette_primo_finecorsa[1].get_contenuto(), "nome");
}

TEST_F(EditCylinder, ExplicitSwitchToNoClearsTheAddresses) {
    dlg.dopo_plc_no->setChecked(true);
    dlg.Button6Click();
    EXPECT_TRUE(messaggi.numbers.empty());
    // Both the limit switch address and the sensor address are emptied.
    EXPECT_EQ(cilindri[1].get_indirizzo_secondo_finecorsa(), "");
    EXPECT_EQ(cilindri[1].get_indirizzo_sensore_2(), "");
}

TEST_F(EditCylinder, ChangesAreWritten) {
    // Spaces around the name are trimmed when it is written.
    dlg.new_name->setText(" B1 ");
    dlg.new_type->setChecked(true);
    dlg.or_scelta[2]->setChecked(true); // "ver_sop"
    dlg.new_vie_2->setChecked(true);
    dlg.TrackBar1->setValue(10);
    dlg.new_1_ind->setText("I0.1");
    dlg.eti_nome_cil->setChecked(false);
    dlg.Button6Click();
    EXPECT_TRUE(messaggi.numbers.empty());
    const cilindro& c = cilindri[1];
    EXPECT_EQ(c.get_nome(), "B1");
    // Checking new_type switches to the offered type, "semplice".
    EXPECT_EQ(c.get_tipo(), "semplice");
    // or_scelta[2] gives "ver_sop" and new_vie_2 gives the left ports: "ver_sop_vie_sinistra".
    EXPECT_EQ(c.get_orientamento(), "ver_sop_vie_sinistra");
    EXPECT_EQ(c.get_velocita(), 10);
    EXPECT_EQ(velocita_cilindri[1], 2.0F); // the single-acting row, the type written in the same edit
    EXPECT_EQ(c.get_indirizzo_primo_finecorsa(), "I0.1");
    // Unchecking the label box removes the name label.
    EXPECT_EQ(etichette_nome_cilindro[1].get_presente(), 0);
}

TEST_F(EditCylinder, ChecksRefuseAndWriteNothing) {
    struct Caso {
        const char* nome;
        std::function<void(Tedit_cilindro&)> prepara;
        int messaggio;
    };
    // Each row changes one thing that OK must refuse with the given message.
    const Caso casi[] = {
        {"semicolon in the name", [](Tedit_cilindro& d) { d.new_name->setText("B;1"); }, 41},
        {"line break in the name", [](Tedit_cilindro& d) { d.new_name->setText("B\n1"); }, 845},
        {"line break in a limit switch", [](Tedit_cilindro& d) { d.new_1_fin->setEditText("b\n0"); }, 845},
        {"name of a valve", [](Tedit_cilindro& d) { d.new_name->setText("V1"); }, 451},
        {"first limit switch is the name", [](Tedit_cilindro& d) { d.new_1_fin->setEditText("A"); }, 454},
        {"new first equals the old second", [](Tedit_cilindro& d) { d.new_1_fin->setEditText("a1"); }, 450},
        {"new second equals the old first", [](Tedit_cilindro& d) { d.new_2_fin->setEditText("a0"); }, 450},
        {"both new alike",
         [](Tedit_cilindro& d) {
             d.new_1_fin->setEditText("x");
             d.new_2_fin->setEditText("x");
         },
         450},
        {"second names a valve", [](Tedit_cilindro& d) { d.new_2_fin->setEditText("V1"); }, 457},
        {"sensor added without a name", [](Tedit_cilindro& d) { d.bottone[0]->setChecked(true); }, 505},
        {"sensor on an unsuitable valve",
         [](Tedit_cilindro& d) {
             d.dopo_plc_no->setChecked(true);
             d.bottone[0]->setChecked(true);
             d.nome_sensore[0]->setEditText("V1");
         },
         499},
        {"installed sensor renamed after an unsuitable valve",
         [](Tedit_cilindro& d) {
             d.dopo_plc_no->setChecked(true);
             d.nome_sensore[1]->setEditText("V1");
         },
         499},
        {"two sensors with one name",
         [](Tedit_cilindro& d) {
             d.bottone[2]->setChecked(true);
             d.nome_sensore[2]->setEditText("n");
             d.nome_sensore[0]->setEditText("n");
         },
         519},
        {"address of another element", [](Tedit_cilindro& d) { d.new_1_ind->setText("I0.5"); }, 594},
    };
    for (const Caso& k : casi) {
        // Reactivating resets the dialog from the untouched record, so no row inherits the
        // previous row's edits.
        dlg.FormActivate();
        k.prepara(dlg);
        // Cleared after the preparation, so only the messages raised by OK are compared.
        messaggi.numbers.clear();
        undo_pending = 0;
        dlg.Button6Click();
        // Exactly one message, with no snapshot taken and no change to the record.
        EXPECT_EQ(messaggi.numbers, std::vector<int>{k.messaggio}) << k.nome;
        EXPECT_EQ(undo_pending, 0) << k.nome;
        EXPECT_EQ(cilindri[1].get_nome(), "A") << k.nome;
        EXPECT_EQ(cilindri[1].get_primo_finecorsa(), "a0") << k.nome;
    }
}

TEST_F(EditCylinder, UninstallEmptiesTheSlotAfterTheSnapshot) {
    dlg.elimina->setChecked(true);
    dlg.new_name->setText("V1"); // not checked when uninstalling
    dlg.Button6Click();
    EXPECT_TRUE(messaggi.numbers.empty());
    // An uninstall still takes an undo snapshot.
    EXPECT_EQ(undo_pending, 1);
    EXPECT_TRUE(cilindri[1].get_nome().empty());
    EXPECT_EQ(etichette_nome_cilindro[1].get_presente(), 0);
}

TEST_F(EditCylinder, OnlyCylindersReachTheDialog) {
    // Slot 1 holds a double-acting cylinder; a "triplo" record and an empty slot are both refused.
    EXPECT_TRUE(cilindro_modificabile(1));
    cilindri[2].set_nome("K");
    cilindri[2].set_tipo("triplo");
    EXPECT_FALSE(cilindro_modificabile(2));
    EXPECT_FALSE(cilindro_modificabile(3));
}

} // namespace
