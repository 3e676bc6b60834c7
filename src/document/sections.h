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

enum class famiglia_sezione { circuito, plc, dispositivo, cella, impostazione };

struct sezione_documento {
    std::string_view tag;
    famiglia_sezione famiglia;
    bool pn2, pn0, pn8; // the formats whose line reader reads it
    void (*leggi)(std::string_view tag, const campi_riga& c, formato_documento f);
    void (*scrivi)(u8 selezione);
};

// The row of `tag`, or null.
const sezione_documento* trova_sezione(std::string_view tag);

bool tag_cella(std::string_view t);        // "lineare", "rotativo", "robot"
bool tag_impostazione(std::string_view t); // "regione" and the settings keys
