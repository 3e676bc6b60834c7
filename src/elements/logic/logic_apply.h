#pragma once
// What the OK of each page of the logic dialog does to the records, apart from the widgets. Every
// check comes first; only then is the selection cleared, the undo snapshot taken and the new
// element written into the lowest free slot of `logici`, starting from a fresh record, and handed
// to the selection frame to be placed. A refusal shows its message and changes nothing.
#include <functional>
#include <optional>
#include <string>

#include "model/logic_elements.h"

class logico;

// The common steps: back to the 2D sheet, the family limit (the family's message), a free slot
// (830), then the snapshot and the record. Returns the slot, or 0 when refused.
int crea_nuovo_logico(LogicFamily famiglia, const logico& elemento);

// Clears the selection, takes the undo snapshot, writes the element into the lowest free slot,
// lets `completa` finish the slot (its label), and hands it to the selection frame. The caller
// has made every check, the free slot included. Returns the slot.
int scrivi_e_posa(const logico& elemento, const std::function<void(int)>& completa = {});

// Without leading and trailing blanks.
std::string senza_spazi_esterni(const std::string& testo);
// The name label of logic element i one step right of and two steps above its position.
void posiziona_etichetta_logico(int i);

// A kind or orientation left unset (no button checked) is not written.
int nuova_porta_logica(const std::optional<std::string>& tipo, const std::optional<std::string>& orientamento);
int nuova_memoria(const std::optional<std::string>& tipo, const std::optional<std::string>& orientamento);
// The module count as typed: trimmed in place (the field shows the trimmed text), then checked
// after the family limit (481, 482).
int nuovo_sequenziatore(std::string& numero, const std::optional<std::string>& orientamento);
