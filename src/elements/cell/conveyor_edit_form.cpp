/*
 * Builds and fills the dialog that edits one stored conveyor, linear or rotary, and passes its OK
 * to conferma_modifica_trasportatore. apri_modifica_trasportatore marks a request active with the
 * slot index and shows the modal form. lineare() and slot() read that request back, so the
 * filling, the pictures and the OK all act on that slot. FormActivate clears the new-value
 * controls, writes the stored values under "Old", and moves the group of the conveyor's kind into
 * view while the other waits off-screen. voci() gathers the controls into one record; FormClose
 * clears both requests and every conveyor's selection.
 */
#include "elements/cell/conveyor_edit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstddef>

#include "editor/picking_records.h"
#include "elements/cell/device_edit_forms.h"
#include "elements/cell/robot_form_parts.h"
#include "elements/form_controls.h"
#include "elements/properties/property_widgets.h"
#include "model/name_checks_cell.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet/globals.h"

namespace {

// Where the group of the other kind waits, out of view.
constexpr int fuori_vista = 700;

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Answers null for slot 0, an index past the table, or a slot with no name.
const traspo* richiesto(bool lineare, int j) {
    if (j < 1 || j >= (lineare ? max_trasportatori_lineari : max_trasportatori_rotativi)) return nullptr;
    const traspo& t = (lineare ? trasportatori_lineari : trasportatori_rotativi)[static_cast<std::size_t>(j)];
    return t.get_nome().empty() ? nullptr : &t;
}

} // namespace

void apri_modifica_trasportatore(bool lineare, int j) {
    // Nothing opens, and no request is set, when the form was never made or the slot holds no
    // conveyor.
    if (!trasp_edit || !richiesto(lineare, j)) return;
    // Only the request of the given kind is set. lineare() and slot() look at the linear request
    // first.
    richiesta_modifica& r = lineare ? modifica_trasportatore_lineare : modifica_trasportatore_rotativo;
    r.attiva = 1;
    r.indice = j;
    show_modal(trasp_edit);
}

bool apri_modifica_trasportatore_richiesta() {
    // Serves one pending request, linear first. It is cleared before the dialog opens, which sets
    // it again, so each request is served once. Answers true whenever a request was pending, even
    // if the slot is empty by then and nothing opens.
    for (const bool lineare : {true, false}) {
        richiesta_modifica& r = lineare ? modifica_trasportatore_lineare : modifica_trasportatore_rotativo;
        if (r.attiva != 1) continue;
        const int j = r.indice;
        r = {};
        apri_modifica_trasportatore(lineare, j);
        return true;
    }
    return false;
}

Ttrasp_edit::Ttrasp_edit(QWidget* parent) : Form("trasp_edit", parent) {
    setFixedSize(834, 645);
    setWindowTitle(" Edit Conveyor ");
    // Every "Old" and "New" label goes into these lists, so FormActivate can give them their
    // captions in one pass.
    etichette_attuale.push_back(crea<QLabel>(this, "Label1", 8, 4, 266, 16, "Old"));
    Panel3 = crea<QFrame>(this, "Panel3", 8, 20, 270, 166);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    old_figura = crea<QLabel>(Panel3, "old_figura", 2, 2, 266, 162);
    etichette_nuove.push_back(crea<QLabel>(this, "Label2", 290, 4, 266, 16, "New"));
    Panel2 = crea<QFrame>(this, "Panel2", 290, 20, 270, 166);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    figura = crea<QLabel>(Panel2, "figura", 2, 2, 266, 162);

    // Each value as it is, under "Old", beside its new value, under "New".
    auto attuale = [this](QWidget* padre, const char* nome, int x, int w) {
        etichette_attuale.push_back(crea<QLabel>(padre, nome, x, 16, w, 14, "Old"));
    };
    // A pair side by side in group g: the labels, and the stored value's field (w wide) that it
    // answers; the new value's control goes at x w + 20, as wide.
    auto coppia = [this, attuale](QGroupBox* g, const char* prima, const char* dopo, const char* campo,
                                  int w) {
        attuale(g, prima, 8, w);
        etichette_nuove.push_back(crea<QLabel>(g, dopo, w + 20, 16, w, 14, "New"));
        return campo_attuale(g, campo, 8, 32, w);
    };
    box_nome = crea<QGroupBox>(this, "box_nome", 8, 196, 310, 62, " Name ");
    old_nome = coppia(box_nome, "Label3", "Label4", "old_nome", 140);
    // The new name sits at x 160, which is w + 20 for the 140-wide pair coppia lays out.
    campo_nome = crea<QLineEdit>(box_nome, "campo_nome", 160, 32, 140, 22);
    box_colore = crea<QGroupBox>(this, "box_colore", 8, 262, 310, 62, " Color ");
    old_colore = coppia(box_colore, "Label5", "Label6", "old_colore", 140);
    combo_colore = crea<QComboBox>(box_colore, "combo_colore", 160, 32, 140, 22);
    combo_colore->setMaxVisibleItems(10);
    box_attuatori = crea<QGroupBox>(this, "box_attuatori", 8, 328, 310, 86, " Actuator ");
    box_corsa_pos = crea<QGroupBox>(box_attuatori, "box_corsa_pos", 8, 16, 294, 62, " Positive Stroke ");
    old_campo_pos = coppia(box_corsa_pos, "Label8", "Label15", "old_campo_pos", 130);
    campo_pos = crea<QComboBox>(box_corsa_pos, "campo_pos", 150, 32, 130, 22);
    // The negative stroke's pair lies past the group's right edge.
    box_corsa_neg = crea<QGroupBox>(box_attuatori, "box_corsa_neg", 400, 16, 294, 62, " Negative Stroke ");
    old_campo_neg = coppia(box_corsa_neg, "Label22", "Label23", "old_campo_neg", 130);
    campo_neg = crea<QLineEdit>(box_corsa_neg, "campo_neg", 150, 32, 130, 22);

    // Linear: each setting's value above the group of its new one.
    box_lineare = crea<QGroupBox>(this, "box_lineare", 328, 196, 496, 180, " Linear Module ");
    box_lung_lineare =
        crea<QGroupBox>(box_lineare, "box_lung_lineare", 8, 18, 160, 150, " Length (N. Modules) ");
    attuale(box_lung_lineare, "Label9", 8, 140);
    old_lunghezza = campo_attuale(box_lung_lineare, "old_lunghezza", 8, 32, 60);
    box_new_lunghezza = crea<QGroupBox>(box_lung_lineare, "box_new_lunghezza", 8, 60, 144, 84, " New ");
    lunghezza = crea<QLineEdit>(box_new_lunghezza, "lunghezza", 8, 22, 60, 22);
    // FormActivate finds this label by its object name to set its caption.
    crea<QLabel>(box_new_lunghezza, "max_20_moduli", 8, 52, 128, 16, "Max 20 Modules");
    box_oriente = crea<QGroupBox>(box_lineare, "box_oriente", 176, 18, 150, 150, " Orientation ");
    attuale(box_oriente, "Label10", 8, 134);
    old_orientamento = campo_attuale(box_oriente, "old_orientamento", 8, 32, 60);
    box_nuovo_oriente = crea<QGroupBox>(box_oriente, "box_nuovo_oriente", 8, 60, 134, 84, " New ");
    pul_ori = crea<QRadioButton>(box_nuovo_oriente, "pul_ori", 8, 22, 60, 19, "X");
    pul_ver = crea<QRadioButton>(box_nuovo_oriente, "pul_ver", 8, 46, 60, 19, "Y");
    box_corsa = crea<QGroupBox>(box_lineare, "box_corsa", 334, 18, 154, 150, " Positive Stroke Way ");
    attuale(box_corsa, "Label11", 8, 138);
    old_fig_verso = campo_attuale(box_corsa, "old_fig_verso", 8, 32, 138);
    box_nuova_corsa = crea<QGroupBox>(box_corsa, "box_nuova_corsa", 8, 60, 138, 84, " New ");
    // Both directions start without text; aggiorna_figura_lineare writes their arrows to suit the
    // axis.
    des_giu = crea<QRadioButton>(box_nuova_corsa, "des_giu", 8, 22, 122, 19);
    sin_su = crea<QRadioButton>(box_nuova_corsa, "sin_su", 8, 46, 122, 19);

    // Rotary: the module count cannot change, so its group is left out.
    box_angolare = crea<QGroupBox>(this, "box_angolare", 328, fuori_vista, 496, 180, " Angular Module ");
    gruppo_posizioni = crea<QGroupBox>(box_angolare, "gruppo_posizioni", 8, 18, 230, 150, " Position ");
    attuale(gruppo_posizioni, "Label12", 8, 214);
    old_pos_angolo = campo_attuale(gruppo_posizioni, "old_pos_angolo", 8, 32, 60);
    nuovo_ango_pos = crea<QGroupBox>(gruppo_posizioni, "nuovo_ango_pos", 8, 60, 214, 84, " New ");
    // Each quarter button's object name is its letter. attiva_angolare compares it with the stored
    // orientation, and voci() stores it back.
    A = crea<QRadioButton>(nuovo_ango_pos, "A", 8, 22, 40, 19, "A");
    B = crea<QRadioButton>(nuovo_ango_pos, "B", 56, 22, 40, 19, "B");
    C = crea<QRadioButton>(nuovo_ango_pos, "C", 104, 22, 40, 19, "C");
    D = crea<QRadioButton>(nuovo_ango_pos, "D", 152, 22, 40, 19, "D");
    verso_corsa_ang =
        crea<QGroupBox>(box_angolare, "verso_corsa_ang", 246, 18, 242, 150, " Positive Stroke Way ");
    attuale(verso_corsa_ang, "Label13", 8, 226);
    old_verso_angolo = campo_attuale(verso_corsa_ang, "old_verso_angolo", 8, 32, 140);
    nuova_corsa_ang = crea<QGroupBox>(verso_corsa_ang, "nuova_corsa_ang", 8, 60, 226, 84, " New ");
    orario = crea<QRadioButton>(nuova_corsa_ang, "orario", 8, 22, 200, 19, "Clockwise");
    antiorario = crea<QRadioButton>(nuova_corsa_ang, "antiorario", 8, 46, 200, 19, "Anticlockwise");

    // Under the linear group, which alone has a sensor.
    box_vai_sensore = crea<QGroupBox>(this, "box_vai_sensore", 328, 382, 310, 40);
    vai_sensore = crea<QCheckBox>(box_vai_sensore, "vai_sensore", 8, 12, 290, 19, "Install Sensor");
    // Whether this group is visible tells voci() whether a sensor is to be installed.
    box_sensore = crea<QGroupBox>(this, "box_sensore", 8, 430, 816, 150, " Sensor ");
    box_sensore_attuale = crea<QGroupBox>(box_sensore, "box_sensore_attuale", 8, 18, 300, 124, " Old ");
    crea<QLabel>(box_sensore_attuale, "Label16", 8, 22, 90, 16, "Type");
    old_tipo = campo_attuale(box_sensore_attuale, "old_tipo", 100, 20, 190);
    crea<QLabel>(box_sensore_attuale, "Label17", 8, 48, 90, 16, "Name");
    old_nome_sensore = campo_attuale(box_sensore_attuale, "old_nome_sensore", 100, 46, 190);
    crea<QLabel>(box_sensore_attuale, "Label18", 8, 74, 90, 16, "PLC Address");
    old_indirizzo = campo_attuale(box_sensore_attuale, "old_indirizzo", 100, 72, 190);
    crea<QLabel>(box_sensore_attuale, "Label19", 8, 100, 90, 16, "Posizione ");
    old_posizio_sensore = campo_attuale(box_sensore_attuale, "old_posizio_sensore", 100, 98, 60);
    GroupBox22 = crea<QGroupBox>(box_sensore, "GroupBox22", 316, 18, 492, 124, " New ");
    box_tipo_sensore = crea<QGroupBox>(GroupBox22, "box_tipo_sensore", 8, 16, 150, 90, " Type ");
    pneumatic = crea<QRadioButton>(box_tipo_sensore, "pneumatic", 8, 18, 136, 19, "Pneumatic");
    electric = crea<QRadioButton>(box_tipo_sensore, "electric", 8, 40, 136, 19, "Electric");
    plc = crea<QCheckBox>(box_tipo_sensore, "plc", 8, 62, 136, 19, "PLC Connection");
    crea<QLabel>(GroupBox22, "Label24", 168, 16, 200, 16, "Name");
    nome_sensore_1 = crea<QComboBox>(GroupBox22, "nome_sensore_1", 168, 32, 200, 22);
    // Label20 is kept as a member because ControlliSensore carries it together with the address
    // field.
    Label20 = crea<QLabel>(GroupBox22, "Label20", 376, 16, 110, 16, "PLC Address");
    indirizzo_sensore_1 = crea<QLineEdit>(GroupBox22, "indirizzo_sensore_1", 376, 32, 100, 22);
    crea<QLabel>(GroupBox22, "Label25", 168, 66, 220, 16, "Position: center of the module n.");
    posizio_sensore = crea<QLineEdit>(GroupBox22, "posizio_sensore", 390, 62, 40, 22);
    // Its text, set by aggiorna_figura_lineare, says from which end the module number is counted.
    testino_sensore = crea<QLabel>(GroupBox22, "testino_sensore", 168, 90, 300, 16);

    GroupBox4 = crea<QGroupBox>(this, "GroupBox4", 8, 590, 816, 48);
    elimina_trasp = crea<QCheckBox>(GroupBox4, "elimina_trasp", 8, 16, 300, 19, " Uninstall Conveyor ");
    Button1 = crea<QPushButton>(GroupBox4, "Button1", 648, 14, 75, 25, "OK");
    Button2 = crea<QPushButton>(GroupBox4, "Button2", 732, 14, 75, 25, "Cancel");
    for (QPushButton* b : {Button1, Button2})
        b->setAutoDefault(false);

    // A change of axis or direction redraws the linear picture, and a change of quarter or turn
    // redraws the rotary one.
    for (QRadioButton* r : {pul_ori, pul_ver, des_giu, sin_su})
        on_click(r, [this] { aggiorna_figura_lineare(); });
    for (QRadioButton* r : {A, B, C, D, orario, antiorario})
        on_click(r, [this] { aggiorna_figura_angolare(); });
    // A change of sensor type relists the sensor names offered.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{pneumatic, electric, plc})
        on_click(b, [this] { elenca_sensori_trasportatore(); });
    on_click(vai_sensore, [this] { vai_sensoreClick(); });
    on_click(static_cast<QAbstractButton*>(Button1), [this] { Button1Click(); });
    on_click(static_cast<QAbstractButton*>(Button2), [this] { Button2Click(); });
}

// The dialog edits a linear conveyor only while the linear request is active; otherwise it treats
// the conveyor as rotary.
bool Ttrasp_edit::lineare() const {
    return modifica_trasportatore_lineare.attiva == 1;
}

// Answers 0 when neither request is active. richiesto then answers null, so FormActivate stops
// after clearing the controls.
int Ttrasp_edit::slot() const {
    if (modifica_trasportatore_lineare.attiva == 1) return modifica_trasportatore_lineare.indice;
    if (modifica_trasportatore_rotativo.attiva == 1) return modifica_trasportatore_rotativo.indice;
    return 0;
}

// The sensor controls are bundled for the shared sensor helpers, in the order ControlliSensore
// takes them.
ControlliSensore Ttrasp_edit::sensore() const {
    return {pneumatic, electric, plc, nome_sensore_1, Label20, indirizzo_sensore_1};
}

void Ttrasp_edit::FormActivate() {
    // Each caption is listed as an Italian and an English text.
    metti_didascalie({{this, " Modifica Trasportatore ", " Edit Conveyor "},
                      {box_nome, " Nome ", " Name "},
                      {box_colore, " Colore ", " Color "},
                      {box_lineare, " Modulo Lineare ", " Linear Module "},
                      {box_attuatori, " Attuatore ", " Actuator "},
                      {box_sensore, " Sensore ", " Sensor "},
                      {box_lung_lineare, " Lunghezza (N. Moduli) ", " Length (N. Modules) "},
                      {box_oriente, " Orientamento ", " Orientation "},
                      {box_corsa, " Verso Corsa Positiva ", " Positive Stroke Way "},
                      {box_angolare, " Modulo Angolare ", " Angular Module "},
                      {gruppo_posizioni, " Posizione ", " Position "},
                      {verso_corsa_ang, " Verso Corsa Positiva ", " Positive Stroke Way "},
                      {box_new_lunghezza, " Nuova ", " New "},
                      {box_nuovo_oriente, " Nuovo ", " New "},
                      {box_nuova_corsa, " Nuova ", " New "},
                      {box_corsa_pos, " Corsa Positiva ", " Positive Stroke "},
                      {box_corsa_neg, " Corsa Negativa ", " Negative Stroke "},
                      {nuovo_ango_pos, " Nuovo ", " New "},
                      {nuova_corsa_ang, " Nuova ", " New "},
                      {findChild<QLabel*>("max_20_moduli"), "Max 20 Moduli", "Max 20 Modules"},
                      {elimina_trasp, " Elimina Trasportatore ", " Uninstall Conveyor "},
                      {findChild<QLabel*>("Label16"), "Tipo", "Type"},
                      {findChild<QLabel*>("Label17"), "Nome", "Name"},
                      {findChild<QLabel*>("Label24"), "Nome", "Name"},
                      {findChild<QLabel*>("Label18"), "Indirizzo PLC", "PLC Address"},
                      {findChild<QLabel*>("Label19"), "Posizione ", "Position "},
                      {Button2, "Annulla", "Cancel"},
                      {Label20, "Indirizzo PLC", "PLC Address"},
                      {findChild<QLabel*>("Label25"), "Posizione: centro del modulo n.",
                       "Position: center of the module n."},
                      {box_sensore_attuale, " Attuale ", " Old "},
                      {GroupBox22, " Dopo ", " New "},
                      {box_tipo_sensore, " Tipo ", " Type "},
                      {pneumatic, "Pneumatico", "Pneumatic"},
                      {electric, "Elettrico", "Electric"},
                      {plc, "Connessione PLC", "PLC Connection"}});
    for (QLabel* l : etichette_attuale)
        metti_didascalie({{l, "Attuale", "Old"}});
    for (QLabel* l : etichette_nuove)
        metti_didascalie({{l, "Nuovo", "New"}});
    // The new-value controls start empty, so an untouched field keeps the stored value when OK is
    // pressed.
    for (QLineEdit* e : {campo_nome, lunghezza, campo_neg, indirizzo_sensore_1, posizio_sensore})
        e->clear();
    for (QComboBox* c : {combo_colore, campo_pos, nome_sensore_1})
        c->setEditText(QString());
    elimina_trasp->setChecked(false);
    elenca_colori(combo_colore);
    // With no valid slot, the dialog stays with its fields cleared and its colors listed.
    const traspo* t = richiesto(lineare(), slot());
    if (!t) return;
    old_nome->setText(q(t->get_nome()));
    old_campo_pos->setText(q(t->get_attuatore_pos()));
    old_campo_neg->setText(q(t->get_attuatore_neg()));
    old_colore->setText(q(colore_nella_lingua(t->get_colore())));
    if (lineare())
        attiva_lineare(*t);
    else
        attiva_angolare(*t);
    // The positive-stroke list is filled, then its edit text is cleared again so that no actuator
    // starts chosen.
    riempi_attuatori(campo_pos);
    campo_pos->setEditText(QString());
}

void Ttrasp_edit::attiva_lineare(const traspo& t) {
    box_vai_sensore->show();
    // The group is moved back into view each time, as an earlier rotary edit may have moved it
    // away.
    box_lineare->move(328, 196);
    box_lineare->show();
    box_angolare->move(328, fuori_vista);
    box_angolare->hide();
    const int modulo = 7 * passo_griglia;
    // The stored length is shown in modules: 280 at step 10 shows 4.
    old_lunghezza->setText(QString::number(modulo > 0 ? t.get_moduli() / modulo : 0));
    old_orientamento->setText(q(t.get_orientamento()));
    // Any orientation other than "X" is shown as Y, and any way other than "des_giu" as sin_su.
    const bool x = t.get_orientamento() == "X";
    (x ? pul_ori : pul_ver)->setChecked(true);
    (t.get_verso() == "des_giu" ? des_giu : sin_su)->setChecked(true);
    aggiorna_figura_lineare();
    // The picture just drawn for the stored settings is copied to the "Old" panel before any
    // button can change it.
    old_figura->setPixmap(figura->pixmap());
    old_figura->setProperty("figura", figura->property("figura"));
    // The arrow matches the new-side buttons: right or down for des_giu, left or up for sin_su.
    old_fig_verso->setText(des_giu->isChecked() ? (x ? "→" : "↓") : (x ? "←" : "↑"));

    // The current sensor, its kind as stored; the circuit's element of that name decides the
    // kind shown when there is one.
    old_tipo->setText(q(t.get_tipo_sensore()));
    old_indirizzo->setText(q(t.get_indirizzo_sensore()));
    const std::string& tipo = t.get_tipo_sensore();
    // Electric is also checked for a PLC sensor, with the PLC box ticked as well.
    pneumatic->setChecked(tipo == "PN");
    electric->setChecked(tipo == "EL" || tipo == "PLC");
    plc->setChecked(tipo == "PLC");
    // For a type other than PN, EL or PLC, both radio buttons are cleared. Auto-exclusivity is
    // lifted around this because Qt ignores unchecking the checked button of an exclusive group.
    if (tipo != "PN" && tipo != "EL" && tipo != "PLC") {
        pneumatic->setAutoExclusive(false);
        electric->setAutoExclusive(false);
        pneumatic->setChecked(false);
        electric->setChecked(false);
        pneumatic->setAutoExclusive(true);
        electric->setAutoExclusive(true);
    }
    // The first valve bearing the sensor's name decides the type shown. 2 to 5 ways means
    // pneumatic. 10 ways with one position means electric with PLC, and the address is taken from
    // the valve's right command. Any other 10-way valve means electric without PLC. Any other
    // count changes nothing but still ends the search.
    for (int i = 1; i < max_valvole && !t.get_nome_sensore().empty(); ++i) {
        const valvola& v = valvole[static_cast<std::size_t>(i)];
        if (v.get_nome() != t.get_nome_sensore()) continue;
        const int vie = v.get_numero_vie();
        if (vie >= 2 && vie <= 5) {
            pneumatic->setChecked(true);
            metti_didascalie({{old_tipo, "Pneumatico", "Pneumatic"}});
        } else if (vie == 10 && v.get_numero_posizioni() == 1) {
            electric->setChecked(true);
            plc->setChecked(true);
            old_tipo->setText("PLC");
            old_indirizzo->setText(q(v.get_comando_destro()));
        } else if (vie == 10) {
            electric->setChecked(true);
            plc->setChecked(false);
            metti_didascalie({{old_tipo, "Elettrico", "Electric"}});
        }
        break;
    }
    const bool ha_sensore = !t.get_nome_sensore().empty();
    old_nome_sensore->setText(q(t.get_nome_sensore()));
    old_posizio_sensore->setText(ha_sensore ? QString::number(t.get_posizione_sensore()) : QString());
    // vai_sensore starts unchecked. Its caption offers to uninstall an existing sensor or to
    // install one when there is none. The sensor groups show only when a sensor exists.
    vai_sensore->setChecked(false);
    box_sensore->setVisible(ha_sensore);
    box_sensore_attuale->setVisible(ha_sensore);
    if (ha_sensore)
        metti_didascalie({{vai_sensore, "Disinstalla Sensore", "Uninstall Sensor"}});
    else
        metti_didascalie({{vai_sensore, "Installa Sensore", "Install Sensor"}});
    // The names are relisted last, so they follow the type just set.
    elenca_sensori_trasportatore();
}

void Ttrasp_edit::attiva_angolare(const traspo& t) {
    // A rotary table shows no sensor. voci() then reports the sensor uninstalled, and neither the
    // checks nor the write read it for a rotary table.
    box_vai_sensore->hide();
    box_sensore->hide();
    box_angolare->move(328, 196);
    box_angolare->show();
    box_lineare->move(328, fuori_vista);
    box_lineare->hide();
    old_pos_angolo->setText(q(t.get_orientamento()));
    // If the stored quarter names none of A to D, no button is checked, and voci() falls back to
    // the "Old" text.
    for (QRadioButton* r : {A, B, C, D})
        if (r->objectName().toStdString() == t.get_orientamento()) r->setChecked(true);
    const bool ora = t.get_verso() == "orario";
    (ora ? orario : antiorario)->setChecked(true);
    if (ora)
        metti_didascalie({{old_verso_angolo, "Orario", "Clockwise"}});
    else
        metti_didascalie({{old_verso_angolo, "Antiorario", "Anticlockwise"}});
    aggiorna_figura_angolare();
    old_figura->setPixmap(figura->pixmap());
    old_figura->setProperty("figura", figura->property("figura"));
}

void Ttrasp_edit::aggiorna_figura_lineare() {
    // No picture is drawn when neither axis button is checked.
    const char* quadro = nullptr;
    if (pul_ori->isChecked()) quadro = des_giu->isChecked() ? "ori" : "orizzo_sinistra";
    if (pul_ver->isChecked()) quadro = sin_su->isChecked() ? "ver" : "verti_sotto";
    if (quadro) mostra_figura(figura, quadro);
    // The arrows follow the axis: along Y des_giu points down and sin_su up; along X, right and
    // left.
    des_giu->setText(pul_ver->isChecked() ? "↓" : "→");
    sin_su->setText(pul_ver->isChecked() ? "↑" : "←");
    if (pul_ori->isChecked())
        metti_didascalie({{testino_sensore, "(a partire da sinistra)", "(from the left to the right)"}});
    else
        metti_didascalie({{testino_sensore, "(a partire dall'alto)", "(from the top to the bottom)"}});
}

void Ttrasp_edit::aggiorna_figura_angolare() {
    // The module count comes from the stored table, as this dialog cannot change it. A count of 2
    // picks the two-module picture whatever the turn.
    const traspo* t = richiesto(false, slot());
    const bool due = t && t->get_moduli() == 2;
    const char* uno_orario[] = {"fig_sop_sin", "fig_sop_des", "fig_sot_sin", "fig_sot_des"};
    const char* uno_antiorario[] = {"A_antiora", "B_antiora", "C_antiora", "D_antiora"};
    const char* due_moduli[] = {"fig_due_sin", "fig_due_des", "fig_due_sop", "fig_due_sot"};
    const QRadioButton* quarti[] = {A, B, C, D};
    // Only the checked quarter's picture is drawn; with none checked, the previous picture stays.
    for (std::size_t k = 0; k < 4; ++k)
        if (quarti[k]->isChecked())
            mostra_figura(figura, due                   ? due_moduli[k]
                                  : orario->isChecked() ? uno_orario[k]
                                                        : uno_antiorario[k]);
}

void Ttrasp_edit::elenca_sensori_trasportatore() {
    elenca_sensori(sensore());
}

void Ttrasp_edit::vai_sensoreClick() {
    // The second argument tells commuta_sensore whether a sensor is stored, read from the "Old"
    // name field.
    commuta_sensore(vai_sensore->isChecked(), !old_nome_sensore->text().isEmpty(), box_sensore,
                    box_sensore_attuale, sensore());
}

VociModificaTrasportatore Ttrasp_edit::voci() const {
    VociModificaTrasportatore v;
    v.nome = testo_di(campo_nome);
    v.colore = testo_di(combo_colore);
    v.attuatore = testo_di(campo_pos);
    v.attuatore_neg = testo_di(campo_neg);
    v.lunghezza = testo_di(lunghezza);
    v.asse_x = pul_ori->isChecked();
    v.des_giu = des_giu->isChecked();
    // The stored quarter is the default, replaced by the checked button's letter. For a linear
    // conveyor this value goes unused.
    v.posizione = old_pos_angolo->text().toStdString();
    for (const QRadioButton* r : {A, B, C, D})
        if (r->isChecked()) v.posizione = r->objectName().toStdString();
    v.orario = orario->isChecked();
    // The sensor counts as installed while its group is visible.
    v.sensore = voci_sensore(sensore(), !box_sensore->isHidden());
    v.posizione_sensore = testo_di(posizio_sensore);
    v.elimina = elimina_trasp->isChecked();
    return v;
}

void Ttrasp_edit::Button1Click() {
    // A refusal keeps the dialog open with what was typed.
    if (conferma_modifica_trasportatore(lineare(), slot(), voci())) close();
}

void Ttrasp_edit::Button2Click() {
    close();
}

void Ttrasp_edit::FormClose() {
    // Both requests are cleared, so apri_modifica_trasportatore_richiesta finds none pending.
    // Every conveyor's selection flag is also dropped.
    modifica_trasportatore_lineare = {};
    modifica_trasportatore_rotativo = {};
    for (auto* elenco : {&trasportatori_lineari, &trasportatori_rotativi})
        for (traspo& t : *elenco)
            t.set_selezionato(0);
}
