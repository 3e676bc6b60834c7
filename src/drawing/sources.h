#pragma once
// Air sources, electric poles and junction dots.
#include <string>

// Message shown when every source slot is in use.
constexpr int message_no_free_source = 763;

// Creates a source or pole, selects it and starts its placement with the mouse. With every slot
// in use it shows message_no_free_source and changes nothing.
void inserisci_sorgente(const std::string& polarita, const std::string& orientamento,
                        const std::string& forma);

// Draws source i with its terminal point at grid (x, y). An air source with no shape takes the
// default shape into its record.
void disegna_sorgente(int i, int x, int y, const std::string& orientamento);

void disegna_giunzione(int x, int y);

class Canvas;
class sorgente;
// Draws the record `s`, wherever it belongs, on `c` with its terminal point at pixel (px, py), by
// its own orientation: the pictures of the dialogs.
void disegna_sorgente_su(Canvas& c, const sorgente& s, int px, int py);
