#pragma once
// New, Open, Import and the end of the program.
#include "model/record.h"

// New: asks about unsaved changes, then empties the document. Returns 1 when the user cancelled
// (or the save did not happen): the document then stays as it was.
u8 nuova_attrezzatura();
// An empty sheet with no name in place of the document, without a question.
void svuota_attrezzatura();
// The open dialog for opening (the document is replaced) or importing (merged into it).
void apri();
void importa();
