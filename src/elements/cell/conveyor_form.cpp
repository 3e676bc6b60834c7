/*
 * Runs the dialog that places a new conveyor. Both commands go through apri_trasportatore, which
 * captions the dialog, checks one default choice per group, stores the kind in
 * tipo_nuovo_trasportatore and hands the dialog to apri_nuovo_dispositivo. FormActivate reads that
 * kind back to check linea or angolo, empties the entries and refills the sensor and actuator
 * lists. The linear and rotary groups take turns at one spot in the window: the one in use sits at
 * x 8 and the other is moved past the width. Each choice click redraws the preview, and OK passes
 * the controls, gathered by voci(), to crea_trasportatore.
 */
#include "elements/cell/conveyor_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "drawing/redraw.h"
#include "editor/editor_services.h"
#include "elements/actuators/new_cylinder_form.h"
#include "elements/cell/robot_form_parts.h"
#include "elements/form_controls.h"
#include "elements/properties/property_widgets.h"
#include "model/store.h"
#include "sheet/globals.h"

// Written by apri_trasportatore and compared by FormActivate; any value other than "lineare" or
// "rotativo" leaves linea and angolo as they were.
std::string tipo_nuovo_trasportatore;

namespace {

// Groups out of view stand here, past the dialog's width.
constexpr int fuori_vista = 500;

// Does nothing when trasportatore_new yields no dialog. Clears the length so a new conveyor never
// starts from the last one typed.
void apri_trasportatore(bool lineare) {
    Ttrasportatore_new* d = trasportatore_new;
    if (!d) return;
    metti_didascalie({{d, lineare ? " Nuovo Trasportatore Lineare" : " Nuovo Trasportatore Rotativo ",
                       lineare ? " New Linear Conveyor " : " New Rotary Conveyor "}});
    // Linear gets linea, the X axis and des_giu; rotary gets angolo, position A and clockwise.
    // Each button lies in its own group box, so checking it unchecks only its siblings there, and
    // mostra_figura_lineare and voci() then find a choice in every group.
    const std::array<QRadioButton*, 3> scelte =
        lineare ? std::array<QRadioButton*, 3>{d->linea, d->pul_ori, d->des_giu}
                : std::array<QRadioButton*, 3>{d->angolo, d->A, d->orario};
    for (QRadioButton* r : scelte)
        r->setChecked(true);
    d->setFixedSize(451, 677);
    d->centre_on_screen();
    d->lunghezza->clear();
    // Stored before the dialog is handed on, because FormActivate reads it to check the matching
    // kind.
    tipo_nuovo_trasportatore = lineare ? "lineare" : "rotativo";
    apri_nuovo_dispositivo(d);
}

} // namespace

void nuovo_trasportatore_lineare() {
    apri_trasportatore(true);
}

void nuovo_trasportatore_rotativo() {
    apri_trasportatore(false);
}

// Places every control at fixed pixel positions in a 451 by 677 window, then wires the clicks.
// FormCreate runs last, once combo_colore exists. The rotary group starts at fuori_vista and the
// type box further out, so the window opens on the linear layout.
Ttrasportatore_new::Ttrasportatore_new(QWidget* parent) : Form("trasportatore_new", parent) {
    setFixedSize(451, 677);
    setWindowTitle(" New Linear Conveyor ");
    box_nome = crea<QGroupBox>(this, "box_nome", 8, 4, 214, 48, " Name ");
    campo_nome = crea<QLineEdit>(box_nome, "campo_nome", 8, 18, 198, 22);
    box_colore = crea<QGroupBox>(this, "box_colore", 229, 4, 214, 48, " Color ");
    combo_colore = crea<QComboBox>(box_colore, "combo_colore", 8, 18, 198, 22);
    combo_colore->setMaxVisibleItems(10);
    Panel1 = crea<QFrame>(this, "Panel1", 90, 58, 270, 166);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    figura = crea<QLabel>(Panel1, "figura", 2, 2, 266, 162);

    // The kind: out of the user's reach, the command chooses it.
    box_tipo = crea<QGroupBox>(this, "box_tipo", fuori_vista + 100, 4, 120, 64, " Type ");
    linea = crea<QRadioButton>(box_tipo, "linea", 8, 18, 100, 19, "Linear");
    angolo = crea<QRadioButton>(box_tipo, "angolo", 8, 38, 100, 19, "Angular");

    gruppo_lineare = crea<QGroupBox>(this, "gruppo_lineare", 8, 230, 435, 96, " Linear Module ");
    box_lunghezza = crea<QGroupBox>(gruppo_lineare, "box_lunghezza", 8, 18, 150, 70, " Length ");
    lunghezza = crea<QLineEdit>(box_lunghezza, "lunghezza", 8, 20, 60, 22);
    max_moduli = crea<QLabel>(box_lunghezza, "max_moduli", 8, 46, 136, 16, "Max 20 Modules");
    box_orientamento = crea<QGroupBox>(gruppo_lineare, "box_orientamento", 166, 18, 100, 70, " Orientation ");
    pul_ori = crea<QRadioButton>(box_orientamento, "pul_ori", 8, 20, 80, 19, "X");
    pul_ver = crea<QRadioButton>(box_orientamento, "pul_ver", 8, 42, 80, 19, "Y");
    box_verso = crea<QGroupBox>(gruppo_lineare, "box_verso", 274, 18, 153, 70, " Positive Stroke Way ");
    des_giu = crea<QRadioButton>(box_verso, "des_giu", 8, 20, 20, 19);
    figura_des_giu = crea<QLabel>(box_verso, "figura_des_giu", 30, 21, 17, 17);
    sin_su = crea<QRadioButton>(box_verso, "sin_su", 8, 44, 20, 19);
    figura_sin_su = crea<QLabel>(box_verso, "figura_sin_su", 30, 45, 17, 17);

    // Same y and size as gruppo_lineare: lineaClick and angoloClick swap the two by moving one to
    // x 8 and the other to fuori_vista.
    gruppo_angolare = crea<QGroupBox>(this, "gruppo_angolare", fuori_vista, 230, 435, 96, " Angular Module ");
    box_moduli_angolo = crea<QGroupBox>(gruppo_angolare, "box_moduli_angolo", 8, 18, 60, 70, " Type ");
    mod_uno = crea<QRadioButton>(box_moduli_angolo, "mod_uno", 8, 16, 40, 17, "1");
    mod_due = crea<QRadioButton>(box_moduli_angolo, "mod_due", 8, 32, 40, 17, "2");
    mod_quattro = crea<QRadioButton>(box_moduli_angolo, "mod_quattro", 8, 48, 40, 17, "4");
    box_moduli_angolo->hide(); // one module only: nothing shows the count
    mod_quattro->hide();
    // Sits where the hidden module box sits; mostra_figura_angolare hides it when four modules is
    // checked and shows it again otherwise.
    gruppo_posizioni = crea<QGroupBox>(gruppo_angolare, "gruppo_posizioni", 8, 18, 200, 70, " Position ");
    A = crea<QRadioButton>(gruppo_posizioni, "A", 8, 20, 40, 19, "A");
    B = crea<QRadioButton>(gruppo_posizioni, "B", 56, 20, 40, 19, "B");
    C = crea<QRadioButton>(gruppo_posizioni, "C", 8, 44, 40, 19, "C");
    D = crea<QRadioButton>(gruppo_posizioni, "D", 56, 44, 40, 19, "D");
    box_verso_angolo =
        crea<QGroupBox>(gruppo_angolare, "box_verso_angolo", 216, 18, 211, 70, " Positive Stroke Way ");
    orario = crea<QRadioButton>(box_verso_angolo, "orario", 8, 20, 190, 19, "ClockWise");
    antiorario = crea<QRadioButton>(box_verso_angolo, "antiorario", 8, 44, 190, 19, "AntiClockwise");

    // The box is 60 pixels high, so of the controls below only campo_pos falls inside it;
    // FormActivate fills only campo_pos.
    box_attuatori = crea<QGroupBox>(this, "box_attuatori", 8, 332, 435, 60, " Actuator ");
    campo_pos = crea<QComboBox>(box_attuatori, "campo_pos", 8, 24, 200, 22);
    corsa_positiva = crea<QLabel>(box_attuatori, "corsa_positiva", 216, 70, 150, 16, "Positive Stroke");
    corsa_negativa = crea<QLabel>(box_attuatori, "corsa_negativa", 216, 96, 150, 16, "Negative Stroke");
    campo_neg = crea<QComboBox>(box_attuatori, "campo_neg", 8, 96, 200, 22);

    // Holds the sensor checkbox; angoloClick hides it, so only a linear conveyor can be given a
    // sensor.
    contenitore_sensore = crea<QGroupBox>(this, "contenitore_sensore", 8, 396, 435, 40);
    metti_sensore = crea<QCheckBox>(contenitore_sensore, "metti_sensore", 8, 12, 200, 19, "Install Sensor");
    metti_sensore_2 =
        crea<QCheckBox>(contenitore_sensore, "metti_sensore_2", 220, 12, 200, 19, "Install Sensor 2");
    metti_sensore_2->hide();

    box_sensore = crea<QGroupBox>(this, "box_sensore", 8, 440, 435, 150, " Sensor ");
    box_tipo_sensore = crea<QGroupBox>(box_sensore, "box_tipo_sensore", 8, 18, 150, 90, " Type ");
    pneumatic = crea<QRadioButton>(box_tipo_sensore, "pneumatic", 8, 18, 136, 19, "Pneumatic");
    electric = crea<QRadioButton>(box_tipo_sensore, "electric", 8, 40, 136, 19, "Electric");
    plc = crea<QCheckBox>(box_tipo_sensore, "plc", 8, 62, 136, 19, "PLC Connection");
    Label4 = crea<QLabel>(box_sensore, "Label4", 168, 18, 200, 16, "Name");
    nome_sensore_1 = crea<QComboBox>(box_sensore, "nome_sensore_1", 168, 34, 258, 22);
    Label11 = crea<QLabel>(box_sensore, "Label11", 168, 62, 200, 16, "PLC Address");
    indirizzo_sensore_1 = crea<QLineEdit>(box_sensore, "indirizzo_sensore_1", 168, 78, 120, 22);
    colora_campo(indirizzo_sensore_1, false);
    Label7 = crea<QLabel>(box_sensore, "Label7", 8, 118, 200, 16, "Position: center of the module n.");
    posizio_sensore = crea<QLineEdit>(box_sensore, "posizio_sensore", 210, 114, 40, 22);
    testino_sensore = crea<QLabel>(box_sensore, "testino_sensore", 258, 118, 170, 16);
    // Starts hidden; metti_sensoreClick shows it while metti_sensore is checked.
    box_sensore->hide();

    box_sensore_2 = crea<QGroupBox>(this, "box_sensore_2", fuori_vista + 100, 440, 435, 150, " Sensor 2 ");
    nome_sensore_2 = crea<QComboBox>(box_sensore_2, "nome_sensore_2", 168, 34, 258, 22);
    posizio_sensore_2 = crea<QLineEdit>(box_sensore_2, "posizio_sensore_2", 210, 114, 40, 22);
    // Receives the same position hint as testino_sensore from metti_suggerimento.
    Label5 = crea<QLabel>(box_sensore_2, "Label5", 258, 118, 170, 16);
    box_sensore_2->hide();

    ok = crea<QPushButton>(this, "ok", 286, 640, 75, 25, "OK");
    cancel = crea<QPushButton>(this, "cancel", 368, 640, 75, 25, "Cancel");
    // With auto-default off, neither button is turned into the default that Enter would press.
    for (QPushButton* b : {ok, cancel})
        b->setAutoDefault(false);

    on_click(linea, [this] { lineaClick(); });
    on_click(angolo, [this] { angoloClick(); });
    for (QRadioButton* r : {pul_ori, pul_ver, des_giu, sin_su})
        on_click(r, [this] { mostra_figura_lineare(); });
    for (QRadioButton* r : {mod_uno, mod_due, mod_quattro, A, B, C, D, orario, antiorario})
        on_click(r, [this] { mostra_figura_angolare(); });
    on_click(metti_sensore, [this] { metti_sensoreClick(); });
    on_click(metti_sensore_2, [this] { metti_sensore_2Click(); });
    on_click(pneumatic, [this] { riempi_elenco_sensori(); });
    on_click(electric, [this] { riempi_elenco_sensori(); });
    on_click(plc, [this] { riempi_elenco_sensori(); });
    on_click(static_cast<QAbstractButton*>(ok), [this] { okClick(); });
    on_click(static_cast<QAbstractButton*>(cancel), [this] { cancelClick(); });
    FormCreate();
}

// Fills the list once, at construction, with ten fixed Italian colour names; FormActivate hands
// the combo to riempi_colori on each showing.
void Ttrasportatore_new::FormCreate() {
    for (const char* c : {"Grigio", "Grigio Scuro", "Rosso", "Verde", "Verde Scuro", "Blu", "Blu Scuro",
                          "Azzurro", "Giallo", "Bianco"})
        combo_colore->addItem(c);
}

// Bundles the first sensor's controls for the shared helpers elenca_sensori and voci_sensore; the
// second sensor's controls are never passed.
ControlliSensore Ttrasportatore_new::sensore() const {
    return {pneumatic, electric, plc, nome_sensore_1, Label11, indirizzo_sensore_1};
}

// The hint beside both sensor positions follows the axis: counted from the left on X, from the top
// otherwise. It must run again after each axis change, which mostra_figura_lineare and
// FormActivate do.
void Ttrasportatore_new::metti_suggerimento() {
    for (QLabel* l : {testino_sensore, Label5}) {
        if (pul_ori->isChecked())
            metti_didascalie({{l, "(a partire da sinistra)", "(from the left to the right)"}});
        else
            metti_didascalie({{l, "(a partire dall'alto)", "(from the top to the bottom)"}});
    }
}

// Runs on each showing: sets the 3D zoom to 1.0 and redraws, checks the kind stored by the
// command, captions every control in the current language, then empties the entries and resets the
// sensor to an unchecked pneumatic one.
void Ttrasportatore_new::FormActivate() {
    fattore_zoom_3d = 1.0;
    editor_services().show_3d_zoom();
    ridisegna_circuito();
    if (tipo_nuovo_trasportatore == "rotativo") angolo->setChecked(true);
    if (tipo_nuovo_trasportatore == "lineare") linea->setChecked(true);
    metti_didascalie({
        {box_tipo, " Tipo ", " Type "},
        {box_nome, " Nome ", " Name "},
        {box_colore, " Colore ", " Color "},
        {gruppo_lineare, " Modulo Lineare ", " Linear Module "},
        {box_lunghezza, " Lunghezza ", " Length "},
        {box_orientamento, " Orientamento ", " Orientation "},
        {box_verso, " Verso Corsa Positiva ", " Positive Stroke Way "},
        {box_attuatori, " Attuatore ", " Actuator "},
        {box_sensore, " Sensore ", " Sensor "},
        {gruppo_angolare, " Modulo Angolare ", " Angular Module "},
        {gruppo_posizioni, " Posizione ", " Position "},
        {box_moduli_angolo, " Tipo ", " Type "},
        {box_verso_angolo, " Verso Corsa Positiva ", " Positive Stroke Way "},
        {linea, "Lineare", "Linear"},
        {angolo, "Angolare", "Angular"},
        {corsa_positiva, "Corsa Positiva", "Positive Stroke"},
        {corsa_negativa, "Corsa Negativa", "Negative Stroke"},
        {orario, "Orario", "ClockWise"},
        {antiorario, "Antiorario", "AntiClockwise"},
        {max_moduli, "Max 20 Moduli", "Max 20 Modules"},
        {metti_sensore, "Installa Sensore", "Install Sensor"},
        {metti_sensore_2, "Installa Sensore 2", "Install Sensor 2"},
        {box_sensore_2, " Sensore 2 ", " Sensor 2 "},
        {Label7, "Posizione: centro del modulo n.", "Position: center of the module n."},
        {Label4, "Nome", "Name"},
        {Label11, "Indirizzo PLC", "PLC Address"},
        {box_tipo_sensore, " Tipo ", " Type "},
        {pneumatic, "Pneumatico", "Pneumatic"},
        {electric, "Elettrico", "Electric"},
        {plc, "Connessione PLC", "PLC Connection"},
        {cancel, "Annulla", "Cancel"},
    });
    for (QComboBox* c : {nome_sensore_1, nome_sensore_2})
        c->setEditText(QString());
    for (QLineEdit* e : {posizio_sensore, posizio_sensore_2})
        e->clear();
    riempi_colori(combo_colore);
    metti_sensore->setChecked(false);
    metti_sensore_2->setChecked(false);
    // Pneumatic is checked before the list is built so the list matches the checked type.
    pneumatic->setChecked(true);
    // The list follows the circuit as it is now, whatever kind the last showing ended on.
    riempi_elenco_sensori();
    for (QLineEdit* e : {indirizzo_sensore_1, campo_nome, lunghezza, posizio_sensore})
        e->clear();
    for (QComboBox* c : {campo_pos, campo_neg, nome_sensore_1})
        c->setEditText(QString());
    // Runs after the entries are reset so the hint matches the axis now checked.
    metti_suggerimento();
    riempi_attuatori(campo_pos);
}

// Resets the axis to X and the direction to des_giu before redrawing. The sensor checkbox is
// unchecked and both sensor boxes hidden, so a sensor has to be ticked again after each switch of
// kind.
void Ttrasportatore_new::lineaClick() {
    pul_ori->setChecked(true);
    des_giu->setChecked(true);
    mostra_figura_lineare();
    gruppo_lineare->move(8, gruppo_lineare->y());
    gruppo_angolare->move(fuori_vista, gruppo_angolare->y());
    contenitore_sensore->show();
    metti_sensore->show();
    metti_sensore->setChecked(false);
    metti_sensore_2->setChecked(false);
    box_sensore->hide();
    box_sensore_2->hide();
}

// mod_uno is checked first so that mostra_figura_angolare does not return early for want of a
// module count.
void Ttrasportatore_new::angoloClick() {
    mod_uno->setChecked(true);
    A->setChecked(true);
    orario->setChecked(true);
    mostra_figura_angolare();
    gruppo_lineare->move(fuori_vista, gruppo_lineare->y());
    gruppo_angolare->move(8, gruppo_angolare->y());
    // A rotary conveyor gets no sensor from this dialog.
    box_sensore->hide();
    box_sensore_2->hide();
    contenitore_sensore->hide();
}

// Acts only while linea is checked. The picture follows axis and direction, e.g. Y with des_giu
// gives "verti_sotto"; the two arrow pictures beside the direction buttons follow the axis alone.
// With neither axis checked nothing is drawn, but the hint is still refreshed.
void Ttrasportatore_new::mostra_figura_lineare() {
    if (linea->isChecked()) {
        const char* quadro = nullptr;
        if (pul_ori->isChecked()) quadro = des_giu->isChecked() ? "ori" : "orizzo_sinistra";
        if (pul_ver->isChecked()) quadro = des_giu->isChecked() ? "verti_sotto" : "ver";
        if (quadro) {
            mostra_figura(figura, quadro);
            mostra_figura(figura_des_giu, pul_ori->isChecked() ? "fre_des" : "fre_sot");
            mostra_figura(figura_sin_su, pul_ori->isChecked() ? "fre_sin" : "fre_sop");
        }
    }
    metti_suggerimento();
}

// With no module count checked nothing changes. Otherwise the checked position's row picks the
// picture: the two-module one when mod_due is checked, else by turning direction, e.g. C, one
// module, anticlockwise gives "C_antiora". With no position checked the picture stays as it was,
// yet the positions are shown.
void Ttrasportatore_new::mostra_figura_angolare() {
    if (!mod_uno->isChecked() && !mod_due->isChecked() && !mod_quattro->isChecked()) return;
    if (mod_quattro->isChecked()) {
        mostra_figura(figura, "fig_quattro");
        gruppo_posizioni->hide();
        return;
    }
    struct Quadro {
        QRadioButton* posizione;
        const char *orario, *antiorario, *due;
    };
    const Quadro quadri[] = {{A, "fig_sop_sin", "A_antiora", "fig_due_sin"},
                             {B, "fig_sop_des", "B_antiora", "fig_due_des"},
                             {C, "fig_sot_sin", "C_antiora", "fig_due_sop"},
                             {D, "fig_sot_des", "D_antiora", "fig_due_sot"}};
    for (const Quadro& q : quadri) {
        if (!q.posizione->isChecked()) continue;
        mostra_figura(figura, mod_due->isChecked() ? q.due : orario->isChecked() ? q.orario : q.antiorario);
        break;
    }
    gruppo_posizioni->show();
}

void Ttrasportatore_new::metti_sensoreClick() {
    box_sensore->setVisible(metti_sensore->isChecked());
}

void Ttrasportatore_new::metti_sensore_2Click() {
    box_sensore_2->setVisible(metti_sensore_2->isChecked());
}

void Ttrasportatore_new::riempi_elenco_sensori() {
    elenca_sensori(sensore());
}

VociTrasportatore Ttrasportatore_new::voci() const {
    VociTrasportatore v;
    // Anything but angolo counts as linear, so neither kind checked reads as linear. Both kinds'
    // fields are filled whatever the kind.
    v.lineare = !angolo->isChecked();
    v.nome = testo_di(campo_nome);
    v.colore = testo_di(combo_colore);
    v.lunghezza = testo_di(lunghezza);
    v.asse_x = pul_ori->isChecked();
    v.des_giu = des_giu->isChecked();
    v.posizione.clear();
    // The position is the object name of the first checked button, "A" to "D", or stays empty when
    // none is checked.
    for (QRadioButton* r : {A, B, C, D})
        if (v.posizione.empty() && r->isChecked()) v.posizione = r->objectName().toStdString();
    v.orario = orario->isChecked();
    v.attuatore = testo_di(campo_pos);
    v.attuatore_neg = testo_di(campo_neg);
    // The sensor entry carries whether metti_sensore is ticked, so a filled but unticked sensor
    // can be passed on.
    v.sensore = voci_sensore(sensore(), metti_sensore->isChecked());
    v.posizione_sensore = testo_di(posizio_sensore);
    return v;
}

// Switches to the 3D view first. A zero from crea_trasportatore keeps the dialog open with
// everything typed; otherwise the length is cleared and the dialog hidden.
void Ttrasportatore_new::okClick() {
    editor_services().passa_a_vista_3d(); // a cell dialog's OK shows the cell first
    if (crea_trasportatore(voci()) == 0) return;
    lunghezza->clear();
    hide();
}

// Only hides: the entries stay until the next FormActivate empties them.
void Ttrasportatore_new::cancelClick() {
    hide();
}
