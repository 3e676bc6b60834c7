#pragma once
// Which settings keys the document being read has given: keys it leaves out get their defaults
// once the whole document is read.
#include "model/record.h"

extern u8 letto_europa_come;
extern u8 letto_morsetti_come;
extern u8 letto_bordo_etichette;
extern u8 letto_bucato_come;
extern u8 letto_connetto_globale;
extern u8 letto_regione; // a set it names, Europe or US

void azzera_impostazioni_lette();
// Applies the default of every key not read, then refreshes the option menu marks.
void completa_impostazioni_mancanti();
// A document that names no symbol set is drawn in the set in force: its coils, contacts and poles
// turn as that set has them, as they would under a document naming it, so that what is saved
// opens again unchanged.
void completa_regione_mancante();
