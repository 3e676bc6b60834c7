#include "simulation/engine/symbol_step.h"

void valuta_simboli() {}
