/*
 * Edits one placed cylindrical robot. apri_modifica_cilindrico checks the index and kind, records
 * them in modifica_robot_cilindrico and shows the dialog modally. FormActivate reads that record,
 * shows each stored setting read-only in an old field, checks the matching choice and leaves every
 * new entry empty. The layout parts, actuators, colour and preview come from the Trobot_edit base
 * and shared helpers. OK hands the index and voci() to conferma_modifica_cilindrico, and FormClose
 * resets the record.
 */
#include "elements/cell/cylindrical_robot_edit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor/picking_records.h"
#include "elements/cell/robot_form_parts.h"
#include "elements/form_controls.h"
#include "elements/properties/property_widgets.h"
#include "model/name_checks_cell.h"
#include "model/store.h"
#include "platform/forms/modal.h"

// Valid indexes run from 1 to max_robot - 1; an empty slot or a robot of another type opens
// nothing. The record is set before show_modal because FormActivate takes the index from it.
void apri_modifica_cilindrico(int robot) {
    if (robot < 1 || robot >= max_robot || !cilindrico_edit) return;
    const ::robot& r = elenco_robot[static_cast<std::size_t>(robot)];
    if (r.get_nome().empty() || r.get_tipo() != "cilindrico") return;
    modifica_robot_cilindrico.attiva = 1;
    modifica_robot_cilindrico.indice = robot;
    show_modal(cilindrico_edit);
}

Tcilindrico_edit::Tcilindrico_edit(QWidget* parent)
    : Trobot_edit("cilindrico_edit", 777, 768, " Edit Cylindrical Robot ", 146, parent) {
    // An alias, so every label pushed onto vecchie lands in the etichette_attuale member.
    auto& vecchie = etichette_attuale;
    crea_anteprime("Label1", "Label2");

    // Left column: arm alignment, pincer position, then colour and the uninstall box below.
    box_config = crea<QGroupBox>(this, "box_config", 8, 146, 292, 150, " Components Settings ");
    box_all_braccio = gruppo_valore(box_config, "box_all_braccio", 6, 18, 136, 124, old_all_braccio,
                                    "old_all_braccio", "Label3", "Label4", vecchie, etichette_nuovo);
    // dav and die are moved after coppia_valore places the pair, into the same box at 44,80 and
    // 44,98.
    coppia_valore(box_all_braccio, sin, "sin", des, "des");
    coppia_valore(box_all_braccio, dav, "dav", die, "die");
    dav->move(44, 80);
    die->move(44, 98);
    box_pos_pin = gruppo_valore(box_config, "box_pos_pin", 148, 18, 136, 88, old_pos_pinze, "old_pos_pinze",
                                "Label5", "Label6", vecchie, etichette_nuova);
    coppia_valore(box_pos_pin, A, "A", B, "B");
    A->setText("A");
    B->setText("B");

    crea_colore(302, "Label7", "Label8");

    GroupBox4 = crea<QGroupBox>(this, "GroupBox4", 8, 388, 292, 48);
    elimina_rob_cili = crea<QCheckBox>(GroupBox4, "elimina_rob_cili", 10, 18, 270, 20, "Uninstall Robot");

    // The right column: name, then one row per axis.
    box_nome = crea<QGroupBox>(this, "box_nome", 308, 4, 461, 50, " Name ");
    vecchie.push_back(crea<QLabel>(box_nome, "Label11", 8, 22, 36, 16, "Old"));
    old_nome_cil = casella_vecchia(box_nome, "old_nome_cil", 44, 20, 180, 21);
    etichette_nuovo.push_back(crea<QLabel>(box_nome, "Label17", 232, 22, 34, 16, "New"));
    nome_cil = crea<QLineEdit>(box_nome, "nome_cil", 268, 20, 185, 22);

    box_base = crea<QGroupBox>(this, "box_base", 308, 58, 461, 108, " Base ");
    rotazio_pos = gruppo_valore(box_base, "rotazio_pos", 8, 18, 146, 84, old_rot_base, "old_rot_base",
                                "Label13", "Label12", vecchie, etichette_nuova);
    coppia_valore(rotazio_pos, rota_oraria, "rota_oraria", rota_anti, "rota_anti");
    corsa_base = gruppo_valore(box_base, "corsa_base", 158, 18, 146, 84, old_corsa_base, "old_corsa_base",
                               "Label14", "Label16", vecchie, etichette_nuova);
    coppia_valore(corsa_base, corsa_90, "corsa_90", corsa_180, "corsa_180");
    corsa_90->setText(QString::fromUtf8("90°"));
    corsa_180->setText(QString::fromUtf8("180°"));
    // The negative-stroke actuators lie outside their rows: kept, never shown.
    crea_attuatori(asse_base, box_base, 308, 18, {"Label15", "Label18", "Label20", "Label21"});

    box_braccio = crea<QGroupBox>(this, "box_braccio", 308, 170, 461, 196, " Arm ");
    tipo_braccio = gruppo_valore(box_braccio, "tipo_braccio", 8, 18, 146, 84, old_tipo_braccio,
                                 "old_tipo_braccio", "Label22", "Label26", vecchie, etichette_nuovo);
    coppia_valore(tipo_braccio, braccio_fisso, "braccio_fisso", braccio_mobile, "braccio_mobile");
    lun_braccio = gruppo_valore(box_braccio, "lun_braccio", 158, 18, 146, 84, old_dim_braccio,
                                "old_dim_braccio", "Label25", "Label23", vecchie, etichette_nuova);
    dim_braccio = nuova_casella(lun_braccio, "dim_braccio");
    box_corsa_braccio = gruppo_valore(box_braccio, "box_corsa_braccio", 308, 18, 146, 84, old_corsa_braccio,
                                      "old_corsa_braccio", "Label27", "Label32", vecchie, etichette_nuova);
    corsa_braccio = nuova_casella(box_corsa_braccio, "corsa_braccio");
    Label9 = crea<QLabel>(box_braccio, "Label9", 166, 104, 138, 16, "Max 6 Modules");
    Label10 = crea<QLabel>(box_braccio, "Label10", 316, 104, 138, 16, "Max 6 Modules");
    crea_attuatori(asse_braccio, box_braccio, 8, 106, {"Label29", "Label28", "Label31", "Label30"});

    box_polso = crea<QGroupBox>(this, "box_polso", 308, 370, 461, 108, " Wrist ");
    polso_tipo = gruppo_valore(box_polso, "polso_tipo", 8, 18, 146, 84, old_tipo_polso, "old_tipo_polso",
                               "Label34", "Label35", vecchie, etichette_nuovo);
    coppia_valore(polso_tipo, polso_fisso, "polso_fisso", polso_mobile, "polso_mobile");
    corsa_positiva_di_90 = gruppo_valore(box_polso, "corsa_positiva_di_90", 158, 18, 146, 84, old_corsa_polso,
                                         "old_corsa_polso", "Label36", "Label37", vecchie, etichette_nuova);
    coppia_valore(corsa_positiva_di_90, polso_ora, "polso_ora", polso_antiora, "polso_antiora");
    crea_attuatori(asse_polso, box_polso, 308, 18, {"Label38", "Label39", "Label40", "Label41"});

    box_montante = crea<QGroupBox>(this, "box_montante", 308, 482, 162, 108, " Upright ");
    crea_attuatori(asse_montante, box_montante, 8, 18, {"Label42", "Label44", "Label43", "Label46"});

    box_pinze = crea<QGroupBox>(this, "box_pinze", 478, 482, 162, 108, " Pincers ");
    crea_attuatori(asse_pinze, box_pinze, 8, 18, {"Label45", "Label47", "Label48", "Label49"});

    cancel = crea<QPushButton>(this, "cancel", 613, 735, 75, 25, "Cancel");
    Button2 = crea<QPushButton>(this, "Button2", 694, 735, 75, 25, "OK");
    for (QPushButton* b : {Button2, cancel})
        b->setAutoDefault(false);

    // Alignment and pincer choices change the preview, so each of those clicks redraws it.
    for (QRadioButton* r : {sin, des, dav, die, A, B})
        on_click(r, [this] { aggiorna_preview_cilindrico(); });
    on_click(braccio_fisso, [this] { braccio_fissoClick(); });
    on_click(braccio_mobile, [this] { braccio_mobileClick(); });
    on_click(polso_fisso, [this] { aggiorna_polso_cilindrico(); });
    on_click(polso_mobile, [this] { aggiorna_polso_cilindrico(); });
    on_click(static_cast<QAbstractButton*>(Button2), [this] { Button2Click(); });
    on_click(static_cast<QAbstractButton*>(cancel), [this] { cancelClick(); });
    centre_on_screen();
}

// The index comes from the shared record written by apri_modifica_cilindrico, not from anything
// the dialog holds.
int Tcilindrico_edit::robot_modificato() const {
    return modifica_robot_cilindrico.indice;
}

void Tcilindrico_edit::FormActivate() {
    const int i = robot_modificato();
    // An index out of range returns at once, leaving the controls as the last showing left them.
    if (i < 1 || i >= max_robot) return;
    const ::robot& r = elenco_robot[static_cast<std::size_t>(i)];
    metti_didascalie({
        {this, " Modifica Robot Cilindrico", " Edit Cylindrical Robot"},
        {cancel, "Annulla", "Cancel"},
        {Label9, "Max 6 Moduli", "Max 6 Modules"},
        {Label10, "Max 6 Moduli", "Max 6 Modules"},
        {elimina_rob_cili, "Disinstalla Robot", "Uninstall Robot"},
        {box_all_braccio, " Allineamento Braccio ", " Arm Alignment "},
        {box_pos_pin, " Posizione Pinze ", " Pincers Position "},
        {box_nome, " Nome Robot ", " Name "},
        {box_base, " Base ", " Base "},
        {box_braccio, " Braccio ", " Arm "},
        {box_polso, " Polso ", " Wrist "},
        {box_montante, " Montante ", " Upright "},
        {box_pinze, " Pinze ", " Pincers "},
        {sin, " Sinistra ", " Left "},
        {des, " Destra ", " Right "},
        {dav, " Avanti ", " Ahead "},
        {die, " Dietro ", " Behind "},
        {rota_oraria, " Oraria ", " Clockwise "},
        {rota_anti, " Antioraria ", " Anticlockwise "},
        {braccio_fisso, " Fisso ", " Unmoving "},
        {polso_fisso, " Fisso ", " Unmoving "},
        {braccio_mobile, " Mobile ", " Moving "},
        {polso_mobile, " Mobile ", " Moving "},
        {polso_ora, " Orario ", " Clockwise "},
        {polso_antiora, " Antiorario ", " Anticlockwise "},
        {rotazio_pos, " Rotazione Positiva ", " Positive Rotation "},
        {corsa_base, " Corsa ", " Stroke "},
        {box_corsa_braccio, " Corsa ", " Stroke "},
        {tipo_braccio, " Tipo ", " Type "},
        {polso_tipo, " Tipo ", " Type "},
        {lun_braccio, " Lunghezza ", " Length "},
        {corsa_positiva_di_90, " Rotazione Positiva Di 90° ", " 90° Positive Rotation "},
    });
    didascalie_comuni();

    // Every new value empty: what is not typed stays as it is.
    for (QLineEdit* e : {nome_cil, dim_braccio, corsa_braccio})
        e->clear();
    svuota_attuatori();
    elimina_rob_cili->setChecked(false);

    // The robot as it is, each choice checked at its current setting.
    old_nome_cil->setText(testo_qt(r.get_nome()));
    const std::string& lato = r.get_allineamento_braccio();
    struct Lato {
        const char* tag;
        QRadioButton* scelta;
        const char *italiano, *inglese;
    };
    const Lato lati[] = {{"sin", sin, "Sinistra", "Left"},
                         {"des", des, "Destra", "Right"},
                         {"dav", dav, "Davanti", "Ahead"},
                         {"die", die, "Dietro", "Behind"}};
    // A side none of the four checks nothing: OK then keeps the stored one.
    uncheck_all({sin, des, dav, die});
    // The stored tag picks one row, e.g. "dav" checks dav and shows "Davanti" or "Ahead" by
    // language.
    for (const Lato& l : lati)
        if (lato == l.tag) {
            l.scelta->setChecked(true);
            old_all_braccio->setText(nella_lingua(l.italiano, l.inglese));
        }
    // Anything other than "A" shows and checks B.
    const bool in_A = r.get_posizione_pinze() == "A";
    (in_A ? A : B)->setChecked(true);
    old_pos_pinze->setText(in_A ? "A" : "B");
    // Only a stored stroke of exactly 90 shows as 90; any other value shows and checks 180.
    const bool novanta = r.get_corsa_base() == 90;
    (novanta ? corsa_90 : corsa_180)->setChecked(true);
    old_corsa_base->setText(novanta ? "90" : "180");
    // Only "oraria" counts as clockwise; any other value shows as anticlockwise.
    const bool oraria = r.get_rotazione_base() == "oraria";
    (oraria ? rota_oraria : rota_anti)->setChecked(true);
    old_rot_base->setText(oraria ? nella_lingua("Oraria", "Clockwise")
                                 : nella_lingua("Antioraria", "Anticlockwise"));
    mostra_attuatori(r);
    const bool braccio_fermo = r.get_tipo_braccio() == "fisso";
    (braccio_fermo ? braccio_fisso : braccio_mobile)->setChecked(true);
    old_tipo_braccio->setText(braccio_fermo ? nella_lingua("Fisso", "Unmoving")
                                            : nella_lingua("Mobile", "Moving"));
    // Length and stroke are shown as module counts through moduli_memorizzati.
    old_dim_braccio->setText(QString::number(moduli_memorizzati(r.get_lunghezza_braccio())));
    old_corsa_braccio->setText(QString::number(moduli_memorizzati(r.get_corsa_braccio())));
    const bool polso_fermo = r.get_tipo_polso() == "fisso";
    (polso_fermo ? polso_fisso : polso_mobile)->setChecked(true);
    old_tipo_polso->setText(polso_fermo ? nella_lingua("Fisso", "Unmoving")
                                        : nella_lingua("Mobile", "Moving"));
    const bool polso_orario = r.get_rotazione_polso() == "oraria";
    (polso_orario ? polso_ora : polso_antiora)->setChecked(true);
    old_corsa_polso->setText(polso_orario ? nella_lingua("Oraria", "Clockwise")
                                          : nella_lingua("Antioraria", "Anticlockwise"));

    mostra_colore(r);
    // The checks above already mirror the stored robot, so the preview drawn here is the robot as
    // it is; copying it into old_figura fixes that picture before any choice changes figura.
    aggiorna_preview_cilindrico();
    copia_figura(figura, old_figura);
    riempi_attuatori(liste_pos());

    // The arm stroke and its actuator entry are only open for a moving arm; a fixed arm also has
    // no old stroke to show.
    abilita_campi({corsa_braccio, braccio_pos}, !braccio_fermo);
    if (braccio_fermo) old_corsa_braccio->clear();
    // Runs after the wrist choice is checked, so the wrist entries open or close to match it.
    aggiorna_polso_cilindrico();
    if (polso_fermo) {
        old_corsa_polso->clear();
        old_polso_pos->clear();
    }
    prendi_fuoco->setFocus();
}

void Tcilindrico_edit::aggiorna_preview_cilindrico() {
    mostra_figura_cilindrico(*this, figura);
}

// A fixed wrist closes the wrist entries and empties the positive actuator text; with neither
// choice checked nothing changes.
void Tcilindrico_edit::aggiorna_polso_cilindrico() {
    if (polso_fisso->isChecked()) {
        abilita_polso(polso_pos, polso_neg, polso_ora, polso_antiora, false);
        polso_pos->setEditText(QString());
    } else if (polso_mobile->isChecked()) {
        abilita_polso(polso_pos, polso_neg, polso_ora, polso_antiora, true);
    }
}

// The typed stroke is emptied as well as closed, so voci() passes no new stroke for a fixed arm.
void Tcilindrico_edit::braccio_fissoClick() {
    corsa_braccio->clear();
    abilita_campi({corsa_braccio, braccio_pos}, false);
}

void Tcilindrico_edit::braccio_mobileClick() {
    abilita_campi({corsa_braccio, braccio_pos}, true);
}

VociModificaCilindrico Tcilindrico_edit::voci() const {
    VociModificaCilindrico v;
    v.nome = testo_di(nome_cil);
    v.colore = testo_di(campo_colore);
    // Assigning through the base reference writes only the opzioni_robot_cilindrico part, so the
    // name and colour set just above are kept.
    static_cast<opzioni_robot_cilindrico&>(v) = opzioni_cilindrico_di(*this);
    v.lunghezza_braccio = testo_di(dim_braccio);
    v.corsa_braccio = testo_di(corsa_braccio);
    v.attuatori = attuatori_nuovi();
    v.elimina = elimina_rob_cili->isChecked();
    return v;
}

void Tcilindrico_edit::Button2Click() {
    // A refusal keeps the dialog open with what was typed.
    if (conferma_modifica_cilindrico(robot_modificato(), voci())) close();
}

void Tcilindrico_edit::cancelClick() {
    close();
}

// Resets the record on every close, OK or Cancel, so the index does not outlast the dialog.
void Tcilindrico_edit::FormClose() {
    modifica_robot_cilindrico = {};
}
