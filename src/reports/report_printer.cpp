/*
 * Prints laid-out report pages through one shared high-resolution printer. choose_printer runs the
 * platform chooser and turns a refused PDF name into one of two catalogue messages. stampa_pagine
 * draws every page's texts inside a PrintJob and reports any failure. Each print's pages are
 * copied aside so tests can read them back.
 */
#include "reports/report_printer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "document/write_failure.h"
#include "model/notify.h"
#include "model/store.h"

namespace {
constexpr int messaggio_cartella_non_scrivibile = 792;
constexpr int messaggio_nome_non_file = 922;
constexpr int messaggio_stampa_non_riuscita = 923;
std::vector<PaginaStampa> ultima_stampa;
} // namespace

QPrinter& stampante_report() {
    // A function-local static is built on first use and keeps the user's choice of printer between
    // prints.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool choose_printer(QPrinter& printer, QWidget* parent) {
    // The refusal kind picks the message: a name that is not a plain file gets one number, and
    // every other refusal gets the folder message.
    return scegli_stampante(printer, parent, lingua_corrente == "Italiano", [](PdfNameRefused perche) {
        segnala_messaggio(perche == PdfNameRefused::not_a_plain_file ? messaggio_nome_non_file
                                                                      : messaggio_cartella_non_scrivibile);
    });
}

void segnala_stampa_non_riuscita(WriteFailure perche) {
    segnala_messaggio(write_failure_message(perche, messaggio_stampa_non_riuscita));
}

bool scegli_stampante_report(QWidget* parent) {
    return choose_printer(stampante_report(), parent);
}

bool stampa_pagine(QPrinter& printer, const std::vector<PaginaStampa>& pagine, int punti) {
    // Copied before the printer starts, so the pages are recorded even when the print fails.
    ultima_stampa = pagine;
    PrintJob job(printer);
    QPagedPaintDevice& carta = job.device();
    QPainter p;
    bool stampate = p.begin(&carta);
    if (stampate) {
        QFont font = p.font();
        font.setPointSize(punti);
        p.setFont(font);
        p.setPen(Qt::black);
        // drawText places the baseline at y, so adding the ascent puts each text's top edge at
        // t.y.
        const int sopra = QFontMetrics(font, &carta).ascent();
        for (size_t i = 0; i < pagine.size(); ++i) {
            // A new page goes between pages, never before the first.
            if (i > 0) carta.newPage();
            for (const TestoPagina& t : pagine[i]) p.drawText(t.x, t.y + sopra, QString::fromStdString(t.testo));
        }
        stampate = p.end();
    }
    // Starts as the generic cause, so a failed begin or end reports that; job.finish is only
    // called when drawing succeeded.
    WriteFailure perche = WriteFailure::other;
    if (stampate && job.finish(&perche)) return true;
    segnala_stampa_non_riuscita(perche);
    return false;
}

const std::vector<PaginaStampa>& pagine_ultima_stampa() { return ultima_stampa; }
