// The OK of the conveyor editor on stored conveyors: the checks in their order, what an accepted
// edit writes into the record and its body or table, and one undo step for an edit or an
// uninstall.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "cell/device_geometry.h"
#include "cell/robot_geometry.h"
#include "document/undo.h"
#include "editor/picking_records.h"
#include "elements/cell/conveyor_edit_form.h"
#include "elements/cell/device_edit_entries.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

// Packs a box's six bounds, X then Y then Z, into an array so a whole box compares in one
// EXPECT_EQ.
std::array<double, 6> lati(const scatola& s) {
    return {s.x0, s.x1, s.y0, s.y1, s.z0, s.z1};
}

// Fixture whose store holds a linear belt T1 driven by C1 and a rotary table W1 driven by C2, each
// in slot 1 of its own array; the tests call the checking and confirming functions on those slots.
class ConveyorEdit : public ::testing::Test {
  protected:
    // registra_trasportatore returns the slot each belt went to, 1 for both here because linear
    // and rotary belts are kept in separate arrays.
    void SetUp() override {
        reset_store();
        lingua_corrente = "Inglese";
        passo_griglia = 8;
        undo_pending = 0;
        cilindri[1].set_nome("C1");
        cilindri[1].set_tipo("doppio");
        cilindri[2].set_nome("C2");
        cilindri[2].set_tipo("doppio");
        // A stored belt of 3 modules along X with a PLC sensor at module 2, its body's reference
        // corner at (100, 200), and a one-module table at quarter A.
        VociTrasportatore l;
        l.nome = "T1";
        l.lunghezza = "3";
        l.colore = "Silver";
        l.attuatore = "C1";
        // The sensor entry's fourth field is the PLC flag and the last two are its name and
        // address, as the sensor cases below build them.
        l.sensore = {true, false, true, true, "P1", "I0.1"};
        l.posizione_sensore = "2";
        ASSERT_EQ(registra_trasportatore(l), 1);
        // Moving the body puts its reference corner at (100, 200), the point the edit test later
        // shows staying fixed while the body is rebuilt.
        sposta_parte_cilindro3d(corpo_slot(), 100, 200);
        VociTrasportatore r;
        r.lineare = false;
        r.nome = "W1";
        r.attuatore = "C2";
        ASSERT_EQ(registra_trasportatore(r), 1);
        // The rotary table's plate is built at (300, 300), the place the quarter test measures its
        // moves from.
        costruisci_trasportatore_rotativo_3d(tavola_slot(), 300, 300);
    }
    // Body and plate slots are read from the belt records on each call, so they follow whatever
    // slot the registration chose.
    static int corpo_slot() { return trasportatori_lineari[1].get_indice_corpo(); }
    static int tavola_slot() { return trasportatori_rotativi[1].get_indice_piastra(); }
    static const cilindro3D& corpo() { return cilindri_3d[static_cast<size_t>(corpo_slot())]; }
    static const piastra& tavola() { return piastre[static_cast<size_t>(tavola_slot())]; }
    // The entries an untouched editor of the stored belt leaves.
    static VociModificaTrasportatore intatte() {
        VociModificaTrasportatore v;
        v.sensore = {true, false, true, true, "", ""};
        return v;
    }
    MessageRecorder messaggi;
};

// esito_modifica_trasportatore returns 0 for an accepted entry and otherwise the number of the
// message the checks raise; T2 is stored with actuator C2 so the name and actuator clashes have
// something to hit.
TEST_F(ConveyorEdit, ChecksRefuseInTheirOrder) {
    trasportatori_lineari[2].set_nome("T2");
    trasportatori_lineari[2].set_attuatore_pos("C2");
    struct Caso {
        const char* nome;
        std::function<void(VociModificaTrasportatore&)> cambia;
        int atteso;
    };
    // Reusing the belt's own name or actuator, even with spaces around, is no clash. Lengths: 0
    // gives 686, 1 or 5a gives 687, 21 or a 14-digit number gives 688. The sensor may sit at the
    // length (2 with length 2, 3 with the stored 3) but not past it (716), and a position of 0, 00
    // or x gives 715.
    const Caso casi[] = {
        {"unchanged", [](auto&) {}, 0},
        {"own name again", [](auto& v) { v.nome = " T1 "; }, 0},
        {"name of another belt", [](auto& v) { v.nome = "T2"; }, 682},
        {"name with a dot", [](auto& v) { v.nome = "T.3"; }, 677},
        {"name with a control character",
         [](auto& v) {
             // The literal is split so the hex escape ends after 01; written as one string, \x013
             // would take the 3 into the escape.
             v.nome = "T\x01"
                      "3";
         },
         845},
        {"own actuator again", [](auto& v) { v.attuatore = "C1"; }, 0},
        {"actuator of another belt", [](auto& v) { v.attuatore = " C2 "; }, 735},
        {"actuator with a comma", [](auto& v) { v.attuatore = "C,1"; }, 41},
        {"negative actuator with a control character",
         [](auto& v) {
             // The negative actuator passes the dot and semicolon characters that the other names
             // refuse, but still fails the control-character check with 845.
             v.attuatore_neg = "N\x02"
                               "1";
         },
         845},
        {"negative actuator named as a cylinder may be", [](auto& v) { v.attuatore_neg = "1.0;*"; }, 0},
        {"Italian colour in English", [](auto& v) { v.colore = "Rosso"; }, 685},
        {"length 0", [](auto& v) { v.lunghezza = "0"; }, 686},
        {"length 1", [](auto& v) { v.lunghezza = "1"; }, 687},
        {"length 21", [](auto& v) { v.lunghezza = "21"; }, 688},
        {"length of many digits", [](auto& v) { v.lunghezza = "99999999999999"; }, 688},
        {"length 5a", [](auto& v) { v.lunghezza = "5a"; }, 687},
        {"length 2 with sensor at 2", [](auto& v) { v.lunghezza = "2"; }, 0},
        {"PLC sensor keeps its stored address", [](auto&) {}, 0},
        {"sensor position 0", [](auto& v) { v.posizione_sensore = "0"; }, 715},
        {"sensor position 00", [](auto& v) { v.posizione_sensore = "00"; }, 715},
        {"sensor position x", [](auto& v) { v.posizione_sensore = "x"; }, 715},
        {"sensor past the stored length", [](auto& v) { v.posizione_sensore = "4"; }, 716},
        {"sensor at the stored length", [](auto& v) { v.posizione_sensore = "3"; }, 0},
        {"sensor past the new length",
         [](auto& v) {
             v.lunghezza = "2";
             v.posizione_sensore = "3";
         },
         716},
        {"sensor name with a control character",
         [](auto& v) {
             v.sensore.nome = "P\x03"
                              "Q";
         },
         845},
    };
    // Each case starts from the untouched entries and changes one thing, so the expected number
    // belongs to that change alone.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        VociModificaTrasportatore v = intatte();
        c.cambia(v);
        EXPECT_EQ(esito_modifica_trasportatore(true, 1, v), c.atteso);
    }
}

// The stored sensor's name and address are emptied so the entries are judged as a new sensor: no
// name gives 709, PLC without an address 706, no position 714, and an address is needed only under
// PLC.
TEST_F(ConveyorEdit, ANewSensorNeedsNameAddressAndPosition) {
    trasportatori_lineari[1].set_nome_sensore("");
    trasportatori_lineari[1].set_indirizzo_sensore("");
    const struct {
        const char *nome, *indirizzo, *posizione;
        bool plc;
        int atteso;
    } casi[] = {
        {"", "", "1", false, 709},    {"S1", "", "1", true, 706}, {"S1", "", "", false, 714},
        {"S1", "I0.2", "1", true, 0}, {"S1", "", "1", false, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.atteso);
        VociModificaTrasportatore v;
        v.sensore = {true, false, true, c.plc, c.nome, c.indirizzo};
        v.posizione_sensore = c.posizione;
        EXPECT_EQ(esito_modifica_trasportatore(true, 1, v), c.atteso);
    }
    // A PLC sensor stored without an address cannot be kept so.
    trasportatori_lineari[1].set_nome_sensore("P1");
    VociModificaTrasportatore v = intatte();
    EXPECT_EQ(esito_modifica_trasportatore(true, 1, v), 706);
}

// A confirm with untouched entries keeps the PLC sensor at module 2 with its address and leaves
// the body's box as it was; 168 is 3 modules of 56.
TEST_F(ConveyorEdit, AnUnchangedOkKeepsRecordAndBody) {
    const traspo prima = trasportatori_lineari[1];
    const scatola corpo_prima = scatola_di(corpo());
    ASSERT_TRUE(conferma_modifica_trasportatore(true, 1, intatte()));
    const traspo& t = trasportatori_lineari[1];
    EXPECT_EQ(t.get_nome(), prima.get_nome());
    EXPECT_EQ(t.get_moduli(), 168);
    EXPECT_EQ(t.get_tipo_sensore(), "PLC");
    EXPECT_EQ(t.get_indirizzo_sensore(), "I0.1");
    EXPECT_EQ(t.get_posizione_sensore(), 2);
    EXPECT_EQ(lati(scatola_di(corpo())), lati(corpo_prima));
    EXPECT_TRUE(messaggi.numbers.empty());
}

TEST_F(ConveyorEdit, AnEditRebuildsTheBodyAroundItsCornerAndUndoesInOneStep) {
    VociModificaTrasportatore v = intatte();
    v.nome = "T9";
    v.colore = "Red";
    v.attuatore = "C3";
    v.lunghezza = "5";
    v.asse_x = false;
    v.des_giu = false;
    v.sensore = {true, false, true, false, "S4", "I9.9"}; // the PLC box unticked
    v.posizione_sensore = "5";
    ASSERT_TRUE(conferma_modifica_trasportatore(true, 1, v));
    EXPECT_EQ(undo_pending, 1);
    const traspo& t = trasportatori_lineari[1];
    EXPECT_EQ(t.get_nome(), "T9");
    EXPECT_EQ(t.get_colore(), "Rosso");
    EXPECT_EQ(t.get_attuatore_pos(), "C3");
    EXPECT_EQ(t.get_moduli(), 280);
    EXPECT_EQ(t.get_orientamento(), "Y");
    EXPECT_EQ(t.get_verso(), "sin_su");
    EXPECT_EQ(t.get_nome_sensore(), "S4");
    EXPECT_EQ(t.get_tipo_sensore(), "EL");
    EXPECT_EQ(t.get_indirizzo_sensore(), "");
    EXPECT_EQ(t.get_posizione_sensore(), 5);
    const cilindro3D& c = corpo();
    EXPECT_DOUBLE_EQ(c.get_x(), 56);
    EXPECT_DOUBLE_EQ(c.get_y(), 280);
    EXPECT_DOUBLE_EQ(c.get_z(), 40);
    // The body record carries the belt's name in asse and its actuator in faccia_base.
    EXPECT_EQ(c.get_comando(), "P1_P2");
    EXPECT_EQ(c.get_asse(), "T9");
    EXPECT_EQ(c.get_faccia_base(), "C3");
    EXPECT_EQ(lati(scatola_di(c)), (std::array<double, 6>{100, 156, 200 - 280, 200, 0, 40}));
    // One undo restores both the record and the original box: 168 along X from 100 to 268 and 56
    // along Y from 144 to 200.
    ripristina_undo();
    EXPECT_EQ(trasportatori_lineari[1].get_nome(), "T1");
    EXPECT_EQ(trasportatori_lineari[1].get_moduli(), 168);
    EXPECT_EQ(lati(scatola_di(corpo())), (std::array<double, 6>{100, 268, 200 - 56, 200, 0, 40}));
}

// Length 21 refuses the whole entry with 688, so the rename to T9 given with it is not written
// either.
TEST_F(ConveyorEdit, ARefusalWritesNothingAndTakesNoSnapshot) {
    VociModificaTrasportatore v = intatte();
    v.nome = "T9";
    v.lunghezza = "21";
    EXPECT_FALSE(conferma_modifica_trasportatore(true, 1, v));
    EXPECT_EQ(messaggi.numbers, std::vector<int>{688});
    EXPECT_EQ(undo_pending, 0);
    EXPECT_EQ(trasportatori_lineari[1].get_nome(), "T1");
}

// Uninstalling empties the sensor's name, type and address and sets its position to 0.
TEST_F(ConveyorEdit, UninstallingTheSensorEmptiesIt) {
    VociModificaTrasportatore v = intatte();
    v.sensore.installato = false;
    ASSERT_TRUE(conferma_modifica_trasportatore(true, 1, v));
    const traspo& t = trasportatori_lineari[1];
    EXPECT_EQ(t.get_nome_sensore(), "");
    EXPECT_EQ(t.get_tipo_sensore(), "");
    EXPECT_EQ(t.get_indirizzo_sensore(), "");
    EXPECT_EQ(t.get_posizione_sensore(), 0);
}

// SetUp runs again for each kind to restore both belts; length 99 would be refused with 688, yet
// the uninstall goes through with no message, and one undo brings the name back.
TEST_F(ConveyorEdit, UninstallSkipsTheChecksAndUndoesInOneStep) {
    for (const bool lineare : {true, false}) {
        SCOPED_TRACE(lineare);
        SetUp();
        VociModificaTrasportatore v;
        v.lunghezza = "99";
        v.elimina = true;
        ASSERT_TRUE(conferma_modifica_trasportatore(lineare, 1, v));
        const auto& elenco = lineare ? trasportatori_lineari : trasportatori_rotativi;
        EXPECT_EQ(elenco[1].get_nome(), "");
        EXPECT_EQ(undo_pending, 1);
        ripristina_undo();
        EXPECT_EQ(elenco[1].get_nome(), lineare ? "T1" : "W1");
        EXPECT_TRUE(messaggi.numbers.empty());
    }
}

// Each case sets a module count and starting quarter, then moves the table: with one module A to D
// shifts point 4 by (-56, -56) and D to B by (0, 56); with two modules A to D leaves it and A to B
// shifts it by (-56, 0).
TEST_F(ConveyorEdit, ATableMovesWithItsQuarter) {
    const struct {
        int moduli;
        const char *da, *a;
        double dx, dy;
    } casi[] = {
        {1, "A", "A", 0, 0}, {1, "A", "D", -56, -56}, {1, "D", "B", 0, 56},  {2, "A", "B", -56, 0},
        {2, "A", "D", 0, 0}, {2, "D", "A", 0, 56},    {2, "C", "D", 0, -56}, {2, "B", "C", 56, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.da) + c.a + std::to_string(c.moduli));
        SetUp();
        traspo& t = trasportatori_rotativi[1];
        t.set_moduli(c.moduli);
        t.set_orientamento(c.da);
        // The plate's side is set to agree with the module count the record was just given.
        piastre[static_cast<size_t>(tavola_slot())].set_lato(c.moduli == 2 ? "due" : "uno");
        const punto prima = tavola().get_punto_4();
        VociModificaTrasportatore v;
        v.posizione = c.a;
        v.orario = false;
        // Navy is stored as Blu Scuro and orario false as antiorario, in both the record and the
        // plate.
        v.colore = "Navy";
        ASSERT_TRUE(conferma_modifica_trasportatore(false, 1, v));
        EXPECT_EQ(t.get_orientamento(), c.a);
        EXPECT_EQ(t.get_verso(), "antiorario");
        EXPECT_EQ(t.get_colore(), "Blu Scuro");
        EXPECT_EQ(t.get_moduli(), c.moduli);
        EXPECT_EQ(tavola().get_senso(), c.a);
        EXPECT_EQ(tavola().get_rotazione(), "antiorario");
        // The plate holds the table's name W1 in the field named numero_moduli and its actuator C2
        // in descrizione_1.
        EXPECT_EQ(tavola().get_numero_moduli(), "W1");
        EXPECT_EQ(tavola().get_descrizione_1(), "C2");
        EXPECT_DOUBLE_EQ(tavola().get_punto_4().get_x(), prima.get_x() + c.dx);
        EXPECT_DOUBLE_EQ(tavola().get_punto_4().get_y(), prima.get_y() + c.dy);
    }
}

// The editor opened by the request a right press files, on each kind of stored conveyor.
class ConveyorEditDialog : public ConveyorEdit {
  protected:
    // Points the global trasp_edit at this fixture's dialog so serving a request opens it.
    void SetUp() override {
        ConveyorEdit::SetUp();
        trasp_edit = &dialogo;
    }
    // Clears the pointer before the dialog is destroyed with the fixture and empties both requests
    // so none is left for the next test.
    void TearDown() override {
        trasp_edit = nullptr;
        modifica_trasportatore_lineare = {};
        modifica_trasportatore_rotativo = {};
    }
    // Opens the editor of slot 1 of the kind through the request and runs `mentre` while it is
    // shown.
    void apri(bool lineare, const std::function<void()>& mentre) {
        // ModalRecorder calls on_form while the dialog is shown, which is where mentre drives it;
        // setting the chosen kind's request to {1, 1} files it for slot 1.
        modali.on_form = [mentre](QDialog*) { mentre(); };
        (lineare ? modifica_trasportatore_lineare : modifica_trasportatore_rotativo) = {1, 1};
        // Serving the request shows trasp_edit and clears the attiva field of both requests.
        EXPECT_TRUE(apri_modifica_trasportatore_richiesta());
        EXPECT_TRUE(modali.shown("trasp_edit"));
        EXPECT_EQ(modifica_trasportatore_lineare.attiva, 0);
        EXPECT_EQ(modifica_trasportatore_rotativo.attiva, 0);
    }
    static std::string testo(const QLineEdit* e) { return e->text().toStdString(); }
    Ttrasp_edit dialogo;
    ModalRecorder modali;
};

// The read-only fields mirror the stored belt; an OK with nothing changed raises no message, keeps
// the stored address I0.1 and clears the belt's selection flag.
TEST_F(ConveyorEditDialog, ALinearConveyorShowsItsStoredStateReadOnly) {
    trasportatori_lineari[1].set_selezionato(1);
    apri(true, [this] {
        EXPECT_EQ(testo(dialogo.old_nome), "T1");
        EXPECT_EQ(testo(dialogo.old_colore), "Silver");
        EXPECT_EQ(testo(dialogo.old_lunghezza), "3");
        EXPECT_EQ(testo(dialogo.old_orientamento), "X");
        EXPECT_EQ(testo(dialogo.old_campo_pos), "C1");
        EXPECT_EQ(testo(dialogo.old_nome_sensore), "P1");
        EXPECT_EQ(testo(dialogo.old_posizio_sensore), "2");
        EXPECT_EQ(testo(dialogo.old_indirizzo), "I0.1");
        EXPECT_EQ(testo(dialogo.old_tipo), "PLC"); // no circuit element of that name
        EXPECT_TRUE(dialogo.pul_ori->isChecked());
        EXPECT_TRUE(dialogo.des_giu->isChecked());
        EXPECT_TRUE(dialogo.plc->isChecked());
        EXPECT_FALSE(dialogo.box_sensore->isHidden());
        EXPECT_FALSE(dialogo.box_lineare->isHidden());
        EXPECT_TRUE(dialogo.box_angolare->isHidden());
        EXPECT_EQ(dialogo.vai_sensore->text().toStdString(), "Uninstall Sensor");
        for (const QLineEdit* e : {dialogo.old_nome, dialogo.old_tipo, dialogo.old_indirizzo,
                                   dialogo.old_posizio_sensore, dialogo.old_lunghezza})
            EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
        dialogo.Button1Click();
    });
    EXPECT_TRUE(messaggi.numbers.empty());
    EXPECT_EQ(trasportatori_lineari[1].get_nome(), "T1");
    EXPECT_EQ(trasportatori_lineari[1].get_moduli(), 168);
    EXPECT_EQ(trasportatori_lineari[1].get_indirizzo_sensore(), "I0.1");
    EXPECT_EQ(trasportatori_lineari[1].get_selezionato(), 0);
}

// A stored sensor named as an element of the circuit shows that element's kind; a PLC contact
// shows its own address rather than the one stored with the belt.
TEST_F(ConveyorEditDialog, AStoredSensorOfTheCircuitShowsItsKind) {
    const struct {
        int vie, posizioni;
        const char *tipo, *indirizzo;
        bool plc;
    } casi[] = {
        {3, 2, "Pneumatic", "I0.1", false},
        {10, 2, "Electric", "I0.1", false},
        {10, 1, "PLC", "I2.5", true},
    };
    // Valve P1 shares the sensor's name: 3 ways reads Pneumatic, 10 ways with two positions
    // Electric, and 10 ways with one position PLC, whose shown address I2.5 comes from the valve's
    // right command rather than the belt's I0.1.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        valvola& v = valvole[1];
        v.set_nome("P1");
        v.set_numero_vie(c.vie);
        v.set_numero_posizioni(c.posizioni);
        v.set_comando_destro("I2.5");
        apri(true, [&] {
            EXPECT_EQ(testo(dialogo.old_tipo), c.tipo);
            EXPECT_EQ(testo(dialogo.old_indirizzo), c.indirizzo);
            EXPECT_EQ(dialogo.plc->isChecked(), c.plc);
            dialogo.Button2Click();
        });
    }
}

// The first OK is refused with 688 and the dialog stays open with 21 in the field; the second
// writes 4 modules, 4 × 56 = 224, along Y, so the body's y reads 224 and only one message is
// recorded.
TEST_F(ConveyorEditDialog, AnEditAndARefusalThroughTheDialog) {
    apri(true, [this] {
        dialogo.lunghezza->setText("21");
        dialogo.Button1Click(); // refused: the dialog stays with what was typed
        EXPECT_EQ(testo(dialogo.lunghezza), "21");
        dialogo.lunghezza->setText("4");
        dialogo.campo_nome->setText("T7");
        dialogo.pul_ver->click();
        dialogo.Button1Click();
    });
    EXPECT_EQ(messaggi.numbers, std::vector<int>{688});
    const traspo& t = trasportatori_lineari[1];
    EXPECT_EQ(t.get_nome(), "T7");
    EXPECT_EQ(t.get_moduli(), 224);
    EXPECT_EQ(t.get_orientamento(), "Y");
    EXPECT_DOUBLE_EQ(corpo().get_y(), 224);
}

// With the stored sensor emptied the box is hidden and the button offers installing; installing
// preselects the pneumatic kind, whose list holds only the three-way roller R3, and the confirmed
// sensor is stored as PN at module 3 with no address.
TEST_F(ConveyorEditDialog, ASensorIsInstalledAndUninstalled) {
    trasportatori_lineari[1].set_nome_sensore("");
    valvole[1].set_nome("R3");
    valvole[1].set_numero_vie(3);
    valvole[1].set_comando_sinistro("ROTELLA");
    apri(true, [this] {
        EXPECT_TRUE(dialogo.box_sensore->isHidden());
        EXPECT_EQ(dialogo.vai_sensore->text().toStdString(), "Install Sensor");
        dialogo.vai_sensore->click();
        EXPECT_FALSE(dialogo.box_sensore->isHidden());
        EXPECT_TRUE(dialogo.pneumatic->isChecked());
        EXPECT_EQ(dialogo.nome_sensore_1->count(), 1);
        dialogo.nome_sensore_1->setEditText("R3");
        dialogo.posizio_sensore->setText("3");
        dialogo.Button1Click();
    });
    const traspo& t = trasportatori_lineari[1];
    EXPECT_EQ(t.get_nome_sensore(), "R3");
    EXPECT_EQ(t.get_tipo_sensore(), "PN");
    EXPECT_EQ(t.get_indirizzo_sensore(), "");
    EXPECT_EQ(t.get_posizione_sensore(), 3);
    // The second opening starts from the sensor just stored, so the same button now uninstalls it
    // and hides the box.
    apri(true, [this] {
        dialogo.vai_sensore->click(); // uninstall
        EXPECT_TRUE(dialogo.box_sensore->isHidden());
        dialogo.Button1Click();
    });
    EXPECT_EQ(t.get_nome_sensore(), "");
    EXPECT_EQ(t.get_posizione_sensore(), 0);
}

// In Italian the rotary editor shows quarter A and direction Orario and hides the linear and
// sensor boxes; choosing D moves both the record and the plate, and an uninstall through
// elimina_trasp is undone in one step.
TEST_F(ConveyorEditDialog, ARotaryConveyorChangesItsQuarterOrIsUninstalled) {
    lingua_corrente = "Italiano";
    apri(false, [this] {
        EXPECT_EQ(testo(dialogo.old_nome), "W1");
        EXPECT_EQ(testo(dialogo.old_pos_angolo), "A");
        EXPECT_EQ(testo(dialogo.old_verso_angolo), "Orario");
        EXPECT_TRUE(dialogo.box_lineare->isHidden());
        EXPECT_TRUE(dialogo.box_vai_sensore->isHidden());
        EXPECT_TRUE(dialogo.A->isChecked());
        dialogo.D->click();
        dialogo.Button1Click();
    });
    EXPECT_EQ(trasportatori_rotativi[1].get_orientamento(), "D");
    EXPECT_EQ(tavola().get_senso(), "D");
    apri(false, [this] {
        dialogo.elimina_trasp->setChecked(true);
        dialogo.Button1Click();
    });
    EXPECT_EQ(trasportatori_rotativi[1].get_nome(), "");
    ripristina_undo();
    EXPECT_EQ(trasportatori_rotativi[1].get_nome(), "W1");
    EXPECT_TRUE(messaggi.numbers.empty());
}

} // namespace
