#pragma once
// The program's version as the build states it (the project version), the one text every window
// that shows a version uses.
#include <string>

std::string versione_programma();
