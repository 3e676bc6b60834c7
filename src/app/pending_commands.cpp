// PLACEHOLDERS for commands that land with other work; see pending_commands.h. Delete this file
// (and the header) when the real handlers and routines are merged.
#include "app/pending_commands.h"

#include <QPushButton>

#include "app/globals.h"
#include "app/main_window.h"
#include "app/symbol_settings.h"
#include "document/load_services.h"
#include "model/store.h"

void zoom_piu() {}
void zoom_meno() {}
void zoom_tutto() {}
void zoom_finestra() {}
void imposta_griglia(const std::string&) {}
void alterna_snap() {}
void salva_attrezzatura(const std::string&) {}
void salva_come() {}
void salva_selezione() {}
void ripristina_undo() {}
void ripristina_redo() {}
void nuova_attrezzatura() {}
void apri() {}
void importa() {}
void copia_selezione() {}
void seleziona_tutto() {}
void elimina_selezione() {}
void mostra_report() {}
void disegna_robot(int) {}

void imposta_simboli_esempio() {
    regione = "Europa";
    applica_regione("Europa");
    etichettatura_contatti = "letterale";
    fattore_zoom_3d = 1.0;
    livello_zoom = 3;
}

void comando_in_arrivo(const std::string&) {
    if (Form1) Form1->prendi_fuoco->setFocus();
}

// Handlers of the document and settings commands.
void TForm1::NewClick() {
    chiusura_in_corso = 0;
    nuova_attrezzatura();
}
void TForm1::OpenClick() { apri(); }
void TForm1::ImportClick() { importa(); }
void TForm1::SaveClick() { salva_attrezzatura(""); }
void TForm1::SaveasClick() { salva_come(); }
void TForm1::SaveSelectionClick() { salva_selezione(); }
void TForm1::ExitClick() {}
void TForm1::UndoClick() { ripristina_undo(); }
void TForm1::RedoClick() { ripristina_redo(); }
void TForm1::USAClick() {}
void TForm1::letteraleClick() {}
void TForm1::iecClick() {}
void TForm1::EuropeClick() {}
void TForm1::label_siClick() {}
void TForm1::label_noClick() {}
void TForm1::convenzionaleClick() {}
void TForm1::isoClick() {}
void TForm1::NessunoClick() {}
void TForm1::con_letClick() {}
void TForm1::con_isoClick() {}
void TForm1::nomorClick() {}
void TForm1::iecmorClick() {}
void TForm1::grid_rifClick() {}
void TForm1::incrocioClick() {}
void TForm1::triangoloClick() {}
void TForm1::PallaClick() {}
