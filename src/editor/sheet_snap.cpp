#include "editor/sheet_snap.h"

#include <algorithm>

#include "editor/selection_state.h"
#include "sheet/globals.h"
#include "model/store.h"

namespace {
int al_multiplo(int v, int s) {
    if (s <= 0) return v;
    const int q = v / s * s;
    if (v <= q) return v;
    return v - q > s / 2 ? q + s : q;
}
} // namespace

int aggancia_alla_griglia(int v) {
    if (modo_snap != 0 && modo_snap != 1) return v;
    return al_multiplo(v, modo_snap == 1 ? 7 * passo_griglia : passo_griglia);
}

int aggancia_al_passo(int v) {
    return al_multiplo(v, passo_griglia);
}

PuntoDiPosa posa_su_terminale(int l, int t, int w, int h, bool sotto, bool soggetto_snap, int giu) {
    const int g = passo_griglia;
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
    if (i < 1 || i >= max_linee) return;
    linea& l = linee[static_cast<size_t>(i)];
    if (l.get_presente() != 1) return;
    const tracciato& t = tracciati[static_cast<size_t>(i)];
    int x_min = t.get_x(1), x_max = x_min, y_min = t.get_y(1), y_max = y_min;
    const int n = std::min(t.get_numero_vertici(), max_vertici);
    for (int k = 2; k <= n; ++k) {
        x_min = std::min(x_min, t.get_x(k));
        x_max = std::max(x_max, t.get_x(k));
        y_min = std::min(y_min, t.get_y(k));
        y_max = std::max(y_max, t.get_y(k));
    }
    l.set_x_massimo(x_max);
    l.set_y_massimo(y_max);
    l.set_x_minimo(x_min);
    l.set_y_minimo(y_min);
}

void deseleziona_oggetti_cella() {
    deseleziona_robot();
    deseleziona_scaricatori();
    deseleziona_alimentatori();
    deseleziona_trasportatori_lineari();
    deseleziona_trasportatori_rotativi();
}
