/*
 * Builds the Qt dialogs for new and edited motors and motor contacts, and hands their input to the
 * motor_apply functions. Tmotore_nuovo holds a motor group and a contact group in one window. The
 * opening function moves the wanted group to (8, 8) and the other to x=600, outside the fixed 397
 * width, so only one is seen. Tmotore_edit does the same with its two groups, parking the unused
 * one at x=1000. Its opening functions must set elemento_in_modifica and the matching index global
 * before FormActivate reads them to fill the Old fields. The OK handlers copy widget state into a
 * Voci struct and close the dialog only when the apply function reports success, so a refused
 * entry stays open for correction.
 */
#include "elements/properties/motor_forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "elements/properties/motor_apply.h"
#include "elements/properties/property_editor_form.h"
#include "elements/properties/property_services.h"
#include "elements/properties/property_widgets.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet/globals.h"

// Slot of the contact being edited. It is set by modifica_contatto_motore_aperta and read by
// FormActivate and Button2Click; FormActivate's range check rejects the initial 0.
int indice_contatto_motore_in_modifica = 0;
// Slot of the motor being edited, set by modifica_motore_aperta and read by FormActivate and
// Button3Click.
int indice_motore_in_modifica = 0;

namespace {

using R = QRadioButton;
using C = QCheckBox;
using P = QPushButton;

bool italiano() {
    return lingua_corrente == "Italiano";
}

// The names a motor may name: motor contacts (wired) or PLC output coils.
void elenca(QComboBox* elenco, bool plc) {
    elenco->clear();
    elenco->setCurrentText("");
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (c.get_nome().empty()) continue;
        const bool adatto = plc ? c.get_tipo() == "triplo" && c.get_nome_sensore_1() == "1" : c.get_tipo() == "motore";
        if (adatto) elenco->addItem(QString::fromStdString(c.get_nome()));
    }
    elenco->setCurrentIndex(-1);
    elenco->setCurrentText("");
}

// The range 0..10 matches the clamp in metti_velocita and the cases in testo_velocita_motore.
QSlider* barra_velocita(QWidget* genitore, int x, int y) {
    QSlider* s = controllo<QSlider>(genitore, "TrackBar1", x, y, 150, 30);
    s->setOrientation(Qt::Horizontal);
    s->setRange(0, 10);
    s->setTickPosition(QSlider::TicksBelow);
    return s;
}

// Gives the localised yes or no shown in the edit dialog's Old boxes.
std::string si_no(bool si) {
    return si ? (italiano() ? "Si" : "Yes") : "No";
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// --- New motor and motor contact -----------------------------------------------------------

Tmotore_nuovo::Tmotore_nuovo(QWidget* parent) : Form("motore_nuovo", parent) {
    // The fixed 397 width hides everything from x=397 on, which is where the contact group is
    // parked.
    setFixedSize(397, 420);
    // prendi_fuoco sits at y=900, outside the window; it only receives focus so that focus leaves
    // the slider.
    prendi_fuoco = bottone<P>(this, "prendi_fuoco", 8, 900, 75, 25, "prendi_fuoco");
    gruppo_motore = gruppo(this, "gruppo_motore", 8, 8, 380, 400);
    box_nome = gruppo(gruppo_motore, "box_nome", 8, 8, 364, 52, " Name ");
    testo = controllo<QLineEdit>(box_nome, "testo", 8, 20, 348, 24);
    box_indirizzo = gruppo(gruppo_motore, "box_indirizzo", 8, 64, 364, 110, " Electric Connection ");
    cablato = bottone<R>(box_indirizzo, "cablato", 8, 20, 120, 22, "Cabling");
    plc = bottone<R>(box_indirizzo, "plc", 140, 20, 80, 22, "PLC");
    etichetta_nome = etichetta(box_indirizzo, "etichetta_nome", 8, 48, 120, 20, "Contact Name");
    nome_contatto = controllo<QComboBox>(box_indirizzo, "nome_contatto", 130, 46, 150, 24);
    nome_contatto->setEditable(true);
    label_ind = etichetta(box_indirizzo, "label_ind", 8, 80, 120, 20, "PLC Address");
    ind = controllo<QLineEdit>(box_indirizzo, "ind", 130, 78, 150, 24);
    Image1 = riquadro_figura(gruppo_motore, "Image1", 290, 110, 70, 60);
    mostra_figura(Image1, "motore");
    box_label = gruppo(gruppo_motore, "box_label", 8, 180, 364, 56, " Labels ");
    label = bottone<C>(box_label, "label", 8, 22, 100, 22, "Name");
    label_contatto = bottone<C>(box_label, "label_contatto", 110, 22, 120, 22, "Contact Name ");
    label_address = bottone<C>(box_label, "label_address", 240, 22, 120, 22, "PLC Address");
    box_vel = gruppo(gruppo_motore, "box_vel", 8, 240, 364, 60, " Speed ");
    TrackBar1 = barra_velocita(box_vel, 8, 20);
    campo_vel = casella_vecchia(box_vel, "campo_vel", 170, 22, 60, 24);
    snap_2 = bottone<C>(gruppo_motore, "snap_2", 8, 308, 250, 22, "Subjected To Snap");
    cancel = bottone<P>(gruppo_motore, "cancel", 220, 360, 73, 25, "Cancel");
    Button2 = bottone<P>(gruppo_motore, "Button2", 300, 360, 73, 25, "OK");

    // Created at x=600, so the motor layout is the one seen until an opening function moves the
    // groups.
    gruppo_contatto = gruppo(this, "gruppo_contatto", 600, 8, 380, 400);
    figura = riquadro_figura(gruppo_contatto, "figura", 8, 8, 80, 80);
    gruppo_nome_2 = gruppo(gruppo_contatto, "gruppo_nome_2", 96, 8, 276, 52, " Name ");
    nome_2 = controllo<QLineEdit>(gruppo_nome_2, "nome_2", 8, 20, 260, 24);
    show_label_2 = bottone<C>(gruppo_contatto, "show_label_2", 96, 70, 250, 22, "Show Name");
    snap = bottone<C>(gruppo_contatto, "snap", 96, 96, 250, 22, "Subject To Snap");
    Button1 = bottone<P>(gruppo_contatto, "Button1", 220, 360, 73, 25, "Cancel");
    Button3 = bottone<P>(gruppo_contatto, "Button3", 300, 360, 73, 25, "OK");

    on_click(cablato, [this] { cablatoClick(); });
    on_click(plc, [this] { plcClick(); });
    on_change(TrackBar1, [this] { TrackBar1Change(); });
    on_click(static_cast<QAbstractButton*>(Button2), [this] { Button2Click(); });
    on_click(static_cast<QAbstractButton*>(Button3), [this] { Button3Click(); });
    on_click(static_cast<QAbstractButton*>(cancel), [this] { chiudi(); });
    on_click(static_cast<QAbstractButton*>(Button1), [this] { chiudi(); });
    group_radio_buttons(this);
}

void Tmotore_nuovo::chiudi() {
    hide();
}

// Resets every field for a fresh entry. The slider is set to 10 with the text " max", which
// matches VociNuovoMotore's default speed.
void Tmotore_nuovo::FormActivate() {
    nome_contatto->clear();
    nome_contatto->setCurrentText("");
    testo->clear();
    ind->clear();
    cablato->setChecked(true);
    TrackBar1->setValue(10);
    campo_vel->setText(" max");
    didascalia(snap, "Subject To Snap", "Soggetto allo Snap");
    didascalia(snap_2, "Subjected To Snap", "Soggetto Allo Snap");
    didascalia(label, "Name", "Nome");
    didascalia(label_address, "PLC Address", "Indirizzo PLC");
    didascalia(box_nome, " Name ", " Nome ");
    didascalia(box_indirizzo, " Electric Connection ", " Connessione Elettrica ");
    didascalia(cablato, "Cabling", "Cablato");
    didascalia(label_ind, "PLC Address", "Indirizzo PLC");
    didascalie_annulla(this);
    didascalia(etichetta_nome, "Contact Name", "Nome Contatto");
    didascalia(box_label, " Labels ", " Etichette ");
    didascalia(label_contatto, "Contact Name ", "Nome Contatto");
    didascalia(gruppo_nome_2, " Name ", " Nome ");
    didascalia(show_label_2, "Show Name", "Mostra Nome");
    didascalia(box_vel, " Speed ", " Velocità ");
    // Shows the vertical contact figure for "Europa" and the horizontal one for "USA"; any other
    // region leaves the figure unchanged.
    if (regione == "Europa") mostra_figura(figura, "vert");
    else if (regione == "USA") mostra_figura(figura, "oriz");
    nome_2->clear();
    // Restores the 397 width so the parked group stays out of view.
    setFixedWidth(397);
    snap->setChecked(true);
    show_label_2->setChecked(true);
    // Clears both radio buttons and then checks cablato, so exactly the wired option ends up
    // selected.
    uncheck_all({cablato, plc});
    cablato->setChecked(true);
}

// Wired mode disables and greys the address field and its label checkbox, then lists motor
// contacts. applica_nuovo_motore also ignores etichetta_indirizzo when plc is false.
void Tmotore_nuovo::cablatoClick() {
    label_ind->setEnabled(false);
    ind->setEnabled(false);
    ind->setStyleSheet("background: palette(button);");
    label_address->setEnabled(false);
    elenca(nome_contatto, false);
}

// PLC mode enables the address field and its label checkbox, then lists the PLC entries instead.
void Tmotore_nuovo::plcClick() {
    label_ind->setEnabled(true);
    ind->setEnabled(true);
    ind->setStyleSheet("background: white;");
    label_address->setEnabled(true);
    elenca(nome_contatto, true);
}

// Shows the position as " min", "   n" or " max", and then moves focus off the slider to the
// hidden button.
void Tmotore_nuovo::TrackBar1Change() {
    campo_vel->setText(q(testo_velocita_motore(TrackBar1->value())));
    prendi_fuoco->setFocus();
}

// Applies the new motor; a returned slot of 0 means refused, and the dialog stays open.
void Tmotore_nuovo::Button2Click() {
    VociNuovoMotore v;
    v.nome = testo->text().toStdString();
    v.contatto = nome_contatto->currentText().toStdString();
    v.indirizzo = ind->text().toStdString();
    v.plc = plc->isChecked();
    v.etichetta_nome = label->isChecked();
    v.etichetta_contatto = label_contatto->isChecked();
    v.etichetta_indirizzo = label_address->isChecked();
    v.snap = snap_2->isChecked();
    v.velocita = TrackBar1->value();
    if (applica_nuovo_motore(v) != 0) chiudi();
}

void Tmotore_nuovo::Button3Click() {
    // The brace order follows VociNuovoContattoMotore's fields: name, show name, snap.
    if (applica_nuovo_contatto_motore({nome_2->text().toStdString(), show_label_2->isChecked(), snap->isChecked()}) != 0)
        chiudi();
}

void nuovo_contatto_motore_aperto() {
    // Snap mode is switched on only when modo_snap_comandi is 1; otherwise it is left as it was.
    if (modo_snap_comandi == 1) modo_snap = 1; // the snap button is on
    // comando_corrente is set before the null check, so it holds even when there is no form to
    // show.
    comando_corrente = "contatto_motore_nuovo";
    if (!motore_nuovo) return;
    // The contact group comes into view and the motor group is parked at x=600.
    motore_nuovo->gruppo_contatto->move(8, 8);
    motore_nuovo->gruppo_motore->move(600, 8);
    motore_nuovo->setWindowTitle(italiano() ? " Nuovo Contatto Motore" : " New Motor Contact");
    show_modal(motore_nuovo);
}

void nuovo_motore_aperto() {
    if (modo_snap_comandi == 1) modo_snap = 1; // the snap button is on
    comando_corrente = "motore_nuovo";
    if (!motore_nuovo) return;
    // The motor group comes into view and the contact group is parked at x=600.
    motore_nuovo->gruppo_motore->move(8, 8);
    motore_nuovo->gruppo_contatto->move(600, 8);
    motore_nuovo->setWindowTitle(italiano() ? " Nuovo Motore" : " New Motor ");
    show_modal(motore_nuovo);
}

// --- Motor edit ----------------------------------------------------------------------------

Tmotore_edit::Tmotore_edit(QWidget* parent) : Form("motore_edit", parent) {
    // prendi_fuoco is off-window here too; it receives focus in TrackBar1Change and at the end of
    // FormActivate.
    prendi_fuoco = bottone<P>(this, "prendi_fuoco", 8, 900, 75, 25, "prendi_fuoco");
    gruppo_edita_contatto = gruppo(this, "gruppo_edita_contatto", 8, 8, 488, 426);
    figura = riquadro_figura(gruppo_edita_contatto, "figura", 8, 16, 80, 80);
    gruppo_nome = gruppo(gruppo_edita_contatto, "gruppo_nome", 96, 8, 384, 84, " Name ");
    old1 = etichetta(gruppo_nome, "old1", 8, 22, 50, 20, "Old");
    old_name = casella_vecchia(gruppo_nome, "old_name", 60, 20, 300, 24);
    new1 = etichetta(gruppo_nome, "new1", 8, 52, 50, 20, "New");
    new_name = controllo<QLineEdit>(gruppo_nome, "new_name", 60, 50, 300, 24);
    gruppo_label = gruppo(gruppo_edita_contatto, "gruppo_label", 96, 100, 384, 84, " Label ");
    old2 = etichetta(gruppo_label, "old2", 8, 22, 50, 20, "Old");
    old_label = casella_vecchia(gruppo_label, "old_label", 60, 20, 150, 24);
    new2 = etichetta(gruppo_label, "new2", 8, 52, 50, 20, "New");
    visi = bottone<C>(gruppo_label, "visi", 60, 50, 150, 22, "Visible");
    gruppo_snap = gruppo(gruppo_edita_contatto, "gruppo_snap", 96, 192, 384, 84, " Snap ");
    old3 = etichetta(gruppo_snap, "old3", 8, 22, 50, 20, "Old");
    old_snap = casella_vecchia(gruppo_snap, "old_snap", 60, 20, 150, 24);
    new3 = etichetta(gruppo_snap, "new3", 8, 52, 50, 20, "New");
    snap = bottone<C>(gruppo_snap, "snap", 60, 50, 200, 22, "Subjected to Snap");
    GroupBox3 = gruppo(gruppo_edita_contatto, "GroupBox3", 96, 284, 384, 50);
    elimina = bottone<C>(GroupBox3, "elimina", 8, 18, 250, 22, "Uninstall Component");
    Button1 = bottone<P>(gruppo_edita_contatto, "Button1", 320, 380, 73, 25, "Cancel");
    Button2 = bottone<P>(gruppo_edita_contatto, "Button2", 400, 380, 73, 25, "OK");

    // The motor group is created parked at x=1000. didascalie_modifica_motore moves one group into
    // view and sizes the window to it.
    gruppo_edita_motore = gruppo(this, "gruppo_edita_motore", 1000, 8, 600, 537);
    Image1 = riquadro_figura(gruppo_edita_motore, "Image1", 8, 16, 70, 60);
    mostra_figura(Image1, "motore");
    GroupBox4 = gruppo(gruppo_edita_motore, "GroupBox4", 86, 8, 250, 440, " Old ");
    Label1 = etichetta(GroupBox4, "Label1", 8, 24, 80, 20, "Name");
    old_name_motor = casella_vecchia(GroupBox4, "old_name_motor", 90, 22, 150, 24);
    GroupBox7 = gruppo(GroupBox4, "GroupBox7", 8, 54, 234, 110, " Contact ");
    Label2 = etichetta(GroupBox7, "Label2", 8, 22, 70, 20, "Type");
    old_tipo = casella_vecchia(GroupBox7, "old_tipo", 80, 20, 146, 24);
    Label3 = etichetta(GroupBox7, "Label3", 8, 50, 70, 20, "Name");
    old_contatto_nome = casella_vecchia(GroupBox7, "old_contatto_nome", 80, 48, 146, 24);
    Label4 = etichetta(GroupBox7, "Label4", 8, 78, 70, 20, "Address");
    old_address = casella_vecchia(GroupBox7, "old_address", 80, 76, 146, 24);
    GroupBox6 = gruppo(GroupBox4, "GroupBox6", 8, 170, 234, 110, " Labels ");
    old_label_name = etichetta(GroupBox6, "old_label_name", 8, 22, 70, 20, "Name");
    Edit1 = casella_vecchia(GroupBox6, "Edit1", 80, 20, 60, 24);
    old_label_contact = etichetta(GroupBox6, "old_label_contact", 8, 50, 70, 20, "Contact");
    Edit2 = casella_vecchia(GroupBox6, "Edit2", 80, 48, 60, 24);
    old_address_name = etichetta(GroupBox6, "old_address_name", 8, 78, 70, 20, "Address");
    Edit3 = casella_vecchia(GroupBox6, "Edit3", 80, 76, 60, 24);
    Label5 = etichetta(GroupBox4, "Label5", 8, 294, 70, 20, "Speed");
    old_velocita = casella_vecchia(GroupBox4, "old_velocita", 90, 292, 60, 24);
    Label6 = etichetta(GroupBox4, "Label6", 8, 324, 70, 20, "Snap");
    old_snap_motore = casella_vecchia(GroupBox4, "old_snap_motore", 90, 322, 60, 24);
    GroupBox5 = gruppo(gruppo_edita_motore, "GroupBox5", 342, 8, 250, 440, " New ");
    Label7 = etichetta(GroupBox5, "Label7", 8, 24, 80, 20, "Name");
    new_name_motor = controllo<QLineEdit>(GroupBox5, "new_name_motor", 90, 22, 150, 24);
    GroupBox8 = gruppo(GroupBox5, "GroupBox8", 8, 54, 234, 130, " Contact ");
    GroupBox9 = gruppo(GroupBox8, "GroupBox9", 8, 16, 218, 44, " Type ");
    RadioButton1 = bottone<R>(GroupBox9, "RadioButton1", 8, 18, 100, 20, "Cabled");
    RadioButton2 = bottone<R>(GroupBox9, "RadioButton2", 110, 18, 100, 20, "PLC");
    Label8 = etichetta(GroupBox8, "Label8", 8, 70, 70, 20, "Name");
    new_contatto_nome = controllo<QComboBox>(GroupBox8, "new_contatto_nome", 80, 68, 146, 24);
    new_contatto_nome->setEditable(true);
    Label9 = etichetta(GroupBox8, "Label9", 8, 100, 70, 20, "Address");
    new_address = controllo<QLineEdit>(GroupBox8, "new_address", 80, 98, 146, 24);
    GroupBox10 = gruppo(GroupBox5, "GroupBox10", 8, 190, 234, 100, " Labels ");
    new_label_nome = bottone<C>(GroupBox10, "new_label_nome", 8, 20, 200, 22, "Name");
    new_label_contatto = bottone<C>(GroupBox10, "new_label_contatto", 8, 44, 200, 22, "Contact");
    new_label_indirizzo = bottone<C>(GroupBox10, "new_label_indirizzo", 8, 68, 200, 22, "Address");
    GroupBox11 = gruppo(GroupBox5, "GroupBox11", 8, 296, 234, 60, " Speed ");
    TrackBar1 = barra_velocita(GroupBox11, 8, 20);
    new_velocita = casella_vecchia(GroupBox11, "new_velocita", 166, 22, 60, 24);
    new_snap_motore = bottone<C>(GroupBox5, "new_snap_motore", 8, 364, 200, 22, "Snap");
    CheckBox1 = bottone<C>(gruppo_edita_motore, "CheckBox1", 8, 460, 250, 22, "Uninstall Component");
    Button4 = bottone<P>(gruppo_edita_motore, "Button4", 440, 490, 73, 25, "Cancel");
    Button3 = bottone<P>(gruppo_edita_motore, "Button3", 518, 490, 73, 25, "OK");

    // Both radio buttons run the same handler, which reads RadioButton2 to decide between wired
    // and PLC.
    on_click(RadioButton1, [this] { elenca_contatti(); });
    on_click(RadioButton2, [this] { elenca_contatti(); });
    on_change(TrackBar1, [this] { TrackBar1Change(); });
    on_click(static_cast<QAbstractButton*>(Button2), [this] { Button2Click(); });
    on_click(static_cast<QAbstractButton*>(Button3), [this] { Button3Click(); });
    on_click(static_cast<QAbstractButton*>(Button1), [this] { chiudi(); });
    on_click(static_cast<QAbstractButton*>(Button4), [this] { chiudi(); });
    group_radio_buttons(this);
}

void Tmotore_edit::chiudi() {
    hide();
}

// "contatto" selects the contact layout at 504x442; any other tag selects the motor layout at
// 615x553. The size is then fixed, so the group parked at x=1000 is never seen. The rest sets the
// localised captions.
void Tmotore_edit::didascalie_modifica_motore(const std::string& tag) {
    const bool contatto = tag == "contatto";
    resize(contatto ? 504 : 615, contatto ? 442 : 553);
    setFixedSize(size());
    gruppo_edita_contatto->move(contatto ? 8 : 1000, 8);
    gruppo_edita_motore->move(contatto ? 1000 : 8, 8);
    didascalia(this, contatto ? " Edit Motor Contact" : " Edit Motor",
               contatto ? " Modifica Contatto Motore" : " Modifica Motore");
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label3, Label7, Label8, old_label_name, new_label_nome})
        didascalia(w, "Name", "Nome");
    didascalia(Label2, "Type", "Tipo");
    didascalia(GroupBox9, " Type ", " Tipo ");
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Label9, old_address_name, new_label_indirizzo})
        didascalia(w, "Address", "Indirizzo");
    didascalia(old_label_contact, "Contact", "Contatto");
    didascalia(new_label_contatto, "Contact", "Contatto");
    didascalia(Label5, "Speed", "Velocità");
    didascalia(GroupBox4, " Old ", " Prima ");
    didascalia(GroupBox5, " New ", " Dopo ");
    didascalia(GroupBox7, " Contact ", " Contatto ");
    didascalia(GroupBox8, " Contact ", " Contatto ");
    didascalia(GroupBox6, " Labels ", " Etichette ");
    didascalia(GroupBox10, " Labels ", " Etichette ");
    didascalia(GroupBox11, " Speed ", " Velocità ");
    didascalia(RadioButton1, "Cabled", "Cablato");
    didascalia(CheckBox1, "Uninstall Component", "Disinstalla il Componente");
    for (QLabel* l : {old1, old2, old3}) didascalia(l, "Old", "Prima");
    for (QLabel* l : {new1, new2, new3}) didascalia(l, "New", "Dopo");
    didascalia(gruppo_nome, " Name ", " Nome ");
    didascalia(gruppo_label, " Label ", " Etichetta ");
    didascalia(elimina, "Uninstall Component", "Elimina Componente");
    for (QPushButton* b : {Button1, Button4}) didascalia(b, "Cancel", "Annulla");
    didascalia(visi, "Visible", "Visibile");
    didascalia(snap, "Subjected to Snap", "Soggetto allo Snap");
}

// PLC shows the address row and its label checkbox, wired hides them, and the contact list is
// refilled for the chosen mode.
void Tmotore_edit::elenca_contatti() {
    const bool plc = RadioButton2->isChecked();
    Label9->setVisible(plc);
    new_address->setVisible(plc);
    new_label_indirizzo->setVisible(plc);
    elenca(new_contatto_nome, plc);
}

void Tmotore_edit::TrackBar1Change() {
    new_velocita->setText(q(testo_velocita_motore(TrackBar1->value())));
    prendi_fuoco->setFocus();
}

// Clears the motor's Old fields and then fills one layout from the slot chosen by
// elemento_in_modifica: "icona" for a motor and "motore" for a contact. An out-of-range index
// returns early with the fields cleared and without moving the focus.
void Tmotore_edit::FormActivate() {
    uncheck_all({RadioButton1, RadioButton2});
    new_contatto_nome->clear();
    new_contatto_nome->setCurrentText("");
    for (QLineEdit* e : {old_name_motor, old_tipo, old_contatto_nome, old_address, Edit1, Edit2, Edit3, old_velocita,
                         old_snap_motore})
        e->clear();
    if (elemento_in_modifica == "icona") {
        const int i = indice_motore_in_modifica;
        if (i < 1 || i >= max_cilindri) return;
        const cilindro& m = cilindri[static_cast<size_t>(i)];
        new_snap_motore->setChecked(m.get_soggetto_snap() == 1);
        old_snap_motore->setText(q(si_no(m.get_soggetto_snap() == 1)));
        old_name_motor->setText(q(m.get_nome()));
        new_name_motor->clear();
        new_address->clear();
        new_velocita->clear();
        // A non-empty secondo_finecorsa marks a PLC motor; applica_modifica_motore empties it when
        // a motor is switched to wired.
        const bool plc = !m.get_secondo_finecorsa().empty();
        old_tipo->setText(plc ? "PLC" : (italiano() ? "Cablato" : "Cabled"));
        // The Old address rows show only for PLC motors. The hidden old_address later tells
        // Button3Click that the motor was wired.
        for (QWidget* w : std::initializer_list<QWidget*>{Label4, old_address, old_address_name, Edit3}) w->setVisible(plc);
        (plc ? RadioButton2 : RadioButton1)->setChecked(true);
        old_contatto_nome->setText(q(m.get_primo_finecorsa()));
        old_address->setText(q(m.get_secondo_finecorsa()));
        // Each row ties a label record to its Old yes/no box and its New checkbox, both filled
        // from the label's presence.
        const std::tuple<labella&, QLineEdit*, QCheckBox*> etichette[] = {
            {etichette_nome_cilindro[static_cast<size_t>(i)], Edit1, new_label_nome},
            {etichette_primo_finecorsa[static_cast<size_t>(i)], Edit2, new_label_contatto},
            {etichette_secondo_finecorsa[static_cast<size_t>(i)], Edit3, new_label_indirizzo}};
        for (const auto& [e, casella, spunta] : etichette) {
            casella->setText(q(si_no(e.get_presente() == 1)));
            spunta->setChecked(e.get_presente() == 1);
        }
        const int v = m.get_velocita();
        // These texts carry no leading spaces, unlike testo_velocita_motore's, until the slider is
        // moved.
        const QString vt = v == 0 ? "min" : v == 10 ? "max" : QString::number(v);
        TrackBar1->setValue(v);
        old_velocita->setText(vt);
        new_velocita->setText(vt);
        elimina->setChecked(false);
        CheckBox1->setChecked(false);
    } else if (elemento_in_modifica == "motore") {
        const int i = indice_contatto_motore_in_modifica;
        if (i < 1 || i >= max_cilindri) return;
        const cilindro& m = cilindri[static_cast<size_t>(i)];
        snap->setChecked(m.get_soggetto_snap() == 1);
        old_snap->setText(q(si_no(m.get_soggetto_snap() == 1)));
        old_name->setText(q(m.get_nome()));
        new_name->clear();
        // Reads back the visibility word written by applica_nuovo_contatto_motore and
        // applica_modifica_contatto_motore.
        const bool visibile = m.get_secondo_finecorsa() == "visibile";
        old_label->setText(visibile ? (italiano() ? "Visibile" : "Visible") : (italiano() ? "Invisibile" : "Invisible"));
        visi->setChecked(visibile);
        mostra_figura(figura, regione == "Europa" ? "vert" : "oriz");
        elimina->setChecked(false);
    }
    prendi_fuoco->setFocus();
}

void Tmotore_edit::Button2Click() {
    VociModificaContattoMotore v;
    v.indice = indice_contatto_motore_in_modifica;
    v.elimina = elimina->isChecked();
    v.nome = new_name->text().toStdString();
    // The old name comes from the Old box, so leaving New equal to it, or blank, skips the name
    // checks.
    v.nome_vecchio = old_name->text().toStdString();
    v.visibile = visi->isChecked();
    v.snap = snap->isChecked();
    if (applica_modifica_contatto_motore(v)) chiudi();
}

void Tmotore_edit::Button3Click() {
    VociModificaMotore v;
    v.indice = indice_motore_in_modifica;
    v.elimina = CheckBox1->isChecked();
    v.nome = new_name_motor->text().toStdString();
    v.nome_vecchio = old_name_motor->text().toStdString();
    v.contatto = new_contatto_nome->currentText().toStdString();
    v.indirizzo = new_address->text().toStdString();
    v.plc = RadioButton2->isChecked();
    // old_address was hidden by FormActivate when the motor had no address, so hidden means the
    // motor was wired when the dialog opened.
    v.era_cablato = old_address->isHidden();
    v.etichetta_nome = new_label_nome->isChecked();
    v.etichetta_contatto = new_label_contatto->isChecked();
    v.etichetta_indirizzo = new_label_indirizzo->isChecked();
    v.snap = new_snap_motore->isChecked();
    v.velocita = TrackBar1->value();
    if (applica_modifica_motore(v)) chiudi();
}

void modifica_contatto_motore_aperta(int i) {
    // Both globals are set before the dialog is shown, because FormActivate, Button2Click and
    // Button3Click read them.
    elemento_in_modifica = "motore";
    indice_contatto_motore_in_modifica = i;
    if (!motore_edit) return;
    motore_edit->didascalie_modifica_motore("contatto");
    show_modal(motore_edit);
}

void modifica_motore_aperta(int i) {
    elemento_in_modifica = "icona";
    indice_motore_in_modifica = i;
    if (!motore_edit) return;
    motore_edit->didascalie_modifica_motore("icona");
    show_modal(motore_edit);
}
