#include "app/print_circuit.h"

#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <array>
#include <cmath>

#include "sheet/globals.h"
#include "app/heading_dialog.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/startup.h"
#include "document/containers.h"
#include "drawing/redraw.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "app/run_panels.h"
#include "reports/report_printer.h"
#include "simulation/control/run_control.h"

u8 stampa_gia_eseguita = 0;
std::string modo_intestazione = "testo";

namespace {

constexpr int messaggio_nessuna_stampante = 280;
// The heading dialog's picture of the sheet leaves out the rows the status bar took on screen.
constexpr int righe_tagliate = 70;

std::vector<CanvasOp> ultima_stampa;

// The window as paper while it lives: no bars, no rulers, no panels, white background and black
// pens, the sheet redrawn so. Whatever it changed is put back when it ends, however printing ends.
class PaperState {
  public:
    PaperState()
        : sfondo_(colore_sfondo), sfondo_3d_(colore_sfondo_3d), inattivo_(colore_inattivo),
          righelli_(righelli_visibili), disposizioni_(!Form1->disposizioni->isHidden()) {
        TForm1* f = Form1;
        for (QWidget* w : bars()) w->hide();
        f->disposizioni->hide();
        colore_sfondo = Qt::white;
        colore_sfondo_3d = Qt::white;
        colore_inattivo = Qt::black;
        righelli_visibili = 0;
        nascondi_pannelli_componenti();
        ridisegna_circuito();
    }

    ~PaperState() {
        TForm1* f = Form1;
        for (QWidget* w : bars()) w->show();
        righelli_visibili = righelli_;
        colore_sfondo = sfondo_;
        colore_inattivo = inattivo_;
        colore_sfondo_3d = sfondo_3d_;
        ripristina_pannelli_componenti();
        if (disposizioni_) {
            f->disposizioni->show();
            f->disposizioni->raise();
        }
    }

    PaperState(const PaperState&) = delete;
    PaperState& operator=(const PaperState&) = delete;

  private:
    static std::array<QWidget*, 4> bars() {
        TForm1* f = Form1;
        return {f->CoolBar1, f->StatusBar1, f->ScrollBar_or, f->ScrollBar_ve};
    }

    QColor sfondo_, sfondo_3d_, inattivo_;
    u8 righelli_;
    bool disposizioni_;
};

// The picture of the sheet as the window shows it, from the client's top row, as wide as the sheet
// and 70 rows shorter.
QImage immagine_foglio() {
    TForm1* f = Form1;
    const int larghezza = f->PaintBox1->width();
    const int altezza = f->PaintBox1->height() - righe_tagliate;
    if (larghezza <= 0 || altezza <= 0) return {};
    f->image_canvas.end_paint(); // the picture brought up to what was drawn
    return f->Image1.copy(0, scarto_verticale, larghezza, altezza);
}

// False when the page did not reach the printer or its PDF file; `perche` then says why where the
// file's write knows it.
bool stampa_pagina(QPrinter& printer, WriteFailure& perche) {
    PrintJob job(printer);
    const QRect pagina = printer.pageLayout().paintRectPixels(printer.resolution());
    const int pw = pagina.width(), ph = pagina.height();
    const int h = unita_intestazione(ph);

    Canvas carta;
    carta.set_recording(true);
    carta.set_device(&job.device()); // starts the print job at the first drawing call
    carta.font = CanvasFont {"MS Sans Serif", 8, false, false, false, Qt::black};
    carta.brush = CanvasBrush {Qt::white, BrushStyle::clear};

    Tdisponibile* d = disponibile;
    if (d->file_name->isChecked())
        modo_intestazione = "file";
    else if (d->file_path->isChecked())
        modo_intestazione = "path";
    else if (d->niente->isChecked())
        modo_intestazione = "niente";
    else if (d->personalizza->isChecked())
        modo_intestazione = "testo";
    if (modo_intestazione != "niente")
        carta.text_out(15, 2 * h, testo_intestazione(modo_intestazione, d->titolo->text().toStdString()));

    const QImage foglio = immagine_foglio();
    if (!foglio.isNull()) {
        const int altezza = altezza_immagine_stampata(pw, h, foglio.width(), foglio.height());
        carta.stretch_draw(20, 3 * h, 20 + pw - 10, 3 * h + altezza, foglio);
    }
    carta.end_paint(); // ends the page
    ultima_stampa = carta.ops();
    return job.finish(&perche); // the page goes to the printer, or the PDF file is written
}

} // namespace

int unita_intestazione(int altezza_pagina) {
    // ceil(PH x 7 / 500) - 1: one less when PH x 1.4 / 100 is a whole number.
    if (altezza_pagina <= 0) return 0;
    return (altezza_pagina * 7 + 499) / 500 - 1;
}

int altezza_immagine_stampata(int larghezza_pagina, int h, int picture_width, int picture_height) {
    if (picture_width <= 0) return 3 * h;
    const float r = static_cast<float>(picture_height * 100.0 / picture_width);
    const float q = static_cast<float>((larghezza_pagina - 10) * static_cast<double>(r));
    const float s = static_cast<float>(static_cast<double>(q) * 0.01);
    return static_cast<int>(3 * h + static_cast<double>(s));
}

std::string testo_intestazione(const std::string& modo, const std::string& testo_personale) {
    if (modo == "niente") return {};
    if (modo == "testo") return "    " + testo_personale;
    const std::string& nome = copia.nome_attrezzatura;
    const bool it = lingua_corrente == "Italiano";
    if (nome.empty()) return it ? "    File: nessun nome" : "    File: no name";
    if (modo == "path") return (it ? "    Percorso: " : "    Path: ") + nome;
    // The name's part after its last separator; both kinds are separators in stored names.
    const size_t barra = nome.find_last_of("\\/");
    return "    File: " + (barra == std::string::npos ? nome : nome.substr(barra + 1));
}

QPrinter& stampante_circuito() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

const std::vector<CanvasOp>& operazioni_ultima_stampa() { return ultima_stampa; }

void comando_stampa() {
    if (!stampante_presente()) {
        mostra_messaggio(lingua_corrente, messaggio_nessuna_stampante);
        return;
    }
    show_modal(disponibile);
}

void stampa_circuito() {
    TForm1* f = Form1;
    stampa_in_corso = 1;
    disponibile->hide();
    bool stampata = true;
    WriteFailure perche = WriteFailure::other;
    {
        const PaperState carta;
        QPrinter& printer = stampante_circuito();
        if (choose_printer(printer, f)) stampata = stampa_pagina(printer, perche);

        f->update();
        stampa_gia_eseguita = 1;
    }
    stampa_in_corso = 0;
    ridisegna_circuito();
    if (!stampata) segnala_stampa_non_riuscita(perche);
    f->prendi_fuoco->setFocus();
}

void TForm1::b_printClick() { comando_stampa(); }
void TForm1::PrintClick() { comando_stampa(); }
