#pragma once
// The one-line settings files of the data folder: the readers run at start-up and the writer
// they share. A missing file keeps the built-in value; a file that exists but cannot be read, or
// holds no line, raises a LibraryError.
#include <string>

extern std::string forma_sorgente_predefinita; // "palla" or "triangolo"

void leggi_colori();         // "ppp.exe": the six drawing colours
void leggi_sfondo_3d();      // "xxx.exe": background and contrast colours of the 3D view
void leggi_lingua();         // "nnn.exe": the user-interface language
void leggi_forma_sorgente(); // "sss.exe": the default end shape of source lines
void leggi_regione();        // "rrr.exe": the electric symbol set
void leggi_opzioni();        // "cof.exe": the eight drawing options

// Splits a line at every comma; no quoting, no trimming. A field the line does not reach is empty.
std::string campo(const std::string& riga, int numero); // numero counts from 1

// Writes `riga` as the one line of the settings file `nome` in the data folder.
void scrivi_impostazione(const std::string& nome, const std::string& riga);
