#pragma once
// The run-state reset, at the start and at the end of a run: every run field of every element,
// used slot or free, goes back to rest. What the user draws and the document saves stays, the snap
// flags of lines and junctions among it. Afterwards a valve rests in "NO", an actuator's rod is
// "dentro" with "carico_des", counting-up counters are at 0 and the others at their preset, and
// every link the first tick resolves is empty.
#include <array>
#include <string>

#include "model/record.h"
#include "model/store.h"

// 1 after a reset until the element pass has seen it.
extern u8 appena_azzerato;
// A press of a manual device that no network pass has started after, and a release of the mouse
// that came before one did (a tap delivers the two at once): the release waits for the pass. The
// reset drops both, every device being at rest after it.
extern u8 pressione_non_vista;
extern u8 rilascio_in_attesa;
// Per sequencer slot: waiting at its initial step.
extern std::array<u8, max_logici> inizio_ciclo_sequenziatore;
// Run tables of the network pass, emptied here.
extern std::array<std::string, max_cilindri> stato_memorizzato_bobine;
extern std::array<int, max_simboli> stato_numerico_simboli;
extern std::array<int, max_linee> tabella_rete_1;
extern std::array<int, max_linee> tabella_rete_2;
extern std::array<u8, max_linee> marca_rete;
extern std::array<u8, max_sorgenti> sorgente_visitata;

void azzera_stato_simulazione();
