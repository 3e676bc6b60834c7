#pragma once
// How a drawing on the sheet reads: each element's figure as its painters draw it (its symbol, in
// every position it takes over a cycle, and apart each of its texts and labels) and every free
// text, measured on a recording canvas at a zoom level; and the lines between them.
#include <QRect>
#include <string>
#include <vector>

// A straight stroke from a to b, or a shape that covers the box between them.
struct Segno {
    QPoint a, b;
    bool area;
    // Whether one of its pixels lies in r.
    bool tocca(const QRect& r) const;
};

struct Figura {
    std::string elemento; // "valve a0", "text 2" ...
    QRect riquadro;       // pixels
    bool simbolo;         // the element's symbol, on which lines end; else a label or a text
    bool valvola = false; // the symbol of a pneumatic valve, whose actuators need room
    // A label the element carries beside its symbol (its name, a sensor's name): it keeps clear of
    // its own symbol as well as of the others.
    bool etichetta = false;
    std::vector<Segno> segni; // a symbol's strokes, each apart
    QRect inchiostro;         // a label's letters
};

// Every figure of the document in the store, at zoom level `livello` with the sheet unscrolled. A
// valve's or a contact's symbol covers what it draws at rest and operated (its body slid, the cam on
// its roller), a cylinder's what it draws with the rod in and out.
std::vector<Figura> figure_del_foglio(int livello);

// What spoils the drawing at that level: two figures of different elements that overlap, or a label
// that overlaps a symbol, its own too (or a pneumatic valve closer than half a grid step to another
// symbol, its actuators touching), a line that runs across a figure of an element it does not end
// on, or across a label or a text, or deep into the symbol it ends on, and two lines that run along
// each other. Empty when it reads clear.
std::vector<std::string> difetti_del_disegno(int livello);
