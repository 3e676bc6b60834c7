#include "reports/report_printer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "model/notify.h"
#include "model/store.h"

namespace {
constexpr int messaggio_cartella_non_scrivibile = 792;
std::vector<PaginaStampa> ultima_stampa;
} // namespace

QPrinter& stampante_report() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool choose_printer(QPrinter& printer, QWidget* parent) {
    return scegli_stampante(printer, parent, lingua_corrente == "Italiano",
                            [] { segnala_messaggio(messaggio_cartella_non_scrivibile); });
}

bool scegli_stampante_report(QWidget* parent) {
    return choose_printer(stampante_report(), parent);
}

bool stampa_pagine(QPrinter& printer, const std::vector<PaginaStampa>& pagine, int punti) {
    ultima_stampa = pagine;
    QPainter p;
    if (!p.begin(&printer)) return false;
    QFont font = p.font();
    font.setPointSize(punti);
    p.setFont(font);
    p.setPen(Qt::black);
    const int sopra = QFontMetrics(font, &printer).ascent();
    for (size_t i = 0; i < pagine.size(); ++i) {
        if (i > 0) printer.newPage();
        for (const TestoPagina& t : pagine[i]) p.drawText(t.x, t.y + sopra, QString::fromStdString(t.testo));
    }
    return p.end();
}

const std::vector<PaginaStampa>& pagine_ultima_stampa() { return ultima_stampa; }
