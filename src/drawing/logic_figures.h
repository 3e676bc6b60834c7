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
// Whichever of the four the record's kind asks for.
void disegna_figura_logico(Canvas& c, const logico& l, int x0, int y0);

// The >=1 mark of the OR gates inside the body whose top-left corner is (x0, y0).
void disegna_simbolo_maggiore_uguale(Canvas& c, int x0, int y0);
// The negation mark at position 1..8 around the gate body (see the gate figure).
void disegna_negazione(Canvas& c, int x0, int y0, int posizione);

bool e_porta_logica(const std::string& tipo);
bool e_valvola_pressione(const std::string& tipo);
bool e_memoria(const std::string& tipo);
