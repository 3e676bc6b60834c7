/*
 * Draws a robot's moving parts in the 3D view by walking one of four fixed part orders, which
 * ordine_di picks from the robot's kind and pose. disegna maps each step of the order to a box in
 * cilindri_3d, a plate in piastre or the gripper painter. scatola and piatto check each part index
 * the robot gives against its array, so an index out of range skips only that part.
 * colore_parte_3d is the state shared with the part painters: it is set from the robot's colour
 * before the walk, saved and put back around the gripper, and restored on return.
 */
#include "drawing/cell/robot_painter.h"

#include <QColor>
#include <array>
#include <cstddef>

#include "drawing/cell/gripper_painter.h"
#include "drawing/cell/part_painters.h"
#include "model/store.h"
#include "sheet/placement.h"

namespace {

// Parte::fine draws nothing: the cylindrical orders have only six parts and fill their seventh
// slot with it.
enum class Parte { carrello, montante, pinza, zeppa, polso_r, polso_p, braccio, fine };
using Ordine = std::array<Parte, 7>;

// Each later entry is drawn over the earlier ones. The two cartesian orders differ only in whether
// the carriage and column go before or after the gripper, wedge and wrist group.
constexpr Ordine carrello_prima = {Parte::carrello, Parte::montante, Parte::pinza,  Parte::zeppa,
                                   Parte::polso_r,  Parte::polso_p,  Parte::braccio};
constexpr Ordine pinza_prima = {Parte::pinza,    Parte::zeppa,    Parte::polso_r, Parte::polso_p,
                                Parte::carrello, Parte::montante, Parte::braccio};
// Both pillar orders end with the filler fine. pilastro_dopo moves the pillar after the wrist
// parts, so the pillar covers them.
constexpr Ordine pilastro_prima = {Parte::montante, Parte::pinza,   Parte::zeppa, Parte::polso_r,
                                   Parte::polso_p,  Parte::braccio, Parte::fine};
constexpr Ordine pilastro_dopo = {Parte::pinza,    Parte::zeppa,   Parte::polso_r, Parte::polso_p,
                                  Parte::montante, Parte::braccio, Parte::fine};

// Slot 0 counts as no part: only 1 to max_cilindri_3d - 1 is accepted, and any other value yields
// null, so the caller draws nothing.
const cilindro3D* scatola(int k) {
    if (k < 1 || k >= max_cilindri_3d) return nullptr;
    return &cilindri_3d[static_cast<std::size_t>(k)];
}

const piastra* piatto(int k) {
    if (k < 1 || k >= max_piastre) return nullptr;
    return &piastre[static_cast<std::size_t>(k)];
}

void disegna_scatola(int k) {
    if (const cilindro3D* c = scatola(k)) disegna_cilindro_3d(*c, "disegna");
}

// Box parts go through disegna_scatola, the wrist plate polso_r is a piastra drawn by the plate
// painter, and the gripper painter is handed the robot's own slot k.
void disegna(int k, const robot& r, Parte p) {
    switch (p) {
    case Parte::carrello:
        disegna_scatola(r.get_parte_base_p());
        break;
    case Parte::montante:
        disegna_scatola(r.get_parte_montante());
        break;
    case Parte::pinza: {
        // Whatever colour the gripper leaves, the parts after it are the robot's.
        const QColor colore = colore_parte_3d;
        disegna_pinza_3d(k);
        colore_parte_3d = colore;
        break;
    }
    case Parte::zeppa:
        disegna_scatola(r.get_parte_zeppa());
        break;
    case Parte::polso_r:
        if (const piastra* q = piatto(r.get_parte_polso_r())) disegna_piastra(*q, "disegna");
        break;
    case Parte::polso_p:
        disegna_scatola(r.get_parte_polso_p());
        break;
    case Parte::braccio:
        disegna_scatola(r.get_parte_braccio());
        break;
    case Parte::fine:
        break;
    }
}

// The order of a robot's parts, or null for one that is not drawn.
const Ordine* ordine_di(int k, const robot& r) {
    if (r.get_tipo() == "cartesiano") {
        // The robot being placed is skipped here rather than in disegna_robot_3d, so the caller
        // still sets and restores its colour.
        if (nuovo_robot_cartesiano_da_posare == 1 && indice_robot_cartesiano_da_posare == k) return nullptr;
        const std::string& base = r.get_allineamento_base();
        const std::string& braccio = r.get_allineamento_braccio();
        if ((base == "X" && braccio == "braccio_ava_sin") || (base == "Y" && braccio == "braccio_die_des"))
            return &carrello_prima;
        if ((base == "X" && braccio == "braccio_die_des") || (base == "Y" && braccio == "braccio_ava_sin"))
            return &pinza_prima;
        return nullptr;
    }
    if (r.get_tipo() == "cilindrico") {
        if (nuovo_robot_cilindrico_da_posare == 1 && indice_robot_cilindrico_da_posare == k) return nullptr;
        // The wrist behind the base (a smaller y) is covered by the pillar.
        const piastra* base = piatto(r.get_parte_base());
        const piastra* polso = piatto(r.get_parte_polso_r());
        // If either plate index is out of range, dietro stays false and the pillar goes first.
        // Example: base y 200 and wrist y 150 give dietro true, so pilastro_dopo is used.
        const bool dietro = base && polso && base->get_punto_4().get_y() > polso->get_punto_4().get_y();
        return dietro ? &pilastro_dopo : &pilastro_prima;
    }
    return nullptr;
}

} // namespace

void disegna_robot_3d(int k) {
    if (k < 1 || k >= max_robot) return;
    const robot& r = elenco_robot[static_cast<std::size_t>(k)];
    // An empty name marks a free slot.
    if (r.get_nome().empty()) return;
    // Saved before the robot's colour replaces it, so the caller's colour comes back on every
    // path, including a robot with no order.
    const QColor entrata = colore_parte_3d;
    imposta_colore_parte_3d(r.get_colore());
    if (const Ordine* o = ordine_di(k, r))
        for (Parte p : *o)
            disegna(k, r, p);
    colore_parte_3d = entrata;
}
