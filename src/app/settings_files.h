#pragma once
// The one-line settings files of the data folder: the readers run at start-up and the writer
// they share. A missing file keeps the built-in value, and so does a file that cannot be read or
// holds no line, and a field that does not hold what its setting needs. A file that cannot be
// read, or written, is reported once a run for each file with a numbered message, and whatever
// was under way (start-up, loading, saving, closing) goes on. A file refused when read is never
// written over.
#include <array>
#include <string>

#include "sheet/globals.h"

class TextList;


void leggi_colori();         // "ppp.exe": the six drawing colours
void leggi_sfondo_3d();      // "xxx.exe": background and contrast colours of the 3D view
void leggi_lingua();         // "nnn.exe": the user-interface language
void leggi_forma_sorgente(); // "sss.exe": the default end shape of source lines
void leggi_regione();        // "rrr.exe": the electric symbol set
// No stored symbol set (first run, or a garbled "rrr.exe"): the US set, in force and shown. Not
// written back: the file changes only when a set is applied.
void ensure_symbol_set();
void leggi_opzioni();        // "cof.exe": the eight drawing options

// Splits a line at every comma; no quoting, no trimming. A field the line does not reach is empty.
std::string campo(const std::string& riga, int numero); // numero counts from 1

// Writes `riga` as the one line of the settings file `nome` in the data folder, through the
// buffer list (copia.lista_testo unless given). False when it could not be written, or was not
// because the file there was refused when read.
bool scrivi_impostazione(const std::string& nome, const std::string& riga);
bool scrivi_impostazione(const std::string& nome, const std::string& riga, TextList& buffer);

// Tells that a file of the settings folder is there but cannot be read, as the readers here do:
// message 771 naming it, once a run for each file.
void report_unreadable_settings_file(const std::string& path);
// Trouble found before the message catalogue was loaded waits for it: the start-up shows it here.
void show_waiting_settings_messages();
// Forgets what was reported and which files were refused (a new start-up).
void forget_settings_reports();

// The folder the settings files live in, given the shipped one (with its trailing separator). An
// installed copy keeps them in the user's own configuration folder ("quorvane/C" there), seeded
// with copies of the shipped files it lacks; a copy run from its build folder keeps them in the
// shipped folder, or in the user's folder when the shipped one cannot be written.
std::string settings_folder(const std::string& cartella_installata, bool copia_installata);

// "cof.exe": the eight drawing options, as the main window writes them when it closes.
std::string riga_opzioni();
void scrivi_opzioni();
// "sss.exe": the default end shape of source lines ("palla" or "triangolo").
void scrivi_forma_sorgente(const std::string& forma);
// "xxx.exe": the name of the 3D background ("giallo", "verde" ... "sky").
bool scrivi_sfondo_3d(const std::string& nome); // false when it could not be written
// "ppp.exe": the six colour names of the drawing, in the order the reader takes them.
void scrivi_colori(const std::array<std::string, 6>& nomi);
// "ttt.exe": font, size, colour word and effect of new texts. The reader gives the four fields
// back; false when there is no usable file.
void scrivi_testo_predefinito(const std::array<std::string, 4>& campi);
bool leggi_testo_predefinito(std::array<std::string, 4>& campi);
