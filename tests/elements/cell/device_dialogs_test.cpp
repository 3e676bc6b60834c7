// The new conveyor dialog and the new feeder and unloader dialog: what the commands and the
// activation offer, the previews, the check chains as tables, full arrays, and what an accepted
// OK leaves: one undo step, the record with its body or table parked, the device alone selected
// and waiting in a frame of its footprint, which the click drops where the frame stands.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>

#include "cell/robot_geometry.h"
#include "document/containers.h"
#include "document/undo.h"
#include "drawing/drawing_state.h"
#include "editor/cell_placement.h"
#include "editor/edit_commands.h"
#include "editor/picking_records.h"
#include "elements/cell/conveyor_form.h"
#include "elements/cell/device_entries.h"
#include "elements/cell/feeder_form.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "cell_dialog_support.h"
#include "test_support.h"

namespace {

// Fills valve slot i. The tests below show which sensor list offers each valve: the rollers as
// pneumatic sensors whatever their port count, S1 as an electric contact and P1 as a PLC contact;
// V1, worked by a lever, appears in no list shown.
void metti_valvola(int i, const char* nome, int vie, int posizioni, const char* sinistro,
                   const char* destro = "") {
    valvola& v = valvole[static_cast<size_t>(i)];
    v.set_nome(nome);
    v.set_numero_vie(vie);
    v.set_numero_posizioni(posizioni);
    v.set_comando_sinistro(sinistro);
    v.set_comando_destro(destro);
}

// The bounding box of body c, read to see where a device stands while parked or after it is
// placed.
scatola corpo(int c) {
    return scatola_di(cilindri_3d[static_cast<size_t>(c)]);
}

class DeviceDialogs : public ::testing::Test {
  protected:
    void SetUp() override {
        // Language, grid step, zoom level, snap, 3D zoom factor, view and frames are set to known
        // values, so the frame sizes and drop coordinates below come out the same in every test.
        reset_store();
        azzera_attese_riquadro();
        lingua_corrente = "Inglese";
        passo_griglia = 8;
        livello_zoom = 3;
        modo_snap = 1;
        fattore_zoom_3d = 1.0;
        undo_pending = 0;
        vista_3d = 0;
        riquadro_visibile = riquadro_selezione_visibile = 0;
        // Five circuit elements fill slots 1 to 5. The actuator lists offer C1, C2 and I1, never
        // the lamp L1 or the triple K1, and the name K1 is taken for the name checks.
        const std::pair<const char*, const char*> cilindri_circuito[] = {
            {"C1", "doppio"}, {"L1", "lampada"}, {"C2", "semplice"}, {"I1", "icona"}, {"K1", "triplo"}};
        int i = 0;
        for (const auto& [nome, tipo] : cilindri_circuito) {
            cilindri[static_cast<size_t>(++i)].set_nome(nome);
            cilindri[static_cast<size_t>(i)].set_tipo(tipo);
        }
        metti_valvola(1, "R3", 3, 2, "ROTELLA");
        metti_valvola(2, "R5", 5, 2, "ROTELLA");
        metti_valvola(3, "S1", 10, 0, "CONTATTO");
        metti_valvola(4, "P1", 10, 1, "CONTATTO", "I0.1");
        metti_valvola(5, "V1", 5, 2, "LEVA");
        // Both dialogs are reached through global pointers, aimed here at the fixture's members
        // and cleared in TearDown before those members go.
        trasportatore_new = &tra;
        alimentatore_new = &ali;
    }
    void TearDown() override {
        trasportatore_new = nullptr;
        alimentatore_new = nullptr;
        azzera_attese_riquadro();
        azzera_trascinamenti();
        vista_3d = 0;
    }
    // The linear conveyor's entries that every check accepts.
    void compila_lineare() {
        nuovo_trasportatore_lineare();
        // The name is typed with blanks; the stored record holds T1.
        tra.campo_nome->setText(" T1 ");
        tra.lunghezza->setText("3");
        tra.campo_pos->setEditText("C1");
    }
    // The drop where the frame stands: the click on the frame.
    void posa(int x, int y) {
        // Sets the frame corner the drop will read, then clicks on the frame.
        riquadro_selezione_x = x;
        riquadro_selezione_y = y;
        click_where_the_frame_hangs();
    }
    Ttrasportatore_new tra;
    Talimentatore_new ali;
    ModalRecorder modali;
    MessageRecorder messaggi;
};

TEST_F(DeviceDialogs, TheConveyorCommandsSetTheDialogUpForTheirKind) {
    nuovo_trasportatore_lineare();
    EXPECT_TRUE(modali.shown("trasportatore_new"));
    // Titles are compared literally, blanks included; the English linear title has one at each
    // end.
    EXPECT_EQ(tra.windowTitle(), " New Linear Conveyor ");
    EXPECT_EQ(tra.size(), QSize(451, 677));
    EXPECT_EQ(tipo_nuovo_trasportatore, "lineare");
    EXPECT_EQ(figura(tra.figura), "ori");
    EXPECT_EQ(figura(tra.figura_des_giu), "fre_des");
    EXPECT_EQ(tra.testino_sensore->text(), "(from the left to the right)");
    // The group for the other kind is moved to x 451 or beyond, outside the 451-pixel-wide dialog.
    EXPECT_EQ(tra.gruppo_lineare->x(), 8);
    EXPECT_GE(tra.gruppo_angolare->x(), 451);
    for (const QString& t : {tra.campo_nome->text(), tra.lunghezza->text(), tra.campo_pos->currentText(),
                             tra.posizio_sensore->text()})
        EXPECT_EQ(t, "");
    EXPECT_EQ(tra.combo_colore->currentText(), "Silver");
    // Only C1, C2 and I1 from the circuit are offered as actuators.
    EXPECT_EQ(voci_lista(tra.campo_pos), (QStringList{"C1", "C2", "I1"}));

    tra.pul_ver->setChecked(true);
    EXPECT_EQ(figura(tra.figura), "verti_sotto");
    EXPECT_EQ(figura(tra.figura_des_giu), "fre_sot");
    EXPECT_EQ(figura(tra.figura_sin_su), "fre_sop");
    EXPECT_EQ(tra.testino_sensore->text(), "(from the top to the bottom)");
    tra.sin_su->setChecked(true);
    EXPECT_EQ(figura(tra.figura), "ver");

    // The rotary command right after switches every one of its settings.
    lingua_corrente = "Italiano";
    nuovo_trasportatore_rotativo();
    EXPECT_EQ(tra.windowTitle(), " Nuovo Trasportatore Rotativo ");
    EXPECT_EQ(tipo_nuovo_trasportatore, "rotativo");
    EXPECT_TRUE(tra.angolo->isChecked() && tra.A->isChecked() && tra.orario->isChecked());
    EXPECT_EQ(figura(tra.figura), "fig_sop_sin");
    EXPECT_EQ(tra.gruppo_angolare->x(), 8);
    EXPECT_TRUE(tra.contenitore_sensore->isHidden());
    EXPECT_EQ(tra.combo_colore->currentText(), "Grigio");
    EXPECT_EQ(tra.box_verso_angolo->title(), " Verso Corsa Positiva ");
    tra.C->setChecked(true);
    tra.antiorario->setChecked(true);
    EXPECT_EQ(figura(tra.figura), "C_antiora");

    // The linear command after a rotary one resets the linear choices and shows the sensor
    // container again.
    nuovo_trasportatore_lineare();
    EXPECT_EQ(tra.windowTitle(), " Nuovo Trasportatore Lineare");
    EXPECT_TRUE(tra.pul_ori->isChecked() && tra.des_giu->isChecked());
    EXPECT_FALSE(tra.contenitore_sensore->isHidden());
    tra.pul_ver->setChecked(true);
    EXPECT_EQ(tra.testino_sensore->text(), "(a partire dall'alto)");
}

TEST_F(DeviceDialogs, TheSensorBoxListsTheElementsOfTheKindChosen) {
    nuovo_trasportatore_lineare();
    EXPECT_TRUE(tra.box_sensore->isHidden());
    tra.metti_sensore->setChecked(true);
    EXPECT_FALSE(tra.box_sensore->isHidden());
    EXPECT_EQ(voci_lista(tra.nome_sensore_1), (QStringList{"R3", "R5"})); // rollers of any port count
    // The PLC choice opens only with an electric sensor, and the address only with PLC chosen;
    // going back to pneumatic unticks PLC and closes it.
    EXPECT_FALSE(tra.plc->isEnabled());
    tra.electric->setChecked(true);
    EXPECT_EQ(voci_lista(tra.nome_sensore_1), QStringList{"S1"});
    EXPECT_TRUE(tra.plc->isEnabled());
    EXPECT_FALSE(tra.indirizzo_sensore_1->isEnabled());
    tra.plc->setChecked(true);
    EXPECT_EQ(voci_lista(tra.nome_sensore_1), QStringList{"P1"});
    EXPECT_TRUE(tra.indirizzo_sensore_1->isEnabled());
    tra.pneumatic->setChecked(true);
    EXPECT_FALSE(tra.plc->isChecked());
    EXPECT_FALSE(tra.plc->isEnabled());
    EXPECT_FALSE(tra.indirizzo_sensore_1->isEnabled());
    tra.metti_sensore->setChecked(false);
    EXPECT_TRUE(tra.box_sensore->isHidden());

    // Elements made since the last showing are offered, whatever kind it ended on.
    metti_valvola(9, "R9", 3, 2, "ROTELLA");
    nuovo_trasportatore_lineare();
    EXPECT_EQ(voci_lista(tra.nome_sensore_1), (QStringList{"R3", "R5", "R9"}));
}

TEST_F(DeviceDialogs, ConveyorChecksRefuseInTheirOrder) {
    using Voci = VociTrasportatore;
    // Each row alters base entries that every check accepts and names the expected message; 0
    // means accepted.
    struct Caso {
        const char* nome;
        std::function<void(Voci&)> cambia;
        int messaggio;
    };
    // Installs a sensor with the given energy, name and address, and sets its position along the
    // conveyor too.
    auto sensore = [](Voci& v, bool pn, bool el, bool plc, const char* nome, const char* indirizzo,
                      const char* posizione) {
        v.sensore.installato = true;
        v.sensore.pneumatico = pn;
        v.sensore.elettrico = el;
        v.sensore.plc = plc;
        v.sensore.nome = nome;
        v.sensore.indirizzo = indirizzo;
        v.posizione_sensore = posizione;
    };
    // Only the first refusal counts: a name that clashes is refused before the missing colour is.
    // Lengths 2 and 20 pass while 1 and 21 fail, and "0" or "00" takes the same message as an
    // empty length. Positions 1 to 3, the length here, pass; "4" and "4294967299" take the same
    // message. Dots, semicolons and asterisks pass in sensor names, PLC addresses and the negative
    // actuator, but commas, tabs and line breaks are refused. A rotary conveyor skips the length
    // and sensor checks.
    const Caso casi[] = {
        {"blank name", [](Voci& v) { v.nome = "  "; }, 487},
        {"comma", [](Voci& v) { v.nome = "T,1"; }, 41},
        {"semicolon", [](Voci& v) { v.nome = "T;1"; }, 675},
        {"asterisk", [](Voci& v) { v.nome = "T*"; }, 676},
        {"full stop", [](Voci& v) { v.nome = "T.1"; }, 677},
        {"tab inside the name", [](Voci& v) { v.nome = "T\t1"; }, 845},
        {"name of an unloader, no colour", [](Voci& v) { v.nome = "U9", v.colore = ""; }, 680},
        {"name of a feeder", [](Voci& v) { v.nome = "F9"; }, 679},
        {"name of a rotary conveyor", [](Voci& v) { v.nome = "W9"; }, 683},
        {"name of a valve", [](Voci& v) { v.nome = "R3"; }, 500},
        {"name of a relay coil", [](Voci& v) { v.nome = "K1"; }, 500},
        {"no colour", [](Voci& v) { v.colore = " "; }, 684},
        {"colour of the other language", [](Voci& v) { v.colore = "Blu Scuro"; }, 685},
        {"length empty", [](Voci& v) { v.lunghezza = ""; }, 686},
        {"length 0", [](Voci& v) { v.lunghezza = "0"; }, 686},
        {"length 00", [](Voci& v) { v.lunghezza = "00"; }, 686},
        {"length 1", [](Voci& v) { v.lunghezza = "1"; }, 687},
        {"length 2x", [](Voci& v) { v.lunghezza = "2x"; }, 687},
        {"length 21", [](Voci& v) { v.lunghezza = "21"; }, 688},
        {"length past an int", [](Voci& v) { v.lunghezza = "99999999999999999999"; }, 688},
        {"length 2", [](Voci& v) { v.lunghezza = "2"; }, 0},
        {"length 20", [](Voci& v) { v.lunghezza = "20"; }, 0},
        {"sensor without a name", [&](Voci& v) { sensore(v, true, false, false, " ", "", "1"); }, 709},
        {"comma in the sensor's name", [&](Voci& v) { sensore(v, true, false, false, "R,3", "", "1"); }, 41},
        {"sensor named as a valve may be", [&](Voci& v) { sensore(v, true, false, false, "1.3;*", "", "1"); },
         0},
        {"line break in the sensor's name", [&](Voci& v) { sensore(v, true, false, false, "R\n3", "", "1"); },
         845},
        {"PLC sensor without address", [&](Voci& v) { sensore(v, false, true, true, "P1", "", "1"); }, 706},
        {"comma in a PLC address", [&](Voci& v) { sensore(v, false, true, true, "P1", "I0,1", "1"); }, 41},
        {"tab in a PLC address", [&](Voci& v) { sensore(v, false, true, true, "P1", "I0\t1", "1"); }, 845},
        {"PLC address with a dot", [&](Voci& v) { sensore(v, false, true, true, "P1", "I0.1", "1"); }, 0},
        {"PLC address with a semicolon and an asterisk",
         [&](Voci& v) { sensore(v, false, true, true, "P1", "I0;1*", "1"); }, 0},
        {"address left in the closed box", [&](Voci& v) { sensore(v, false, true, false, "S1", "a,b", "1"); },
         0},
        {"position empty", [&](Voci& v) { sensore(v, true, false, false, "R3", "", " "); }, 714},
        {"position not a number", [&](Voci& v) { sensore(v, true, false, false, "R3", "", "x"); }, 715},
        {"position 0", [&](Voci& v) { sensore(v, true, false, false, "R3", "", "0"); }, 715},
        {"position 00", [&](Voci& v) { sensore(v, true, false, false, "R3", "", "00"); }, 715},
        {"position 000", [&](Voci& v) { sensore(v, true, false, false, "R3", "", "000"); }, 715},
        {"position past the length", [&](Voci& v) { sensore(v, true, false, false, "R3", "", "4"); }, 716},
        {"position past an int", [&](Voci& v) { sensore(v, true, false, false, "R3", "", "4294967299"); },
         716},
        {"position at the end", [&](Voci& v) { sensore(v, true, false, false, "R3", "", "3"); }, 0},
        {"no actuator", [](Voci& v) { v.attuatore = ""; }, 710},
        {"semicolon in the actuator", [](Voci& v) { v.attuatore = "C;1"; }, 675},
        {"tab in the actuator", [](Voci& v) { v.attuatore = "C\t1"; }, 845},
        {"actuator of a feeder", [](Voci& v) { v.attuatore = "A9"; }, 735},
        {"actuator of a linear conveyor", [](Voci& v) { v.attuatore = "AL"; }, 735},
        {"actuator of a rotary conveyor", [](Voci& v) { v.attuatore = "AW"; }, 735},
        {"actuator of a robot", [](Voci& v) { v.attuatore = "AR"; }, 735},
        {"comma in the negative actuator", [](Voci& v) { v.attuatore_neg = "N,1"; }, 41},
        {"negative actuator named as a cylinder may be", [](Voci& v) { v.attuatore_neg = "1.0;*"; }, 0},
        {"an actuator that names nothing yet", [](Voci& v) { v.attuatore = "ZZ"; }, 0},
        {"rotary: no length, no sensor checked",
         [&](Voci& v) {
             v.lineare = false;
             v.lunghezza = "x";
             sensore(v, true, false, false, "", "", "");
         },
         0},
    };
    // The records the clash rows hit: a feeder, an unloader, a linear and a rotary conveyor and a
    // robot, the last four with their actuators.
    alimentatori[1].set_nome("F9");
    alimentatori[1].set_nome_attuatore("A9");
    scaricatori[1].set_nome("U9");
    trasportatori_lineari[1].set_nome("L9");
    trasportatori_lineari[1].set_attuatore_pos("AL");
    trasportatori_rotativi[1].set_nome("W9");
    trasportatori_rotativi[1].set_attuatore_pos("AW");
    elenco_robot[1].set_nome("R9");
    elenco_robot[1].set_attuatore_polso_pos("AR");
    for (const Caso& k : casi) {
        // A fresh set of entries per row, so no change carries into the next.
        Voci v;
        v.nome = "T1";
        v.colore = "Blue";
        v.lunghezza = "3";
        v.attuatore = "C1";
        k.cambia(v);
        EXPECT_EQ(esito_trasportatore(v), k.messaggio) << k.nome;
    }
}

TEST_F(DeviceDialogs, FeederAndUnloaderChecksRefuseInTheirOrder) {
    struct Caso {
        const char* nome;
        std::function<void(VociAlimentatore&)> cambia;
        int messaggio;
    };
    // A PLC sensor: electric, PLC ticked, with the given name and address.
    auto plc = [](VociSensoreCella& s, const char* nome, const char* indirizzo) {
        s.installato = true;
        s.pneumatico = false;
        s.elettrico = s.plc = true;
        s.nome = nome;
        s.indirizzo = indirizzo;
    };
    // The feeder name is refused before the missing actuator, and the feeder colour before the
    // piece colour, as the rows that break two fields show; the address is not checked without a
    // sensor or without PLC.
    const Caso casi[] = {
        {"no name", [](VociAlimentatore& v) { v.nome = ""; }, 487},
        {"carriage return inside the name", [](VociAlimentatore& v) { v.nome = "F\r1"; }, 845},
        {"name of a feeder, no actuator", [](VociAlimentatore& v) { v.nome = "F9", v.attuatore = ""; }, 679},
        {"no actuator after the name", [](VociAlimentatore& v) { v.attuatore = " "; }, 710},
        {"full stop in the actuator", [](VociAlimentatore& v) { v.attuatore = "A.1"; }, 677},
        {"actuator of another feeder", [](VociAlimentatore& v) { v.attuatore = "A9"; }, 735},
        {"sensor without a name", [](VociAlimentatore& v) { v.sensore.installato = true; }, 709},
        {"semicolon in the sensor's name",
         [](VociAlimentatore& v) {
             v.sensore.installato = true;
             v.sensore.nome = "S;1";
         },
         675},
        {"PLC sensor without address", [&](VociAlimentatore& v) { plc(v.sensore, "P1", ""); }, 706},
        {"comma in the address", [&](VociAlimentatore& v) { plc(v.sensore, "P1", "I0,1"); }, 41},
        {"a dot in the address", [&](VociAlimentatore& v) { plc(v.sensore, "P1", "I0.1"); }, 0},
        {"no sensor: its address goes unchecked",
         [&](VociAlimentatore& v) {
             plc(v.sensore, "", "a,b");
             v.sensore.installato = false;
         },
         0},
        {"electric sensor: the closed box's address goes unchecked",
         [&](VociAlimentatore& v) {
             plc(v.sensore, "S1", "a*b");
             v.sensore.plc = false;
         },
         0},
        {"no feeder colour, no piece colour", [](VociAlimentatore& v) { v.colore = v.colore_pezzo = ""; },
         707},
        {"feeder colour of the other language", [](VociAlimentatore& v) { v.colore = "Blu Scuro"; }, 685},
        {"no piece colour", [](VociAlimentatore& v) { v.colore_pezzo = ""; }, 708},
        {"piece colour of the other language", [](VociAlimentatore& v) { v.colore_pezzo = "Rosso"; }, 685},
    };
    alimentatori[1].set_nome("F9");
    alimentatori[1].set_nome_attuatore("A9");
    for (const Caso& k : casi) {
        VociAlimentatore v;
        v.nome = "F1";
        v.colore = "Navy";
        v.colore_pezzo = "SkyBlue";
        v.attuatore = "C1";
        k.cambia(v);
        EXPECT_EQ(esito_alimentatore(v), k.messaggio) << k.nome;
    }

    struct CasoScarico {
        const char* nome;
        std::function<void(VociScaricatore&)> cambia;
        int messaggio;
    };
    // The unloader has no actuator; a PLC tick with no sensor installed asks for no address.
    const CasoScarico scarichi[] = {
        {"name of a feeder", [](VociScaricatore& v) { v.nome = "F9"; }, 679},
        {"name of a valve", [](VociScaricatore& v) { v.nome = "R3"; }, 500},
        {"no colour", [](VociScaricatore& v) { v.colore = ""; }, 684},
        {"sensor without a name", [](VociScaricatore& v) { v.sensore.installato = true; }, 709},
        {"comma in the sensor's name",
         [](VociScaricatore& v) {
             v.sensore.installato = true;
             v.sensore.nome = "S,1";
         },
         41},
        {"PLC sensor without address", [&](VociScaricatore& v) { plc(v.sensore, "P1", ""); }, 706},
        {"asterisk in the address", [&](VociScaricatore& v) { plc(v.sensore, "P1", "a*b"); }, 676},
        {"no sensor, PLC ticked, no address",
         [&](VociScaricatore& v) {
             plc(v.sensore, "P1", "");
             v.sensore.installato = false;
         },
         0},
    };
    for (const CasoScarico& k : scarichi) {
        VociScaricatore v;
        v.nome = "U1";
        v.colore = "White";
        k.cambia(v);
        EXPECT_EQ(esito_scaricatore(v), k.messaggio) << k.nome;
    }
}

// A full array is refused before anything is written: no undo snapshot, nothing placed, and the
// dialog keeps what was typed.
TEST_F(DeviceDialogs, FullArraysAreRefusedBeforeAnythingIsWritten) {
    // Fills slots 1 up to limite - 1 with names. For record kinds that own a body, the
    // compile-time requires check also gives each a body index; kinds without set_indice_corpo
    // skip that line.
    auto pieni = [](auto& array, int limite) {
        for (int i = 1; i < limite; ++i) {
            array[static_cast<size_t>(i)].set_nome("Z" + std::to_string(i));
            if constexpr (requires { array[0].set_indice_corpo(1); })
                array[static_cast<size_t>(i)].set_indice_corpo(1);
        }
    };
    // Names every body slot from 1, so none is free for a new conveyor or feeder.
    auto corpi = [] {
        for (int i = 1; i < max_cilindri_3d; ++i)
            cilindri_3d[static_cast<size_t>(i)].set_asse("z" + std::to_string(i));
    };
    enum Dialogo { lineare, rotativo, alimentatore_, scaricatore_ };
    struct Caso {
        const char* nome;
        std::function<void()> riempi;
        Dialogo dialogo;
        int messaggio;
    };
    // Each full device array has its own message; a lack of bodies or of tables gives one shared
    // message, whichever dialog asked.
    const Caso casi[] = {
        {"linear conveyors", [&] { pieni(trasportatori_lineari, max_trasportatori_lineari); }, lineare, 935},
        {"rotary conveyors", [&] { pieni(trasportatori_rotativi, max_trasportatori_rotativi); }, rotativo,
         936},
        {"feeders", [&] { pieni(alimentatori, max_alimentatori); }, alimentatore_, 937},
        {"unloaders", [&] { pieni(scaricatori, max_scaricatori); }, scaricatore_, 938},
        {"bodies", corpi, lineare, 939},
        {"bodies, for a feeder", corpi, alimentatore_, 939},
        {"tables",
         [] {
             for (int i = 1; i < max_piastre; ++i)
                 piastre[static_cast<size_t>(i)].set_numero_moduli("z" + std::to_string(i));
         },
         rotativo, 939},
    };
    for (const Caso& k : casi) {
        // SetUp again per row restores the store and the dialog pointers after the last row's
        // fill.
        SetUp();
        k.riempi();
        QLineEdit* nome = nullptr;
        if (k.dialogo == lineare || k.dialogo == rotativo) {
            k.dialogo == lineare ? nuovo_trasportatore_lineare() : nuovo_trasportatore_rotativo();
            nome = tra.campo_nome;
            nome->setText("N1");
            tra.lunghezza->setText("3");
            tra.campo_pos->setEditText("C1");
            tra.okClick();
        } else if (k.dialogo == alimentatore_) {
            apri_nuovo_alimentatore();
            nome = ali.nome;
            nome->setText("N1");
            ali.attu_nome->setEditText("C1");
            ali.ok_aliClick();
        } else {
            apri_nuovo_scaricatore();
            nome = ali.nome_scarico;
            nome->setText("N1");
            ali.ok_scaClick();
        }
        // Exactly one message, and the typed name stays in its field.
        EXPECT_EQ(messaggi.numbers, std::vector<int>{k.messaggio}) << k.nome;
        EXPECT_EQ(undo_pending, 0) << k.nome;
        EXPECT_EQ(nome->text(), "N1") << k.nome;
        EXPECT_FALSE(dispositivo_cella_in_attesa()) << k.nome;
        EXPECT_EQ(vista_3d, 1) << "the OK shows the cell first, refused or not";
        messaggi.numbers.clear();
    }
}

TEST_F(DeviceDialogs, AnAcceptedLinearConveyorWaitsAloneInItsFrameAndTheClickPlacesIt) {
    // The window width is set so the drag origin checked below has a known value; it is put back
    // at the end.
    stored_window_geometry.width = 805;
    // A feeder and a valve start selected; after OK the new conveyor must be the only selection.
    alimentatori[5].set_nome("F5");
    alimentatori[5].set_selezionato(1);
    valvole[2].set_selezionato(1);
    compila_lineare();
    tra.combo_colore->setEditText("Navy");
    tra.metti_sensore->setChecked(true);
    tra.electric->setChecked(true);
    tra.plc->setChecked(true);
    tra.nome_sensore_1->setEditText("P1");
    // The address is typed with blanks and stored trimmed.
    tra.indirizzo_sensore_1->setText(" I0.1 ");
    tra.posizio_sensore->setText("3");
    tra.okClick();
    ASSERT_TRUE(messaggi.numbers.empty());
    EXPECT_TRUE(tra.isHidden());
    EXPECT_EQ(tra.lunghezza->text(), "");
    EXPECT_EQ(undo_pending, 1);
    // The snapshot is the document before the conveyor.
    EXPECT_EQ(Azavorra.attrezzatura.text().find("T1"), std::string::npos);

    const traspo& t = trasportatori_lineari[1];
    EXPECT_EQ(t.get_nome(), "T1");
    EXPECT_EQ(t.get_tipo(), "lineare");
    // Navy is stored by its Italian name.
    EXPECT_EQ(t.get_colore(), "Blu Scuro");
    EXPECT_EQ(t.get_orientamento(), "X");
    EXPECT_EQ(t.get_verso(), "des_giu");
    EXPECT_EQ(t.get_attuatore_pos(), "C1");
    EXPECT_EQ(t.get_nome_sensore(), "P1");
    EXPECT_EQ(t.get_tipo_sensore(), "PLC");
    EXPECT_EQ(t.get_indirizzo_sensore(), "I0.1");
    EXPECT_EQ(t.get_posizione_sensore(), 3);
    // 3 modules of 56 pixels: 168, which is also the body's x size below.
    EXPECT_EQ(t.get_moduli(), 168); // the body's length, pixels
    const int c = t.get_indice_corpo();
    ASSERT_EQ(c, 1);
    const cilindro3D& b = cilindri_3d[1];
    EXPECT_EQ(b.get_asse(), "T1");
    // Along X with heading des_giu the body takes command P1_P4; the Y conveyor with heading
    // sin_su in the next test takes P1_P2.
    EXPECT_EQ(b.get_comando(), "P1_P4");
    EXPECT_EQ(b.get_valore_1(), 1);
    EXPECT_DOUBLE_EQ(b.get_x(), 168);
    const scatola parcheggiato = corpo(c);
    // Until placed, the body waits off the plan, its near x edge and its far y edge at -300.
    EXPECT_DOUBLE_EQ(parcheggiato.x0, -300);
    EXPECT_DOUBLE_EQ(parcheggiato.y1, -300);

    EXPECT_EQ(nuovo_trasportatore_lineare_da_posare, 1);
    EXPECT_EQ(indice_trasportatore_lineare_da_posare, 1);
    EXPECT_EQ(trasportatore_lineare_in_movimento, 1);
    EXPECT_EQ(t.get_selezionato(), 1);
    EXPECT_EQ(alimentatori[5].get_selezionato(), 0);
    EXPECT_EQ(valvole[2].get_selezionato(), 0);
    // The record's own x waits at -100.
    EXPECT_EQ(t.get_x(), -100);
    EXPECT_EQ(origine_trascinamento_x, 800);
    EXPECT_EQ(vista_3d, 1);
    EXPECT_EQ(direzione_vista, "z_men");
    EXPECT_EQ(riquadro_selezione_visibile, 1);
    // The frame is the footprint plus one: 168 + 1 by 56 + 1.
    EXPECT_EQ(riquadro_selezione_larghezza, 169);
    EXPECT_EQ(riquadro_selezione_altezza, 57);
    stored_window_geometry.width = MainWindowGeometry{}.width;

    // Left 300 rounds down to 296, which snaps to 280: 30 on the plan; top likewise 36.
    posa(300, 300);
    EXPECT_DOUBLE_EQ(corpo(c).x0, 30);
    EXPECT_DOUBLE_EQ(corpo(c).y1, 36);
    // The drop ends the placement and hides the frame.
    EXPECT_EQ(nuovo_trasportatore_lineare_da_posare, 0);
    EXPECT_EQ(trasportatore_lineare_in_movimento, 0);
    EXPECT_EQ(riquadro_selezione_visibile, 0);
    EXPECT_EQ(t.get_selezionato(), 1); // placed as the one thing selected
    // A second click finds nothing waiting.
    posa(600, 600);
    EXPECT_DOUBLE_EQ(corpo(c).x0, 30);
}

TEST_F(DeviceDialogs, AConveyorAlongYIsPlacedByItsFarEnd) {
    compila_lineare();
    tra.pul_ver->setChecked(true);
    tra.sin_su->setChecked(true);
    tra.okClick();
    ASSERT_TRUE(messaggi.numbers.empty());
    const traspo& t = trasportatori_lineari[1];
    EXPECT_EQ(t.get_orientamento(), "Y");
    EXPECT_EQ(t.get_verso(), "sin_su");
    EXPECT_EQ(t.get_nome_sensore(), "");
    EXPECT_EQ(t.get_tipo_sensore(), "");
    EXPECT_EQ(cilindri_3d[1].get_comando(), "P1_P2");
    // Along Y the frame turns: 57 wide, 169 tall.
    EXPECT_EQ(riquadro_selezione_larghezza, 57);
    EXPECT_EQ(riquadro_selezione_altezza, 169);
    posa(300, 300);
    EXPECT_DOUBLE_EQ(corpo(1).x0, 30);
    // The body's far y edge is set from the frame's top: 36 + 168 - 56 = 148.
    EXPECT_DOUBLE_EQ(corpo(1).y1, 36 + 168 - 56);
}

TEST_F(DeviceDialogs, AnAcceptedRotaryConveyorParksItsTableAndTheClickBuildsItAtItsQuarter) {
    nuovo_trasportatore_rotativo();
    tra.campo_nome->setText("W1");
    tra.campo_pos->setEditText("C2");
    tra.C->setChecked(true);
    tra.antiorario->setChecked(true);
    // Plate slot 1 is taken, so the table must go to the next free one, slot 2.
    piastre[1].set_numero_moduli("another plate");
    tra.okClick();
    ASSERT_TRUE(messaggi.numbers.empty());
    const traspo& t = trasportatori_rotativi[1];
    EXPECT_EQ(t.get_nome(), "W1");
    // The record's kind reads "angolare"; its module count is 1 and its table is one module, 56,
    // across.
    EXPECT_EQ(t.get_tipo(), "angolare");
    EXPECT_EQ(t.get_colore(), "Grigio");
    EXPECT_EQ(t.get_orientamento(), "C");
    EXPECT_EQ(t.get_verso(), "antiorario");
    EXPECT_EQ(t.get_moduli(), 1);
    EXPECT_EQ(t.get_attuatore_neg(), "");
    ASSERT_EQ(t.get_indice_piastra(), 2);
    const piastra& p = piastre[2];
    EXPECT_EQ(p.get_numero_moduli(), "W1");
    EXPECT_EQ(p.get_lato(), "uno");
    EXPECT_EQ(p.get_senso(), "C");
    EXPECT_EQ(p.get_rotazione(), "antiorario");
    EXPECT_EQ(p.get_nome(), "trasportatore");
    EXPECT_EQ(p.get_descrizione_1(), "C2");
    EXPECT_EQ(p.get_valore_1(), 1);
    EXPECT_DOUBLE_EQ(p.get_dimensione_1(), 56);
    EXPECT_DOUBLE_EQ(p.get_x(), -300);
    EXPECT_EQ(riquadro_selezione_larghezza, 57);
    EXPECT_EQ(riquadro_selezione_altezza, 57);
    EXPECT_EQ(nuovo_trasportatore_rotativo_da_posare, 1);
    // Quarter C: the centre a module right of and a module above the converted frame corner.
    posa(300, 300);
    // 30 + 56 = 86 and 36 - 56 = -20.
    EXPECT_DOUBLE_EQ(p.get_x(), 30 + 56);
    EXPECT_DOUBLE_EQ(p.get_y(), 36 - 56);
    EXPECT_EQ(nuovo_trasportatore_rotativo_da_posare, 0);
}

TEST_F(DeviceDialogs, TheFeederDialogShowsItsChoices) {
    apri_nuovo_alimentatore();
    EXPECT_TRUE(modali.shown("alimentatore_new"));
    EXPECT_EQ(ali.windowTitle(), " New Feeder");
    // The feeder opens with its group at x 8 and the unloader group at 377 or beyond, outside the
    // 377-pixel-wide dialog.
    EXPECT_EQ(ali.size(), QSize(377, 703));
    EXPECT_EQ(ali.blocco_alimentatore->x(), 8);
    EXPECT_GE(ali.blocco_scarico->x(), 377);
    EXPECT_EQ(figura(ali.figura_ali), "fig_ali_giu");
    EXPECT_EQ(figura(ali.figura_pezzo), "figura_orizzo");
    EXPECT_EQ(ali.campo_colore->currentText(), "Silver");
    EXPECT_EQ(ali.campo_colore_alim->currentText(), "Silver");
    EXPECT_EQ(voci_lista(ali.attu_nome), (QStringList{"C1", "C2", "I1"}));
    EXPECT_TRUE(ali.box_sensore->isHidden());
    ali.ali_des->setChecked(true);
    EXPECT_EQ(figura(ali.figura_ali), "fig_ali_des");
    ali.vertigo->setChecked(true);
    EXPECT_EQ(figura(ali.figura_pezzo), "figura_vertigo");
    // Electric is chosen while the sensor box is shut; ticking the box then shows pneumatic
    // checked and the rollers listed.
    ali.electric->setChecked(true);
    ali.metti_sensore->setChecked(true);
    EXPECT_FALSE(ali.box_sensore->isHidden());
    EXPECT_TRUE(ali.pneumatic->isChecked());
    EXPECT_EQ(voci_lista(ali.nome_sensore), (QStringList{"R3", "R5"}));

    lingua_corrente = "Italiano";
    // The unloader opens in Italian with its own group in view and its sensor and orientation
    // boxes hidden.
    apri_nuovo_scaricatore();
    EXPECT_EQ(ali.windowTitle(), " Nuova Stazione Di Scarico");
    EXPECT_EQ(ali.blocco_scarico->x(), 8);
    EXPECT_GE(ali.blocco_alimentatore->x(), 377);
    EXPECT_EQ(figura(ali.figura_sca), "figura_sca");
    EXPECT_EQ(ali.campo_colore_sca->currentText(), "Grigio");
    EXPECT_EQ(ali.gruppo_pezzo->title(), " Pezzo Erogato ");
    EXPECT_TRUE(ali.box_sensor_sca->isHidden());
    EXPECT_TRUE(ali.gruppo_ori_sca->isHidden());
    // Each opening starts afresh.
    EXPECT_EQ(figura(ali.figura_ali), "fig_ali_giu");
    EXPECT_TRUE(ali.orizzo->isChecked());
}

TEST_F(DeviceDialogs, AnAcceptedFeederIsTheOnlySelectedDeviceAndBindsItsSensor) {
    trasportatori_lineari[7].set_nome("L7");
    trasportatori_lineari[7].set_selezionato(1);
    apri_nuovo_alimentatore();
    // The trailing blank is trimmed; Navy and SkyBlue are stored as Blu Scuro and Azzurro.
    ali.nome->setText("F1 ");
    ali.attu_nome->setEditText("C1");
    ali.campo_colore_alim->setEditText("Navy");
    ali.campo_colore->setEditText("SkyBlue");
    ali.ali_des->setChecked(true);
    ali.vertigo->setChecked(true);
    ali.metti_sensore->setChecked(true);
    ali.nome_sensore->setEditText("R3");
    ali.ok_aliClick();
    ASSERT_TRUE(messaggi.numbers.empty());
    EXPECT_TRUE(ali.isHidden());
    EXPECT_EQ(undo_pending, 1);
    const alimentatore& a = alimentatori[1];
    EXPECT_EQ(a.get_nome(), "F1");
    EXPECT_EQ(a.get_orientamento(), "destra");
    EXPECT_EQ(a.get_colore(), "Blu Scuro");
    EXPECT_EQ(a.get_colore_pezzo(), "Azzurro");
    EXPECT_EQ(a.get_orientamento_pezzo(), "vertigo");
    EXPECT_EQ(a.get_nome_attuatore(), "C1");
    EXPECT_EQ(a.get_energia_sensore(), "PN");
    // The roller R3 in valve slot 1 is bound as the sensor, with energy PN.
    EXPECT_EQ(a.get_indice_sensore(), 1);
    EXPECT_EQ(a.get_x(), -300);
    const cilindro3D& b = cilindri_3d[static_cast<size_t>(a.get_indice_corpo())];
    EXPECT_EQ(b.get_asse(), "F1");
    EXPECT_EQ(b.get_tipo(), "alimentatore");
    // Facing right gives the body command x_piu and the actuator's name as its base face.
    EXPECT_EQ(b.get_comando(), "x_piu");
    EXPECT_EQ(b.get_faccia_base(), "C1");
    EXPECT_DOUBLE_EQ(b.get_z(), 40);
    EXPECT_EQ(a.get_selezionato(), 1);
    EXPECT_EQ(trasportatori_lineari[7].get_selezionato(), 0); // a Delete now removes the feeder alone
    EXPECT_EQ(riquadro_selezione_larghezza, 57);
    EXPECT_EQ(riquadro_selezione_altezza, 57);
    EXPECT_EQ(nuovo_alimentatore_da_posare, 1);
    EXPECT_EQ(alimentatore_in_movimento, 1);
    // The feeder's body lands where the conveyor's did for the same drop, x 30.
    posa(300, 300);
    EXPECT_DOUBLE_EQ(corpo(a.get_indice_corpo()).x0, 30);
    EXPECT_EQ(nuovo_alimentatore_da_posare, 0);
}

// The sensor fields as the commits store them: nothing without a sensor, the address of a PLC
// contact only, and the element the sensor rule binds.
TEST_F(DeviceDialogs, TheSensorIsStoredOnlyAsFarAsItIsInstalled) {
    // Sensor entries in field order: installed, pneumatic, electric, PLC, name, address.
    struct Caso {
        const char* nome;
        VociSensoreCella sensore;
        const char *energia, *nome_sensore, *indirizzo;
        int indice;
    };
    // A 3-way roller, the contact S1 and the PLC contact P1 are bound by their valve slot; a 5-way
    // roller keeps its name but index 0. The address survives only for a PLC contact, trimmed.
    const Caso casi[] = {
        {"3-way roller", {true, true, false, false, "R3", ""}, "PN", "R3", "", 1},
        {"5-way roller: not bound", {true, true, false, false, "R5", ""}, "PN", "R5", "", 0},
        {"contact, address typed in the closed box",
         {true, false, true, false, "S1", "X1"},
         "EL",
         "S1",
         "",
         3},
        {"PLC contact", {true, false, true, true, " P1 ", " I0.1 "}, "PLC", "P1", "I0.1", 4},
        {"not installed", {false, false, true, true, "P1", "I0.1"}, "", "", "", 0},
    };
    for (const Caso& k : casi) {
        reset_store();
        // SetUp refills the circuit and the valves, so every row binds against the same slots.
        SetUp();
        VociAlimentatore v;
        v.nome = "F1";
        v.sensore = k.sensore;
        const alimentatore& a = alimentatori[static_cast<size_t>(registra_alimentatore(v))];
        EXPECT_EQ(a.get_energia_sensore(), k.energia) << k.nome;
        EXPECT_EQ(a.get_nome_sensore(), k.nome_sensore) << k.nome;
        EXPECT_EQ(a.get_indirizzo_sensore(), k.indirizzo) << k.nome;
        EXPECT_EQ(a.get_indice_sensore(), k.indice) << k.nome;
        // The unloader stores the address and the binding by the same rule.
        VociScaricatore u;
        u.nome = "U1";
        u.sensore = k.sensore;
        const scaricatore& s = scaricatori[static_cast<size_t>(registra_scaricatore(u))];
        EXPECT_EQ(s.get_indirizzo_sensore(), k.indirizzo) << k.nome;
        EXPECT_EQ(s.get_indice_sensore(), k.indice) << k.nome;
    }
}

// A new feeder starts from an empty record and an empty body: nothing the devices that had its
// slots before left there (a sensor, a second actuator, a pusher's travel, carried parts) carries
// over.
TEST_F(DeviceDialogs, ANewFeederStartsFromAnEmptyRecordAndBody) {
    // Slot 1 and body 1 are filled with leftovers first; registering must clear every one of them.
    alimentatore& a = alimentatori[1];
    a.set_nome_sensore("S9");
    a.set_indirizzo_sensore("I9");
    a.set_energia_sensore("PLC");
    a.set_nome_attuatore_2("C9");
    a.set_indice_trasportatore_lineare(3);
    cilindro3D& b = cilindri_3d[1];
    b.set_valore_3(12);
    b.set_valore_4(12);
    b.set_occupazione("fuori");
    b.set_tabella_testi_1("W1", 0);
    VociAlimentatore v;
    v.nome = "F1";
    v.attuatore = "C1";
    // Slot 1 and body 1 are the first free ones, so the leftovers sit exactly where the new feeder
    // goes.
    ASSERT_EQ(registra_alimentatore(v), 1);
    ASSERT_EQ(a.get_indice_corpo(), 1);
    EXPECT_EQ(a.get_nome_sensore(), "");
    EXPECT_EQ(a.get_indirizzo_sensore(), "");
    EXPECT_EQ(a.get_energia_sensore(), "");
    EXPECT_EQ(a.get_nome_attuatore_2(), "");
    EXPECT_EQ(a.get_indice_trasportatore_lineare(), 0);
    EXPECT_EQ(b.get_asse(), "F1");
    EXPECT_EQ(b.get_valore_3(), 0);
    EXPECT_EQ(b.get_valore_4(), 0);
    EXPECT_EQ(b.get_occupazione(), "");
    EXPECT_EQ(b.get_tabella_testi_1(0), "");
}

TEST_F(DeviceDialogs, AnAcceptedUnloaderWaitsInItsFrame) {
    apri_nuovo_scaricatore();
    ali.nome_scarico->setText("U1");
    ali.campo_colore_sca->setEditText("White");
    ali.ok_scaClick();
    ASSERT_TRUE(messaggi.numbers.empty());
    const scaricatore& s = scaricatori[1];
    EXPECT_EQ(s.get_nome(), "U1");
    // White is stored as Bianco, and with no sensor there is no energy.
    EXPECT_EQ(s.get_colore(), "Bianco");
    EXPECT_EQ(s.get_energia_sensore(), "");
    EXPECT_EQ(s.get_x(), -100);
    const cilindro3D& b = cilindri_3d[static_cast<size_t>(s.get_indice_corpo())];
    EXPECT_EQ(b.get_tipo(), "scarico");
    // Unlike a feeder's body, an unloader's body has no command and no base face.
    EXPECT_EQ(b.get_comando(), "");
    EXPECT_EQ(b.get_faccia_base(), "");
    EXPECT_EQ(riquadro_selezione_larghezza, 57);
    EXPECT_EQ(nuovo_scaricatore_da_posare, 1);

    // A second one made while the first waits ends the first's placement by removing it, and
    // waits off the plan in a frame of its own.
    apri_nuovo_scaricatore();
    ali.nome_scarico->setText("U2");
    ali.ok_scaClick();
    // The removal empties slot 1's name, while the new unloader waits in slot 2 at x -100.
    EXPECT_EQ(scaricatori[1].get_nome(), "");
    EXPECT_EQ(scaricatori[2].get_x(), -100);
    EXPECT_EQ(indice_scaricatore_da_posare, 2);
}

TEST_F(DeviceDialogs, TheFrameFitsTheFootprintAtEveryZoom) {
    struct Caso {
        double fattore;
        int lungo, modulo; // a 3-module conveyor's long side, a module's side
    };
    // Each side as the plan draws it (scaled by the factor, rounded) and the rim.
    const Caso casi[] = {{1.0, 169, 57}, {0.5, 85, 29},  {0.33, 56, 19},  {2.0, 337, 113},
                         {1.5, 253, 85}, {0.25, 43, 15}, {4.0, 673, 225}, {0.01, 3, 2}};
    compila_lineare();
    tra.okClick();
    VociTrasportatore lungo_y;
    lungo_y.nome = "T2";
    lungo_y.colore = "Silver";
    lungo_y.lunghezza = "3";
    lungo_y.asse_x = false;
    lungo_y.attuatore = "C3";
    // Registered without the dialog, in slot 2 and along Y, so its frame swaps the two sides.
    ASSERT_EQ(registra_trasportatore(lungo_y), 2);
    nuovo_trasportatore_rotativo();
    tra.campo_nome->setText("W1");
    tra.campo_pos->setEditText("C2");
    tra.okClick();
    apri_nuovo_alimentatore();
    ali.nome->setText("F1");
    ali.attu_nome->setEditText("I1");
    ali.ok_aliClick();
    ASSERT_TRUE(messaggi.numbers.empty());
    for (const Caso& k : casi) {
        fattore_zoom_3d = k.fattore;
        const dimensioni_riquadro l = riquadro_dispositivo(DispositivoCella::trasportatore_lineare, 1);
        EXPECT_EQ(l.larghezza, k.lungo) << k.fattore;
        EXPECT_EQ(l.altezza, k.modulo) << k.fattore;
        const dimensioni_riquadro y = riquadro_dispositivo(DispositivoCella::trasportatore_lineare, 2);
        EXPECT_EQ(y.larghezza, k.modulo) << k.fattore;
        EXPECT_EQ(y.altezza, k.lungo) << k.fattore;
        // The rotary conveyor and the feeder both fit a one-module square.
        for (DispositivoCella d :
             {DispositivoCella::trasportatore_rotativo, DispositivoCella::alimentatore}) {
            const dimensioni_riquadro r = riquadro_dispositivo(d, 1);
            EXPECT_EQ(r.larghezza, k.modulo) << k.fattore;
            EXPECT_EQ(r.altezza, k.modulo) << k.fattore;
        }
    }
}

TEST_F(DeviceDialogs, CancelAndARefusedOkChangeNothing) {
    compila_lineare();
    // Cancel hides the dialog and writes nothing.
    tra.cancelClick();
    EXPECT_TRUE(tra.isHidden());
    EXPECT_EQ(undo_pending, 0); // the user's last action can still be undone
    EXPECT_EQ(trasportatori_lineari[1].get_nome(), "");

    compila_lineare();
    tra.metti_sensore->setChecked(true);
    tra.nome_sensore_1->setEditText("R3");
    // A position of 00 takes 715, the message for position 0 in the checks table; the English Red
    // typed alongside raises nothing.
    tra.posizio_sensore->setText("00");
    tra.combo_colore->setEditText("Red");
    tra.okClick();
    EXPECT_EQ(messaggi.numbers, std::vector<int>{715});
    EXPECT_EQ(tra.posizio_sensore->text(), "00");
    EXPECT_EQ(tra.campo_nome->text(), " T1 ");
    EXPECT_EQ(tra.combo_colore->currentText(), "Red");
    EXPECT_TRUE(tra.metti_sensore->isChecked());
    EXPECT_EQ(undo_pending, 0);
    EXPECT_EQ(trasportatori_lineari[1].get_nome(), "");
    // No body was taken either.
    EXPECT_EQ(cilindri_3d[1].get_asse(), "");
}

} // namespace
