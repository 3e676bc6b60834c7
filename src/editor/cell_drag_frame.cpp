#include "editor/cell_drag_frame.h"

#include <cmath>

#include "cell/cell_numbers.h"
#include "cell/projection.h"
#include "document/load_services.h"
#include "editor/editor_services.h"
#include "editor/picking_records.h"
#include "editor/sheet_snap.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

int scala_riquadro_3d(int pixel) {
    const double z = fattore_zoom_3d;
    return z == 1.0 ? pixel : static_cast<int>(std::lround(pixel * z));
}

int lato_riquadro_3d(int pixel) {
    return scala_riquadro_3d(pixel) + 1;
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
        // The frame goes over the device where the zoomed plan draws it.
        const punto o = punto_sullo_schermo(punto(0, 0, 0));
        riquadro_selezione_x = static_cast<int>(std::lround(o.get_x() + z * rx));
        riquadro_selezione_y = static_cast<int>(std::lround(o.get_y() + z * (ry - 7 * g)));
        // The drag goes by whole grid steps: it starts from the step nearest the frame, so the
        // frame keeps to the device under the pointer.
        fx = static_cast<int>(std::lround(static_cast<double>(riquadro_selezione_x) / g));
        fy = static_cast<int>(std::lround(static_cast<double>(riquadro_selezione_y) / g));
    }
    riquadro_selezione_larghezza = lato_riquadro_3d(w);
    riquadro_selezione_altezza = lato_riquadro_3d(h);
    riquadro_selezione_visibile = 1;
    editor_services().set_cursor("mano");
    origine_trascinamento_x = fx * g;
    origine_trascinamento_y = fy * g;
    presa_x = X - fx * g;
    presa_y = Y - fy * g;
    if (piano && fx * g == 224 && X >= 280) {
        origine_trascinamento_x = fx * g + 7 * g;
        presa_x = X - fx * g - 7 * g;
        riquadro_selezione_x += 7 * g;
    }
    // No option control keeps the keys while the device is held.
    document_services().focus_sheet();
}
