#pragma once
// The five data files of the bill of materials, held as lists of lines: the catalogues "ita.exe"
// and "ing.exe" (read only) and the archives "unitari.txt", "fornitori.txt" and "note.txt".
#include "platform/text_list.h"

struct ListeRiporto {
    TextList completo_italia, completo_inglese, lista_costi, lista_fornitori, lista_note;
};
extern ListeRiporto liste_riporto;

// Loads each file of the data folder that exists into its list; a missing or unreadable file
// leaves its list as it was.
void carica_file_riporto();
// The full rebuild: rows cleared, archives applied, the document counted, names from the
// catalogue of the current language.
void ricalcola_riporto(bool metti_aria, bool metti_filo);
// The archive manager's confirm: the three archives rebuilt from the rows and written whole. A file
// that cannot be written keeps its old content, and message 875 says so; false then.
bool salva_archivi_riporto();
