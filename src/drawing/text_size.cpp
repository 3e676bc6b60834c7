/*
 * Moves free texts one rung up or down the size ladder. Each public call goes through zoom_step,
 * which sets a text's new size from its current size, the zoom level and the direction.
 * passo_testi_zoom applies a step to every present text.
 */
#include "drawing/text_size.h"
#include "drawing/tag.h"

#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "model/store.h"

namespace {
void zoom_step(int indice, int verso) {
    // Index 0 and indexes at or past max_testi are ignored.
    if (indice < 1 || indice >= max_testi) return;
    labella& t = testi[static_cast<size_t>(indice)];
    t.set_dimensione(dimensione_dopo_passo_zoom(t, t.get_dimensione(), livello_zoom, verso));
}
} // namespace

void ingrandisci_testo(int indice) {
    zoom_step(indice, 1);
}

void passo_testi_zoom() {
    if (zoom_tutto_in_corso == 1 || zoom_finestra_in_corso == 1) return;
    for (int i = 1; i < max_testi; ++i) {
        if (testi[static_cast<size_t>(i)].get_presente() != 1) continue;
        // Any verso_zoom other than "piu" shrinks the texts.
        if (tag_is(verso_zoom, "piu"))
            ingrandisci_testo(i);
        else
            riduci_testo(i);
    }
}

void riduci_testo(int indice) {
    zoom_step(indice, -1);
}
