#pragma once
// The pieces the PLC examples and the PLC circuits of the work cells are drawn from: the main
// program block with its ladder, PLC push-buttons and lamps, contacts and coils, counters and
// comparisons, and cylinders whose limit switches and solenoids are wired to the PLC.
#include <string>

#include "ladder.h"
#include "sheet_builder.h"

namespace plc_parts {

constexpr Net PLC = Net::plc;
constexpr Net PN = Net::pneumatic;

constexpr int block_x = 40;
constexpr int block_width = 8; // modules of 7 steps
constexpr int rung_gap = 11;

// A PLC push-button at the left of the program, on the row of rung k; `switch_` latches.
void button(Sheet& f, const std::string& nome, const std::string& indirizzo, int row, bool switch_ = false);
// A PLC lamp at the right of the program.
void lamp(Sheet& f, const std::string& nome, const std::string& indirizzo, const std::string& colore,
          int row);

Part in(const std::string& name, bool na = true);
Part out(const std::string& name, const std::string& command = "mono");
// A merker: an internal bit known by its address.
Part merker_in(const std::string& address, bool na = true);
Part merker_out(const std::string& address, const std::string& command);

// The main program: its block and the ladder between the block's poles.
struct Program {
    Sheet& f;
    int gap;
    int block;
    Ladder ladder;
    Program(Sheet& s, const std::string& nome, bool principale, int y, int gap = rung_gap)
        : f(s), gap(gap), block(s.block(nome, block_width, principale, {block_x, y})),
          ladder(s, PLC, false, {block_x, s.block_pole(block, true).y + 5}, 7 * block_width, gap, false) {}
    void finish() { ladder.finish_from(f.block_pole(block, true), f.block_pole(block, false)); }
    // The row of rung k (of a ladder without branches).
    int row(int k) const { return ladder.start().y + k * gap; }
};

// What to do and what to watch, in English and in Italian, under the drawing.
void texts(Sheet& f, const std::string& english, const std::string& italiano);
// A PLC logic element placed in a rung: its input on the point given, its output after it.
Rung::Terminals logic(Sheet& f, const dati_contatore& d, P p);
dati_contatore plc_counter(const std::string& nome, const std::string& tipo, int preset = 0);
dati_contatore comparison(const std::string& tipo, const std::string& a, const std::string& b);

// Cylinder `nome` at `at`, the k-th wired to the PLC: its limit switches x0 and x1 (x its name in
// lower case) read at the inputs 2k and 2k+1 from I1.0 on, its valve Vk+1 with the solenoids
// Y2k+1 (out) and Y2k+2 (back) driven by the outputs 2k and 2k+1 from Q1.0 on.
void plc_cylinder(Sheet& f, const std::string& nome, int k, P at);
// The cylinders of the cycles: A, B, C side by side at the right of the program.
void plc_cylinder(Sheet& f, int k);

} // namespace plc_parts
