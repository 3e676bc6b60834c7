#pragma once
// The main window's status bar panels, for code that must not depend on the window's widgets.
// Without a main window (tests of the model and documents) the texts are kept here.
#include <string>

void imposta_pannello_stato(int panel, const std::string& text);
std::string testo_pannello_stato(int panel);
