/*
 * Turns values into the text fields of element section lines and joins them with commas. a_intero
 * is the one clamp that both integer forms share, and solo_selezionati turns the selection filter
 * on only while neither the undo nor the redo snapshot is being written.
 */
#include "document/element_section.h"

#include <cmath>
#include <limits>

namespace sezione {

namespace {
// A value that is not a number maps to 0, and the bounds are compared as doubles: 3e9 becomes
// INT_MAX, and -2.7 becomes -2.
int a_intero(double value) {
    if (std::isnan(value)) return 0;
    constexpr double minimo = std::numeric_limits<int>::min();
    constexpr double massimo = std::numeric_limits<int>::max();
    if (value <= minimo) return std::numeric_limits<int>::min();
    if (value >= massimo) return std::numeric_limits<int>::max();
    return static_cast<int>(value); // conversion truncates toward zero
}
} // namespace

std::string intero(int value) { return std::to_string(value); }

std::string flag(u8 value) { return value == 1 ? "1" : "0"; }

std::string troncato(double value) { return intero(a_intero(value)); }

int arrotondato(double value) {
    if (std::isnan(value)) return 0;
    return a_intero(std::nearbyint(value));
}

std::string unisci(const std::vector<std::string>& campi) {
    std::string riga;
    for (std::size_t i = 0; i < campi.size(); ++i) {
        if (i > 0) riga += ',';
        riga += campi[i];
    }
    return riga;
}

bool solo_selezionati(u8 selezione) {
    return annulla_disponibile != 1 && scrivi_ripeti != 1 && selezione != 0;
}

} // namespace sezione
