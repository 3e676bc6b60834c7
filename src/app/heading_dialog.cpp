/*
 * Builds the print-heading dialog and handles its choices. Four radio buttons choose the heading;
 * only Custom shows the text box, and every choice moves the focus to an off-screen button.
 * FormActivate captions the dialog in the current language, selects Custom and empties the text
 * each time the dialog is activated. OK starts printing through stampa_circuito; Cancel closes the
 * dialog and gives the focus back to the main window.
 */
#include "app/heading_dialog.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/main_window.h"
#include "app/print_circuit.h"
#include "model/store.h"

Tdisponibile::Tdisponibile(QWidget* parent) : Form("disponibile", parent) {
    setFixedSize(799, 144);
    setWindowTitle(" Print Circuit ");
    box_grande = new QGroupBox(" Heading ", this);
    box_grande->setObjectName("box_grande");
    box_grande->setGeometry(8, 4, 783, 96);
    auto radio = [&](const char* name, const char* text, int left) {
        auto* b = new QRadioButton(text, box_grande);
        b->setObjectName(name);
        // The four buttons share one row, each 130 wide and 140 apart from left 16: at 16, 156,
        // 296 and 436.
        b->setGeometry(left, 20, 130, 22);
        return b;
    };
    file_name = radio("file_name", "File Name", 16);
    file_path = radio("file_path", "Path", 16 + 140);
    personalizza = radio("personalizza", "Custom", 16 + 280);
    niente = radio("niente", "No Text", 16 + 420);
    label_testo = new QGroupBox(" Enter Text ", box_grande);
    label_testo->setObjectName("label_testo");
    label_testo->setGeometry(12, 44, 759, 46);
    titolo = new QLineEdit(label_testo);
    titolo->setObjectName("titolo");
    titolo->setGeometry(10, 18, 625, 22);

    Button1 = new QPushButton("Cancel", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(606, 106, 89, 30);
    Entra = new QPushButton("OK", this);
    Entra->setObjectName("Entra");
    Entra->setGeometry(702, 106, 89, 30);
    Entra->setDefault(true);
    prendi_fuoco = new QPushButton("prendi_fuoco", this);
    prendi_fuoco->setObjectName("prendi_fuoco");
    // At -200,-200 it lies outside the dialog's visible area but can still take the focus, which
    // keeps the keyboard focus off the fields and the visible buttons.
    prendi_fuoco->setGeometry(-200, -200, 40, 20);

    on_click(file_name, [this] { file_nameClick(); });
    on_click(file_path, [this] { file_pathClick(); });
    on_click(personalizza, [this] { personalizzaClick(); });
    on_click(niente, [this] { nienteClick(); });
    // The push buttons are cast to QAbstractButton before being passed to on_click, as the radio
    // buttons are passed.
    on_click(static_cast<QAbstractButton*>(Button1), [this] { Button1Click(); });
    on_click(static_cast<QAbstractButton*>(Entra), [this] { EntraClick(); });
    group_radio_buttons(this);
}

void Tdisponibile::FormActivate() {
    const bool it = lingua_corrente == "Italiano";
    // Any other language keeps the captions already set, English by default from the constructor.
    if (it || lingua_corrente == "Inglese") {
        setWindowTitle(it ? " Stampa Circuito " : " Print Circuit ");
        box_grande->setTitle(it ? " Intestazione " : " Heading ");
        label_testo->setTitle(it ? " Digita Testo " : " Enter Text ");
        file_name->setText(it ? "Nome File" : "File Name");
        file_path->setText(it ? "Percorso" : "Path");
        personalizza->setText(it ? "Testo" : "Custom");
        niente->setText(it ? "Nessun testo" : "No Text");
        Button1->setText(it ? "Annulla" : "Cancel");
    }
    if (personalizza->isChecked())
        personalizzaClick(); // already checked: its Click does not run again, so show the text here
    else
        personalizza->setChecked(true);
    // The text is emptied on every activation, so a custom heading is not kept from one showing to
    // the next.
    titolo->clear();
    prendi_fuoco->setFocus();
}

void Tdisponibile::file_nameClick() {
    label_testo->hide();
    prendi_fuoco->setFocus();
}
// Path and No Text behave exactly like File Name: they hide the text box and move the focus.
void Tdisponibile::file_pathClick() { file_nameClick(); }
void Tdisponibile::nienteClick() { file_nameClick(); }

void Tdisponibile::personalizzaClick() {
    label_testo->show();
    prendi_fuoco->setFocus();
}

void Tdisponibile::Button1Click() {
    close();
    // Closing returns the focus to the main window's own off-screen button, when the main window
    // exists.
    if (Form1) Form1->prendi_fuoco->setFocus();
}

void Tdisponibile::EntraClick() { stampa_circuito(); }
