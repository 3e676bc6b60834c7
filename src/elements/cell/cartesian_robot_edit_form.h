#pragma once
// The cartesian robot edit dialog: every setting of one robot of the work cell shown as it is,
// beside the entry or choice of its new value (an empty entry keeps the value), with the
// robot's preview as it is and as it will be. OK rebuilds the robot in place, or uninstalls it.
#include <array>
#include <string>
#include <vector>

#include "elements/cell/robot_entries.h"
#include "platform/forms/form.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Tcartesiano_edit : public Form {
  public:
    explicit Tcartesiano_edit(QWidget* parent = nullptr);

    void FormActivate() override;
    void FormClose() override;
    void OKClick();
    void Button_cancelClick();
    void aggiorna_preview_cartesiano();
    void base_fissaClick();
    void base_mobileClick();
    void braccio_fissoClick();
    void braccio_mobileClick();
    void polso_fissoClick();
    void polso_mobileClick();

    // The robot slot the dialog edits (the edit request's index).
    int robot_modificato() const;
    // The entries as the controls hold them.
    VociModificaCartesiano voci() const;
    std::array<QComboBox*, numero_assi> liste_pos() const;

    QPushButton* prendi_fuoco = nullptr;
    QFrame *Panel1 = nullptr, *Panel2 = nullptr;
    QLabel *old_figura = nullptr, *figura = nullptr;
    QGroupBox *box_config = nullptr, *box_base = nullptr, *box_montante = nullptr, *box_braccio = nullptr,
              *box_pinze = nullptr;
    QLineEdit *old_allinea_base = nullptr, *old_allinea_mont = nullptr, *old_allinea_braccio = nullptr,
              *old_allinea_pinze = nullptr;
    QRadioButton *base_X = nullptr, *base_Y = nullptr, *monte_sin_dav = nullptr, *monte_des_die = nullptr,
                 *braccio_ava_sin = nullptr, *braccio_die_des = nullptr, *pinze_A = nullptr,
                 *pinze_B = nullptr;
    QGroupBox* box_nome_2 = nullptr;
    QLineEdit *old_nome_cart = nullptr, *nome_cart = nullptr;
    QGroupBox *box_base_2 = nullptr, *GroupBox7 = nullptr, *GroupBox8 = nullptr, *GroupBox9 = nullptr,
              *GroupBox10 = nullptr;
    QLineEdit *old_base_tipo = nullptr, *old_corsa_base = nullptr, *corsa_base = nullptr,
              *old_base_pos = nullptr, *old_base_neg = nullptr;
    QRadioButton *base_fissa = nullptr, *base_mobile = nullptr;
    QComboBox *base_pos = nullptr, *base_neg = nullptr;
    QGroupBox *box_braccio_2 = nullptr, *GroupBox12 = nullptr, *GroupBox13 = nullptr, *GroupBox29 = nullptr,
              *GroupBox14 = nullptr, *GroupBox15 = nullptr;
    QLineEdit *old_braccio_tipo = nullptr, *old_lunghezza_braccio = nullptr, *lunghezza_braccio = nullptr,
              *old_corsa_braccio = nullptr, *corsa_braccio = nullptr, *old_braccio_pos = nullptr,
              *old_braccio_neg = nullptr;
    QRadioButton *braccio_fisso = nullptr, *braccio_mobile = nullptr;
    QComboBox *braccio_pos = nullptr, *braccio_neg = nullptr;
    QGroupBox *box_polso_2 = nullptr, *GroupBox17 = nullptr, *GroupBox18 = nullptr, *GroupBox19 = nullptr,
              *GroupBox20 = nullptr;
    QLineEdit *old_polso_tipo = nullptr, *old_verso_polso = nullptr, *old_polso_pos = nullptr,
              *old_polso_neg = nullptr;
    QRadioButton *polso_fisso = nullptr, *polso_mobile = nullptr, *polso_ora = nullptr,
                 *polso_antiora = nullptr;
    QComboBox *polso_pos = nullptr, *polso_neg = nullptr;
    QGroupBox *box_montante_2 = nullptr, *GroupBox24 = nullptr, *GroupBox25 = nullptr;
    QLineEdit *old_mont_pos = nullptr, *old_mont_neg = nullptr, *mont_neg = nullptr;
    QComboBox* mont_pos = nullptr;
    QGroupBox *box_pinze_2 = nullptr, *GroupBox23 = nullptr, *GroupBox26 = nullptr;
    QLineEdit *old_pinze_pos = nullptr, *old_pinze_neg = nullptr;
    QComboBox *pinze_pos = nullptr, *pinze_neg = nullptr;
    QGroupBox* box_colore = nullptr;
    QLineEdit* old_campo_colore = nullptr;
    QComboBox* campo_colore = nullptr;
    QGroupBox* GroupBox30 = nullptr;
    QCheckBox* elimina_rob_carte = nullptr;
    QPushButton *Button_cancel = nullptr, *OK = nullptr;
    // The captions beside the fields: current value, and new value in the masculine and the
    // feminine Italian form.
    std::vector<QLabel*> etichette_attuale, etichette_nuovo, etichette_nuova;

  private:
    // The type options' effect on the axes' fields, without the texts the handlers write.
    void abilita_assi();
};

extern Tcartesiano_edit* cartesiano_edit;

// Opens the edit dialog of cartesian robot slot `robot` modally; the dialog's closing clears the
// request. A slot without a cartesian robot opens nothing.
void apri_modifica_cartesiano(int robot);
// The release of a right press that asked for a robot's editor opens it: true when it did.
bool apri_modifica_robot_richiesta();
