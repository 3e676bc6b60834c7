/*
 * Keeps the diagnosis marks in three parallel fixed arrays, one entry per slot, with a used flag
 * per slot. marca_punto turns sheet pixels into grid units, while removal and lookup take grid
 * units directly.
 */
#include "sheet/marked_points.h"

#include "sheet/globals.h"

std::array<int, max_punti_marcati> punti_marcati_x{};
std::array<int, max_punti_marcati> punti_marcati_y{};
std::array<u8, max_punti_marcati> punti_marcati_usati{};

namespace {
// A grid step of 0 maps every point to 0 instead of dividing by zero. Integer division truncates:
// x 37 at step 8 gives 4.
int in_griglia(int p) {
    return passo_griglia == 0 ? 0 : p / passo_griglia;
}
} // namespace

void marca_punto(int x, int y) {
    // A linear scan, so a freed slot is reused before any later one.
    for (size_t i = 0; i < max_punti_marcati; ++i) {
        if (punti_marcati_usati[i]) continue;
        punti_marcati_x[i] = in_griglia(x);
        punti_marcati_y[i] = in_griglia(y);
        punti_marcati_usati[i] = 1;
        return;
    }
}

void azzera_punti_marcati() {
    punti_marcati_x.fill(0);
    punti_marcati_y.fill(0);
    punti_marcati_usati.fill(0);
}

bool punti_marcati_presenti() {
    for (u8 u : punti_marcati_usati)
        if (u) return true;
    return false;
}

void togli_punto_marcato(int gx, int gy) {
    for (size_t i = 0; i < max_punti_marcati; ++i) {
        if (punti_marcati_usati[i] && punti_marcati_x[i] == gx && punti_marcati_y[i] == gy) {
            // The coordinates are cleared with the flag; queries test the flag first in any case.
            punti_marcati_x[i] = 0;
            punti_marcati_y[i] = 0;
            punti_marcati_usati[i] = 0;
            return;
        }
    }
}

bool punto_marcato_presente(int gx, int gy) {
    for (size_t i = 0; i < max_punti_marcati; ++i)
        if (punti_marcati_usati[i] && punti_marcati_x[i] == gx && punti_marcati_y[i] == gy) return true;
    return false;
}
