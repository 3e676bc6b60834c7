#pragma once
// What the editing code asks of the main window and of the layers above it: menu items and tool
// buttons enabled or not, the aiming image hidden, the cursor, the property editor's pages, the
// frame on the plan, and the hit tests of the cell's devices, sources and symbols. Each entry
// starts with what the editor can do itself (nothing where it needs the window); the frame
// installs the program's own.
#include <functional>
#include <string>

#include "model/punto.h"
#include "model/record.h"

struct EditorServices {
    std::function<void(const char* name, bool enabled)> enable_command; // menu item or tool button
    std::function<void()> hide_aiming_image;                            // the `mirino`
    // The buttons that belong to one view set as the view shown has them (after an unlock).
    std::function<void()> set_view_commands;
    // An example is on the sheet: its playback's lock stands, also where a check refused its run.
    std::function<bool()> example_on_sheet;
    // The sheet's cursor: "freccia" or "mano".
    std::function<void(const std::string&)> set_cursor;
    // Brings a page of the property editor to the front ("gruppo_edit_sequenziatore" ...).
    std::function<void(const std::string&)> bring_page_to_front;
    // Shows the circuit view (with its zoom buttons and scroll bars); nothing when it is shown.
    std::function<void()> passa_a_vista_2d;
    // Shows the cell view (saving the circuit view's zoom, scroll bars, snap and grid); nothing
    // when it is shown.
    std::function<void()> passa_a_vista_3d;
    // The view from above of the cell ("z_men") with its direction button down.
    std::function<void()> imposta_vista_z_men;
    // The status bar's 3D zoom panel shows the factor in force (after a dialog set it).
    std::function<void()> show_3d_zoom;
    // Lays the selection frame around a footprint on the plan (corner, width, height) and sets
    // the drag reference from it and the press point (paint-box pixels).
    std::function<void(punto, int, int, int, int)> show_plan_frame;
    // Corner of a cartesian robot's footprint on the plan.
    std::function<punto(int)> cartesian_robot_footprint;
    // Hit tests: (slot, sheet x, sheet y) -> 1 on a hit.
    std::function<u8(int, int, int)> hit_cartesian_robot;
    std::function<u8(int, int, int)> hit_cylindrical_robot;
    std::function<u8(int, int, int)> hit_feeder;
    std::function<u8(int, int, int)> hit_unloader;
    std::function<u8(int, int, int)> hit_linear_conveyor;
    std::function<u8(int, int, int)> hit_rotary_conveyor;
    std::function<u8(int, int, int)> hit_source;
    std::function<u8(int, int, int)> hit_symbol;
};

// The table in use. `reset_editor_services` puts every entry back to the base.
EditorServices& editor_services();
void reset_editor_services();

// The editor's own defaults: what it can do with the records alone.
EditorServices default_editor_services();
// Makes `base` the table that `reset_editor_services` puts back, and puts it in use.
void set_editor_services_base(const EditorServices& base);
