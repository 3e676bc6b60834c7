/*
 * Builds the controls of the robot edit dialogs on a fixed-size form. There are two sunken preview
 * frames for the robot as it is and as it will be, a colour group, and for each axis two groups
 * (positive and negative stroke) that pair a line edit with the current actuator and a combo box
 * for the new one. The table `assi` maps each axis to its object names and member pointers, so
 * creation, captions, display and clearing loop over axes instead of naming widgets. The upright's
 * negative stroke is the one exception, a plain entry kept in `mont_neg`. The `crea_` methods must
 * run before the others, which dereference the members they fill.
 */
#include "elements/cell/robot_edit_form.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstddef>

#include "elements/cell/robot_form_parts.h"
#include "elements/form_controls.h"
#include "elements/properties/property_widgets.h"
#include "model/name_checks_cell.h"
#include "model/robot.h"

namespace {

using E = Trobot_edit;

// Where each axis keeps its actuators: the groups, the current values and the new ones, by
// asse_robot. The upright's negative stroke is an entry, every other one a list.
struct Assi {
    // These are the object names given to `gruppo_valore`, `nuova_lista` and `nuova_casella`, in
    // the same order as the member pointers below.
    const char *gruppo_pos, *attuale_pos, *lista_pos, *gruppo_neg, *attuale_neg, *nuovo_neg;
    // Member pointers let one table both fill and reach the fields of any `Trobot_edit` through
    // `this->*`.
    QGroupBox* E::*g_pos;
    QLineEdit* E::*old_pos;
    QComboBox* E::*pos;
    QGroupBox* E::*g_neg;
    QLineEdit* E::*old_neg;
    QComboBox* E::*neg; // nullptr: the upright's entry
    // Vertical position of the negative-stroke group inside its row. It is 400 for the arm row and
    // 300 for the others.
    int y_neg;
};

// Rows follow `asse_robot` order, because `crea_attuatori` indexes this table with the axis and
// `mostra_attuatori` pairs it with the robot's getters by position.
const Assi assi[numero_assi] = {
    {"GroupBox9", "old_base_pos", "base_pos", "GroupBox10", "old_base_neg", "base_neg", &E::GroupBox9,
     &E::old_base_pos, &E::base_pos, &E::GroupBox10, &E::old_base_neg, &E::base_neg, 300},
    {"GroupBox24", "old_mont_pos", "mont_pos", "GroupBox25", "old_mont_neg", "mont_neg", &E::GroupBox24,
     &E::old_mont_pos, &E::mont_pos, &E::GroupBox25, &E::old_mont_neg, nullptr, 300},
    {"GroupBox14", "old_braccio_pos", "braccio_pos", "GroupBox15", "old_braccio_neg", "braccio_neg",
     &E::GroupBox14, &E::old_braccio_pos, &E::braccio_pos, &E::GroupBox15, &E::old_braccio_neg,
     &E::braccio_neg, 400},
    {"GroupBox19", "old_polso_pos", "polso_pos", "GroupBox20", "old_polso_neg", "polso_neg", &E::GroupBox19,
     &E::old_polso_pos, &E::polso_pos, &E::GroupBox20, &E::old_polso_neg, &E::polso_neg, 300},
    {"GroupBox23", "old_pinze_pos", "pinze_pos", "GroupBox26", "old_pinze_neg", "pinze_neg", &E::GroupBox23,
     &E::old_pinze_pos, &E::pinze_pos, &E::GroupBox26, &E::old_pinze_neg, &E::pinze_neg, 300},
};

} // namespace

Trobot_edit::Trobot_edit(const char* nome, int w, int h, const char* titolo, int larghezza_campo,
                         QWidget* parent)
    : Form(nome, parent), larghezza_campo_(larghezza_campo) {
    setFixedSize(w, h);
    setWindowTitle(titolo);
}

void Trobot_edit::crea_anteprime(const char* etichetta_attuale, const char* etichetta_nuova) {
    // The negative coordinates place the button outside the visible area of the form.
    prendi_fuoco = crea<QPushButton>(this, "prendi_fuoco", -200, -200, 75, 25); // only holds the focus
    // The previews: the robot as it is and as it will be.
    etichette_attuale.push_back(crea<QLabel>(this, etichetta_attuale, 8, 4, 142, 16, "Old"));
    Panel1 = crea<QFrame>(this, "Panel1", 8, 20, 142, 120);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    old_figura = crea<QLabel>(Panel1, "old_figura", 2, 2, 138, 116);
    etichette_nuovo.push_back(crea<QLabel>(this, etichetta_nuova, 158, 4, 142, 16, "New"));
    Panel2 = crea<QFrame>(this, "Panel2", 158, 20, 142, 120);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    figura = crea<QLabel>(Panel2, "figura", 2, 2, 138, 116);
    for (QLabel* l : {old_figura, figura})
        l->setAlignment(Qt::AlignCenter);
}

void Trobot_edit::crea_colore(int y, const char* etichetta_attuale, const char* etichetta_nuova) {
    box_colore = gruppo_valore(this, "box_colore", 8, y, 292, 80, old_campo_colore, "old_campo_colore",
                               etichetta_attuale, etichetta_nuova, etichette_attuale, etichette_nuovo);
    campo_colore = nuova_lista(box_colore, "campo_colore");
    campo_colore->setMaxVisibleItems(10);
}

void Trobot_edit::crea_attuatori(asse_robot k, QGroupBox* riga, int x, int y,
                                 const std::array<const char*, 4>& etichette) {
    const Assi& a = assi[k];
    const int w = larghezza_campo_;
    // The positive group goes at the caller's `x`, `y` inside `riga`, while the negative group
    // always sits at x 8 and the axis's `y_neg`. Both groups use the field width fixed at
    // construction.
    this->*a.g_pos = gruppo_valore(riga, a.gruppo_pos, x, y, w, 84, this->*a.old_pos, a.attuale_pos,
                                   etichette[0], etichette[1], etichette_attuale, etichette_nuovo);
    this->*a.pos = nuova_lista(this->*a.g_pos, a.lista_pos);
    this->*a.g_neg = gruppo_valore(riga, a.gruppo_neg, 8, a.y_neg, w, 84, this->*a.old_neg, a.attuale_neg,
                                   etichette[2], etichette[3], etichette_attuale, etichette_nuovo);
    // A null `neg` marks the upright, whose new negative actuator is an entry rather than a list.
    if (a.neg)
        this->*a.neg = nuova_lista(this->*a.g_neg, a.nuovo_neg);
    else
        mont_neg = nuova_casella(this->*a.g_neg, a.nuovo_neg);
}

void Trobot_edit::didascalie_comuni() {
    // Each entry gives the Italian caption, then the English one.
    metti_didascalie({
        {box_config, " Configurazione Componenti ", " Components Settings "},
        {box_colore, " Colore ", " Color "},
    });
    for (const Assi& a : assi)
        metti_didascalie({{this->*a.g_pos, " Attuatore ", " Actuator "},
                          {this->*a.g_neg, " Attuatore Corsa Negativa ", " Negative Stroke Actuator "}});
    for (QLabel* l : etichette_attuale)
        didascalia(l, "Old", "Attuale");
    for (QLabel* l : etichette_nuovo)
        didascalia(l, "New", "Nuovo");
    for (QLabel* l : etichette_nuova)
        didascalia(l, "New", "Nuova");
}

void Trobot_edit::mostra_attuatori(const ::robot& r) {
    // Both arrays must keep the table's axis order, since index `k` pairs them with `assi[k]`.
    const std::array<std::string, numero_assi> pos = {
        r.get_attuatore_base_pos(), r.get_attuatore_montante_pos(), r.get_attuatore_braccio_pos(),
        r.get_attuatore_polso_pos(), r.get_attuatore_pinze_pos()};
    const std::array<std::string, numero_assi> neg = {
        r.get_attuatore_base_neg(), r.get_attuatore_montante_neg(), r.get_attuatore_braccio_neg(),
        r.get_attuatore_polso_neg(), r.get_attuatore_pinze_neg()};
    for (std::size_t k = 0; k < numero_assi; ++k) {
        (this->*assi[k].old_pos)->setText(testo_qt(pos[k]));
        (this->*assi[k].old_neg)->setText(testo_qt(neg[k]));
    }
}

void Trobot_edit::svuota_attuatori() {
    for (const Assi& a : assi) {
        (this->*a.pos)->setEditText(QString());
        if (a.neg) (this->*a.neg)->setEditText(QString());
    }
    // The upright has no negative list in the table, so its entry is cleared separately.
    mont_neg->clear();
}

void Trobot_edit::mostra_colore(const ::robot& r) {
    // The stored colour is shown in the current language, both as the current value and as the
    // starting text of the new-colour list.
    const QString colore = testo_qt(colore_nella_lingua(r.get_colore()));
    old_campo_colore->setText(colore);
    campo_colore->setEditText(colore);
    elenca_colori(campo_colore);
}

std::array<QComboBox*, numero_assi> Trobot_edit::liste_pos() const {
    return {base_pos, mont_pos, braccio_pos, polso_pos, pinze_pos};
}

// The text is taken as typed, one name per positive axis in table order. The checks in
// robot_checks.cpp trim it with `ripulito` before comparing.
std::array<std::string, numero_assi> Trobot_edit::attuatori_nuovi() const {
    std::array<std::string, numero_assi> a;
    const auto liste = liste_pos();
    for (std::size_t k = 0; k < numero_assi; ++k)
        a[k] = testo_di(liste[k]);
    return a;
}
