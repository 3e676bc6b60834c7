#pragma once
// The document writer: nineteen section writers, called in a fixed order, append the document's
// lines to one target list chosen by the writing mode.
#include <string>

#include "model/record.h"

class TextList;

// Writing mode.
extern u8 annulla_disponibile; // 1: lines go to the undo snapshot
extern u8 scrivi_ripeti;       // 1: lines go to the redo snapshot
extern u8 solo_selezione;      // passed to every writer: 1 writes only selected elements

// The list the writers append to, by the mode and the selection argument.
TextList& target_list(u8 selezione);

// Section writers, in document order.
void scrivi_cilindri(u8 selezione);
void scrivi_valvole(u8 selezione);
void scrivi_linee(u8 selezione);
void scrivi_segmenti(u8 selezione);
void write_plc_programs(u8 selezione);
void scrivi_sorgenti(u8 selezione);
void scrivi_giunzioni(u8 selezione);
void scrivi_commenti(u8 selezione);
void scrivi_porte(u8 selezione);
void scrivi_simboli(u8 selezione);
void write_plc_calls(u8 selezione);
void write_plc_buttons(u8 selezione);
void write_plc_lamps(u8 selezione);
void scrivi_alimenti(u8 selezione);
void scrivi_scarichi(u8 selezione);
void scrivi_tra_lin(u8 selezione);
void scrivi_tra_rot(u8 selezione);
void scrivi_cella(u8 selezione); // the 3D cell lines: cell writer, then accoda_righe_cella
void scrivi_impostazioni(u8 selezione);

// Runs the nineteen writers in document order with the same selection argument. The caller clears
// the target list first.
void write_all_sections(u8 selezione);
