#pragma once
// Creation of every form, once, in the program's fixed order; the main window comes first.
#include <string>
#include <vector>

void crea_forme();
// The object names in the order they were created (the hidden containers copia, Azavorra and
// archivio2 are plain objects that exist before any form; they are listed at their place).
const std::vector<std::string>& ordine_creazione_forme();
// Destroys every form (tests start each case from fresh forms).
void distruggi_forme();
