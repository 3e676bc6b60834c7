#pragma once
// The one walker of a document's lines, shared by the loaders and undo: tags change the current
// section, data lines go to the line reader of the format, cell lines to the cell readers.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "document/formats.h"

class TextList;

// Which tags a walk knows, and which reader its data lines go to.
struct WalkOptions {
    bool plc = true;
    bool all_settings = true; // otherwise "regione" only
    bool devices = true;      // "alimenti", "scarichi", "tra_lin", "tra_rot"
    bool cell = true;         // "lineare", "rotativo", "robot", "risorse..."
    std::optional<DocumentFormat> format = DocumentFormat::pn2; // none: data lines unread
    bool stop_at_symbol_set = false;                            // 2D examples end at the symbol-set line
    // Each data line is checked and read on its own, and a damaged one is left out (undo);
    // otherwise a damaged line refuses the whole walk with `ReadError`.
    bool line_by_line = false;
};

// Walks the lines. Returns the number of lines walked (the 2D examples stop at their symbol set).
// With `conteggi` it also counts the data lines of every renumbered section. A line that is not
// blank before the first tag is damage, as a damaged data line is.
int walk_lines(const TextList& righe, const WalkOptions& p, std::map<std::string, int>* conteggi);
