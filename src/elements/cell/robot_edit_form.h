#pragma once
// What the two robot edit dialogs build and show alike: the previews of the robot as it is and as
// it will be, the colour, the positive- and negative-stroke actuators of the five axes (each the
// value the robot has beside the entry of the new one), the captions those fields share, and the
// entries they hand to the OK. Each dialog adds the fields of its own kind around them.
#include <array>
#include <string>
#include <vector>

#include "elements/cell/robot_entries.h"
#include "platform/forms/form.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class robot;

class Trobot_edit : public Form {
  public:
    // The positive-stroke actuator lists, by asse_robot.
    std::array<QComboBox*, numero_assi> liste_pos() const;

    QPushButton* prendi_fuoco = nullptr;
    QFrame *Panel1 = nullptr, *Panel2 = nullptr;
    QLabel *old_figura = nullptr, *figura = nullptr;
    QGroupBox* box_config = nullptr;
    QGroupBox* box_colore = nullptr;
    QLineEdit* old_campo_colore = nullptr;
    QComboBox* campo_colore = nullptr;
    // The actuators: each axis' positive stroke in its row, the negative one kept out of sight.
    QGroupBox *GroupBox9 = nullptr, *GroupBox10 = nullptr, *GroupBox14 = nullptr, *GroupBox15 = nullptr,
              *GroupBox19 = nullptr, *GroupBox20 = nullptr, *GroupBox24 = nullptr, *GroupBox25 = nullptr,
              *GroupBox23 = nullptr, *GroupBox26 = nullptr;
    QLineEdit *old_base_pos = nullptr, *old_base_neg = nullptr, *old_braccio_pos = nullptr,
              *old_braccio_neg = nullptr, *old_polso_pos = nullptr, *old_polso_neg = nullptr,
              *old_mont_pos = nullptr, *old_mont_neg = nullptr, *old_pinze_pos = nullptr,
              *old_pinze_neg = nullptr;
    QComboBox *base_pos = nullptr, *base_neg = nullptr, *braccio_pos = nullptr, *braccio_neg = nullptr,
              *polso_pos = nullptr, *polso_neg = nullptr, *mont_pos = nullptr, *pinze_pos = nullptr,
              *pinze_neg = nullptr;
    QLineEdit* mont_neg = nullptr;
    // The captions beside the fields: current value, and new value in the masculine and the
    // feminine Italian form.
    std::vector<QLabel*> etichette_attuale, etichette_nuovo, etichette_nuova;

  protected:
    // A dialog of the given size and English title; `larghezza_campo` is the width of each value
    // group in the axes' rows.
    Trobot_edit(const char* nome, int w, int h, const char* titolo, int larghezza_campo, QWidget* parent);

    // The focus holder and the two previews, their captions named as given.
    void crea_anteprime(const char* etichetta_attuale, const char* etichetta_nuova);
    // The colour group at y in the left column.
    void crea_colore(int y, const char* etichetta_attuale, const char* etichetta_nuova);
    // Axis k's actuators in its row: the positive stroke's group at (x, y), the negative one's at
    // x 8 below the row's edge. The captions' names: positive old and new, negative old and new.
    void crea_attuatori(asse_robot k, QGroupBox* riga, int x, int y,
                        const std::array<const char*, 4>& etichette);

    // Captions of the shared fields for the current language.
    void didascalie_comuni();
    // The actuators the robot has, in their grey boxes.
    void mostra_attuatori(const ::robot& r);
    // The new actuators' entries emptied: what is not typed stays as it is.
    void svuota_attuatori();
    // The colour as it is, in the current language's words, as the current and the new value,
    // with the colours of the current language as the choices.
    void mostra_colore(const ::robot& r);
    // The new actuators as typed, by asse_robot.
    std::array<std::string, numero_assi> attuatori_nuovi() const;

  private:
    int larghezza_campo_;
};
