#pragma once
// The printer side shared by every print: whether a printer is installed, the printer the report
// prints go to, and the drawing of laid-out pages.
#include <functional>
#include <string>
#include <vector>

#include "reports/print_layout.h"

class QPrinter;
class QWidget;

// True when at least one printer is installed.
bool stampante_presente();
// Replaces the list of installed printers (tests); an empty function restores the system's.
void imposta_elenco_stampanti(std::function<std::vector<std::string>()> elenco);

// The printer of the two report prints (tests point it at a PDF file).
QPrinter& stampante_report();
// Shows the print dialog for the report printer; true when the user chose to print.
bool scegli_stampante_report(QWidget* parent);
// Draws the pages on the printer, each text's cell with its top-left corner at its position, in
// the default typeface at `punti` points. False when the printer could not be started.
bool stampa_pagine(QPrinter& printer, const std::vector<PaginaStampa>& pagine, int punti);
// The pages of the last report print, for tests.
const std::vector<PaginaStampa>& pagine_ultima_stampa();
