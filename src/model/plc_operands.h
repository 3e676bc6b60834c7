#pragma once
// Operands of the PLC comparisons and arithmetic operations: the name tests their dialog and the
// run checks ask, and the value an operand stands for, which the engine computes with and the
// painters show during a run.
#include <string>

// Not empty, and every character one of the digits 0 to 9 (no sign, no blank).
bool solo_cifre(const std::string& testo);
// A PLC counter (famiglia 3, conta_su/conta_giu/conta_doppio) in use bears the name.
bool cerca_contatore_plc_per_nome(const std::string& nome);
// A timer of kind ton, tof or rto in use bears the name, whatever its famiglia.
bool cerca_timer_plc_per_nome(const std::string& nome);

// The value of an operand of comparison or operation i: "primo", "secondo", or "terzo" (the
// current value of its destination); 0 for any other text or an index outside the array.
int valore_operando(int i, const std::string& quale);
