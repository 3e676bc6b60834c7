#pragma once
// The one table of a document's sections: for each tag, its family, the formats whose line
// reader knows it, its reader and its writer. Rows stand in document order: the writers run in
// it. A row without a reader is read elsewhere (the work-cell lines by the line walker); a row
// without a writer is written by an earlier row of its family (the cell writer writes all cell
// lines, the settings writer all settings lines).
#include <string_view>

#include "document/formats.h"
#include "document/reader_fields.h"
#include "model/record.h"

enum class SectionFamily { circuit, plc, device, cell, setting };

struct DocumentSection {
    std::string_view tag;
    SectionFamily family;
    bool pn2, pn0, pn8; // the formats whose line reader reads it
    void (*read)(std::string_view tag, const LineFields& c, DocumentFormat f);
    void (*write)(u8 selezione);
    int array_size = 0; // of the array whose slot field 0 of a data line names (0: no slots)
};

// The number of rows, and the row number of `s` (0 for the first).
constexpr int section_count = 27;
int section_number(const DocumentSection& s);
// The row of `tag`, or null.
const DocumentSection* find_section(std::string_view tag);
// Whether the data lines of section `s` are read in format f (else they are passed over).
bool read_in_format(const DocumentSection& s, DocumentFormat f);
