#pragma once
// The circuit examples of the "Demo 2D" menu and the work cells of the "Demo 3D" menu, each drawn
// by a function of its own.
#include <string>
#include <vector>

class Sheet;

struct Example {
    const char* file;    // the file its menu item opens ("10.pn0", "59.pn2")
    const char* regione; // the symbol set it is drawn in
    void (*draw)(Sheet&);
    bool cell = false; // a work cell, shipped as it is in data/D3
};

const std::vector<Example>& examples();

// The examples by family, each file drawing its own.
void pneumatic_examples(std::vector<Example>& e);
void electric_examples(std::vector<Example>& e);
void plc_examples(std::vector<Example>& e);
void cell_examples(std::vector<Example>& e);
// The work cells of a line of pieces, registered by cell_examples.
void sorting_cells(std::vector<Example>& e);
// The work cells of feeder, conveyors, robot and station, registered by cell_examples.
void line_cells(std::vector<Example>& e);
