#include "editor/insert_commands.h"

#include "document/undo.h"
#include "drawing/redraw.h"
#include "drawing/sources.h"
#include "editor/command_lock.h"
#include "editor/editor_services.h"
#include "editor/picking_records.h"
#include "editor/selection_state.h"
#include "editor/sheet_move.h"
#include "editor/sheet_press.h"
#include "editor/waiting_elements.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

u8 snap_salvato = 0;
u8 snap_sospeso_giunzione = 0;

namespace {

void sospendi_snap(u8& sospeso) {
    sospeso = 1;
    snap_salvato = static_cast<u8>(modo_snap);
    modo_snap = 0;
}

// Clears the selection and takes the undo point the new element is undone to.
void prepara_inserimento() {
    annulla_selezione();
    take_undo_snapshot();
}

void arma_linea() {
    // A new line has no fixed vertex yet: an anchor left by the line before would lock its first
    // vertex to that line's axis.
    ancora_linea_x = ancora_linea_y = punto_linea_x = punto_linea_y = 0;
    prepara_inserimento();
    editor_services().set_cursor("mano");
    ridisegna_circuito();
    comando_linea_attivo = 1;
    linea_iniziata = 0;
    comandi_dello_zoom();
}

void arma_giunzione() {
    prepara_inserimento();
    giunzione_da_posare = 1;
    editor_services().set_cursor("mano");
}

} // namespace

void snap_dei_comandi_elettrici() {
    if (modo_snap_comandi == 1) modo_snap = 1;
}

// A line still being drawn when the command is chosen again is finished first, with the snap it
// was drawn with, as its right press would finish it: left as it was, it stayed in the document
// with no style and no box for a band to select it by.
void comando_nuova_linea() {
    termina_linea_in_sospeso();
    editor_services().passa_a_vista_2d();
    snap_dei_comandi_elettrici();
    comando_corrente = "nuova_linea";
    arma_linea();
}

void comando_nuova_linea_pneumatica() {
    // Chosen again while its line is drawn, the command keeps the snap it suspended then: suspended
    // anew, it would keep the suspension's own "off" to give back.
    const bool sospeso = comando_linea_attivo == 1 && snap_sospeso_linea == 1;
    termina_linea_in_sospeso();
    if (!sospeso) sospendi_snap(snap_sospeso_linea);
    comando_corrente = "nuova_linea_pneumatica";
    arma_linea(); // the view is not switched
}

void comando_nuova_giunzione() {
    editor_services().passa_a_vista_2d();
    snap_dei_comandi_elettrici();
    comando_corrente = "nuova_giunzione";
    arma_giunzione();
}

void comando_nuova_giunzione_pneumatica() {
    editor_services().passa_a_vista_2d();
    sospendi_snap(snap_sospeso_giunzione);
    comando_corrente = "nuova_giunzione_pneumatica";
    arma_giunzione();
}

void comando_nuova_sorgente(const std::string& forma) {
    comando_corrente = "nuova_sorgente";
    prepara_inserimento();
    togli_in_attesa_dello_stesso_tipo(nuova_sorgente_in_attesa);
    inserisci_sorgente("aria", "", forma);
}

void termina_sospensioni_snap() {
    if (simulazione_in_corso != 0) return;
    if (comando_linea_attivo == 0 && snap_sospeso_linea == 1) {
        snap_sospeso_linea = 0;
        modo_snap = snap_salvato;
    }
    if (giunzione_da_posare == 0 && snap_sospeso_giunzione == 1) {
        snap_sospeso_giunzione = 0;
        modo_snap = snap_salvato;
    }
}

bool sospensione_snap_in_attesa() {
    return snap_sospeso_linea == 1 || snap_sospeso_giunzione == 1;
}
