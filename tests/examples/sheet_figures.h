#pragma once
// How a drawing on the sheet reads: each element's figure as its painters draw it (its symbol and,
// apart, each of its labels) and every free text, measured on a recording canvas at a zoom level;
// and the lines between them.
#include <QRect>
#include <string>
#include <vector>

struct Figura {
    std::string elemento; // "valve a0", "text 2" ...
    QRect riquadro;       // pixels
    bool simbolo;         // the element's symbol, on which lines end; else a label or a text
    bool valvola = false; // the symbol of a pneumatic valve, whose actuators need room
};

// Every figure of the document in the store, at zoom level `livello` with the sheet unscrolled.
std::vector<Figura> figure_del_foglio(int livello);

// What spoils the drawing at that level: two figures of different elements that overlap (or a
// pneumatic valve closer than half a grid step to another symbol, its actuators touching), a line
// that runs across a figure of an element it does not end on, or across a label or a text, or deep
// into the symbol it ends on, and two lines that run along each other. Empty when it reads clear.
std::vector<std::string> difetti_del_disegno(int livello);
