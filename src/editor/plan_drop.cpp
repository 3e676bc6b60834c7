/*
 * Ends every pending device drag on the plan. For each kind whose moving flag is 1, it reads the
 * frame's position and undoes the footprint offsets of the device's layout. It then moves or
 * rebuilds the device's parts there and deselects it. Each kind's flag and index are cleared even
 * when the index is out of range. The shared robot index is cleared once, after both robot kinds,
 * and the selection frame is hidden last.
 */
#include "editor/plan_drop.h"

#include <cstddef>
#include <string>

#include "cell/device_geometry.h"
#include "cell/robot_updaters.h"
#include "editor/cell_placement.h"
#include "editor/picking_records.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

// Gives a pointer to slot i when 1 <= i < limite, otherwise null.
template <typename A> auto* record_in(A& array, int i, int limite) {
    return i >= 1 && i < limite ? &array[static_cast<std::size_t>(i)] : nullptr;
}

// m is one module and h half of it. For "sin" with arm 200 and step 10, a frame x of 235 gives 235
// + 200 - 35 = 400 and y loses 35. Any other arm tag passes the frame position through unchanged.
void rilascia_robot_cilindrico(robot& r, int i, posizione_cella q) {
    const int m = 7 * passo_griglia, h = m / 2, L = r.get_lunghezza_braccio();
    const std::string& braccio = r.get_allineamento_braccio();
    if (braccio == "sin") {
        q.x += L - h;
        q.y -= h;
    } else if (braccio == "des" || braccio == "dav") {
        q.x += h;
        q.y -= h;
    } else if (braccio == "die") {
        q.x += h;
        // For "die" the y gains the arm length less one and a half modules: 200 - 35 - 70 = 95 at
        // step 10.
        q.y += L - h - m;
    }
    aggiorna_robot_cilindrico(i, q.x, q.y);
}

void rilascia_robot_cartesiano(robot& r, int i, posizione_cella q) {
    const int m = 7 * passo_griglia, L = r.get_lunghezza_braccio(), C = r.get_corsa_base();
    const bool ava_sin = r.get_allineamento_braccio() == "braccio_ava_sin";
    // Along X only a "braccio_die_des" arm moves y, by the arm length less a module. Along any
    // other axis an ahead-left arm moves x by that amount, and y always gains the base stroke less
    // a module.
    if (r.get_allineamento_base() == "X") {
        if (r.get_allineamento_braccio() == "braccio_die_des") q.y += L - m;
    } else {
        if (ava_sin) q.x += L - m;
        q.y += C - m;
    }
    aggiorna_robot_cartesiano(i, q.x, q.y, 0);
}

void rilascia_tavola(int k, posizione_cella q) {
    // A plate index outside 1 to max_piastre - 1 leaves the table where it was.
    if (k < 1 || k >= max_piastre) return;
    const piastra& p = piastre[static_cast<std::size_t>(k)];
    const std::string& lato = p.get_lato();
    const std::string& senso = p.get_senso();
    if (lato != "uno" && lato != "due") return; // a table of any other layout stays
    const int m = 7 * passo_griglia;
    // Example: a two-sided table with letter D moves one module right and one module up, 70 each
    // at step 10, before it is rebuilt.
    if (senso == "A" || senso == "C" || (lato == "due" && senso == "D")) q.x += m;
    if ((lato == "uno" && (senso == "C" || senso == "D")) || (lato == "due" && senso == "D")) q.y -= m;
    costruisci_trasportatore_rotativo_3d(k, q.x, q.y);
}

} // namespace

void rilascia_dispositivi_trascinati() {
    // Feeders and unloaders move only their body part, to the frame position with no offset.
    if (scaricatore_in_movimento == 1) {
        if (scaricatore* s = record_in(scaricatori, indice_scaricatore_in_movimento, max_scaricatori)) {
            const posizione_cella q = posizione_da_cornice();
            sposta_parte_cilindro3d(s->get_indice_corpo(), q.x, q.y);
            s->set_selezionato(0);
        }
        scaricatore_in_movimento = 0;
        indice_scaricatore_in_movimento = 0;
    }
    if (alimentatore_in_movimento == 1) {
        if (alimentatore* a = record_in(alimentatori, indice_alimentatore_in_movimento, max_alimentatori)) {
            const posizione_cella q = posizione_da_cornice();
            sposta_parte_cilindro3d(a->get_indice_corpo(), q.x, q.y);
            a->set_selezionato(0);
        }
        alimentatore_in_movimento = 0;
        indice_alimentatore_in_movimento = 0;
    }
    // Both robot kinds share one moving index; it is read once here and cleared only after both
    // have been handled.
    const int r = indice_robot_in_movimento;
    if (robot_cilindrico_in_movimento == 1) {
        if (robot* k = record_in(elenco_robot, r, max_robot)) {
            rilascia_robot_cilindrico(*k, r, posizione_da_cornice());
            k->set_selezionato(0);
        }
        robot_cilindrico_in_movimento = 0;
    }
    if (robot_cartesiano_in_movimento == 1) {
        if (robot* k = record_in(elenco_robot, r, max_robot)) {
            rilascia_robot_cartesiano(*k, r, posizione_da_cornice());
            k->set_selezionato(0);
        }
        robot_cartesiano_in_movimento = 0;
    }
    indice_robot_in_movimento = 0;
    if (trasportatore_lineare_in_movimento == 1) {
        const int i = indice_trasportatore_lineare_in_movimento;
        if (traspo* t = record_in(trasportatori_lineari, i, max_trasportatori_lineari)) {
            posizione_cella q = posizione_da_cornice();
            // A linear conveyor not along X gains its module count less one module in y before its
            // body moves.
            if (t->get_orientamento() != "X") q.y += t->get_moduli() - 7 * passo_griglia;
            sposta_parte_cilindro3d(t->get_indice_corpo(), q.x, q.y);
            t->set_selezionato(0);
        }
        trasportatore_lineare_in_movimento = 0;
        indice_trasportatore_lineare_in_movimento = 0;
    }
    if (trasportatore_rotativo_in_movimento == 1) {
        const int i = indice_trasportatore_rotativo_in_movimento;
        if (traspo* t = record_in(trasportatori_rotativi, i, max_trasportatori_rotativi)) {
            rilascia_tavola(t->get_indice_piastra(), posizione_da_cornice());
            t->set_selezionato(0);
        }
        trasportatore_rotativo_in_movimento = 0;
        indice_trasportatore_rotativo_in_movimento = 0;
    }
    // The frame is hidden whether or not any drag was pending.
    riquadro_selezione_visibile = 0;
}
