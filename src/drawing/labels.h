#pragma once
// Free texts, the name labels of logic elements, and the text helpers the label painters share.
#include <QColor>
#include <QPoint>
#include <span>
#include <string>

void disegna_testi();
// Writes the text at (x, y) and a rectangle around it estimated from the font size; leaves the
// pen colour at `colore`.
void scrivi_testo_riquadrato(const std::string& testo, int x, int y, const QColor& colore);
// The small element font of the zoom level (not restored).
void imposta_carattere_zoom();
void disegna_etichette_logici();

// The colour of a free text's colour name; false when the name is not one of the fifteen.
bool colour_by_name(const std::string& nome, QColor& colore);

class Canvas;
// Whether the labels an element writes about these places (its labels' places and its origin,
// in pixels), none longer than `longest` bytes, lie wholly outside the picture: a label painter
// writes each text, sign and terminal number within eight modules of its place. False while a
// box is drawn around labels: the box leaves its colour on the pen for what follows.
bool labels_outside(const Canvas& c, std::span<const QPoint> places, size_t longest);
