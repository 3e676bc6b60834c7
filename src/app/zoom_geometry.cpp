#include "app/zoom_geometry.h"

#include <QScrollBar>

#include "app/globals.h"
#include "app/main_window.h"
#include "drawing/redraw.h"
#include "model/store.h"

namespace {

struct ZoomSizes {
    int modulo, passo, misura_1, misura_2, misura_3;
};
constexpr ZoomSizes zoom_sizes[7] = {
    {0, 0, 0, 0, 0},   {12, 3, 4, 4, 4},    {20, 5, 4, 4, 4},     {32, 8, 8, 8, 4},
    {40, 10, 8, 8, 4}, {60, 15, 10, 10, 6}, {80, 20, 15, 16, 15},
};

struct ScrollGeometry {
    int page, massima, divisore;
};
constexpr ScrollGeometry scroll_geometry[7] = {
    {0, 0, 1}, {100, 100, 1}, {60, 40, 40}, {40, 60, 60}, {30, 70, 70}, {20, 80, 80}, {10, 90, 90},
};

// The offsets follow the scroll positions in whole grid steps; the sheet is a third of the
// window's size in grid units.
void calcola_scostamenti() {
    if (livello_zoom == 0) livello_zoom = 3;
    if (livello_zoom < 1 || livello_zoom > 6) return;
    TForm1* f = Form1;
    if (livello_zoom == 1) {
        scostamento_x = scostamento_y = passo_griglia;
        return;
    }
    const int d = scroll_geometry[livello_zoom].divisore;
    const int w = f->Width(), h = f->Height();
    scostamento_x = (f->ScrollBar_or->value() * (w / 3 - w / passo_griglia)) / d * passo_griglia;
    scostamento_y = (f->ScrollBar_ve->value() * (h / 3 - h / passo_griglia)) / d * passo_griglia;
}

} // namespace

void aggiorna_misure_zoom() {
    if (livello_zoom < 1 || livello_zoom > 6) return;
    const ZoomSizes& z = zoom_sizes[livello_zoom];
    modulo_griglia = z.modulo;
    passo_griglia = z.passo;
    misura_zoom_1 = z.misura_1;
    misura_zoom_2 = z.misura_2;
    misura_zoom_3 = z.misura_3;
}

void adatta_area_disegno() {
    TForm1* f = Form1;
    f->PaintBox1->resize(f->Width(), f->Height());
    aggiorna_misure_zoom();
    ridisegna_circuito();
}

void aggiorna_barre_scorrimento() {
    TForm1* f = Form1;
    if (livello_zoom >= 1 && livello_zoom <= 6) {
        const ScrollGeometry& g = scroll_geometry[livello_zoom];
        posizione_massima_scorrimento = g.massima;
        for (QScrollBar* bar : {f->ScrollBar_or, f->ScrollBar_ve}) {
            bar->setPageStep(g.page);
            if (livello_zoom == 1)
                bar->setValue(100);
            else if (bar->value() > g.massima)
                bar->setValue(g.massima);
        }
    }
    calcola_scostamenti();
}

const char* testo_zoom_3d() {
    if (fattore_zoom_3d == 0.33) return "1";
    if (fattore_zoom_3d == 0.5) return "2";
    if (fattore_zoom_3d == 1.0) return "3";
    if (fattore_zoom_3d == 1.5) return "4";
    if (fattore_zoom_3d == 2.0) return "5";
    return "0";
}
