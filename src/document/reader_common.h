#pragma once
// Rules the line readers of every document format share: the check pass, slots, positions with
// the scroll offset, timer numbers and the size steps of free texts.
#include <string_view>

#include "document/import_renumber.h"
#include "document/reader_fields.h"

// While set, the readers convert and check every field of a line but write nothing: the loaders
// run the whole document through this pass before they touch the open document.
extern bool lettura_solo_verifica;

// A position field: the file value (refused beyond +-1000000 grid units) plus the scroll offset
// in whole grid units.
int posizione_x(std::string_view campo);
int posizione_y(std::string_view campo);
int con_scostamento_x(int valore);
int con_scostamento_y(int valore);

// Field 0 of an element line, checked against the array's bound.
int slot_letto(const campi_riga& c, int limite);
// The slot to write into: the file's, or on import the one the renumbering gives.
int slot_finale(int slot_file, std::string_view tag);

// Takes the lowest free timer number (two consecutive ones for a double timer) and returns it;
// returns `attuale` unchanged when none is free.
int prendi_numero_timer(bool doppio, int attuale);

// One step of the free-text size ladder up or down (sizes off the ladder stay).
int dimensione_su(int dimensione);
int dimensione_giu(int dimensione);
// Steps the size of free text `s` from the zoom level it was written at to the current one.
void adatta_testo_allo_zoom(int s, int zoom_file);
