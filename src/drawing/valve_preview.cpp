/*
 * Renders a valve picture for a dialog using the sheet's own painters. A temporary record is
 * written into the last slot of valvole under a PrestitoSlot, which saves that slot, the zoom
 * level and the scroll offsets and restores them on scope exit. The valve is first drawn onto a
 * measuring canvas to find its extent. The scroll offsets are then set so that extent's centre
 * falls on the picture's centre, and the valve is drawn again into the image.
 */
#include "drawing/valve_preview.h"

#include <QRect>

#include "drawing/sheet_canvas.h"
#include "drawing/valve_symbol.h"
#include "drawing/valve_three_position.h"
#include "model/store.h"
#include "drawing/preview_extent.h"
#include "platform/canvas.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"

namespace {

// The painters draw a slot of `valvole`: the picture borrows the last one for the moment it draws
// and gives it back as it was, together with the sheet geometry the painters read.
constexpr int slot_prestato = max_valvole - 1;
class PrestitoSlot {
  public:
    // The zoom-derived sizes are recomputed after the level is set, so the painters size every
    // stroke for the preview level rather than the sheet's.
    explicit PrestitoSlot(int livello)
        : salvato_(valvole[slot_prestato]), livello_(livello_zoom), sx_(scostamento_x), sy_(scostamento_y) {
        livello_zoom = livello;
        aggiorna_misure_zoom();
    }
    // Restores the slot, then the level together with its sizes, then the offsets. This runs on
    // every return after construction, including the early one for an empty extent.
    ~PrestitoSlot() {
        valvole[slot_prestato] = salvato_;
        livello_zoom = livello_;
        aggiorna_misure_zoom();
        scostamento_x = sx_;
        scostamento_y = sy_;
    }
    PrestitoSlot(const PrestitoSlot&) = delete;
    PrestitoSlot& operator=(const PrestitoSlot&) = delete;

  private:
    valvola salvato_;
    int livello_, sx_, sy_;
};

void disegna(Canvas& c, int posizioni) {
    const SheetCanvasScope scope(c);
    c.pen.colour = colore_inattivo;
    c.brush.colour = colore_sfondo;
    // Three-position valves have their own painter, and every other count goes to the two-position
    // one.
    if (posizioni == 3)
        disegna_valvola_tre_posizioni(slot_prestato);
    else
        disegna_valvola(slot_prestato);
}

} // namespace

QImage figura_valvola(int vie, int posizioni, const std::string& tipo, const std::string& comando_sinistro,
                      const std::string& comando_destro, const std::string& orientamento, int larghezza,
                      int altezza, int livello) {
    QImage img(larghezza, altezza, QImage::Format_RGB32);
    img.fill(Qt::white);
    // Returns a blank picture before borrowing anything, so the globals are untouched.
    if (vie == 0 || orientamento.empty()) return img;
    const PrestitoSlot prestito(livello);
    valvola v;
    v.set_nome(" ");
    v.set_numero_vie(vie);
    v.set_numero_posizioni(posizioni);
    v.set_tipo(tipo);
    v.set_comando_sinistro(comando_sinistro);
    v.set_comando_destro(comando_destro);
    v.set_orientamento(orientamento);
    // The rest position "NO" draws the unswitched state.
    v.set_posizione("NO");
    valvole[slot_prestato] = v;
    // Zero offsets make the measured extent come out in unshifted sheet pixels.
    scostamento_x = scostamento_y = 0;
    const QRect r = drawn_extent([posizioni](Canvas& misura) { disegna(misura, posizioni); });
    if (r.isNull()) return img;
    // The painters subtract these offsets. With an extent centre of (150, 80) in a 200×100
    // picture, the offsets become (50, 30) and the centre lands at (100, 50).
    scostamento_x = r.center().x() - larghezza / 2;
    scostamento_y = r.center().y() - altezza / 2;
    Canvas c(&img);
    disegna(c, posizioni);
    c.end_paint();
    return img;
}
