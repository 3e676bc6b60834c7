#pragma once
// What feeds the air pilots of each valve: a line end, a source, a logic output, a memory output,
// or a symbol the symbol connectivity already bound. The last match in the order lines, sources,
// logic outputs, memory outputs wins; a pilot nothing feeds is marked.

void collega_piloti_valvola(int v);
