#pragma once
// The line readers of the three document formats: one data line and the tag of the section it
// stands in go to the branch of that section.
#include <string>

#include "document/formats.h"

// Reads one data line of a ".pn2" document (also the undo and redo snapshots). A line that cannot
// be read is left out whole; the loaders check every line before they read any.
void read_pn2_line(std::string riga, std::string tag);
void read_pn0_line(std::string riga, std::string tag);
void read_pn8_line(std::string riga, std::string tag);

// The same, refusing a damaged line with `ReadError` (reader_fields.h) instead. While
// `checking_only` is set they only check.
void read_pn2_line_strict(const std::string& riga, const std::string& tag);
void read_pn0_line_strict(const std::string& riga, const std::string& tag);
void read_pn8_line_strict(const std::string& riga, const std::string& tag);

// The same for any format, checked and read whole, or refusing a damaged line.
void read_line(const std::string& riga, const std::string& tag, DocumentFormat f);
void read_line_strict(const std::string& riga, const std::string& tag, DocumentFormat f);
