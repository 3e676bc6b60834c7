#pragma once
// What one element paints on the sheet, measured by drawing it alone, with the pen, brush and font
// the redraw gives its family, on a canvas that records: the box of the pixels the operations
// paint. The selection frame is laid round it.
#include <QRect>
#include <optional>

enum class Dipinto {
    valvola,
    cilindro,
    simbolo,
    sorgente,
    giunzione,
    logico,
    lampada,
    pulsante,
    chiamata,
    programma,
    testo
};

// The pixels the sheet paints of element `slot` of the kind, from the pixel of its grid place
// (whatever its place and the scroll); nothing when it paints nothing in the view shown.
std::optional<QRect> pixel_dipinti(Dipinto tipo, int slot);
