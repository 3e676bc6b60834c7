#pragma once
// What the property editor and the motor dialogs ask of the window and the settings files. The
// frame installs the table; without a window the defaults do what can be done without one.
#include <array>
#include <functional>
#include <string>

struct PropertyServices {
    // "sss.exe": the default end shape of air sources. Default: nothing is written.
    std::function<void(const std::string&)> save_source_shape;
    // The pneumatic panel laid out again, so its air-source button shows the default shape.
    std::function<void()> arrange_pneumatic_panel;
    // "ttt.exe": font, size, colour and style of new texts; false when there is no file.
    std::function<bool(std::array<std::string, 4>&)> read_text_defaults;
    std::function<void(const std::array<std::string, 4>&)> save_text_defaults;
    // The sheet switched to the 2D or the 3D view (nothing when it is shown already).
    std::function<void()> switch_to_2d;
    std::function<void()> switch_to_3d;
    // The main window takes the keyboard focus back (its prendi_fuoco button).
    std::function<void()> focus_main_window;
};

PropertyServices& property_services();
// Every entry back to its default (tests).
void reset_property_services();
