/*
 * Runs the new cartesian robot dialog. The constructor places every control at fixed offsets and
 * wires the handlers. FormActivate restores the defaults and both language captions on each
 * activation. The type handlers enable, hide or reset the fields of their axis.
 * aggiorna_figure_cartesiano keeps the alignment captions, the arrows and the preview in step with
 * the choices, and moves the fixed base's arm direction chooser in or out of view.
 * scegli_direzione_braccio and allinea_direzione_braccio keep that chooser and the alignment
 * groups matching in both directions. voci gathers the entries, and okClick hands them to
 * crea_robot_cartesiano.
 */
#include "elements/cell/cartesian_robot_form.h"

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

// Opens the dialog through its shared cartesiano_new holder.
void nuovo_robot_cartesiano() {
    apri_nuovo_dispositivo(cartesiano_new);
}

Tcartesiano_new::Tcartesiano_new(QWidget* parent)
    : Trobot_new("cartesiano_new", " New Cartesian Robot ", parent) {
    crea_nome_e_anteprima(this, "nome_cart", box_nome, nome_cart, Panel1, figura);

    // The configuration; its first row lies where the arm direction chooser of a fixed base goes.
    box_config = crea<QGroupBox>(this, "box_config", 8, 262, 360, 196, " Components Settings ");
    // The four alignment groups form a two by two grid: columns at 16 and 188, rows at 17 and 85,
    // each 164 by 64.
    box_base = crea<QGroupBox>(box_config, "box_base", 16, 17, 164, 64, " Base Alignment ");
    crea_coppia(box_base, base_X, "base_X", base_Y, "base_Y");
    // Only the base and pincer pairs get fixed texts here; aggiorna_figure_cartesiano captions the
    // upright and arm pairs, since their meaning turns with the base axis.
    base_X->setText("X");
    base_Y->setText("Y");
    box_braccio = crea<QGroupBox>(box_config, "box_braccio", 188, 17, 164, 64, " Arm Alignment ");
    crea_coppia(box_braccio, braccio_ava_sin, "braccio_ava_sin", braccio_die_des, "braccio_die_des");
    box_montante = crea<QGroupBox>(box_config, "box_montante", 16, 85, 164, 64, " Upright Position ");
    crea_coppia(box_montante, monte_sin_dav, "monte_sin_dav", monte_des_die, "monte_des_die");
    box_pinze = crea<QGroupBox>(box_config, "box_pinze", 188, 85, 164, 64, " Pincers Position ");
    crea_coppia(box_pinze, pinze_A, "pinze_A", pinze_B, "pinze_B");
    pinze_A->setText("A");
    pinze_B->setText("B");
    label_base_1 = crea<QLabel>(box_config, "label_base_1", 16, 156, 100, 16, "Positive Stroke");
    label_base_2 = crea<QLabel>(box_config, "label_base_2", 16, 172, 100, 16, "Way");
    fig_base = crea<QLabel>(box_config, "fig_base", 120, 152, 40, 40);
    label_braccio_1 = crea<QLabel>(box_config, "label_braccio_1", 188, 156, 100, 16, "Positive Stroke");
    label_braccio_2 = crea<QLabel>(box_config, "label_braccio_2", 188, 172, 100, 16, "Way");
    fig_braccio = crea<QLabel>(box_config, "fig_braccio", 292, 152, 40, 40);

    // Created at y 2000, below the dialog's face, so it stays out of sight until a fixed base
    // moves it in; the filled background lets it cover the groups under it once raised.
    grande_gruppo = crea<QGroupBox>(this, "grande_gruppo", 24, 2000, 336, 64, " Allineamento Braccio ");
    grande_gruppo->setAutoFillBackground(true);
    Label3 = crea<QLabel>(grande_gruppo, "Label3", 8, 16, 200, 16, "Verso Corsa Positiva");
    figura_grossa = crea<QLabel>(grande_gruppo, "figura_grossa", 300, 10, 28, 24);
    braccio_destra = crea<QRadioButton>(grande_gruppo, "braccio_destra", 8, 36, 72, 19, "Destra");
    braccio_sinistra = crea<QRadioButton>(grande_gruppo, "braccio_sinistra", 82, 36, 76, 19, "Sinistra");
    braccio_sopra = crea<QRadioButton>(grande_gruppo, "braccio_sopra", 160, 36, 76, 19, "Indietro");
    braccio_sotto = crea<QRadioButton>(grande_gruppo, "braccio_sotto", 238, 36, 76, 19, "Avanti");

    crea_colore(462);

    crea_box_attuatori();
    // crea_riga_asse fills the six members whose addresses it gets, in the order of the six names;
    // the five rows' offsets step by 84: 16, 100, 184, 268, 352.
    crea_riga_asse(box_attuatori,
                   {"box_base_2", "tipo_base", "corsa_base_pos", "corsa_base_neg", "base_pos", "base_neg"},
                   16, {&box_base_2, &tipo_base, &corsa_base_pos, &corsa_base_neg, &base_pos, &base_neg});
    // Base, arm and wrist get a fixed/moving pair; the upright and pincers only show a Moving
    // label, so their type is not a choice.
    crea_coppia(tipo_base, base_fissa, "base_fissa", base_mobile, "base_mobile");
    box_lun_base = crea_gruppo_riga(box_base_2, "box_lun_base", 98, 184);
    corsa_base = crea<QLineEdit>(box_lun_base, "corsa_base", 8, 18, 60, 22);
    Label1 = crea<QLabel>(box_lun_base, "Label1", 76, 21, 88, 16, "Max 6 Modules");

    crea_riga_asse(box_attuatori,
                   {"box_montante_2", "tipo_montante", "box_pos_1", "box_neg_1", "mont_pos", "mont_neg"}, 100,
                   {&box_montante_2, &tipo_montante, &box_pos_1, &box_neg_1, &mont_pos, &mont_neg});
    montante_mobile = crea<QLabel>(tipo_montante, "montante_mobile", 8, 24, 74, 16, "Moving");
    box_corsa_montante = crea_gruppo_riga(box_montante_2, "box_corsa_montante", 98, 184);
    label_corsa_montante =
        crea<QLabel>(box_corsa_montante, "label_corsa_montante", 8, 24, 150, 16, "1 Module");

    crea_riga_asse(box_attuatori,
                   {"box_braccio_2", "tipo_braccio", "box_pos_3", "box_neg_3", "braccio_pos", "braccio_neg"},
                   184, {&box_braccio_2, &tipo_braccio, &box_pos_3, &box_neg_3, &braccio_pos, &braccio_neg});
    crea_coppia(tipo_braccio, braccio_fisso, "braccio_fisso", braccio_mobile, "braccio_mobile");
    box_lun_braccio = crea_gruppo_riga(box_braccio_2, "box_lun_braccio", 98, 90);
    dim_braccio = crea<QLineEdit>(box_lun_braccio, "dim_braccio", 8, 16, 74, 22);
    Label2 = crea<QLabel>(box_lun_braccio, "Label2", 6, 39, 82, 16, "Max 6 Modules");
    box_corsa_braccio = crea_gruppo_riga(box_braccio_2, "box_corsa_braccio", 192, 90);
    corsa_braccio = crea<QLineEdit>(box_corsa_braccio, "corsa_braccio", 8, 16, 74, 22);
    Label4 = crea<QLabel>(box_corsa_braccio, "Label4", 6, 39, 82, 16, "Max 6 Modules");

    crea_riga_asse(box_attuatori,
                   {"box_polso_2", "tipo_polso", "box_pos_4", "box_neg_4", "polso_pos", "polso_neg"}, 268,
                   {&box_polso_2, &tipo_polso, &box_pos_4, &box_neg_4, &polso_pos, &polso_neg});
    crea_coppia(tipo_polso, polso_fisso, "polso_fisso", polso_mobile, "polso_mobile");
    box_corsa_polso = crea_gruppo_riga(box_polso_2, "box_corsa_polso", 98, 184);
    crea_coppia(box_corsa_polso, polso_ora, "polso_ora", polso_antiora, "polso_antiora");

    crea_riga_asse(box_attuatori,
                   {"box_pinze_2", "tipo_pinze", "box_pos_5", "box_neg_5", "pinze_pos", "pinze_neg"}, 352,
                   {&box_pinze_2, &tipo_pinze, &box_pos_5, &box_neg_5, &pinze_pos, &pinze_neg});
    pinze_mobili = crea<QLabel>(tipo_pinze, "pinze_mobili", 8, 24, 74, 16, "Moving");

    crea_pulsanti("ok", ok);

    collega_scelte_cartesiano(this, &Tcartesiano_new::aggiorna_figure_cartesiano);
    // All four direction buttons run the same handler, which looks up the one that is checked.
    for (QRadioButton* r : {braccio_destra, braccio_sinistra, braccio_sopra, braccio_sotto})
        on_click(r, [this] { scegli_direzione_braccio(); });
    on_click(static_cast<QAbstractButton*>(ok), [this] { okClick(); });
    on_click(static_cast<QAbstractButton*>(cancel), [this] { cancelClick(); });
}

void Tcartesiano_new::FormActivate() {
    inizia_attivazione(nome_cart, liste_pos(), liste_neg());
    // Each activation restores the defaults: base along X, the first upright and arm option,
    // pincers A, all three typed axes moving, wrist clockwise.
    for (QRadioButton* r : {base_X, monte_sin_dav, braccio_ava_sin, pinze_A, base_mobile, braccio_mobile,
                            polso_mobile, polso_ora})
        r->setChecked(true);
    // Each entry gives one control its Italian and English caption, replacing the constructor's
    // texts.
    metti_didascalie({
        {this, " Nuovo Robot Cartesiano ", " New Cartesian Robot "},
        {Label1, "Max 6 Moduli", "Max 6 Modules"},
        {Label2, "Max 6 Moduli", "Max 6 Modules"},
        {Label4, "Max 6 Moduli", "Max 6 Modules"},
        {box_nome, " Nome Robot ", " Robot Name "},
        {box_config, " Configurazione Componenti ", " Components Settings "},
        {box_base, " Allineamento Base ", " Base Alignment "},
        {box_montante, " Posizione Montante ", " Upright Position "},
        {box_braccio, " Allineamento Braccio ", " Arm Alignment "},
        {box_pinze, " Posizione Pinze ", " Pincers Position "},
        {box_colore, " Colore ", " Color "},
        {grande_gruppo, " Allineamento Braccio ", " Arm Alignment "},
        {Label3, "Verso Corsa Positiva", "Positive Stroke Way"},
        {braccio_destra, "Destra", "Right"},
        {braccio_sinistra, "Sinistra", "Left"},
        {braccio_sopra, "Indietro", "Behind"},
        {braccio_sotto, "Avanti", "Ahead"},
        {box_attuatori, " Componenti ", " Components "},
        {box_base_2, " Base ", " Base "},
        {box_montante_2, " Montante ", " Upright "},
        {box_braccio_2, " Braccio ", " Arm "},
        {box_polso_2, " Polso ", " Wrist "},
        {box_pinze_2, " Pinze ", " Pincers "},
        {box_pos_1, " Attuatore", " Actuator "},
        {box_lun_base, " Lunghezza ", " Length "},
        {box_lun_braccio, " Lunghezza ", " Length "},
        {box_corsa_braccio, " Corsa ", " Stroke "},
        {box_corsa_montante, " Corsa ", " Stroke "},
        {box_corsa_polso, " Corsa di 90° ", " 90° Stroke "},
        {tipo_base, " Tipo ", " Type "},
        {tipo_montante, " Tipo ", " Type "},
        {tipo_braccio, " Tipo ", " Type "},
        {tipo_polso, " Tipo ", " Type "},
        {tipo_pinze, " Tipo ", " Type "},
        {base_fissa, "Fissa", "Unmoving"},
        {braccio_fisso, "Fisso", "Unmoving"},
        {polso_fisso, "Fisso", "Unmoving"},
        {base_mobile, "Mobile", "Moving"},
        {montante_mobile, "Mobile", "Moving"},
        {braccio_mobile, "Mobile", "Moving"},
        {polso_mobile, "Mobile", "Moving"},
        {pinze_mobili, "Mobili", "Moving"},
        {label_base_1, "Verso Corsa", "Positive Stroke"},
        {label_braccio_1, "Verso Corsa", "Positive Stroke"},
        {label_base_2, "Positiva", "Way"},
        {label_braccio_2, "Positiva", "Way"},
        {label_corsa_montante, "1 Modulo", "1 Module"},
        {polso_ora, "Oraria", "Clockwise"},
        {polso_antiora, "Antioraria", "Anticlockwise"},
        {cancel, "Annulla", "Cancel"},
    });
    // Base length, arm length and arm stroke start at 3 modules on each activation, replacing the
    // 1 and 0 that the fixed handlers may have written.
    for (QLineEdit* e : {corsa_base, dim_braccio, corsa_braccio})
        e->setText("3");
    didascalie_attuatori({box_pos_3, box_pos_4, box_pos_5, corsa_base_pos},
                         {box_neg_1, box_neg_3, box_neg_4, box_neg_5, corsa_base_neg});
    riempi_liste();
    // The preview is refreshed only after the defaults and lists are set, so it shows the default
    // configuration.
    aggiorna_figure_cartesiano();
    prendi_fuoco->setFocus();
}

std::string Tcartesiano_new::figura_mostrata() const {
    return figura_robot_cartesiano(opzioni_di(*this));
}

void Tcartesiano_new::aggiorna_figure_cartesiano() {
    const bool x = base_X->isChecked();
    // The upright and arm options swap meaning with the base axis: along X the upright is
    // Left/Right and the arm Ahead/Behind; along Y it is the reverse.
    if (x)
        metti_didascalie({{monte_sin_dav, "Sinistra", "Left"},
                          {monte_des_die, "Destra", "Right"},
                          {braccio_ava_sin, "Avanti", "Ahead"},
                          {braccio_die_des, "Dietro", "Behind"}});
    else
        metti_didascalie({{monte_sin_dav, "Davanti", "Ahead"},
                          {monte_des_die, "Dietro", "Behind"},
                          {braccio_ava_sin, "Sinistra", "Left"},
                          {braccio_die_des, "Destra", "Right"}});
    mostra_figura(figura, figura_mostrata());
    // A fixed base brings the chooser to 24, 279, which is box_config's top at 262 plus box_base's
    // 17, and raises it over the alignment groups; a moving base sends it back to y 2000 and keeps
    // its x.
    if (base_fissa->isChecked()) {
        grande_gruppo->move(24, 279);
        grande_gruppo->raise();
    } else {
        grande_gruppo->move(grande_gruppo->x(), 2000);
    }
    const bool sin_dav = monte_sin_dav->isChecked(), ava = braccio_ava_sin->isChecked();
    // Worked case: base X with the first upright option gives the base arrow "destra"; base Y with
    // the first arm option gives the arm arrow "sinistra".
    mostra_figura(fig_base, x ? (sin_dav ? "destra" : "sinistra") : (sin_dav ? "sopra" : "sotto"));
    mostra_figura(fig_braccio, x ? (ava ? "sotto" : "sopra") : (ava ? "sinistra" : "destra"));
}

// Maps the checked direction to a base axis, an arm option and an arrow; Right, for example,
// checks base Y and the second arm option. Only the first checked entry applies, and with none
// checked nothing changes.
void Tcartesiano_new::scegli_direzione_braccio() {
    struct Scelta {
        QRadioButton* radio;
        QRadioButton* base;
        QRadioButton* braccio;
        const char* freccia;
    };
    const Scelta scelte[] = {
        {braccio_destra, base_Y, braccio_die_des, "destra"},
        {braccio_sinistra, base_Y, braccio_ava_sin, "sinistra"},
        {braccio_sopra, base_X, braccio_die_des, "sopra"},
        {braccio_sotto, base_X, braccio_ava_sin, "sotto"},
    };
    for (const Scelta& s : scelte) {
        if (!s.radio->isChecked()) continue;
        s.base->setChecked(true);
        s.braccio->setChecked(true);
        mostra_figura(figura_grossa, s.freccia);
        return;
    }
}

// Inverse of scegli_direzione_braccio's table. Base Y with the first arm option checks Left and
// with the second checks Right; base X gives Ahead or Behind.
void Tcartesiano_new::allinea_direzione_braccio() {
    const bool ava = braccio_ava_sin->isChecked();
    if (base_Y->isChecked())
        (ava ? braccio_sinistra : braccio_destra)->setChecked(true);
    else
        (ava ? braccio_sotto : braccio_sopra)->setChecked(true);
}

void Tcartesiano_new::base_fissaClick() {
    // A fixed base has no actuators or length to choose. Its fields are disabled and hidden, the
    // length is set to 1 and the actuator texts are cleared.
    abilita_campi({base_pos, base_neg, corsa_base}, false);
    for (QGroupBox* g : {corsa_base_pos, corsa_base_neg, box_lun_base})
        g->hide();
    corsa_base->setText("1");
    base_pos->setEditText(QString());
    base_neg->setEditText(QString());
    // The refresh brings the chooser into view; allinea_direzione_braccio then checks the
    // direction matching the base axis and arm option already chosen.
    aggiorna_figure_cartesiano();
    allinea_direzione_braccio();
}

// Only enables and shows again; the length keeps the 1 written by base_fissaClick until
// FormActivate sets 3.
void Tcartesiano_new::base_mobileClick() {
    abilita_campi({base_pos, base_neg, corsa_base}, true);
    for (QGroupBox* g : {corsa_base_pos, corsa_base_neg, box_lun_base})
        g->show();
    aggiorna_figure_cartesiano();
}

void Tcartesiano_new::braccio_fissoClick() {
    abilita_campi({braccio_pos, braccio_neg, corsa_braccio}, false);
    // A fixed arm gets a stroke of 0, unlike the fixed base's length of 1; braccio_mobileClick
    // leaves that 0 in place.
    corsa_braccio->setText("0");
    braccio_pos->setEditText(QString());
    braccio_neg->setEditText(QString());
}

void Tcartesiano_new::braccio_mobileClick() {
    abilita_campi({braccio_pos, braccio_neg, corsa_braccio}, true);
}

void Tcartesiano_new::polso_fissoClick() {
    // The wrist's clockwise and anticlockwise buttons go to abilita_polso together with its
    // actuator lists.
    abilita_polso(polso_pos, polso_neg, polso_ora, polso_antiora, false);
    polso_pos->setEditText(QString());
    polso_neg->setEditText(QString());
}

void Tcartesiano_new::polso_mobileClick() {
    abilita_polso(polso_pos, polso_neg, polso_ora, polso_antiora, true);
}

VociRobotCartesiano Tcartesiano_new::voci() const {
    VociRobotCartesiano v;
    v.nome = testo_di(nome_cart);
    v.colore = testo_di(campo_colore);
    // Assigns through a reference to the options base part, so only those fields are written and
    // the name and colour set above stay.
    static_cast<opzioni_robot_cartesiano&>(v) = opzioni_di(*this);
    v.corsa_base = testo_di(corsa_base);
    v.dim_braccio = testo_di(dim_braccio);
    v.corsa_braccio = testo_di(corsa_braccio);
    // The actuators are read from the positive and negative lists that inizia_attivazione also
    // received.
    v.attuatori = attuatori_di(liste_pos(), liste_neg());
    return v;
}

void Tcartesiano_new::okClick() {
    editor_services().passa_a_vista_3d(); // a cell dialog's OK shows the cell first
    // A result of 0 keeps the dialog open with its entries so they can be changed; any other
    // result closes it.
    if (crea_robot_cartesiano(voci()) == 0) return;
    hide();
}

// Closes without building anything; FormActivate resets the choices and lengths the next time it
// runs.
void Tcartesiano_new::cancelClick() {
    hide();
}
