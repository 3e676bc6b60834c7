#pragma once
// The reference grid's row letters (the painter is declared in element_painters.h).
#include <string>

// The letter of row i (from 1) of "ABCDEFGHLMNPQRSTUVZWXY"; rows past the 22nd get "".
std::string lettera_riga(int i);
