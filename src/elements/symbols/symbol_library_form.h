#pragma once
// The symbol library: the user picks a category, a kind and an orientation with a preview, and
// OK makes the symbol and hands it to the selection frame.
#include <memory>

#include "elements/symbols/symbol_chooser.h"
#include "platform/forms/form.h"

class QGroupBox;
class QPushButton;

class Tsimboli : public Form {
  public:
    explicit Tsimboli(QWidget* parent = nullptr);
    ~Tsimboli() override;

    void FormActivate() override;
    void FormClose() override;
    void Button1Click();
    void cancelClick();
    void mostra_categoria();
    void aggiorna_regolatori_flusso();

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* Button1 = nullptr; // OK
    QPushButton* cancel = nullptr;
    QPushButton* prendi_fuoco = nullptr;
    std::unique_ptr<SceltaSimbolo> scelta;
};

// The form `simboli`; the name `simboli` itself is the array of pneumatic symbols.
extern FormOnDemand<Tsimboli> simboli_form;
