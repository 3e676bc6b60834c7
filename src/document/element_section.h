#pragma once
// Helpers of the element section writers: the text forms of values and the two-pass framing of
// one section (tag line when some element is in use, then one line per element in slot order).
#include <string>
#include <vector>

#include "document/writer.h"
#include "platform/text_list.h"

namespace sezione {

std::string intero(int value);
std::string flag(u8 value);
// A double written as its whole part toward zero; values outside the integer range are clamped
// and a value that is not a number is written "0".
std::string troncato(double value);
// The integer nearest to value, halves to the even one, clamped like `troncato`.
int arrotondato(double value);
std::string unisci(const std::vector<std::string>& campi);

// True when the writers fill the selection list, so only selected elements are written.
bool solo_selezionati(u8 selezione);

// Writes one section: scans slots 1 to bound - 1; nothing at all when no slot is in use.
template <typename InUse, typename Selected, typename Line>
void scrivi(u8 selezione, const char* tag, int bound, InUse in_uso, Selected selezionato,
            Line riga) {
    int primo = 0;
    for (int i = 1; i < bound && primo == 0; ++i)
        if (in_uso(i)) primo = i;
    if (primo == 0) return;
    TextList& lista = lista_destinazione(selezione);
    const bool filtro = solo_selezionati(selezione);
    lista.add(tag);
    for (int i = primo; i < bound; ++i) {
        if (!in_uso(i)) continue;
        if (filtro && !selezionato(i)) continue;
        lista.add(riga(i));
    }
}

} // namespace sezione
