#pragma once
// Free texts, the name labels of logic elements, and the text helpers the label painters share.
#include <QColor>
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
