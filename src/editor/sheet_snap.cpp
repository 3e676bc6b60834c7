/*
 * Rounds sheet pixel coordinates to the grid, finds where a waiting contact-like element lands,
 * stores a line's vertex extent and clears the work cell's selection. aggancia_alla_griglia and
 * aggancia_al_passo share one rounding helper. posa_su_terminale first truncates to the grid, then
 * adds the shifts, then rounds through aggancia_alla_griglia when snapping.
 */
#include "editor/sheet_snap.h"

#include "editor/selection_state.h"
#include "sheet/globals.h"
#include "model/store.h"

namespace {
// Rounds v to a multiple of s. Since v / s * s truncates toward zero, q >= v for a negative v, so
// negative values and exact multiples come back unchanged. With s = 10, 16 becomes 20 but 15
// becomes 10, because the remainder must exceed s / 2.
int al_multiplo(int v, int s) {
    if (s <= 0) return v;
    const int q = v / s * s;
    if (v <= q) return v;
    return v - q > s / 2 ? q + s : q;
}
} // namespace

int aggancia_alla_griglia(int v) {
    if (modo_snap != 0 && modo_snap != 1) return v;
    // With mode 1 and a step of 5 the multiple is 35, so 52 gives 35: the remainder 17 does not
    // exceed 35 / 2 = 17.
    return al_multiplo(v, modo_snap == 1 ? 7 * passo_griglia : passo_griglia);
}

int aggancia_al_passo(int v) {
    return al_multiplo(v, passo_griglia);
}

PuntoDiPosa posa_su_terminale(int l, int t, int w, int h, bool sotto, bool soggetto_snap, int giu) {
    const int g = passo_griglia;
    // This truncates rather than rounds: with a step of 10, 19 gives 10.
    const auto griglia = [g](int v) { return v / g * g; };
    const bool aggancia = modo_snap == 1 && soggetto_snap;
    PuntoDiPosa p{griglia(l), griglia(t)};
    if (sotto || !aggancia)
        p.x = griglia(l + w / 2);
    else
        p.y = griglia(t + h / 2);
    p.x += scostamento_x;
    p.y += scostamento_y;
    if (aggancia) {
        p.x = aggancia_alla_griglia(p.x);
        p.y = aggancia_alla_griglia(p.y);
    } else if (!sotto) {
        p.y += giu * g;
        p.x -= 3 * g;
    }
    return p;
}

void calcola_ingombro_linea(int i) {
    // Slot 0 and slots out of range are rejected before indexing.
    if (i < 1 || i >= max_linee) return;
    linea& l = linee[static_cast<size_t>(i)];
    if (l.get_presente() != 1) return;
    const IngombroLinea b = ingombro_vertici(tracciati[static_cast<size_t>(i)]);
    l.set_x_massimo(b.x_massimo);
    l.set_y_massimo(b.y_massimo);
    l.set_x_minimo(b.x_minimo);
    l.set_y_minimo(b.y_minimo);
}

void deseleziona_oggetti_cella() {
    deseleziona_robot();
    deseleziona_scaricatori();
    deseleziona_alimentatori();
    deseleziona_trasportatori_lineari();
    deseleziona_trasportatori_rotativi();
}
