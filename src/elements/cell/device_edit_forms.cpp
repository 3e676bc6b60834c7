#include "elements/cell/device_edit_forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstddef>

#include "editor/picking_records.h"
#include "elements/actuators/new_cylinder_form.h"
#include "elements/cell/robot_form_parts.h"
#include "elements/form_controls.h"
#include "elements/properties/property_widgets.h"
#include "model/name_checks_cell.h"
#include "model/store.h"
#include "platform/forms/modal.h"

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// The sensor block of an editor at `y`, its controls named as in `nomi`.
struct NomiSensore {
    const char *gestisci, *gruppo, *prima, *dopo, *old_tipo, *old_nome, *old_indirizzo, *plc, *nome,
        *indirizzo;
};

SensoreInModifica crea_sensore(QWidget* padre, int y, const NomiSensore& n) {
    SensoreInModifica s;
    s.gestisci = crea<QCheckBox>(padre, n.gestisci, 8, y, 300, 19, "Install Sensor");
    s.gruppo = crea<QGroupBox>(padre, n.gruppo, 8, y + 24, 410, 200, " Sensor ");
    s.prima = crea<QGroupBox>(s.gruppo, n.prima, 8, 18, 394, 74, " Old ");
    crea<QLabel>(s.prima, "label_tipo", 8, 20, 60, 16, "Type");
    s.old_tipo = campo_attuale(s.prima, n.old_tipo, 70, 18, 110);
    crea<QLabel>(s.prima, "label_nome", 190, 20, 60, 16, "Name");
    s.old_nome = campo_attuale(s.prima, n.old_nome, 250, 18, 136);
    crea<QLabel>(s.prima, "label_indirizzo", 8, 46, 90, 16, "PLC Address");
    s.old_indirizzo = campo_attuale(s.prima, n.old_indirizzo, 100, 44, 110);
    s.dopo = crea<QGroupBox>(s.gruppo, n.dopo, 8, 96, 394, 98, " New ");
    s.pneumatic = crea<QRadioButton>(s.dopo, "pneumatic", 8, 18, 130, 19, "Pneumatic");
    s.electric = crea<QRadioButton>(s.dopo, "electric", 8, 42, 130, 19, "Electric");
    s.plc = crea<QCheckBox>(s.dopo, n.plc, 8, 66, 130, 19, "PLC Connection");
    crea<QLabel>(s.dopo, "new_label_nome", 150, 14, 200, 16, "Name");
    s.nome = crea<QComboBox>(s.dopo, n.nome, 150, 30, 236, 22);
    s.label_indirizzo = crea<QLabel>(s.dopo, "new_label_indirizzo", 150, 56, 200, 16, "PLC Address");
    s.indirizzo = crea<QLineEdit>(s.dopo, n.indirizzo, 150, 72, 120, 22);
    return s;
}

void collega_sensore(SensoreInModifica& s) {
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{s.pneumatic, s.electric, s.plc})
        on_click(b, [&s] { elenca_sensori(s.controlli()); });
    on_click(s.gestisci, [&s] { s.gestisciClick(); });
}

template <typename R, std::size_t N> const R* in_uso(const std::array<R, N>& elenco, int i) {
    if (i < 1 || static_cast<std::size_t>(i) >= N) return nullptr;
    const R& r = elenco[static_cast<std::size_t>(i)];
    return r.get_nome().empty() ? nullptr : &r;
}

void apri(richiesta_modifica& r, Form* dialogo, int i) {
    r.attiva = 1;
    r.indice = i;
    show_modal(dialogo);
}

} // namespace

QLineEdit* campo_attuale(QWidget* padre, const char* nome, int x, int y, int w) {
    QLineEdit* e = crea<QLineEdit>(padre, nome, x, y, w, 22);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    colora_campo(e, false);
    return e;
}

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
                               const std::string& indirizzo_sensore) {
    const bool ha = !nome_sensore.empty();
    old_nome->setText(q(nome_sensore));
    old_indirizzo->setText(energia == "PLC" ? q(indirizzo_sensore) : QString());
    old_tipo->clear();
    if (energia == "PN") metti_didascalie({{old_tipo, "Pneumatico", "Pneumatic"}});
    if (energia == "EL" || energia == "PLC") metti_didascalie({{old_tipo, "Elettrico", "Electric"}});
    if (energia == "PLC") old_tipo->setText("PLC");
    if (energia == "PN") pneumatic->setChecked(true);
    if (energia == "EL" || energia == "PLC") electric->setChecked(true);
    plc->setChecked(energia == "PLC");
    nome->setEditText(QString());
    indirizzo->clear();
    elenca_sensori(controlli());
    gestisci->setChecked(false);
    if (ha)
        metti_didascalie({{gestisci, "Disinstalla Sensore", "Uninstall Sensor"}});
    else
        metti_didascalie({{gestisci, "Installa Sensore", "Install Sensor"}});
    gruppo->setVisible(ha);
    prima->setVisible(ha);
}

void SensoreInModifica::gestisciClick() {
    commuta_sensore(gestisci->isChecked(), !old_nome->text().isEmpty(), gruppo, prima, controlli());
}

VociSensoreCella SensoreInModifica::voci() const {
    return voci_sensore(controlli(), !gruppo->isHidden());
}

void apri_modifica_alimentatore(int i) {
    if (alimentatore_edit && in_uso(alimentatori, i)) apri(modifica_alimentatore, alimentatore_edit, i);
}

void apri_modifica_scaricatore(int i) {
    if (edit_scarico && in_uso(scaricatori, i)) apri(modifica_scaricatore, edit_scarico, i);
}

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

Talimentatore_edit::Talimentatore_edit(QWidget* parent) : Form("alimentatore_edit", parent) {
    setFixedSize(426, 720);
    setWindowTitle(" Edit Feeder ");
    box_nome = crea<QGroupBox>(this, "box_nome", 8, 8, 410, 52, " Name ");
    old_nome = campo_attuale(box_nome, "old_nome", 8, 22, 190);
    nome = crea<QLineEdit>(box_nome, "nome", 210, 22, 190, 22);
    box_attuatore = crea<QGroupBox>(this, "box_attuatore", 8, 64, 410, 52, " Actuator ");
    old_attu_nome = campo_attuale(box_attuatore, "old_attu_nome", 8, 22, 190);
    attu_nome = crea<QComboBox>(box_attuatore, "attu_nome", 210, 22, 190, 22);
    box_orientamento = crea<QGroupBox>(this, "box_orientamento", 8, 120, 410, 76, " Orientation ");
    old_orientamento_ali = campo_attuale(box_orientamento, "old_orientamento_ali", 8, 22, 120);
    ali_giu = crea<QRadioButton>(box_orientamento, "ali_giu", 140, 22, 60, 19, "↓");
    ali_su = crea<QRadioButton>(box_orientamento, "ali_su", 210, 22, 60, 19, "↑");
    ali_des = crea<QRadioButton>(box_orientamento, "ali_des", 140, 46, 60, 19, "→");
    ali_sin = crea<QRadioButton>(box_orientamento, "ali_sin", 210, 46, 60, 19, "←");
    sensore = crea_sensore(this, 204,
                           {"Check_sensore", "gruppo_sensore", "box_sensore_prima", "box_sensore_dopo",
                            "old_tipo_se", "old_nome_se", "old_PLC_se", "PLC", "nome_sensore", "PLC_se"});
    gruppo_colore = crea<QGroupBox>(this, "gruppo_colore", 8, 436, 410, 52, " Color ");
    old_colore = campo_attuale(gruppo_colore, "old_colore", 8, 22, 190);
    colore = crea<QComboBox>(gruppo_colore, "colore", 210, 22, 190, 22);
    gruppo_pezzo = crea<QGroupBox>(this, "gruppo_pezzo", 8, 492, 410, 110, " Feeded Piece ");
    old_colore_pezzo = campo_attuale(gruppo_pezzo, "old_colore_pezzo", 8, 22, 190);
    colore_pezzo = crea<QComboBox>(gruppo_pezzo, "colore_pezzo", 210, 22, 190, 22);
    old_orientamento_pezzo = campo_attuale(gruppo_pezzo, "old_orientamento_pezzo", 8, 52, 190);
    orizzo = crea<QRadioButton>(gruppo_pezzo, "orizzo", 210, 52, 90, 19, "X");
    vertigo = crea<QRadioButton>(gruppo_pezzo, "vertigo", 300, 52, 90, 19, "Y");
    elimina_alim = crea<QCheckBox>(this, "elimina_alim", 8, 616, 300, 19, "Uninstall Feeder ");
    Button1 = crea<QPushButton>(this, "Button1", 258, 680, 75, 25, "OK");
    Button2 = crea<QPushButton>(this, "Button2", 342, 680, 75, 25, "Cancel");
    for (QPushButton* b : {Button1, Button2})
        b->setAutoDefault(false);
    collega_sensore(sensore);
    on_click(static_cast<QAbstractButton*>(Button1), [this] { Button1Click(); });
    on_click(static_cast<QAbstractButton*>(Button2), [this] { Button2Click(); });
}

int Talimentatore_edit::slot() const {
    return modifica_alimentatore.attiva == 1 ? modifica_alimentatore.indice : 0;
}

void Talimentatore_edit::FormActivate() {
    metti_didascalie({{this, " Modifica Alimentatore ", " Edit Feeder "},
                      {box_nome, " Nome ", " Name "},
                      {box_attuatore, " Attuatore ", " Actuator "},
                      {box_orientamento, " Orientamento ", " Orientation "},
                      {sensore.gruppo, " Sensore ", " Sensor "},
                      {gruppo_colore, " Colore ", " Color "},
                      {gruppo_pezzo, " Pezzo Erogato ", " Feeded Piece "},
                      {elimina_alim, "Disinstalla Alimentatore ", "Uninstall Feeder "},
                      {sensore.prima, " Prima ", " Old "},
                      {sensore.dopo, " Dopo ", " New "},
                      {sensore.pneumatic, "Pneumatico", "Pneumatic"},
                      {sensore.electric, "Elettrico", "Electric"},
                      {sensore.plc, "Connessione PLC", "PLC Connection"}});
    const alimentatore* a = in_uso(alimentatori, slot());
    if (!a) return;
    nome->clear();
    for (QComboBox* c : {attu_nome, colore, colore_pezzo})
        c->setEditText(QString());
    elimina_alim->setChecked(false);
    old_nome->setText(q(a->get_nome()));
    old_attu_nome->setText(q(a->get_nome_attuatore()));
    // The stored direction shown by the arrow of its choice.
    old_orientamento_ali->clear();
    const std::pair<QRadioButton*, const char*> direzioni[] = {
        {ali_giu, "giu"}, {ali_su, "su"}, {ali_des, "destra"}, {ali_sin, "sinistra"}};
    for (auto [r, o] : direzioni)
        if (a->get_orientamento() == o) {
            r->setChecked(true);
            old_orientamento_ali->setText(r->text());
        }
    old_colore->setText(q(colore_nella_lingua(a->get_colore())));
    old_colore_pezzo->setText(q(colore_nella_lingua(a->get_colore_pezzo())));
    const bool pezzo_x = a->get_orientamento_pezzo() != "vertigo";
    old_orientamento_pezzo->setText(pezzo_x ? "X" : "Y");
    (pezzo_x ? orizzo : vertigo)->setChecked(true);
    elenca_colori(colore);
    elenca_colori(colore_pezzo);
    riempi_attuatori(attu_nome);
    attu_nome->setEditText(QString());
    sensore.mostra(a->get_nome_sensore(), a->get_energia_sensore(), a->get_indirizzo_sensore());
}

VociModificaAlimentatore Talimentatore_edit::voci() const {
    VociModificaAlimentatore v;
    v.nome = testo_di(nome);
    v.attuatore = testo_di(attu_nome);
    v.colore = testo_di(colore);
    v.colore_pezzo = testo_di(colore_pezzo);
    const std::pair<QRadioButton*, const char*> direzioni[] = {
        {ali_giu, "giu"}, {ali_su, "su"}, {ali_des, "destra"}, {ali_sin, "sinistra"}};
    for (auto [r, o] : direzioni)
        if (r->isChecked()) v.orientamento = o;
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
    modifica_alimentatore = {};
}

Tedit_scarico::Tedit_scarico(QWidget* parent) : Form("edit_scarico", parent) {
    setFixedSize(426, 420);
    setWindowTitle(" Edit Unloader ");
    box_nome_sca = crea<QGroupBox>(this, "box_nome_sca", 8, 8, 410, 52, " Name ");
    old_nome = campo_attuale(box_nome_sca, "old_nome", 8, 22, 190);
    nome_scarico = crea<QLineEdit>(box_nome_sca, "nome_scarico", 210, 22, 190, 22);
    box_colore_sca = crea<QGroupBox>(this, "box_colore_sca", 8, 64, 410, 52, " Color ");
    old_colore = campo_attuale(box_colore_sca, "old_colore", 8, 22, 190);
    colore = crea<QComboBox>(box_colore_sca, "colore", 210, 22, 190, 22);
    sensore = crea_sensore(this, 124,
                           {"gestisci_sensore", "box_sensor_sca", "old_box_sensore", "new_box_sensore",
                            "old_tipo_sensore", "old_nome_se_sca", "old_indirizzo_sensore", "plc",
                            "new_nome_se_sca", "new_indi_se_sca"});
    elimina_sca = crea<QCheckBox>(this, "elimina_sca", 8, 356, 300, 19, "Uninstall Unloader ");
    Button2 = crea<QPushButton>(this, "Button2", 258, 386, 75, 25, "OK");
    annulla = crea<QPushButton>(this, "annulla", 342, 386, 75, 25, "Cancel");
    for (QPushButton* b : {annulla, Button2})
        b->setAutoDefault(false);
    collega_sensore(sensore);
    on_click(static_cast<QAbstractButton*>(Button2), [this] { Button2Click(); });
    on_click(static_cast<QAbstractButton*>(annulla), [this] { annullaClick(); });
}

int Tedit_scarico::slot() const {
    return modifica_scaricatore.attiva == 1 ? modifica_scaricatore.indice : 0;
}

void Tedit_scarico::FormActivate() {
    metti_didascalie({{this, " Modifica Scaricatore ", " Edit Unloader "},
                      {box_nome_sca, " Nome ", " Name "},
                      {box_colore_sca, " Colore ", " Color "},
                      {sensore.gruppo, " Sensore ", " Sensor "},
                      {elimina_sca, "Disinstalla Scaricatore ", "Uninstall Unloader "},
                      {sensore.prima, " Prima ", " Old "},
                      {sensore.dopo, " Dopo ", " New "},
                      {sensore.pneumatic, "Pneumatico", "Pneumatic"},
                      {sensore.electric, "Elettrico", "Electric"},
                      {sensore.plc, "Connessione PLC", "PLC Connection"}});
    const scaricatore* s = in_uso(scaricatori, slot());
    if (!s) return;
    nome_scarico->clear();
    colore->setEditText(QString());
    elimina_sca->setChecked(false);
    old_nome->setText(q(s->get_nome()));
    old_colore->setText(q(colore_nella_lingua(s->get_colore())));
    elenca_colori(colore);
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
    if (conferma_modifica_scaricatore(slot(), voci())) close();
}

void Tedit_scarico::annullaClick() {
    close();
}

void Tedit_scarico::FormClose() {
    modifica_scaricatore = {};
}
