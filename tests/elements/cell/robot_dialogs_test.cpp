// The new cartesian and cylindrical robot dialogs: what the activation offers, the previews, the
// fixed-base chooser, the check chains as tables, and what an accepted OK leaves: one undo step,
// the record, the robot parked and waiting in a frame of its size.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>

#include "cell/robot_geometry.h"
#include "document/containers.h"
#include "document/load_services.h"
#include "document/undo.h"
#include "drawing/drawing_state.h"
#include "editor/edit_commands.h"
#include "editor/picking_records.h"
#include "editor/cell_placement.h"
#include "elements/cell/cartesian_robot_form.h"
#include "elements/cell/cylindrical_robot_form.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "simulation/control/run_control.h"
#include "cell_dialog_support.h"
#include "test_support.h"

namespace {

// Names and types a circuit cylinder in a slot of cilindri, the list the dialogs' actuator boxes
// are filled from.
void metti_cilindro(int i, const char* nome, const char* tipo) {
    cilindri[static_cast<size_t>(i)].set_nome(nome);
    cilindri[static_cast<size_t>(i)].set_tipo(tipo);
}

// A robot's entries that every check accepts, with the circuit they name.
VociRobotCartesiano cartesiano_valido() {
    // Only name, colour and actuators are set; every other entry keeps the default of
    // VociRobotCartesiano, and the check tables rely on this whole set giving 0.
    VociRobotCartesiano v;
    v.nome = "R1";
    v.colore = "Blue";
    v.attuatori.pos = {"B+", "M+", "A+", "W+", "G+"};
    v.attuatori.neg = {"B-", "M-", "A-", "W-", "G-"};
    return v;
}

VociRobotCilindrico cilindrico_valido() {
    // The same valid entries for the cylindrical dialog.
    VociRobotCilindrico v;
    v.nome = "R1";
    v.colore = "Blue";
    v.attuatori.pos = {"B+", "M+", "A+", "W+", "G+"};
    v.attuatori.neg = {"B-", "M-", "A-", "W-", "G-"};
    return v;
}

class RobotDialogs : public ::testing::Test {
  protected:
    // The four cylinders must be named before FormActivate, which fills the actuator boxes from
    // them; the forms are also registered as the current new-robot dialogs for code that reaches
    // them through cartesiano_new and cilindrico_new.
    void SetUp() override {
        reset_store();
        lingua_corrente = "Inglese";
        passo_griglia = 8;
        fattore_zoom_3d = 1.0;
        undo_pending = 0;
        vista_3d = 0;
        riquadro_visibile = riquadro_selezione_visibile = 0;
        metti_cilindro(1, "C1", "doppio");
        metti_cilindro(2, "L1", "lampada");
        metti_cilindro(3, "C2", "semplice");
        metti_cilindro(4, "I1", "icona");
        cartesiano_new = &cart;
        cilindrico_new = &cil;
        cart.FormActivate();
        cil.FormActivate();
    }
    // The pointers are cleared because the forms are fixture members and go with it; frame waits
    // and drags are dropped so nothing carries into the next test.
    void TearDown() override {
        cartesiano_new = nullptr;
        cilindrico_new = nullptr;
        azzera_attese_riquadro();
        riquadro_visibile = riquadro_selezione_visibile = 0;
        azzera_trascinamenti();
        vista_3d = 0;
    }
    void compila_cartesiano() {
        // The blanks around the name are kept in the field by a refused OK and trimmed in the
        // record by an accepted one.
        cart.nome_cart->setText(" R1 ");
        const char* pos[] = {"B+", "M+", "A+", "W+", "G+"};
        QComboBox* c[] = {cart.base_pos, cart.mont_pos, cart.braccio_pos, cart.polso_pos, cart.pinze_pos};
        for (int k = 0; k < 5; ++k)
            c[k]->setEditText(pos[k]);
    }
    void compila_cilindrico() {
        cil.nome_cil->setText("R2");
        const char* pos[] = {"B+", "M+", "A+", "W+", "G+"};
        QComboBox* c[] = {cil.base_pos, cil.mont_pos, cil.braccio_pos, cil.polso_pos, cil.pinze_pos};
        for (int k = 0; k < 5; ++k)
            c[k]->setEditText(pos[k]);
    }

  public:
    // Public so the case lambdas, which receive the fixture, can tick these forms' buttons.
    Tcartesiano_new cart;
    Tcilindrico_new cil;
    MessageRecorder messaggi;
};

TEST_F(RobotDialogs, ActivationOffersTheCircuitsCylindersAndIconsAndResetsTheEntries) {
    const QStringList attesi{"C1", "C2", "I1"};
    // Only the cylinders and the icon are offered, not the lamp L1, and no box starts with a
    // choice made.
    for (QComboBox* c : {cart.base_pos, cart.mont_pos, cart.braccio_pos, cart.polso_pos, cart.pinze_pos,
                         cil.base_pos, cil.pinze_pos}) {
        EXPECT_EQ(voci_lista(c), attesi) << c->objectName().toStdString();
        EXPECT_EQ(c->currentText(), "");
    }
    // The negative boxes start with nothing to offer.
    for (QComboBox* c : {cart.base_neg, cart.pinze_neg, cil.polso_neg})
        EXPECT_EQ(c->count(), 0);
    EXPECT_EQ(cart.campo_colore->currentText(), "Silver");
    EXPECT_EQ(cart.campo_colore->count(), 10);
    // After activation the base lies along X and moves, the wrist's sense is ora, and the arm
    // stroke reads 3.
    EXPECT_TRUE(cart.base_X->isChecked() && cart.base_mobile->isChecked() && cart.polso_ora->isChecked());
    EXPECT_EQ(cart.corsa_braccio->text(), "3");

    // What was typed goes at the next showing; the cylindrical arm fields keep theirs.
    compila_cartesiano();
    // Entries are typed, a fixed base chosen and the language switched before both forms are
    // activated again.
    cart.corsa_base->setText("5");
    cart.base_fissa->setChecked(true);
    cil.lun_braccio->setText("5");
    cil.nome_cil->setText("X");
    lingua_corrente = "Italiano";
    cart.FormActivate();
    cil.FormActivate();
    EXPECT_EQ(cart.nome_cart->text(), "");
    EXPECT_EQ(cart.pinze_pos->currentText(), "");
    // The activation restores the base stroke of 3 and the moving base, so the base length box
    // shows again.
    EXPECT_EQ(cart.corsa_base->text(), "3");
    EXPECT_TRUE(cart.base_mobile->isChecked());
    EXPECT_FALSE(cart.box_lun_base->isHidden());
    EXPECT_EQ(cil.lun_braccio->text(), "5");
    EXPECT_EQ(cil.nome_cil->text(), "");
    // After the language change the titles, labels and default colour come in Italian.
    EXPECT_EQ(cart.windowTitle(), " Nuovo Robot Cartesiano ");
    EXPECT_EQ(cil.windowTitle(), " Nuovo Robot Cilindrico ");
    EXPECT_EQ(cart.box_neg_3->title(), " Attuatore Corsa Negativa ");
    EXPECT_EQ(cart.monte_sin_dav->text(), "Sinistra");
    EXPECT_EQ(cil.GroupBox26->title(), " Corsa Di 90° ");
    EXPECT_EQ(cart.campo_colore->currentText(), "Grigio");
}

TEST_F(RobotDialogs, PreviewsFollowTheConfiguration) {
    struct Caso {
        // Each case ticks the type radio first, then the base, column side, arm side and jaws, and
        // names the three preview images expected.
        QRadioButton *base, *montante, *braccio, *pinze, *tipo;
        const char *figura, *fig_base, *fig_braccio;
    };
    Tcartesiano_new& d = cart;
    const Caso casi[] = {
        {d.base_X, d.monte_sin_dav, d.braccio_ava_sin, d.pinze_A, d.base_mobile, "ori_sin_dav_A", "destra",
         "sotto"},
        {d.base_X, d.monte_des_die, d.braccio_die_des, d.pinze_B, d.base_fissa, "ori_des_die_B_2", "sinistra",
         "sopra"},
        {d.base_Y, d.monte_sin_dav, d.braccio_die_des, d.pinze_A, d.base_mobile, "inc_dav_des_A", "sopra",
         "destra"},
        {d.base_Y, d.monte_des_die, d.braccio_ava_sin, d.pinze_B, d.base_mobile, "inc_die_sin_B", "sotto",
         "sinistra"},
    };
    // All cases run on one dialog, so each ticks every radio its images depend on.
    for (const Caso& k : casi) {
        for (QRadioButton* r : {k.tipo, k.base, k.montante, k.braccio, k.pinze})
            r->setChecked(true);
        EXPECT_EQ(figura(d.figura), k.figura);
        EXPECT_EQ(figura(d.fig_base), k.fig_base) << k.figura;
        EXPECT_EQ(figura(d.fig_braccio), k.fig_braccio) << k.figura;
    }
    EXPECT_EQ(d.monte_sin_dav->text(), "Ahead"); // along Y
    // The cylindrical preview combines the arm's side with the jaw kind; B stays ticked when die
    // is chosen.
    cil.des->setChecked(true);
    cil.B->setChecked(true);
    EXPECT_EQ(figura(cil.figura), "des_B");
    cil.die->setChecked(true);
    EXPECT_EQ(figura(cil.figura), "die_B");
}

TEST_F(RobotDialogs, AFixedBaseShowsTheArmDirectionChooser) {
    // A fixed base forces its stroke to 1, empties and disables its actuator, hides the length box
    // and moves the chooser group to (24, 279).
    cart.base_pos->setEditText("B+");
    cart.base_fissa->setChecked(true);
    EXPECT_EQ(cart.corsa_base->text(), "1");
    EXPECT_EQ(cart.base_pos->currentText(), "");
    EXPECT_FALSE(cart.base_pos->isEnabled());
    EXPECT_TRUE(cart.box_lun_base->isHidden());
    EXPECT_EQ(cart.grande_gruppo->pos(), QPoint(24, 279));
    EXPECT_TRUE(cart.braccio_sotto->isChecked()); // base X, arm ahead
    struct Caso {
        QRadioButton* direzione;
        QRadioButton *base, *braccio;
        const char* freccia;
    };
    // Each arrow ticks the pair of base and arm radios that gives that direction, and the big
    // preview shows the arrow.
    const Caso casi[] = {{cart.braccio_destra, cart.base_Y, cart.braccio_die_des, "destra"},
                         {cart.braccio_sopra, cart.base_X, cart.braccio_die_des, "sopra"},
                         {cart.braccio_sinistra, cart.base_Y, cart.braccio_ava_sin, "sinistra"},
                         {cart.braccio_sotto, cart.base_X, cart.braccio_ava_sin, "sotto"}};
    for (const Caso& k : casi) {
        k.direzione->setChecked(true);
        EXPECT_TRUE(k.base->isChecked() && k.braccio->isChecked()) << k.freccia;
        EXPECT_EQ(figura(cart.figura_grossa), k.freccia);
    }
    // Back to a moving base, the chooser group moves to y 2000 and the base actuator is enabled
    // again.
    cart.base_mobile->setChecked(true);
    EXPECT_EQ(cart.grande_gruppo->y(), 2000);
    EXPECT_TRUE(cart.base_pos->isEnabled());
    // Fixing the arm zeroes its stroke; fixing the wrist disables the choice of its sense.
    cart.braccio_fisso->setChecked(true);
    EXPECT_EQ(cart.corsa_braccio->text(), "0");
    cart.polso_fisso->setChecked(true);
    EXPECT_FALSE(cart.polso_ora->isEnabled());
}

TEST_F(RobotDialogs, CartesianChecksRefuseInTheirOrder) {
    using Voci = VociRobotCartesiano;
    struct Caso {
        const char* nome;
        std::function<void(Voci&)> cambia;
        int messaggio;
    };
    // Each case changes the valid set and names the first message the check gives, 0 meaning
    // accepted. With two faults at once the message shows which check runs first. Blanks and tabs
    // count as empty, " X1 " and " M+" match after their blanks are dropped, and a stroke too long
    // to read still gets 691, the too-large message.
    const Caso casi[] = {
        {"blank name", [](Voci& v) { v.nome = "  "; }, 753},
        {"no name and no colour", [](Voci& v) { v.nome = v.colore = ""; }, 753},
        {"comma", [](Voci& v) { v.nome = "R,1"; }, 41},
        {"semicolon", [](Voci& v) { v.nome = "R;1"; }, 675},
        {"asterisk", [](Voci& v) { v.nome = "R*"; }, 676},
        {"full stop", [](Voci& v) { v.nome = "R.1"; }, 677},
        {"tab inside the name", [](Voci& v) { v.nome = "R\t1"; }, 845},
        {"name of a cylinder", [](Voci& v) { v.nome = "C1"; }, 500},
        {"base actuator empty", [](Voci& v) { v.attuatori.pos[asse_base] = ""; }, 698},
        {"base actuator of blanks", [](Voci& v) { v.attuatori.pos[asse_base] = "   "; }, 698},
        {"column actuator empty", [](Voci& v) { v.attuatori.pos[asse_montante] = ""; }, 699},
        {"arm actuator empty", [](Voci& v) { v.attuatori.pos[asse_braccio] = "\t"; }, 700},
        {"wrist actuator empty", [](Voci& v) { v.attuatori.pos[asse_polso] = ""; }, 701},
        {"gripper actuator empty", [](Voci& v) { v.attuatori.pos[asse_pinze] = ""; }, 702},
        {"column actuator drives a robot", [](Voci& v) { v.attuatori.pos[asse_montante] = "X1"; }, 737},
        {"gripper actuator drives a robot", [](Voci& v) { v.attuatori.pos[asse_pinze] = " X1 "; }, 740},
        {"semicolon in an actuator", [](Voci& v) { v.attuatori.pos[asse_braccio] = "A;1"; }, 675},
        {"semicolon in a negative actuator", [](Voci& v) { v.attuatori.neg[asse_polso] = "W;1"; }, 675},
        {"comma in a negative actuator", [](Voci& v) { v.attuatori.neg[asse_pinze] = "G,1"; }, 41},
        {"line break in a negative actuator", [](Voci& v) { v.attuatori.neg[asse_base] = "B\n1"; }, 845},
        // A cylinder's own name may hold them.
        {"full stop and asterisk in actuators",
         [](Voci& v) {
             v.attuatori.pos[asse_base] = "1.0";
             v.attuatori.neg[asse_polso] = "W.1*";
         },
         0},
        {"comma in a fixed axis' name",
         [](Voci& v) {
             // A fixed arm's name still goes through the character checks: the comma refuses it
             // with 41.
             v.braccio_mobile = false;
             v.attuatori.pos[asse_braccio] = "A,1";
         },
         41},
        {"name of a robot", [](Voci& v) { v.nome = "ROB"; }, 681},
        {"name of a read cylindrical robot", [](Voci& v) { v.nome = "CYL"; }, 681},
        {"column actuator before the robot's name",
         [](Voci& v) {
             // The empty column actuator gets 699 before the clash with robot ROB gets 681: in the
             // cartesian check actuators come before robot names.
             v.nome = "ROB";
             v.attuatori.pos[asse_montante] = "";
         },
         699},
        {"no colour", [](Voci& v) { v.colore = " "; }, 684},
        {"colour of the other language", [](Voci& v) { v.colore = "Blu"; }, 685},
        {"base stroke empty", [](Voci& v) { v.corsa_base = ""; }, 689},
        {"base stroke not a number", [](Voci& v) { v.corsa_base = "2x"; }, 690},
        {"base stroke 0", [](Voci& v) { v.corsa_base = "0"; }, 689},
        {"base stroke 1", [](Voci& v) { v.corsa_base = "1"; }, 690},
        {"base stroke 7", [](Voci& v) { v.corsa_base = "7"; }, 691},
        {"huge base stroke", [](Voci& v) { v.corsa_base = "99999999999999999999"; }, 691},
        {"arm length empty", [](Voci& v) { v.dim_braccio = ""; }, 692},
        {"arm length 1", [](Voci& v) { v.dim_braccio = "1"; }, 693},
        {"arm length 7", [](Voci& v) { v.dim_braccio = "7"; }, 694},
        {"arm stroke 0", [](Voci& v) { v.corsa_braccio = "0"; }, 695},
        {"arm stroke not a number", [](Voci& v) { v.corsa_braccio = "-1"; }, 696},
        {"arm stroke 7", [](Voci& v) { v.corsa_braccio = "7"; }, 697},
        {"two axes, one actuator", [](Voci& v) { v.attuatori.pos[asse_polso] = " M+"; }, 732},
        {"fixed base: its stroke and actuator go unchecked",
         [](Voci& v) {
             // Accepted despite a stroke of "x" and no actuator: a fixed base skips both checks.
             v.base_mobile = false;
             v.corsa_base = "x";
             v.attuatori.pos[asse_base] = "";
         },
         0},
        {"fixed arm: its stroke goes unchecked",
         [](Voci& v) {
             v.braccio_mobile = false;
             v.corsa_braccio = "";
             v.attuatori.pos[asse_braccio] = "";
         },
         0},
        {"arm length 2, stroke 1, negatives repeated",
         [](Voci& v) {
             // An arm length of 2 with a stroke of 1 passes, and the same negative name on four
             // axes does not count as axes sharing an actuator.
             v.dim_braccio = "2";
             v.corsa_braccio = "1";
             v.attuatori.neg = {"N", "N", "", "N", "N"};
         },
         0},
        {"an actuator that names nothing yet", [](Voci& v) { v.attuatori.pos[asse_base] = "ZZ"; }, 0},
    };
    // Robot 6's name is stored with blanks yet "CYL" clashes with it, so names are compared
    // trimmed; robot 5 uses X1 for its gripper and column, giving 740 and 737.
    elenco_robot[5].set_nome("ROB");
    elenco_robot[6].set_nome(" CYL ");
    elenco_robot[5].set_attuatore_pinze_pos("X1");
    elenco_robot[5].set_attuatore_montante_pos("X1");
    for (const Caso& k : casi) {
        // Each case starts from a fresh valid set, so no change carries into the next case.
        Voci v = cartesiano_valido();
        k.cambia(v);
        EXPECT_EQ(esito_robot_cartesiano(v), k.messaggio) << k.nome;
    }
}

TEST_F(RobotDialogs, CylindricalChecksRefuseInTheirOrder) {
    using Voci = VociRobotCilindrico;
    struct Caso {
        const char* nome;
        std::function<void(Voci&)> cambia;
        int messaggio;
    };
    // Unlike the cartesian check, the robot's name (681) and the colour (684) are refused before
    // an empty actuator, and an arm length of 2 is refused with 693 while 3 passes.
    const Caso casi[] = {
        {"blank name", [](Voci& v) { v.nome = " "; }, 753},
        {"asterisk", [](Voci& v) { v.nome = "*"; }, 676},
        {"robot's name before the actuators",
         [](Voci& v) {
             v.nome = "ROB";
             v.attuatori.pos[asse_montante] = "";
         },
         681},
        {"colour before the actuators",
         [](Voci& v) {
             v.colore = "";
             v.attuatori.pos[asse_base] = "";
         },
         684},
        {"base actuator of blanks", [](Voci& v) { v.attuatori.pos[asse_base] = "  "; }, 698},
        {"pillar actuator empty", [](Voci& v) { v.attuatori.pos[asse_montante] = ""; }, 699},
        {"moving arm without actuator", [](Voci& v) { v.attuatori.pos[asse_braccio] = ""; }, 700},
        {"rotating wrist without actuator", [](Voci& v) { v.attuatori.pos[asse_polso] = ""; }, 701},
        {"gripper without actuator", [](Voci& v) { v.attuatori.pos[asse_pinze] = ""; }, 702},
        {"base actuator drives a robot", [](Voci& v) { v.attuatori.pos[asse_base] = "X1"; }, 736},
        {"semicolon in the arm's negative actuator", [](Voci& v) { v.attuatori.neg[asse_braccio] = "a;"; },
         675},
        {"full stop and asterisk in actuators",
         [](Voci& v) {
             v.attuatori.pos[asse_pinze] = "4.0";
             v.attuatori.neg[asse_braccio] = "*";
         },
         0},
        {"arm length 2", [](Voci& v) { v.lun_braccio = "2"; }, 693},
        {"arm length 0", [](Voci& v) { v.lun_braccio = "0"; }, 692},
        {"arm length 7", [](Voci& v) { v.lun_braccio = "7"; }, 694},
        {"arm stroke empty", [](Voci& v) { v.corsa_braccio = " "; }, 695},
        {"arm stroke 7", [](Voci& v) { v.corsa_braccio = "7"; }, 697},
        {"two axes, one actuator", [](Voci& v) { v.attuatori.pos[asse_pinze] = "B+"; }, 732},
        {"fixed arm and wrist: their actuators go unchecked",
         [](Voci& v) {
             // With arm and wrist fixed, their actuators and the arm stroke go unchecked.
             v.braccio_mobile = v.polso_mobile = false;
             v.corsa_braccio = "x";
             v.attuatori.pos[asse_braccio] = v.attuatori.pos[asse_polso] = "";
         },
         0},
        {"arm length 3", [](Voci& v) { v.lun_braccio = "3"; }, 0},
        {"name of a read cylindrical robot", [](Voci& v) { v.nome = "CYL"; }, 681},
    };
    elenco_robot[5].set_nome("ROB");
    elenco_robot[6].set_nome(" CYL ");
    // Robot 5 uses X1 for its base, so the same base actuator gets 736.
    elenco_robot[5].set_attuatore_base_pos("X1");
    for (const Caso& k : casi) {
        Voci v = cilindrico_valido();
        k.cambia(v);
        EXPECT_EQ(esito_robot_cilindrico(v), k.messaggio) << k.nome;
    }
}

// Every place a robot needs is counted before anything is written: a full array refuses the robot
// with its message, takes no undo snapshot and leaves the dialog open with the entries as typed.
TEST_F(RobotDialogs, FullArraysAreRefusedBeforeAnythingIsWritten) {
    struct Caso {
        const char* nome;
        std::function<void()> riempi;
        int messaggio;
    };
    // Each case fills one array. For robots every slot from 1 gets a name; for boxes each slot
    // gets an asse, leaving the top seven free, one fewer than the eight boxes a cartesian robot
    // is built from; for plates each gets a module count.
    const Caso casi[] = {
        {"robots",
         [] {
             for (int i = 1; i < max_robot; ++i)
                 elenco_robot[static_cast<size_t>(i)].set_nome("Z" + std::to_string(i));
         },
         950},
        {"boxes",
         [] {
             for (int i = 1; i < max_cilindri_3d - 7; ++i)
                 cilindri_3d[static_cast<size_t>(i)].set_asse("z" + std::to_string(i));
         },
         951},
        {"plates",
         [] {
             for (int i = 1; i < max_piastre; ++i)
                 piastre[static_cast<size_t>(i)].set_numero_moduli("z" + std::to_string(i));
         },
         951},
    };
    for (const Caso& k : casi) {
        // SetUp again empties the store and reactivates the forms, so each case fills only its own
        // array.
        SetUp();
        k.riempi();
        compila_cartesiano();
        cart.okClick();
        // Exactly one message, the case's own.
        EXPECT_EQ(messaggi.numbers, std::vector<int>{k.messaggio}) << k.nome;
        EXPECT_EQ(undo_pending, 0) << k.nome;
        EXPECT_EQ(cart.nome_cart->text(), " R1 ");
        EXPECT_EQ(nuovo_robot_cartesiano_da_posare, 0);
        EXPECT_EQ(vista_3d, 1) << "the OK shows the cell first, refused or not";
        messaggi.numbers.clear();
    }
}

TEST_F(RobotDialogs, AcceptedCartesianOkTakesOneUndoStepBeforeTheRobot) {
    compila_cartesiano();
    cart.okClick();
    ASSERT_TRUE(messaggi.numbers.empty());
    EXPECT_TRUE(cart.isHidden());
    EXPECT_EQ(undo_pending, 1);
    const robot& r = elenco_robot[1];
    EXPECT_EQ(r.get_nome(), "R1");
    // Parts are named after the robot: its name, an underscore and the part's name.
    EXPECT_EQ(cilindri_3d[static_cast<size_t>(r.get_parte_pinza_2())].get_asse(), "R1_pinza_2");
    // The snapshot is the document before the robot: nothing of it is written there.
    EXPECT_EQ(Azavorra.attrezzatura.text().find("R1"), std::string::npos);
    // Undo goes back to before the robot, not to a robot without parts.
    ripristina_undo();
    // After the undo the robot slot is empty again.
    EXPECT_EQ(elenco_robot[1].get_nome(), "");
    EXPECT_EQ(nuovo_robot_cartesiano_da_posare, 0); // the document it waited in is gone
}

TEST_F(RobotDialogs, TheCartesianRecordAndItsWaitForTheDrop) {
    // Slot 1 holds an uninstalled robot named R1 of type "cili", so the typed name clashes with
    // it.
    elenco_robot[1].set_nome_disinstallato("R1");
    elenco_robot[1].set_tipo_disinstallato("cili");
    // A known window width, set back at the end, fixes the drag origin checked below.
    stored_window_geometry.width = 805;
    compila_cartesiano();
    cart.campo_colore->setEditText("Navy");
    cart.braccio_die_des->setChecked(true);
    cart.pinze_B->setChecked(true);
    cart.corsa_base->setText("4");
    cart.base_neg->setEditText(" B- ");
    cart.braccio_fisso->setChecked(true);
    cart.polso_antiora->setChecked(true);
    cart.okClick();
    ASSERT_TRUE(messaggi.numbers.empty());
    const robot& r = elenco_robot[1];
    EXPECT_EQ(r.get_nome(), " R1 "); // set apart from the uninstalled cylindrical robot
    EXPECT_EQ(cilindri_3d[static_cast<size_t>(r.get_parte_base_f())].get_asse(), " R1 _base_f");
    EXPECT_EQ(r.get_tipo(), "cartesiano");
    // The colour chosen in English is stored by its Italian name.
    EXPECT_EQ(r.get_colore(), "Blu Scuro");
    EXPECT_EQ(r.get_allineamento_braccio(), "braccio_die_des");
    EXPECT_EQ(r.get_posizione_pinze(), "B");
    // Strokes and lengths are stored in units of 56: a base stroke of "4" is 224, the default arm
    // length "3" is 168, and a fixed arm's stroke is 0.
    EXPECT_EQ(r.get_corsa_base(), 4 * 56);
    EXPECT_EQ(r.get_lunghezza_braccio(), 3 * 56);
    EXPECT_EQ(r.get_corsa_braccio(), 0);
    EXPECT_EQ(r.get_tipo_braccio(), "fisso");
    EXPECT_EQ(r.get_attuatore_braccio_pos(), "");
    // The blanks typed around " B- " are dropped.
    EXPECT_EQ(r.get_attuatore_base_neg(), "B-");
    EXPECT_EQ(r.get_rotazione_polso(), "antioraria");

    // After the OK the robot waits for the drop: it is flagged, selected, moving with the drag,
    // and its frame is shown.
    EXPECT_EQ(nuovo_robot_cartesiano_da_posare, 1);
    EXPECT_EQ(indice_robot_cartesiano_da_posare, 1);
    EXPECT_EQ(robot_cartesiano_in_movimento, 1);
    EXPECT_EQ(r.get_selezionato(), 1);
    EXPECT_EQ(r.get_x(), -100);
    EXPECT_EQ(origine_trascinamento_x, 800);
    EXPECT_EQ(direzione_vista, "z_men");
    EXPECT_EQ(riquadro_selezione_visibile, 1);
    // The frame holds the base and the arm.
    EXPECT_EQ(riquadro_selezione_larghezza, 4 * 56 + 1);
    // A base of 224 and an arm of 168, each plus a one-pixel rim.
    EXPECT_EQ(riquadro_selezione_altezza, 3 * 56 + 1);
    // Parked with the base's anchor corner (least x, greatest y) at (-300, -300).
    const scatola base = scatola_di(cilindri_3d[static_cast<size_t>(r.get_parte_base_f())]);
    EXPECT_DOUBLE_EQ(base.x0, -300);
    EXPECT_DOUBLE_EQ(base.y1, -300);
    // Restores the default width so later tests see it.
    stored_window_geometry.width = MainWindowGeometry{}.width;

    // A new, opened, imported or restored document drops the wait.
    azzera_attese_riquadro();
    EXPECT_EQ(nuovo_robot_cartesiano_da_posare, 0);
    EXPECT_EQ(robot_cartesiano_in_movimento, 0);
}

TEST_F(RobotDialogs, TheClickPlacesTheRobotWhereTheFrameStands) {
    // Zoom level 3 with snapping on, which makes the frame's 300 the plan's point described below.
    livello_zoom = 3;
    modo_snap = 1;
    compila_cartesiano();
    cart.okClick();
    compila_cilindrico();
    int k = 0;
    // The second robot gets its own actuators Y1 to Y5, since B+ and the rest already drive the
    // first robot and would be refused.
    for (QComboBox* c : {cil.base_pos, cil.mont_pos, cil.braccio_pos, cil.polso_pos, cil.pinze_pos})
        c->setEditText(QString("Y%1").arg(++k));
    cil.OKClick(); // a second robot made while the first waits: both go with the frame
    ASSERT_TRUE(messaggi.numbers.empty());
    // Left and top 300 snap to 280: the plan's (30, 36); a cylindrical robot stands on its centre,
    // its base two modules into the frame past its arm, which reaches left.
    riquadro_selezione_x = riquadro_selezione_y = 300;
    click_where_the_frame_hangs();
    const scatola base = scatola_di(cilindri_3d[static_cast<size_t>(elenco_robot[1].get_parte_base_f())]);
    // The cartesian base's corner lands where the cylindrical base's centre does, at (170, 8): 30
    // + 28 + 112 and 36 - 28.
    EXPECT_DOUBLE_EQ(base.x0, 30 + 28 + 112);
    EXPECT_DOUBLE_EQ(base.y1, 36 - 28);
    const piastra& tonda = piastre[static_cast<size_t>(elenco_robot[2].get_parte_base())];
    EXPECT_DOUBLE_EQ(tonda.get_x(), 30 + 28 + 112);
    EXPECT_DOUBLE_EQ(tonda.get_y(), 36 - 28);
    // After the click no robot waits, the frame is hidden, and the robot made last stays selected.
    EXPECT_EQ(nuovo_robot_cartesiano_da_posare, 0);
    EXPECT_EQ(nuovo_robot_cilindrico_da_posare, 0);
    EXPECT_EQ(robot_cartesiano_in_movimento, 0);
    EXPECT_EQ(riquadro_selezione_visibile, 0);
    EXPECT_EQ(elenco_robot[2].get_selezionato(), 1);
}

TEST_F(RobotDialogs, TheFrameFitsTheRobotAtEveryZoom) {
    struct Caso {
        double fattore;
        int larghezza, altezza;
    };
    // A moving base 3 modules along X and an arm of 3: 168 x 168 pixels at factor 1, each side
    // as the plan draws it and the rim.
    const Caso casi[] = {{1.0, 169, 169}, {0.5, 85, 85},  {0.33, 56, 56},  {2.0, 337, 337},
                         {1.5, 253, 253}, {0.25, 43, 43}, {4.0, 673, 673}, {0.01, 3, 3}};
    // Each side is 168 times the factor plus the rim, to whole pixels: at 0.01 that is 1.68 + 1,
    // expected as 3.
    int n = 0;
    for (const Caso& k : casi) {
        // SetUp empties the store, so each robot lands in slot 1, the robot the frame is computed
        // for.
        SetUp();
        compila_cartesiano();
        cart.nome_cart->setText(QString("R%1").arg(++n));
        cart.okClick(); // the activation sets the factor to 1; the user zooms afterwards
        fattore_zoom_3d = k.fattore;
        // Computes the frame again for robot 1 at the factor just set.
        const dimensioni_riquadro d = riquadro_dispositivo(DispositivoCella::robot_cartesiano, 1);
        EXPECT_EQ(d.larghezza, k.larghezza) << k.fattore;
        EXPECT_EQ(d.altezza, k.altezza) << k.fattore;
        TearDown();
    }
    SetUp();
    compila_cilindrico();
    cil.lun_braccio->setText("6"); // the frame of a cylindrical robot holds its arm, to the left
    cil.OKClick();
    // Six modules plus the rim, 337, by a single module plus the rim, 57.
    EXPECT_EQ(riquadro_selezione_larghezza, 6 * 56 + 1);
    EXPECT_EQ(riquadro_selezione_altezza, 57);
}

TEST_F(RobotDialogs, TheCylindricalRecordKeepsTheActuatorsOfItsMovingAxes) {
    // Slot 2 holds an uninstalled R2 of type "carte", so the new cylindrical R2 clashes with it.
    elenco_robot[2].set_nome_disinstallato("R2");
    elenco_robot[2].set_tipo_disinstallato("carte");
    compila_cilindrico();
    cil.braccio_neg->setEditText(" A- ");
    cil.polso_neg->setEditText("W-");
    cil.dav->setChecked(true);
    cil.corsa_180->setChecked(true);
    cil.rota_anti->setChecked(true);
    cil.corsa_braccio->setText("x2");
    cil.braccio_fisso->setChecked(true);
    cil.polso_fisso->setChecked(true);
    cil.campo_colore->setEditText("Red");
    cil.OKClick();
    ASSERT_TRUE(messaggi.numbers.empty());
    const robot& r = elenco_robot[1];
    // The clash wraps the stored name in one blank on each side, as with the cartesian R1, and the
    // base plate's name takes the padded name too.
    EXPECT_EQ(r.get_nome(), " R2 ");
    EXPECT_EQ(piastre[static_cast<size_t>(r.get_parte_base())].get_numero_moduli(), "base_ R2 ");
    EXPECT_EQ(r.get_tipo(), "cilindrico");
    EXPECT_EQ(r.get_tipo_base(), "mobile");
    EXPECT_EQ(r.get_allineamento_braccio(), "dav");
    // The 180 stroke is stored as 180, the anticlockwise choice as antioraria, and Red by its
    // Italian name.
    EXPECT_EQ(r.get_corsa_base(), 180);
    EXPECT_EQ(r.get_rotazione_base(), "antioraria");
    EXPECT_EQ(r.get_colore(), "Rosso");
    // A fixed arm or wrist has no actuator and no stroke, whatever was typed before it was fixed.
    for (const std::string& a : {r.get_attuatore_braccio_pos(), r.get_attuatore_braccio_neg(),
                                 r.get_attuatore_polso_pos(), r.get_attuatore_polso_neg()})
        EXPECT_EQ(a, "");
    EXPECT_EQ(r.get_corsa_braccio(), 0);
    EXPECT_EQ(r.get_rotazione_polso(), ""); // only a rotating wrist has a sense
    EXPECT_EQ(r.get_x(), -10000);
    // The robot waits for the drop, parked with its base's centre at (-300, -300).
    EXPECT_EQ(nuovo_robot_cilindrico_da_posare, 1);
    EXPECT_EQ(indice_robot_in_movimento, 1);
    const piastra& base = piastre[static_cast<size_t>(r.get_parte_base())];
    EXPECT_DOUBLE_EQ(base.get_x(), -300);
    EXPECT_DOUBLE_EQ(base.get_y(), -300);
    EXPECT_EQ(cilindri_3d[static_cast<size_t>(r.get_parte_braccio())].get_faccia_base(), "");
}

// An arm or wrist fixed after an actuator was typed for it drives nothing, so a run starts.
TEST_F(RobotDialogs, ACylindricalRobotWithAFixedArmAndWristRuns) {
    // X9 and W9 name no cylinder; they go to the arm and wrist, which are fixed before the OK.
    cil.nome_cil->setText("R1");
    const char* pos[] = {"C1", "C2", "X9", "W9", "I1"};
    QComboBox* c[] = {cil.base_pos, cil.mont_pos, cil.braccio_pos, cil.polso_pos, cil.pinze_pos};
    for (int k = 0; k < 5; ++k)
        c[k]->setEditText(pos[k]);
    cil.corsa_braccio->setText("3");
    cil.braccio_fisso->setChecked(true);
    cil.polso_fisso->setChecked(true);
    cil.OKClick();
    ASSERT_TRUE(messaggi.numbers.empty());
    const robot& r = elenco_robot[1];
    EXPECT_EQ(r.get_attuatore_braccio_pos(), "");
    EXPECT_EQ(r.get_attuatore_polso_pos(), "");
    EXPECT_EQ(r.get_corsa_braccio(), 0);
    // The arm box has no actuator face and no stroke length, and the wrist plate names no
    // actuator.
    const cilindro3D& braccio = cilindri_3d[static_cast<size_t>(r.get_parte_braccio())];
    EXPECT_EQ(braccio.get_faccia_base(), "");
    EXPECT_DOUBLE_EQ(braccio.get_misura_1(), 0);
    EXPECT_EQ(piastre[static_cast<size_t>(r.get_parte_polso_r())].get_descrizione_1(), "");
    // With nothing left on the fixed axes, the actuator check before a run returns 0 and shows no
    // message.
    EXPECT_EQ(controlla_attuatori_robot(), 0);
    EXPECT_TRUE(messaggi.numbers.empty());
}

// Cylinders are often numbered "1.0", "2.0": such a cylinder drives a robot axis, and the run
// finds it.
TEST_F(RobotDialogs, ACylinderNumberedWithAFullStopDrivesARobotAxis) {
    // Slot 5 holds a double cylinder named "1.0"; it is accepted for the column and stored
    // unchanged, on the record and on the column box's base face.
    metti_cilindro(5, "1.0", "doppio");
    compila_cartesiano();
    cart.mont_pos->setEditText("1.0");
    cart.okClick();
    ASSERT_TRUE(messaggi.numbers.empty());
    const robot& r = elenco_robot[1];
    EXPECT_EQ(r.get_attuatore_montante_pos(), "1.0");
    EXPECT_EQ(cilindri_3d[static_cast<size_t>(r.get_parte_montante())].get_faccia_base(), "1.0");
}

TEST_F(RobotDialogs, ARefusedOkKeepsWhatWasTyped) {
    compila_cilindrico();
    // Blanks in the gripper actuator count as empty, so the check refuses with 702.
    cil.pinze_pos->setEditText("   ");
    cil.pinze_neg->setEditText("G-");
    cil.B->setChecked(true);
    cil.OKClick();
    EXPECT_EQ(messaggi.numbers, std::vector<int>{702});
    EXPECT_EQ(cil.nome_cil->text(), "R2");
    EXPECT_EQ(cil.pinze_neg->currentText(), "G-");
    EXPECT_TRUE(cil.B->isChecked());
    EXPECT_EQ(elenco_robot[1].get_nome(), "");
    EXPECT_EQ(undo_pending, 0);
}

TEST_F(RobotDialogs, TheClickPutsEveryPartWhereTheFrameStands) {
    // A frame at (300, 300) at zoom level 3 is the cell point (30, 36). The frame holds the base
    // and the arm, as a dragged robot's does: the base lies past an arm of 3 modules that reaches
    // left or up, two modules into the frame, and a base along Y reaches its stroke down.
    struct Caso {
        const char* cosa;
        std::function<void(RobotDialogs&)> scegli;
        bool cilindrico;
        double x, y; // the cartesian base's anchor corner, the cylindrical base's centre
    };
    // Worked for "Y die_des": the base's corner reaches down to 36 + 168 - 56 = 148, the moving
    // base's three modules less one.
    const Caso casi[] = {
        {"X ava_sin", [](RobotDialogs&) {}, false, 30, 36},
        {"X die_des", [](RobotDialogs& t) { t.cart.braccio_die_des->setChecked(true); }, false, 30, 36 + 112},
        {"Y die_des",
         [](RobotDialogs& t) {
             t.cart.base_Y->setChecked(true);
             t.cart.braccio_die_des->setChecked(true);
         },
         false, 30, 36 + 168 - 56},
        {"Y ava_sin", [](RobotDialogs& t) { t.cart.base_Y->setChecked(true); }, false, 30 + 112,
         36 + 168 - 56},
        {"cylindrical", [](RobotDialogs&) {}, true, 30 + 28 + 112, 36 - 28},
    };
    for (const Caso& c : casi) {
        // Each case starts from an empty store and freshly activated forms, so its robot is in
        // slot 1.
        SetUp();
        livello_zoom = 3;
        modo_snap = 1;
        if (c.cilindrico) {
            compila_cilindrico();
            cil.OKClick();
        } else {
            compila_cartesiano();
            c.scegli(*this);
            cart.okClick();
        }
        ASSERT_TRUE(messaggi.numbers.empty()) << c.cosa;
        const robot& r = elenco_robot[1];
        // Where each part stands, parked.
        std::vector<scatola> parcheggiate;
        // The six boxes besides the base, and the wrist plate's fourth point, are recorded while
        // parked, before the click.
        const std::vector<int> scatole = {r.get_parte_montante(), r.get_parte_braccio(),
                                          r.get_parte_polso_p(),  r.get_parte_zeppa(),
                                          r.get_parte_pinza_1(),  r.get_parte_pinza_2()};
        for (int k : scatole)
            parcheggiate.push_back(scatola_di(cilindri_3d[static_cast<size_t>(k)]));
        const punto polso_parcheggiato = piastre[static_cast<size_t>(r.get_parte_polso_r())].get_punto_4();

        riquadro_selezione_x = 300;
        riquadro_selezione_y = 300;
        click_where_the_frame_hangs();
        EXPECT_EQ(nuovo_robot_cartesiano_da_posare + nuovo_robot_cilindrico_da_posare, 0) << c.cosa;
        EXPECT_EQ(indice_robot_cartesiano_da_posare + indice_robot_cilindrico_da_posare, 0) << c.cosa;
        EXPECT_EQ(riquadro_selezione_visibile, 0) << c.cosa;
        // Parked at (-300, -300), the base moved by the same as every other part.
        const double dx = c.x + 300, dy = c.y + 300;
        if (c.cilindrico) {
            const piastra& base = piastre[static_cast<size_t>(r.get_parte_base())];
            EXPECT_DOUBLE_EQ(base.get_x(), c.x) << c.cosa;
            EXPECT_DOUBLE_EQ(base.get_y(), c.y) << c.cosa;
        } else {
            const scatola base = scatola_di(cilindri_3d[static_cast<size_t>(r.get_parte_base_f())]);
            EXPECT_DOUBLE_EQ(base.x0, c.x) << c.cosa;
            EXPECT_DOUBLE_EQ(base.y1, c.y) << c.cosa;
        }
        // Every other part moved with the base.
        for (size_t k = 0; k < scatole.size(); ++k) {
            const scatola ora = scatola_di(cilindri_3d[static_cast<size_t>(scatole[k])]);
            EXPECT_DOUBLE_EQ(ora.x0 - parcheggiate[k].x0, dx) << c.cosa << " part " << k;
            EXPECT_DOUBLE_EQ(ora.y1 - parcheggiate[k].y1, dy) << c.cosa << " part " << k;
            // The click does not change heights.
            EXPECT_DOUBLE_EQ(ora.z0, parcheggiate[k].z0) << c.cosa << " part " << k;
        }
        const punto polso = piastre[static_cast<size_t>(r.get_parte_polso_r())].get_punto_4();
        EXPECT_DOUBLE_EQ(polso.get_x() - polso_parcheggiato.get_x(), dx) << c.cosa;
        EXPECT_DOUBLE_EQ(polso.get_y() - polso_parcheggiato.get_y(), dy) << c.cosa;
        // Drops the frame waits and drags before the next case's SetUp.
        TearDown();
    }
}

} // namespace
