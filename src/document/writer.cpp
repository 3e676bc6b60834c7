/*
 * Keeps the writing-mode flags and picks the list the section writers append to. Undo outranks
 * redo, and both outrank the selection argument.
 */
#include "document/writer.h"

#include <cmath>
#include <limits>

#include "document/containers.h"
#include "document/text_forms.h"

u8 annulla_disponibile = 0;
u8 scrivi_ripeti = 0;
u8 solo_selezione = 0;

TextList& target_list(u8 selezione) {
    if (annulla_disponibile == 1) return Azavorra.attrezzatura;
    if (scrivi_ripeti == 1) return Azavorra.redo;
    if (selezione != 0) return copia.attrezzatura_selezione;
    return copia.attrezzatura;
}

// True exactly when target_list would return the selection list.
bool filters_by_selection(u8 selezione) {
    return annulla_disponibile != 1 && scrivi_ripeti != 1 && selezione != 0;
}

// NaN gives 0. Other values are truncated toward zero and clamped to int's range, so -2.7 gives
// -2.
int double_as_int(double v) {
    if (std::isnan(v)) return 0;
    const double t = std::trunc(v);
    if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(t);
}

