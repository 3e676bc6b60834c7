#pragma once
// The symbol edit dialog: another kind or orientation for a symbol on the sheet, or its removal.
#include <memory>

#include "elements/symbols/symbol_chooser.h"
#include "platform/forms/form.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Tedit_sim_pne : public Form {
  public:
    explicit Tedit_sim_pne(QWidget* parent = nullptr);
    ~Tedit_sim_pne() override;

    void FormActivate() override;
    void Button1Click();
    void cancelClick();
    void mostra_categoria_modifica();
    void imposta_didascalie_modifica();

    QGroupBox* old_box = nullptr;
    QLineEdit* old_name = nullptr;
    QLabel* old_label = nullptr;
    QFrame* Panel5 = nullptr;
    QLabel* old_figura = nullptr;
    QGroupBox* new_box = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QCheckBox* elimina = nullptr;
    QPushButton* Button1 = nullptr; // OK
    QPushButton* cancel = nullptr;
    QPushButton* prendi_fuoco = nullptr;
    std::unique_ptr<SceltaSimbolo> scelta;
};

extern FormOnDemand<Tedit_sim_pne> edit_sim_pne;
// The slot of `simboli` being edited.
extern int simbolo_in_modifica;

// Opens the edit dialog on symbol i (a coil-contact block: its contact page) and returns when it
// has closed.
void apri_modifica_simbolo(int i);
