#include "document/line_walker.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "document/cell_lines.h"
#include "document/import_renumber.h"
#include "document/reader.h"
#include "document/reader_common.h"
#include "document/sections.h"
#include "model/store.h"
#include "platform/text_list.h"

namespace {

// Whether the row of a line starts a section for this walk (cell tags aside).
bool starts_section(const WalkOptions& p, const DocumentSection* row, std::string_view t) {
    if (!row) return false;
    switch (row->family) {
    case SectionFamily::circuit:
        return true;
    case SectionFamily::plc:
        return p.plc;
    case SectionFamily::device:
        return p.devices;
    case SectionFamily::setting:
        return p.all_settings || t == "regione";
    case SectionFamily::cell:
        return false;
    }
    return false;
}

bool is_known_setting(const WalkOptions& p, const DocumentSection* row, std::string_view t) {
    return row && row->family == SectionFamily::setting && (p.all_settings || t == "regione");
}

bool is_cell_row(const DocumentSection* row) {
    return row && row->family == SectionFamily::cell;
}

} // namespace

bool is_known_tag(const WalkOptions& p, std::string_view t) {
    return starts_section(p, find_section(t), t);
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

namespace {

// A work-cell line no reader takes yet is kept as it stands. An import cannot keep it: the open
// document's own cell lines would mix with the imported ones.
void keep_cell_line(const std::string& riga, const WalkOptions& p) {
    if (modo_importa == 1 && !p.line_by_line) {
        if (checking_only) throw ReadError{messaggio_cella_non_importabile};
        return;
    }
    if (!checking_only) unread_cell_lines().add(riga);
}

// On import these sections take the new slots of the elements they belong to ("segmenti" those
// of "linee", a pole "sorgenti" those of "programmi"), so they are read once every other line is.
bool follows_renumbering(std::string_view tag) {
    return tag == "segmenti" || tag == "sorgenti";
}

// The index of a "risorse" line. A damaged one refuses the walk, or, line by line, is left out.
bool read_resource_index(const std::string& riga, const WalkOptions& p, int& cell_index) {
    if (!p.line_by_line) {
        cell_index = leggi_indice_risorse(riga);
        return true;
    }
    try {
        cell_index = leggi_indice_risorse(riga);
        return true;
    } catch (const ReadError&) {
        return false;
    }
}

void read_data_line(const std::string& riga, const std::string& tag, const WalkOptions& p) {
    if (p.line_by_line)
        read_line(riga, tag, *p.format);
    else
        read_line_strict(riga, tag, *p.format);
}

} // namespace

int walk_lines(const TextList& righe, const WalkOptions& p, std::map<std::string, int>* conteggi) {
    std::string tag;
    bool in_cell_section = false; // the current tag is a cell tag
    int cell_index = 0;
    const bool defer = modo_importa == 1 && !checking_only;
    std::vector<std::pair<int, std::string>> deferred; // line number, its tag
    const int n = righe.count();
    int walked = n;
    for (int i = 0; i < n; ++i) {
        const std::string& riga = righe[i];
        // One look-up of the table per line: a tag, or a data line.
        const DocumentSection* row = find_section(riga);
        if (p.cell && (is_cell_row(row) || is_known_setting(p, row, riga))) {
            tag = riga;
            in_cell_section = is_cell_row(row);
            if (in_cell_section) keep_cell_line(riga, p);
        } else if (p.cell && riga.compare(0, 7, "risorse") == 0) {
            if (!read_resource_index(riga, p, cell_index)) continue;
            if (checking_only) check_cell_index(tag, cell_index);
            if (tag == "lineare")
                leggi_riga_cilindro3d(riga, cell_index);
            else if (tag == "rotativo")
                leggi_riga_piastra(riga, cell_index);
            keep_cell_line(riga, p);
        } else if (p.cell && in_cell_section) {
            if (tag == "lineare")
                leggi_riga_cilindro3d(riga, cell_index);
            else if (tag == "rotativo")
                leggi_riga_piastra(riga, cell_index);
            else
                leggi_robot(riga);
            keep_cell_line(riga, p);
        } else if (starts_section(p, row, riga)) {
            tag = riga;
            in_cell_section = false;
        } else {
            if (p.format && defer && follows_renumbering(tag))
                deferred.emplace_back(i, tag);
            else if (p.format)
                read_data_line(riga, tag, p);
            if (conteggi && p.format && is_renumbered_section(tag)) ++(*conteggi)[tag];
            if (p.stop_at_symbol_set && (riga == "Europa,," || riga == "USA,,")) {
                walked = i + 1;
                break;
            }
        }
    }
    for (const auto& [i, sezione] : deferred) read_data_line(righe[i], sezione, p);
    return walked;
}
