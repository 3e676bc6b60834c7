#pragma once
// What a press that hit an element does with it: a right press asks for the element's editor
// (opened on release); any other press selects the element and starts a drag of the selection.
// The sheet is redrawn in either case.
#include <cstdint>
#include <string>

// The kind tag is the one the press found ("valvola", "et_nome_cil", "tra_rot" ...); X, Y the
// press in paint-box pixels; `stato` its shift state (platform/shift_state.h).
void smista_pressione(const std::string& tipo, int slot, std::uint8_t stato, int X, int Y);
