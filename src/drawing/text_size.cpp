#include "drawing/text_size.h"
#include "drawing/tag.h"

#include <algorithm>
#include <array>

#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "model/store.h"

namespace {
constexpr std::array<int, 11> scala{8, 10, 12, 14, 18, 24, 26, 28, 36, 48, 72};

void ladder_step(int indice, int verso) {
    if (indice < 1 || indice >= max_testi) return;
    labella& t = testi[static_cast<size_t>(indice)];
    const auto it = std::find(scala.begin(), scala.end(), t.get_dimensione());
    if (it == scala.end()) return; // a size off the ladder stays
    const auto pos = it - scala.begin() + verso;
    if (pos < 0 || pos >= static_cast<long>(scala.size())) return;
    t.set_dimensione(scala[static_cast<size_t>(pos)]);
}
} // namespace

void ingrandisci_testo(int indice) {
    if (indice < 1 || indice >= max_testi) return;
    const labella& t = testi[static_cast<size_t>(indice)];
    if (t.get_dimensione() == t.get_dimensione_originale() && livello_zoom <= t.get_zoom_originale()) return;
    ladder_step(indice, 1);
}

void passo_testi_zoom() {
    if (zoom_tutto_in_corso == 1 || zoom_finestra_in_corso == 1) return;
    for (int i = 1; i < max_testi; ++i) {
        if (testi[static_cast<size_t>(i)].get_presente() != 1) continue;
        if (tag_is(verso_zoom, "piu"))
            ingrandisci_testo(i);
        else
            riduci_testo(i);
    }
}

void riduci_testo(int indice) {
    if (indice < 1 || indice >= max_testi) return;
    const labella& t = testi[static_cast<size_t>(indice)];
    if (t.get_dimensione() == t.get_dimensione_originale() && livello_zoom >= t.get_zoom_originale()) return;
    ladder_step(indice, -1);
}
