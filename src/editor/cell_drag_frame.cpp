#include "editor/cell_drag_frame.h"

#include <cmath>

#include "cell/cell_numbers.h"
#include "document/load_services.h"
#include "drawing/cell/grid_3d.h"
#include "editor/editor_services.h"
#include "editor/picking_records.h"
#include "editor/sheet_snap.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

double origine_pianta_x = 0;
double origine_pianta_y = 0;
int punto_premuto_x = 0;
int punto_premuto_y = 0;

namespace {

// The grid line at or before a pixel, among the lines the 3D grid left when it was last drawn:
// the entry before the first one greater than it. A point before the first line takes the first
// line; past the last one the frame keeps its place.
bool linea_griglia(const std::array<int, posizioni_griglia>& linee, int v, int& risultato) {
    for (size_t i = 0; i < linee.size(); ++i) {
        if (linee[i] > v) {
            risultato = linee[i == 0 ? 0 : i - 1];
            return true;
        }
    }
    return false;
}

} // namespace

int scala_riquadro_3d(int pixel) {
    const double z = fattore_zoom_3d;
    if (z == 0.33) return pixel / 3;
    return intero_troncato(pixel * z);
}

void avvia_trascinamento_cella(punto r, int w, int h, int X, int Y) {
    const int g = passo_griglia;
    if (g <= 0) return;
    const double z = fattore_zoom_3d;
    const bool piano = z == 1.0;
    const int rx = intero_troncato(r.get_x()), ry = intero_troncato(r.get_y());
    int fx = 0, fy = 0;
    if (piano) {
        const int gx = rx / g, gy = ry / g;
        fx = (aggancia_alla_griglia(gx * g + 28 * g) + 7 * g) / g;
        fy = aggancia_alla_griglia(gy * g + 28 * g) / g;
        if (fx * g <= 280) fx -= 7;
        riquadro_selezione_x = fx * g;
        riquadro_selezione_y = fy * g;
    } else {
        fx = static_cast<int>((X - origine_pianta_x) / g);
        fy = static_cast<int>((Y - origine_pianta_y) / g);
        linea_griglia(posizioni_x_griglia, static_cast<int>((rx / g) * g + origine_pianta_x), riquadro_selezione_x);
        linea_griglia(posizioni_y_griglia, static_cast<int>((ry / g) * g + origine_pianta_y), riquadro_selezione_y);
        w = scala_riquadro_3d(w);
        h = scala_riquadro_3d(h);
    }
    riquadro_selezione_larghezza = w + 1;
    riquadro_selezione_altezza = h + 1;
    riquadro_selezione_visibile = 1;
    editor_services().set_cursor("mano");
    origine_trascinamento_x = fx * g;
    origine_trascinamento_y = fy * g;
    presa_x = X - fx * g;
    presa_y = Y - fy * g;
    punto_premuto_x = X / g;
    punto_premuto_y = Y / g;
    if (piano && fx * g == 224 && X >= 280) {
        origine_trascinamento_x = fx * g + 7 * g;
        presa_x = X - fx * g - 7 * g;
        punto_premuto_x = X / g + 7;
        riquadro_selezione_x += 7 * g;
    }
    // No option control keeps the keys while the device is held.
    document_services().focus_sheet();
}
