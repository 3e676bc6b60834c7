#pragma once
// The language switch: the choice is kept in "nnn.exe" in the data folder.
void salva_lingua();
// Sets the language ("Inglese" or "Italiano") and re-captions the whole main window.
void cambia_lingua(const char* lingua);
// The toolkit's own dialogs and menus in the current language (English where its Italian
// translation is not installed).
void applica_lingua_toolkit();
