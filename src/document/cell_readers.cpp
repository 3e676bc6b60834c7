// The cell lines of the 3D work cell in their least form: the "risorse" header gives the part's
// slot; the part, plate and robot lines are recognised and left for the cell file sections.
#include <string_view>

#include "document/reader.h"
#include "document/reader_fields.h"

int leggi_indice_risorse(const std::string& riga) {
    // Field 1 of a line whose field 0 is "risorse" (fields separated by ";").
    const std::string_view r(riga);
    const size_t primo = r.find(';');
    if (primo == std::string_view::npos || r.substr(0, primo) != "risorse") return 0;
    const size_t secondo = r.find(';', primo + 1);
    const std::string_view campo =
        r.substr(primo + 1, secondo == std::string_view::npos ? std::string_view::npos : secondo - primo - 1);
    if (campo.empty()) return 0;
    for (const std::string_view parola :
         {"risorse", "generalita", "interfaccia", "numeri", "punti", "array", "lineare"})
        if (campo == parola) return 0;
    return intero(campo);
}

void leggi_riga_cilindro3d(const std::string&, int) {}
void leggi_riga_piastra(const std::string&, int) {}
void leggi_robot(const std::string&) {}
void nomina_parti_cilindrico(int, const std::string&) {}
