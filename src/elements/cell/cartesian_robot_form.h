#pragma once
// The new cartesian robot dialog: the robot's name, base axis, column side, arm direction,
// gripper position, the type, length, stroke and actuators of each axis, and its colour, with a
// preview of the configuration. The OK builds the robot and hands it to the frame to be placed.
#include <array>
#include <string>

#include "elements/cell/robot_new_form.h"

class Tcartesiano_new : public Trobot_new {
  public:
    explicit Tcartesiano_new(QWidget* parent = nullptr);

    void FormActivate() override;
    void okClick();
    void cancelClick();
    void aggiorna_figure_cartesiano();
    void scegli_direzione_braccio();
    void allinea_direzione_braccio();
    void base_fissaClick();
    void base_mobileClick();
    void braccio_fissoClick();
    void braccio_mobileClick();
    void polso_fissoClick();
    void polso_mobileClick();
    // The entries as the controls hold them.
    VociRobotCartesiano voci() const;
    // The name of the stored picture the preview shows.
    std::string figura_mostrata() const;
    QGroupBox *box_config = nullptr, *box_base = nullptr, *box_montante = nullptr, *box_braccio = nullptr,
              *box_pinze = nullptr;
    QLineEdit* nome_cart = nullptr;
    QRadioButton *base_X = nullptr, *base_Y = nullptr, *monte_sin_dav = nullptr, *monte_des_die = nullptr,
                 *braccio_ava_sin = nullptr, *braccio_die_des = nullptr, *pinze_A = nullptr,
                 *pinze_B = nullptr;
    QLabel *fig_base = nullptr, *fig_braccio = nullptr;
    QLabel *label_base_1 = nullptr, *label_base_2 = nullptr, *label_braccio_1 = nullptr,
           *label_braccio_2 = nullptr;
    // Rows of the components box.
    QGroupBox *box_base_2 = nullptr, *box_montante_2 = nullptr, *box_braccio_2 = nullptr,
              *box_polso_2 = nullptr, *box_pinze_2 = nullptr;
    QGroupBox *tipo_base = nullptr, *tipo_montante = nullptr, *tipo_braccio = nullptr, *tipo_polso = nullptr,
              *tipo_pinze = nullptr;
    QRadioButton *base_fissa = nullptr, *base_mobile = nullptr, *braccio_fisso = nullptr,
                 *braccio_mobile = nullptr, *polso_fisso = nullptr, *polso_mobile = nullptr;
    QLabel *montante_mobile = nullptr, *pinze_mobili = nullptr;
    QGroupBox *box_lun_base = nullptr, *box_corsa_montante = nullptr, *box_lun_braccio = nullptr,
              *box_corsa_braccio = nullptr, *box_corsa_polso = nullptr;
    QLineEdit *corsa_base = nullptr, *dim_braccio = nullptr, *corsa_braccio = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr, *label_corsa_montante = nullptr;
    QRadioButton *polso_ora = nullptr, *polso_antiora = nullptr;
    QGroupBox *corsa_base_pos = nullptr, *corsa_base_neg = nullptr, *box_pos_1 = nullptr,
              *box_neg_1 = nullptr, *box_pos_3 = nullptr, *box_neg_3 = nullptr, *box_pos_4 = nullptr,
              *box_neg_4 = nullptr, *box_pos_5 = nullptr, *box_neg_5 = nullptr;
    // The arm direction chooser of a fixed base.
    QGroupBox* grande_gruppo = nullptr;
    QLabel *Label3 = nullptr, *figura_grossa = nullptr;
    QRadioButton *braccio_destra = nullptr, *braccio_sinistra = nullptr, *braccio_sopra = nullptr,
                 *braccio_sotto = nullptr;
    QPushButton* ok = nullptr;
};

extern FormOnDemand<Tcartesiano_new> cartesiano_new;
// The new cartesian robot command: clears the selection and shows the dialog.
void nuovo_robot_cartesiano();
