/*
 * Defines the per-slot speed arrays and the lookup from a speed slider position to a step period.
 */
#include "model/cilindro.h"

#include <algorithm>

std::array<float, 1000> velocita_cilindri{};
std::array<int, 1000> soglia_passi{};

float calcola_velocita(const std::string& tipo, int posizione) {
    static constexpr float semplice[11] = {30, 20, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr float altri[11] = {30, 20, 10, 7, 6, 5, 4, 3, 2, 1, 0};
    const int p = std::clamp(posizione, 0, 10);
    // Position 3 gives 9 for "semplice" and 7 for any other kind.
    return tipo == "semplice" ? semplice[p] : altri[p];
}
