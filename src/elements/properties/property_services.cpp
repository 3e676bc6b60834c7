/*
 * Keeps one shared service table, first filled with window-free defaults: saves do nothing,
 * reading text defaults reports no file, and the view switches only set vista_3d.
 */
#include "elements/properties/property_services.h"

#include "sheet/globals.h"

namespace {

PropertyServices defaults() {
    PropertyServices s;
    s.save_source_shape = [](const std::string&) {};
    s.arrange_pneumatic_panel = [] {};
    s.read_text_defaults = [](std::array<std::string, 4>&) { return false; };
    s.save_text_defaults = [](const std::array<std::string, 4>&) {};
    s.switch_to_2d = [] { vista_3d = 0; };
    s.switch_to_3d = [] { vista_3d = 1; };
    s.focus_main_window = [] {};
    return s;
}

} // namespace

PropertyServices& property_services() {
    // Built on the first call; a reset assigns over this same object, so references already taken
    // stay valid.
    static PropertyServices s = defaults();
    return s;
}

void reset_property_services() {
    property_services() = defaults();
}
