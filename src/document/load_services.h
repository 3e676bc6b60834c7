#pragma once
// What opening, reading, clearing and undoing a document ask of the rest of the program: the main
// window (menus, status bar, zoom, scroll bars, focus, redraw), the selection, the 3D cell and the
// run state. The document code stays free of widgets and of the layers above it and calls them
// through this table; each entry starts with the least the document can do itself (most do
// nothing), and the frame installs the program's own.
#include <functional>
#include <string>
#include <utility>

#include "model/record.h"
#include "sheet/edit_state.h"
#include "sheet/zoom_geometry.h"

enum class SaveAnswer { yes, no, cancel };

struct DocumentServices {
    // Main window.
    std::function<void()> update_menu_marks;               // option menu check marks
    std::function<void(const std::string&)> apply_symbol_set; // symbol set (default: sets `regione`)
    std::function<void(const std::string&)> update_electric_symbols;
    std::function<void(const std::string&)> set_contact_labelling; // default: sets the global
    std::function<void()> prepare_electric_symbols;
    std::function<void(bool)> enable_new_main_program; // b_main and prog_princ
    std::function<void()> update_grid_caption;  // caption of grid_rif
    // The 2D view's zoom level, the one the free texts' sizes are at; while the 3D view is shown
    // (at level 3) the level it keeps for the 2D view (default: livello_zoom).
    std::function<int()> zoom_level_2d;
    std::function<void()> zoom_in;                 // default: one level, sizes
    std::function<void()> zoom_out;
    // The Zoom + and Zoom -- commands themselves, as undo steps back to a snapshot's level.
    std::function<void()> zoom_in_command;  // default: zoom_in
    std::function<void()> zoom_out_command; // default: zoom_out
    // A scroll position set by code: the bar's Change follows (default: the position only).
    std::function<void(Barra, int)> set_scroll_position;
    std::function<void()> redraw_sheet; // the whole-sheet redraw
    std::function<void()> centre_aiming_image;
    std::function<void(const std::string&)> show_file_name; // status panel 0
    std::function<void()> focus_sheet;                   // focus to prendi_fuoco
    std::function<std::pair<int, int>()> window_size; // main window width, height
    std::function<void(int)> end_program;               // ends the process (exit code)
    // File dialogs.
    std::function<void()> close_open_dialog; // hides Open_attrezzatura
    std::function<void()> show_save_dialog;    // the save dialog, modally
    // "Save changes to Equipment?": Yes, No and Cancel, or Yes and No only (default: Cancel).
    std::function<SaveAnswer(bool solo_si_no)> ask_to_save;
    // The save dialog's "The file already exists. Overwrite...?": true for OK (default: false).
    std::function<bool()> ask_to_overwrite;
    std::function<void()> reset_scroll_bars; // both scroll bars to 0
    // Selection and placement.
    std::function<void()> deselect_all; // default: clears every flag
    std::function<void()> show_selection_frame;
    std::function<void(int, int, int, int)> move_selection; // default: moves what is selected
    // A document replaced: nothing waits in the selection frame any more (default: the cut, copy
    // and placement marks and the frame).
    std::function<void()> clear_pending_drops;
    // A document about to be dropped, replaced by the undo snapshot or merged with an import: a
    // line command still drawing on it ends as its right press ends it (default: nothing).
    std::function<void()> end_line_command;
    // Runs the writer with the new elements that wait in the frame for their place left out, and
    // an imported group that waits for its drop: they are no part of the drawing yet (default:
    // leaves out the imported group).
    std::function<void(const std::function<void()>&)> without_waiting_elements;
    // Run state and the 3D cell.
    std::function<void()> reset_run_state;
    std::function<void()> switch_to_2d_view; // default: vista_3d = 0
    std::function<void(int)> uninstall_cartesian_robot;
    std::function<void(int)> uninstall_cylindrical_robot;
    std::function<void()> unlink_cylinder_cell_parts;
    std::function<void()> forget_cylinder_labels;
    std::function<void()> remove_faulty_lines;
};

// The table in use. `reset_document_services` puts every entry back to its default.
DocumentServices& document_services();
void reset_document_services();

// The document code's own defaults: what it can do with the records and the sheet state alone.
DocumentServices default_document_services();
// Makes `base` the table that `reset_document_services` puts back, and puts it in use. The
// frame builds it from the defaults above and the services of the layers over the document.
void set_document_services_base(const DocumentServices& base);
