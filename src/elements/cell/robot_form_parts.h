#pragma once
// What the two new-robot dialogs build and fill alike: the name and preview, the rows of their
// Components box, the colour list, the lists of actuators, the captions of the current language
// and the entries they hand to the OK.
#include <array>
#include <QRadioButton>
#include <initializer_list>
#include <string>
#include <vector>

#include "elements/cell/robot_entries.h"
#include "elements/properties/property_widgets.h"
#include "platform/forms/form.h"

class Form;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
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
// The ten colours of the current language as the list's choices; the text shown stays. Any other
// language leaves the list empty.
void elenca_colori(QComboBox* campo_colore);
// The stored preview of a cartesian robot's configuration ("ori_sin_dav_A", "inc_die_des_B_2" ...).
std::string figura_robot_cartesiano(const opzioni_robot_cartesiano& o);
// The 32 layouts the cartesian dialogs' choices make (base axis, column side, arm side, gripper
// position, moving or fixed base), each with its own picture name.
std::array<opzioni_robot_cartesiano, 32> layout_cartesiani();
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

// The options a cartesian robot dialog's choices hold.
template <class Dialogo> opzioni_robot_cartesiano opzioni_di(const Dialogo& d) {
    opzioni_robot_cartesiano o;
    o.base_X = d.base_X->isChecked();
    o.monte_sin_dav = d.monte_sin_dav->isChecked();
    o.braccio_ava_sin = d.braccio_ava_sin->isChecked();
    o.pinze_A = d.pinze_A->isChecked();
    o.base_mobile = d.base_mobile->isChecked();
    o.braccio_mobile = d.braccio_mobile->isChecked();
    o.polso_mobile = d.polso_mobile->isChecked();
    o.polso_ora = d.polso_ora->isChecked();
    return o;
}

// A cartesian robot dialog's choices wired to its handlers: the layout's to the preview, each
// type option's to its own.
template <class Dialogo> void collega_scelte_cartesiano(Dialogo* d, void (Dialogo::*anteprima)()) {
    for (QRadioButton* r : {d->base_X, d->base_Y, d->monte_sin_dav, d->monte_des_die, d->braccio_ava_sin,
                            d->braccio_die_des, d->pinze_A, d->pinze_B})
        on_click(r, [d, anteprima] { (d->*anteprima)(); });
    on_click(d->base_fissa, [d] { d->base_fissaClick(); });
    on_click(d->base_mobile, [d] { d->base_mobileClick(); });
    on_click(d->braccio_fisso, [d] { d->braccio_fissoClick(); });
    on_click(d->braccio_mobile, [d] { d->braccio_mobileClick(); });
    on_click(d->polso_fisso, [d] { d->polso_fissoClick(); });
    on_click(d->polso_mobile, [d] { d->polso_mobileClick(); });
}

// The edit dialogs show each setting in a group: its current value in a grey box that never
// takes the focus, and under it the place of the new value (x 44, y 46), each with its caption.
QGroupBox* gruppo_valore(QWidget* padre, const char* nome, int x, int y, int w, int h, QLineEdit*& attuale,
                         const char* nome_attuale, const char* etichetta_attuale, const char* etichetta_nuova,
                         std::vector<QLabel*>& etichette_attuale, std::vector<QLabel*>& etichette_nuova);
// The new value's place in such a group: an entry or a list.
QLineEdit* nuova_casella(QGroupBox* g, const char* nome);
QComboBox* nuova_lista(QGroupBox* g, const char* nome);
// A pair of choices in the new value's place, one under the other.
void coppia_valore(QGroupBox* g, QRadioButton*& primo, const char* nome_1, QRadioButton*& secondo,
                   const char* nome_2);
// Italian or English by the current language.
QString nella_lingua(const char* italiano, const char* inglese);
QString testo_qt(const std::string& t);

// The arm side a cylindrical robot dialog's choices hold: "sin", "des", "dav", "die", or "" when
// none is chosen.
template <class Dialogo> std::string lato_braccio_di(const Dialogo& d) {
    return d.sin->isChecked()   ? "sin"
           : d.des->isChecked() ? "des"
           : d.dav->isChecked() ? "dav"
           : d.die->isChecked() ? "die"
                                : "";
}
// The preview of a cylindrical robot with the dialog's arm side and gripper position ("sin_A" ...);
// with either not chosen the picture stays as it is.
template <class Dialogo> void mostra_figura_cilindrico(const Dialogo& d, QLabel* figura) {
    const std::string lato = lato_braccio_di(d);
    if (lato.empty() || (!d.A->isChecked() && !d.B->isChecked())) return;
    mostra_figura(figura, lato + (d.A->isChecked() ? "_A" : "_B"));
}

// The choices a cylindrical robot dialog holds.
template <class Dialogo> opzioni_robot_cilindrico opzioni_cilindrico_di(const Dialogo& d) {
    opzioni_robot_cilindrico o;
    o.lato_braccio = lato_braccio_di(d);
    o.pinze_A = d.A->isChecked();
    o.rota_oraria = d.rota_oraria->isChecked();
    o.corsa_90 = d.corsa_90->isChecked();
    o.braccio_mobile = !d.braccio_fisso->isChecked();
    o.polso_mobile = !d.polso_fisso->isChecked();
    o.polso_ora = d.polso_ora->isChecked();
    return o;
}

// The text a control holds.
std::string testo_di(const QComboBox* c);
std::string testo_di(const QLineEdit* e);
// The names the actuator lists hold.
AttuatoriRobot attuatori_di(const std::array<QComboBox*, numero_assi>& pos,
                            const std::array<QComboBox*, numero_assi>& neg);
