#pragma once
// Switching every PLC label of the drawing between names and addresses.
#include <string>

// Rewrites the label settings of PLC input contacts, valve solenoids, PLC output coils, cylinder
// limit switches, PLC lamps and PLC push-buttons for `tag` ("nomi" or "indirizzi"). No redraw.
void applica_nomi_indirizzi_plc(const std::string& tag);
// The main-window command: the rewrite, then the sheet redrawn.
void mostra_nomi_indirizzi_plc(const std::string& tag);
