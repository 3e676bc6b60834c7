#pragma once
// Flow arrow heads and the hand and roller operators of two-position valves, and the entry of
// the three-position valve painter.
#include <QColor>
#include <string>

// Fills a small arrow head with its tip at (x, y) in the tagged direction with `colore`, then
// leaves the brush in colore_sfondo.
void disegna_punta_freccia(int x, int y, const std::string& direzione, const QColor& colore);

// Operators at the first-actuator end of a two-position body with origin (x, y); azionato 0 at
// rest, 1 operated.
void disegna_comando_bottone(int x, int y, int azionato, const std::string& orientamento);
void disegna_comando_rotella(int x, int y, int azionato, const std::string& orientamento);
void disegna_comando_leva(int x, int y, int azionato, const std::string& orientamento);

// Three-position distribution valve painter.
void disegna_valvola_tre_posizioni(int indice);
