#include "sheet/zoom_geometry.h"

#include "model/store.h"
#include "sheet/globals.h"

int posizione_scorrimento_or = 0;
int posizione_scorrimento_ve = 0;
int pagina_scorrimento = 40;

std::string verso_zoom;
u8 zoom_tutto_in_corso = 0;
u8 zoom_finestra_in_corso = 0;
std::array<QPoint, 18> punti_simbolo{};

namespace {

struct ZoomSizes {
    int modulo, passo, misura_1, misura_2, misura_3;
};
constexpr ZoomSizes zoom_sizes[7] = {
    {0, 0, 0, 0, 0},   {12, 3, 4, 4, 4},    {20, 5, 4, 4, 4},     {32, 8, 8, 8, 4},
    {40, 10, 8, 8, 4}, {60, 15, 10, 10, 6}, {80, 20, 15, 16, 15},
};

} // namespace

void aggiorna_misure_zoom() {
    if (livello_zoom < 1 || livello_zoom > 6) return;
    const ZoomSizes& z = zoom_sizes[livello_zoom];
    modulo_griglia = z.modulo;
    passo_griglia = z.passo;
    misura_zoom_1 = z.misura_1;
    misura_zoom_2 = z.misura_2;
    misura_zoom_3 = z.misura_3;
}

void imposta_livello_zoom(int livello) {
    if (livello < 1 || livello > 6) return;
    livello_zoom = livello;
    aggiorna_misure_zoom(); // the one table of zoom sizes
}

LivelloZoomProvvisorio::LivelloZoomProvvisorio(int livello)
    : livello_(livello_zoom), sx_(scostamento_x), sy_(scostamento_y) {
    livello_zoom = livello;
    aggiorna_misure_zoom();
}

LivelloZoomProvvisorio::~LivelloZoomProvvisorio() {
    livello_zoom = livello_;
    aggiorna_misure_zoom();
    scostamento_x = sx_;
    scostamento_y = sy_;
}

const char* testo_zoom_3d() {
    if (fattore_zoom_3d == 0.33) return "1";
    if (fattore_zoom_3d == 0.5) return "2";
    if (fattore_zoom_3d == 1.0) return "3";
    if (fattore_zoom_3d == 1.5) return "4";
    if (fattore_zoom_3d == 2.0) return "5";
    return "0";
}

void calcola_punti_simbolo(const std::string&, int x, int y) {
    const int m = modulo_griglia;
    const int s = passo_griglia;
    const int h = m / 2;
    punti_simbolo = {{
        {x, y},
        {x + m, y},
        {x + 2 * m, y},
        {x, y + m},
        {x + m, y + m},
        {x + 2 * m, y + m},
        {x + s, y},
        {x + m - s, y},
        {x + m + s, y},
        {x + 2 * m - s, y},
        {x + s, y + m},
        {x + h, y + m},
        {x + m - s, y + m},
        {x + m + s, y + m},
        {x + m + h, y + m},
        {x + 2 * m - s, y + m},
        {x + 3 * m, y},
        {x + 3 * m, y + m},
    }};
}
