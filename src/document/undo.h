#pragma once
// One level of undo and redo: whole-document snapshots in the document's own line format, read
// back through the same line readers as an opened file.
#include <string>

#include "model/record.h"
#include "platform/text_list.h"

// Kept beside the undo snapshot: the view it was taken in ("2D" or "3D"; empty before the first),
// the zoom level (0 before the first) and the two scroll positions.
extern std::string vista_annulla;
extern int zoom_annulla;
extern int scroll_or_annulla;
extern int scroll_ve_annulla;

// 1 while an undo snapshot waits to be restored; 1 from an Undo until the Redo that reverses it.
// A new change takes a new snapshot and drops the redo.
extern u8 undo_pending;
extern u8 redo_pending;

// What an Undo gives back: the document's lines, and the view, zoom level and scroll positions
// they were taken in.
struct UndoState {
    TextList righe;
    std::string vista;
    int zoom = 0;
    int scroll_or = 0;
    int scroll_ve = 0;
};
UndoState undo_state_now();

// salva_attrezzatura("uso_undo"): the present state becomes the undo snapshot.
void take_undo_snapshot();
// An import changes the document only when its group is put down, and Undo of that drop gives
// back the document as the import found it: the loader takes that state before it changes
// anything and keeps it here once the snapshots of before are gone; the drop makes it the undo
// snapshot (the present state when none is kept). Another document drops it (clear_snapshots).
void keep_state_before_import(UndoState stato);
void take_import_undo_snapshot();
// An import ended before its drop: the document it found comes back as Undo of the drop would
// give it, its group parked off the sheet gone (with no such document kept, the group's records
// are removed and the rest stays). The snapshots taken while it waited go too (they left the
// group out, so they hold the document given back); those of before went with the import.
void give_back_state_before_import();
// The present state becomes the redo snapshot.
void prendi_istantanea_redo();
// The Undo and Redo commands.
void ripristina_undo();
void ripristina_redo();
// Both snapshots go: another document has replaced the one they were taken of.
void clear_snapshots();
// Reads a snapshot's lines back into the (emptied) element arrays.
void read_snapshot(const TextList& righe);
