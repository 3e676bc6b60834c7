#pragma once
// What touches each port of every symbol: lines, junctions and the ports of other elements. The
// bindings are written on the symbol and, where the other element has a field for it, on that
// element; symbols fed from outside enter catena_simboli; ports that found nothing are marked.
#include <array>

#include "simulation/engine/engine_common.h"

// Per-symbol working state of the walk: port points (grid units) and one found flag per port.
struct porte_in_esame {
    int i = 0;
    int numero = 2; // ports examined: 5 for a tank, 3 for the piloted kinds, else 2
    std::array<engine::Punto, 6> p{};
    std::array<bool, 6> trovata{};
};

// Run on the first tick of a run and by the connection check, right after calcola_porte_simboli.
void collega_simboli();
// The bindings to the ports of cylinders, logic elements, other symbols, valves and sources.
void lega_porte_elementi(porte_in_esame& w);
