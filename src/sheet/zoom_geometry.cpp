/*
 * Maps zoom levels to the sheet sizes in globals.h through one table, steps free-text sizes along
 * a fixed ladder, and lays out valve symbol frame points. imposta_livello_zoom and
 * LivelloZoomProvvisorio both change livello_zoom and then rerun aggiorna_misure_zoom, so the
 * sizes keep up with the level. dimensione_al_livello walks one level at a time. At each step,
 * dimensione_dopo_passo_zoom decides whether a text keeps its entered size or moves one rung
 * through passo_scala_testi.
 */
#include "sheet/zoom_geometry.h"

#include <algorithm>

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
// Indexed by level, with row 0 as a filler so that level n reads zoom_sizes[n]. At every level the
// module is four grid steps, e.g. level 5 gives step 15 and module 60.
constexpr ZoomSizes zoom_sizes[7] = {
    {0, 0, 0, 0, 0},   {12, 3, 4, 4, 4},    {20, 5, 4, 4, 4},     {32, 8, 8, 8, 4},
    {40, 10, 8, 8, 4}, {60, 15, 10, 10, 6}, {80, 20, 15, 16, 15},
};

constexpr std::array<int, 11> scala_testi{8, 10, 12, 14, 18, 24, 26, 28, 36, 48, 72};

} // namespace

void aggiorna_misure_zoom() {
    // The guard also keeps the table index within 1..6.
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

int passo_griglia_del_livello(int livello) {
    return livello >= 1 && livello <= 6 ? zoom_sizes[livello].passo : 0;
}

int passo_scala_testi(int dimensione, int verso) {
    const auto it = std::find(scala_testi.begin(), scala_testi.end(), dimensione);
    if (it == scala_testi.end()) return dimensione;
    // For example, 14 with verso 1 moves from index 3 to 4 and gives 18; 72 with verso 1 reaches
    // index 11, past the end, so 72 stays.
    const auto pos = it - scala_testi.begin() + verso;
    if (pos < 0 || pos >= static_cast<long>(scala_testi.size())) return dimensione;
    return scala_testi[static_cast<size_t>(pos)];
}

int dimensione_dopo_passo_zoom(const labella& t, int dimensione, int livello, int verso) {
    // For example, a text entered at 12 on level 4 that is now at 12: a step up onto level 3 keeps
    // 12 because 3 ≤ 4, while a step onto level 5 gives 14.
    if (dimensione == t.get_dimensione_originale() &&
        (verso > 0 ? livello <= t.get_zoom_originale() : livello >= t.get_zoom_originale()))
        return dimensione;
    return passo_scala_testi(dimensione, verso);
}

int dimensione_al_livello(const labella& t, int da, int a) {
    int dimensione = t.get_dimensione();
    // Six levels: at most five steps, whatever `da` holds.
    for (int livello = da, n = 0; livello != a && n < 6; ++n) {
        const int verso = a > livello ? 1 : -1;
        livello += verso;
        dimensione = dimensione_dopo_passo_zoom(t, dimensione, livello, verso);
    }
    return dimensione;
}

// Only the level and the two scroll offsets are saved; the constructor leaves the offsets as they
// are, and the destructor restores all three and recomputes the sizes.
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
    // These are exact double comparisons, so only these literal values map to a digit; any other
    // factor gives "0".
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
    // The first six points are the corners of two module-wide cells side by side, and the next ten
    // lie on the top and bottom edges, one grid step in from the corners or at half a module. The
    // last two close a third cell at 3m. At level 3 with origin (0, 0), the top row holds (0,0),
    // (8,0), (24,0), (32,0), (40,0), (56,0), (64,0) and (96,0).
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
