/*
 * Cuts a data line into fields in one walk over its characters, then converts and range-checks
 * those fields. Anything out of form throws ReadError, so a caller refuses a whole line by
 * catching one exception. The fields are views into the text passed in, so that text must outlive
 * the LineFields cut from it.
 */
#include "document/reader_fields.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "model/text_fields.h"

namespace {

constexpr std::string_view marcatore_plc = "separatore_plc_Vostrel";
constexpr std::string_view marcatore_mono = "separatore_mono";

[[noreturn]] void refuse() {
    throw ReadError{};
}

} // namespace

LineFields::LineFields(std::string_view riga) {
    if (riga.size() > max_length) refuse();
    // One walk over the characters: a call per field to find the next comma costs more than the
    // short fields themselves.
    const char* inizio = riga.data();
    const char* const fine = inizio + riga.size();
    // A field ends at each comma and at the end of the line: "3,a,,b" gives "3", "a", "" and "b";
    // a trailing comma adds an empty last field, and an empty line gives one empty field.
    for (const char* c = inizio;; ++c) {
        if (c != fine && *c != ',') continue;
        // Checked before storing, so a 102nd field refuses the line.
        if (numero_ == max_fields) refuse();
        const std::string_view campo(inizio, static_cast<size_t>(c - inizio));
        campi_[static_cast<size_t>(numero_)] = {campo.data(), campo.size()};
        ++numero_;
        // Records the number of the field after the marker: in "x,separatore_mono,y" the marker is
        // field 1, so after_mono_ becomes 2. A later marker overwrites an earlier one.
        if (campo == marcatore_plc) after_plc_ = numero_;
        if (campo == marcatore_mono) after_mono_ = numero_;
        if (c == fine) break;
        inizio = c + 1;
    }
}

int parse_integer(std::string_view testo) {
    // Nearly every number of a document is a few plain digits: those are added up here, the rest
    // (signs, long numbers, anything refused) goes through from_chars.
    if (!testo.empty() && testo.size() <= 9) {
        int valore = 0;
        size_t k = 0;
        for (; k < testo.size(); ++k) {
            // A character below '0' wraps to a huge unsigned value, so one comparison against 9
            // catches both sides.
            const unsigned cifra = static_cast<unsigned char>(testo[k]) - unsigned{'0'};
            if (cifra > 9) break;
            valore = valore * 10 + static_cast<int>(cifra);
        }
        if (k == testo.size()) return valore;
    }
    if (testo.empty()) refuse();
    const char* primo = testo.data();
    const char* ultimo = testo.data() + testo.size();
    if (*primo == '+') ++primo; // from_chars takes "-" but not "+"
    if (primo == ultimo) refuse();
    int valore = 0;
    const auto [fine, errore] = std::from_chars(primo, ultimo, valore);
    if (errore != std::errc{} || fine != ultimo) refuse();
    return valore;
}

double parse_decimal(std::string_view testo) {
    if (testo.empty() || testo.size() > 64) refuse();
    const char* primo = testo.data();
    const char* ultimo = testo.data() + testo.size();
    if (*primo == '+') ++primo;
    if (primo == ultimo) refuse();
    double valore = 0.0;
    // The fixed format takes no exponent: "1e5" stops at the "e" and is refused as not fully read.
    const auto [fine, errore] = std::from_chars(primo, ultimo, valore, std::chars_format::fixed);
    if (errore != std::errc{} || fine != ultimo) refuse();
    // Also refuses infinities, which from_chars accepts, and NaN, for which both comparisons are
    // false.
    if (!(valore > -std::numeric_limits<double>::max() && valore < std::numeric_limits<double>::max()))
        refuse();
    return valore;
}

bool holds_control_character(std::string_view testo) {
    return std::any_of(testo.begin(), testo.end(),
                       [](unsigned char c) { return carattere_di_controllo(c); });
}

int checked_between(int valore, int minimo, int massimo) {
    if (valore < minimo || valore > massimo) refuse();
    return valore;
}

int checked_slot(int indice, int limite) {
    // Slot 0 is never valid: with limite 100, this accepts 1 to 99.
    return checked_between(indice, 1, limite - 1);
}

int checked_index(int indice, int limite) {
    return checked_between(indice, 0, limite - 1);
}
