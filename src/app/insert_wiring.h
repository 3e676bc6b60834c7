#pragma once
// Wires the insert commands to their menu items and panel buttons; adds the names it wired.
#include <set>
#include <string>

class TForm1;

void collega_comandi_inserimento(TForm1* f, std::set<std::string>& collegati);

// Redo Last Command: runs the insert command whose tag `comando_corrente` holds; nothing for an
// empty or unknown tag.
void ripeti_ultimo_comando();
