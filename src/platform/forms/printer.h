#pragma once
// The printers a print can go to. Where no printer is installed (a machine without a print
// system), a "PDF file" printer stands in for one, as desktop systems always offer one: it asks for
// a file name with a save dialog and writes the pages a printer would get into that PDF file, on
// A4 paper at the resolution the printers are made with.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/text_list.h"

class QBuffer;
class QPagedPaintDevice;
class QPdfWriter;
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

// Why the PDF file printer refused the name chosen for its file.
enum class PdfNameRefused {
    folder_takes_no_files, // no new file may be made in its folder
    not_a_plain_file,      // a pipe, a device, a link that leads nowhere: nothing a print replaces
};

// Lets the user choose where `printer` prints. With a printer installed, the print dialog
// ("PrintDialog1"); otherwise the PDF file printer: the save dialog ("PdfFileDialog") asks for the
// file name, refusing a name that is not a plain file and a folder that takes no new files
// (`rifiutato` tells the user why, in the program's words, before the dialog asks again) and
// asking before an existing file is replaced, and the printer is set up to write that file. True
// when the user chose; false when they cancelled.
bool scegli_stampante(QPrinter& printer, QWidget* parent, bool italiano,
                      const std::function<void(PdfNameRefused)>& rifiutato);

// A print on `printer`: its pages are drawn on device(). A print to a PDF file is written as
// documents are: its pages are made in memory, and finish() writes them whole through the file
// writer, into a new file beside the old one that replaces it only once whole; where that fails
// the old file stays as it was. A printer takes the pages as they are drawn.
class PrintJob {
  public:
    explicit PrintJob(QPrinter& printer);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    QPagedPaintDevice& device();
    // Ends the print, once the painting on device() has ended. False when the PDF file could not
    // be written (`why`, where given, tells why) or its pages were not ended; a print that drew
    // nothing writes no file.
    bool finish(WriteFailure* why = nullptr);

  private:
    QPrinter& printer_;
    std::unique_ptr<QBuffer> pages_;
    std::unique_ptr<QPdfWriter> pdf_;
};
