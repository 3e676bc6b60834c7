/*
 * Lays a rotary table's octagonal prism into its piastre slot. The shared helper rebuilds both
 * outlines and the axis points from a plan centre. The two entry points differ only in where that
 * centre comes from: a given point, or the stored punto_4 shifted by (dx, dy).
 */
#include "cell/rotary_table_geometry.h"

#include <cmath>

#include "cell/point_rotations.h"
#include "model/store.h"

namespace {

constexpr int lati_piastra = 8;

void ricostruisci(piastra& t, double cx, double cy) {
    const double a = t.get_dimensione_1(), h = t.get_dimensione_2();
    t.set_dati_riferimento(punto(0, 0, 0), a, h, "Z", "C2");
    t.set_x(cx);
    t.set_y(cy);
    t.set_z(0);
    t.set_quota_z(0);
    double theta = 2 * pi_greco / (2 * lati_piastra);
    // The corner distance that puts every flat side at dimensione_1. A side's midpoint lies half a
    // 45-degree step from a corner, so the distance is a / cos(22.5°); for example, a = 100 gives
    // about 108.2.
    const double raggio = a / std::cos(theta);
    for (int i = 0; i < lati_piastra; ++i) {
        const double x = cx + raggio * std::sin(theta), y = cy + raggio * std::cos(theta);
        t.set_contorno_3(punto(x, y, h), i);
        t.set_contorno_4(punto(x, y, 0), i);
        theta += 2 * pi_greco / lati_piastra;
    }
    t.set_punto_4(punto(cx, cy, 0));
    t.set_punto_5(punto(cx, cy, 1));
}

} // namespace

void costruisci_trasportatore_rotativo_3d(int k, int x, int y) {
    piastra* t = piastra_slot(k);
    if (!t) return;
    const std::string lato = t->get_lato();
    if (lato != "uno" && lato != "due") return;
    ricostruisci(*t, x, y);
    if (lato == "uno") t->set_quota(0);
}

void trasla_trasportatore_rotativo_3d(int k, int dx, int dy) {
    piastra* t = piastra_slot(k);
    if (!t || t->get_lato() != "uno") return;
    const punto c = t->get_punto_4();
    ricostruisci(*t, c.get_x() + dx, c.get_y() + dy);
}
