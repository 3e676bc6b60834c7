/*
 * A robot is moved in two steps that share state. The base updater stores how far the base moved
 * in traslazione_robot_x and traslazione_robot_y, and every later part applies that displacement
 * through trasla_vertici_parte, so the base must be updated first. The rotating wrist plate
 * ignores the displacement and is recentred from the wrist box's corners, so the wrist must move
 * before it. The chain functions call the updaters in that order with the slots from the robot's
 * record.
 */
#include "cell/robot_updaters.h"

#include <cmath>
#include <cstddef>

#include "cell/device_geometry.h"
#include "cell/robot_geometry.h"
#include "model/store.h"
#include "sheet/globals.h"

// Both start at 0 and hold the displacement of the last base placed, by any robot, until the next
// base update.
int traslazione_robot_x = 0;
int traslazione_robot_y = 0;

namespace {

bool parte_valida(int k) {
    return k >= 1 && k < max_cilindri_3d;
}

bool piastra_valida(int k) {
    return k >= 1 && k < max_piastre;
}

// A translation that also stores the extents the part keeps: 7 x 7 x `altezza` grid steps.
void trasla_con_estensioni(int parte, int altezza) {
    if (!parte_valida(parte)) return;
    trasla_vertici_parte(parte);
    const double p = passo_griglia;
    // These are extents, not a move: with a grid step of 10 the part stores 70 x 70 x (10 *
    // altezza).
    cilindri_3d[static_cast<std::size_t>(parte)].set_posizione(7 * p, 7 * p, altezza * p);
}

// A plate's current reference: its centre and, one unit above, a second point of its axis.
void asse_piastra(piastra& pl, double x, double y, double z) {
    pl.set_x(x);
    pl.set_y(y);
    pl.set_z(z);
    pl.set_punto_4(punto(x, y, z));
    pl.set_punto_5(punto(x, y, z + 1));
}

} // namespace

void trasla_vertici_parte(int parte) {
    if (!parte_valida(parte)) return;
    cilindro3D& c = cilindri_3d[static_cast<std::size_t>(parte)];
    // P9 to P16 are the part's eight corners, and z is truncated but not moved. With a
    // displacement of (20, 0), a corner (12.7, -3.4, 5.9) becomes (32, -3, 5).
    for (int k = 9; k <= 16; ++k) {
        punto v = c.get_vertice(k);
        v.set_coordinate(std::trunc(v.get_x()) + traslazione_robot_x,
                         std::trunc(v.get_y()) + traslazione_robot_y, std::trunc(v.get_z()));
        c.set_vertice(v, k);
    }
}

void aggiorna_base_f_cartesiano(int robot, int parte, int x, int y, int relativo) {
    if (robot < 1 || robot >= max_robot || !parte_valida(parte)) return;
    const ::robot& r = elenco_robot[static_cast<std::size_t>(robot)];
    cilindro3D& c = cilindri_3d[static_cast<std::size_t>(parte)];
    const int p = passo_griglia;
    // The displacement is measured from corner P10 as it stood before the move.
    const int xv = intero_troncato(c.get_vertice(10).get_x()),
              yv = intero_troncato(c.get_vertice(10).get_y());
    int ax = x, ay = y;
    // Only relativo == 1 reads (x, y) as a move, added to P13; any other value takes (x, y) as the
    // new anchor itself.
    if (relativo == 1) {
        ax = intero_troncato(c.get_vertice(13).get_x() + x);
        ay = intero_troncato(c.get_vertice(13).get_y() + y);
    }
    // The old anchor is P10 moved by the base's depth along y: its stroke for a base along y.
    double profondita = 7.0 * p;
    const std::string& braccio = r.get_allineamento_braccio();
    if (r.get_allineamento_base() == "Y" && (braccio == "braccio_die_des" || braccio == "braccio_ava_sin"))
        profondita = r.get_corsa_base();
    // With grid step 10, P10 at (100, 200), new anchor (150, 300) and the default depth of 70, the
    // displacement is (50, 30).
    traslazione_robot_x = intero_troncato(static_cast<double>(ax) - xv);
    traslazione_robot_y = intero_troncato(static_cast<double>(ay) - yv - profondita);
    sposta_parte_cilindro3d(parte, ax, ay);
}

// The translating updaters read neither the robot slot nor the mother slot.
void aggiorna_base_p_cartesiano(int, int parte, int) {
    trasla_con_estensioni(parte, 1);
}

void aggiorna_montante_cartesiano(int, int parte, int) {
    // Stored 11 steps high though built 10: only the extents change.
    trasla_con_estensioni(parte, 11);
}

void aggiorna_braccio_cartesiano(int, int parte, int) {
    trasla_vertici_parte(parte);
}

void aggiorna_polso_p_cartesiano(int, int parte, int) {
    trasla_vertici_parte(parte);
}

void aggiorna_zepp_cartesiano(int, int parte, int) {
    trasla_vertici_parte(parte);
}

void aggiorna_pinza_1_cartesiano(int, int parte, int) {
    trasla_vertici_parte(parte);
}

void aggiorna_pinza_2_cartesiano(int, int parte, int) {
    trasla_vertici_parte(parte);
}

void aggiorna_polso_r_robot(int, int parte, int parte_madre) {
    if (!piastra_valida(parte) || !parte_valida(parte_madre)) return;
    piastra& pl = piastre[static_cast<std::size_t>(parte)];
    const cilindro3D& madre = cilindri_3d[static_cast<std::size_t>(parte_madre)];
    const double r = pl.get_dimensione_1(), t = pl.get_dimensione_2();
    const punto a = madre.get_vertice(13), b = madre.get_vertice(15);
    // P13 and P15 are diagonal corners of the wrist's lower face, so their midpoint is its centre,
    // and the plate's top lies on that face. P13 (0, 0, 50), P15 (70, 70, 50) and thickness 40 put
    // the centre at (35, 35, 10).
    const double cx = (a.get_x() + b.get_x()) * 0.5, cy = (a.get_y() + b.get_y()) * 0.5, cz = a.get_z() - t;
    pl.set_dati_riferimento(punto(cx, cy, cz), r, t, "Z", "C2");
    asse_piastra(pl, cx, cy, cz);
    metti_contorno_ottagono(pl, cx, cy, r, cz + t, cz);
}

void disponi_base_cilindrico(piastra& pl, double x, double y) {
    // Rebuilt at the current grid step, whatever it was built at.
    const int r = 7 * passo_griglia / 2;
    const double t = 5.0 * passo_griglia;
    // The reference point stays at the origin, while the centre goes into the axis and the
    // outline.
    pl.set_dati_riferimento(punto(0, 0, 0), r, t, "Z", "C2");
    asse_piastra(pl, x, y, 0);
    metti_contorno_ottagono(pl, x, y, r, t, 0);
}

void aggiorna_base_cilindrico(int, int parte, int x, int y) {
    if (!piastra_valida(parte)) return;
    piastra& pl = piastre[static_cast<std::size_t>(parte)];
    // The old centre is read before disponi_base_cilindrico overwrites x and y; moving from (100,
    // 100) to (130, 90) stores (30, -10).
    traslazione_robot_x = intero_troncato(x - pl.get_x());
    traslazione_robot_y = intero_troncato(y - pl.get_y());
    disponi_base_cilindrico(pl, x, y);
}

void aggiorna_pilastro_cilindrico(int, int parte, int) {
    trasla_con_estensioni(parte, 11);
}

void aggiorna_braccio_cilindrico(int, int parte, int) {
    trasla_vertici_parte(parte);
}

void aggiorna_polso_p_cilindrico(int, int parte, int) {
    trasla_vertici_parte(parte);
}

void aggiorna_zeppa_cilindrico(int, int parte, int) {
    trasla_vertici_parte(parte);
}

void aggiorna_pinza_1_cilindrico(int, int parte, int) {
    trasla_vertici_parte(parte);
}

void aggiorna_pinza_2_cilindrico(int, int parte, int) {
    trasla_vertici_parte(parte);
}

void aggiorna_robot_cartesiano(int robot, int x, int y, int relativo) {
    if (robot < 1 || robot >= max_robot) return;
    const ::robot& r = elenco_robot[static_cast<std::size_t>(robot)];
    // The base goes first because it sets the displacement that the later updaters apply.
    aggiorna_base_f_cartesiano(robot, r.get_parte_base_f(), x, y, relativo);
    aggiorna_base_p_cartesiano(robot, r.get_parte_base_p(), r.get_parte_base_f());
    aggiorna_montante_cartesiano(robot, r.get_parte_montante(), r.get_parte_base_p());
    aggiorna_braccio_cartesiano(robot, r.get_parte_braccio(), r.get_parte_montante());
    aggiorna_polso_p_cartesiano(robot, r.get_parte_polso_p(), r.get_parte_braccio());
    aggiorna_polso_r_robot(robot, r.get_parte_polso_r(), r.get_parte_polso_p());
    aggiorna_zepp_cartesiano(robot, r.get_parte_zeppa(), r.get_parte_polso_r());
    aggiorna_pinza_1_cartesiano(robot, r.get_parte_pinza_1(), r.get_parte_zeppa());
    aggiorna_pinza_2_cartesiano(robot, r.get_parte_pinza_2(), r.get_parte_zeppa());
}

void aggiorna_robot_cilindrico(int robot, int x, int y) {
    if (robot < 1 || robot >= max_robot) return;
    aggiorna_base_cilindrico(robot, elenco_robot[static_cast<std::size_t>(robot)].get_parte_base(), x, y);
    segui_base_cilindrico(robot);
}

// Called on its own, this applies whatever displacement was stored last, by any robot's base.
void segui_base_cilindrico(int robot) {
    if (robot < 1 || robot >= max_robot) return;
    const ::robot& r = elenco_robot[static_cast<std::size_t>(robot)];
    aggiorna_pilastro_cilindrico(robot, r.get_parte_montante(), r.get_parte_base());
    aggiorna_braccio_cilindrico(robot, r.get_parte_braccio(), r.get_parte_montante());
    aggiorna_polso_p_cilindrico(robot, r.get_parte_polso_p(), r.get_parte_braccio());
    aggiorna_polso_r_robot(robot, r.get_parte_polso_r(), r.get_parte_polso_p());
    aggiorna_zeppa_cilindrico(robot, r.get_parte_zeppa(), r.get_parte_polso_r());
    aggiorna_pinza_1_cilindrico(robot, r.get_parte_pinza_1(), r.get_parte_zeppa());
    aggiorna_pinza_2_cilindrico(robot, r.get_parte_pinza_2(), r.get_parte_zeppa());
}
