#include "document/reader_fields.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::string_view marcatore_plc = "separatore_plc_Vostrel";
constexpr std::string_view marcatore_mono = "separatore_mono";

[[noreturn]] void rifiuta() {
    throw errore_lettura{};
}

} // namespace

campi_riga::campi_riga(std::string_view riga) {
    size_t inizio = 0;
    for (;;) {
        if (numero_ == massimo_campi) rifiuta();
        const size_t virgola = riga.find(',', inizio);
        const std::string_view campo = riga.substr(
            inizio, virgola == std::string_view::npos ? std::string_view::npos : virgola - inizio);
        campi_[static_cast<size_t>(numero_)] = campo;
        ++numero_;
        if (campo == marcatore_plc) dopo_plc_ = numero_;
        if (campo == marcatore_mono) dopo_mono_ = numero_;
        if (virgola == std::string_view::npos) break;
        inizio = virgola + 1;
    }
}

int intero(std::string_view testo) {
    if (testo.empty()) rifiuta();
    const char* primo = testo.data();
    const char* ultimo = testo.data() + testo.size();
    if (*primo == '+') ++primo; // from_chars takes "-" but not "+"
    if (primo == ultimo) rifiuta();
    int valore = 0;
    const auto [fine, errore] = std::from_chars(primo, ultimo, valore);
    if (errore != std::errc{} || fine != ultimo) rifiuta();
    return valore;
}

double decimale(std::string_view testo) {
    if (testo.empty() || testo.size() > 64) rifiuta();
    const char* primo = testo.data();
    const char* ultimo = testo.data() + testo.size();
    if (*primo == '+') ++primo;
    if (primo == ultimo) rifiuta();
    double valore = 0.0;
    const auto [fine, errore] = std::from_chars(primo, ultimo, valore, std::chars_format::fixed);
    if (errore != std::errc{} || fine != ultimo) rifiuta();
    if (!(valore > -std::numeric_limits<double>::max() && valore < std::numeric_limits<double>::max()))
        rifiuta();
    return valore;
}

int slot_valido(int indice, int limite) {
    if (indice < 1 || indice >= limite) rifiuta();
    return indice;
}

int indice_valido(int indice, int limite) {
    if (indice < 0 || indice >= limite) rifiuta();
    return indice;
}
