#pragma once
// Line groups: the lines joined through junctions form one net that the line pressure solver
// treats as one. Row g of gruppi_linee lists the group whose root is line g (slot 1 = g, then the
// lines the flood reached, the first 0 ends the row); rows of lines that are not roots stay 0.
#include <array>

#include "model/record.h"
#include "model/store.h"

using riga_gruppo = std::array<int, max_linee>;
extern std::array<riga_gruppo, max_linee> gruppi_linee;
// Per-line scratch marks: reached by a flood (shared with the connectivity floods and the solver),
// and the second mark of the source flood.
extern std::array<u8, max_linee> linea_visitata;
extern std::array<u8, max_linee> linea_visitata_2;

// Clears both marks, every line's `attiva` and the whole group table.
void azzera_gruppi_linee();
// Builds the table from scratch over the lines in use, in slot order.
void costruisci_gruppi_linee();
// Adds to group g every line joined to line n through a junction on n other than the one at the
// grid point (x, y) that the flood came through.
void espandi_gruppo_linee(int g, int n, int x, int y);
