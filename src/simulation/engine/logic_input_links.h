#pragma once
// First tick of a run: what the two input ports of a logic unit (not a sequencer) touch. Line
// ends, sources, the outputs of other units and valve working ports are tried in that order, a
// later find overriding an earlier one as each step says; a symbol the symbol connectivity bound
// counts where nothing else was found. Unwired inputs of gates, memories, counters and delays
// are marked. Nothing is cleared first.
void collega_ingressi_logico(int i);
