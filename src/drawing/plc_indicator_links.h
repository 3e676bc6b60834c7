#pragma once
// The element a counter or timer indicator shows. An indicator keeps its element's slot as the
// text of its (never shown) address label, and documents bring that text back as written: it is
// read defensively, range-checked, and trusted only when the slot still holds an element of the
// indicator's name and kind; otherwise the element is found again by name.
#include <string>

// The counter of a name: the first logic slot in use of family 1, 2 or 3 bearing it; 0 none.
int cerca_contatore_indicabile(const std::string& nome);
// The timer of a name: a logic timer (pneumatic or PLC) first, else a timer relay coil of
// `cilindri`; `in_cilindri` tells which array the slot is of. 0 none.
int cerca_timer_indicabile(const std::string& nome, bool& in_cilindri);

// A slot number kept as text: plain decimal digits only, 1 to bound - 1; 0 otherwise.
int slot_da_testo(const std::string& testo, int bound);

// The element lamp i shows: its slot in `logici` (or `cilindri` when `in_cilindri`), 0 when the
// lamp is no indicator or its element no longer exists.
int elemento_indicatore(int i, bool& in_cilindri);
