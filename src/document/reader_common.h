#pragma once
// Rules the line readers of every document format share: the check pass, slots, positions with
// the scroll offset, timer numbers and the size steps of free texts.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "document/import_renumber.h"
#include "document/reader_fields.h"
#include "document/sections.h"

// While set, the readers convert and check every field of a line but write nothing: the loaders
// run the whole document through this pass before they touch the open document.
extern bool checking_only;

// A position field: the file value (refused beyond +-1000000 grid units) plus the scroll offset
// in whole grid units.
int field_position_x(std::string_view campo);
int field_position_y(std::string_view campo);
int with_scroll_x(int valore);
int with_scroll_y(int valore);
// Runs `leggi` (the opening or import of a document) with the free texts read at the level in
// force and then taken to the level of the 2D view through the zoom steps: in the 3D view, which
// holds level 3, the 2D view keeps a level of its own, where the texts are shown.
void read_texts_for_2d_view(const std::function<void()>& leggi);
// Reads a document given back (an undo or redo snapshot, the document a demo covered) as an open
// reads it, whatever the view shows: with the scroll offsets at 0, so positions are read where they
// stood, and at zoom level 3, where every document is read (the work cell's parts take that
// level's grid step); free texts then take the 2D view's level through the zoom steps, as in
// read_texts_for_2d_view. Offsets, level and sizes are given back afterwards.
void read_given_back(const std::function<void()>& leggi);

// The slots a walk has read in each element section, over all the section's tag lines: a flag per
// slot of the section's array. The walk hands it to the line reader, whose check of each data line
// marks the line's slot and refuses one read before; the reading that follows a check needs no
// marks.
class SlotsRead {
  public:
    SlotsRead() = default;
    SlotsRead(const SlotsRead&) = delete;
    SlotsRead& operator=(const SlotsRead&) = delete;

    // The section the data lines that follow stand in (null: none).
    void section(const DocumentSection* s);
    // Refuses `slot` (1 <= slot < limite) if the current section has read it before.
    void mark(int slot, int limite);

  private:
    std::vector<u8>* flag_ = nullptr; // the current section's
    std::array<std::vector<u8>, section_count> flags_;
};

// Field 0 of an element line, checked against the array's bound.
int slot_read(const LineFields& c, int limite);
// The slot to write into: the file's, or on import the one the renumbering gives.
int slot_to_write(int slot_file, std::string_view tag);

// Runs a line reader, leaving out a line it refuses: the line is checked whole before anything is
// written, so nothing of it was stored.
template <typename F> void unless_refused(F&& leggi) {
    try {
        leggi();
    } catch (const ReadError&) {
    }
}

// Takes the lowest free timer number (two consecutive ones for a double timer) and returns it;
// returns `attuale` unchanged when none is free.
int take_free_timer_number(bool doppio, int attuale);

// Steps the size of free text `s` from the zoom level it was written at to the current one, and
// records the result as its size as entered there; under read_texts_for_2d_view the text then
// shows the size the zoom steps give it at the 2D view's level.
void fit_text_to_zoom(int s, int zoom_file);
