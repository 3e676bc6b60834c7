#pragma once
// The cylindrical robot edit dialog: every setting of one robot of the work cell shown as it is,
// beside the entry or choice of its new value (an empty entry keeps the value), with the robot's
// preview as it is and as it will be. OK rebuilds the robot where it stands, or uninstalls it.
#include <array>
#include <vector>

#include "elements/cell/robot_edit_form.h"

class Tcilindrico_edit : public Trobot_edit {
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

    QLabel *Label9 = nullptr, *Label10 = nullptr;
    QGroupBox *box_all_braccio = nullptr, *box_pos_pin = nullptr;
    QLineEdit *old_all_braccio = nullptr, *old_pos_pinze = nullptr;
    QRadioButton *sin = nullptr, *des = nullptr, *dav = nullptr, *die = nullptr, *A = nullptr, *B = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QCheckBox* elimina_rob_cili = nullptr;
    QGroupBox* box_nome = nullptr;
    QLineEdit *old_nome_cil = nullptr, *nome_cil = nullptr;
    QGroupBox *box_base = nullptr, *rotazio_pos = nullptr, *corsa_base = nullptr;
    QLineEdit *old_rot_base = nullptr, *old_corsa_base = nullptr;
    QRadioButton *rota_oraria = nullptr, *rota_anti = nullptr, *corsa_90 = nullptr, *corsa_180 = nullptr;
    QGroupBox *box_braccio = nullptr, *tipo_braccio = nullptr, *lun_braccio = nullptr,
              *box_corsa_braccio = nullptr;
    QLineEdit *old_tipo_braccio = nullptr, *old_dim_braccio = nullptr, *dim_braccio = nullptr,
              *old_corsa_braccio = nullptr, *corsa_braccio = nullptr;
    QRadioButton *braccio_fisso = nullptr, *braccio_mobile = nullptr;
    QGroupBox *box_polso = nullptr, *polso_tipo = nullptr, *corsa_positiva_di_90 = nullptr;
    QLineEdit *old_tipo_polso = nullptr, *old_corsa_polso = nullptr;
    QRadioButton *polso_fisso = nullptr, *polso_mobile = nullptr, *polso_ora = nullptr,
                 *polso_antiora = nullptr;
    QGroupBox *box_montante = nullptr, *box_pinze = nullptr;
    QPushButton *cancel = nullptr, *Button2 = nullptr;
};

extern FormOnDemand<Tcilindrico_edit> cilindrico_edit;

// Opens the edit dialog of cylindrical robot slot `robot` modally; the dialog's closing clears the
// request. A slot without a cylindrical robot opens nothing.
void apri_modifica_cilindrico(int robot);
