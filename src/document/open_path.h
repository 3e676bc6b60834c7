#pragma once
// Opening the document a path names (the first command-line argument at start-up).
#include "document/open.h"

inline void apri_attrezzatura_da_percorso(const std::string& percorso) { carica_da_percorso(percorso); }
