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

// The largest zoom level at which the figure fits the picture with a pixel to spare each side.
int livello_che_entra(const logico& l, int larghezza, int altezza) {
    for (int livello = 6; livello > 1; --livello) {
        const PreviewZoom zoom(livello);
        scostamento_x = scostamento_y = 0;
        const QRect r = drawn_extent([&l](Canvas& c) { disegna(c, l); });
        if (r.width() <= larghezza - 2 && r.height() <= altezza - 2) return livello;
    }
    return 1;
}

} // namespace

QImage figura_logico(const std::string& tipo, const std::string& orientamento, int larghezza, int altezza,
                     int livello, int moduli) {
    logico l;
    l.set_presente(1);
    l.set_tipo(tipo);
    l.set_orientamento(orientamento);
    l.set_famiglia(moduli);
    if (livello < 1 || livello > 6) livello = livello_che_entra(l, larghezza, altezza);
    const PreviewZoom zoom(livello);
    return centred_preview(larghezza, altezza, [&l](Canvas& c) { disegna(c, l); });
}
