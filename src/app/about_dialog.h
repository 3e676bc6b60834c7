#pragma once
// The about box: the product's logo, name and description in the current language.
#include "platform/forms/form.h"

class QLabel;
class QPushButton;
class QFrame;

class Thelpo : public Form {
public:
    explicit Thelpo(QWidget* parent = nullptr);

    void FormActivate() override;
    void FormClose() override;
    void Button2Click();
    void prendi_fuocoClick();

    QFrame* pannello_about = nullptr;
    QLabel* Image6 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* prendi_fuoco = nullptr;
};

extern FormOnDemand<Thelpo> helpo;

// Fills, lays out and shows the about box modally.
void mostra_notizie();
