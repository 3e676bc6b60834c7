#pragma once
// The filled arrow head that marks the flow direction of a path inside a valve box or a
// pneumatic symbol.
#include <QColor>
#include <string>

class Canvas;

// Fills the head with its tip at (x, y), shaped by the direction tag, with `colore`, then leaves
// the brush in colore_sfondo. A tag the painters do not use draws nothing.
void disegna_punta_freccia(Canvas& c, int x, int y, const std::string& direzione, const QColor& colore);
