#include "document/line_walker.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "document/cell_walk.h"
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

// On import these sections take the new slots of the elements they belong to ("segmenti" those
// of "linee", a pole "sorgenti" those of "programmi"), so they are read once every other line is.
bool follows_renumbering(std::string_view tag) {
    return tag == "segmenti" || tag == "sorgenti";
}

void read_data_line(const std::string& riga, const std::string& tag, const WalkOptions& p, SlotsRead& letti) {
    if (p.line_by_line)
        read_line(riga, tag, *p.format, &letti);
    else
        read_line_strict(riga, tag, *p.format, &letti);
}

// A line refuses the walk, or, line by line, is left out.
template <typename F> void read_or_leave_out(const WalkOptions& p, F&& leggi) {
    if (p.line_by_line)
        unless_refused(leggi);
    else
        leggi();
}

bool is_blank(std::string_view riga) {
    return riga.find_first_not_of(" \t\r") == std::string_view::npos;
}

// A line before the first tag belongs to no section: the document is damaged (most often its first
// tag line, by a stray byte or a misspelling), and it would open without that section, which a
// save would then lose. So is any other text (a picture or a note chosen under "All files"), which
// would open as an empty sheet that Save writes over it. Blank lines are no rows: a text of
// nothing but blanks opens empty.
void refuse_untagged_row(const WalkOptions& p, std::string_view riga) {
    if (!is_blank(riga)) read_or_leave_out(p, [] { throw ReadError{message_damaged_document}; });
}

// One record of a slot in each element section, one value line in each settings section: a
// second record of a slot, or a second value line (most often a misspelt tag's, read under the
// tag before it), would overwrite the first one field by field and leave the rest of it as it
// was. No text the program writes holds either, so the document is damaged. A blank line after a
// setting's value is no line of it. The slots are marked by the line reader as it checks them.
class RecordsRead {
  public:
    void section(const DocumentSection* s) {
        sezione_ = s;
        valori_ = 0;
        slot_.section(s);
    }

    enum class Esito { read, passed_over, repeated };
    Esito data_line(std::string_view riga, DocumentFormat f) {
        if (!sezione_ || sezione_->family != SectionFamily::setting || !read_in_format(*sezione_, f))
            return Esito::read;
        if (valori_ == 0) {
            valori_ = 1;
            return Esito::read;
        }
        return is_blank(riga) ? Esito::passed_over : Esito::repeated;
    }

    SlotsRead& slots_read() { return slot_; }

  private:
    const DocumentSection* sezione_ = nullptr;
    int valori_ = 0;
    SlotsRead slot_;
};

} // namespace

int walk_lines(const TextList& righe, const WalkOptions& p, std::map<std::string, int>* conteggi) {
    std::string tag;
    bool in_cell_section = false; // the current tag is a cell tag
    CellWalk cella;
    const bool defer = modo_importa == 1 && !checking_only;
    std::vector<std::pair<int, std::string>> deferred; // line number, its tag
    RecordsRead letti;
    const int n = righe.count();
    int walked = n;
    for (int i = 0; i < n; ++i) {
        const std::string& riga = righe[i];
        // One look-up of the table per line: a tag, or a data line.
        const DocumentSection* row = find_section(riga);
        if (p.cell && (is_cell_row(row) || is_known_setting(p, row, riga))) {
            tag = riga;
            in_cell_section = is_cell_row(row);
            letti.section(row);
            cella.tag(riga);
        } else if (tag.empty() && !starts_section(p, row, riga)) {
            refuse_untagged_row(p, riga);
        } else if (p.cell && riga.starts_with("risorse")) {
            read_or_leave_out(p, [&] { cella.header(riga); });
        } else if (p.cell && in_cell_section) {
            read_or_leave_out(p, [&] { cella.line(riga); });
        } else if (starts_section(p, row, riga)) {
            tag = riga;
            in_cell_section = false;
            letti.section(row);
        } else {
            switch (p.format ? letti.data_line(riga, *p.format) : RecordsRead::Esito::read) {
            case RecordsRead::Esito::repeated:
                read_or_leave_out(p, [] { throw ReadError{message_damaged_document}; });
                break;
            case RecordsRead::Esito::passed_over:
                break;
            case RecordsRead::Esito::read:
                if (p.format && defer && follows_renumbering(tag))
                    deferred.emplace_back(i, tag);
                else if (p.format)
                    read_data_line(riga, tag, p, letti.slots_read());
                if (conteggi && p.format && is_renumbered_section(tag)) ++(*conteggi)[tag];
                break;
            }
            if (p.stop_at_symbol_set && (riga == "Europa,," || riga == "USA,,")) {
                walked = i + 1;
                break;
            }
        }
    }
    for (const auto& [i, sezione] : deferred)
        read_data_line(righe[i], sezione, p, letti.slots_read());
    if (p.cell) cella.finish();
    return walked;
}
