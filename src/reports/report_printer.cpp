#include "reports/report_printer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/forms/modal.h"

namespace {

std::function<std::vector<std::string>()> elenco_stampanti;
std::vector<PaginaStampa> ultima_stampa;

std::vector<std::string> stampanti_di_sistema() {
    std::vector<std::string> nomi;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) nomi.push_back(n.toStdString());
    return nomi;
}

} // namespace

void imposta_elenco_stampanti(std::function<std::vector<std::string>()> elenco) {
    elenco_stampanti = std::move(elenco);
}

bool stampante_presente() { return !(elenco_stampanti ? elenco_stampanti() : stampanti_di_sistema()).empty(); }

QPrinter& stampante_report() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool scegli_stampante_report(QWidget* parent) {
    QPrintDialog dialogo(&stampante_report(), parent);
    dialogo.setObjectName("PrintDialog1");
    return show_modal(&dialogo) == QDialog::Accepted;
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
