#pragma once
// The points the diagnosis marks as open, drawn as crosses on the sheet. Slots 0..99 are all real
// slots. Positions are grid units. Each slot carries a used flag, so an open port at the grid
// origin is a real mark and a free slot never matches a query.
#include <array>

#include "model/record.h"

constexpr int max_punti_marcati = 100;
extern std::array<int, max_punti_marcati> punti_marcati_x;
extern std::array<int, max_punti_marcati> punti_marcati_y;
extern std::array<u8, max_punti_marcati> punti_marcati_usati;

// Stores (x / passo_griglia, y / passo_griglia) of a sheet-pixel point in the first free slot;
// a full table drops the point. No duplicate check.
void marca_punto(int x, int y);
// Empties every slot.
void azzera_punti_marcati();
// True when at least one slot holds a point.
bool punti_marcati_presenti();
// Empties the first used slot, in index order, at the grid point (both coordinates); at most one.
void togli_punto_marcato(int gx, int gy);
// True when a used slot holds the grid point (both coordinates).
bool punto_marcato_presente(int gx, int gy);
