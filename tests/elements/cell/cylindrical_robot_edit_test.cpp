// The cylindrical robot edit dialog: what its activation shows of each arm side in both languages,
// the checks as a table, and what OK leaves: the robot rebuilt where it stands as one undo step, a
// refusal that keeps the entries and shows one message, the uninstall, and the edit request that
// opens it.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>

#include "cell/robot_builders.h"
#include "cell/robot_geometry.h"
#include "cell/robot_updaters.h"
#include "cell/scene_order.h"
#include "document/containers.h"
#include "document/load_services.h"
#include "document/open.h"
#include "document/save.h"
#include "document/undo.h"
#include "document/writer.h"
#include "editor/picking_records.h"
#include "elements/cell/cartesian_robot_edit_form.h"
#include "elements/cell/cylindrical_robot_edit_form.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet/globals.h"
#include "robot_edit_support.h"
#include "test_support.h"

namespace {

// Pictures are compared by the name held in the label's "figura" property, so a test can check
// which image a choice selected without comparing pixels.
std::string figura(const QLabel* l) {
    return l->property("figura").toString().toStdString();
}

std::string testo(const QLineEdit* e) {
    return e->text().toStdString();
}

// Every corner of robot r's boxes and outline point of its plates, chain order.
std::vector<std::string> forma(int r) {
    // The part slots stored on the robot index the store arrays, so the list follows the same
    // parts in the same order before and after an edit; equal lists mean every part kept every
    // coordinate.
    const robot& k = elenco_robot[static_cast<size_t>(r)];
    std::vector<std::string> v;
    auto punto_in = [&v](const punto& p) {
        v.push_back(std::to_string(p.get_x()) + "," + std::to_string(p.get_y()) + "," +
                    std::to_string(p.get_z()));
    };
    // The six box-shaped parts each give their vertices 9 to 16, eight per part, so 48 entries
    // come from boxes; vertices below 9 are not compared.
    for (int s : {k.get_parte_montante(), k.get_parte_braccio(), k.get_parte_polso_p(), k.get_parte_zeppa(),
                  k.get_parte_pinza_1(), k.get_parte_pinza_2()})
        for (int j = 9; j <= 16; ++j)
            punto_in(cilindri_3d[static_cast<size_t>(s)].get_vertice(j));
    // The base and the rotating wrist are plates: for each of 8 outline indices both contour 3 and
    // contour 4 are read, 32 entries in all, which makes 80 strings per robot.
    for (int s : {k.get_parte_base(), k.get_parte_polso_r()})
        for (int j = 0; j < 8; ++j) {
            punto_in(piastre[static_cast<size_t>(s)].get_contorno_3(j));
            punto_in(piastre[static_cast<size_t>(s)].get_contorno_4(j));
        }
    return v;
}

// The new robot dialog's entries of robot R1: arm to the left, gripper A, every axis moving, an
// arm of 3 modules with a stroke of 2, navy.
VociRobotCilindrico nuovo_robot() {
    // Only the name, the colour and the five positive actuators are set; side, gripper, mobility,
    // arm length and stroke, and the base stroke and sense come from the defaults of
    // VociRobotCilindrico.
    VociRobotCilindrico v;
    v.nome = "R1";
    v.colore = "Navy";
    // The positive actuators go in axis order base, upright, arm, wrist, gripper, as the tests
    // below read them back through asse_base to asse_pinze; a fixed arm or wrist is given an empty
    // one.
    v.attuatori.pos = {"B+", "M+", "A+", "W+", "G+"};
    return v;
}

class CylindricalRobotEdit : public RobotEditTest {
  protected:
    // The base fixture runs first. The global dialog pointer is then aimed at this fixture's
    // dialog, so code that reaches the dialog through it finds this one. A robot is placed before
    // the edit state is set active on it.
    void SetUp() override {
        RobotEditTest::SetUp();
        cilindrico_edit = &dialogo;
        robot_posato(nuovo_robot());
        // Set after the robot is built, so activation has a robot to read; TearDown clears it
        // again so no other test starts with an edit open.
        modifica_robot_cilindrico = {1, 1};
    }
    void TearDown() override {
        // Cleared before the base teardown, while the dialog member still exists, so the global
        // never points at a destroyed dialog.
        cilindrico_edit = nullptr;
        modifica_robot_cilindrico = {};
        RobotEditTest::TearDown();
    }
    // A robot recorded and built as the new robot dialog does, placed at (400, 300).
    static int robot_posato(const VociRobotCilindrico& v) {
        // The robot is recorded first, then its parts are built from the entries' choices, then it
        // is moved to its place. The build result is checked here, so a failing build shows in the
        // test that called this helper.
        const int i = registra_robot_cilindrico(v);
        EXPECT_TRUE(costruisci_robot_cilindrico(i, scelte_di(v)));
        aggiorna_robot_cilindrico(i, 400, 300);
        return i;
    }
    // Slot 1 holds the robot because each test places it into an emptied store; tests that rebuild
    // the store place it again before reading it through this.
    const robot& r() const { return elenco_robot[1]; }
    const cilindro3D& parte(int slot) const { return cilindri_3d[static_cast<size_t>(slot)]; }
    const piastra& piastra_di(int slot) const { return piastre[static_cast<size_t>(slot)]; }

    Tcilindrico_edit dialogo;
    // Collects the numbers of the messages shown, so a test can require none, or exactly one,
    // after OK.
    MessageRecorder messaggi;
};

TEST_F(CylindricalRobotEdit, ActivationShowsTheStoredRobotInTheCurrentLanguage) {
    using D = Tcilindrico_edit;
    // scelto points to the dialog member holding the radio button that activation must check for
    // the row's side; the attuale_ texts are what the read-only old fields should show.
    struct Caso {
        const char *lingua, *lato;
        bool pinze_A, mobile;
        QRadioButton* D::*scelto;
        const char *attuale_lato, *attuale_pinze, *tipo, *corsa, *polso, *verso_polso, *colore, *figura,
            *titolo;
    };
    // The rows cross both languages with all four sides, gripper A or B and a moving or fixed arm.
    // Fixed rows expect empty stroke and wrist fields, and the colour stored as Navy reads Blu
    // Scuro in Italian.
    const Caso casi[] = {
        {"Inglese", "sin", true, true, &D::sin, "Left", "A", "Moving", "2", "W+", "Clockwise", "Navy",
         "sin_A", " Edit Cylindrical Robot"},
        {"Italiano", "des", false, true, &D::des, "Destra", "B", "Mobile", "2", "W+", "Oraria", "Blu Scuro",
         "des_B", " Modifica Robot Cilindrico"},
        {"Inglese", "dav", true, false, &D::dav, "Ahead", "A", "Unmoving", "", "", "", "Navy", "dav_A",
         " Edit Cylindrical Robot"},
        {"Italiano", "die", false, false, &D::die, "Dietro", "B", "Fisso", "", "", "", "Blu Scuro", "die_B",
         " Modifica Robot Cilindrico"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.lato);
        // Each row starts from an empty store and the test circuit, so its robot lands in slot 1
        // again and r() reads it.
        reset_store();
        circuito();
        lingua_corrente = k.lingua;
        VociRobotCilindrico v = nuovo_robot();
        v.lato_braccio = k.lato;
        v.pinze_A = k.pinze_A;
        v.braccio_mobile = v.polso_mobile = k.mobile;
        robot_posato(v);
        // These entries are typed before activation, which must wipe them: a name, an arm length
        // and a ticked uninstall.
        dialogo.nome_cil->setText("typed before");
        dialogo.dim_braccio->setText("5");
        dialogo.elimina_rob_cili->setChecked(true);
        dialogo.FormActivate();
        EXPECT_EQ(testo(dialogo.old_nome_cil), "R1");
        EXPECT_TRUE((dialogo.*k.scelto)->isChecked());
        EXPECT_EQ(testo(dialogo.old_all_braccio), k.attuale_lato);
        EXPECT_EQ(testo(dialogo.old_pos_pinze), k.attuale_pinze);
        EXPECT_TRUE((k.pinze_A ? dialogo.A : dialogo.B)->isChecked());
        // The base stroke and sense come from the defaults of nuovo_robot in every row: stroke 90,
        // clockwise.
        EXPECT_EQ(testo(dialogo.old_corsa_base), "90");
        EXPECT_TRUE(dialogo.corsa_90->isChecked());
        EXPECT_TRUE(dialogo.rota_oraria->isChecked());
        EXPECT_EQ(testo(dialogo.old_tipo_braccio), k.tipo);
        EXPECT_EQ(testo(dialogo.old_dim_braccio), "3");
        EXPECT_EQ(testo(dialogo.old_corsa_braccio), k.corsa);
        EXPECT_EQ(testo(dialogo.old_polso_pos), k.polso);
        EXPECT_EQ(testo(dialogo.old_corsa_polso), k.verso_polso);
        EXPECT_EQ(testo(dialogo.old_base_pos), "B+");
        EXPECT_EQ(testo(dialogo.old_mont_pos), "M+");
        EXPECT_EQ(testo(dialogo.old_pinze_pos), "G+");
        // Every new value starts empty but the colour, which starts as it is.
        for (QLineEdit* e : {dialogo.nome_cil, dialogo.dim_braccio, dialogo.corsa_braccio})
            EXPECT_EQ(testo(e), "") << e->objectName().toStdString();
        for (QComboBox* c : dialogo.liste_pos()) {
            EXPECT_EQ(c->currentText(), "");
            EXPECT_EQ(c->count(), 3); // the circuit's cylinders and icons
        }
        EXPECT_FALSE(dialogo.elimina_rob_cili->isChecked());
        EXPECT_EQ(testo(dialogo.old_campo_colore), k.colore);
        EXPECT_EQ(dialogo.campo_colore->currentText().toStdString(), k.colore);
        // Ten colours are offered, in the English rows and in the Italian ones.
        EXPECT_EQ(dialogo.campo_colore->count(), 10);
        EXPECT_EQ(figura(dialogo.figura), k.figura);
        EXPECT_EQ(figura(dialogo.old_figura), k.figura);
        EXPECT_EQ(dialogo.windowTitle().toStdString(), k.titolo);
        // The arm's stroke and actuator and the wrist's actuator and sense are open only for a
        // moving robot; a fixed one shows them closed.
        for (QWidget* w : std::initializer_list<QWidget*>{dialogo.corsa_braccio, dialogo.braccio_pos,
                                                          dialogo.polso_pos, dialogo.polso_ora})
            EXPECT_EQ(w->isEnabled(), k.mobile) << w->objectName().toStdString();
    }

    // Made moving, the fixed arm opens its stroke and actuator, empty.
    dialogo.braccio_mobile->click();
    // The loop leaves the dialog on its last row: Italian, arm behind, gripper B, fixed. That is
    // why the old picture below stays die_B while the new one follows the clicks.
    EXPECT_TRUE(dialogo.corsa_braccio->isEnabled());
    EXPECT_EQ(testo(dialogo.corsa_braccio), "");
    // A choice of side or gripper shows the robot as it will be, the old picture stays.
    dialogo.sin->click();
    dialogo.A->click();
    EXPECT_EQ(figura(dialogo.figura), "sin_A");
    EXPECT_EQ(figura(dialogo.old_figura), "die_B");
    // Made fixed, the arm's stroke is emptied and closed.
    dialogo.corsa_braccio->setText("4");
    dialogo.braccio_fisso->click();
    EXPECT_EQ(testo(dialogo.corsa_braccio), "");
    EXPECT_FALSE(dialogo.corsa_braccio->isEnabled());

    // A side none of the four checks none, and OK keeps it.
    elenco_robot[1].set_allineamento_braccio("su");
    dialogo.FormActivate();
    EXPECT_FALSE(dialogo.sin->isChecked() || dialogo.des->isChecked() || dialogo.dav->isChecked() ||
                 dialogo.die->isChecked());
    EXPECT_EQ(dialogo.voci().lato_braccio, "");
}

TEST_F(CylindricalRobotEdit, ChecksRefuseInTheirOrder) {
    using Voci = VociModificaCilindrico;
    // Each row first changes the stored robot, then the entries that activation loaded from it,
    // and names the message number esito_modifica_cilindrico must return; 0 means the entries
    // pass.
    struct Caso {
        const char* nome;
        std::function<void(robot&)> robot_prima;
        std::function<void(Voci&)> cambia;
        int messaggio;
    };
    const auto niente = [](robot&) {};
    // A fixed wrist has no positive actuator, so a row that makes it moving must supply one.
    const auto polso_fisso = [](robot& r) {
        r.set_tipo_polso("fisso");
        r.set_attuatore_polso_pos("");
    };
    // A fixed arm keeps neither actuator nor stroke; both must be given again when it becomes
    // moving.
    const auto braccio_fisso = [](robot& r) {
        r.set_tipo_braccio("fisso");
        r.set_attuatore_braccio_pos("");
        r.set_corsa_braccio(0);
    };
    // Only the first refusal is returned. The robot's own name passes once trimmed, but a full
    // stop in it does not. An actuator clashes only with what the entries leave assigned, so a
    // swap passes, and so does taking the actuator of an arm made fixed. Arm lengths 0, 1 and 7
    // are refused while 3 and 6 pass. Strokes 0 and 7 are refused; 6 passes though longer than the
    // arm. A fixed arm's stroke is not checked.
    const Caso casi[] = {
        {"untouched", niente, [](Voci&) {}, 0},
        {"own name with blanks", niente, [](Voci& v) { v.nome = " R1 "; }, 0},
        {"name of a cylinder", niente, [](Voci& v) { v.nome = "C1"; }, 500},
        {"name of another robot", niente, [](Voci& v) { v.nome = "OTHER"; }, 681},
        {"full stop in the name", niente, [](Voci& v) { v.nome = "R.2"; }, 677},
        {"own name, read from a document, holding a full stop", [](robot& r) { r.set_nome(" R.1 "); },
         [](Voci& v) { v.nome = "R.1"; }, 677},
        {"colour of the other language", niente, [](Voci& v) { v.colore = "Grigio"; }, 685},
        {"base actuator drives a feeder", niente, [](Voci& v) { v.attuatori[asse_base] = "F1"; }, 736},
        {"upright actuator of another robot, typed with blanks", niente,
         [](Voci& v) { v.attuatori[asse_montante] = " X1 "; }, 737},
        {"base takes the arm's actuator, which the arm keeps", niente,
         [](Voci& v) { v.attuatori[asse_base] = "A+"; }, 736},
        {"base and arm swap actuators", niente,
         [](Voci& v) {
             v.attuatori[asse_base] = "A+";
             v.attuatori[asse_braccio] = "B+";
         },
         0},
        {"the arm turns fixed and the base takes its actuator", niente,
         [](Voci& v) {
             v.attuatori[asse_base] = "A+";
             v.braccio_mobile = false;
         },
         0},
        {"semicolon in the gripper's actuator", niente, [](Voci& v) { v.attuatori[asse_pinze] = "G;1"; },
         675},
        {"full stop and asterisk in the base's actuator, as a cylinder's name", niente,
         [](Voci& v) { v.attuatori[asse_base] = "1.0*"; }, 0},
        {"control character in the wrist's actuator", niente,
         [](Voci& v) {
             // The literal is split because a hex escape takes every hex digit after it: written
             // together, \x012 would be one character and the 2 would be lost.
             v.attuatori[asse_polso] = "W\x01"
                                       "2";
         },
         845},
        {"arm length 0", niente, [](Voci& v) { v.lunghezza_braccio = "0"; }, 692},
        {"arm length 1", niente, [](Voci& v) { v.lunghezza_braccio = "1"; }, 693},
        {"arm length 12a", niente, [](Voci& v) { v.lunghezza_braccio = "12a"; }, 693},
        {"arm length 7", niente, [](Voci& v) { v.lunghezza_braccio = "7"; }, 694},
        {"arm length past any number", niente, [](Voci& v) { v.lunghezza_braccio = "99999999999999999999"; },
         694},
        {"arm length between blanks", niente, [](Voci& v) { v.lunghezza_braccio = " 6 "; }, 0},
        {"arm stroke 0", niente, [](Voci& v) { v.corsa_braccio = "0"; }, 695},
        {"arm stroke not a number", niente, [](Voci& v) { v.corsa_braccio = "x"; }, 696},
        {"arm stroke 7", niente, [](Voci& v) { v.corsa_braccio = "7"; }, 697},
        {"arm stroke 6, longer than the arm", niente, [](Voci& v) { v.corsa_braccio = "6"; }, 0},
        {"a fixed arm's stroke goes unchecked", niente,
         [](Voci& v) {
             v.braccio_mobile = false;
             v.corsa_braccio = "9";
         },
         0},
        {"a wrist made moving has no actuator", polso_fisso, [](Voci& v) { v.polso_mobile = true; }, 705},
        {"a wrist made moving with an actuator", polso_fisso,
         [](Voci& v) {
             v.polso_mobile = true;
             v.attuatori[asse_polso] = "NW";
         },
         0},
        {"an arm made moving has no actuator", braccio_fisso,
         [](Voci& v) {
             v.braccio_mobile = true;
             v.corsa_braccio = "2";
         },
         704},
        {"an arm made moving needs a stroke", braccio_fisso,
         [](Voci& v) {
             v.braccio_mobile = true;
             v.attuatori[asse_braccio] = "NA";
         },
         695},
        {"two axes, one new actuator", niente,
         [](Voci& v) {
             v.attuatori[asse_polso] = "N";
             v.attuatori[asse_pinze] = "N";
         },
         732},
    };
    // Slot 2 holds another robot owning X1, and feeder slot 1 owns F1; the clash rows aim at these
    // actuators.
    robot& altro = elenco_robot[2];
    altro.set_nome("OTHER");
    altro.set_tipo("cartesiano");
    altro.set_attuatore_montante_pos("X1");
    alimentatori[1].set_nome("AL");
    alimentatori[1].set_nome_attuatore("F1");
    // Each row restores this copy first, so the change made by one row's robot_prima never reaches
    // the next row.
    const robot com_era = elenco_robot[1];
    for (const Caso& k : casi) {
        elenco_robot[1] = com_era;
        k.robot_prima(elenco_robot[1]);
        // Activation reloads the entries from the restored robot, so every row's change starts
        // from untouched entries.
        dialogo.FormActivate();
        Voci v = dialogo.voci();
        k.cambia(v);
        EXPECT_EQ(esito_modifica_cilindrico(1, v), k.messaggio) << k.nome;
    }
}

TEST_F(CylindricalRobotEdit, AnUnchangedOkLeavesEveryPartWhereItIs) {
    for (const char* lato : {"sin", "des", "dav", "die"})
        for (bool mobile : {true, false}) {
            SCOPED_TRACE(std::string(lato) + (mobile ? " moving" : " fixed"));
            reset_store();
            circuito();
            // Cleared after the robot is placed, so the count checked below is that of this OK
            // alone.
            undo_pending = 0;
            VociRobotCilindrico v = nuovo_robot();
            v.lato_braccio = lato;
            // The gripper follows the row's mobility, and fixed rows take the other base stroke,
            // so both grippers and both strokes are covered across the eight rows.
            v.pinze_A = mobile;
            v.braccio_mobile = v.polso_mobile = mobile;
            v.corsa_90 = !mobile;
            // A fixed arm or wrist is recorded with no actuator, as the fixed-axis helpers of the
            // checks test also leave it.
            if (!mobile) v.attuatori.pos[asse_braccio] = v.attuatori.pos[asse_polso] = "";
            robot_posato(v);
            // Shape and part names are taken before the edit opens, to compare them after an OK
            // that changes nothing.
            const std::vector<std::string> prima = forma(1), nomi = nomi_parti();
            const robot com_era = r();
            // Set again for this row's robot; OK sets attiva back to 0, as the last check shows.
            modifica_robot_cilindrico = {1, 1};
            dialogo.FormActivate();
            // Nothing is typed, so OK rebuilds the robot from entries equal to its stored values.
            dialogo.Button2Click();
            EXPECT_TRUE(messaggi.numbers.empty());
            EXPECT_EQ(forma(1), prima);
            EXPECT_EQ(nomi_parti(), nomi);
            for (auto campo :
                 {&robot::get_nome, &robot::get_allineamento_braccio, &robot::get_posizione_pinze,
                  &robot::get_colore, &robot::get_tipo_braccio, &robot::get_tipo_polso,
                  &robot::get_attuatore_base_pos, &robot::get_attuatore_braccio_pos,
                  &robot::get_attuatore_polso_pos, &robot::get_attuatore_pinze_pos})
                EXPECT_EQ((r().*campo)(), (com_era.*campo)());
            EXPECT_EQ(r().get_lunghezza_braccio(), com_era.get_lunghezza_braccio());
            EXPECT_EQ(r().get_corsa_base(), com_era.get_corsa_base());
            // Every row's base reads "mobile" after the rebuild, whatever the arm and the wrist
            // are.
            EXPECT_EQ(r().get_tipo_base(), "mobile");
            // Even an OK that changes nothing takes one undo snapshot.
            EXPECT_EQ(undo_pending, 1);
            EXPECT_EQ(modifica_robot_cilindrico.attiva, 0); // closed
        }
}

// A length is stored in pixels at the 3D view's grid step; a stay in the 2D view at another zoom
// level changes nothing of it.
TEST_F(CylindricalRobotEdit, TheRobotKeepsItsSizeAfterAnotherZoomLevel) {
    const std::vector<std::string> prima = forma(1);
    // These are the grid steps that a zoomed 2D view and then the 3D view set; the stored length
    // must not be converted through them.
    passo_griglia = 15; // the 2D view, zoomed in
    passo_griglia = 8;  // the 3D view again
    dialogo.FormActivate();
    // The arm's length is shown in modules from the stored pixels: 168 at 56 a module is 3.
    EXPECT_EQ(testo(dialogo.old_dim_braccio), "3");
    // A real change is clicked so that OK rebuilds the robot, yet no part may move or resize.
    dialogo.rota_anti->click();
    dialogo.Button2Click();
    ASSERT_TRUE(messaggi.numbers.empty());
    EXPECT_EQ(forma(1), prima);
    // 3 modules of 56 pixels each: 168.
    EXPECT_EQ(r().get_lunghezza_braccio(), 168);
}

// The edit a student makes: rename, point the arm ahead, fix the arm and the wrist, change the
// gripper, the base's turn, its actuator and the colour.
TEST_F(CylindricalRobotEdit, AnEditRebuildsTheRobotAsTypedInOneUndoStep) {
    // The robot starts selected and with a negative base actuator; both are expected to be cleared
    // after the edit.
    elenco_robot[1].set_selezionato(1);
    elenco_robot[1].set_attuatore_base_neg("B-");
    dialogo.FormActivate();
    // Typed with blanks, like the base actuator below; both are stored trimmed.
    dialogo.nome_cil->setText(" R2 ");
    dialogo.dav->click();
    dialogo.B->click();
    dialogo.dim_braccio->setText("5");
    dialogo.braccio_fisso->click();
    dialogo.polso_fisso->click();
    dialogo.corsa_180->click();
    dialogo.rota_anti->click();
    dialogo.base_pos->setEditText(" C2 ");
    // The colour is typed in English and stored by its Italian name, Rosso.
    dialogo.campo_colore->setEditText("Red");
    EXPECT_EQ(figura(dialogo.figura), "dav_B");
    dialogo.Button2Click();
    ASSERT_TRUE(messaggi.numbers.empty());

    EXPECT_EQ(r().get_nome(), "R2");
    EXPECT_EQ(r().get_allineamento_braccio(), "dav");
    EXPECT_EQ(r().get_posizione_pinze(), "B");
    EXPECT_EQ(r().get_colore(), "Rosso");
    EXPECT_EQ(r().get_corsa_base(), 180);
    EXPECT_EQ(r().get_rotazione_base(), "antioraria");
    EXPECT_EQ(r().get_attuatore_base_pos(), "C2");
    EXPECT_EQ(r().get_attuatore_base_neg(), ""); // a new base actuator drives both senses
    // 5 modules at 56 pixels each: 280.
    EXPECT_EQ(r().get_lunghezza_braccio(), 5 * 56);
    EXPECT_EQ(r().get_tipo_braccio(), "fisso");
    EXPECT_EQ(r().get_corsa_braccio(), 0);
    EXPECT_EQ(r().get_attuatore_braccio_pos(), "");
    EXPECT_EQ(r().get_tipo_polso(), "fisso");
    EXPECT_EQ(r().get_attuatore_polso_pos(), "");
    EXPECT_EQ(r().get_rotazione_polso(), "");
    EXPECT_EQ(r().get_selezionato(), 0);

    // Every part takes the new name; nothing of the old one is left to be found by it.
    const std::vector<std::string> attesi{"pilastro_R2", "braccio_R2", "polso_p_R2", "zeppa_R2",
                                          "pinza_1_R2",  "pinza_2_R2", "base_R2",    "polso_r_R2"};
    EXPECT_EQ(nomi_parti(), attesi);
    const piastra& base = piastra_di(r().get_parte_base());
    EXPECT_EQ(base.get_descrizione_1(), "C2");
    EXPECT_EQ(base.get_rotazione(), "antiorario");
    // The base stroke of 180 degrees is stored on the base plate as π radians.
    EXPECT_NEAR(base.get_quota(), M_PI, 1e-9);
    EXPECT_DOUBLE_EQ(base.get_x(), 400); // where the robot stands
    EXPECT_DOUBLE_EQ(base.get_y(), 300);
    const cilindro3D& braccio = parte(r().get_parte_braccio());
    EXPECT_DOUBLE_EQ(braccio.get_y(), 5 * 56);
    EXPECT_EQ(braccio.get_comando(), "P1_P2");
    EXPECT_EQ(braccio.get_faccia_base(), "");
    const piastra& polso = piastra_di(r().get_parte_polso_r());
    // The fixed wrist's plate holds no actuator or sense, but it still names the wrist part it
    // hangs from, and that part names the plate in entry 8 of its second text table.
    EXPECT_EQ(polso.get_descrizione_1(), "");
    EXPECT_EQ(polso.get_rotazione(), "");
    EXPECT_EQ(polso.get_lato(), "polso_p_R2");
    EXPECT_EQ(parte(r().get_parte_polso_p()).get_tabella_testi_2(8), "polso_r_R2");
    for (int j : {r().get_parte_pinza_1(), r().get_parte_pinza_2()}) {
        // Both gripper fingers carry the gripper actuator, G+, which the edit did not change.
        EXPECT_EQ(parte(j).get_faccia_base(), "G+");
        EXPECT_EQ(parte(j).get_comando(), "P1_P2");
    }
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(Azavorra.attrezzatura.text().find("R2"), std::string::npos); // taken before the edit
    // The rebuilt robot is still in the scene order.
    EXPECT_TRUE(in_scena(1));

    // A name an uninstalled cartesian robot left is set apart, its parts' names with it.
    elenco_robot[7].set_nome_disinstallato("R3");
    elenco_robot[7].set_tipo_disinstallato("carte");
    modifica_robot_cilindrico = {1, 1};
    dialogo.FormActivate();
    dialogo.nome_cil->setText("R3");
    dialogo.Button2Click();
    // R3 was typed, matching the name the uninstalled robot left, and it is stored between blanks
    // as " R3 "; the part names take that form too, so the base plate is named "base_ R3 ".
    EXPECT_EQ(r().get_nome(), " R3 ");
    EXPECT_EQ(piastra_di(r().get_parte_base()).get_numero_moduli(), "base_ R3 ");
}

// One Undo brings the robot back as it stood, Redo the edit, and the edited robot is saved and
// read back the same.
TEST_F(CylindricalRobotEdit, AnEditIsUndoneRedoneSavedAndReopened) {
    annulla_disponibile = 0;
    const std::vector<std::string> prima = forma(1);
    dialogo.FormActivate();
    dialogo.nome_cil->setText("R2");
    dialogo.die->click();
    dialogo.dim_braccio->setText("4");
    dialogo.corsa_braccio->setText("3");
    dialogo.Button2Click();
    ASSERT_TRUE(messaggi.numbers.empty());
    const std::vector<std::string> dopo = forma(1);
    // The edit must change the shape, or the comparisons after Undo and Redo would prove nothing.
    ASSERT_NE(dopo, prima);

    // A cylindrical robot read back from a document has its name between blanks.
    ripristina_undo();
    EXPECT_EQ(r().get_nome(), " R1 ");
    EXPECT_EQ(r().get_allineamento_braccio(), "sin");
    EXPECT_EQ(forma(1), prima);
    // Redo gives back the edited shape, and the name again in the form a document gives it.
    ripristina_redo();
    EXPECT_EQ(r().get_nome(), " R2 ");
    EXPECT_EQ(forma(1), dopo);

    // The document path is set before the save, so the file is written in a temporary folder.
    copia.nome_attrezzatura = make_temp_folder() + "/cell.pn2";
    ASSERT_TRUE(salva_attrezzatura(""));
    ASSERT_TRUE(carica_da_percorso(copia.nome_attrezzatura));
    EXPECT_EQ(r().get_nome(), " R2 ");
    // Lengths survive the file in pixels: an arm of 4 modules makes 224 and a stroke of 3 makes
    // 168.
    EXPECT_EQ(r().get_lunghezza_braccio(), 4 * 56);
    EXPECT_EQ(r().get_corsa_braccio(), 3 * 56);
    EXPECT_EQ(forma(1), dopo);
    EXPECT_EQ(nomi_parti().size(), 8u);
    // Cleared so that later tests do not find this path set.
    copia.nome_attrezzatura.clear();
}

// A robot read from a document has its parts named after it, name first: renamed, each part takes
// the new name, and every part that named another by its former name names it by the new one.
TEST_F(CylindricalRobotEdit, ARenamedRobotReadFromADocumentKeepsTheLinksBetweenItsParts) {
    // A stored document whose robot 1 is named between blanks, as documents keep it.
    ASSERT_TRUE(carica_da_percorso(std::string(QUORVANE_DATA) + "/D3/3.pn2"));
    ASSERT_EQ(r().get_nome(), " R1 ");
    // The parts' own names, and the names by which they list the parts they carry and hang from.
    auto nomi = [this](bool propri) {
        const robot& k = r();
        std::vector<std::string> v;
        for (int s : {k.get_parte_montante(), k.get_parte_braccio(), k.get_parte_polso_p(),
                      k.get_parte_zeppa(), k.get_parte_pinza_1(), k.get_parte_pinza_2()}) {
            const cilindro3D& c = cilindri_3d[static_cast<size_t>(s)];
            if (propri) {
                v.push_back(c.get_asse());
                continue;
            }
            v.push_back(c.get_coppia_facce());
            for (int j = 0; j < cilindro3D::voci_tabella; ++j) {
                v.push_back(c.get_tabella_testi_1(j));
                v.push_back(c.get_tabella_testi_2(j));
            }
        }
        for (int s : {k.get_parte_base(), k.get_parte_polso_r()}) {
            const piastra& p = piastre[static_cast<size_t>(s)];
            for (const std::string& t :
                 propri ? std::vector{p.get_numero_moduli()} : std::vector{p.get_senso(), p.get_lato()})
                v.push_back(t);
        }
        // Empty fields are dropped, so the counts below are those of the links actually set.
        std::erase(v, std::string());
        return v;
    };
    const std::vector<std::string> propri_prima = nomi(true), prima = nomi(false);
    // 8 own names, one per part, and 12 links before the rename.
    ASSERT_EQ(propri_prima.size(), 8u);
    ASSERT_EQ(prima.size(), 12u);
    modifica_robot_cilindrico = {1, 1};
    dialogo.FormActivate();
    dialogo.nome_cil->setText("R2");
    dialogo.Button2Click();
    ASSERT_TRUE(messaggi.numbers.empty());
    ASSERT_EQ(r().get_nome(), "R2");
    const std::vector<std::string> propri = nomi(true), dopo = nomi(false);
    ASSERT_EQ(propri.size(), 8u);
    for (const std::string& n : propri)
        EXPECT_NE(n.find("R2"), std::string::npos) << n;
    EXPECT_EQ(dopo.size(), prima.size());
    // Each link after the rename must equal exactly one of the new own names; a link still naming
    // the former name would count zero.
    for (const std::string& l : dopo)
        EXPECT_EQ(std::count(propri.begin(), propri.end(), l), 1) << l << " names no part of the robot";
}

TEST_F(CylindricalRobotEdit, ARefusedOkShowsOneMessageAndKeepsWhatWasTyped) {
    const std::vector<std::string> prima = forma(1);
    dialogo.FormActivate();
    dialogo.nome_cil->setText("R9");
    // An arm length of 7 is refused with 694, the same number as in the checks table.
    dialogo.dim_braccio->setText("7");
    dialogo.B->click();
    dialogo.Button2Click();
    EXPECT_EQ(messaggi.numbers, std::vector<int>{694});
    EXPECT_EQ(testo(dialogo.nome_cil), "R9");
    EXPECT_EQ(testo(dialogo.dim_braccio), "7");
    EXPECT_TRUE(dialogo.B->isChecked());
    EXPECT_EQ(r().get_nome(), "R1");
    EXPECT_EQ(forma(1), prima);
    EXPECT_EQ(undo_pending, 0);
    EXPECT_EQ(modifica_robot_cilindrico.attiva, 1); // still open on the robot

    // A name in use and a wrist made moving without an actuator: the first refusal only.
    messaggi.numbers.clear();
    // The wrist is made fixed so that clicking it moving leaves it without an actuator; the name
    // C1 is refused first, so its message is the only one shown.
    elenco_robot[1].set_tipo_polso("fisso");
    elenco_robot[1].set_attuatore_polso_pos("");
    dialogo.FormActivate();
    dialogo.nome_cil->setText("C1");
    dialogo.polso_mobile->click();
    dialogo.Button2Click();
    EXPECT_EQ(messaggi.numbers, std::vector<int>{500});
}

TEST_F(CylindricalRobotEdit, UninstallFromTheDialogFreesTheRobotAndItsParts) {
    annulla_disponibile = 0;
    // The robot is put in scene order first, so the test can see the uninstall take it out.
    ordina_parti_3d();
    ASSERT_TRUE(in_scena(1));
    const std::vector<std::string> prima = forma(1);
    dialogo.FormActivate();
    dialogo.dim_braccio->setText("7"); // unchecked on this path
    dialogo.elimina_rob_cili->setChecked(true);
    dialogo.Button2Click();
    EXPECT_TRUE(messaggi.numbers.empty());
    EXPECT_EQ(r().get_nome(), "");
    EXPECT_TRUE(nomi_parti().empty());
    // The name moves to the uninstalled fields with kind "cili", while the name field is emptied
    // and every part name is freed.
    EXPECT_EQ(r().get_nome_disinstallato(), "R1");
    EXPECT_EQ(r().get_tipo_disinstallato(), "cili");
    EXPECT_FALSE(in_scena(1));
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(modifica_robot_cilindrico.attiva, 0);
    // One Undo brings it back with its parts.
    ripristina_undo();
    // Undo restores the robot from a snapshot, hence its name between blanks, with all 8 parts.
    EXPECT_EQ(r().get_nome(), " R1 ");
    EXPECT_EQ(forma(1), prima);
    EXPECT_EQ(nomi_parti().size(), 8u);
}

// The release of a right press that asked for a robot's editor opens the editor of its kind.
TEST_F(CylindricalRobotEdit, TheEditRequestOpensTheDialogOfACylindricalRobot) {
    ModalRecorder modali;
    // This runs while the dialog is shown modally: the dialog must already hold R1, and Cancel
    // closes it.
    modali.on_form = [this](QDialog*) {
        EXPECT_EQ(testo(dialogo.old_nome_cil), "R1");
        dialogo.cancelClick();
    };
    modifica_robot_cilindrico = {1, 1};
    // The request opens the dialog that matches the robot's kind, here the cylindrical one.
    EXPECT_TRUE(apri_modifica_robot_richiesta());
    EXPECT_TRUE(modali.shown("cilindrico_edit"));
    EXPECT_EQ(modifica_robot_cilindrico.attiva, 0);
    EXPECT_EQ(r().get_nome(), "R1"); // Cancel writes nothing

    modali.records.clear();
    // Once robot 1 is made cartesian it no longer opens this dialog, and index 0 opens nothing
    // either.
    elenco_robot[1].set_tipo("cartesiano");
    apri_modifica_cilindrico(1);
    apri_modifica_cilindrico(0);
    EXPECT_TRUE(modali.records.empty());
}

} // namespace
