// The reference grid: a frame with numbered columns along its top and bottom bands and lettered
// rows along its left and right bands, near the top-left corner of the sheet.
#include <QColor>
#include <string>

#include "drawing/element_painters.h"
#include "drawing/reference_grid.h"
#include "drawing/sheet_canvas.h"
#include "drawing/sheet_geometry.h"
#include "platform/canvas.h"
#include "sheet/globals.h"

namespace {

// Per zoom level: shift left and down (grid steps), the frame's widening at level 2, the drop of
// the column numbers and the nudge of the row letters (pixels), the label font size (0 = keep).
struct MisureGriglia {
    int sinistra, giu, e, v, n, carattere;
};
constexpr MisureGriglia misure[] = {
    {2, 5, 0, 0, 1, 1}, {0, 7, 1, 1, 0, 6}, {0, 0, 0, 2, 1, 8}, {0, 0, 0, 3, 2, 0}, {0, 0, 0, 7, 4, 0}, {0, 0, 0, 12, 7, 0},
};

void tratto(Canvas& c, double x1, double y1, double x2, double y2) {
    c.move_to(truncate_toward_zero(x1), truncate_toward_zero(y1));
    c.line_to(truncate_toward_zero(x2), truncate_toward_zero(y2));
}

} // namespace

std::string lettera_riga(int i) {
    static const std::string lettere = "ABCDEFGHLMNPQRSTUVZWXY";
    if (i < 1 || i > static_cast<int>(lettere.size())) return "";
    return lettere.substr(static_cast<size_t>(i - 1), 1);
}

void disegna_griglia_riferimento() {
    if (passo_griglia <= 0) return;
    const int livello = livello_zoom < 1 ? 1 : livello_zoom > 6 ? 6 : livello_zoom;
    const MisureGriglia& m = misure[livello - 1];
    Canvas& c = sheet_canvas();
    const QColor penna = c.pen.colour;
    const int dimensione = c.font.size;
    const std::string carattere = c.font.name;
    c.pen.colour = Qt::black;
    c.font.name = "Arial";
    if (m.carattere != 0) c.font.size = m.carattere;

    const double P = passo_griglia;
    const int C = colonne_griglia_riferimento, R = righe_griglia_riferimento;
    const double X0 = 2 * P - m.sinistra * P - scostamento_x;
    const double Y0 = 5 * P + m.giu * P - scostamento_y;
    const double XR = X0 + 3 * P + 7 * P * C;
    const double YB = Y0 + 4 * P + 7 * P * R + m.e;
    const double alto = Y0 - m.e;
    const double fondo_interno = Y0 + 2 * P + 7 * P * R; // top of the bottom band
    const double destra_interna = X0 + P + 7 * P * C;   // left of the right band

    tratto(c, X0, alto, XR, alto);
    c.line_to(truncate_toward_zero(XR), truncate_toward_zero(YB));
    c.line_to(truncate_toward_zero(X0), truncate_toward_zero(YB));
    c.line_to(truncate_toward_zero(X0), truncate_toward_zero(alto));
    tratto(c, X0, Y0 + 2 * P, XR, Y0 + 2 * P);
    tratto(c, XR, fondo_interno, X0, fondo_interno);
    tratto(c, X0 + 2 * P, Y0, X0 + 2 * P, YB);
    tratto(c, destra_interna, Y0, destra_interna, YB);

    for (int i = 1; i <= C; ++i) {
        if (i < C) {
            const double x = X0 + 1.5 * P + 7 * P * i;
            tratto(c, x, Y0, x, Y0 + 2 * P);
            tratto(c, x, fondo_interno, x, YB);
        }
        const double x = X0 - (i >= 10 ? 2.5 : 2) * P + 7 * P * i;
        c.text_out(truncate_toward_zero(x), truncate_toward_zero(Y0 + m.v - m.e), std::to_string(i));
        c.text_out(truncate_toward_zero(x), truncate_toward_zero(fondo_interno + m.v), std::to_string(i));
    }
    for (int i = 1; i <= R; ++i) {
        if (i < R) {
            const double y = Y0 + 2 * P + 7 * P * i;
            tratto(c, X0, y, X0 + 2 * P, y);
            tratto(c, destra_interna, y, XR, y);
        }
        const int y = truncate_toward_zero(Y0 - 2.5 * P + 7 * P * i + m.n);
        c.text_out(truncate_toward_zero(X0 + 0.5 * P + m.n), y, lettera_riga(i));
        c.text_out(truncate_toward_zero(X0 + 1.5 * P + 7 * P * C + m.n), y, lettera_riga(i));
    }

    c.pen.colour = penna;
    c.font.size = dimensione;
    c.font.name = carattere;
}
