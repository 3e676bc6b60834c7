#pragma once
// What the editing code asks of the main window: menu items and tool buttons enabled or not, and
// the aiming image hidden. The frame installs them; until then they do nothing.
#include <functional>

struct EditorServices {
    std::function<void(const char* name, bool enabled)> enable_command; // menu item or tool button
    std::function<void()> hide_aiming_image;                            // the `mirino`
};

EditorServices& editor_services();
