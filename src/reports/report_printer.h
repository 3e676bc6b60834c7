#pragma once
// The printer side shared by every print: whether there is a printer (platform/forms/printer.h),
// the printer the report prints go to, and the drawing of laid-out pages.
#include <vector>

#include "platform/forms/printer.h"
#include "platform/text_list.h"
#include "reports/print_layout.h"

class QPrinter;
class QWidget;

// The printer of the two report prints (tests point it at a PDF file).
QPrinter& stampante_report();
// Lets the user choose where `printer` prints, in the program's language: the print dialog, or
// the PDF file printer where no printer is installed, which refuses a folder that takes no new
// files (as the save dialog does) and a name that is not a plain file, each with the catalogue's
// message. True when the user chose to print.
bool choose_printer(QPrinter& printer, QWidget* parent);
// Tells the user, with the catalogue's message, that a print did not reach its printer or its PDF
// file (an old file of that name is left as it was): the message of the cause where the PDF file's
// write knows it.
void segnala_stampa_non_riuscita(WriteFailure perche = WriteFailure::other);
// Lets the user choose where the report prints (the print dialog, or the PDF file printer where
// no printer is installed); true when the user chose to print.
bool scegli_stampante_report(QWidget* parent);
// Draws the pages on the printer, each text's cell with its top-left corner at its position, in
// the default typeface at `punti` points. False, and the user told, when the printer could not be
// started or the PDF file could not be written.
bool stampa_pagine(QPrinter& printer, const std::vector<PaginaStampa>& pagine, int punti);
// The pages of the last report print, for tests.
const std::vector<PaginaStampa>& pagine_ultima_stampa();
