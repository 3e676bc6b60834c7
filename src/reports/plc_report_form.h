#pragma once
// The PLC dialog: the hardware and ladder reports of the PLC side of the document with their
// printing, and the PLC component search by name or address.
#include <string>

#include "platform/forms/form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

class Tfigure : public Form {
  public:
    explicit Tfigure(QWidget* parent = nullptr);

    // Sets the dialog up for "report_plc", "report_ladder" or "check" and fills a report's grid.
    void imposta_figura(const std::string& tag);
    void Button23Click(); // the search
    void Button22Click(); // the heading choice of the print
    void aggiorna_intestazione_stampa();
    void Button2Click();  // print, then close
    void stampa_report_plc();

    QGroupBox* gruppo_report_plc = nullptr;
    QTableWidget* rep = nullptr;
    QRadioButton *Radio_hard = nullptr, *Radio_ladd = nullptr;
    QPushButton *Button22 = nullptr, *Button21 = nullptr;

    QGroupBox* gruppo_test_plc = nullptr;
    QRadioButton *Radio_Nome = nullptr, *Radio_Indirizzo = nullptr;
    QLineEdit* Edit7 = nullptr;
    QPushButton *Button23 = nullptr, *Button24 = nullptr;
    QLabel *Lab_nome = nullptr, *Lab_tipo = nullptr, *Lab_ind = nullptr, *Lab_rif = nullptr, *Label_nessuno = nullptr;
    QLabel *Panel_nome = nullptr, *Panel_tipo = nullptr, *Panel_indirizzo = nullptr, *Panel_associato = nullptr;

    QGroupBox* Panel_testo = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton4 = nullptr, *RadioButton5 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    QPushButton* prendi_fuoco = nullptr;

  private:
    void didascalie_ricerca();
};

// The report command of the main window: the dialog on the hardware report.
void apri_report_plc();
// The search, opened from the element dialogs beside their PLC address fields (the frame installs
// it as their opener, apri_controllo_plc).
void mostra_controllo_plc();
