#include "app/zoom.h"

#include "app/globals.h"

std::array<QPoint, 18> punti_simbolo {};
u8 zoom_testi_in_attesa = 0;
std::string verso_zoom;
u8 zoom_tutto_in_corso = 0;
u8 zoom_finestra_in_corso = 0;

namespace {
struct MisureZoom {
    int passo, modulo, m1, m2, m3;
};
constexpr std::array<MisureZoom, 6> tabella_zoom {{
    {3, 12, 4, 4, 4},
    {5, 20, 4, 4, 4},
    {8, 32, 8, 8, 4},
    {10, 40, 8, 8, 4},
    {15, 60, 10, 10, 6},
    {20, 80, 15, 16, 15},
}};
} // namespace

void aggiorna_misure_zoom() {
    if (livello_zoom < 1 || livello_zoom > 6) return;
    const MisureZoom& m = tabella_zoom[static_cast<size_t>(livello_zoom - 1)];
    passo_griglia = m.passo;
    modulo_griglia = m.modulo;
    misura_zoom_1 = m.m1;
    misura_zoom_2 = m.m2;
    misura_zoom_3 = m.m3;
}

void calcola_punti_simbolo(const std::string&, int x, int y) {
    const int m = modulo_griglia;
    const int s = passo_griglia;
    const int h = m / 2;
    punti_simbolo = {{
        {x, y}, {x + m, y}, {x + 2 * m, y},
        {x, y + m}, {x + m, y + m}, {x + 2 * m, y + m},
        {x + s, y}, {x + m - s, y}, {x + m + s, y}, {x + 2 * m - s, y},
        {x + s, y + m}, {x + h, y + m}, {x + m - s, y + m}, {x + m + s, y + m},
        {x + m + h, y + m}, {x + 2 * m - s, y + m},
        {x + 3 * m, y}, {x + 3 * m, y + m},
    }};
}
