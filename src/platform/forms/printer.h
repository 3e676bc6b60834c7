#pragma once
// The printers a print can go to. Where no printer is installed (a machine without a print
// system), a "PDF file" printer stands in for one, as desktop systems always offer one: it asks for
// a file name with a save dialog and writes the pages a printer would get into that PDF file, on
// A4 paper at the resolution the printers are made with.
#include <functional>
#include <string>
#include <vector>

class QPrinter;
class QWidget;

// True when a print has somewhere to go: an installed printer, or else the PDF file printer.
bool stampante_presente();
// Replaces the list of installed printers (tests); an empty function restores the system's.
void imposta_elenco_stampanti(std::function<std::vector<std::string>()> elenco);
// Whether PDF files can be written (they can wherever the toolkit was built with PDF output;
// tests turn it off). Without it and without a printer, nothing can be printed.
bool pdf_output_available();
void set_pdf_output_available(bool available);

// Lets the user choose where `printer` prints. With a printer installed, the print dialog
// ("PrintDialog1"); otherwise the PDF file printer: the save dialog ("PdfFileDialog") asks for the
// file name, asking before an existing file is replaced and refusing a folder that takes no new
// files (`cartella_rifiutata` tells the user, in the program's words, before the dialog asks
// again), and the printer is set up to write that file. True when the user chose; false when
// they cancelled.
bool scegli_stampante(QPrinter& printer, QWidget* parent, bool italiano,
                      const std::function<void()>& cartella_rifiutata);
