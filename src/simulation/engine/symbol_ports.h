#pragma once
// Where the ports of the pneumatic symbols lie, in grid units, from kind, orientation and
// position. The ports are a cache: refreshed at the start of a run and by the connection check.
#include <array>
#include <string>

#include "simulation/engine/engine_common.h"

// Offsets of ports 1..5 from the symbol's position; `ha[k]` false for a port the layout does not
// set. A compressor's vertical ports depend on y (truncation toward zero), hence the y argument.
struct porte_simbolo {
    std::array<engine::Punto, 5> p{};
    std::array<bool, 5> ha{};
};
porte_simbolo posizioni_porte_simbolo(const std::string& tipo, const std::string& orientamento, int x, int y);

// Writes x_porta_N / y_porta_N of every symbol slot (in use or not) for the ports its kind has;
// the other port fields keep their values. "crox" and "motor" are left alone.
void calcola_porte_simboli();

// Kind classes shared by the connectivity, the chains and the step.
bool simbolo_tre_porte(const std::string& tipo);  // port 3 takes part: "valv_seq_2", "ape_pil", "chiu_pil", "serbat"
bool simbolo_una_porta(const std::string& tipo);  // listed when reached, never walked on from
// Port N (1..5) of symbol s, grid units.
engine::Punto porta_simbolo(int s, int n);
