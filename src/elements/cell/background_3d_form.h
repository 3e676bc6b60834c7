#pragma once
// The 3D background dialog: one of twelve backgrounds for the 3D view, each with the contrast
// colour of its reference grid, taking effect at once and, when asked, kept for the next start.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/form.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Tcolori3 : public Form {
  public:
    explicit Tcolori3(QWidget* parent = nullptr);

    void FormActivate() override;
    void Button2Click(); // OK
    void Button1Click(); // Cancel

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* salva_colore_3 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    // The radio buttons in the order OK tests them, with their swatches.
    std::vector<QRadioButton*> bottoni;
    std::vector<QLineEdit*> campioni;
    QRadioButton* bottone(const std::string& nome) const;

    // Writes the tag to the settings file; false when it could not be written (the frame
    // installs it, and reports a failure).
    std::function<bool(const std::string&)> salva_sfondo;
    // After a change of the colours: the redraw and the focus back on the sheet.
    std::function<void()> sfondo_cambiato;
};

extern FormOnDemand<Tcolori3> colori3;
