/*
 * Computes the footprint of each kind of work cell device on the plan from its records, as a
 * corner plus a width and height. It starts a drag by handing that footprint and the press point
 * to the editor services' frame. Each function checks its slot against both the kind's limit and
 * its array's size, then looks up the part or plate it refers to, and returns nothing when either
 * lookup fails. Corners are shifted, per layout, by the device's sizes and by one module of seven
 * grid steps.
 */
#include "editor/plan_drag.h"

#include "cell/cell_numbers.h"
#include "sheet/globals.h"
#include "editor/editor_services.h"
#include "model/store.h"

namespace {

// Slot 0 is refused, and a slot must lie below both the kind's limit and the array's size: with
// limit 10 and 8 entries, only slots 1 to 7 pass.
template <typename A> bool slot_valido(const A& array, int i, int limite) {
    return i >= 1 && i < limite && i < static_cast<int>(array.size());
}

// A feeder's or unloader's body lies on the plan as it is.
std::optional<IngombroPiano> ingombro_corpo(int c) {
    const cilindro3D* corpo = parte_3d_slot(c);
    if (!corpo) return std::nullopt;
    // The corner is the body's reference point unchanged; width and height are its x and y sizes
    // truncated to whole units.
    return IngombroPiano{corpo->get_punto_riferimento(), intero_troncato(corpo->get_x()), intero_troncato(corpo->get_y())};
}

} // namespace

std::optional<IngombroPiano> ingombro_trasportatore_rotativo(int t) {
    if (!slot_valido(trasportatori_rotativi, t, capacita_trasportatori)) return std::nullopt;
    const piastra* p = piastra_slot(trasportatori_rotativi[static_cast<size_t>(t)].get_indice_piastra());
    if (!p) return std::nullopt;
    // d is the table's first dimension, truncated; it is the side of one table square in the
    // footprint.
    const int d = intero_troncato(p->get_dimensione_1());
    const int k7 = 7 * passo_griglia;
    const std::string& lato = p->get_lato();
    const std::string& senso = p->get_senso();
    const bool lettera = senso == "A" || senso == "B" || senso == "C" || senso == "D";
    IngombroPiano r;
    // A one-sided table is d by d. A two-sided one is twice as tall for A or B and twice as wide
    // for C or D. Any other side or letter leaves both sizes at zero, and the corner at point 4
    // unshifted.
    if (lato == "uno") {
        r.larghezza = r.altezza = d;
    } else if (lato == "due" && (senso == "A" || senso == "B")) {
        r.larghezza = d;
        r.altezza = 2 * d;
    } else if (lato == "due" && (senso == "C" || senso == "D")) {
        r.larghezza = 2 * d;
        r.altezza = d;
    }
    r.angolo = p->get_punto_4();
    int px = intero_troncato(r.angolo.get_x()), py = intero_troncato(r.angolo.get_y());
    if (lato == "uno" || lato == "due") {
        // Which sides of the reference point the table spreads to.
        const bool sinistra = senso == "A" || senso == "C" || (lato == "due" && senso == "D");
        const bool sopra = senso == "A" || senso == "B" || (lato == "due" && senso == "C");
        if (sinistra) px -= d;
        if (sopra) py -= d;
        // Example: lato "due", senso "D", d = 70, corner (200, 300), step 10. sinistra holds and
        // sopra does not, so px = 130, and D is a letter, so py = 300 + 70 = 370.
        if (lato == "uno" || lettera) py += k7;
    }
    r.angolo.set_x(px);
    r.angolo.set_y(py);
    return r;
}

std::optional<IngombroPiano> ingombro_trasportatore_lineare(int t) {
    if (!slot_valido(trasportatori_lineari, t, capacita_trasportatori)) return std::nullopt;
    const traspo& tr = trasportatori_lineari[static_cast<size_t>(t)];
    std::optional<IngombroPiano> r = ingombro_corpo(tr.get_indice_corpo());
    // Along y the body lies above its reference point.
    if (r && tr.get_orientamento() != "X")
        r->angolo.set_y(intero_troncato(r->angolo.get_y() - r->altezza + 7 * passo_griglia));
    return r;
}

std::optional<IngombroPiano> ingombro_alimentatore(int a) {
    if (!slot_valido(alimentatori, a, max_alimentatori)) return std::nullopt;
    return ingombro_corpo(alimentatori[static_cast<size_t>(a)].get_indice_corpo());
}

std::optional<IngombroPiano> ingombro_scaricatore(int a) {
    if (!slot_valido(scaricatori, a, max_scaricatori)) return std::nullopt;
    return ingombro_corpo(scaricatori[static_cast<size_t>(a)].get_indice_corpo());
}

std::optional<IngombroPiano> ingombro_robot_cartesiano_piano(int r, punto angolo) {
    if (!slot_valido(elenco_robot, r, max_robot)) return std::nullopt;
    const robot& b = elenco_robot[static_cast<size_t>(r)];
    const int k7 = 7 * passo_griglia;
    const bool base_x = b.get_allineamento_base() == "X";
    const bool avanti_sinistra = b.get_allineamento_braccio() == "braccio_ava_sin";
    IngombroPiano f;
    // With the base along X the base's stroke is the width and the arm the height; along any other
    // axis the two swap.
    f.larghezza = base_x ? b.get_corsa_base() : b.get_lunghezza_braccio();
    f.altezza = base_x ? b.get_lunghezza_braccio() : b.get_corsa_base();
    f.angolo = angolo;
    const int px = intero_troncato(angolo.get_x()), py = intero_troncato(angolo.get_y());
    // Along X an ahead-left arm lowers the corner by one module, and any other arm by the full arm
    // length. Along Y an ahead-left arm moves it right by the arm length less one module. Every
    // other case keeps the editor's corner.
    if (base_x)
        f.angolo.set_y(avanti_sinistra ? py + k7 : py + b.get_lunghezza_braccio());
    else if (b.get_allineamento_base() == "Y" && avanti_sinistra)
        f.angolo.set_x(px + b.get_lunghezza_braccio() - k7);
    return f;
}

std::optional<IngombroPiano> ingombro_robot_cilindrico(int r) {
    if (!slot_valido(elenco_robot, r, max_robot)) return std::nullopt;
    const robot& b = elenco_robot[static_cast<size_t>(r)];
    const piastra* base = piastra_slot(b.get_parte_base());
    if (!base) return std::nullopt;
    // k is half a module by integer division: with step 10 the module is 70 and k is 35.
    const int k7 = 7 * passo_griglia, k = k7 / 2;
    const std::string& braccio = b.get_allineamento_braccio();
    IngombroPiano f;
    // Arms "sin" and "des" lie along x, "dav" and "die" along y; any other tag leaves a zero-sized
    // footprint.
    if (braccio == "sin" || braccio == "des") {
        f.larghezza = b.get_lunghezza_braccio();
        f.altezza = k7;
    } else if (braccio == "dav" || braccio == "die") {
        f.larghezza = k7;
        f.altezza = b.get_lunghezza_braccio();
    }
    int qx = intero_troncato(base->get_x()), qy = intero_troncato(base->get_y());
    if (braccio == "sin") {
        qx = qx - f.larghezza + k;
        qy -= k;
    } else if (braccio == "des" || braccio == "dav") {
        qx -= k;
        qy -= k;
    } else if (braccio == "die") {
        qx -= k;
        qy = qy - f.altezza + k;
    }
    qy += k7;
    f.angolo = punto(qx, qy, 0);
    return f;
}

// An unknown kind tag yields no footprint. Only the cartesian kind also needs the corner that the
// editor reports for that slot.
std::optional<IngombroPiano> ingombro_dispositivo_piano(const std::string& tipo, int slot) {
    if (tipo == "tra_rot") return ingombro_trasportatore_rotativo(slot);
    if (tipo == "tra_lin") return ingombro_trasportatore_lineare(slot);
    if (tipo == "alimentatore") return ingombro_alimentatore(slot);
    if (tipo == "scarico") return ingombro_scaricatore(slot);
    if (tipo == "cartesiano")
        return ingombro_robot_cartesiano_piano(slot, editor_services().cartesian_robot_footprint(slot));
    if (tipo == "cilindrico") return ingombro_robot_cilindrico(slot);
    return std::nullopt;
}

// When no footprint can be computed nothing happens: no frame is laid and no drag reference is
// set.
void avvia_trascinamento_piano(const std::string& tipo, int slot, int X, int Y) {
    if (const std::optional<IngombroPiano> f = ingombro_dispositivo_piano(tipo, slot))
        editor_services().show_plan_frame(f->angolo, f->larghezza, f->altezza, X, Y);
}
