/*
 * Routes status panel texts to the installed window callbacks. It falls back to a seven-entry
 * local store when no callback is installed or the callback answers false.
 */
#include "sheet/status_panels.h"

namespace {

std::string status_fallback[7];

StatusBarWindow& window() {
    static StatusBarWindow w;
    return w;
}

} // namespace

void set_status_bar_window(StatusBarWindow w) {
    window() = std::move(w);
}

void imposta_pannello_stato(int panel, const std::string& text) {
    if (window().show && window().show(panel, text)) return;
    // In the fallback, panels outside 0..6 are dropped, and reading them gives an empty string.
    if (panel >= 0 && panel < 7) status_fallback[panel] = text;
}

std::string testo_pannello_stato(int panel) {
    std::string text;
    if (window().read && window().read(panel, text)) return text;
    return panel >= 0 && panel < 7 ? status_fallback[panel] : std::string();
}
