#pragma once
// The main window's status bar panels, for code that must not depend on the window's widgets.
// Without a main window (tests of the model and documents) the texts are kept here.
#include <functional>
#include <string>

void imposta_pannello_stato(int panel, const std::string& text);
std::string testo_pannello_stato(int panel);

// The status bar on screen: `show` takes a panel's text and `read` gives it back; each answers
// false when there is no window, and the texts are then kept here. Installed by the frame.
struct StatusBarWindow {
    std::function<bool(int, const std::string&)> show;
    std::function<bool(int, std::string&)> read;
};
void set_status_bar_window(StatusBarWindow window);
