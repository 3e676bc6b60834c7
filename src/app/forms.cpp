#include "app/forms.h"

#include <QLineEdit>

#include "app/frame_services.h"

#include "app/frame_forms.h"
#include "app/la2.h"
#include "app/main_window.h"
#include "elements/cell/cell_forms.h"
#include "app/document_forms.h"
#include "elements/element_forms.h"
#include "model/text_fields.h"
#include "reports/report_forms.h"

namespace {

// Each dialog is a child of the main window, in the order they are made.
template <typename T> void crea(T*& form) {
    form = new T(Form1);
}

// What a dialog's text field takes goes into a document line: no field takes more than the check
// of every text field lets through. The file dialogs take paths, which go into no document.
void limita_campi_testo() {
    for (Form* forma : Form1->findChildren<Form*>()) {
        if (forma == save || forma == Open_attrezzatura) continue;
        for (QLineEdit* campo : forma->findChildren<QLineEdit*>())
            campo->setMaxLength(lunghezza_massima_campo);
    }
}

} // namespace

void crea_forme() {
    // The main window locks its commands while it is created, through the lower layers' tables:
    // installed afterwards, that lock did nothing and every menu worked under the title panel.
    install_layer_services();
    Form1 = new TForm1;
    crea(new_valve);
    crea(new_cilindro);
    crea(edit_cilindro);
    crea(edit_valvola);
    crea(save);
    crea(la2);
    crea(Open_attrezzatura);
    crea(edit_linea);
    crea(colori);
    crea(argo);
    crea(disponibile);
    crea(logica);
    crea(Report);
    crea(simboli_form);
    crea(edit_sim_pne);
    crea(helpo);
    crea(Form20);
    crea(figure);
    crea(Program);
    crea(cartesiano_new);
    crea(cilindrico_new);
    crea(alimentatore_new);
    crea(trasportatore_new);
    crea(cartesiano_edit);
    crea(cilindrico_edit);
    crea(trasp_edit);
    crea(alimentatore_edit);
    crea(edit_scarico);
    crea(colori3);
    crea(motore_nuovo);
    crea(motore_edit);
    limita_campi_testo();
    // Every dialog is a child of the main window: radio buttons that no form grouped itself get
    // a group per box here, so a nested box never joins the group of the box around it.
    group_radio_buttons(Form1);
    collega_servizi_frame();
}

void distruggi_forme() {
    // Every dialog is a child of the main window and goes with it.
    TForm1* main = Form1;
    new_valve = nullptr, new_cilindro = nullptr, edit_cilindro = nullptr, edit_valvola = nullptr;
    save = nullptr, la2 = nullptr, Open_attrezzatura = nullptr, edit_linea = nullptr, colori = nullptr;
    argo = nullptr, disponibile = nullptr, logica = nullptr, Report = nullptr, simboli_form = nullptr;
    edit_sim_pne = nullptr, helpo = nullptr, Form20 = nullptr, figure = nullptr, Program = nullptr;
    cartesiano_new = nullptr, cilindrico_new = nullptr, alimentatore_new = nullptr,
    trasportatore_new = nullptr;
    cartesiano_edit = nullptr, cilindrico_edit = nullptr, trasp_edit = nullptr, alimentatore_edit = nullptr;
    edit_scarico = nullptr, colori3 = nullptr, motore_nuovo = nullptr, motore_edit = nullptr;
    delete main;
}
