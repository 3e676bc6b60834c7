#pragma once
// Opening the document a path names (the first command-line argument at start-up).
#include <string>

#include "document/open.h"

inline bool apri_attrezzatura_da_percorso(const std::string& percorso) { return carica_da_percorso(percorso); }
