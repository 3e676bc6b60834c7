#include "drawing/symbol_preview.h"

#include <QRect>

#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "drawing/symbol_frame.h"
#include "model/simbolo.h"
#include "drawing/preview_extent.h"
#include "platform/canvas.h"

namespace {

// The sheet geometry the painter reads, put back when the picture is done.
class ZoomProvvisorio {
  public:
    explicit ZoomProvvisorio(int livello) : livello_(livello_zoom), sx_(scostamento_x), sy_(scostamento_y) {
        livello_zoom = livello;
        aggiorna_misure_zoom();
    }
    ~ZoomProvvisorio() {
        livello_zoom = livello_;
        aggiorna_misure_zoom();
        scostamento_x = sx_;
        scostamento_y = sy_;
    }
    ZoomProvvisorio(const ZoomProvvisorio&) = delete;
    ZoomProvvisorio& operator=(const ZoomProvvisorio&) = delete;

  private:
    int livello_, sx_, sy_;
};

} // namespace

QImage figura_simbolo(const std::string& tipo, const std::string& orientamento, int larghezza, int altezza) {
    QImage img(larghezza, altezza, QImage::Format_RGB32);
    img.fill(colore_sfondo);
    simbolo s;
    s.set_famiglia("PN");
    s.set_tipo(tipo);
    s.set_orientamento(orientamento);
    const ZoomProvvisorio zoom(2);
    scostamento_x = scostamento_y = 0;
    const QRect r = drawn_extent([&s](Canvas& misura) { disegna_record_simbolo(misura, s, 0, 0); });
    if (r.isNull()) return img;
    scostamento_x = r.center().x() - larghezza / 2;
    scostamento_y = r.center().y() - altezza / 2;
    Canvas c(&img);
    c.pen.colour = colore_inattivo;
    c.brush.colour = colore_sfondo;
    disegna_record_simbolo(c, s, 0, 0);
    c.end_paint();
    return img;
}
