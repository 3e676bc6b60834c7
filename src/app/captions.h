#pragma once
// Captions of the main window's menus and hints of its tool bar in a language ("Inglese" or
// "Italiano"; any other value changes nothing).
#include <string>

void applica_didascalie_menu(const std::string& lingua);
void applica_suggerimenti(const std::string& lingua);
void aggiorna_didascalie_griglia_snap();
