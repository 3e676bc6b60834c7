// The Settings menu commands of the symbol set and labelling.
#include <QWidget>

#include "sheet/globals.h"
#include "app/main_window.h"
#include "app/symbol_settings.h"
#include "document/save.h"
#include "drawing/redraw.h"
#include "elements/element_forms.h"
#include "elements/symbols/reference_grid_page.h"
#include "platform/forms/modal.h"

namespace {

// The European set with a contact labelling ("letterale" or "iec").
void europa(const std::string& etichettatura) {
    const RedrawBatch una_passata; // the action ends with one painter pass
    salva_attrezzatura("uso_undo");
    regione = "Europa";
    applica_regione("Europa");
    imposta_etichettatura_contatti(etichettatura);
    aggiorna_simboli_elettrici("Europa");
    aggiorna_segni_menu();
}

void ridisegna_e_segna() {
    ridisegna_circuito();
    aggiorna_segni_menu();
}

void morsetti(const char* modo) {
    salva_attrezzatura("uso_undo");
    numerazione_morsetti = modo;
    aggiorna_segni_menu();
    ridisegna_circuito();
}

} // namespace

void TForm1::USAClick() {
    const RedrawBatch una_passata; // the action ends with one painter pass
    salva_attrezzatura("uso_undo");
    regione = "USA";
    applica_regione("USA");
    aggiorna_simboli_elettrici("USA");
    aggiorna_segni_menu();
}

void TForm1::letteraleClick() {
    europa("letterale");
}
void TForm1::iecClick() {
    europa("iec");
}
void TForm1::EuropeClick() {} // the European set is chosen through its two labelling items

void TForm1::label_siClick() {
    etichette_riquadrate = "si";
    ridisegna_e_segna();
}

void TForm1::label_noClick() {
    etichette_riquadrate = "no";
    ridisegna_e_segna();
}

void TForm1::convenzionaleClick() {
    simbolo_cilindro_iso = 0;
    ridisegna_e_segna();
}

void TForm1::isoClick() {
    simbolo_cilindro_iso = 1;
    ridisegna_e_segna();
}

// The port labels show at the next redraw.
void TForm1::NessunoClick() {
    norma_porte.clear();
    aggiorna_segni_menu();
}

void TForm1::con_letClick() {
    norma_porte = "din";
    aggiorna_segni_menu();
}

void TForm1::con_isoClick() {
    norma_porte = "iso";
    aggiorna_segni_menu();
}

void TForm1::nomorClick() {
    morsetti("no");
}
void TForm1::iecmorClick() {
    morsetti("iec");
}

void TForm1::grid_rifClick() {
    apri_griglia_riferimento();
}
void TForm1::incrocioClick() {
    apri_incroci_nuovi();
}

void TForm1::b_simboli_PNClick() {
    show_modal(simboli_form);
}
void TForm1::b_simboli_PN_menuClick() {
    show_modal(simboli_form);
}

void TForm1::ValveClick() {
    show_modal(new_valve);
}
void TForm1::b_valve_panClick() {
    show_modal(new_valve);
}

