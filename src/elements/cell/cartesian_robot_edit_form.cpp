/*
 * Drives the dialog that edits an installed cartesian robot. A request to edit lives in the shared
 * record modifica_robot_cartesiano, which holds a flag and the robot's index.
 * apri_modifica_cartesiano fills the record and shows the dialog modally. FormActivate reads that
 * robot into the old-value labels and the radio buttons, and FormClose clears the record. The
 * base, upright, arm and pincers choices redraw a preview. The axis type choices enable or disable
 * their stroke fields and actuator lists. OK gathers every field into VociModificaCartesiano and
 * passes it to conferma_modifica_cartesiano, whose answer decides whether the dialog closes.
 */
#include "elements/cell/cartesian_robot_edit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor/picking_records.h"
#include "elements/cell/cylindrical_robot_edit_form.h"
#include "elements/cell/robot_form_parts.h"
#include "elements/form_controls.h"
#include "elements/properties/property_widgets.h"
#include "model/name_checks_cell.h"
#include "model/store.h"
#include "platform/forms/modal.h"

void apri_modifica_cartesiano(int robot) {
    // Index 0 is never accepted, nor anything at or past max_robot; nothing happens either when
    // the dialog object is not available.
    if (robot < 1 || robot >= max_robot || !cartesiano_edit) return;
    const ::robot& r = elenco_robot[static_cast<std::size_t>(robot)];
    // A slot with an empty name counts as empty. A robot of any type other than "cartesiano" is
    // refused here.
    if (r.get_nome().empty() || r.get_tipo() != "cartesiano") return;
    // The record must be filled before show_modal, because FormActivate and OK read the robot's
    // index from it.
    modifica_robot_cartesiano.attiva = 1;
    modifica_robot_cartesiano.indice = robot;
    show_modal(cartesiano_edit);
}

// Serves a pending edit request, and the cartesian one wins when both are set. Each record is
// cleared before opening so the same request cannot fire twice; apri_modifica_cartesiano sets it
// again if it accepts the robot. Returns true whenever a request was pending, even if the robot
// could not then be opened.
bool apri_modifica_robot_richiesta() {
    if (modifica_robot_cartesiano.attiva == 1) {
        const int robot = modifica_robot_cartesiano.indice;
        modifica_robot_cartesiano = {};
        apri_modifica_cartesiano(robot);
        return true;
    }
    if (modifica_robot_cilindrico.attiva == 1) {
        const int robot = modifica_robot_cilindrico.indice;
        modifica_robot_cilindrico = {};
        apri_modifica_cilindrico(robot);
        return true;
    }
    return false;
}

Tcartesiano_edit::Tcartesiano_edit(QWidget* parent)
    : Trobot_edit("cartesiano_edit", 802, 755, " Edit Cartesian Robot ", 154, parent) {
    // The labels of the current-value column are gathered through this alias into
    // etichette_attuale.
    auto& vecchie = etichette_attuale;
    crea_anteprime("Label_attuale_1", "Label_nuovo_1");

    box_config = crea<QGroupBox>(this, "box_config", 8, 146, 292, 206, " Components Settings ");
    // The four boxes of the left column form a 2 by 2 grid: x 6 or 148, y 18 or 110, each 136 by
    // 88. Each holds an old-value label and the pair of radio buttons added by coppia_valore.
    box_base = gruppo_valore(box_config, "box_base", 6, 18, 136, 88, old_allinea_base, "old_allinea_base",
                             "Label_attuale_2", "Label_nuovo_2", vecchie, etichette_nuovo);
    coppia_valore(box_base, base_X, "base_X", base_Y, "base_Y");
    // Base and pincers captions are fixed letters. The upright and arm captions depend on the base
    // alignment and are set by aggiorna_preview_cartesiano.
    base_X->setText("X");
    base_Y->setText("Y");
    box_montante =
        gruppo_valore(box_config, "box_montante", 148, 18, 136, 88, old_allinea_mont, "old_allinea_mont",
                      "Label_attuale_3", "Label_nuovo_3", vecchie, etichette_nuovo);
    coppia_valore(box_montante, monte_sin_dav, "monte_sin_dav", monte_des_die, "monte_des_die");
    box_braccio =
        gruppo_valore(box_config, "box_braccio", 6, 110, 136, 88, old_allinea_braccio, "old_allinea_braccio",
                      "Label_attuale_4", "Label_nuovo_4", vecchie, etichette_nuovo);
    coppia_valore(box_braccio, braccio_ava_sin, "braccio_ava_sin", braccio_die_des, "braccio_die_des");
    box_pinze =
        gruppo_valore(box_config, "box_pinze", 148, 110, 136, 88, old_allinea_pinze, "old_allinea_pinze",
                      "Label_attuale_5", "Label_nuovo_5", vecchie, etichette_nuovo);
    coppia_valore(box_pinze, pinze_A, "pinze_A", pinze_B, "pinze_B");
    pinze_A->setText("A");
    pinze_B->setText("B");

    // The components box ends at y 146 + 206 = 352, so the colour box starts just below it, at
    // 358.
    crea_colore(358, "Label_attuale_6", "Label_nuovo_6");
    box_colore->setTitle(" Color ");

    GroupBox30 = crea<QGroupBox>(this, "GroupBox30", 8, 444, 292, 48);
    elimina_rob_carte = crea<QCheckBox>(GroupBox30, "elimina_rob_carte", 10, 18, 270, 20, "Uninstall Robot");

    // The right column: name, then one row per axis.
    box_nome_2 = crea<QGroupBox>(this, "box_nome_2", 308, 4, 486, 50, " Robot Name ");
    // The name row is built by hand rather than by gruppo_valore, so its old and new labels are
    // pushed here one at a time.
    vecchie.push_back(crea<QLabel>(box_nome_2, "Label42", 8, 22, 36, 16, "Old"));
    old_nome_cart = casella_vecchia(box_nome_2, "old_nome_cart", 44, 20, 190, 21);
    etichette_nuovo.push_back(crea<QLabel>(box_nome_2, "Label47", 244, 22, 34, 16, "New"));
    nome_cart = crea<QLineEdit>(box_nome_2, "nome_cart", 280, 20, 196, 22);

    box_base_2 = crea<QGroupBox>(this, "box_base_2", 308, 58, 486, 108, " Base ");
    GroupBox7 = gruppo_valore(box_base_2, "GroupBox7", 8, 18, 154, 84, old_base_tipo, "old_base_tipo",
                              "Label11", "Label12", vecchie, etichette_nuova);
    coppia_valore(GroupBox7, base_fissa, "base_fissa", base_mobile, "base_mobile");
    GroupBox8 = gruppo_valore(box_base_2, "GroupBox8", 166, 18, 154, 84, old_corsa_base, "old_corsa_base",
                              "Label13", "Label16", vecchie, etichette_nuova);
    corsa_base = nuova_casella(GroupBox8, "corsa_base");
    // The negative-stroke actuators lie outside their rows: kept, never shown.
    crea_attuatori(asse_base, box_base_2, 324, 18, {"Label14", "Label17", "Label15", "Label18"});

    box_braccio_2 = crea<QGroupBox>(this, "box_braccio_2", 308, 170, 486, 196, " Arm ");
    GroupBox12 = gruppo_valore(box_braccio_2, "GroupBox12", 8, 18, 154, 84, old_braccio_tipo,
                               "old_braccio_tipo", "Label20", "Label21", vecchie, etichette_nuovo);
    coppia_valore(GroupBox12, braccio_fisso, "braccio_fisso", braccio_mobile, "braccio_mobile");
    GroupBox13 = gruppo_valore(box_braccio_2, "GroupBox13", 166, 18, 154, 84, old_lunghezza_braccio,
                               "old_lunghezza_braccio", "Label22", "Label23", vecchie, etichette_nuova);
    lunghezza_braccio = nuova_casella(GroupBox13, "lunghezza_braccio");
    GroupBox29 = gruppo_valore(box_braccio_2, "GroupBox29", 324, 18, 154, 84, old_corsa_braccio,
                               "old_corsa_braccio", "Label27", "Label32", vecchie, etichette_nuova);
    corsa_braccio = nuova_casella(GroupBox29, "corsa_braccio");
    crea_attuatori(asse_braccio, box_braccio_2, 8, 106, {"Label24", "Label26", "Label25", "Label28"});

    box_polso_2 = crea<QGroupBox>(this, "box_polso_2", 308, 370, 486, 108, " Wrist ");
    GroupBox17 = gruppo_valore(box_polso_2, "GroupBox17", 8, 18, 154, 84, old_polso_tipo, "old_polso_tipo",
                               "Label29", "Label30", vecchie, etichette_nuovo);
    coppia_valore(GroupBox17, polso_fisso, "polso_fisso", polso_mobile, "polso_mobile");
    GroupBox18 = gruppo_valore(box_polso_2, "GroupBox18", 166, 18, 154, 84, old_verso_polso,
                               "old_verso_polso", "Label31", "Label33", vecchie, etichette_nuova);
    coppia_valore(GroupBox18, polso_ora, "polso_ora", polso_antiora, "polso_antiora");
    crea_attuatori(asse_polso, box_polso_2, 324, 18, {"Label34", "Label35", "Label36", "Label37"});

    box_montante_2 = crea<QGroupBox>(this, "box_montante_2", 308, 482, 170, 108, " Upright ");
    crea_attuatori(asse_montante, box_montante_2, 8, 18, {"Label43", "Label44", "Label45", "Label46"});

    box_pinze_2 = crea<QGroupBox>(this, "box_pinze_2", 484, 482, 170, 108, " Pincers ");
    crea_attuatori(asse_pinze, box_pinze_2, 8, 18, {"Label38", "Label39", "Label40", "Label41"});

    Button_cancel = crea<QPushButton>(this, "Button_cancel", 638, 720, 75, 25, "Cancel");
    OK = crea<QPushButton>(this, "OK", 719, 720, 75, 25, "OK");
    // With auto-default off, neither button becomes the default button when it takes the focus.
    for (QPushButton* b : {OK, Button_cancel})
        b->setAutoDefault(false);

    // The choice handlers are wired through collega_scelte_cartesiano, with the preview redraw as
    // the callback it is given.
    collega_scelte_cartesiano(this, &Tcartesiano_edit::aggiorna_preview_cartesiano);
    on_click(static_cast<QAbstractButton*>(OK), [this] { OKClick(); });
    on_click(static_cast<QAbstractButton*>(Button_cancel), [this] { Button_cancelClick(); });
    centre_on_screen();
}

// Meaningful only while a request is open; once FormClose resets the record, this returns the
// record's default index.
int Tcartesiano_edit::robot_modificato() const {
    return modifica_robot_cartesiano.indice;
}

void Tcartesiano_edit::FormActivate() {
    const int i = robot_modificato();
    // An index out of range returns at once and leaves every field as the last activation left it.
    if (i < 1 || i >= max_robot) return;
    const ::robot& r = elenco_robot[static_cast<std::size_t>(i)];
    metti_didascalie({
        {this, " Modifica Robot Cartesiano ", " Edit Cartesian Robot "},
        {box_base, " Allineamento Base ", " Base Alignment "},
        {box_montante, " Posizione Montante ", " Upright Position "},
        {box_braccio, " Allineamento Braccio ", " Arm Alignment "},
        {box_pinze, " Posizione Pinze ", " Pincers Position "},
        {box_nome_2, " Nome Robot ", " Robot Name "},
        {box_base_2, " Base ", " Base "},
        {box_montante_2, " Montante ", " Upright "},
        {box_braccio_2, " Braccio ", " Arm "},
        {box_polso_2, " Polso ", " Wrist "},
        {box_pinze_2, " Pinze ", " Pincers "},
        {GroupBox7, " Tipo ", " Type "},
        {GroupBox12, " Tipo ", " Type "},
        {GroupBox17, " Tipo ", " Type "},
        {GroupBox29, " Corsa (Max 6 Moduli) ", " Stroke (Max 6 Modules) "},
        {GroupBox8, " Lunghezza (Max 6 Moduli) ", " Length (Max 6 Modules) "},
        {GroupBox13, " Lunghezza (Max 6 Moduli)", " Length (Max 6 Modules) "},
        {GroupBox18, " Corsa Positiva Di 90° ", " 90° Positive Stroke "},
        {base_fissa, "Fissa", "Unmoving"},
        {braccio_fisso, "Fisso", "Unmoving"},
        {polso_fisso, "Fisso", "Unmoving"},
        {base_mobile, "Mobile", "Moving"},
        {braccio_mobile, "Mobile", "Moving"},
        {polso_mobile, "Mobile", "Moving"},
        {polso_ora, "Orario", "Clockwise"},
        {polso_antiora, "Antiorario", "Anticlockwise"},
        {elimina_rob_carte, "Elimina Robot", "Uninstall Robot"},
        {Button_cancel, "Annulla", "Cancel"},
    });
    didascalie_comuni();

    // The robot as it is.
    old_nome_cart->setText(testo_qt(r.get_nome()));
    // The base alignment sets what the upright and arm positions mean. Along X, monte_sin_dav
    // reads Left and braccio_ava_sin reads Ahead; along Y they read Ahead and Left. Any alignment
    // other than "X" is treated as Y, and any upright or arm value other than the first option
    // selects the second one.
    const bool lungo_x = r.get_allineamento_base() == "X";
    (lungo_x ? base_X : base_Y)->setChecked(true);
    old_allinea_base->setText(lungo_x ? "X" : "Y");
    if (r.get_posizione_montante() == "monte_sin_dav") {
        monte_sin_dav->setChecked(true);
        old_allinea_mont->setText(lungo_x ? nella_lingua("Sinistra", "Left")
                                          : nella_lingua("Avanti", "Ahead"));
    } else {
        monte_des_die->setChecked(true);
        old_allinea_mont->setText(lungo_x ? nella_lingua("Destra", "Right")
                                          : nella_lingua("Dietro", "Behind"));
    }
    if (r.get_allineamento_braccio() == "braccio_ava_sin") {
        braccio_ava_sin->setChecked(true);
        old_allinea_braccio->setText(lungo_x ? nella_lingua("Avanti", "Ahead")
                                             : nella_lingua("Sinistra", "Left"));
    } else {
        braccio_die_des->setChecked(true);
        old_allinea_braccio->setText(lungo_x ? nella_lingua("Dietro", "Behind")
                                             : nella_lingua("Destra", "Right"));
    }
    const bool in_A = r.get_posizione_pinze() == "A";
    (in_A ? pinze_A : pinze_B)->setChecked(true);
    old_allinea_pinze->setText(in_A ? "A" : "B");
    const bool base_ferma = r.get_tipo_base() == "fissa";
    old_base_tipo->setText(base_ferma ? nella_lingua("Fissa", "Unmoving") : nella_lingua("Mobile", "Moving"));
    (base_ferma ? base_fissa : base_mobile)->setChecked(true);
    // Stored strokes and lengths pass through moduli_memorizzati before they are shown.
    old_corsa_base->setText(QString::number(moduli_memorizzati(r.get_corsa_base())));
    mostra_attuatori(r);
    const bool braccio_fermo = r.get_tipo_braccio() == "fisso";
    (braccio_fermo ? braccio_fisso : braccio_mobile)->setChecked(true);
    old_braccio_tipo->setText(braccio_fermo ? nella_lingua("Fisso", "Unmoving")
                                            : nella_lingua("Mobile", "Moving"));
    old_lunghezza_braccio->setText(QString::number(moduli_memorizzati(r.get_lunghezza_braccio())));
    old_corsa_braccio->setText(QString::number(moduli_memorizzati(r.get_corsa_braccio())));
    const bool polso_fermo = r.get_tipo_polso() == "fisso";
    (polso_fermo ? polso_fisso : polso_mobile)->setChecked(true);
    old_polso_tipo->setText(polso_fermo ? nella_lingua("Fisso", "Unmoving")
                                        : nella_lingua("Mobile", "Moving"));
    const bool oraria = r.get_rotazione_polso() == "oraria";
    old_verso_polso->setText(oraria ? nella_lingua("Oraria", "Clockwise")
                                    : nella_lingua("Antioraria", "Anticlockwise"));
    (oraria ? polso_ora : polso_antiora)->setChecked(true);

    // Every new value empty: what is not typed stays as it is.
    for (QLineEdit* e : {nome_cart, corsa_base, lunghezza_braccio, corsa_braccio})
        e->clear();
    svuota_attuatori();
    elimina_rob_carte->setChecked(false);

    // The preview is drawn from the radio buttons just set to the robot's values and then copied
    // as the old picture. This must follow those settings, or old_figura would show whatever was
    // checked before.
    mostra_colore(r);
    aggiorna_preview_cartesiano();
    copia_figura(figura, old_figura);
    riempi_attuatori(liste_pos());
    // A fixed wrist is shown with no rotation. Both rotation buttons are unchecked after being set
    // above, so this step has to come after that earlier setChecked.
    if (polso_fermo) {
        old_verso_polso->clear();
        uncheck_all({polso_ora, polso_antiora});
    }
    // Runs after the type radio buttons are set, so the enabled state matches the robot being
    // edited.
    abilita_assi();
    prendi_fuoco->setFocus();
}

void Tcartesiano_edit::abilita_assi() {
    // An axis's stroke field and its two actuator lists can be edited only when that axis is
    // mobile. The wrist has no stroke field; only its actuators and rotation follow its type.
    abilita_campi({corsa_base, base_pos, base_neg}, base_mobile->isChecked());
    abilita_campi({corsa_braccio, braccio_pos, braccio_neg}, braccio_mobile->isChecked());
    abilita_polso(polso_pos, polso_neg, polso_ora, polso_antiora, polso_mobile->isChecked());
}

void Tcartesiano_edit::aggiorna_preview_cartesiano() {
    // When neither base button is checked, the upright and arm captions keep their current text.
    if (base_X->isChecked())
        metti_didascalie({{monte_sin_dav, "Sinistra", "Left"},
                          {monte_des_die, "Destra", "Right"},
                          {braccio_ava_sin, "Avanti", "Ahead"},
                          {braccio_die_des, "Dietro", "Behind"}});
    else if (base_Y->isChecked())
        metti_didascalie({{monte_sin_dav, "Davanti", "Ahead"},
                          {monte_des_die, "Dietro", "Behind"},
                          {braccio_ava_sin, "Sinistra", "Left"},
                          {braccio_die_des, "Destra", "Right"}});
    // A pair with nothing chosen leaves the picture as it is.
    for (auto [a, b] : {std::pair{base_X, base_Y},
                        {monte_sin_dav, monte_des_die},
                        {braccio_ava_sin, braccio_die_des},
                        {pinze_A, pinze_B}})
        if (!a->isChecked() && !b->isChecked()) return;
    // Reached only when all four pairs have a choice.
    mostra_figura(figura, figura_robot_cartesiano(opzioni_di(*this)));
}

// A fixed base gets stroke 1, loses its actuator texts and redraws the picture. The fixed arm
// below gets stroke 0 instead and is not redrawn from its handler.
void Tcartesiano_edit::base_fissaClick() {
    abilita_campi({corsa_base, base_pos, base_neg}, false);
    corsa_base->setText("1");
    base_pos->setEditText(QString());
    base_neg->setEditText(QString());
    aggiorna_preview_cartesiano();
}

void Tcartesiano_edit::base_mobileClick() {
    abilita_campi({corsa_base, base_pos, base_neg}, true);
    // The stroke is cleared, so a new value has to be typed for the mobile base.
    corsa_base->clear();
    aggiorna_preview_cartesiano();
}

void Tcartesiano_edit::braccio_fissoClick() {
    abilita_campi({corsa_braccio, braccio_pos, braccio_neg}, false);
    corsa_braccio->setText("0");
    braccio_pos->setEditText(QString());
    braccio_neg->setEditText(QString());
}

void Tcartesiano_edit::braccio_mobileClick() {
    abilita_campi({corsa_braccio, braccio_pos, braccio_neg}, true);
    corsa_braccio->clear();
}

void Tcartesiano_edit::polso_fissoClick() {
    abilita_polso(polso_pos, polso_neg, polso_ora, polso_antiora, false);
    polso_pos->setEditText(QString());
    polso_neg->setEditText(QString());
}

void Tcartesiano_edit::polso_mobileClick() {
    abilita_polso(polso_pos, polso_neg, polso_ora, polso_antiora, true);
    // A mobile wrist needs a direction, so clockwise is chosen when neither button is checked.
    if (!polso_ora->isChecked() && !polso_antiora->isChecked()) polso_ora->setChecked(true);
}

VociModificaCartesiano Tcartesiano_edit::voci() const {
    VociModificaCartesiano v;
    v.nome = testo_di(nome_cart);
    v.colore = testo_di(campo_colore);
    // Only the opzioni_robot_cartesiano part of v is assigned here; the text fields around it are
    // filled one by one.
    static_cast<opzioni_robot_cartesiano&>(v) = opzioni_di(*this);
    v.corsa_base = testo_di(corsa_base);
    v.lunghezza_braccio = testo_di(lunghezza_braccio);
    v.corsa_braccio = testo_di(corsa_braccio);
    // Collects the new actuator entries from all axes, including the negative-stroke ones that are
    // never shown.
    v.attuatori = attuatori_nuovi();
    v.elimina = elimina_rob_carte->isChecked();
    return v;
}

void Tcartesiano_edit::OKClick() {
    // A refusal keeps the dialog open with what was typed.
    if (conferma_modifica_cartesiano(robot_modificato(), voci())) close();
}

void Tcartesiano_edit::Button_cancelClick() {
    close();
}

void Tcartesiano_edit::FormClose() {
    // Clearing the record on each close, by OK or Cancel, keeps apri_modifica_robot_richiesta from
    // reopening this robot.
    modifica_robot_cartesiano = {};
}
