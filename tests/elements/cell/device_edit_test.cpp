// The OK of the feeder and unloading station editors on stored devices: the checks in their
// order, what an accepted edit writes into the record and its body, and one undo step.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "document/undo.h"
#include "editor/picking_records.h"
#include "cell_dialog_support.h"
#include "elements/cell/device_edit_entries.h"
#include "elements/cell/device_edit_forms.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

// Tests the feeder and unloading station edit checks, their confirm step and the editor dialogs,
// all working on record 1 of each device kind. The esito_modifica_* functions return 0 when the
// entries pass, or the number of the first message that refuses them. The conferma_modifica_*
// functions run those checks and, on success, write the record and its 3D body and leave one undo
// step. The dialog tests file a request, open the editor through
// apri_modifica_dispositivo_richiesta and press OK from inside the modal. The fixture seeds the
// store with two cylinders, two valves, a feeder, a station and a belt.
class DeviceEdit : public ::testing::Test {
  protected:
    void SetUp() override {
        // The store and globals are reset first, so each registra_* call must return 1 and every
        // test can address its devices as index 1.
        reset_store();
        lingua_corrente = "Inglese";
        passo_griglia = 8;
        undo_pending = 0;
        // R3 is the roller-operated valve that later edits pick as a pneumatic sensor; P1 carries
        // address I0.1 and is the feeder's PLC sensor, stored at valve index 2.
        cilindri[1].set_nome("C1");
        cilindri[2].set_nome("C2");
        valvole[1].set_nome("R3");
        valvole[1].set_numero_vie(3);
        valvole[1].set_numero_posizioni(2);
        valvole[1].set_comando_sinistro("ROTELLA");
        valvole[1].set_posizione("NO");
        valvole[2].set_nome("P1");
        valvole[2].set_numero_vie(10);
        valvole[2].set_numero_posizioni(1);
        valvole[2].set_comando_sinistro("CONTATTO");
        valvole[2].set_comando_destro("I0.1");
        valvole[2].set_posizione("NO");
        // A feeder with a PLC sensor and a station without one.
        VociAlimentatore a;
        a.nome = "F1";
        a.colore = "Red";
        a.colore_pezzo = "Blue";
        a.attuatore = "C1";
        // The sensor entry is built as the station test reads it: installed flag first, PLC flag
        // fourth, then the name and the address.
        a.sensore = {true, false, true, true, "P1", "I0.1"};
        ASSERT_EQ(registra_alimentatore(a), 1);
        VociScaricatore s;
        s.nome = "U1";
        s.colore = "Green";
        ASSERT_EQ(registra_scaricatore(s), 1);
        VociTrasportatore t;
        t.nome = "T1";
        t.colore = "Green";
        t.lunghezza = "3";
        t.attuatore = "C2";
        ASSERT_EQ(registra_trasportatore(t), 1);
    }
    // Maps a body index, as returned by get_indice_corpo, to its 3D cylinder record.
    static const cilindro3D& corpo(int c) { return cilindri_3d[static_cast<size_t>(c)]; }
    // The entries of an untouched feeder editor: the stored sensor kept.
    static VociModificaAlimentatore alimentatore_intatto() {
        VociModificaAlimentatore v;
        v.sensore = {true, false, true, true, "", ""};
        return v;
    }
    // Collects the numbers of the messages shown, so a test can tell a silent accept from a
    // refusal.
    MessageRecorder messaggi;
};

TEST_F(DeviceEdit, FeederChecksRefuseInTheirOrder) {
    struct Caso {
        const char* nome;
        std::function<void(VociModificaAlimentatore&)> cambia;
        int atteso;
    };
    // Each case changes one entry and expects the first message number raised, or 0. The padded "
    // F1 " passes, so the name is trimmed and may equal the feeder's own name. Colours must be
    // given in the current language, English here, so "Rosso" is refused.
    const Caso casi[] = {
        {"unchanged", [](auto&) {}, 0},
        {"own name again", [](auto& v) { v.nome = " F1 "; }, 0},
        {"name of a belt", [](auto& v) { v.nome = "T1"; }, 682},
        {"name of a station", [](auto& v) { v.nome = "U1"; }, 680},
        {"name with a star", [](auto& v) { v.nome = "F*"; }, 676},
        {"own actuator again", [](auto& v) { v.attuatore = "C1"; }, 0},
        {"actuator of a belt", [](auto& v) { v.attuatore = "C2"; }, 735},
        {"actuator with a control character",
         [](auto& v) {
             // The literal is split so that the hex escape stops at \x01 and '9' stays a separate
             // character, not part of the escape.
             v.attuatore = "C\x01"
                           "9";
         },
         845},
        {"PLC sensor keeps its stored address", [](auto&) {}, 0},
        {"address with a semicolon", [](auto& v) { v.sensore.indirizzo = "I0;1"; }, 675},
        {"sensor name with a comma", [](auto& v) { v.sensore.nome = "P,1"; }, 41},
        {"colour in Italian", [](auto& v) { v.colore = "Rosso"; }, 685},
        {"piece colour unknown", [](auto& v) { v.colore_pezzo = "Pink"; }, 685},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        VociModificaAlimentatore v = alimentatore_intatto();
        c.cambia(v);
        EXPECT_EQ(esito_modifica_alimentatore(1, v), c.atteso);
    }
    // With the stored address cleared, an untouched PLC sensor has nothing left to keep and is
    // refused with 706.
    alimentatori[1].set_indirizzo_sensore("");
    EXPECT_EQ(esito_modifica_alimentatore(1, alimentatore_intatto()), 706);
    // Only a PLC sensor shows a stored address: one left with another kind is none to keep.
    for (const char* energia : {"EL", "PN"}) {
        alimentatori[1].set_energia_sensore(energia);
        alimentatori[1].set_indirizzo_sensore("I0.1");
        EXPECT_EQ(esito_modifica_alimentatore(1, alimentatore_intatto()), 706) << energia;
        scaricatori[1].set_nome_sensore("P1");
        scaricatori[1].set_energia_sensore(energia);
        scaricatori[1].set_indirizzo_sensore("I0.1");
        VociModificaScaricatore v;
        // Reuses the untouched feeder sensor: PLC flagged, with blank name and address.
        v.sensore = alimentatore_intatto().sensore;
        EXPECT_EQ(esito_modifica_scaricatore(1, v), 706) << energia;
    }
}

TEST_F(DeviceEdit, StationChecksRefuseInTheirOrder) {
    // Cases: a feeder's name gives 679, an installed sensor with no name gives 709, PLC with no
    // address gives 706, a dotted sensor name gives 677, and the Italian "Blu" gives 685 while
    // "Navy" passes.
    const struct {
        const char *nome, *sensore, *indirizzo, *colore;
        bool installato, plc;
        int atteso;
    } casi[] = {
        {"", "", "", "", false, false, 0},     {"F1", "", "", "", false, false, 679},
        {"", "", "", "", true, false, 709},    {"", "S1", "", "", true, true, 706},
        {"", "S1", "I0.2", "", true, true, 0}, {"", "S.1", "", "", true, false, 677},
        {"", "", "", "Navy", false, false, 0}, {"", "", "", "Blu", false, false, 685},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + c.sensore + c.colore);
        VociModificaScaricatore v;
        v.nome = c.nome;
        v.colore = c.colore;
        v.sensore = {c.installato, false, true, c.plc, c.sensore, c.indirizzo};
        EXPECT_EQ(esito_modifica_scaricatore(1, v), c.atteso);
    }
}

TEST_F(DeviceEdit, AFeederEditWritesRecordAndBodyAndUndoesInOneStep) {
    // An untouched OK keeps the PLC sensor, its address and index 2, and stores the colour "Red"
    // as "Rosso".
    ASSERT_TRUE(conferma_modifica_alimentatore(1, alimentatore_intatto()));
    const alimentatore& a = alimentatori[1];
    EXPECT_EQ(a.get_energia_sensore(), "PLC");
    EXPECT_EQ(a.get_indirizzo_sensore(), "I0.1");
    EXPECT_EQ(a.get_indice_sensore(), 2);
    EXPECT_EQ(a.get_colore(), "Rosso");

    // Orientation "sinistra" becomes body command "x_meno", pezzo_orizzo false becomes "vertigo"
    // and Yellow becomes Giallo. The roller valve is stored as PN at index 1, and its typed
    // address is dropped.
    VociModificaAlimentatore v;
    v.nome = "F9";
    v.attuatore = "C5";
    v.orientamento = "sinistra";
    v.pezzo_orizzo = false;
    v.colore_pezzo = "Yellow";
    v.sensore = {true, true, false, false, "R3", "I7.7"}; // a roller valve: no address
    ASSERT_TRUE(conferma_modifica_alimentatore(1, v));
    // Even after two accepted edits only one undo is pending. One ripristina_undo brings back the
    // name and PLC kind from before the second edit.
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(a.get_nome(), "F9");
    EXPECT_EQ(a.get_nome_attuatore(), "C5");
    EXPECT_EQ(a.get_orientamento(), "sinistra");
    EXPECT_EQ(a.get_orientamento_pezzo(), "vertigo");
    EXPECT_EQ(a.get_colore_pezzo(), "Giallo");
    EXPECT_EQ(a.get_nome_sensore(), "R3");
    EXPECT_EQ(a.get_energia_sensore(), "PN");
    EXPECT_EQ(a.get_indirizzo_sensore(), "");
    EXPECT_EQ(a.get_indice_sensore(), 1);
    // The body takes the feeder's name as its axis and the actuator name as its base face.
    const cilindro3D& b = corpo(a.get_indice_corpo());
    EXPECT_EQ(b.get_asse(), "F9");
    EXPECT_EQ(b.get_comando(), "x_meno");
    EXPECT_EQ(b.get_faccia_base(), "C5");
    ripristina_undo();
    EXPECT_EQ(alimentatori[1].get_nome(), "F1");
    EXPECT_EQ(alimentatori[1].get_energia_sensore(), "PLC");
}

TEST_F(DeviceEdit, AStationRenamesItsBodyAndGetsAndLosesASensor) {
    VociModificaScaricatore v;
    v.nome = "U7";
    // S1 names no element, so it is stored as an EL sensor with index 0.
    v.sensore = {true, false, true, false, "S1", ""};
    ASSERT_TRUE(conferma_modifica_scaricatore(1, v));
    const scaricatore& s = scaricatori[1];
    EXPECT_EQ(s.get_nome(), "U7");
    EXPECT_EQ(corpo(s.get_indice_corpo()).get_asse(), "U7");
    EXPECT_EQ(s.get_nome_sensore(), "S1");
    EXPECT_EQ(s.get_energia_sensore(), "EL");
    EXPECT_EQ(s.get_indice_sensore(), 0); // no such element
    // Default entries leave the sensor uninstalled, which clears its name and energy without a
    // message.
    VociModificaScaricatore via;
    ASSERT_TRUE(conferma_modifica_scaricatore(1, via));
    EXPECT_EQ(s.get_nome_sensore(), "");
    EXPECT_EQ(s.get_energia_sensore(), "");
    EXPECT_TRUE(messaggi.numbers.empty());
}

TEST_F(DeviceEdit, ARefusalWritesNothingAndUninstallSkipsTheChecks) {
    VociModificaScaricatore v;
    v.nome = "U7";
    v.colore = "Blu";
    // A refused OK shows 685, leaves the record untouched and pends no undo step.
    EXPECT_FALSE(conferma_modifica_scaricatore(1, v));
    EXPECT_EQ(messaggi.numbers, std::vector<int>{685});
    EXPECT_EQ(undo_pending, 0);
    EXPECT_EQ(scaricatori[1].get_nome(), "U1");
    // With elimina set, the checks are skipped, so the Italian colour and later the starred name
    // do not block removal.
    v.elimina = true;
    ASSERT_TRUE(conferma_modifica_scaricatore(1, v));
    EXPECT_EQ(scaricatori[1].get_nome(), "");
    VociModificaAlimentatore a;
    a.nome = "F*";
    a.elimina = true;
    ASSERT_TRUE(conferma_modifica_alimentatore(1, a));
    EXPECT_EQ(alimentatori[1].get_nome(), "");
    ripristina_undo();
    EXPECT_EQ(alimentatori[1].get_nome(), "F1");
    // Only the first refusal is recorded; the removals add no message.
    EXPECT_EQ(messaggi.numbers, std::vector<int>{685});
}

// The editors opened by the request a right press files.
class DeviceEditDialogs : public DeviceEdit {
  protected:
    // The editor globals point at this fixture's own forms. TearDown nulls them and clears both
    // requests, so no later test reaches destroyed forms.
    void SetUp() override {
        DeviceEdit::SetUp();
        alimentatore_edit = &ali;
        edit_scarico = &sca;
    }
    void TearDown() override {
        alimentatore_edit = nullptr;
        edit_scarico = nullptr;
        modifica_alimentatore = {};
        modifica_scaricatore = {};
    }
    // Files request {1,1}, runs mentre while the modal is open, then checks that the named dialog
    // was shown and the request reads 0 afterwards.
    void apri(richiesta_modifica& r, const char* dialogo, const std::function<void()>& mentre) {
        modali.clear();
        // All checks and clicks in mentre happen inside the modal, before the open call returns.
        modali.on_form = [mentre](QDialog*) { mentre(); };
        r = {1, 1};
        EXPECT_TRUE(apri_modifica_dispositivo_richiesta());
        EXPECT_TRUE(modali.shown(dialogo));
        EXPECT_EQ(r.attiva, 0);
    }
    static std::string testo(const QLineEdit* e) { return e->text().toStdString(); }
    Talimentatore_edit ali;
    Tedit_scarico sca;
    ModalRecorder modali;
};

TEST_F(DeviceEditDialogs, TheFeederEditorShowsTheStoredFeederAndWritesAnEdit) {
    // The old_ fields show the stored values read-only. Picking the right orientation changes only
    // the new figure. Uninstalling the sensor hides its group, and Button1Click is OK.
    apri(modifica_alimentatore, "alimentatore_edit", [this] {
        EXPECT_EQ(testo(ali.old_nome), "F1");
        EXPECT_EQ(testo(ali.old_attu_nome), "C1");
        EXPECT_EQ(testo(ali.old_colore), "Red");
        EXPECT_EQ(testo(ali.old_colore_pezzo), "Blue");
        EXPECT_EQ(testo(ali.sensore.old_nome), "P1");
        EXPECT_EQ(testo(ali.sensore.old_indirizzo), "I0.1");
        EXPECT_TRUE(ali.ali_giu->isChecked());
        EXPECT_EQ(figura(ali.old_fig), "fre_sot");
        EXPECT_EQ(figura(ali.old_figura_ali), "fig_ali_giu");
        EXPECT_TRUE(ali.sensore.plc->isChecked());
        EXPECT_FALSE(ali.sensore.gruppo->isHidden());
        for (const QLineEdit* e : {ali.old_nome, ali.sensore.old_tipo, ali.sensore.old_indirizzo})
            EXPECT_TRUE(e->isReadOnly());
        ali.nome->setText("F2");
        ali.ali_des->click();
        EXPECT_EQ(figura(ali.figura_ali), "fig_ali_des");
        EXPECT_EQ(figura(ali.old_figura_ali), "fig_ali_giu");
        ali.sensore.gestisci->click(); // uninstall the sensor
        EXPECT_TRUE(ali.sensore.gruppo->isHidden());
        ali.Button1Click();
    });
    const alimentatore& a = alimentatori[1];
    EXPECT_EQ(a.get_nome(), "F2");
    EXPECT_EQ(a.get_orientamento(), "destra");
    EXPECT_EQ(a.get_nome_sensore(), "");
    // The colour entry was left alone, so the stored colour stays "Rosso".
    EXPECT_EQ(a.get_colore(), "Rosso");
    EXPECT_TRUE(messaggi.numbers.empty());
}

// A feeder's sensor of no known kind is offered as a roller valve, so an untouched OK stores it as
// one.
TEST_F(DeviceEditDialogs, AFeederSensorOfNoKnownKindIsOfferedAsARollerValve) {
    // A sensor with empty energy is offered as pneumatic with PLC disabled and R3 first, so an
    // untouched OK stores it as PN at index 1.
    alimentatori[1].set_nome_sensore("R3");
    alimentatori[1].set_energia_sensore("");
    apri(modifica_alimentatore, "alimentatore_edit", [this] {
        EXPECT_TRUE(ali.sensore.pneumatic->isChecked());
        EXPECT_FALSE(ali.sensore.plc->isEnabled());
        EXPECT_EQ(ali.sensore.nome->findText("R3"), 0); // the roller valves are offered
        ali.Button1Click();
    });
    EXPECT_EQ(alimentatori[1].get_energia_sensore(), "PN");
    EXPECT_EQ(alimentatori[1].get_indice_sensore(), 1);
}

TEST_F(DeviceEditDialogs, TheStationEditorInstallsASensorOrUninstallsTheStation) {
    // In Italian, the stored colour and the button text are shown in Italian. Installing a sensor
    // reveals its group, hides the prima row and selects pneumatic.
    lingua_corrente = "Italiano";
    apri(modifica_scaricatore, "edit_scarico", [this] {
        EXPECT_EQ(testo(sca.old_nome), "U1");
        EXPECT_EQ(testo(sca.old_colore), "Verde Scuro");
        EXPECT_TRUE(sca.sensore.gruppo->isHidden());
        EXPECT_EQ(sca.sensore.gestisci->text().toStdString(), "Installa Sensore");
        sca.sensore.gestisci->click();
        EXPECT_FALSE(sca.sensore.gruppo->isHidden());
        EXPECT_TRUE(sca.sensore.prima->isHidden());
        EXPECT_TRUE(sca.sensore.pneumatic->isChecked());
        // Button2Click is the station's OK. With no sensor name it shows 709 and the dialog stays
        // open for the retry with R3.
        sca.Button2Click(); // no name: refused, the dialog stays
        sca.sensore.nome->setEditText("R3");
        sca.Button2Click();
    });
    EXPECT_EQ(messaggi.numbers, std::vector<int>{709});
    EXPECT_EQ(scaricatori[1].get_nome_sensore(), "R3");
    EXPECT_EQ(scaricatori[1].get_indice_sensore(), 1);
    // Ticking uninstall and pressing OK clears the station, and one undo brings back U1.
    apri(modifica_scaricatore, "edit_scarico", [this] {
        sca.elimina_sca->setChecked(true);
        sca.Button2Click();
    });
    EXPECT_EQ(scaricatori[1].get_nome(), "");
    ripristina_undo();
    EXPECT_EQ(scaricatori[1].get_nome(), "U1");
}

} // namespace
