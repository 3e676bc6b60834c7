#pragma once
// The cylindrical robot edit dialog: every setting of one robot of the work cell shown as it is,
// beside the entry or choice of its new value (an empty entry keeps the value), with the robot's
// preview as it is and as it will be. OK rebuilds the robot where it stands, or uninstalls it.
#include <array>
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

class Tcilindrico_edit : public Form {
  public:
    explicit Tcilindrico_edit(QWidget* parent = nullptr);

    void FormActivate() override;
    void FormClose() override;
    void Button2Click();
    void cancelClick();
    void aggiorna_preview_cilindrico();
    void aggiorna_polso_cilindrico();
    void braccio_fissoClick();
    void braccio_mobileClick();

    // The robot slot the dialog edits (the edit request's index).
    int robot_modificato() const;
    // The entries as the controls hold them.
    VociModificaCilindrico voci() const;
    std::array<QComboBox*, numero_assi> liste_pos() const;

    QPushButton* prendi_fuoco = nullptr;
    QFrame *Panel1 = nullptr, *Panel2 = nullptr;
    QLabel *old_figura = nullptr, *figura = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    QGroupBox *box_config = nullptr, *box_all_braccio = nullptr, *box_pos_pin = nullptr;
    QLineEdit *old_all_braccio = nullptr, *old_pos_pinze = nullptr;
    QRadioButton *sin = nullptr, *des = nullptr, *dav = nullptr, *die = nullptr, *A = nullptr, *B = nullptr;
    QGroupBox* box_colore = nullptr;
    QLineEdit* old_campo_colore = nullptr;
    QComboBox* campo_colore = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QCheckBox* elimina_rob_cili = nullptr;
    QGroupBox* box_nome = nullptr;
    QLineEdit *old_nome_cil = nullptr, *nome_cil = nullptr;
    QGroupBox *box_base = nullptr, *rotazio_pos = nullptr, *corsa_base = nullptr, *GroupBox9 = nullptr,
              *GroupBox10 = nullptr;
    QLineEdit *old_rot_base = nullptr, *old_corsa_base = nullptr, *old_base_pos = nullptr,
              *old_base_neg = nullptr;
    QRadioButton *rota_oraria = nullptr, *rota_anti = nullptr, *corsa_90 = nullptr, *corsa_180 = nullptr;
    QComboBox *base_pos = nullptr, *base_neg = nullptr;
    QGroupBox *box_braccio = nullptr, *tipo_braccio = nullptr, *lun_braccio = nullptr,
              *box_corsa_braccio = nullptr, *GroupBox14 = nullptr, *GroupBox15 = nullptr;
    QLineEdit *old_tipo_braccio = nullptr, *old_dim_braccio = nullptr, *dim_braccio = nullptr,
              *old_corsa_braccio = nullptr, *corsa_braccio = nullptr, *old_braccio_pos = nullptr,
              *old_braccio_neg = nullptr;
    QRadioButton *braccio_fisso = nullptr, *braccio_mobile = nullptr;
    QComboBox *braccio_pos = nullptr, *braccio_neg = nullptr;
    QGroupBox *box_polso = nullptr, *polso_tipo = nullptr, *corsa_positiva_di_90 = nullptr,
              *GroupBox19 = nullptr, *GroupBox20 = nullptr;
    QLineEdit *old_tipo_polso = nullptr, *old_corsa_polso = nullptr, *old_polso_pos = nullptr,
              *old_polso_neg = nullptr;
    QRadioButton *polso_fisso = nullptr, *polso_mobile = nullptr, *polso_ora = nullptr,
                 *polso_antiora = nullptr;
    QComboBox *polso_pos = nullptr, *polso_neg = nullptr;
    QGroupBox *box_montante = nullptr, *GroupBox24 = nullptr, *GroupBox25 = nullptr;
    QLineEdit *old_mont_pos = nullptr, *old_mont_neg = nullptr, *mont_neg = nullptr;
    QComboBox* mont_pos = nullptr;
    QGroupBox *box_pinze = nullptr, *GroupBox23 = nullptr, *GroupBox26 = nullptr;
    QLineEdit *old_pinze_pos = nullptr, *old_pinze_neg = nullptr;
    QComboBox *pinze_pos = nullptr, *pinze_neg = nullptr;
    QPushButton *cancel = nullptr, *Button2 = nullptr;
    // The captions beside the fields: current value, and new value in the masculine and the
    // feminine Italian form.
    std::vector<QLabel*> etichette_attuale, etichette_nuovo, etichette_nuova;
};

extern Tcilindrico_edit* cilindrico_edit;

// Opens the edit dialog of cylindrical robot slot `robot` modally; the dialog's closing clears the
// request. A slot without a cylindrical robot opens nothing.
void apri_modifica_cilindrico(int robot);
