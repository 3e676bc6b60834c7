#pragma once
// The main window's commands of the PLC objects: the PLC and 3D panel buttons and menu items that
// open the PLC dialog, its part of Repeat Last Command and of Modify, and the editors a right
// click asks for.
#include <string>
#include <vector>

// Connects the commands; answers the names of the buttons and menu items it wired.
std::vector<std::string> collega_comandi_plc();
// Repeat Last Command for a PLC insert command; false when `comando` is none of them.
bool ripeti_comando_plc(const std::string& comando);
// Modify on the one selected element of kind `tipo` at slot i; false when it is no PLC object.
bool modifica_oggetto_plc(const std::string& tipo, int i);
// The release of a right press on a PLC object opens its editor; false when none was asked for.
bool apri_editor_plc_richiesto();
