// The work-cell lines ("lineare", "rotativo", "robot" and their "risorse" lines): readers and
// writer.
#include "document/cell_lines.h"

#include <string_view>

#include "document/containers.h"
#include "document/reader.h"
#include "document/reader_fields.h"
#include "document/text_forms.h"
#include "document/writer.h"

// The work-cell writer of the cell file sections fills archivio2.lineare; until it exists the
// buffer is only emptied, so no cell line is written.
void scrivi_cella_3d() {
    archivio2.lineare.clear();
}

void accoda_righe_cella(u8 selezione) {
    if (archivio2.lineare.count() < 2) return;
    TextList& destinazione = target_list(selezione);
    for (const std::string& riga : archivio2.lineare.lines())
        destinazione.add(riga);
}

TextList& unread_cell_lines() {
    static TextList righe;
    return righe;
}

void scrivi_cella(u8 selezione) {
    scrivi_cella_3d();
    accoda_righe_cella(selezione);
    // They belong to no element that can be selected: a selection leaves them out.
    if (filters_by_selection(selezione)) return;
    TextList& destinazione = target_list(selezione);
    for (const std::string& riga : unread_cell_lines().lines())
        destinazione.add(riga);
}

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
    return parse_integer(campo);
}

void leggi_riga_cilindro3d(const std::string&, int) {}
void leggi_riga_piastra(const std::string&, int) {}
void leggi_robot(const std::string&) {}
void nomina_parti_cilindrico(int, const std::string&) {}
