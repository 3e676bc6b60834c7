#pragma once
// The line readers of the three document formats: one data line and the tag of the section it
// stands in go to the branch of that section.
#include <string>

#include "document/formats.h"

// Reads one data line of a ".pn2" document (also the undo and redo snapshots). A line that cannot
// be read is left out whole; the loaders check every line before they read any.
void leggi_riga_pn2(std::string riga, std::string tag);
void leggi_riga_pn0(std::string riga, std::string tag);
void leggi_riga_pn8(std::string riga, std::string tag);

// The same, refusing a damaged line with `errore_lettura` (reader_fields.h) instead. While
// `lettura_solo_verifica` is set they only check.
void leggi_riga_pn2_verificata(const std::string& riga, const std::string& tag);
void leggi_riga_pn0_verificata(const std::string& riga, const std::string& tag);
void leggi_riga_pn8_verificata(const std::string& riga, const std::string& tag);

// The same for any format, checked and read whole, or refusing a damaged line.
void leggi_riga(const std::string& riga, const std::string& tag, formato_documento f);
void leggi_riga_verificata(const std::string& riga, const std::string& tag, formato_documento f);

// Cell lines of the 3D work cell (robots, conveyor modules and parts): the index a "risorse" line
// names (0: none), and the readers of the three blocks.
int leggi_indice_risorse(const std::string& riga);
void leggi_riga_cilindro3d(const std::string& riga, int indice);
void leggi_riga_piastra(const std::string& riga, int indice);
void leggi_robot(const std::string& riga);
void nomina_parti_cilindrico(int robot, const std::string& nome);
