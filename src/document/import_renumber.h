#pragma once
// Slots of imported and pasted elements: an element keeps the slot its file (or its original)
// gives it when that slot is free in the open document, otherwise it takes the first free one.
// Lines that move are remembered so that their vertex lists ("segmenti") follow them.
#include <array>
#include <functional>
#include <string_view>

#include "model/store.h"

extern u8 modo_importa; // 1 from the Import command until the imported elements are placed

extern std::array<int, max_linee> nuovo_slot_linea; // file slot -> slot the line went to
extern std::array<u8, max_linee> linea_spostata;    // 1 when the line of that file slot moved
// Per block slot: the slot the block had in its file, while an import is read (0 = none).
extern std::array<int, max_programmi> indici_programmi_importati;

// The slot to write an element of section `tag` into. With no free slot left the given slot comes
// back; readers check first that an import fits (`free_slot_for_import`).
int slot_per_importazione(int slot, std::string_view tag);

// Whether `tag` is a section whose slots are renumbered on import.
bool is_renumbered_section(std::string_view tag);
// Number of free slots of the array behind `tag` (0 for a tag that is not renumbered).
int free_slots(std::string_view tag);

// Forgets the moved lines of the previous import.
void forget_moved_lines();
void forget_imported_programs();

// The group an import reads in waits in the frame, parked off the sheet, until its drop: no part
// of the document until then. The loader notes which slots are in use before it reads and, once
// read, keeps as the group every slot that has been taken since.
void note_slots_before_import();
void keep_imported_group();
// Whether the group has anything for the frame: the cell's devices stand in the cell at once, so a
// group of them alone has nothing to drop.
bool imported_group_needs_frame();
// True from the read until the import ends, whatever modo_importa says meanwhile (the open dialog
// sets it aside while it shows).
bool imported_group_waits();
// The import ends (dropped, given back, ended by a command): modo_importa goes to 0 and the group
// is forgotten, so that no later write leaves out elements that are placed by then.
void end_import();
// The import ends with its group's records removed from their arrays.
void remove_imported_group();
// Runs `f` with the records of the group still waiting for its drop left out of their arrays,
// each slot reading as free, then puts them back as they were. For readers only: whatever `f` put
// into such a slot would be overwritten.
void without_imported_group(const std::function<void()>& f);
