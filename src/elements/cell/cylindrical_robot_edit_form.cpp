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

void apri_modifica_cilindrico(int robot) {
    if (robot < 1 || robot >= max_robot || !cilindrico_edit) return;
    const ::robot& r = elenco_robot[static_cast<std::size_t>(robot)];
    if (r.get_nome().empty() || r.get_tipo() != "cilindrico") return;
    modifica_robot_cilindrico.attiva = 1;
    modifica_robot_cilindrico.indice = robot;
    show_modal(cilindrico_edit);
}

Tcilindrico_edit::Tcilindrico_edit(QWidget* parent) : Form("cilindrico_edit", parent) {
    setFixedSize(777, 768);
    setWindowTitle(" Edit Cylindrical Robot ");
    prendi_fuoco = crea<QPushButton>(this, "prendi_fuoco", -200, -200, 75, 25); // only holds the focus
    auto& vecchie = etichette_attuale;

    // The previews: the robot as it is and as it will be.
    vecchie.push_back(crea<QLabel>(this, "Label1", 8, 4, 142, 16, "Old"));
    Panel1 = crea<QFrame>(this, "Panel1", 8, 20, 142, 120);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    old_figura = crea<QLabel>(Panel1, "old_figura", 2, 2, 138, 116);
    etichette_nuovo.push_back(crea<QLabel>(this, "Label2", 158, 4, 142, 16, "New"));
    Panel2 = crea<QFrame>(this, "Panel2", 158, 20, 142, 120);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    figura = crea<QLabel>(Panel2, "figura", 2, 2, 138, 116);
    for (QLabel* l : {old_figura, figura})
        l->setAlignment(Qt::AlignCenter);

    box_config = crea<QGroupBox>(this, "box_config", 8, 146, 292, 150, " Components Settings ");
    box_all_braccio = gruppo_valore(box_config, "box_all_braccio", 6, 18, 136, 124, old_all_braccio,
                                    "old_all_braccio", "Label3", "Label4", vecchie, etichette_nuovo);
    coppia_valore(box_all_braccio, sin, "sin", des, "des");
    coppia_valore(box_all_braccio, dav, "dav", die, "die");
    dav->move(44, 80);
    die->move(44, 98);
    box_pos_pin = gruppo_valore(box_config, "box_pos_pin", 148, 18, 136, 88, old_pos_pinze, "old_pos_pinze",
                                "Label5", "Label6", vecchie, etichette_nuova);
    coppia_valore(box_pos_pin, A, "A", B, "B");
    A->setText("A");
    B->setText("B");

    box_colore = gruppo_valore(this, "box_colore", 8, 302, 292, 80, old_campo_colore, "old_campo_colore",
                               "Label7", "Label8", vecchie, etichette_nuovo);
    campo_colore = nuova_lista(box_colore, "campo_colore");
    campo_colore->setMaxVisibleItems(10);

    GroupBox4 = crea<QGroupBox>(this, "GroupBox4", 8, 388, 292, 48);
    elimina_rob_cili = crea<QCheckBox>(GroupBox4, "elimina_rob_cili", 10, 18, 270, 20, "Uninstall Robot");

    // The right column: name, then one row per axis.
    box_nome = crea<QGroupBox>(this, "box_nome", 308, 4, 461, 50, " Name ");
    vecchie.push_back(crea<QLabel>(box_nome, "Label11", 8, 22, 34, 16, "Old"));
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
    GroupBox9 = gruppo_valore(box_base, "GroupBox9", 308, 18, 146, 84, old_base_pos, "old_base_pos",
                              "Label15", "Label18", vecchie, etichette_nuovo);
    base_pos = nuova_lista(GroupBox9, "base_pos");
    // The negative-stroke actuators lie outside their rows: kept, never shown.
    GroupBox10 = gruppo_valore(box_base, "GroupBox10", 8, 300, 146, 84, old_base_neg, "old_base_neg",
                               "Label20", "Label21", vecchie, etichette_nuovo);
    base_neg = nuova_lista(GroupBox10, "base_neg");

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
    GroupBox14 = gruppo_valore(box_braccio, "GroupBox14", 8, 106, 146, 84, old_braccio_pos, "old_braccio_pos",
                               "Label29", "Label28", vecchie, etichette_nuovo);
    braccio_pos = nuova_lista(GroupBox14, "braccio_pos");
    GroupBox15 = gruppo_valore(box_braccio, "GroupBox15", 8, 400, 146, 84, old_braccio_neg, "old_braccio_neg",
                               "Label31", "Label30", vecchie, etichette_nuovo);
    braccio_neg = nuova_lista(GroupBox15, "braccio_neg");

    box_polso = crea<QGroupBox>(this, "box_polso", 308, 370, 461, 108, " Wrist ");
    polso_tipo = gruppo_valore(box_polso, "polso_tipo", 8, 18, 146, 84, old_tipo_polso, "old_tipo_polso",
                               "Label34", "Label35", vecchie, etichette_nuovo);
    coppia_valore(polso_tipo, polso_fisso, "polso_fisso", polso_mobile, "polso_mobile");
    corsa_positiva_di_90 = gruppo_valore(box_polso, "corsa_positiva_di_90", 158, 18, 146, 84, old_corsa_polso,
                                         "old_corsa_polso", "Label36", "Label37", vecchie, etichette_nuova);
    coppia_valore(corsa_positiva_di_90, polso_ora, "polso_ora", polso_antiora, "polso_antiora");
    GroupBox19 = gruppo_valore(box_polso, "GroupBox19", 308, 18, 146, 84, old_polso_pos, "old_polso_pos",
                               "Label38", "Label39", vecchie, etichette_nuovo);
    polso_pos = nuova_lista(GroupBox19, "polso_pos");
    GroupBox20 = gruppo_valore(box_polso, "GroupBox20", 8, 300, 146, 84, old_polso_neg, "old_polso_neg",
                               "Label40", "Label41", vecchie, etichette_nuovo);
    polso_neg = nuova_lista(GroupBox20, "polso_neg");

    box_montante = crea<QGroupBox>(this, "box_montante", 308, 482, 162, 108, " Upright ");
    GroupBox24 = gruppo_valore(box_montante, "GroupBox24", 8, 18, 146, 84, old_mont_pos, "old_mont_pos",
                               "Label42", "Label44", vecchie, etichette_nuovo);
    mont_pos = nuova_lista(GroupBox24, "mont_pos");
    GroupBox25 = gruppo_valore(box_montante, "GroupBox25", 8, 300, 146, 84, old_mont_neg, "old_mont_neg",
                               "Label43", "Label46", vecchie, etichette_nuovo);
    mont_neg = nuova_casella(GroupBox25, "mont_neg");

    box_pinze = crea<QGroupBox>(this, "box_pinze", 478, 482, 162, 108, " Pincers ");
    GroupBox23 = gruppo_valore(box_pinze, "GroupBox23", 8, 18, 146, 84, old_pinze_pos, "old_pinze_pos",
                               "Label45", "Label47", vecchie, etichette_nuovo);
    pinze_pos = nuova_lista(GroupBox23, "pinze_pos");
    GroupBox26 = gruppo_valore(box_pinze, "GroupBox26", 8, 300, 146, 84, old_pinze_neg, "old_pinze_neg",
                               "Label48", "Label49", vecchie, etichette_nuovo);
    pinze_neg = nuova_lista(GroupBox26, "pinze_neg");

    cancel = crea<QPushButton>(this, "cancel", 613, 735, 75, 25, "Cancel");
    Button2 = crea<QPushButton>(this, "Button2", 694, 735, 75, 25, "OK");
    for (QPushButton* b : {Button2, cancel})
        b->setAutoDefault(false);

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

int Tcilindrico_edit::robot_modificato() const {
    return modifica_robot_cilindrico.indice;
}

void Tcilindrico_edit::FormActivate() {
    const int i = robot_modificato();
    if (i < 1 || i >= max_robot) return;
    const ::robot& r = elenco_robot[static_cast<std::size_t>(i)];
    metti_didascalie({
        {this, " Modifica Robot Cilindrico", " Edit Cylindrical Robot"},
        {cancel, "Annulla", "Cancel"},
        {Label9, "Max 6 Moduli", "Max 6 Modules"},
        {Label10, "Max 6 Moduli", "Max 6 Modules"},
        {elimina_rob_cili, "Disinstalla Robot", "Uninstall Robot"},
        {box_config, " Configurazione Componenti ", " Components Settings "},
        {box_all_braccio, " Allineamento Braccio ", " Arm Alignment "},
        {box_pos_pin, " Posizione Pinze ", " Pincers Position "},
        {box_colore, " Colore ", " Color "},
        {box_nome, " Nome Robot ", " Name "},
        {box_base, " Base ", " Base "},
        {box_braccio, " Braccio ", " Arm "},
        {box_polso, " Polso ", " Wrist "},
        {box_montante, " Montante ", " Upright "},
        {box_pinze, " Pinze ", " Pincers "},
        {GroupBox9, " Attuatore ", " Actuator "},
        {GroupBox14, " Attuatore ", " Actuator "},
        {GroupBox19, " Attuatore ", " Actuator "},
        {GroupBox23, " Attuatore ", " Actuator "},
        {GroupBox24, " Attuatore ", " Actuator "},
        {GroupBox10, " Attuatore Corsa Negativa ", " Negative Stroke Actuator "},
        {GroupBox15, " Attuatore Corsa Negativa ", " Negative Stroke Actuator "},
        {GroupBox20, " Attuatore Corsa Negativa ", " Negative Stroke Actuator "},
        {GroupBox25, " Attuatore Corsa Negativa ", " Negative Stroke Actuator "},
        {GroupBox26, " Attuatore Corsa Negativa ", " Negative Stroke Actuator "},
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
    for (QLabel* l : etichette_attuale)
        didascalia(l, "Old", "Attuale");
    for (QLabel* l : etichette_nuovo)
        didascalia(l, "New", "Nuovo");
    for (QLabel* l : etichette_nuova)
        didascalia(l, "New", "Nuova");

    // Every new value empty: what is not typed stays as it is.
    for (QLineEdit* e : {nome_cil, dim_braccio, corsa_braccio, mont_neg})
        e->clear();
    for (QComboBox* c :
         {base_pos, base_neg, braccio_pos, braccio_neg, polso_pos, polso_neg, mont_pos, pinze_pos, pinze_neg})
        c->setEditText(QString());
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
    for (const Lato& l : lati)
        if (lato == l.tag) {
            l.scelta->setChecked(true);
            old_all_braccio->setText(nella_lingua(l.italiano, l.inglese));
        }
    const bool in_A = r.get_posizione_pinze() == "A";
    (in_A ? A : B)->setChecked(true);
    old_pos_pinze->setText(in_A ? "A" : "B");
    const bool novanta = r.get_corsa_base() == 90;
    (novanta ? corsa_90 : corsa_180)->setChecked(true);
    old_corsa_base->setText(novanta ? "90" : "180");
    const bool oraria = r.get_rotazione_base() == "oraria";
    (oraria ? rota_oraria : rota_anti)->setChecked(true);
    old_rot_base->setText(oraria ? nella_lingua("Oraria", "Clockwise")
                                 : nella_lingua("Antioraria", "Anticlockwise"));
    old_base_pos->setText(testo_qt(r.get_attuatore_base_pos()));
    old_base_neg->setText(testo_qt(r.get_attuatore_base_neg()));
    old_mont_pos->setText(testo_qt(r.get_attuatore_montante_pos()));
    old_mont_neg->setText(testo_qt(r.get_attuatore_montante_neg()));
    const bool braccio_fermo = r.get_tipo_braccio() == "fisso";
    (braccio_fermo ? braccio_fisso : braccio_mobile)->setChecked(true);
    old_tipo_braccio->setText(braccio_fermo ? nella_lingua("Fisso", "Unmoving")
                                            : nella_lingua("Mobile", "Moving"));
    old_dim_braccio->setText(QString::number(moduli_memorizzati(r.get_lunghezza_braccio())));
    old_corsa_braccio->setText(QString::number(moduli_memorizzati(r.get_corsa_braccio())));
    old_braccio_pos->setText(testo_qt(r.get_attuatore_braccio_pos()));
    old_braccio_neg->setText(testo_qt(r.get_attuatore_braccio_neg()));
    const bool polso_fermo = r.get_tipo_polso() == "fisso";
    (polso_fermo ? polso_fisso : polso_mobile)->setChecked(true);
    old_tipo_polso->setText(polso_fermo ? nella_lingua("Fisso", "Unmoving")
                                        : nella_lingua("Mobile", "Moving"));
    old_polso_pos->setText(testo_qt(r.get_attuatore_polso_pos()));
    old_polso_neg->setText(testo_qt(r.get_attuatore_polso_neg()));
    old_pinze_pos->setText(testo_qt(r.get_attuatore_pinze_pos()));
    old_pinze_neg->setText(testo_qt(r.get_attuatore_pinze_neg()));
    const bool polso_orario = r.get_rotazione_polso() == "oraria";
    (polso_orario ? polso_ora : polso_antiora)->setChecked(true);
    old_corsa_polso->setText(polso_orario ? nella_lingua("Oraria", "Clockwise")
                                          : nella_lingua("Antioraria", "Anticlockwise"));

    // The colour starts as it is, in the current language's words.
    const QString colore = testo_qt(colore_nella_lingua(r.get_colore()));
    old_campo_colore->setText(colore);
    campo_colore->setEditText(colore);
    elenca_colori(campo_colore);
    aggiorna_preview_cilindrico();
    copia_figura(figura, old_figura);
    riempi_attuatori(liste_pos());

    abilita_campi({corsa_braccio, braccio_pos}, !braccio_fermo);
    if (braccio_fermo) old_corsa_braccio->clear();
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

void Tcilindrico_edit::aggiorna_polso_cilindrico() {
    if (polso_fisso->isChecked()) {
        abilita_polso(polso_pos, polso_neg, polso_ora, polso_antiora, false);
        polso_pos->setEditText(QString());
    } else if (polso_mobile->isChecked()) {
        abilita_polso(polso_pos, polso_neg, polso_ora, polso_antiora, true);
    }
}

void Tcilindrico_edit::braccio_fissoClick() {
    corsa_braccio->clear();
    abilita_campi({corsa_braccio, braccio_pos}, false);
}

void Tcilindrico_edit::braccio_mobileClick() {
    abilita_campi({corsa_braccio, braccio_pos}, true);
}

std::array<QComboBox*, numero_assi> Tcilindrico_edit::liste_pos() const {
    return {base_pos, mont_pos, braccio_pos, polso_pos, pinze_pos};
}

VociModificaCilindrico Tcilindrico_edit::voci() const {
    VociModificaCilindrico v;
    v.nome = testo_di(nome_cil);
    v.colore = testo_di(campo_colore);
    static_cast<opzioni_robot_cilindrico&>(v) = opzioni_cilindrico_di(*this);
    v.lunghezza_braccio = testo_di(dim_braccio);
    v.corsa_braccio = testo_di(corsa_braccio);
    const auto liste = liste_pos();
    for (std::size_t k = 0; k < numero_assi; ++k)
        v.attuatori[k] = testo_di(liste[k]);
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

void Tcilindrico_edit::FormClose() {
    modifica_robot_cilindrico = {};
}
