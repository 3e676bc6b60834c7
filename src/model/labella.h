#pragma once
// A text placed on the sheet: a free text (comment) or the label of an element, which moves with it.
#include <string>

#include "model/record.h"

class labella {
    QV_FIELD(u8, bordato);                     // 1: the free text is drawn inside a border
    QV_FIELD(std::string, visibilita);         // "due" (2D), "tre" (3D), "cinque" (both)
    QV_FIELD(std::string, carattere_originale); // font name as entered
    QV_FIELD(std::string, testo);
    QV_FIELD(int, x);                          // grid units; -100 while waiting to be placed
    QV_FIELD(int, y);
    QV_FIELD(std::string, contenuto);          // element labels: "nome" or "indirizzo"
    QV_FIELD(u8, selezionato);
    QV_FIELD(u8, presente);
    QV_FIELD(std::string, carattere);          // font name used to draw
    QV_FIELD(int, dimensione);                 // current font size in points
    QV_FIELD(std::string, colore);
    QV_FIELD(std::string, stile);              // "Normal", "Bold", "Underline"
    QV_FIELD(int, zoom_originale);             // zoom level at which the text was entered
    QV_FIELD(int, dimensione_originale);       // font size as entered
};
