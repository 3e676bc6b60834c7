#pragma once
// The drawing colours dialog: six colours of the sheet, each picked from a short palette.
#include <string>
#include <vector>

#include "platform/forms/form.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Tcolori : public Form {
public:
    explicit Tcolori(QWidget* parent = nullptr);

    void FormActivate() override;
    void FormClose() override;
    void OKClick();
    void cancellaClick();

    // One palette choice: its radio button, its swatch and the colour constant it stands for.
    struct Scelta {
        QRadioButton* bottone;
        QLineEdit* campione;
        std::string costante;
    };
    // The six groups in the order "ppp.exe" stores them: screen, reference lines, not selected,
    // selected, charged, discharged.
    std::vector<Scelta> gruppi[6];

    QGroupBox* gruppo_schermo = nullptr;
    QGroupBox* gruppo_rifer = nullptr;
    QGroupBox* gruppo_oggetti = nullptr;
    QGroupBox* gruppo_non_sel = nullptr;
    QGroupBox* gruppo_sel = nullptr;
    QGroupBox* gruppo_linee = nullptr;
    QGroupBox* gruppo_scarica = nullptr;
    QGroupBox* gruppo_carica = nullptr;
    QCheckBox* save_set = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* cancella = nullptr;
    QPushButton* prendi_fuoco = nullptr;

    // A radio button by its name ("whi", "gri_red", "carica_grigia" ...).
    QRadioButton* bottone(const std::string& nome) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern FormOnDemand<Tcolori> colori;

// Checks, in each group of the dialog, the button whose colour equals the current colour.
void mostra_colori_correnti();
