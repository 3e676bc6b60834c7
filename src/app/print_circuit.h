#pragma once
// Printing the circuit sheet on one page under a one-line heading.
#include <functional>
#include <string>
#include <vector>

#include "sheet/globals.h" // stampa_in_corso
#include "model/record.h"
#include "platform/canvas.h"
#include "platform/forms/printer.h" // stampante_presente, imposta_elenco_stampanti

class QPrinter;

extern u8 stampa_gia_eseguita; // set after every print attempt; the report print reads it
extern std::string modo_intestazione; // "file", "path", "niente" or "testo"

// Print: message 280 without a printer, else the heading dialog.
void comando_stampa();
// Draws the sheet for paper, asks for the printer and prints the page.
void stampa_circuito();

// The heading unit of a page PH device pixels high: the largest integer below PH x 1.4 / 100.
int unita_intestazione(int altezza_pagina);
// The heading line of a mode for the current document and language; empty for "niente".
std::string testo_intestazione(const std::string& modo, const std::string& testo_personale);
// Height of the sheet picture on the page: 3h plus the picture's height at the page's width.
int altezza_immagine_stampata(int larghezza_pagina, int h, int picture_width, int picture_height);

// The printer the print dialog sets up (tests point it at a PDF file).
QPrinter& stampante_circuito();
// What the last print drew on the page (heading text and picture), for tests.
const std::vector<CanvasOp>& operazioni_ultima_stampa();
