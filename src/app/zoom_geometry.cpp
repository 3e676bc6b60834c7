#include "app/zoom_geometry.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "sheet/globals.h"
#include "app/main_window.h"
#include "drawing/grid.h"
#include "drawing/redraw.h"
#include "model/store.h"

namespace {

struct ScrollGeometry {
    int pagina, massima;
};
constexpr ScrollGeometry scroll_geometry[7] = {
    {0, 0}, {100, 100}, {60, 40}, {40, 60}, {30, 70}, {20, 80}, {10, 90},
};

// The highest position the bar on screen lets the user reach. The sheet's scroll positions run
// from 0 to 100 with a thumb of `pagina`, whose far end reaches 100: its start reaches 101 - pagina.
int massimo_utente(int pagina) {
    return std::max(0, 101 - pagina);
}

int& posizione(Barra b) {
    return b == Barra::orizzontale ? posizione_scorrimento_or : posizione_scorrimento_ve;
}

QScrollBar* barra_schermo(Barra b) {
    if (!Form1) return nullptr;
    return b == Barra::orizzontale ? Form1->ScrollBar_or : Form1->ScrollBar_ve;
}

// Shows a position on the bar without running its handlers: code changes are handled by the
// callers, and only the user's scrolling reaches the bar's own handlers.
void rispecchia(Barra b) {
    QScrollBar* bar = barra_schermo(b);
    if (!bar) return;
    const QSignalBlocker block(bar);
    bar->setRange(0, massimo_utente(pagina_scorrimento));
    bar->setPageStep(pagina_scorrimento);
    bar->setValue(std::clamp(posizione(b), 0, bar->maximum()));
}

void imposta_senza_eventi(Barra b, int valore) {
    posizione(b) = valore;
    rispecchia(b);
}

} // namespace

void adatta_area_disegno() {
    if (TForm1* f = Form1) f->PaintBox1->resize(f->Width(), f->Height());
    aggiorna_misure_zoom();
    ridisegna_circuito();
}

void aggiorna_barre_scorrimento() {
    if (livello_zoom >= 1 && livello_zoom <= 6) {
        const ScrollGeometry& g = scroll_geometry[livello_zoom];
        pagina_scorrimento = g.pagina;
        posizione_massima_scorrimento = g.massima;
        for (Barra b : {Barra::orizzontale, Barra::verticale}) {
            // Runs inside the redraw, which already uses the new positions: no Change here.
            if (livello_zoom == 1)
                imposta_senza_eventi(b, 100);
            else if (posizione(b) > g.massima)
                imposta_senza_eventi(b, g.massima);
            else
                rispecchia(b);
        }
    }
    calcola_prima_colonna();
    calcola_prima_riga();
}

void imposta_posizione_barra(Barra b, int valore) {
    if (posizione(b) == valore) return;
    imposta_senza_eventi(b, valore);
    if (!Form1) return;
    if (b == Barra::orizzontale)
        Form1->ScrollBar_orChange();
    else
        Form1->ScrollBar_veChange();
}

StatoBarre stato_barre() {
    // Both bars share one page size in the sheet's count.
    return {pagina_scorrimento, pagina_scorrimento, posizione_scorrimento_or, posizione_scorrimento_ve,
            posizione_massima_scorrimento};
}

void ripristina_barre(const StatoBarre& s) {
    pagina_scorrimento = s.pagina_or; // one page size serves both bars
    imposta_senza_eventi(Barra::orizzontale, s.posizione_or);
    imposta_senza_eventi(Barra::verticale, s.posizione_ve);
    posizione_massima_scorrimento = s.limite;
}

void collega_barre_scorrimento() {
    TForm1* f = Form1;
    for (Barra b : {Barra::orizzontale, Barra::verticale}) {
        QScrollBar* bar = barra_schermo(b);
        rispecchia(b);
        QObject::connect(bar, &QScrollBar::valueChanged, bar, [f, b](int valore) {
            posizione(b) = valore;
            if (b == Barra::orizzontale)
                f->ScrollBar_orScroll();
            else
                f->ScrollBar_veScroll();
        });
    }
}

void TForm1::ScrollBar_orScroll() {
    aggiorna_barre_scorrimento();
    ridisegna_circuito();
    prendi_fuoco->setFocus();
}

void TForm1::ScrollBar_veScroll() {
    ScrollBar_orScroll();
}

void TForm1::ScrollBar_orChange() {
    ridisegna_circuito();
    prendi_fuoco->setFocus();
}

void TForm1::ScrollBar_veChange() {
    ScrollBar_orChange();
}
