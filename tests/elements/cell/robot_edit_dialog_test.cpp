// The cartesian robot edit dialog: what its activation shows of each configuration in both
// languages, the type options, the checks as a table, and what OK leaves: the robot rebuilt in
// place as one undo step, a refusal that keeps the entries, the uninstall; and the robot freed
// by the Delete command and the document's clearing.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>

#include "cell/scene_order.h"

#include "cell/robot_builders.h"
#include "cell/robot_geometry.h"
#include "cell/robot_names.h"
#include "cell/robot_updaters.h"
#include "document/clear.h"
#include "document/containers.h"
#include "document/load_services.h"
#include "document/open.h"
#include "document/save.h"
#include "document/undo.h"
#include "document/writer.h"
#include "editor/edit_commands.h"
#include "editor/picking_records.h"
#include "elements/cell/cartesian_robot_edit_form.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet/globals.h"
#include "robot_edit_support.h"
#include "test_support.h"

namespace {

// Returns the label's "figura" dynamic property as a std::string, so the tests compare the name of
// the picture the dialog chose; an unset property gives an empty string.
std::string figura(const QLabel* l) {
    return l->property("figura").toString().toStdString();
}

// Gives the line edit's text as a std::string, so gtest failure messages print it as plain text.
std::string testo(const QLineEdit* e) {
    return e->text().toStdString();
}

// Every corner of the robot's boxes and its plate's outlines, with the parts' names.
std::vector<std::string> forma(int r) {
    // Binds the robot by index with no range check, so r must name a filled slot of elenco_robot.
    const robot& k = elenco_robot[static_cast<size_t>(r)];
    std::vector<std::string> v;
    // Formats one point as the part's name, a space and the three coordinates joined by commas; a
    // moved corner or a renamed part therefore makes two snapshots differ.
    auto punto_in = [&v](const std::string& nome, const punto& p) {
        v.push_back(nome + " " + std::to_string(p.get_x()) + "," + std::to_string(p.get_y()) + "," +
                    std::to_string(p.get_z()));
    };
    // Walks the eight box parts the robot records, always in the same order, so the vectors line
    // up between snapshots; vertices 9 to 16 give eight corners for each part, 64 entries in all.
    for (int s : {k.get_parte_base_f(), k.get_parte_base_p(), k.get_parte_montante(), k.get_parte_braccio(),
                  k.get_parte_polso_p(), k.get_parte_zeppa(), k.get_parte_pinza_1(), k.get_parte_pinza_2()})
        for (int j = 9; j <= 16; ++j)
            punto_in(cilindri_3d[static_cast<size_t>(s)].get_asse(),
                     cilindri_3d[static_cast<size_t>(s)].get_vertice(j));
    // The wrist plate is a piastra, not a cylinder, so its eight outline points come from
    // get_contorno_4 and are labelled by get_numero_moduli; that brings the snapshot to 72
    // entries.
    const piastra& p = piastre[static_cast<size_t>(k.get_parte_polso_r())];
    for (int j = 0; j < 8; ++j)
        punto_in(p.get_numero_moduli(), p.get_contorno_4(j));
    return v;
}

// The new robot dialog's entries of robot R1: every axis moving, 3 modules each, navy.
VociRobotCartesiano nuovo_robot() {
    // Fields not set here keep VociRobotCartesiano's defaults, which give the moving axes and the
    // three modules the tests expect.
    VociRobotCartesiano v;
    v.nome = "R1";
    v.colore = "Navy";
    // One actuator per axis, base first and gripper last, as the activation test reads them back
    // as B+, M+ and G+.
    v.attuatori.pos = {"B+", "M+", "A+", "W+", "G+"};
    return v;
}

// Each test starts with R1 registered and built in slot 1, the edit request set, and this
// fixture's dialog reachable through the global cartesiano_edit.
class RobotEdit : public RobotEditTest {
  protected:
    void SetUp() override {
        RobotEditTest::SetUp();
        // Code that reaches the dialog through the global then acts on the widgets the test
        // drives; TearDown clears the pointer before the member dialog is destroyed.
        cartesiano_edit = &dialogo;
        // The tests read the robot through r(), that is slot 1, so registration in the fresh store
        // is expected to take that slot.
        robot_posato(nuovo_robot());
        // The request's first member is read as attiva: a successful OK sets it to 0, while a
        // refusal leaves it at 1.
        modifica_robot_cartesiano = {1, 1};
    }
    void TearDown() override {
        cartesiano_edit = nullptr;
        // Clears the request so an open edit does not carry over into the next test.
        modifica_robot_cartesiano = {};
        RobotEditTest::TearDown();
    }
    // A robot recorded and built as the new robot dialog does, placed at (400, 300).
    static int robot_posato(const VociRobotCartesiano& v) {
        // Registration gives the index that building and placing need, so the order is fixed.
        // EXPECT_TRUE is used because a gtest ASSERT cannot appear in a function that returns int.
        const int i = registra_robot_cartesiano(v);
        EXPECT_TRUE(costruisci_robot_cartesiano(i, scelte_di(v)));
        aggiorna_robot_cartesiano(i, 400, 300, 0);
        return i;
    }
    // Always slot 1, the robot SetUp placed.
    const robot& r() const { return elenco_robot[1]; }
    // slot is one of the cilindri_3d indices the robot stores for its parts.
    const cilindro3D& parte(int slot) const { return cilindri_3d[static_cast<size_t>(slot)]; }

    // One dialog serves every pass of a test, so whatever one pass types must be cleared by
    // FormActivate; the activation test checks this.
    Tcartesiano_edit dialogo;
    // Collects the number of each message shown; an empty list means OK went through with no
    // refusal.
    MessageRecorder messaggi;
};

TEST_F(RobotEdit, ActivationShowsTheStoredRobotInTheCurrentLanguage) {
    // Pointers to members let one table check different widgets: attuali pairs a field with the
    // text it should show, and scelti lists the radio buttons that should be checked.
    struct Caso {
        const char* lingua;
        std::function<void(VociRobotCartesiano&)> robot;
        std::vector<std::pair<QLineEdit * Tcartesiano_edit::*, const char*>> attuali;
        std::vector<QRadioButton * Tcartesiano_edit::*> scelti;
        const char *colore, *figura, *titolo;
        bool base_aperta, braccio_aperto, polso_aperto;
    };
    using D = Tcartesiano_edit;
    const Caso casi[] = {
        {"Inglese",
         [](VociRobotCartesiano&) {},
         {{&D::old_nome_cart, "R1"},
          {&D::old_allinea_base, "X"},
          {&D::old_allinea_mont, "Left"},
          {&D::old_allinea_braccio, "Ahead"},
          {&D::old_allinea_pinze, "A"},
          {&D::old_base_tipo, "Moving"},
          {&D::old_corsa_base, "3"},
          {&D::old_base_pos, "B+"},
          {&D::old_mont_pos, "M+"},
          {&D::old_braccio_tipo, "Moving"},
          {&D::old_lunghezza_braccio, "3"},
          {&D::old_corsa_braccio, "3"},
          {&D::old_polso_tipo, "Moving"},
          {&D::old_verso_polso, "Clockwise"},
          {&D::old_pinze_pos, "G+"}},
         {&D::base_X, &D::monte_sin_dav, &D::braccio_ava_sin, &D::pinze_A, &D::base_mobile,
          &D::braccio_mobile, &D::polso_mobile, &D::polso_ora},
         "Navy",
         "ori_sin_dav_A",
         " Edit Cartesian Robot ",
         true,
         true,
         true},
        {"Italiano",
         [](VociRobotCartesiano& v) {
             // The Italian robot flips every alignment and fixes the base, arm and wrist, so only
             // the column and the gripper keep their actuators.
             v.colore = "Red";
             v.base_X = v.monte_sin_dav = v.braccio_ava_sin = v.pinze_A = false;
             v.base_mobile = v.braccio_mobile = v.polso_mobile = false;
             v.attuatori.pos = {"", "M+", "", "", "G+"};
         },
         {{&D::old_allinea_base, "Y"},
          {&D::old_allinea_mont, "Dietro"},
          {&D::old_allinea_braccio, "Destra"},
          {&D::old_allinea_pinze, "B"},
          {&D::old_base_tipo, "Fissa"},
          {&D::old_corsa_base, "1"},
          {&D::old_base_pos, ""},
          {&D::old_braccio_tipo, "Fisso"},
          {&D::old_corsa_braccio, "0"},
          {&D::old_polso_tipo, "Fisso"},
          {&D::old_verso_polso, ""}},
         {&D::base_Y, &D::monte_des_die, &D::braccio_die_des, &D::pinze_B, &D::base_fissa, &D::braccio_fisso,
          &D::polso_fisso},
         "Rosso",
         "inc_die_des_B_2",
         " Modifica Robot Cartesiano ",
         false,
         false,
         false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.lingua);
        // Rebuilding the store and circuit on each pass lets robot_posato take slot 1 again; the
        // circuit supplies the three entries of each position list.
        reset_store();
        circuito();
        // The language is set before the robot is built. The colour is shown in the current
        // language, while the stored value is the Italian name: the unchanged-OK test reads "Blu
        // Scuro" for Navy.
        lingua_corrente = k.lingua;
        VociRobotCartesiano v = nuovo_robot();
        k.robot(v);
        robot_posato(v);
        // Stale entries and a ticked uninstall box, left from before activation, show that
        // FormActivate empties the new values and unticks the box.
        dialogo.nome_cart->setText("typed before");
        dialogo.corsa_braccio->setText("5");
        dialogo.elimina_rob_carte->setChecked(true);
        dialogo.FormActivate();
        // Each widget's objectName is printed on failure, to tell apart the fields the table
        // covers.
        for (const auto& [campo, atteso] : k.attuali)
            EXPECT_EQ(testo(dialogo.*campo), atteso) << (dialogo.*campo)->objectName().toStdString();
        for (auto scelto : k.scelti)
            EXPECT_TRUE((dialogo.*scelto)->isChecked()) << (dialogo.*scelto)->objectName().toStdString();
        // Every new value starts empty but the colour, which starts as it is.
        for (QLineEdit* e :
             {dialogo.nome_cart, dialogo.corsa_base, dialogo.lunghezza_braccio, dialogo.corsa_braccio})
            EXPECT_EQ(testo(e), "") << e->objectName().toStdString();
        // Each position list starts with blank text even when the axis has a stored actuator,
        // which the old_ fields show instead.
        for (QComboBox* c : dialogo.liste_pos()) {
            EXPECT_EQ(c->currentText(), "");
            EXPECT_EQ(c->count(), 3); // the circuit's cylinders and icons
        }
        EXPECT_FALSE(dialogo.elimina_rob_carte->isChecked());
        EXPECT_EQ(testo(dialogo.old_campo_colore), k.colore);
        EXPECT_EQ(dialogo.campo_colore->currentText().toStdString(), k.colore);
        // Ten named colours are offered, whatever colour the robot has.
        EXPECT_EQ(dialogo.campo_colore->count(), 10);
        EXPECT_EQ(figura(dialogo.figura), k.figura);
        EXPECT_EQ(figura(dialogo.old_figura), k.figura);
        EXPECT_EQ(dialogo.windowTitle().toStdString(), k.titolo);
        // Enabled states follow whether each axis moves: in the Italian case all three are fixed,
        // so the base length and position, the arm stroke, and the wrist position and sense
        // buttons are all disabled.
        EXPECT_EQ(dialogo.corsa_base->isEnabled(), k.base_aperta);
        EXPECT_EQ(dialogo.base_pos->isEnabled(), k.base_aperta);
        EXPECT_EQ(dialogo.corsa_braccio->isEnabled(), k.braccio_aperto);
        EXPECT_EQ(dialogo.polso_pos->isEnabled(), k.polso_aperto);
        EXPECT_EQ(dialogo.polso_ora->isEnabled(), k.polso_aperto);
    }
    // Along Y the column's choices read ahead and behind; a misspelt caption is mended.
    EXPECT_EQ(dialogo.monte_sin_dav->text(), "Davanti");
    EXPECT_EQ(dialogo.box_braccio->title(), " Allineamento Braccio ");
    // The Italian robot's wrist is fixed, so neither sense button is checked.
    EXPECT_FALSE(dialogo.polso_ora->isChecked() || dialogo.polso_antiora->isChecked());

    // A colour that is none of the ten is shown as it is stored.
    elenco_robot[1].set_colore("Viola");
    dialogo.FormActivate();
    EXPECT_EQ(dialogo.campo_colore->currentText(), "Viola");
}

TEST_F(RobotEdit, TheTypeOptionsOpenAndCloseTheirAxis) {
    dialogo.FormActivate();
    // Typing B9 first shows that fixing the base throws away a typed position.
    dialogo.base_pos->setEditText("B9");
    dialogo.base_fissa->setChecked(true);
    EXPECT_EQ(testo(dialogo.corsa_base), "1");
    EXPECT_EQ(dialogo.base_pos->currentText(), "");
    EXPECT_FALSE(dialogo.corsa_base->isEnabled());
    // The new picture gains "_2" once the base is fixed, as the fixed-base Italian robot's picture
    // did.
    EXPECT_EQ(figura(dialogo.figura), "ori_sin_dav_A_2");
    EXPECT_EQ(figura(dialogo.old_figura), "ori_sin_dav_A"); // the robot as it is
    // Making the base moving again empties the length rather than restoring the 1 that fixing it
    // filled in.
    dialogo.base_mobile->setChecked(true);
    EXPECT_EQ(testo(dialogo.corsa_base), "");
    EXPECT_TRUE(dialogo.base_pos->isEnabled());
    dialogo.braccio_fisso->setChecked(true);
    EXPECT_EQ(testo(dialogo.corsa_braccio), "0");
    EXPECT_FALSE(dialogo.braccio_pos->isEnabled());

    // A fixed wrist made moving turns clockwise unless a sense is chosen.
    elenco_robot[1].set_tipo_polso("fisso");
    dialogo.FormActivate();
    ASSERT_FALSE(dialogo.polso_ora->isChecked() || dialogo.polso_antiora->isChecked());
    dialogo.polso_mobile->setChecked(true);
    EXPECT_TRUE(dialogo.polso_ora->isChecked());
    EXPECT_TRUE(dialogo.polso_pos->isEnabled());
}

TEST_F(RobotEdit, ChecksRefuseInTheirOrder) {
    using Voci = VociModificaCartesiano;
    // Each case records the message number that esito_modifica_cartesiano should return, where 0
    // means accepted; where several entries are wrong, the number shows which check comes first.
    struct Caso {
        const char* nome;
        std::function<void(robot&)> robot_prima;
        std::function<void(Voci&)> cambia;
        int messaggio;
    };
    // Starts a case from a fixed base of one module (56) with no actuator, so a case can make it
    // moving.
    const auto base_fissa = [](robot& r) {
        r.set_tipo_base("fissa");
        r.set_attuatore_base_pos("");
        r.set_corsa_base(56);
    };
    // Starts a case from a fixed arm with a stroke of 0 and no actuator.
    const auto braccio_fisso = [](robot& r) {
        r.set_tipo_braccio("fisso");
        r.set_attuatore_braccio_pos("");
        r.set_corsa_braccio(0);
    };
    const auto niente = [](robot&) {};
    const Caso casi[] = {
        {"untouched", niente, [](Voci&) {}, 0},
        {"own name with blanks", niente, [](Voci& v) { v.nome = " R1 "; }, 0},
        {"name of a cylinder", niente, [](Voci& v) { v.nome = "C1"; }, 500},
        {"name of another robot", niente, [](Voci& v) { v.nome = "OTHER"; }, 681},
        {"full stop in the name", niente, [](Voci& v) { v.nome = "R.2"; }, 677},
        {"tab in the name", niente, [](Voci& v) { v.nome = "R\t2"; }, 845},
        {"colour of the other language", niente, [](Voci& v) { v.colore = "Grigio"; }, 685},
        {"colour of this language", niente, [](Voci& v) { v.colore = " Silver"; }, 0},
        {"base actuator drives a feeder", niente, [](Voci& v) { v.attuatori[asse_base] = "F1"; }, 736},
        {"column actuator of another robot, typed with blanks", niente,
         [](Voci& v) { v.attuatori[asse_montante] = " X1 "; }, 737},
        {"arm takes the base's actuator, which the base keeps", niente,
         [](Voci& v) { v.attuatori[asse_braccio] = "B+"; }, 738},
        {"arm takes the base's actuator, the base takes another", niente,
         [](Voci& v) {
             // Moving the base to NEW frees B+ for the arm, so the check compares the new entries
             // with each other, not with the stored ones.
             v.attuatori[asse_braccio] = "B+";
             v.attuatori[asse_base] = "NEW";
         },
         0},
        {"arm takes the base's actuator, the base turns fixed", niente,
         [](Voci& v) {
             // A base turned fixed gives up its actuator as well, so the arm may take B+.
             v.attuatori[asse_braccio] = "B+";
             v.base_mobile = false;
         },
         0},
        {"wrist and gripper swap actuators", niente,
         [](Voci& v) {
             // A swap is accepted because no new entry repeats another; compare the case where two
             // axes take N.
             v.attuatori[asse_polso] = "G+";
             v.attuatori[asse_pinze] = "W+";
         },
         0},
        {"a fixed wrist's name goes unchecked", niente,
         [](Voci& v) {
             // F1, the feeder's actuator refused as 736 on the base, passes here because a fixed
             // wrist's entry is not read.
             v.polso_mobile = false;
             v.attuatori[asse_polso] = "F1";
         },
         0},
        {"comma in an actuator", niente, [](Voci& v) { v.attuatori[asse_pinze] = "G,1"; }, 41},
        {"semicolon in an actuator", niente, [](Voci& v) { v.attuatori[asse_base] = "B;1"; }, 675},
        // A cylinder may be numbered "1.0": what the lines keep passes.
        {"full stop and asterisk in actuators", niente,
         [](Voci& v) {
             // A full stop is accepted in an actuator but refused in the name (677).
             v.attuatori[asse_base] = "1.0";
             v.attuatori[asse_pinze] = "G*";
         },
         0},
        {"control character in an actuator", niente,
         [](Voci& v) {
             // The literal is split because a \x escape takes every hex digit that follows, and B
             // is one; without the split this would be a single character.
             v.attuatori[asse_braccio] = "A\x01"
                                         "B";
         },
         845},
        {"a base made moving has no actuator", base_fissa,
         [](Voci& v) {
             // The length is valid, but the base still has the empty actuator the fixed robot
             // stored.
             v.base_mobile = true;
             v.corsa_base = "3";
         },
         703},
        {"a base made moving needs a length", base_fissa,
         [](Voci& v) {
             // Activation leaves the new length empty. Note that 1 and a non-number share 690,
             // while 7 and a number past any integer share 691, so an overflowing entry counts as
             // too long.
             v.base_mobile = true;
             v.attuatori[asse_base] = "NB";
         },
         689},
        {"base length 1", niente, [](Voci& v) { v.corsa_base = "1"; }, 690},
        {"base length not a number", niente, [](Voci& v) { v.corsa_base = "3x"; }, 690},
        {"base length 7", niente, [](Voci& v) { v.corsa_base = "7"; }, 691},
        {"base length past any number", niente, [](Voci& v) { v.corsa_base = "99999999999999999999"; }, 691},
        {"base length between blanks", niente, [](Voci& v) { v.corsa_base = " 4 "; }, 0},
        {"arm length 0", niente, [](Voci& v) { v.lunghezza_braccio = "0"; }, 692},
        {"arm length 1", niente, [](Voci& v) { v.lunghezza_braccio = "1"; }, 693},
        {"arm length 7", niente, [](Voci& v) { v.lunghezza_braccio = "7"; }, 694},
        {"arm stroke 1", niente, [](Voci& v) { v.corsa_braccio = "1"; }, 0},
        {"arm stroke 0", niente, [](Voci& v) { v.corsa_braccio = "0"; }, 695},
        {"arm stroke not a number", niente, [](Voci& v) { v.corsa_braccio = "x"; }, 696},
        {"arm stroke 7", niente, [](Voci& v) { v.corsa_braccio = "7"; }, 697},
        {"an arm made moving has no actuator", braccio_fisso,
         [](Voci& v) {
             // The stroke is valid, but the arm has no actuator.
             v.braccio_mobile = true;
             v.corsa_braccio = "2";
         },
         704},
        {"an arm made moving needs a stroke", braccio_fisso,
         [](Voci& v) {
             // An empty stroke gets 695, the same number as a stroke of 0.
             v.braccio_mobile = true;
             v.attuatori[asse_braccio] = "NA";
         },
         695},
        {"a wrist made moving has no actuator",
         [](robot& r) {
             // A wrist has no length to check, so making it moving can fail only on its actuator.
             r.set_tipo_polso("fisso");
             r.set_attuatore_polso_pos("");
         },
         [](Voci& v) { v.polso_mobile = true; }, 705},
        {"two axes, one new actuator", niente,
         [](Voci& v) {
             // Two axes may not take the same new name, while swapping existing actuators passes.
             v.attuatori[asse_polso] = "N";
             v.attuatori[asse_pinze] = "N";
         },
         732},
    };
    // Slot 2 holds another cartesian robot that owns X1, and a feeder holds F1; these are the
    // names the cases collide with.
    robot& altro = elenco_robot[2];
    altro.set_nome("OTHER");
    altro.set_tipo("cartesiano");
    altro.set_attuatore_montante_pos("X1");
    alimentatori[1].set_nome("AL");
    alimentatori[1].set_nome_attuatore("F1");
    // A copy of R1 is restored before each case, so one case's robot_prima never reaches the next.
    const robot com_era = elenco_robot[1];
    for (const Caso& k : casi) {
        elenco_robot[1] = com_era;
        k.robot_prima(elenco_robot[1]);
        // Activating before voci() makes v start from the stored robot, so each case changes only
        // what it names.
        dialogo.FormActivate();
        Voci v = dialogo.voci();
        k.cambia(v);
        EXPECT_EQ(esito_modifica_cartesiano(1, v), k.messaggio) << k.nome;
    }
}

TEST_F(RobotEdit, AnUnchangedOkLeavesEveryPartWhereItIs) {
    const std::vector<std::string> prima = forma(1);
    dialogo.FormActivate();
    dialogo.OKClick();
    EXPECT_TRUE(messaggi.numbers.empty());
    EXPECT_EQ(forma(1), prima);
    EXPECT_EQ(r().get_colore(), "Blu Scuro");
    // Three modules of 56 each give 168.
    EXPECT_EQ(r().get_corsa_braccio(), 3 * 56);
    // Even an OK that changes nothing records one undo step.
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(modifica_robot_cartesiano.attiva, 0); // closed
}

// The edit a student makes: rename, lengthen the arm, fix the base, change the gripper.
TEST_F(RobotEdit, AnEditRebuildsTheRobotAsTypedInOneUndoStep) {
    // The robot is selected first, so the test can show that the rebuild clears the selection.
    elenco_robot[1].set_selezionato(1);
    const scatola base_prima = scatola_di(parte(r().get_parte_base_f()));
    dialogo.FormActivate();
    // The blanks around R2 and G2 are trimmed before they are stored.
    dialogo.nome_cart->setText(" R2 ");
    dialogo.lunghezza_braccio->setText("5");
    dialogo.base_fissa->setChecked(true);
    dialogo.pinze_B->setChecked(true);
    dialogo.pinze_pos->setEditText(" G2 ");
    // The colour is typed in the current language and stored as the Italian name.
    dialogo.campo_colore->setEditText("Red");
    dialogo.OKClick();
    ASSERT_TRUE(messaggi.numbers.empty());

    EXPECT_EQ(r().get_nome(), "R2");
    EXPECT_EQ(r().get_colore(), "Rosso");
    EXPECT_EQ(r().get_tipo_base(), "fissa");
    // A fixed base gets a length of one module and loses its actuator, although the entry was not
    // cleared.
    EXPECT_EQ(r().get_corsa_base(), 56);
    EXPECT_EQ(r().get_attuatore_base_pos(), "");
    // Five modules of 56 each give 280.
    EXPECT_EQ(r().get_lunghezza_braccio(), 5 * 56);
    EXPECT_EQ(r().get_posizione_pinze(), "B");
    EXPECT_EQ(r().get_attuatore_pinze_pos(), "G2");
    EXPECT_EQ(r().get_selezionato(), 0);

    // Every part takes the new name; nothing of the old one is left to be found by it.
    const std::vector<std::string> attesi{"R2_base_f",  "R2_base_p",  "R2_montante",
                                          "R2_braccio", "R2_polso_p", "R2_zepp",
                                          "R2_pinza_1", "R2_pinza_2", "R2_polso_r"};
    // Exactly these nine names, in this order; note that the part is "zepp".
    EXPECT_EQ(nomi_parti(), attesi);
    // Names the parts use to refer to each other are rebuilt too: the plate's sides and the
    // cylinders' text tables.
    const piastra& polso = piastre[static_cast<size_t>(r().get_parte_polso_r())];
    EXPECT_EQ(polso.get_lato(), "R2_polso_p");
    EXPECT_EQ(polso.get_senso(), "R2_zepp");
    EXPECT_EQ(parte(r().get_parte_polso_p()).get_tabella_testi_2(8), "R2_polso_r");
    EXPECT_EQ(parte(r().get_parte_braccio()).get_tabella_testi_1(0), "R2_polso_p");

    // The base, one module now, stays where the robot stands; the arm reaches five modules.
    const scatola base = scatola_di(parte(r().get_parte_base_f()));
    // The left edge and y1 stay, while the width drops from three modules to one, 56.
    EXPECT_DOUBLE_EQ(base.x0, base_prima.x0);
    EXPECT_DOUBLE_EQ(base.y1, base_prima.y1);
    EXPECT_DOUBLE_EQ(base.x1 - base.x0, 56);
    // Once the base is fixed, the base_p part keeps no size and no actuator name.
    EXPECT_DOUBLE_EQ(parte(r().get_parte_base_p()).get_misura_1(), 0);
    EXPECT_EQ(parte(r().get_parte_base_p()).get_faccia_base(), "");
    EXPECT_DOUBLE_EQ(parte(r().get_parte_braccio()).get_y(), 5 * 56);
    // Both gripper cylinders take the new actuator G2 after the switch to side B.
    for (int j : {r().get_parte_pinza_1(), r().get_parte_pinza_2()}) {
        EXPECT_EQ(parte(j).get_faccia_base(), "G2");
        EXPECT_EQ(parte(j).get_comando(), "P1_P2");
    }

    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(Azavorra.attrezzatura.text().find("R2"), std::string::npos); // taken before the edit
    EXPECT_TRUE(in_scena(1));                                              // the scene was ordered again

    // A name an uninstalled cylindrical robot left is set apart, its parts' names with it.
    elenco_robot[7].set_nome_disinstallato("R3");
    elenco_robot[7].set_tipo_disinstallato("cili");
    // The OK above closed the request, so it is set again before the second activation.
    modifica_robot_cartesiano = {1, 1};
    dialogo.FormActivate();
    dialogo.nome_cart->setText("R3");
    dialogo.OKClick();
    EXPECT_EQ(r().get_nome(), " R3 ");
    EXPECT_EQ(parte(r().get_parte_base_f()).get_asse(), " R3 _base_f");
}

// One Undo brings the robot back as it stood, Redo the edit, and the edited robot is saved and
// read back the same.
TEST_F(RobotEdit, AnEditIsUndoneRedoneSavedAndReopened) {
    annulla_disponibile = 0;
    const std::vector<std::string> prima = forma(1);
    dialogo.FormActivate();
    dialogo.nome_cart->setText("R2");
    dialogo.lunghezza_braccio->setText("5");
    dialogo.pinze_B->setChecked(true);
    dialogo.OKClick();
    ASSERT_TRUE(messaggi.numbers.empty());
    const std::vector<std::string> dopo = forma(1);
    // The edit must change the geometry, or the equalities after Undo and Redo would prove
    // nothing.
    ASSERT_NE(dopo, prima);

    ripristina_undo();
    EXPECT_EQ(r().get_nome(), "R1");
    EXPECT_EQ(r().get_posizione_pinze(), "A");
    EXPECT_EQ(forma(1), prima);
    ripristina_redo();
    EXPECT_EQ(r().get_nome(), "R2");
    EXPECT_EQ(forma(1), dopo);

    // The document is saved to a temporary file and read back; nine part names afterwards means no
    // part was duplicated or left behind.
    copia.nome_attrezzatura = make_temp_folder() + "/cell.pn2";
    ASSERT_TRUE(salva_attrezzatura(""));
    ASSERT_TRUE(carica_da_percorso(copia.nome_attrezzatura));
    EXPECT_EQ(r().get_nome(), "R2");
    EXPECT_EQ(r().get_lunghezza_braccio(), 5 * 56);
    EXPECT_EQ(forma(1), dopo);
    EXPECT_EQ(nomi_parti().size(), 9u);
    // The path is cleared so later code does not save to the temporary file.
    copia.nome_attrezzatura.clear();
}

TEST_F(RobotEdit, ARefusedOkShowsOneMessageAndKeepsWhatWasTyped) {
    const std::vector<std::string> prima = forma(1);
    dialogo.FormActivate();
    dialogo.nome_cart->setText("R9");
    // Seven modules is the length refused as 694 in the checks table.
    dialogo.lunghezza_braccio->setText("7");
    dialogo.pinze_B->setChecked(true);
    dialogo.OKClick();
    // Exactly one message is shown, although the name and the gripper side were also changed.
    EXPECT_EQ(messaggi.numbers, std::vector<int>{694});
    EXPECT_EQ(testo(dialogo.nome_cart), "R9");
    EXPECT_EQ(testo(dialogo.lunghezza_braccio), "7");
    EXPECT_TRUE(dialogo.pinze_B->isChecked());
    EXPECT_EQ(r().get_nome(), "R1");
    EXPECT_EQ(forma(1), prima);
    // A refusal records no undo step and leaves the geometry exactly as it was.
    EXPECT_EQ(undo_pending, 0);
    EXPECT_EQ(modifica_robot_cartesiano.attiva, 1); // still open on the robot
}

TEST_F(RobotEdit, UninstallFromTheDialogFreesTheRobotAndItsParts) {
    annulla_disponibile = 0;
    // Ordering the scene first lets the test show that uninstalling takes the robot out of it.
    ordina_parti_3d();
    ASSERT_TRUE(in_scena(1));
    const std::vector<std::string> prima = forma(1);
    dialogo.FormActivate();
    dialogo.lunghezza_braccio->setText("7"); // unchecked on this path
    // With uninstall ticked, OK takes the uninstall path, and the length of 7, refused elsewhere,
    // raises no message.
    dialogo.elimina_rob_carte->setChecked(true);
    dialogo.OKClick();
    EXPECT_TRUE(messaggi.numbers.empty());
    EXPECT_EQ(r().get_nome(), "");
    EXPECT_TRUE(nomi_parti().empty());
    EXPECT_EQ(r().get_nome_disinstallato(), "R1");
    // The uninstalled name and type are recorded, and a cylindrical robot later given this name
    // gets it padded with blanks.
    EXPECT_EQ(r().get_tipo_disinstallato(), "carte");
    EXPECT_FALSE(in_scena(1));
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(modifica_robot_cartesiano.attiva, 0);
    // A cylindrical robot given the name later is set apart from it.
    EXPECT_EQ(adatta_nome_robot("R1", "cilindrico"), " R1 ");
    // One Undo brings it back with its parts.
    ripristina_undo();
    // One Undo restores the name and every corner of the parts.
    EXPECT_EQ(r().get_nome(), "R1");
    EXPECT_EQ(forma(1), prima);
}

// Delete uninstalls a selected robot in the 3D view only; the document's clearing, every robot.
TEST_F(RobotEdit, DeleteAndClearingFreeTheRobotWithItsParts) {
    ordina_parti_3d();
    ASSERT_TRUE(in_scena(1));
    elenco_robot[1].set_selezionato(1);
    // With vista_3d at 0, Delete leaves the selected robot alone.
    vista_3d = 0;
    elimina_selezione();
    EXPECT_EQ(r().get_nome(), "R1");
    vista_3d = 1;
    elimina_selezione();
    // In the 3D view, Delete empties the name and frees every part.
    EXPECT_EQ(r().get_nome(), "");
    EXPECT_TRUE(nomi_parti().empty());
    EXPECT_EQ(r().get_nome_disinstallato(), ""); // noted only from the dialog
    EXPECT_FALSE(in_scena(1));

    // Slot 1 is free again, so the robot is rebuilt there before the document is cleared.
    robot_posato(nuovo_robot());
    ordina_parti_3d();
    ASSERT_TRUE(in_scena(1));
    // Clearing the document empties the robot, its parts and its place in the scene.
    cancella_documento();
    EXPECT_EQ(elenco_robot[1].get_nome(), "");
    EXPECT_TRUE(nomi_parti().empty());
    EXPECT_FALSE(in_scena(1));
}

// The release of a right press that asked for the editor opens it on that robot only.
TEST_F(RobotEdit, TheEditRequestOpensTheDialogOfACartesianRobot) {
    ModalRecorder modali;
    // The callback runs while the dialog is modal: it checks that activation showed R1, then
    // cancels.
    modali.on_form = [this](QDialog*) {
        EXPECT_EQ(testo(dialogo.old_nome_cart), "R1");
        dialogo.Button_cancelClick();
    };
    modifica_robot_cartesiano = {1, 1};
    // An active request opens the dialog named "cartesiano_edit" and leaves attiva at 0 once the
    // dialog closes.
    EXPECT_TRUE(apri_modifica_robot_richiesta());
    EXPECT_TRUE(modali.shown("cartesiano_edit"));
    EXPECT_EQ(modifica_robot_cartesiano.attiva, 0);
    EXPECT_EQ(r().get_nome(), "R1"); // Cancel writes nothing

    modali.records.clear();
    // With attiva at 0, a second request opens nothing and returns false.
    EXPECT_FALSE(apri_modifica_robot_richiesta()); // nothing asked
    // Once the robot's type is no longer cartesian, opening slot 1 shows nothing; opening slot 0
    // shows nothing either.
    elenco_robot[1].set_tipo("cilindrico");
    apri_modifica_cartesiano(1);
    apri_modifica_cartesiano(0);
    EXPECT_TRUE(modali.records.empty());
}

} // namespace
