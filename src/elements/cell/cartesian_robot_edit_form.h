#pragma once
// The cartesian robot edit dialog: every setting of one robot of the work cell shown as it is,
// beside the entry or choice of its new value (an empty entry keeps the value), with the
// robot's preview as it is and as it will be. OK rebuilds the robot in place, or uninstalls it.
#include <array>
#include <string>
#include <vector>

#include "elements/cell/robot_edit_form.h"

class Tcartesiano_edit : public Trobot_edit {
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

    QGroupBox *box_base = nullptr, *box_montante = nullptr, *box_braccio = nullptr, *box_pinze = nullptr;
    QLineEdit *old_allinea_base = nullptr, *old_allinea_mont = nullptr, *old_allinea_braccio = nullptr,
              *old_allinea_pinze = nullptr;
    QRadioButton *base_X = nullptr, *base_Y = nullptr, *monte_sin_dav = nullptr, *monte_des_die = nullptr,
                 *braccio_ava_sin = nullptr, *braccio_die_des = nullptr, *pinze_A = nullptr,
                 *pinze_B = nullptr;
    QGroupBox* box_nome_2 = nullptr;
    QLineEdit *old_nome_cart = nullptr, *nome_cart = nullptr;
    QGroupBox *box_base_2 = nullptr, *GroupBox7 = nullptr, *GroupBox8 = nullptr;
    QLineEdit *old_base_tipo = nullptr, *old_corsa_base = nullptr, *corsa_base = nullptr;
    QRadioButton *base_fissa = nullptr, *base_mobile = nullptr;
    QGroupBox *box_braccio_2 = nullptr, *GroupBox12 = nullptr, *GroupBox13 = nullptr, *GroupBox29 = nullptr;
    QLineEdit *old_braccio_tipo = nullptr, *old_lunghezza_braccio = nullptr, *lunghezza_braccio = nullptr,
              *old_corsa_braccio = nullptr, *corsa_braccio = nullptr;
    QRadioButton *braccio_fisso = nullptr, *braccio_mobile = nullptr;
    QGroupBox *box_polso_2 = nullptr, *GroupBox17 = nullptr, *GroupBox18 = nullptr;
    QLineEdit *old_polso_tipo = nullptr, *old_verso_polso = nullptr;
    QRadioButton *polso_fisso = nullptr, *polso_mobile = nullptr, *polso_ora = nullptr,
                 *polso_antiora = nullptr;
    QGroupBox *box_montante_2 = nullptr, *box_pinze_2 = nullptr;
    QGroupBox* GroupBox30 = nullptr;
    QCheckBox* elimina_rob_carte = nullptr;
    QPushButton *Button_cancel = nullptr, *OK = nullptr;

  private:
    // The type options' effect on the axes' fields, without the texts the handlers write.
    void abilita_assi();
};

extern FormOnDemand<Tcartesiano_edit> cartesiano_edit;

// Opens the edit dialog of cartesian robot slot `robot` modally; the dialog's closing clears the
// request. A slot without a cartesian robot opens nothing.
void apri_modifica_cartesiano(int robot);
// The release of a right press that asked for a robot's editor opens it: true when it did.
bool apri_modifica_robot_richiesta();
