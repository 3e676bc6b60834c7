#pragma once
// One rung up or down the size ladder of a free text (8, 10, 12, 14, 18, 24, 26, 28, 36, 48, 72).
// A text at its entered size stays when the zoom level has not passed its entry level that way.
void ingrandisci_testo(int indice);
void riduci_testo(int indice);
// A 2D zoom step moves every free text one rung the way of the step (`verso_zoom`), except while
// Zoom All (which steps them itself) or Zoom Window is at work.
void passo_testi_zoom();
