#pragma once
// Air sources, electric poles and junction dots.
#include <bitset>
#include <string>

#include "model/store.h"

// Message shown when every source slot is in use.
constexpr int message_no_free_source = 763;

// Creates a source or pole, selects it and starts its placement with the mouse. With every slot
// in use it shows message_no_free_source and changes nothing.
void inserisci_sorgente(const std::string& polarita, const std::string& orientamento,
                        const std::string& forma);

// The sources a PLC block draws as its own poles, found once for a pass over many sources.
class BlockPoles {
  public:
    BlockPoles();
    bool has(int i) const { return i >= 1 && i < max_sorgenti && of_block_[static_cast<size_t>(i)]; }

  private:
    std::bitset<max_sorgenti> of_block_;
};

// Draws source i with its terminal point at grid (x, y), unless a PLC block draws it. An air source
// with no shape takes the default shape into its record.
void disegna_sorgente(int i, int x, int y, const std::string& orientamento);
void disegna_sorgente(int i, int x, int y, const std::string& orientamento, const BlockPoles& poli);

void disegna_giunzione(int x, int y);

class Canvas;
class sorgente;
// Draws the record `s`, wherever it belongs, on `c` with its terminal point at pixel (px, py), by
// its own orientation: the pictures of the dialogs.
void disegna_sorgente_su(Canvas& c, const sorgente& s, int px, int py);
