#pragma once
// What the two new-robot dialogs build and fill alike: the name and preview, the rows of their
// Components box, the colour list, the lists of actuators, the captions of the current language
// and the entries they hand to the OK.
#include <array>
#include <initializer_list>
#include <string>

#include "elements/cell/robot_entries.h"

class Form;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// The commands that create a device of the cell: the selection cleared, the dialog shown.
void apri_nuovo_dispositivo(Form* dialogo);

// The name box with its edit (named `nome_edit`) and the preview panel under it.
void crea_nome_e_anteprima(Form* f, const char* nome_edit, QGroupBox*& box_nome, QLineEdit*& nome,
                           QFrame*& Panel1, QLabel*& figura);

// One axis row: the row's group with its type group and the groups of the positive- and the
// negative-stroke actuator, each holding its combo box; built under the given names into the
// given members. The caller places the stroke groups between the type group and the actuators
// (x 98 to 282). A row without a type names none.
struct NomiRigaAsse {
    const char *riga, *tipo, *pos, *neg, *c_pos, *c_neg;
};
struct RigaAsse {
    QGroupBox **riga, **tipo, **pos, **neg;
    QComboBox **c_pos, **c_neg;
};
void crea_riga_asse(QWidget* padre, const NomiRigaAsse& nomi, int y, const RigaAsse& dove);
// A group of the row's middle (its stroke or length) at x.
QGroupBox* crea_gruppo_riga(QGroupBox* riga, const char* nome, int x, int larghezza);
// A pair of radios in a group, one under the other.
void crea_coppia(QGroupBox* gruppo, QRadioButton*& primo, const char* nome_1, QRadioButton*& secondo,
                 const char* nome_2);

// The start of every showing: the 3D zoom back to 1 and a redraw, the name and the texts of the
// actuator lists emptied.
void inizia_attivazione(QLineEdit* nome, const std::array<QComboBox*, numero_assi>& pos,
                        const std::array<QComboBox*, numero_assi>& neg);
// The ten colours of the current language, the first one shown.
void riempi_colori(QComboBox* campo_colore);
// The circuit's cylinders and icons, in array order, as the choices of each positive-stroke list;
// the text each list shows stays as it was.
void riempi_attuatori(const std::array<QComboBox*, numero_assi>& liste);
void riempi_attuatori(QComboBox* lista);

// Fields of a fixed axis are grey and closed, those of a moving one white.
void abilita_campi(std::initializer_list<QWidget*> campi, bool attivo);
// The wrist's actuator lists and its rotation choice.
void abilita_polso(QComboBox* pos, QComboBox* neg, QRadioButton* ora, QRadioButton* anti, bool attivo);

// A caption in both languages (didascalia of the property editor's widgets).
struct Didascalia {
    QWidget* controllo;
    const char* italiano;
    const char* inglese;
};
// Sets every caption for `lingua_corrente`; any other language leaves them as they are.
void metti_didascalie(std::initializer_list<Didascalia> didascalie);

// The text a control holds.
std::string testo_di(const QComboBox* c);
std::string testo_di(const QLineEdit* e);
// The names the actuator lists hold.
AttuatoriRobot attuatori_di(const std::array<QComboBox*, numero_assi>& pos,
                            const std::array<QComboBox*, numero_assi>& neg);
