#pragma once
// The new cylindrical robot dialog: the robot's name, arm direction, gripper position, base
// rotation, the type, length, stroke and actuators of each axis, and its colour, with a preview.
// The OK builds the robot and hands it to the frame to be placed.
#include <array>
#include <string>

#include "elements/cell/robot_new_form.h"

class Tcilindrico_new : public Trobot_new {
  public:
    explicit Tcilindrico_new(QWidget* parent = nullptr);

    void FormActivate() override;
    void OKClick();
    void cancelClick();
    void aggiorna_figura_cilindrico();
    void braccio_fissoClick();
    void braccio_mobileClick();
    void polso_fissoClick();
    void polso_mobileClick();
    VociRobotCilindrico voci() const;

    QGroupBox *box_componenti = nullptr, *box_braccio = nullptr, *box_pinze = nullptr;
    QLineEdit* nome_cil = nullptr;
    QRadioButton *sin = nullptr, *des = nullptr, *dav = nullptr, *die = nullptr, *A = nullptr, *B = nullptr;
    // Rows of the components box.
    QGroupBox *GroupBox9 = nullptr, *box_montante = nullptr, *box_braccio_2 = nullptr, *box_polso = nullptr,
              *box_pinze_2 = nullptr;
    QGroupBox *GroupBox10 = nullptr, *GroupBox11 = nullptr, *GroupBox12 = nullptr, *GroupBox13 = nullptr;
    QRadioButton *rota_oraria = nullptr, *rota_anti = nullptr, *corsa_90 = nullptr, *corsa_180 = nullptr;
    QGroupBox *GroupBox15 = nullptr, *GroupBox16 = nullptr, *GroupBox17 = nullptr, *GroupBox18 = nullptr;
    QLabel *Label1 = nullptr, *Label4 = nullptr;
    QGroupBox *GroupBox20 = nullptr, *GroupBox3 = nullptr, *GroupBox21 = nullptr, *GroupBox22 = nullptr,
              *GroupBox23 = nullptr;
    QRadioButton *braccio_fisso = nullptr, *braccio_mobile = nullptr;
    QLineEdit *lun_braccio = nullptr, *corsa_braccio = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr;
    QGroupBox *GroupBox25 = nullptr, *GroupBox26 = nullptr, *GroupBox27 = nullptr, *GroupBox28 = nullptr;
    QRadioButton *polso_fisso = nullptr, *polso_mobile = nullptr, *polso_ora = nullptr,
                 *polso_antiora = nullptr;
    QGroupBox *GroupBox32 = nullptr, *GroupBox33 = nullptr;
    QPushButton* OK = nullptr;
};

extern FormOnDemand<Tcilindrico_new> cilindrico_new;
// The new cylindrical robot command: clears the selection and shows the dialog.
void nuovo_robot_cilindrico();
