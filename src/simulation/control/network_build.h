#pragma once
// The network build before a run or a diagnosis: merges junctions on one grid point for the run
// or the check (ripristina_giunzioni_unite gives them back), then refuses, each with its numbered
// message, lines joined twice, a PLC program without its main block or with blocks and calls that
// do not meet, two source networks that touch, and a source network that reaches an element's
// output side.
#include "model/record.h"

// 1 when the start must be refused (after its messages), 0 when the network passes.
u8 prepara_rete();
// The junctions the last network build merged into another on their point are drawn and read
// again: at the end of a run, of a refused start and of a diagnosis.
void ripristina_giunzioni_unite();

// Row s of linee_per_sorgente: the lines reached from source s.
void traccia_linee_sorgente(int s);
