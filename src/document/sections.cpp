/*
 * Keeps the table of document sections and the functions that look a tag up in it, read one data
 * line through its row's reader and run every row's writer in table order. To read a line, its
 * tag's row is found, the line is passed over when that row has no reader for the format, and the
 * row's reader is called through an adapter that drops the arguments the reader does not take.
 * read_line reads each line twice under unless_refused: first with the global checking_only set,
 * which also marks slots in the SlotsRead given, and then for real. read_line_strict reads once
 * with no check pass.
 */
#include "document/sections.h"

#include <algorithm>
#include <array>

#include "document/load_services.h"
#include "document/reader.h"
#include "document/reader_common.h"
#include "document/reader_sections.h"
#include "document/writer.h"
#include "model/store.h"

namespace {

using family = SectionFamily;

// Readers that do not depend on the format or the tag.
template <void (*reader)(const LineFields&)>
void without_format(std::string_view, const LineFields& c, DocumentFormat) {
    reader(c);
}
// Passes the format on, for readers whose fields differ between formats.
template <void (*reader)(const LineFields&, DocumentFormat)>
void with_format(std::string_view, const LineFields& c, DocumentFormat f) {
    reader(c, f);
}
// Every settings key other than the symbol set shares one reader, which needs the tag to tell the
// keys apart.
void setting_line(std::string_view tag, const LineFields& c, DocumentFormat) {
    read_setting(tag, c);
}

// Makes the three format columns of each row readable; they stand in the order pn2, pn0, pn8.
constexpr bool yes = true, no = false;

// Order matters twice: write_all_sections writes in it, and section_number gives a row's index in
// it. The cell and settings rows leave the last field at 0, so no slot is marked for their lines.
constexpr std::array sections = {
    DocumentSection{"cilindri", family::circuit, yes, yes, yes, with_format<read_cylinders>, scrivi_cilindri,
                    max_cilindri},
    DocumentSection{"valvole", family::circuit, yes, yes, yes, with_format<read_valves>, scrivi_valvole,
                    max_valvole},
    DocumentSection{"linee", family::circuit, yes, yes, yes, without_format<read_lines>, scrivi_linee,
                    max_linee},
    DocumentSection{"segmenti", family::circuit, yes, yes, yes, without_format<read_vertex_lists>,
                    scrivi_segmenti, max_linee},
    DocumentSection{"programmi", family::plc, yes, yes, no, without_format<read_programs>, write_plc_programs,
                    max_programmi},
    DocumentSection{"sorgenti", family::circuit, yes, yes, yes, with_format<read_sources>, scrivi_sorgenti,
                    max_sorgenti},
    DocumentSection{"giunzioni", family::circuit, yes, yes, yes, without_format<read_junctions>,
                    scrivi_giunzioni, max_giunzioni},
    DocumentSection{"commenti", family::circuit, yes, yes, yes, with_format<read_texts>, scrivi_commenti,
                    max_testi},
    DocumentSection{"porte", family::circuit, yes, yes, yes, with_format<read_logic_elements>, scrivi_porte,
                    max_logici},
    DocumentSection{"simboli", family::circuit, yes, yes, yes, with_format<read_symbols>, scrivi_simboli,
                    max_simboli},
    DocumentSection{"chiamate", family::plc, yes, yes, no, without_format<read_calls>, write_plc_calls,
                    max_chiamate},
    DocumentSection{"pulsanti", family::plc, yes, yes, no, with_format<read_buttons>, write_plc_buttons,
                    max_pulsanti},
    DocumentSection{"lampade", family::plc, yes, yes, no, with_format<read_lamps>, write_plc_lamps,
                    max_lampade},
    DocumentSection{"alimenti", family::device, yes, no, no, without_format<read_feeders>, scrivi_alimenti,
                    max_alimentatori},
    DocumentSection{"scarichi", family::device, yes, no, no, without_format<read_unloaders>, scrivi_scarichi,
                    max_scaricatori},
    DocumentSection{"tra_lin", family::device, yes, no, no, without_format<read_linear_conveyors>,
                    scrivi_tra_lin, max_trasportatori_lineari},
    DocumentSection{"tra_rot", family::device, yes, no, no, without_format<read_rotary_conveyors>,
                    scrivi_tra_rot, max_trasportatori_rotativi},
    // The cell lines: three blocks, each a tag line and ";"-terminated lines, which the line walker
    // hands to the cell walk (cell_walk.h); the cell writer writes all three (cell_lines.h).
    DocumentSection{"lineare", family::cell, no, no, no, nullptr, scrivi_cella},
    DocumentSection{"rotativo", family::cell, no, no, no, nullptr, nullptr},
    DocumentSection{"robot", family::cell, no, no, no, nullptr, nullptr},
    // The symbol set in every format, the other settings keys in ".pn2" only.
    DocumentSection{"regione", family::setting, yes, yes, yes, without_format<leggi_regione>,
                    scrivi_impostazioni},
    DocumentSection{"europa_come", family::setting, yes, no, no, setting_line, nullptr},
    DocumentSection{"morsetti_come", family::setting, yes, no, no, setting_line, nullptr},
    DocumentSection{"bordo_etichette", family::setting, yes, no, no, setting_line, nullptr},
    DocumentSection{"bucato_come", family::setting, yes, no, no, setting_line, nullptr},
    DocumentSection{"connetto_globale", family::setting, yes, no, no, setting_line, nullptr},
    DocumentSection{"griglia_come", family::setting, yes, no, no, setting_line, nullptr},
};
// A row added or removed without changing section_count stops the build here.
static_assert(sections.size() == section_count);

void read_line_in_format(const std::string& riga, const std::string& tag, DocumentFormat f,
                         SlotsRead* letti) {
    const LineFields c(riga);
    const DocumentSection* s = find_section(tag);
    // An unknown tag, or a row not read in format f, is passed over without a refusal.
    if (!s || !read_in_format(*s, f)) return;
    // A slot read before in the section refuses the line. The readers check the slot before any
    // other field (a device's control characters aside, refused alike): the line is refused here
    // as it would be there.
    if (checking_only && letti && s->array_size > 0) letti->mark(slot_read(c, s->array_size), s->array_size);
    // The row's reader sees the same checking_only as the mark above, so in the check pass it
    // checks and in the second pass it writes.
    s->read(tag, c, f);
}

void read_line_on_its_own(const std::string& riga, const std::string& tag, DocumentFormat f,
                          SlotsRead* letti) {
    unless_refused([&] {
        // Check first so that a damaged line writes nothing.
        checking_only = true;
        read_line_in_format(riga, tag, f, letti);
        checking_only = false;
        read_line_in_format(riga, tag, f, letti);
    });
    // If the check pass throws, the reset inside the lambda never runs; this one keeps the global
    // flag from staying set, which would turn every later read into a check.
    checking_only = false;
}

} // namespace

bool read_in_format(const DocumentSection& s, DocumentFormat f) {
    // A row without a reader is never read here, whatever its format flags say, as with the cell
    // rows.
    if (!s.read) return false;
    switch (f) {
    case DocumentFormat::pn2:
        return s.pn2;
    case DocumentFormat::pn0:
        return s.pn0;
    case DocumentFormat::pn8:
        return s.pn8;
    }
    // Reached only for a value outside the three listed formats.
    return false;
}

// The longest tag: every data line longer than it is told from a tag without a look at the table.
constexpr size_t longest_tag = [] {
    // Computed at compile time over the table; with these tags it comes to 16, the length of
    // "connetto_globale".
    size_t n = 0;
    for (const DocumentSection& s : sections)
        n = std::max(n, s.tag.size());
    return n;
}();

int section_number(const DocumentSection& s) {
    // s must be a row of the table, as find_section returns; the index comes from its distance to
    // the first row.
    return static_cast<int>(&s - sections.data());
}

const DocumentSection* find_section(std::string_view tag) {
    // A field longer than every tag cannot name a section, so the table is not searched.
    if (tag.size() > longest_tag) return nullptr;
    // A linear search that returns the first row whose tag matches exactly.
    for (const DocumentSection& s : sections)
        if (s.tag == tag) return &s;
    return nullptr;
}

void read_line_strict(const std::string& riga, const std::string& tag, DocumentFormat f, SlotsRead* letti) {
    // One pass with no check and no unless_refused here, so a refusal thrown by a reader goes on
    // to the caller.
    read_line_in_format(riga, tag, f, letti);
}
void read_line(const std::string& riga, const std::string& tag, DocumentFormat f, SlotsRead* letti) {
    // The guarded read: a line refused in the check pass never reaches the pass that writes.
    read_line_on_its_own(riga, tag, f, letti);
}

void write_all_sections(u8 selezione) {
    // Each writer gets selezione unchanged; rows with no writer are skipped, and the rows that
    // have one write the lines of those rows.
    for (const DocumentSection& s : sections)
        if (s.write) s.write(selezione);
}
