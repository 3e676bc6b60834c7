#pragma once
// The electric symbol library form `argo`. Its coil-contact page makes and edits the contact
// cross-reference blocks; its other pages come with the electric symbol library.
#include "platform/forms/form.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class Targo : public Form {
  public:
    explicit Targo(QWidget* parent = nullptr);

    void Button1Click(); // Cancel of a new block
    void Button2Click(); // OK of a new block
    void Button3Click(); // OK of an edited block
    void Button4Click(); // Cancel of an edited block

    QGroupBox* gruppo_incroci = nullptr;
    QGroupBox* gruppo_nuovo = nullptr;
    QGroupBox* GroupBox1 = nullptr; // normally open
    QGroupBox* GroupBox2 = nullptr; // normally closed
    QLineEdit* na1 = nullptr;
    QLineEdit* na2 = nullptr;
    QLineEdit* na3 = nullptr;
    QLineEdit* na4 = nullptr;
    QLineEdit* nc1 = nullptr;
    QLineEdit* nc2 = nullptr;
    QLineEdit* nc3 = nullptr;
    QLineEdit* nc4 = nullptr;
    QGroupBox* gruppo_vecchio = nullptr;
    QGroupBox* GroupBox5 = nullptr; // normally open, before the edit
    QGroupBox* GroupBox6 = nullptr; // normally closed, before the edit
    QLineEdit* old_na1 = nullptr;
    QLineEdit* old_na2 = nullptr;
    QLineEdit* old_na3 = nullptr;
    QLineEdit* old_na4 = nullptr;
    QLineEdit* old_nc1 = nullptr;
    QLineEdit* old_nc2 = nullptr;
    QLineEdit* old_nc3 = nullptr;
    QLineEdit* old_nc4 = nullptr;
    QCheckBox* CheckBox2 = nullptr; // uninstall
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

    int blocco_in_modifica = 0;
};

extern FormOnDemand<Targo> argo;

// The coil-contact page for a new block (the Electric menu's command), and for editing block i.
void apri_incroci_nuovi();
void apri_incroci_modifica(int i);
