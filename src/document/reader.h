#pragma once
// The line readers of the three document formats: one data line and the tag of the section it
// stands in go to the branch of that section.
#include <string>

#include "document/formats.h"

class SlotsRead;

// Reads one data line of a document in format f (a ".pn2" line also in the undo and redo
// snapshots): the line is checked and read whole, or left out whole when it cannot be read (the
// loaders check every line before they read any). One routine serves every format, so no format
// has a line reader of its own. With a walk's `letti`, its check also refuses a slot the section
// has read before.
void read_line(const std::string& riga, const std::string& tag, DocumentFormat f, SlotsRead* letti = nullptr);
// The same, refusing a damaged line with `ReadError` (reader_fields.h) instead. While
// `checking_only` is set it only checks.
void read_line_strict(const std::string& riga, const std::string& tag, DocumentFormat f,
                      SlotsRead* letti = nullptr);
