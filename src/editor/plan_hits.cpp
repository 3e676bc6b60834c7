/*
 * Builds, for each kind of device, an axis-aligned box in cell coordinates and tests the converted
 * press against it with inclusive edges. Unzoomed boxes come from the reference corners and sizes
 * in the device's part and plate records, shifted by modules of seven grid steps. When the 3D zoom
 * factor is not 1, the boxes come from drawn extents instead: the body's for most kinds, the
 * unzoomed rectangle's for rotary tables. Each test clears its kind's drag flag and index before
 * anything else, so a hit leaves them cleared. The cartesian footprint joins the base and arm
 * boxes into one covering rectangle.
 */
#include "editor/plan_hits.h"

#include <algorithm>
#include <cstddef>

#include "cell/plan_extents.h"
#include "cell/robot_geometry.h"
#include "editor/picking_records.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

struct Riquadro {
    int x_min = 0, y_min = 0, x_max = 0, y_max = 0;
    // Edges count as inside: with x_min 0 and x_max 70, both 0 and 70 hit.
    bool contiene(int x, int y) const { return x_min <= x && x <= x_max && y_min <= y && y <= y_max; }
};

bool ingrandita() {
    // The comparison is exact: any factor other than exactly 1.0 selects the drawn extents.
    return fattore_zoom_3d != 1.0;
}

// Bounded only by the array's size; tests that also need the kind's limit check it themselves.
template <typename A> auto* record_in(A& array, int i) {
    return i >= 1 && i < static_cast<int>(array.size()) ? &array[static_cast<std::size_t>(i)] : nullptr;
}

// A body's box as drawn in the zoomed view.
Riquadro estremi_corpo(const cilindro3D& c) {
    // Each of the four extents is computed on its own and truncated.
    return {intero_troncato(calcola_estremo_ingombro(c, Estremo::x_min)),
            intero_troncato(calcola_estremo_ingombro(c, Estremo::y_min)),
            intero_troncato(calcola_estremo_ingombro(c, Estremo::x_max)),
            intero_troncato(calcola_estremo_ingombro(c, Estremo::y_max))};
}

// A feeder's or unloading station's box: one module square at its body's reference corner.
bool colpisce_modulo(const cilindro3D* c, int x, int y) {
    if (!c) return false;
    const int m = 7 * passo_griglia;
    Riquadro b;
    b.x_min = intero_troncato(c->get_punto_riferimento().get_x());
    b.y_min = intero_troncato(c->get_punto_riferimento().get_y());
    b.x_max = b.x_min + m;
    b.y_max = b.y_min + m;
    // When zoomed, the module square is replaced entirely by the body's drawn box.
    if (ingrandita()) b = estremi_corpo(*c);
    return b.contiene(pressione_pianta_x(x), pressione_pianta_y(y));
}

// A cartesian robot's fixed base on the plan; along "Y" it lies above its reference corner.
Riquadro base_cartesiano(const robot& r, const cilindro3D& base) {
    const int m = 7 * passo_griglia;
    const int px = intero_troncato(base.get_punto_riferimento().get_x());
    const int py = intero_troncato(base.get_punto_riferimento().get_y());
    const int bx = intero_troncato(base.get_x()), by = intero_troncato(base.get_y());
    Riquadro b{px, py, 0, 0};
    // Example along Y: reference y 500, base height 140, step 10 gives y from 430 to 570.
    if (r.get_allineamento_base() == "Y") b.y_min = py - by + m;
    b.x_max = b.x_min + bx;
    b.y_max = b.y_min + by;
    return b;
}

// A cartesian robot's arm, from an anchor by the layout of base, column and arm.
Riquadro braccio_cartesiano(const robot& r, int x, int y) {
    const int m = 7 * passo_griglia;
    const int L = r.get_lunghezza_braccio(), cb = r.get_corsa_base();
    const std::string& base = r.get_allineamento_base();
    const bool sin_dav = r.get_posizione_montante() == "monte_sin_dav";
    const bool des_die = r.get_posizione_montante() == "monte_des_die";
    const bool ava_sin = r.get_allineamento_braccio() == "braccio_ava_sin";
    const bool die_des = r.get_allineamento_braccio() == "braccio_die_des";
    int w = 0, h = 0, ax = x, ay = y;
    // Along X the arm is one module wide and one arm length tall. With a known column and a known
    // arm tag, "monte_des_die" moves it right by the base stroke less a module, and
    // "braccio_die_des" moves it up by the arm length less a module. Along Y the roles swap. Any
    // other base tag leaves a zero-sized box that only the anchor point hits.
    if (base == "X") {
        w = m;
        h = L;
        if ((sin_dav || des_die) && (ava_sin || die_des)) {
            if (des_die) ax = x + cb - m;
            if (die_des) ay = y - L + m;
        }
    } else if (base == "Y") {
        w = L;
        h = m;
        if ((sin_dav || des_die) && (ava_sin || die_des)) {
            if (ava_sin) ax = x - L + m;
            if (sin_dav) ay = y + cb - m;
        }
    }
    return {ax, ay, ax + w, ay + h};
}

} // namespace

int pressione_pianta_x(int x) {
    if (livello_zoom == 3) return x - scarto_pianta_x;
    return x - passi_scarto_pianta * passo_griglia;
}

int pressione_pianta_y(int y) {
    // At zoom level 3 the y offset used for presses is its own value, separate from the x offset.
    if (livello_zoom == 3) return y - scarto_pianta_pressione_y;
    return y - passi_scarto_pianta * passo_griglia;
}

bool verifica_clic_robot_cartesiano(int r, int x, int y) {
    // Cleared before any check, so a miss or an invalid slot also ends a pending cartesian drag.
    // The shared robot index is cleared too, which the cylindrical test also does.
    robot_cartesiano_in_movimento = 0;
    indice_robot_in_movimento = 0;
    const robot* b = record_in(elenco_robot, r);
    if (!b || r >= max_robot) return false;
    const cilindro3D* base = parte_3d_slot(b->get_parte_base_f());
    if (!base) return false;
    Riquadro rb = base_cartesiano(*b, *base);
    if (ingrandita()) rb = estremi_corpo(*base);
    const int px = pressione_pianta_x(x), py = pressione_pianta_y(y);
    if (rb.contiene(px, py)) return true;
    // The arm is anchored at the base box's corner. When zoomed, this box is discarded for the arm
    // part's drawn extents, and a missing arm part then misses.
    Riquadro ra = braccio_cartesiano(*b, rb.x_min, rb.y_min);
    if (ingrandita()) {
        const cilindro3D* braccio = parte_3d_slot(b->get_parte_braccio());
        if (!braccio) return false;
        ra = estremi_corpo(*braccio);
    }
    return ra.contiene(px, py);
}

bool verifica_clic_robot_cilindrico(int r, int x, int y) {
    robot_cilindrico_in_movimento = 0;
    indice_robot_in_movimento = 0;
    const robot* b = record_in(elenco_robot, r);
    if (!b || r >= max_robot) return false;
    Riquadro a;
    if (ingrandita()) {
        const cilindro3D* braccio = parte_3d_slot(b->get_parte_braccio());
        if (!braccio) return false;
        a = estremi_corpo(*braccio);
    } else {
        const piastra* base = piastra_slot(b->get_parte_base());
        if (!base) return false;
        const int m = 7 * passo_griglia, L = b->get_lunghezza_braccio();
        const int bx = intero_troncato(base->get_x()), by = intero_troncato(base->get_y());
        const int rb = intero_troncato(base->get_dimensione_1());
        const std::string& lato = b->get_allineamento_braccio();
        // Example for "sin": plate at (400, 300), first dimension 50, arm 200, step 10. The box
        // spans x from 220 to 420 and y from 320 to 390. Any other arm tag leaves a zero box at
        // the origin, which only a press at (0, 0) hits.
        if (lato == "sin" || lato == "des") {
            a.x_min = lato == "sin" ? bx - rb - L + m : bx - rb;
            a.y_min = by - rb + m;
            a.x_max = a.x_min + L;
            a.y_max = a.y_min + m;
        } else if (lato == "dav" || lato == "die") {
            a.x_min = bx - rb;
            a.y_min = lato == "dav" ? by - rb + m : by - rb - L + 2 * m;
            a.x_max = a.x_min + m;
            a.y_max = a.y_min + L;
        }
    }
    return a.contiene(pressione_pianta_x(x), pressione_pianta_y(y));
}

bool colpisce_trasportatore_lineare(int t, int x, int y) {
    trasportatore_lineare_in_movimento = 0;
    indice_trasportatore_lineare_in_movimento = 0;
    const traspo* tr = record_in(trasportatori_lineari, t);
    const cilindro3D* c = tr ? parte_3d_slot(tr->get_indice_corpo()) : nullptr;
    if (!c) return false;
    Riquadro b;
    if (ingrandita()) {
        b = estremi_corpo(*c);
    } else {
        // The body's extent along y moved one module towards larger y.
        const int W = intero_troncato(c->get_x()), H = intero_troncato(c->get_y());
        b.x_min = intero_troncato(c->get_punto_riferimento().get_x());
        b.y_min = intero_troncato(c->get_punto_riferimento().get_y()) - H + 7 * passo_griglia;
        b.x_max = b.x_min + W;
        b.y_max = b.y_min + H;
    }
    return b.contiene(pressione_pianta_x(x), pressione_pianta_y(y));
}

bool colpisce_trasportatore_rotativo(int t, int x, int y) {
    trasportatore_rotativo_in_movimento = 0;
    indice_trasportatore_rotativo_in_movimento = 0;
    const traspo* tr = record_in(trasportatori_rotativi, t);
    const piastra* p = tr ? piastra_slot(tr->get_indice_piastra()) : nullptr;
    if (!p) return false;
    const int s = passo_griglia, m = 7 * s;
    // The plate's x and y are each lowered by its first dimension, then truncated.
    const int xc = intero_troncato(p->get_x() - p->get_dimensione_1());
    const int yc = intero_troncato(p->get_y() - p->get_dimensione_1());
    const std::string& l = tr->get_orientamento();
    // Shift of the corner and size of the box by module count and position letter.
    int dx = 0, dy = 0, W = 0, H = 0;
    // Example: one module with letter B at step 10 gives W = H = 70 and dx = dy = 70, so the box
    // spans xc+70 to xc+140 and yc+70 to yc+140. One module with another letter stays at dx = dy =
    // 0. Two modules with a letter outside A to D, or any other module count, gives a zero-sized
    // box.
    if (tr->get_moduli() == 1) {
        W = H = m;
        if (l == "A" || l == "B" || l == "C" || l == "D") {
            dx = l == "B" || l == "D" ? m : 0;
            dy = l == "A" || l == "B" ? m : 2 * m;
        }
    } else if (tr->get_moduli() == 2) {
        if (l == "A" || l == "B") {
            W = m;
            H = 2 * m;
            dx = l == "B" ? m : 0;
            dy = 2 * m;
        } else if (l == "C" || l == "D") {
            W = 2 * m;
            H = m;
            dy = l == "C" ? m : 2 * m;
        }
    }
    Riquadro b;
    b.x_min = xc + dx;
    b.y_min = yc + dy - H + m;
    b.x_max = b.x_min + W;
    b.y_max = b.y_min + H;
    if (ingrandita()) {
        // Each extent depends only on the coordinates its tag names, so converting them in turn
        // gives what converting the unconverted corners would.
        b.x_min =
            intero_troncato(calcola_estremo_rettangolo(b.x_min, b.y_min, b.x_max, b.y_max, Estremo::x_min));
        b.y_min =
            intero_troncato(calcola_estremo_rettangolo(b.x_min, b.y_min, b.x_max, b.y_max, Estremo::y_min));
        b.x_max =
            intero_troncato(calcola_estremo_rettangolo(b.x_min, b.y_min, b.x_max, b.y_max, Estremo::x_max));
        b.y_max =
            intero_troncato(calcola_estremo_rettangolo(b.x_min, b.y_min, b.x_max, b.y_max, Estremo::y_max));
    }
    return b.contiene(pressione_pianta_x(x), pressione_pianta_y(y));
}

bool colpisce_alimentatore(int a, int x, int y) {
    alimentatore_in_movimento = 0;
    indice_alimentatore_in_movimento = 0;
    const alimentatore* f = record_in(alimentatori, a);
    // The array bound is checked first, then the kind's limit; a missing body part misses inside
    // colpisce_modulo.
    return f && a < max_alimentatori && colpisce_modulo(parte_3d_slot(f->get_indice_corpo()), x, y);
}

bool colpisce_scaricatore(int a, int x, int y) {
    scaricatore_in_movimento = 0;
    indice_scaricatore_in_movimento = 0;
    const scaricatore* u = record_in(scaricatori, a);
    return u && a < max_scaricatori && colpisce_modulo(parte_3d_slot(u->get_indice_corpo()), x, y);
}

punto ingombro_robot_cartesiano(int r, const std::string& tipo) {
    const robot* b = record_in(elenco_robot, r);
    const cilindro3D* base = b ? parte_3d_slot(b->get_parte_base_f()) : nullptr;
    const cilindro3D* braccio = b ? parte_3d_slot(b->get_parte_braccio()) : nullptr;
    // A missing robot, a missing part or an unknown tag gives the origin.
    if (!base || !braccio || (tipo != "coordinate" && tipo != "dimensioni")) return punto(0, 0, 0);
    const Riquadro rb = base_cartesiano(*b, *base);
    // Unlike the hit test, the arm box here is anchored at the arm part's vertex 10, not at the
    // base corner.
    const punto p2 = braccio->get_vertice(10);
    const Riquadro ra = braccio_cartesiano(*b, intero_troncato(p2.get_x()), intero_troncato(p2.get_y()));
    // Example: a base spanning x 100 to 170 and an arm spanning 80 to 150 give x_min 80 and a
    // width of 170 - 80 = 90.
    const int x_min = std::min(rb.x_min, ra.x_min), y_min = std::min(rb.y_min, ra.y_min);
    const int x_max = std::max(rb.x_max, ra.x_max), y_max = std::max(rb.y_max, ra.y_max);
    if (tipo == "coordinate") return punto(x_min, y_min, 0);
    return punto(x_max - x_min, y_max - y_min, 0);
}
