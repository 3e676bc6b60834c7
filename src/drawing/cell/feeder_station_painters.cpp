#include "drawing/cell/feeder_station_painters.h"

#include <vector>

#include "cell/conveyor_drive.h"
#include "drawing/cell/cell_pixels.h"
#include "drawing/cell/part_painters.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/colours.h"
#include "sheet/placement.h"

namespace {

bool corpo_valido(int k) {
    return k >= 1 && k < max_cilindri_3d;
}

// The screen points of three top-face corners of a body, unrounded.
struct FacciaSopra {
    punto a, b, c;
};
FacciaSopra faccia_sopra(const cilindro3D& corpo, punto (cilindro3D::*terzo)() const) {
    return {punto_sullo_schermo(corpo.get_vertice_9()), punto_sullo_schermo(corpo.get_vertice_10()),
            punto_sullo_schermo((corpo.*terzo)())};
}

// Fills the outline in `riempimento` with a black border.
void poligono(const std::vector<QPoint>& punti, const QColor& riempimento) {
    Canvas& c = sheet_canvas();
    c.pen.colour = Qt::black;
    c.brush.colour = riempimento;
    c.brush.style = BrushStyle::solid;
    c.polygon(punti);
}

// The arrow's fill: the piece colour while the pusher is out (and, for a rod that steps, at
// every odd step on its way), the feeder's otherwise. Without an actuator of that name the
// pusher counts as at rest. A colour name outside the table gives the body's fill for the feeder
// and the feeder's colour for the pieces.
QColor colore_freccia(const alimentatore& a) {
    const QColor proprio = colore_cella(a.get_colore()).value_or(colore_parte_3d);
    const QColor pezzo = colore_cella(a.get_colore_pezzo()).value_or(proprio);
    const int j = attuatore_di_trasporto(a.get_nome_attuatore());
    if (j == 0) return proprio;
    const int r = cilindri[static_cast<size_t>(j)].get_avanzamento_stelo();
    if (r == 7) return pezzo;
    if ((r == 1 || r == 3 || r == 5) && !attuatore_senza_attesa(j)) return pezzo;
    return proprio;
}

struct PuntoFaccia {
    double s, t; // s from P9 (0) to P10 (1), t from P10 (0) to P11 (1)
};
struct Freccia {
    const char* orientamento;
    PuntoFaccia punti[7]; // head base, tip, head base, then the shaft; the outline closes on the first
};
// "su" points towards P10 (the plan's -y), "giu" towards P9, "destra" towards P11 (+x).
const Freccia frecce[] = {
    {"su", {{0.5, 0.25}, {0.75, 0.5}, {0.5, 0.75}, {0.5, 0.625}, {0.25, 0.625}, {0.25, 0.375}, {0.5, 0.375}}},
    {"giu",
     {{0.5, 0.25}, {0.25, 0.5}, {0.5, 0.75}, {0.5, 0.625}, {0.75, 0.625}, {0.75, 0.375}, {0.5, 0.375}}},
    {"destra",
     {{0.25, 0.5}, {0.5, 0.75}, {0.75, 0.5}, {0.625, 0.5}, {0.625, 0.25}, {0.375, 0.25}, {0.375, 0.5}}},
    {"sinistra",
     {{0.25, 0.5}, {0.5, 0.25}, {0.75, 0.5}, {0.625, 0.5}, {0.625, 0.75}, {0.375, 0.75}, {0.375, 0.5}}},
};

} // namespace

void disegna_alimentatore_3d(int i) {
    if (i < 1 || i >= max_alimentatori) return;
    const QColor prima = colore_parte_3d;
    const alimentatore& a = alimentatori[static_cast<size_t>(i)];
    const bool in_posa = nuovo_alimentatore_da_posare == 1 && indice_alimentatore_da_posare == i;
    if (corpo_valido(a.get_indice_corpo()) && !a.get_nome().empty() && !in_posa) {
        imposta_colore_parte_3d(a.get_colore());
        disegna_corpo_alimentatore(a.get_indice_corpo(), i);
    }
    colore_parte_3d = prima;
}

void disegna_corpo_alimentatore(int k, int i) {
    if (!corpo_valido(k) || i < 1 || i >= max_alimentatori) return;
    disegna_cilindro_3d(cilindri_3d[static_cast<size_t>(k)], "disegna");
    disegna_freccia_alimentatore(k, i);
}

void disegna_freccia_alimentatore(int k, int i) {
    if (!corpo_valido(k) || i < 1 || i >= max_alimentatori) return;
    const alimentatore& a = alimentatori[static_cast<size_t>(i)];
    const QColor colore = colore_freccia(a);
    const FacciaSopra f = faccia_sopra(cilindri_3d[static_cast<size_t>(k)], &cilindro3D::get_vertice_11);
    for (const Freccia& freccia : frecce) {
        if (a.get_orientamento() != freccia.orientamento) continue;
        // P10 to P11 runs level on the screen in every view, so y takes no t term.
        std::vector<QPoint> punti;
        for (const PuntoFaccia& p : freccia.punti)
            punti.push_back(pixel_cella(f.a.get_x() + p.s * (f.b.get_x() - f.a.get_x()) +
                                            p.t * (f.c.get_x() - f.b.get_x()),
                                        f.a.get_y() + p.s * (f.b.get_y() - f.a.get_y())));
        punti.push_back(punti.front());
        poligono(punti, colore);
        return;
    }
}

void disegna_scaricatore_3d(int i) {
    if (i < 1 || i >= max_scaricatori) return;
    const QColor prima = colore_parte_3d;
    const scaricatore& s = scaricatori[static_cast<size_t>(i)];
    const bool in_posa = nuovo_scaricatore_da_posare == 1 && indice_scaricatore_da_posare == i;
    if (corpo_valido(s.get_indice_corpo()) && !in_posa) {
        imposta_colore_parte_3d(s.get_colore());
        disegna_corpo_scaricatore(s.get_indice_corpo());
    }
    colore_parte_3d = prima;
}

void disegna_corpo_scaricatore(int k) {
    if (!corpo_valido(k)) return;
    disegna_cilindro_3d(cilindri_3d[static_cast<size_t>(k)], "disegna");
    disegna_riquadro_scaricatore(k);
}

void disegna_riquadro_scaricatore(int k) {
    if (!corpo_valido(k)) return;
    const FacciaSopra f = faccia_sopra(cilindri_3d[static_cast<size_t>(k)], &cilindro3D::get_vertice_12);
    const double ax = f.a.get_x(), ay = f.a.get_y();
    const double verso_10 = f.b.get_x() - ax, verso_12 = f.c.get_x() - ax; // P9 to P10, P9 to P12
    const double alto = ay - f.b.get_y();
    const int y1 = intero_troncato(ay - alto / 8);
    const int y7 = intero_troncato(f.b.get_y() + alto / 8);
    const int x11 = intero_troncato(ax + verso_10 / 8 + verso_12 / 8);
    const int x71 = intero_troncato(ax + 7 * verso_10 / 8 + verso_12 / 8);
    const int x17 = intero_troncato(ax + verso_10 / 8 + 7 * verso_12 / 8);
    const int x77 = intero_troncato(ax + 7 * verso_10 / 8 + 7 * verso_12 / 8);
    // Two polygons that share the upright edge at x71, which stays outlined inside the panel.
    const QColor grigio = colour_from_tcolor(0x808080);
    poligono({{x11, y1}, {x71, y7}, {x71, y1}, {x11, y1}}, grigio);
    poligono({{x71, y7}, {x77, y7}, {x17, y1}, {x71, y1}, {x71, y7}}, grigio);
}
