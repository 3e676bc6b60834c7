#pragma once
// Figures of the logic units, pressure valves, memories and sequencers kept in `logici`. The
// sheet's painters (element_painters.h) walk the array; a preview draws one record the same way.
#include <string>

class Canvas;
class logico;

// One gate ("and", "nand", "andi", "or", "nor", "ori", "yes", "not") with its top-left corner at
// (x0, y0) pixels, in the canvas's pen colour; other kinds draw nothing.
void disegna_figura_porta(Canvas& c, const logico& l, int x0, int y0);
// One pressure valve ("and_press", "or_press").
void disegna_figura_valvola_pressione(Canvas& c, const logico& l, int x0, int y0);
// One memory ("mem_2", "mem_1", "mem_1_dp", "mem_1_ap").
void disegna_figura_memoria(Canvas& c, const logico& l, int x0, int y0);
// One sequencer: `famiglia` modules.
void disegna_figura_sequenziatore(Canvas& c, const logico& l, int x0, int y0);
// One counter, comparison or arithmetic operation, by its family (1 to 5) and kind; i is its
// slot, whose operand values show while a run lasts (0 for a preview).
void disegna_figura_contatore(Canvas& c, const logico& l, int x0, int y0, int i = 0);
// One timer: PLC timer, timer module or time-delay valve; i is its slot (0 for a preview: the
// running time is shown unfiltered).
void disegna_figura_temporizzatore(Canvas& c, const logico& l, int x0, int y0, int i = 0);
// After each network pass of a run, and when a run has ended: what every timer is to show. The
// on-delay kinds and the PLC timers never step back while counting and show 0 when not counting;
// other kinds show their time as it is.
void aggiorna_tempi_mostrati();
// What the painters show as the running time of the timer `l` in slot i (0: a preview, the time
// as it is); they only read what the run's last update left.
std::string tempo_mostrato(const logico& l, int i);

// Whichever figure the record's kind asks for.
void disegna_figura_logico(Canvas& c, const logico& l, int x0, int y0);

// The >=1 mark of the OR gates inside the body whose top-left corner is (x0, y0).
void disegna_simbolo_maggiore_uguale(Canvas& c, int x0, int y0);
// The negation mark at position 1..8 around the gate body (see the gate figure).
void disegna_negazione(Canvas& c, int x0, int y0, int posizione);

bool e_porta_logica(const std::string& tipo);
bool e_valvola_pressione(const std::string& tipo);
bool e_memoria(const std::string& tipo);
bool e_temporizzatore(const std::string& tipo); // the nine timer kinds
// A counter of families 1 to 3, or a comparison or operation (family 4 or 5, not a sequencer).
bool e_contatore_o_operazione(const logico& l);
