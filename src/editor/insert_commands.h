#pragma once
// The insert commands that arm a mode of the sheet or make an element at once: new lines, new
// junctions, a new air source. The commands that open a creation dialog live with the dialogs.
#include <string>

#include "model/record.h"
#include "sheet/edit_state.h" // snap_sospeso_linea

// Snap kept aside while a pneumatic line or junction is drawn without it.
extern u8 snap_salvato;
extern u8 snap_sospeso_giunzione; // the pneumatic junction command suspended snap

void comando_nuova_linea();             // electric and PLC lines
void comando_nuova_linea_pneumatica();  // without snap
void comando_nuova_giunzione();         // electric and PLC junctions
void comando_nuova_giunzione_pneumatica();
// A new air source with that end shape ("palla" or "triangolo"), following the mouse until placed.
void comando_nuova_sorgente(const std::string& forma);

// Electric and PLC elements are drawn with the snap the user chose.
void snap_dei_comandi_elettrici();

// Run by the tick while no run is in progress: gives snap back once the line or junction that
// suspended it is done.
void termina_sospensioni_snap();
// True while a suspension waits for the tick to end it.
bool sospensione_snap_in_attesa();
