#pragma once
// The heading dialog of the circuit print: file name, full path, a custom text or nothing.
#include "platform/forms/form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Tdisponibile : public Form {
public:
    explicit Tdisponibile(QWidget* parent = nullptr);

    void FormActivate() override;
    void file_nameClick();
    void file_pathClick();
    void personalizzaClick();
    void nienteClick();
    void Button1Click();
    void EntraClick();

    QGroupBox* box_grande = nullptr;
    QRadioButton* file_name = nullptr;
    QRadioButton* file_path = nullptr;
    QRadioButton* personalizza = nullptr;
    QRadioButton* niente = nullptr;
    QGroupBox* label_testo = nullptr;
    QLineEdit* titolo = nullptr;
    QPushButton* Button1 = nullptr; // Cancel
    QPushButton* Entra = nullptr;   // OK
    QPushButton* prendi_fuoco = nullptr;
};

extern FormOnDemand<Tdisponibile> disponibile;
