#include "drawing/cell/grid_3d.h"

#include <cmath>

#include "cell/cell_numbers.h"
#include "cell/projection.h"
#include "drawing/drawing_state.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/window_size.h"
#include "sheet/globals.h"

namespace {

void linea(Canvas& c, int x1, int y1, int x2, int y2) {
    c.move_to(x1, y1);
    c.line_to(x2, y2);
}

// One family of parallel lines, each given by one pixel coordinate. At factor 1 they stand a
// module apart from `primo`; the zoom scales them about `centro` as it scales the cell, so they
// keep to the module corners at every factor and window size. Each line from `da` to `fino` is
// drawn once: at the smallest factors several fall on one pixel.
template <typename Disegna>
void linee(double primo, double modulo, double centro, int da, int fino, Disegna disegna) {
    const double f = fattore_zoom_3d;
    // From the line at or before the one the zoom shows at `da`.
    double k = std::floor((centro + (da - centro) / f - primo) / modulo);
    for (int ultimo = da - 1;; ++k) {
        const int v = intero_troncato(centro + f * (primo + k * modulo - centro));
        if (v > fino) return;
        if (v < da || v == ultimo) continue;
        disegna(v);
        ultimo = v;
    }
}

void griglia_assiale(Canvas& c, int modulo, punto centro, int w, int h) {
    linee(0, modulo, centro.get_y(), 0, h, [&](int y) { linea(c, 0, y, w, y); });
    linee(0, modulo, centro.get_x(), 0, w, [&](int x) { linea(c, x, 0, x, h); });
}

// The floor seen obliquely: lines across through the rows of module corners, and receding lines
// through the corners along which x + y stays the same.
void griglia_obliqua(Canvas& c, int modulo, punto centro, int w, int h) {
    // Only the five steps of the zoom commands have an oblique grid.
    const double f = fattore_zoom_3d;
    if (f != 0.33 && f != 0.5 && f != 1 && f != 1.5 && f != 2) return;
    const int primo_y = intero_troncato(proietta_punto_3d(0, 0, punto(0, modulo + 21, 0)).get_y());
    const int primo_x = modulo + 20;
    // At factor 1 the grid starts a module in from the top left, as it always has; zoomed, it
    // fills the picture.
    const bool da_bordo = f != 1;
    linee(primo_y, fattore_profondita_3d * modulo, centro.get_y(), da_bordo ? 0 : primo_y, h - 1,
          [&](int y) { linea(c, 0, y, w, y); });
    // The receding lines run down to the main window's height.
    const int fondo = main_window_size().height();
    linee(primo_x, modulo, centro.get_x() + centro.get_y(), da_bordo ? 0 : primo_x, 2 * w,
          [&](int x) { linea(c, x, 0, x - fondo, fondo); });
}

} // namespace

void disegna_griglia_3d(const QColor&, const QColor&, const std::string&) {
    Canvas& c = sheet_canvas();
    c.pen.colour = colore_contrasto_3d;
    const int p = passo_griglia;
    if (p <= 0) return;
    const int w = picture_width(), h = picture_height();
    if (direzione_vista == "3d")
        griglia_obliqua(c, 7 * p, centro_zoom_3d(), w, h);
    else
        griglia_assiale(c, 7 * p, centro_zoom_3d(), w, h);
}
