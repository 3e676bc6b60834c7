/*
 * Shifts the cell's devices across the floor plan, each kind through the mover that fits its
 * geometry. trasla_cella walks every device array from slot 1 and skips unnamed entries. It hands
 * each body to trasla_parte_cilindro3d, each cylindrical robot to sposta_base_cilindrico then
 * segui_base_cilindrico, each cartesian robot to aggiorna_robot_cartesiano, and each rotary table
 * to trasla_tavola_rotativa.
 */
#include "cell/cell_shift.h"

#include <cstddef>

#include "cell/device_geometry.h"
#include "cell/robot_geometry.h"
#include "cell/robot_updaters.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

// Only x and y change, and z is kept.
punto spostato(const punto& p, int dx, int dy) {
    punto q = p;
    q.set_x(p.get_x() + dx);
    q.set_y(p.get_y() + dy);
    return q;
}

} // namespace

void trasla_parte_cilindro3d(int parte, int dx, int dy) {
    if (parte < 1 || parte >= max_cilindri_3d) return;
    const punto p13 = cilindri_3d[static_cast<std::size_t>(parte)].get_vertice(13);
    // The new anchor is summed in doubles, then truncated toward zero. For example, P13 at (10.7,
    // 20.2) with dx=5, dy=-3 gives (15, 17).
    sposta_parte_cilindro3d(parte, intero_troncato(p13.get_x() + dx), intero_troncato(p13.get_y() + dy));
}

void sposta_base_cilindrico(int, int k, int dx, int dy) {
    if (k < 1 || k >= max_piastre) return;
    piastra& p = piastre[static_cast<std::size_t>(k)];
    // The displacement is stored in these globals before the base is rebuilt, for the updaters
    // that run afterwards.
    traslazione_robot_x = dx;
    traslazione_robot_y = dy;
    disponi_base_cilindrico(p, p.get_punto_4().get_x() + dx, p.get_punto_4().get_y() + dy);
}

void trasla_tavola_rotativa(int k, int dx, int dy) {
    if (k < 1 || k >= max_piastre) return;
    piastra& p = piastre[static_cast<std::size_t>(k)];
    // A two-module table spans more outline points than the octagon: every point moves alike.
    p.set_x(p.get_x() + dx);
    p.set_y(p.get_y() + dy);
    p.set_punto_4(spostato(p.get_punto_4(), dx, dy));
    p.set_punto_5(spostato(p.get_punto_5(), dx, dy));
    // The z of every outline point is left unchanged.
    for (int i = 0; i < piastra::punti_contorno_piastra; ++i) {
        p.set_contorno_3(spostato(p.get_contorno_3(i), dx, dy), i);
        p.set_contorno_4(spostato(p.get_contorno_4(i), dx, dy), i);
    }
}

void trasla_cella(int dx, int dy) {
    for (int i = 1; i < max_scaricatori; ++i) {
        const scaricatore& s = scaricatori[static_cast<std::size_t>(i)];
        if (!s.get_nome().empty()) trasla_parte_cilindro3d(s.get_indice_corpo(), dx, dy);
    }
    for (int i = 1; i < max_alimentatori; ++i) {
        const alimentatore& a = alimentatori[static_cast<std::size_t>(i)];
        if (!a.get_nome().empty()) trasla_parte_cilindro3d(a.get_indice_corpo(), dx, dy);
    }
    for (int i = 1; i < max_robot; ++i) {
        const robot& r = elenco_robot[static_cast<std::size_t>(i)];
        if (r.get_nome().empty() || r.get_tipo() != "cilindrico") continue;
        sposta_base_cilindrico(i, r.get_parte_base(), dx, dy);
        // This runs after the base has moved and the displacement is published, so the robot's
        // other parts follow the moved base.
        segui_base_cilindrico(i);
    }
    for (int i = 1; i < max_robot; ++i) {
        const robot& r = elenco_robot[static_cast<std::size_t>(i)];
        if (!r.get_nome().empty() && r.get_tipo() == "cartesiano") aggiorna_robot_cartesiano(i, dx, dy, 1);
    }
    for (int i = 1; i < max_trasportatori_lineari; ++i) {
        const traspo& t = trasportatori_lineari[static_cast<std::size_t>(i)];
        if (!t.get_nome().empty()) trasla_parte_cilindro3d(t.get_indice_corpo(), dx, dy);
    }
    for (int i = 1; i < max_trasportatori_rotativi; ++i) {
        const traspo& t = trasportatori_rotativi[static_cast<std::size_t>(i)];
        if (!t.get_nome().empty()) trasla_tavola_rotativa(t.get_indice_piastra(), dx, dy);
    }
}
