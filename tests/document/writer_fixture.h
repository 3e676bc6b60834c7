#pragma once
// Shared set-up of the writer tests: an empty store, the writing mode cleared, every list empty and
// the settings of the format's worked example (European set, literal labels, ISO ports).
#include <string>
#include <vector>

#include "document/containers.h"
#include "document/writer.h"
#include "platform/text_list.h"

void prepara_foglio_vuoto();

// The worked example: cylinder A, valve V1, one line and one junction.
void carica_esempio_documento();

// Clears the document list, writes the whole document with selection argument 0 and returns it.
const TextList& scrivi_documento_intero();

// The data lines that follow `tag` in `lista` up to the next known section tag.
std::vector<std::string> righe_sezione(const TextList& lista, const std::string& tag);

// The fields of one data line, split at ",".
std::vector<std::string> campi(const std::string& riga);
