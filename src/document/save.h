#pragma once
// Saving the document: Save, Save As and Save Selection, the file-name rules of the save dialog,
// and `salva_attrezzatura`, which also takes the undo snapshot.
#include <string>

#include "model/record.h"
#include "platform/text_list.h"

// "" saves the document under its name, or through the save dialog when it asks for a name
// (save_asks_for_a_name); "uso_undo" takes the undo snapshot. True when the document was written
// (or the snapshot taken); a save that fails shows message 94 and leaves the file, the name and
// the last-saved copy as they were.
bool salva_attrezzatura(const std::string& uso);
// Whether Save goes through the save dialog: the document has no name yet, or its file lies
// beside the program (a shipped example is never replaced or removed by Save).
bool save_asks_for_a_name();
// Writes copia.attrezzatura under the document's name, as Save does: a document read from an
// older format goes beside it as ".pn2" (another file of that name is replaced only when the user
// says so) and the older file is removed once the new one is written. False when nothing was
// written (message 94 when the write failed).
bool save_under_current_name();
// The save dialog for the whole document (Save As) or for the selected elements.
void salva_come();
void salva_selezione();

// The serialisation every producer shares: clears the list the writing mode and `selezione`
// choose (document, selection, undo or redo), then runs the nineteen section writers into it.
void serialise_document(u8 selezione);
// The last-saved copy becomes the serialisation of the document as it stands, so that an
// untouched sheet counts as unchanged (start-up, New).
void mark_document_saved();
// The document as the writer gives it now, into a list of its own: the writing mode (a pending
// undo) and the lists of the undo, the redo and the current text are left as they were. It is
// what a save writes, whatever the view.
TextList document_text();
// The document as Stop gives it back: while a run lasts, the text it started from (its records
// hold the run's state meanwhile); otherwise the document as it stands, without the new elements
// that still wait in the frame for their place. Saves, the unsaved-changes check and the start of
// a run take this.
TextList document_at_rest();
// The start of a run: the document at rest, which the run gives back.
void keep_document_for_run();

// 1 when every character is a digit, a plain letter or one of ". _ - + ( )" and the blank.
u8 nome_valido(const std::string& nome);

// Checks a name typed in the save dialog: 0 when it can be used (".pn2" appended when it holds
// no dot), else the message number (93 empty, 89 a character not allowed).
int check_file_name(std::string& nome);
// The path of `nome` in the folder `cartella`, with one separator between them.
std::string path_in_folder(const std::string& cartella, const std::string& nome);
// Checks the extension of a path: 0, or 90 (no three-letter extension) or 91 (not "pn2").
int check_extension(const std::string& percorso);

// Writes the document (selezione 0: it becomes the current document under that path) or the
// selection (1: nothing else changes) to `percorso`. False (message 94) when it cannot be written.
bool write_to_file(const std::string& percorso, u8 selezione);

// Status panel 0's text in language `lingua`: "     File Name: " and `nome` (the label alone for
// a document without a name, as at start-up).
std::string document_name_text(const std::string& lingua, const std::string& nome);
// Status panel 0: the label and the name after the last separator.
void show_document_name(const std::string& percorso);

// Set by every save of the document: whether the last one wrote the file.
extern u8 save_succeeded;

// The path of the ".pn0" or ".pn8" document that was opened, while it is the open document's
// file: Save writes it as ".pn2" beside it and then deletes it. Empty otherwise; no other document
// is ever deleted by a save.
extern std::string older_document_read;
