#include "app/forms.h"

#include <QLineEdit>
#include <QPushButton>
#include <type_traits>

#include "app/frame_services.h"

#include "app/frame_forms.h"
#include "app/la2.h"
#include "app/settings_files.h"
#include "drawing/redraw.h"
#include "app/main_window.h"
#include "elements/cell/cell_forms.h"
#include "app/document_forms.h"
#include "elements/element_forms.h"
#include "model/text_fields.h"
#include "reports/report_forms.h"

namespace {

// What a dialog's text field takes goes into a document line: no field takes more than the check
// of every text field lets through. The file dialogs take paths, which go into no document.
void limita_campi_testo(Form* forma) {
    for (QLineEdit* campo : forma->findChildren<QLineEdit*>())
        campo->setMaxLength(lunghezza_massima_campo);
}

// What every dialog gets once it is made, whenever that is.
template <typename T> T* completa(T* forma) {
    if constexpr (!std::is_same_v<T, Tsave> && !std::is_same_v<T, TOpen_attrezzatura>)
        limita_campi_testo(forma);
    // Radio buttons that the form grouped not itself get a group per box, so a nested box never
    // joins the group of the box around it.
    group_radio_buttons(forma);
    if constexpr (std::is_same_v<T, Tcolori3>) {
        // The background dialog stores its colour and redraws through the frame.
        forma->salva_sfondo = [](const std::string& tag) { return scrivi_sfondo_3d(tag); };
        forma->sfondo_cambiato = [] {
            ridisegna_circuito();
            if (Form1) Form1->prendi_fuoco->setFocus();
        };
    }
    return forma;
}

// Each dialog is a child of the main window, made on its first use.
template <typename T> void prepara(FormOnDemand<T>& forma) {
    forma.install([] { return completa(new T(Form1)); });
}

// The dialogs in the program's fixed order: the order in which every_form walks them.
template <typename F> void per_ogni_forma(F&& f) {
    f(new_valve), f(new_cilindro), f(edit_cilindro), f(edit_valvola), f(save), f(la2);
    f(Open_attrezzatura), f(edit_linea), f(colori), f(argo), f(disponibile), f(logica), f(Report);
    f(simboli_form), f(edit_sim_pne), f(helpo), f(Form20), f(figure), f(Program), f(cartesiano_new);
    f(cilindrico_new), f(alimentatore_new), f(trasportatore_new), f(cartesiano_edit);
    f(cilindrico_edit), f(trasp_edit), f(alimentatore_edit), f(edit_scarico), f(colori3);
    f(motore_nuovo), f(motore_edit);
}

} // namespace

void crea_forme() {
    // The main window locks its commands while it is created, through the lower layers' tables:
    // installed afterwards, that lock did nothing and every menu worked under the title panel.
    install_layer_services();
    Form1 = new TForm1;
    per_ogni_forma([](auto& forma) { prepara(forma); });
    // The main window's own radio buttons, grouped like the dialogs'.
    group_radio_buttons(Form1);
    collega_servizi_frame();
}

void crea_tutte_le_forme() {
    per_ogni_forma([](auto& forma) { forma.get(); });
}

void distruggi_forme() {
    // Every dialog is a child of the main window and goes with it.
    TForm1* main = Form1;
    per_ogni_forma([](auto& forma) { forma = nullptr; });
    delete main;
}
