/*
 * Builds the parts that both new-robot dialogs share, at fixed positions in a 1000x520 window: the
 * colour group, the Components box, the OK and Cancel buttons, and the actuator captions in either
 * language. At each showing, `riempi_liste` refills the colour and positive-stroke lists.
 * `liste_pos` and `liste_neg` give the lists in axis order for reading the entries back.
 */
#include "elements/cell/robot_new_form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include "elements/cell/robot_form_parts.h"
#include "elements/form_controls.h"

Trobot_new::Trobot_new(const char* nome, const char* titolo, QWidget* parent) : Form(nome, parent) {
    setFixedSize(1000, 520);
    setWindowTitle(titolo);
    prendi_fuoco = crea<QPushButton>(this, "prendi_fuoco", -200, -200, 75, 25); // only holds the focus
}

void Trobot_new::crea_colore(int y) {
    box_colore = crea<QGroupBox>(this, "box_colore", 8, y, 360, 48, " Color ");
    campo_colore = crea<QComboBox>(box_colore, "campo_colore", 8, 18, 344, 22);
}

void Trobot_new::crea_box_attuatori() {
    box_attuatori = crea<QGroupBox>(this, "box_attuatori", 376, 4, 614, 444, " Components ");
}

void Trobot_new::crea_pulsanti(const char* nome_ok, QPushButton*& ok) {
    cancel = crea<QPushButton>(this, "cancel", 834, 462, 75, 25, "Cancel");
    ok = crea<QPushButton>(this, nome_ok, 915, 462, 75, 25, "OK");
    // Auto-default is turned off for both buttons, so neither becomes the default button just by
    // taking the focus.
    for (QPushButton* b : {ok, cancel})
        b->setAutoDefault(false);
}

void Trobot_new::didascalie_attuatori(std::initializer_list<QGroupBox*> pos,
                                      std::initializer_list<QGroupBox*> neg) {
    // Each group is set through its own call, with the same pair of texts every time.
    for (QGroupBox* g : pos)
        metti_didascalie({{g, " Attuatore ", " Actuator "}});
    for (QGroupBox* g : neg)
        metti_didascalie({{g, " Attuatore Corsa Negativa ", " Negative Stroke Actuator "}});
}

void Trobot_new::riempi_liste() {
    riempi_colori(campo_colore);
    riempi_attuatori(liste_pos());
}

// This order must match `asse_robot`, because `attuatori_di` indexes both arrays by axis.
std::array<QComboBox*, numero_assi> Trobot_new::liste_pos() const {
    return {base_pos, mont_pos, braccio_pos, polso_pos, pinze_pos};
}

std::array<QComboBox*, numero_assi> Trobot_new::liste_neg() const {
    return {base_neg, mont_neg, braccio_neg, polso_neg, pinze_neg};
}
