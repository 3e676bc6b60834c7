/*
 * Draws the figure from a temporary "PN" record of the given kind and orientation at grid (0, 0)
 * through centred_preview. Zoom is held at level 2 only while the picture is made.
 */
#include "drawing/symbol_preview.h"

#include "sheet/globals.h"
#include "drawing/symbol_frame.h"
#include "model/simbolo.h"
#include "drawing/preview_extent.h"
#include "platform/canvas.h"

QImage figura_simbolo(const std::string& tipo, const std::string& orientamento, int larghezza, int altezza) {
    simbolo s;
    s.set_famiglia("PN");
    s.set_tipo(tipo);
    s.set_orientamento(orientamento);
    const LivelloZoomProvvisorio zoom(2);
    return centred_preview(larghezza, altezza, [&s](Canvas& c) { disegna_record_simbolo(c, s, 0, 0); });
}
