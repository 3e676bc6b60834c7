/*
 * Builds the feeder and unloading station edit dialogs in code and runs them from opening to OK. A
 * request record (`modifica_alimentatore` or `modifica_scaricatore`) names the slot being edited:
 * `apri` sets it before showing the dialog, `slot()` reads it, and `FormClose` clears it.
 * `FormActivate` fills the "Old" fields from the stored record and empties the "New" entries,
 * because an empty entry keeps the stored value. `SensoreInModifica` is the sensor panel both
 * dialogs share. Its group's visibility decides whether the sensor is installed. On OK, `voci()`
 * gathers the controls into the entry structs and hands them to `conferma_modifica_*`.
 */
#include "elements/cell/device_edit_forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <cstddef>

#include "editor/picking_records.h"
#include "elements/actuators/new_cylinder_form.h"
#include "elements/cell/feeder_form.h"
#include "elements/cell/robot_form_parts.h"
#include "elements/form_controls.h"
#include "elements/properties/property_widgets.h"
#include "model/name_checks_cell.h"
#include "model/store.h"
#include "platform/forms/modal.h"

namespace {

// `QString::fromStdString` reads the bytes as UTF-8.
QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// The names of an editor's sensor controls, and where its boxes stand.
struct NomiSensore {
    // The initialisers at the two `crea_sensore` calls fill these fields by position, so their
    // order must match this declaration exactly. Swapping two fields would silently give controls
    // the wrong object names.
    const char *gestisci, *gruppo, *prima, *dopo, *label_tipo, *label_nome, *label_vecchio_indirizzo,
        *old_tipo, *old_nome, *old_indirizzo, *plc, *label_nuovo_nome, *nome, *label_indirizzo, *indirizzo;
};
// The install checkbox can have a different parent from the sensor group. In the feeder editor it
// sits in `GroupBox5`; in the station editor it shares `GroupBox1` with the group.
struct PostoSensore {
    QWidget* padre_gestisci; // the install box's parent, and its place in it
    QPoint gestisci;
    QRect gruppo, prima, dopo; // the group, and the old and new sensor boxes within it
};

// Each editor gets its object names and geometry from `n` and `p`. The kind group and its two
// radio buttons always get the fixed names "new_box_tipo", "pneumatic" and "electric".
SensoreInModifica crea_sensore(QWidget* padre, const NomiSensore& n, const PostoSensore& p) {
    SensoreInModifica s;
    s.gestisci = crea<QCheckBox>(p.padre_gestisci, n.gestisci, p.gestisci.x(), p.gestisci.y(), 290, 19,
                                 "Install Sensor");
    s.gruppo = crea<QGroupBox>(padre, n.gruppo, p.gruppo.x(), p.gruppo.y(), p.gruppo.width(), p.gruppo.height(),
                               " Sensor ");
    // The stored sensor: each value under its label's row.
    s.prima = crea<QGroupBox>(s.gruppo, n.prima, p.prima.x(), p.prima.y(), p.prima.width(), p.prima.height(),
                              " Old ");
    // The old values start at x 96 and leave an 8 pixel margin. Example: the feeder's old box is
    // 250 wide, so each field is 146 wide; the station's is 378 wide, giving 274.
    const int campo = p.prima.width() - 104;
    s.label_tipo = crea<QLabel>(s.prima, n.label_tipo, 8, 22, 86, 16, "Type");
    s.old_tipo = campo_attuale(s.prima, n.old_tipo, 96, 20, campo);
    s.label_nome = crea<QLabel>(s.prima, n.label_nome, 8, 48, 86, 16, "Name");
    s.old_nome = campo_attuale(s.prima, n.old_nome, 96, 46, campo);
    s.label_vecchio_indirizzo = crea<QLabel>(s.prima, n.label_vecchio_indirizzo, 8, 74, 86, 16, "PLC Address");
    s.old_indirizzo = campo_attuale(s.prima, n.old_indirizzo, 96, 72, campo);
    // The new one: its kind, then the element and the address.
    s.dopo = crea<QGroupBox>(s.gruppo, n.dopo, p.dopo.x(), p.dopo.y(), p.dopo.width(), p.dopo.height(), " New ");
    s.tipo = crea<QGroupBox>(s.dopo, "new_box_tipo", 8, 16, 140, 78, " Type ");
    s.pneumatic = crea<QRadioButton>(s.tipo, "pneumatic", 8, 16, 126, 19, "Pneumatic");
    s.electric = crea<QRadioButton>(s.tipo, "electric", 8, 36, 126, 19, "Electric");
    s.plc = crea<QCheckBox>(s.tipo, n.plc, 8, 56, 126, 19, "PLC Connection");
    // The right column starts at x 156 with an 8 pixel margin. Example: a 352-wide new box gives
    // 188; a 378-wide one gives 214.
    const int destra = p.dopo.width() - 164;
    s.label_nuovo_nome = crea<QLabel>(s.dopo, n.label_nuovo_nome, 156, 16, destra, 16, "Name");
    s.nome = crea<QComboBox>(s.dopo, n.nome, 156, 32, destra, 22);
    s.label_indirizzo = crea<QLabel>(s.dopo, n.label_indirizzo, 156, 56, destra, 16, "PLC Address");
    s.indirizzo = crea<QLineEdit>(s.dopo, n.indirizzo, 156, 72, 120, 22);
    return s;
}

// The lambdas capture `s` by reference. The panel must therefore already sit in its final member
// when this runs, and must not be copied or moved afterwards. Both constructors call this only
// after assigning `sensore`.
void collega_sensore(SensoreInModifica& s) {
    // Changing the kind or the PLC box lists the sensors again for the new choice.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{s.pneumatic, s.electric, s.plc})
        on_click(b, [&s] { elenca_sensori(s.controlli()); });
    on_click(s.gestisci, [&s] { s.gestisciClick(); });
}

// A pair of an editor: the stored value under "Old" at the left of the box, the new one under
// "New" from x_dopo.
void etichette_coppia(QGroupBox* box, QLabel*& prima, const char* nome_prima, QLabel*& dopo,
                      const char* nome_dopo, int x_dopo) {
    // The "Old" label takes the space left of `x_dopo` minus 16 pixels. This works because `crea`
    // has already sized `box`. Example: a 310-wide box with `x_dopo` 158 gives an "Old" label 142
    // wide and a "New" label 144 wide.
    prima = crea<QLabel>(box, nome_prima, 8, 18, x_dopo - 16, 16, "Old");
    dopo = crea<QLabel>(box, nome_dopo, x_dopo, 18, box->width() - x_dopo - 8, 16, "New");
}

// A picture in a lowered panel: the panel 4 pixels larger than the picture.
QLabel* figura_in_pannello(QWidget* padre, QFrame*& pannello, const char* nome_pannello, const char* nome,
                           int x, int y, int w, int h) {
    pannello = crea<QFrame>(padre, nome_pannello, x, y, w + 4, h + 4);
    pannello->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The picture sits at (2,2), so the 4 extra pixels become a 2 pixel border on each side of the
    // sunken frame.
    return crea<QLabel>(pannello, nome, 2, 2, w, h);
}

// Slot 0 is never used, and an empty name marks a free slot, so valid indices run from 1 to N-1.
// Example: with N of 10, index 0 or 10 gives nullptr, and so does index 3 if its record has no
// name.
template <typename R, std::size_t N> const R* in_uso(const std::array<R, N>& elenco, int i) {
    if (i < 1 || static_cast<std::size_t>(i) >= N) return nullptr;
    const R& r = elenco[static_cast<std::size_t>(i)];
    return r.get_nome().empty() ? nullptr : &r;
}

// The request is marked before the dialog is shown, because `slot()` and `FormActivate` read it.
void apri(richiesta_modifica& r, Form* dialogo, int i) {
    r.attiva = 1;
    r.indice = i;
    show_modal(dialogo);
}

} // namespace

// Read-only and kept out of the focus chain, so these fields only display the stored values.
QLineEdit* campo_attuale(QWidget* padre, const char* nome, int x, int y, int w) {
    QLineEdit* e = crea<QLineEdit>(padre, nome, x, y, w, 22);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    colora_campo(e, false);
    return e;
}

// There are four cases. If the box is ticked and there is no stored sensor, the user is installing
// one: the group shows without the "Old" box, and Pneumatic is preselected. If the box is ticked
// and a sensor is stored, the user is uninstalling it, so the group hides. If the box is unticked
// and there is no sensor, the group also hides. If it is unticked and a sensor is stored, the
// group and the old box both show. The group's visibility is what `voci()` later reports as
// `installato`.
void commuta_sensore(bool spuntato, bool ha_sensore, QGroupBox* gruppo, QGroupBox* prima,
                     const ControlliSensore& c) {
    if (spuntato && !ha_sensore) {
        gruppo->show();
        prima->hide();
        c.pneumatic->setChecked(true);
        elenca_sensori(c);
    } else if (spuntato || !ha_sensore) {
        gruppo->hide();
    } else {
        gruppo->show();
        prima->show();
    }
}

void SensoreInModifica::mostra(const std::string& nome_sensore, const std::string& energia,
                               const std::string& indirizzo_sensore, bool ignoto_pneumatico) {
    const bool ha = !nome_sensore.empty();
    old_nome->setText(q(nome_sensore));
    // The stored address only for a PLC contact, which alone has one.
    const bool con_indirizzo = ha && energia == "PLC";
    old_indirizzo->setText(con_indirizzo ? q(indirizzo_sensore) : QString());
    old_indirizzo->setVisible(con_indirizzo);
    label_vecchio_indirizzo->setVisible(con_indirizzo);
    // Cleared first, so an energy other than PN, EL or PLC leaves the kind blank.
    old_tipo->clear();
    if (energia == "PN") metti_didascalie({{old_tipo, "Pneumatico", "Pneumatic"}});
    if (energia == "EL" || energia == "PLC") metti_didascalie({{old_tipo, "Elettrico", "Electric"}});
    const bool elettrico = energia == "EL" || energia == "PLC";
    // `ignoto_pneumatico` only matters for a stored sensor whose energy is neither PN, EL nor PLC.
    // Example: name "S1" with an empty energy and the flag true checks Pneumatic; with the flag
    // false, neither radio button is changed here.
    if (energia == "PN" || (ha && ignoto_pneumatico && !elettrico)) pneumatic->setChecked(true);
    if (elettrico) electric->setChecked(true);
    plc->setChecked(energia == "PLC");
    // The new name and address start empty, which keeps the stored ones when the entries are
    // checked and written.
    nome->setEditText(QString());
    indirizzo->clear();
    // Listed after the radio buttons are set, so the list matches the preselected kind.
    elenca_sensori(controlli());
    // The checkbox always starts unticked. Its caption then says whether ticking it installs or
    // uninstalls.
    gestisci->setChecked(false);
    if (ha)
        metti_didascalie({{gestisci, "Disinstalla Sensore", "Uninstall Sensor"}});
    else
        metti_didascalie({{gestisci, "Installa Sensore", "Install Sensor"}});
    // With a stored sensor the group starts visible, so an untouched panel reports the sensor as
    // still installed.
    gruppo->setVisible(ha);
    prima->setVisible(ha);
}

// Sets the panel's captions in both languages. `gestisci` is not here because `mostra` chooses its
// caption from the stored sensor.
void SensoreInModifica::didascalie() {
    metti_didascalie({{gruppo, " Sensore ", " Sensor "},
                      {prima, " Prima ", " Old "},
                      {dopo, " Dopo ", " New "},
                      {label_tipo, "Tipo", "Type"},
                      {label_nome, "Nome", "Name"},
                      {label_nuovo_nome, "Nome", "Name"},
                      {label_vecchio_indirizzo, "Indirizzo PLC", "PLC Address"},
                      {label_indirizzo, "Indirizzo PLC", "PLC Address"},
                      {tipo, " Tipo ", " Type "},
                      {pneumatic, "Pneumatico", "Pneumatic"},
                      {electric, "Elettrico", "Electric"},
                      {plc, "Connessione PLC", "PLC Connection"}});
}

void SensoreInModifica::gestisciClick() {
    // Whether a sensor is stored is read from the "Old" name that `mostra` filled, not from the
    // record.
    commuta_sensore(gestisci->isChecked(), !old_nome->text().isEmpty(), gruppo, prima, controlli());
}

VociSensoreCella SensoreInModifica::voci() const {
    // `installato` follows the group's visibility, as `commuta_sensore` and `mostra` set it.
    return voci_sensore(controlli(), !gruppo->isHidden());
}

void apri_modifica_alimentatore(int i) {
    // Nothing opens unless the form exists and the slot holds a feeder.
    if (alimentatore_edit && in_uso(alimentatori, i)) apri(modifica_alimentatore, alimentatore_edit, i);
}

void apri_modifica_scaricatore(int i) {
    if (edit_scarico && in_uso(scaricatori, i)) apri(modifica_scaricatore, edit_scarico, i);
}

// Handles at most one pending request per call, feeder first. The record is reset before the
// editor is opened, so `apri` sets it afresh. If the slot has since emptied, the request stays
// cleared and no dialog opens, yet the call still returns true.
bool apri_modifica_dispositivo_richiesta() {
    for (auto [r, apri_editor] : {std::pair{&modifica_alimentatore, &apri_modifica_alimentatore},
                                  std::pair{&modifica_scaricatore, &apri_modifica_scaricatore}}) {
        if (r->attiva != 1) continue;
        const int i = r->indice;
        *r = {};
        apri_editor(i);
        return true;
    }
    return false;
}

// The layout is fixed-size and absolute. The signal hookups come only after every control they use
// exists.
Talimentatore_edit::Talimentatore_edit(QWidget* parent) : Form("alimentatore_edit", parent) {
    setFixedSize(642, 702);
    setWindowTitle(" Edit Feeder ");

    // The feeder as it is and as it will be.
    GroupBox1 = crea<QGroupBox>(this, "GroupBox1", 8, 4, 626, 202);
    Label1 = crea<QLabel>(GroupBox1, "Label1", 60, 12, 204, 16, "Old");
    old_figura_ali = figura_in_pannello(GroupBox1, _old_figura_ali, "_old_figura_ali", "old_figura_ali", 60, 30,
                                        200, 161);
    Label2 = crea<QLabel>(GroupBox1, "Label2", 362, 12, 204, 16, "New");
    figura_ali = figura_in_pannello(GroupBox1, _figura_ali, "_figura_ali", "figura_ali", 362, 30, 200, 161);
    for (QLabel* l : {Label1, Label2})
        l->setAlignment(Qt::AlignCenter);

    box_nome = crea<QGroupBox>(this, "box_nome", 8, 212, 310, 70, " Name ");
    etichette_coppia(box_nome, Label3, "Label3", dopo, "dopo", 158);
    old_nome = campo_attuale(box_nome, "old_nome", 8, 36, 140);
    nome = crea<QLineEdit>(box_nome, "nome", 158, 36, 144, 22);
    box_attuatore = crea<QGroupBox>(this, "box_attuatore", 8, 286, 310, 70, " Actuator ");
    etichette_coppia(box_attuatore, Label6, "Label6", Label8, "Label8", 158);
    old_attu_nome = campo_attuale(box_attuatore, "old_attu_nome", 8, 36, 140);
    attu_nome = crea<QComboBox>(box_attuatore, "attu_nome", 158, 36, 144, 22);
    gruppo_colore = crea<QGroupBox>(this, "gruppo_colore", 8, 360, 310, 70, " Color ");
    etichette_coppia(gruppo_colore, Label14, "Label14", Label15, "Label15", 158);
    old_colore = campo_attuale(gruppo_colore, "old_colore", 8, 36, 140);
    colore = crea<QComboBox>(gruppo_colore, "colore", 158, 36, 144, 22);
    colore->setMaxVisibleItems(10);

    // The delivery direction: the stored one's arrow, and each choice with its arrow.
    box_orientamento = crea<QGroupBox>(this, "box_orientamento", 8, 434, 310, 90, " Orientation ");
    Label4 = crea<QLabel>(box_orientamento, "Label4", 8, 18, 60, 16, "Old");
    old_fig = crea<QLabel>(box_orientamento, "old_fig", 8, 40, 17, 17);
    Label5 = crea<QLabel>(box_orientamento, "Label5", 80, 18, 200, 16, "New");
    crea_scelte_direzione(box_orientamento, {{ali_giu, ali_giu_fig, "ali_giu_fig", 80, 38},
                                             {ali_su, ali_su_fig, "ali_su_fig", 150, 38},
                                             {ali_des, ali_des_fig, "ali_des_fig", 80, 62},
                                             {ali_sin, ali_sin_fig, "ali_sin_fig", 150, 62}});

    // The delivered piece before and after: its orientation's picture and its colour.
    gruppo_pezzo = crea<QGroupBox>(this, "gruppo_pezzo", 324, 212, 310, 178, " Fed Piece ");
    pezzo_prima = crea<QGroupBox>(gruppo_pezzo, "pezzo_prima", 8, 16, 142, 154, " Old ");
    old_orientamento = crea<QLabel>(pezzo_prima, "old_orientamento", 8, 18, 126, 16, "Orientation");
    old_figura_pezzo = figura_in_pannello(pezzo_prima, Panel3, "Panel3", "old_figura_pezzo", 8, 36, 41, 41);
    old_label_colore = crea<QLabel>(pezzo_prima, "old_label_colore", 8, 90, 126, 16, "Color");
    old_colore_pezzo = campo_attuale(pezzo_prima, "old_colore_pezzo", 8, 108, 126);
    pezzo_dopo = crea<QGroupBox>(gruppo_pezzo, "pezzo_dopo", 158, 16, 144, 154, " New ");
    new_orientamento = crea<QLabel>(pezzo_dopo, "new_orientamento", 8, 18, 128, 16, "Orientation");
    orizzo = crea<QRadioButton>(pezzo_dopo, "orizzo", 8, 38, 20, 19);
    Image7 = crea<QLabel>(pezzo_dopo, "Image7", 30, 39, 40, 17);
    vertigo = crea<QRadioButton>(pezzo_dopo, "vertigo", 8, 60, 20, 19);
    Image10 = crea<QLabel>(pezzo_dopo, "Image10", 30, 57, 40, 26);
    figura_pezzo = figura_in_pannello(pezzo_dopo, Panel4, "Panel4", "figura_pezzo", 88, 36, 41, 41);
    new_label_colore = crea<QLabel>(pezzo_dopo, "new_label_colore", 8, 90, 128, 16, "Color");
    colore_pezzo = crea<QComboBox>(pezzo_dopo, "colore_pezzo", 8, 108, 128, 22);
    colore_pezzo->setMaxVisibleItems(10);

    GroupBox5 = crea<QGroupBox>(this, "GroupBox5", 324, 396, 310, 44);
    // The object names follow `NomiSensore`'s field order. The last initialiser places the install
    // box at (8,14) in `GroupBox5`, and the group 626 by 120 at (8,530) with its old and new boxes
    // side by side.
    sensore = crea_sensore(this,
                           {"Check_sensore", "gruppo_sensore", "box_sensore_prima", "box_sensore_dopo",
                            "label_tipo", "label_nome", "label_indirizzo", "old_tipo_sensore", "old_nome_se",
                            "old_PLC_se", "PLC", "new_label_nome", "nome_sensore", "new_label_indirizzo",
                            "PLC_se"},
                           {GroupBox5, {8, 14}, {8, 530, 626, 120}, {8, 16, 250, 98}, {266, 16, 352, 98}});
    GroupBox6 = crea<QGroupBox>(this, "GroupBox6", 8, 656, 310, 40);
    elimina_alim = crea<QCheckBox>(GroupBox6, "elimina_alim", 8, 12, 290, 19, "Uninstall Feeder ");
    Button1 = crea<QPushButton>(this, "Button1", 476, 664, 75, 25, "OK");
    Button2 = crea<QPushButton>(this, "Button2", 559, 664, 75, 25, "Cancel");
    for (QPushButton* b : {Button1, Button2})
        b->setAutoDefault(false);

    // The pictures that never change.
    mostra_figura(Image7, "linea_orizzo");
    mostra_figura(Image10, "linea_vertigo");

    // Called once every radio button of the form exists: the directions, the piece orientation and
    // the sensor kinds.
    group_radio_buttons(this);
    // Must follow the assignment of `sensore`, because the click handlers keep its address.
    collega_sensore(sensore);
    for (QRadioButton* r : {ali_giu, ali_su, ali_des, ali_sin})
        on_click(r, [this] { aggiorna_figura_alimentatore(); });
    on_click(orizzo, [this] { mostra_figura(figura_pezzo, "figura_orizzo"); });
    on_click(vertigo, [this] { mostra_figura(figura_pezzo, "figura_vertigo"); });
    on_click(static_cast<QAbstractButton*>(Button1), [this] { Button1Click(); });
    on_click(static_cast<QAbstractButton*>(Button2), [this] { Button2Click(); });
}

int Talimentatore_edit::slot() const {
    // With no active request this gives 0, which `in_uso` always rejects.
    return modifica_alimentatore.attiva == 1 ? modifica_alimentatore.indice : 0;
}

void Talimentatore_edit::aggiorna_figura_alimentatore() {
    // If no direction is checked, the large picture stays as it was.
    if (const DirezioneAlimentatore* d = direzione_scelta({ali_giu, ali_su, ali_des, ali_sin}))
        mostra_figura(figura_ali, d->figura);
}

// Captions are set even when the slot is empty. In that case the function returns early and leaves
// every other control as it was.
void Talimentatore_edit::FormActivate() {
    metti_didascalie({{this, " Modifica Alimentatore ", " Edit Feeder "},
                      {Label1, "Prima", "Old"},
                      {Label3, "Prima", "Old"},
                      {Label4, "Prima", "Old"},
                      {Label6, "Prima", "Old"},
                      {Label14, "Prima", "Old"},
                      {Label2, "Dopo", "New"},
                      {Label5, "Dopo", "New"},
                      {Label8, "Dopo", "New"},
                      {Label15, "Dopo", "New"},
                      {dopo, "Dopo", "New"},
                      {box_nome, " Nome ", " Name "},
                      {box_attuatore, " Attuatore ", " Actuator "},
                      {box_orientamento, " Orientamento ", " Orientation "},
                      {gruppo_colore, " Colore ", " Color "},
                      {gruppo_pezzo, " Pezzo Erogato ", " Fed Piece "},
                      {elimina_alim, "Disinstalla Alimentatore ", "Uninstall Feeder "},
                      {pezzo_prima, " Prima ", " Old "},
                      {pezzo_dopo, " Dopo ", " New "},
                      {old_orientamento, "Orientamento", "Orientation"},
                      {new_orientamento, "Orientamento", "Orientation"},
                      {old_label_colore, "Colore", "Color"},
                      {new_label_colore, "Colore", "Color"},
                      {Button2, "Annulla", "Cancel"}});
    sensore.didascalie();
    const alimentatore* a = in_uso(alimentatori, slot());
    if (!a) return;
    // Each new entry starts empty, because an empty text keeps what the feeder has.
    nome->clear();
    for (QComboBox* c : {attu_nome, colore, colore_pezzo})
        c->setEditText(QString());
    elimina_alim->setChecked(false);
    old_nome->setText(q(a->get_nome()));
    old_attu_nome->setText(q(a->get_nome_attuatore()));
    old_colore->setText(q(colore_nella_lingua(a->get_colore())));
    old_colore_pezzo->setText(q(colore_nella_lingua(a->get_colore_pezzo())));
    // The piece as it is delivered now, before and after.
    const bool pezzo_x = a->get_orientamento_pezzo() == "orizzo";
    (pezzo_x ? orizzo : vertigo)->setChecked(true);
    mostra_figura(figura_pezzo, pezzo_x ? "figura_orizzo" : "figura_vertigo");
    copia_figura(figura_pezzo, old_figura_pezzo);
    // The stored direction: its choice checked, its arrow and its large picture shown.
    const std::array<QRadioButton*, 4> scelte = {ali_giu, ali_su, ali_des, ali_sin};
    for (size_t k = 0; k < scelte.size(); ++k)
        if (a->get_orientamento() == direzioni_alimentatore[k].tag) {
            scelte[k]->setChecked(true);
            mostra_figura(old_fig, direzioni_alimentatore[k].freccia);
        }
    // The large picture is redrawn from the checked direction and copied into the "Old" panel. If
    // nothing is checked, whatever `figura_ali` last showed is copied instead.
    aggiorna_figura_alimentatore();
    copia_figura(figura_ali, old_figura_ali);
    elenca_colori(colore);
    elenca_colori(colore_pezzo);
    riempi_attuatori(attu_nome);
    // Cleared after filling, so an untouched combo keeps the stored actuator.
    attu_nome->setEditText(QString());
    // The feeder shows a stored sensor of unknown kind as pneumatic.
    sensore.mostra(a->get_nome_sensore(), a->get_energia_sensore(), a->get_indirizzo_sensore(), true);
}

VociModificaAlimentatore Talimentatore_edit::voci() const {
    VociModificaAlimentatore v;
    v.nome = testo_di(nome);
    v.attuatore = testo_di(attu_nome);
    v.colore = testo_di(colore);
    v.colore_pezzo = testo_di(colore_pezzo);
    // With no direction checked, `orientamento` stays empty, which keeps the stored delivery
    // direction.
    if (const DirezioneAlimentatore* d = direzione_scelta({ali_giu, ali_su, ali_des, ali_sin}))
        v.orientamento = d->tag;
    v.pezzo_orizzo = orizzo->isChecked();
    v.sensore = sensore.voci();
    v.elimina = elimina_alim->isChecked();
    return v;
}

void Talimentatore_edit::Button1Click() {
    // A refusal keeps the dialog open with what was typed.
    if (conferma_modifica_alimentatore(slot(), voci())) close();
}

void Talimentatore_edit::Button2Click() {
    close();
}

void Talimentatore_edit::FormClose() {
    // Clearing the request makes `slot()` return 0 until the next `apri`.
    modifica_alimentatore = {};
}

// Every control sits inside `GroupBox1` in a single column, so the sensor group's old and new
// boxes are stacked rather than placed side by side.
Tedit_scarico::Tedit_scarico(QWidget* parent) : Form("edit_scarico", parent) {
    setFixedSize(426, 693);
    setWindowTitle(" Edit Unloading Station ");
    GroupBox1 = crea<QGroupBox>(this, "GroupBox1", 8, 4, 410, 684);
    figura_sca = figura_in_pannello(GroupBox1, Panel2, "Panel2", "figura_sca", 103, 14, 200, 161);
    box_nome_sca = crea<QGroupBox>(GroupBox1, "box_nome_sca", 8, 186, 394, 70, " Name ");
    etichette_coppia(box_nome_sca, Label1, "Label1", Label2, "Label2", 200);
    old_nome = campo_attuale(box_nome_sca, "old_nome", 8, 36, 180);
    nome_scarico = crea<QLineEdit>(box_nome_sca, "nome_scarico", 200, 36, 186, 22);
    box_colore_sca = crea<QGroupBox>(GroupBox1, "box_colore_sca", 8, 260, 394, 70, " Color ");
    etichette_coppia(box_colore_sca, Label5, "Label5", Label6, "Label6", 200);
    old_colore = campo_attuale(box_colore_sca, "old_colore", 8, 36, 180);
    colore = crea<QComboBox>(box_colore_sca, "colore", 200, 36, 186, 22);
    colore->setMaxVisibleItems(10);
    // Here the install box shares `GroupBox1` with the group and sits at (16,338), just above the
    // 394 by 228 group at (8,362).
    sensore = crea_sensore(GroupBox1,
                           {"gestisci_sensore", "box_sensor_sca", "old_box_sensore", "new_box_sensore",
                            "old_label_tipo_se", "old_label_nome_se", "old_label_indi_se", "old_tipo_sensore",
                            "old_nome_se_sca", "old_indirizzo_sensore", "plc", "new_label_nome_se",
                            "new_nome_se_sca", "new_label_indi_se", "new_indi_se_sca"},
                           {GroupBox1, {16, 338}, {8, 362, 394, 228}, {8, 16, 378, 98}, {8, 118, 378, 102}});
    GroupBox3 = crea<QGroupBox>(GroupBox1, "GroupBox3", 8, 596, 394, 40);
    elimina_sca = crea<QCheckBox>(GroupBox3, "elimina_sca", 8, 12, 370, 19, "Uninstall Unloading Station");
    Button2 = crea<QPushButton>(GroupBox1, "Button2", 236, 648, 75, 25, "OK");
    annulla = crea<QPushButton>(GroupBox1, "annulla", 319, 648, 75, 25, "Cancel");
    for (QPushButton* b : {annulla, Button2})
        b->setAutoDefault(false);
    mostra_figura(figura_sca, "figura_sca");
    group_radio_buttons(this);
    collega_sensore(sensore);
    on_click(static_cast<QAbstractButton*>(Button2), [this] { Button2Click(); });
    on_click(static_cast<QAbstractButton*>(annulla), [this] { annullaClick(); });
}

int Tedit_scarico::slot() const {
    // Gives 0 with no active request, which `in_uso` rejects.
    return modifica_scaricatore.attiva == 1 ? modifica_scaricatore.indice : 0;
}

void Tedit_scarico::FormActivate() {
    metti_didascalie({{this, " Modifica Stazione Di Scarico ", " Edit Unloading Station "},
                      {Label1, "Prima", "Old"},
                      {Label5, "Prima", "Old"},
                      {Label2, "Dopo", "New"},
                      {Label6, "Dopo", "New"},
                      {box_nome_sca, " Nome ", " Name "},
                      {box_colore_sca, " Colore ", " Color "},
                      {annulla, "Annulla", "Cancel"},
                      {elimina_sca, "Disinstalla Stazione Di Scarico", "Uninstall Unloading Station"}});
    sensore.didascalie();
    // Returns early for an empty slot after setting the captions, leaving the other controls as
    // they were.
    const scaricatore* s = in_uso(scaricatori, slot());
    if (!s) return;
    // The entries start empty so that an untouched OK keeps the station's name and colour.
    nome_scarico->clear();
    colore->setEditText(QString());
    elimina_sca->setChecked(false);
    old_nome->setText(q(s->get_nome()));
    old_colore->setText(q(colore_nella_lingua(s->get_colore())));
    elenca_colori(colore);
    // Called without the fourth argument, so a sensor of unknown kind gets whatever default the
    // declaration gives.
    sensore.mostra(s->get_nome_sensore(), s->get_energia_sensore(), s->get_indirizzo_sensore());
}

VociModificaScaricatore Tedit_scarico::voci() const {
    VociModificaScaricatore v;
    v.nome = testo_di(nome_scarico);
    v.colore = testo_di(colore);
    v.sensore = sensore.voci();
    v.elimina = elimina_sca->isChecked();
    return v;
}

void Tedit_scarico::Button2Click() {
    // As with the feeder editor, a refused OK keeps the dialog open with what was typed.
    if (conferma_modifica_scaricatore(slot(), voci())) close();
}

void Tedit_scarico::annullaClick() {
    close();
}

void Tedit_scarico::FormClose() {
    // Clears the request so the station editor's `slot()` returns 0 after closing.
    modifica_scaricatore = {};
}
