#pragma once
// The points the diagnosis marks as open, drawn as crosses on the sheet. Slots 0..99 are all real
// slots; a slot at (0, 0) is free. Positions are grid units.
#include <array>

#include "document/load_services.h"
#include "model/record.h"

constexpr int max_punti_marcati = 100;
extern std::array<int, max_punti_marcati> punti_marcati_x;
extern std::array<int, max_punti_marcati> punti_marcati_y;

// A cross over two grid steps at every marked point, with the caller's pen.
void disegna_punti_marcati();
