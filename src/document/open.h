#pragma once
// Loading documents: the file chosen in the open dialog (current and older formats, opened in
// place of the document or imported into it), the document named on the command line, and the
// example documents. Every loader reads the whole file and checks every line before it changes
// anything; a damaged file is refused with a message and the open document stays as it was.
#include <string>

#include "model/record.h"

class TextList;
struct WalkOptions;

// `nome` is the path the open dialog shows; `importa` 1 merges the file into the open document.
// They return true when the document was read.
bool carica_pn2(u8 importa, const std::string& nome);
bool carica_pn0(u8 importa, const std::string& nome);
bool carica_pn8(u8 importa, const std::string& nome);
// A document named by its path on the sheet, as File > Open leaves it.
bool carica_da_percorso(const std::string& percorso);
// A document text the program wrote (a save's form) given back to the sheet as it stood when an
// example covered it: read as written whatever the view's scroll and zoom, its free texts at the
// level on screen, and the view the caller has set kept, also for a document without a work cell.
// Read from memory, so nothing has to be written for it. The caller names it.
bool restituisci_documento(const TextList& testo);
bool carica_esempio_2d(const std::string& percorso);
bool carica_esempio_3d(const std::string& percorso);
// carica_esempio_3d without recording the text as opened, for a caller that applies presets first
// and records it then. `appena_svuotato`: the document before was just dropped (cancella_documento
// and the end of its run) and nothing has been written into the slots since, so they are not
// emptied again.
bool leggi_esempio_3d(const std::string& percorso, bool appena_svuotato);

// The check pass of every loader over a document text: each line converted and checked as the
// walk `p` reads it, the text checked whole (cell blocks, and on import the free slots), nothing
// written. False after the message of the first refusal.
bool check_document(const TextList& righe, const WalkOptions& p);
