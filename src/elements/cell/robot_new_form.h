#pragma once
// What the two new-robot dialogs build and fill alike: the focus holder, the colour, the
// Components box with the positive- and negative-stroke actuator lists of the five axes, the
// Cancel button, and the lists' contents at each showing. Each dialog adds its layout choices
// and the rows of its own kind.
#include <array>
#include <initializer_list>

#include "elements/cell/robot_entries.h"
#include "platform/forms/form.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

class Trobot_new : public Form {
  public:
    // The actuator lists of the five axes, positive and negative stroke, by asse_robot.
    std::array<QComboBox*, numero_assi> liste_pos() const;
    std::array<QComboBox*, numero_assi> liste_neg() const;

    QPushButton* prendi_fuoco = nullptr;
    QGroupBox* box_nome = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* figura = nullptr;
    QGroupBox *box_colore = nullptr, *box_attuatori = nullptr;
    QComboBox* campo_colore = nullptr;
    QComboBox *base_pos = nullptr, *base_neg = nullptr, *mont_pos = nullptr, *mont_neg = nullptr,
              *braccio_pos = nullptr, *braccio_neg = nullptr, *polso_pos = nullptr, *polso_neg = nullptr,
              *pinze_pos = nullptr, *pinze_neg = nullptr;
    QPushButton* cancel = nullptr;

  protected:
    // The dialog with its English title and the focus holder.
    Trobot_new(const char* nome, const char* titolo, QWidget* parent);

    // The colour group at y in the left column.
    void crea_colore(int y);
    // The Components box on the right, which holds a row per axis.
    void crea_box_attuatori();
    // OK (named as given) and Cancel at the bottom right; `ok` receives the OK button.
    void crea_pulsanti(const char* nome_ok, QPushButton*& ok);
    // The captions of the rows' actuator groups, positive and negative stroke.
    static void didascalie_attuatori(std::initializer_list<QGroupBox*> pos,
                                     std::initializer_list<QGroupBox*> neg);
    // The colours and the circuit's actuators as the lists' choices.
    void riempi_liste();
};
