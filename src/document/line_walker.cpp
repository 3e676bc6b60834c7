#include "document/line_walker.h"

#include <algorithm>

#include "document/import_renumber.h"
#include "document/reader.h"
#include "document/reader_common.h"
#include "document/sections.h"
#include "model/store.h"
#include "platform/text_list.h"

namespace {

bool of_family(std::string_view t, SectionFamily f) {
    const DocumentSection* s = find_section(t);
    return s && s->family == f;
}
bool is_circuit_tag(std::string_view t) {
    return of_family(t, SectionFamily::circuit);
}
bool is_plc_tag(std::string_view t) {
    return of_family(t, SectionFamily::plc);
}
bool is_device_tag(std::string_view t) {
    return of_family(t, SectionFamily::device);
}
bool is_known_setting(const WalkOptions& p, std::string_view t) {
    return p.all_settings ? is_setting_tag(t) : t == "regione";
}

} // namespace

bool is_known_tag(const WalkOptions& p, std::string_view t) {
    return is_circuit_tag(t) || (p.plc && is_plc_tag(t)) || is_known_setting(p, t) ||
           (p.devices && is_device_tag(t));
}

namespace {

// A cell part index names a slot of the 3D part tables; on import it must be free.
void check_cell_index(const std::string& tag, int indice) {
    checked_index(indice, std::min(max_cilindri_3d, max_piastre));
    if (modo_importa != 1 || indice == 0) return;
    if (tag == "lineare" && !cilindri_3d[indice].get_asse().empty())
        throw ReadError{message_import_full};
    if (tag == "rotativo" && !piastre[indice].get_numero_moduli().empty())
        throw ReadError{message_import_full};
}

} // namespace

int walk_lines(const TextList& righe, const WalkOptions& p, std::map<std::string, int>* conteggi) {
    std::string tag;
    int cell_index = 0;
    const int n = righe.count();
    for (int i = 0; i < n; ++i) {
        const std::string& riga = righe[i];
        if (p.cell && (is_cell_tag(riga) || is_known_setting(p, riga))) {
            tag = riga;
        } else if (p.cell && riga.compare(0, 7, "risorse") == 0) {
            cell_index = leggi_indice_risorse(riga);
            if (checking_only) check_cell_index(tag, cell_index);
            if (tag == "lineare")
                leggi_riga_cilindro3d(riga, cell_index);
            else if (tag == "rotativo")
                leggi_riga_piastra(riga, cell_index);
        } else if (p.cell && is_cell_tag(tag)) {
            if (tag == "lineare")
                leggi_riga_cilindro3d(riga, cell_index);
            else if (tag == "rotativo")
                leggi_riga_piastra(riga, cell_index);
            else
                leggi_robot(riga);
        } else if (is_known_tag(p, riga)) {
            tag = riga;
        } else {
            if (p.format && p.line_by_line)
                read_line(riga, tag, *p.format);
            else if (p.format)
                read_line_strict(riga, tag, *p.format);
            if (conteggi && p.format && is_renumbered_section(tag)) ++(*conteggi)[tag];
            if (p.stop_at_symbol_set && (riga == "Europa,," || riga == "USA,,")) return i + 1;
        }
    }
    return n;
}
