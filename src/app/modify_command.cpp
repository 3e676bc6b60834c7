// Modify: the edit dialog of the one selected element, as a right click on it opens.
#include "app/main_window.h"
#include "app/plc_commands.h"
#include "editor/single_selection.h"
#include "elements/actuators/edit_cylinder_form.h"
#include "elements/properties/property_openers.h"
#include "elements/symbols/symbol_edit_form.h"
#include "elements/valves/edit_valve_form.h"
#include "model/store.h"

namespace {

// The editors of the other kinds come with their dialogs.
void modifica_selezionato() {
    if (trova_selezione_unica() == 0) return;
    const int i = indice_selezione_unica;
    if (apri_editor_selezionato(tipo_selezione_unica, i)) return;
    if (tipo_selezione_unica == "cilindro") {
        if (cilindro_modificabile(i)) apri_modifica_cilindro(i);
    } else if (tipo_selezione_unica == "simbolo") {
        apri_modifica_simbolo(i);
    } else if (tipo_selezione_unica == "valvola") {
        if (valvola_modificabile(i)) apri_modifica_valvola(i); // contacts have their own editor
    } else {
        modifica_oggetto_plc(tipo_selezione_unica, i);
    }
}

} // namespace

void TForm1::modificaClick() {
    modifica_selezionato();
}

void TForm1::b_modificaClick() {
    modifica_selezionato();
}
