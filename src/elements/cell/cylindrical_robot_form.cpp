/*
 * Builds the new cylindrical robot dialog once, in the constructor, and ties each control's click
 * to a handler there. Each activation then restores the default choices, sets every caption in the
 * current language, calls riempi_liste and redraws the preview. Shared helpers lay out one
 * actuator row per axis (base, upright, arm, wrist, pincers), 84 pixels apart from y 16 to y 352.
 * The fixed and moving buttons of the arm and wrist enable or disable that axis's stroke and
 * actuator fields. voci() collects every entry, and OKClick passes it to crea_robot_cilindrico,
 * closing the dialog only on a nonzero result.
 */
#include "elements/cell/cylindrical_robot_form.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor/editor_services.h"
#include "elements/cell/robot_form_parts.h"
#include "elements/form_controls.h"
#include "elements/properties/property_widgets.h"
#include "model/store.h"

void nuovo_robot_cilindrico() {
    apri_nuovo_dispositivo(cilindrico_new);
}

Tcilindrico_new::Tcilindrico_new(QWidget* parent)
    : Trobot_new("cilindrico_new", " New Cylindrical Robot ", parent) {
    // The helper fills in box_nome, nome_cil, Panel1 and figura through the slots passed to it.
    // Later code uses nome_cil and figura, so this call must come first.
    crea_nome_e_anteprima(this, "nome_cil", box_nome, nome_cil, Panel1, figura);

    // After the parent and object name, crea takes x, y, width and height inside the parent, then
    // the caption.
    box_componenti = crea<QGroupBox>(this, "box_componenti", 8, 262, 360, 108, " Components Settings ");
    box_braccio = crea<QGroupBox>(box_componenti, "box_braccio", 16, 17, 164, 84, " Arm Alignment ");
    sin = crea<QRadioButton>(box_braccio, "sin", 8, 20, 72, 19, "Left");
    des = crea<QRadioButton>(box_braccio, "des", 84, 20, 72, 19, "Right");
    dav = crea<QRadioButton>(box_braccio, "dav", 8, 48, 72, 19, "Ahead");
    die = crea<QRadioButton>(box_braccio, "die", 84, 48, 72, 19, "Behind");
    box_pinze = crea<QGroupBox>(box_componenti, "box_pinze", 188, 17, 164, 84, " Pincers Position ");
    A = crea<QRadioButton>(box_pinze, "A", 8, 20, 72, 19, "A");
    B = crea<QRadioButton>(box_pinze, "B", 8, 48, 72, 19, "B");

    // The colour box starts at y 374, just below the components box, which ends at 262 + 108 =
    // 370.
    crea_colore(374);

    crea_box_attuatori();
    // The six names and the six slots are taken in the same order: axis box, type box, stroke box,
    // positive box, negative box, negative field. The number is the row's y inside box_attuatori.
    crea_riga_asse(box_attuatori,
                   {"GroupBox9", "GroupBox10", "GroupBox12", "GroupBox13", "base_pos", "base_neg"}, 16,
                   {&GroupBox9, &GroupBox10, &GroupBox12, &GroupBox13, &base_pos, &base_neg});
    GroupBox9->setTitle(" Base ");
    // This replaces the geometry the row helper gave the base's type box, so the rotation pair can
    // sit inside it.
    GroupBox10->setGeometry(8, 16, 136, 58);
    crea_coppia(GroupBox10, rota_oraria, "rota_oraria", rota_anti, "rota_anti");
    GroupBox11 = crea_gruppo_riga(GroupBox9, "GroupBox11", 148, 134);
    crea_coppia(GroupBox11, corsa_90, "corsa_90", corsa_180, "corsa_180");
    // The stroke pair gets its texts here because FormActivate does not re-caption it. "90°" and
    // "180°" therefore read the same in both languages.
    corsa_90->setText("90°");
    corsa_180->setText("180°");

    crea_riga_asse(box_attuatori,
                   {"box_montante", "GroupBox15", "GroupBox17", "GroupBox18", "mont_pos", "mont_neg"}, 100,
                   {&box_montante, &GroupBox15, &GroupBox17, &GroupBox18, &mont_pos, &mont_neg});
    Label1 = crea<QLabel>(GroupBox15, "Label1", 8, 24, 74, 16, "Moving");
    GroupBox16 = crea_gruppo_riga(box_montante, "GroupBox16", 98, 184);
    Label4 = crea<QLabel>(GroupBox16, "Label4", 8, 24, 150, 16, "1 Module");

    crea_riga_asse(box_attuatori,
                   {"box_braccio_2", "GroupBox20", "GroupBox22", "GroupBox23", "braccio_pos", "braccio_neg"},
                   184, {&box_braccio_2, &GroupBox20, &GroupBox22, &GroupBox23, &braccio_pos, &braccio_neg});
    crea_coppia(GroupBox20, braccio_fisso, "braccio_fisso", braccio_mobile, "braccio_mobile");
    GroupBox3 = crea_gruppo_riga(box_braccio_2, "GroupBox3", 98, 90);
    lun_braccio = crea<QLineEdit>(GroupBox3, "lun_braccio", 8, 16, 74, 22);
    Label2 = crea<QLabel>(GroupBox3, "Label2", 6, 39, 82, 16, "Max 6 Modules");
    GroupBox21 = crea_gruppo_riga(box_braccio_2, "GroupBox21", 192, 90);
    corsa_braccio = crea<QLineEdit>(GroupBox21, "corsa_braccio", 8, 16, 74, 22);
    Label3 = crea<QLabel>(GroupBox21, "Label3", 6, 39, 82, 16, "Max 6 Modules");
    // The form's own values; only the user changes them afterwards.
    lun_braccio->setText("3");
    corsa_braccio->setText("2");

    crea_riga_asse(box_attuatori,
                   {"box_polso", "GroupBox25", "GroupBox27", "GroupBox28", "polso_pos", "polso_neg"}, 268,
                   {&box_polso, &GroupBox25, &GroupBox27, &GroupBox28, &polso_pos, &polso_neg});
    crea_coppia(GroupBox25, polso_fisso, "polso_fisso", polso_mobile, "polso_mobile");
    GroupBox26 = crea_gruppo_riga(box_polso, "GroupBox26", 98, 184);
    crea_coppia(GroupBox26, polso_ora, "polso_ora", polso_antiora, "polso_antiora");

    // The pincers row passes nullptr for its type box, so that row has no type group. No stroke
    // group is added to it either.
    crea_riga_asse(box_attuatori,
                   {"box_pinze_2", nullptr, "GroupBox32", "GroupBox33", "pinze_pos", "pinze_neg"}, 352,
                   {&box_pinze_2, nullptr, &GroupBox32, &GroupBox33, &pinze_pos, &pinze_neg});

    crea_pulsanti("OK", OK);

    // Arm alignment and pincer position change the preview, so any of these six buttons redraws
    // it.
    for (QRadioButton* r : {sin, des, dav, die, A, B})
        on_click(r, [this] { aggiorna_figura_cilindrico(); });
    on_click(braccio_fisso, [this] { braccio_fissoClick(); });
    on_click(braccio_mobile, [this] { braccio_mobileClick(); });
    on_click(polso_fisso, [this] { polso_fissoClick(); });
    on_click(polso_mobile, [this] { polso_mobileClick(); });
    on_click(static_cast<QAbstractButton*>(OK), [this] { OKClick(); });
    on_click(static_cast<QAbstractButton*>(cancel), [this] { cancelClick(); });
}

void Tcilindrico_new::FormActivate() {
    inizia_attivazione(nome_cil, liste_pos(), liste_neg());
    // The defaults are set again every time the dialog opens, whatever the previous use left
    // checked.
    for (QRadioButton* r : {A, sin, rota_oraria, corsa_90, braccio_mobile, polso_mobile, polso_ora})
        r->setChecked(true);
    // Each entry gives a widget, its Italian text and its English text. metti_didascalie applies
    // the text for the current language.
    metti_didascalie({
        {this, " Nuovo Robot Cilindrico ", " New Cylindrical Robot "},
        {Label2, "Max 6 Moduli", "Max 6 Modules"},
        {Label3, "Max 6 Moduli", "Max 6 Modules"},
        {sin, "Sinistra", "Left"},
        {des, "Destra", "Right"},
        {dav, "Davanti", "Ahead"},
        {die, "Dietro", "Behind"},
        {box_nome, " Nome Robot ", " Robot Name "},
        {box_componenti, " Configurazione Componenti ", " Components Settings "},
        {box_braccio, " Allineamento Braccio ", " Arm Alignment "},
        {box_pinze, " Posizione Pinze ", " Pincers Position "},
        {box_braccio_2, " Braccio ", " Arm "},
        {box_pinze_2, " Pinze ", " Pincers "},
        {box_montante, " Montante ", " Upright "},
        {box_polso, " Polso ", " Wrist "},
        {box_attuatori, " Componenti ", " Components "},
        {box_colore, " Colore ", " Color "},
        {GroupBox15, " Tipo ", " Type "},
        {GroupBox20, " Tipo ", " Type "},
        {GroupBox25, " Tipo ", " Type "},
        {GroupBox11, " Corsa ", " Stroke "},
        {GroupBox16, " Corsa ", " Stroke "},
        {GroupBox21, " Corsa ", " Stroke "},
        {GroupBox3, " Lunghezza ", " Length "},
        {GroupBox10, " Rotazione Positiva ", " Positive Rotation "},
        {GroupBox26, " Corsa Di 90° ", " 90° Rotative Stroke "},
        {cancel, " Annulla ", " Cancel "},
        {rota_oraria, "Oraria", "Clockwise"},
        {polso_ora, "Oraria", "Clockwise"},
        {rota_anti, "Antioraria", "Anticlockwise"},
        {polso_antiora, "Antioraria", "Anticlockwise"},
        {braccio_fisso, "Fisso", "Unmoving"},
        {polso_fisso, "Fisso", "Unmoving"},
        {braccio_mobile, "Mobile", "Moving"},
        {polso_mobile, "Mobile", "Moving"},
        {Label1, "Mobile", "Moving"},
        {Label4, "1 Modulo", "1 Module"},
    });
    // The first list holds the positive actuator boxes and the second the negative ones, one per
    // axis row from base to pincers.
    didascalie_attuatori({GroupBox12, GroupBox17, GroupBox22, GroupBox27, GroupBox32},
                         {GroupBox13, GroupBox18, GroupBox23, GroupBox28, GroupBox33});
    // The lists are filled after inizia_attivazione has received them through liste_pos() and
    // liste_neg().
    riempi_liste();
    // Drawn after the defaults are checked, so the preview shows the robot as the form now stands.
    aggiorna_figura_cilindrico();
    prendi_fuoco->setFocus();
}

void Tcilindrico_new::aggiorna_figura_cilindrico() {
    // Reads the form's current choices from *this and draws them into the preview panel.
    mostra_figura_cilindrico(*this, figura);
}

void Tcilindrico_new::braccio_fissoClick() {
    // A fixed arm has no stroke, so its stroke entry and both actuator fields are disabled. The
    // length entry stays editable.
    abilita_campi({corsa_braccio, braccio_pos, braccio_neg}, false);
}

void Tcilindrico_new::braccio_mobileClick() {
    abilita_campi({corsa_braccio, braccio_pos, braccio_neg}, true);
}

void Tcilindrico_new::polso_fissoClick() {
    // Unlike the arm, the wrist helper also switches the wrist's clockwise and anticlockwise pair.
    abilita_polso(polso_pos, polso_neg, polso_ora, polso_antiora, false);
}

void Tcilindrico_new::polso_mobileClick() {
    abilita_polso(polso_pos, polso_neg, polso_ora, polso_antiora, true);
}

VociRobotCilindrico Tcilindrico_new::voci() const {
    VociRobotCilindrico v;
    v.nome = testo_di(nome_cil);
    v.colore = testo_di(campo_colore);
    // Assigns only the opzioni_robot_cilindrico base part of v, taken from the form's radio
    // choices.
    static_cast<opzioni_robot_cilindrico&>(v) = opzioni_cilindrico_di(*this);
    v.lun_braccio = testo_di(lun_braccio);
    v.corsa_braccio = testo_di(corsa_braccio);
    // Positive and negative actuators are paired by axis row, in the order of the two lists.
    v.attuatori = attuatori_di(liste_pos(), liste_neg());
    return v;
}

void Tcilindrico_new::OKClick() {
    editor_services().passa_a_vista_3d(); // a cell dialog's OK shows the cell first
    // A zero result means the robot was refused or not built, so the dialog stays open with the
    // user's entries intact.
    if (crea_robot_cilindrico(voci()) == 0) return;
    hide();
}

void Tcilindrico_new::cancelClick() {
    // Cancel only hides the dialog. The next FormActivate restores the default choices.
    hide();
}
