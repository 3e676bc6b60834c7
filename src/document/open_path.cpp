/*
 * Reads the text at `percorso` into `copia.attrezzatura2`, keeps the path as
 * `copia.nome_attrezzatura`, shows the file name in status panel 0 with an Italian or English
 * label and redraws; an unreadable file throws LibraryError before anything is set.
 */
#include "document/open_path.h"

#include "app/status_panels.h"
#include "document/containers.h"
#include "drawing/redraw.h"
#include "model/store.h"
#include "platform/errors.h"
#include "platform/paths.h"

void carica_da_percorso(const std::string& percorso) {
    TextList righe;
    if (!righe.load_from_file(percorso)) throw LibraryError("Cannot open file \"" + percorso + "\".");
    copia.attrezzatura2 = righe;
    copia.nome_attrezzatura = percorso;
    const char* label = lingua_corrente == "Italiano" ? "     Nome File: " : "     File Name: ";
    imposta_pannello_stato(0, label + file_name_of(percorso));
    // The lines reach the element arrays once the document reader exists.
    ridisegna_circuito();
}
