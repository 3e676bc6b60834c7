#pragma once
// The five data files of the bill of materials, held as lists of lines: the catalogues "ita.exe"
// and "ing.exe" (read only) and the archives "unitari.txt", "fornitori.txt" and "note.txt".
#include <functional>
#include <string>

#include "platform/text_list.h"

struct ListeRiporto {
    TextList completo_italia, completo_inglese, lista_costi, lista_fornitori, lista_note;
};
extern ListeRiporto liste_riporto;

// Loads each file of the data folder that exists into its list; a missing or unreadable file
// leaves its list as it was. One that is there but cannot be read (not a plain file, no access, far
// larger than any the program writes, not text) is told with its path: by default message 771
// alone; the frame installs the settings files' own report, which names each file once a run. Where
// the user's copy of a catalogue is missing or cannot be read, the shipped one (folder C beside the
// program) is read.
void carica_file_riporto();
void installa_segnalazione_file_riporto(std::function<void(const std::string& path)> segnala);
// Shows a detail line (the files not written) under the next message; by default nothing.
void installa_dettaglio_riporto(std::function<void(const std::string& testo)> mostra);
// The full rebuild: rows cleared, archives applied, the document counted, names from the
// catalogue of the current language.
void ricalcola_riporto(bool metti_aria, bool metti_filo);
// The archive manager's confirm: the three archives rebuilt from the rows and written whole. A file
// that cannot be written, or that was refused when read, keeps its old content, and message 875
// says so, naming the files not written; false then. The lists keep the new lines.
bool salva_archivi_riporto();
