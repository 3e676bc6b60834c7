/*
 * Renders one cylinder into a QImage by placing it in the last slot of the shared `cilindri` array
 * and running a sheet painter on that slot at zoom level 3. ProvaProvvisoria saves the slot, the
 * zoom level and both scroll offsets, and puts them back when the picture is done. The painter
 * runs twice: first to measure what it draws, then on the image with offsets that centre that
 * extent.
 */
#include "drawing/cylinder_preview.h"

#include <QRect>

#include "drawing/cylinder_symbols.h"
#include "model/store.h"
#include "drawing/preview_extent.h"
#include "platform/canvas.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"

namespace {

// The painter draws a slot of `cilindri`: the picture borrows the last one and puts it back,
// with the zoom and offsets the painter reads.
constexpr int slot_prova = max_cilindri - 1;

class ProvaProvvisoria {
  public:
    // Zoom level 3 is set before the measures are recomputed, so every preview uses that level's
    // sizes.
    ProvaProvvisoria() : vecchio_(cilindri[slot_prova]), livello_(livello_zoom), sx_(scostamento_x), sy_(scostamento_y) {
        livello_zoom = 3;
        aggiorna_misure_zoom();
    }
    ~ProvaProvvisoria() {
        cilindri[slot_prova] = vecchio_;
        livello_zoom = livello_;
        aggiorna_misure_zoom();
        scostamento_x = sx_;
        scostamento_y = sy_;
    }
    ProvaProvvisoria(const ProvaProvvisoria&) = delete;
    ProvaProvvisoria& operator=(const ProvaProvvisoria&) = delete;

  private:
    cilindro vecchio_;
    int livello_, sx_, sy_;
};

} // namespace

QImage figura_cilindro(const FiguraCilindro& f, int larghezza, int altezza) {
    cilindro c;
    c.set_nome("anteprima");
    c.set_tipo(f.tipo);
    c.set_orientamento(f.orientamento);
    c.set_stato_stelo("dentro");
    c.set_sensore_1_presente(f.sensori[0] ? 1 : 0);
    c.set_sensore_2_presente(f.sensori[1] ? 1 : 0);
    c.set_sensore_3_presente(f.sensori[2] ? 1 : 0);
    c.set_tipo_sensori(f.sensori_elettrici ? "elettrico" : "pneumatico");
    return figura_elemento_cilindri(c, larghezza, altezza, disegna_cilindro);
}

QImage figura_elemento_cilindri(const cilindro& c, int larghezza, int altezza, void (*disegna)(Canvas&, int)) {
    QImage img(larghezza, altezza, QImage::Format_RGB32);
    img.fill(colore_sfondo);
    const ProvaProvvisoria prova;
    cilindri[slot_prova] = c;
    scostamento_x = scostamento_y = 0;
    const QRect r = drawn_extent([disegna](Canvas& misura) { disegna(misura, slot_prova); });
    if (r.isNull()) return img;
    // Centres the extent: if it is centred at x 300 in a 200-wide image, the offset becomes 200
    // and the figure's centre lands at 100.
    scostamento_x = r.center().x() - larghezza / 2;
    scostamento_y = r.center().y() - altezza / 2;
    Canvas tela(&img);
    tela.pen.colour = colore_inattivo;
    tela.brush.colour = colore_sfondo;
    disegna(tela, slot_prova);
    tela.end_paint();
    return img;
}
