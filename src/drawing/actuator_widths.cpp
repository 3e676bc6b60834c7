/*
 * Measures on the main window's canvas the name-based widths of cilindri entries. Each
 * index-taking measure gives 0 for an index outside 1 to max_cilindri - 1. The box half width
 * builds on the scaled half name width, and coil_box_half_width adds the contact-labelling rule
 * for vertical solenoids.
 */
#include "drawing/actuator_widths.h"

#include "sheet/globals.h"
#include "drawing/drawing_state.h"
#include "drawing/sheet_geometry.h"
#include "model/store.h"
#include "platform/canvas.h"

namespace {
const cilindro* record(int indice) {
    if (indice < 1 || indice >= max_cilindri) return nullptr;
    return &cilindri[static_cast<size_t>(indice)];
}
} // namespace

int larghezza_testo_finestra(const std::string& testo) {
    return window_canvas().text_width(testo);
}

int larghezza_nome_cilindro(int indice) {
    const cilindro* c = record(indice);
    return c ? larghezza_testo_finestra(c->get_nome()) : 0;
}

int meta_larghezza_nome_cilindro(int indice) {
    int meta = larghezza_nome_cilindro(indice) / 2;
    if (livello_zoom == 2) meta = truncate_toward_zero(meta * 0.85);
    if (livello_zoom == 1) meta = truncate_toward_zero(meta * 0.7);
    // Example with step 10: an 80-pixel name at zoom 2 halves to 40 and scales to 34, which passes
    // 30 and is kept.
    return meta > 3 * passo_griglia ? meta : 0;
}

int ingombro_simbolo_elettrico(int indice) {
    const cilindro* c = record(indice);
    if (!c) return 0;
    const int p = passo_griglia;
    if (tag_is(c->get_orientamento(), "sotto") && tag_is(c->get_tipo(), "quadro")) {
        const int w = larghezza_nome_cilindro(indice);
        // A vertical solenoid uses the full unscaled width: with a 60-pixel name and step 10 this
        // gives 30 + 25 = 55.
        return w < p ? 3 * p : truncate_toward_zero(w / 2 + 2.5 * p);
    }
    const int w = meta_larghezza_nome_cilindro(indice);
    return w != 0 ? w + 3 : 3 * p;
}

int coil_box_half_width(int indice) {
    const cilindro* c = record(indice);
    if (!c) return 0;
    if (tag_is(c->get_orientamento(), "sotto") && tag_is(c->get_tipo(), "quadro")) {
        if (tag_is(etichettatura_contatti, "iec")) return 3 * passo_griglia;
        if (!tag_is(etichettatura_contatti, "letterale")) return 0;
    }
    return ingombro_simbolo_elettrico(indice);
}
