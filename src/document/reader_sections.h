#pragma once
// The section branches of the three document line readers. Each branch converts and checks every
// field of its line first (refusing the line with `errore_lettura`), returns there during the
// check pass, and only then writes the records.
#include <string_view>

#include "document/formats.h"
#include "document/reader_fields.h"


void leggi_sezione_cilindri(const campi_riga& c, formato_documento f);
void leggi_sezione_valvole(const campi_riga& c, formato_documento f);
void leggi_sezione_linee(const campi_riga& c);
void leggi_sezione_segmenti(const campi_riga& c);
void leggi_sezione_sorgenti(const campi_riga& c, formato_documento f);
void leggi_sezione_giunzioni(const campi_riga& c);
void leggi_sezione_porte(const campi_riga& c, formato_documento f);
void leggi_sezione_commenti(const campi_riga& c, formato_documento f);
void leggi_sezione_simboli(const campi_riga& c, formato_documento f);
void leggi_sezione_lampade(const campi_riga& c, formato_documento f);
void leggi_sezione_pulsanti(const campi_riga& c, formato_documento f);
void leggi_sezione_chiamate(const campi_riga& c);
void leggi_sezione_programmi(const campi_riga& c);
// "regione" in every format; the other settings keys of ".pn2" documents.
void leggi_regione(const campi_riga& c);
void leggi_impostazione(std::string_view tag, const campi_riga& c);
void leggi_sezione_tra_rot(const campi_riga& c);
void leggi_sezione_tra_lin(const campi_riga& c);
void leggi_sezione_scarichi(const campi_riga& c);
void leggi_sezione_alimenti(const campi_riga& c);
