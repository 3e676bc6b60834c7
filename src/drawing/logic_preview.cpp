/*
 * Builds a present logic element of the given kind, orientation and module count and draws it with
 * the sheet's figure painter into a centred picture.
 */
#include "drawing/logic_preview.h"

#include "drawing/logic_figures.h"
#include "drawing/preview_extent.h"
#include "model/logico.h"
#include "platform/canvas.h"
#include "sheet/globals.h"

namespace {

void disegna(Canvas& c, const logico& l) {
    disegna_figura_logico(c, l, -scostamento_x, -scostamento_y);
}

} // namespace

QImage figura_logico(const std::string& tipo, const std::string& orientamento, int larghezza, int altezza,
                     int livello, int moduli) {
    logico l;
    l.set_presente(1);
    l.set_tipo(tipo);
    l.set_orientamento(orientamento);
    l.set_famiglia(moduli);
    // Any level outside 1..6, 0 included, means the largest level at which the figure fits.
    if (livello < 1 || livello > 6)
        livello = fitting_zoom(larghezza, altezza, [&l](Canvas& c) { disegna(c, l); });
    const LivelloZoomProvvisorio zoom(livello);
    return centred_preview(larghezza, altezza, [&l](Canvas& c) { disegna(c, l); });
}
