#pragma once
// What the OK of each symbol dialog does to the records, apart from the widgets: making a symbol
// or a cross-reference block, changing or removing one. Each change is one undo step.
#include <array>
#include <optional>
#include <string>

// A new symbol in the first free slot of `simboli`, handed to the selection frame to be placed.
// A kind or orientation left unset is not written. Returns the slot, or 0 when every slot is in
// use (message 528; nothing changes).
int nuovo_simbolo(const std::optional<std::string>& tipo, const std::optional<std::string>& orientamento);

// Changes the kind and orientation of symbol i (an unset one keeps its value), or removes it.
void modifica_simbolo(int i, bool elimina, const std::optional<std::string>& tipo,
                      const std::optional<std::string>& orientamento);

// The eight contact names of a cross-reference block: normally open 1-4, normally closed 1-4.
using NomiContatti = std::array<std::string, 8>;

// Leading and trailing blanks and control characters removed.
std::string senza_spazi(const std::string& testo);

// A new block with the names (trimmed), handed to the selection frame. Returns its slot, or 0
// when a name holds a comma (message 41) or every slot is in use (message 528); nothing changes
// then.
int crea_riferimenti_contatti(const NomiContatti& nomi);
// Rewrites the names of block i (false, with message 41, when one holds a comma), or removes it.
bool modifica_riferimenti(int i, bool elimina, const NomiContatti& nomi);
// The names block i holds.
NomiContatti nomi_riferimenti(int i);
