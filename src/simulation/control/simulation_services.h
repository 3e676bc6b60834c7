#pragma once
// What starting and stopping a run asks of the main window: the component panels hidden and shown
// again, the 2D/3D switch locked, the start buttons' pictures and captions, the commands locked,
// the focus, the message dialog's detail line, and the window's tick. The frame installs them;
// until then they do nothing.
#include <functional>
#include <optional>
#include <string>

struct SimulationServices {
    std::function<void()> hide_component_panels;    // remembering which were visible
    std::function<void()> restore_component_panels; // those that were
    std::function<void()> lock_view;                // the 2D/3D switch
    std::function<void()> unlock_view;
    std::function<void(bool running)> show_run_pictures; // stop pictures and captions while a run lasts
    std::function<void()> lock_commands;
    std::function<void()> unlock_commands;
    std::function<void()> focus_sheet;
    std::function<void(const char* name, bool enabled)> enable_command;
    std::function<void()> tick; // the window's tick, once
    // A new element that waits in the frame for its place is removed, ending its placement, and an
    // import ends with the document it found given back: no check counts them.
    std::function<void()> end_placements;
    // Start: whatever waits in the frame ends (a new element removed, a cut or a copy where its
    // elements are, an import with its group), since a run locks editing and its press operates
    // the devices.
    std::function<void()> end_waits;
    // The detail line under the next message: shown, with this text (nullopt keeps its text).
    std::function<void(const std::optional<std::string>& text)> show_detail;
};

SimulationServices& simulation_services();
