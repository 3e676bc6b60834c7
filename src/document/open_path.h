#pragma once
// Opening the document a path names (the first command-line argument at start-up).
#include <string>

// Loads the file into copia.attrezzatura2, makes it the current document and shows its name in
// the status bar, then redraws. A file that cannot be read raises a LibraryError.
void carica_da_percorso(const std::string& percorso);
inline void apri_attrezzatura_da_percorso(const std::string& percorso) { carica_da_percorso(percorso); }
