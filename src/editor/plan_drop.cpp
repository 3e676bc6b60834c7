#include "editor/plan_drop.h"

#include <cstddef>
#include <string>

#include "cell/cell_shift.h"
#include "cell/robot_geometry.h"
#include "cell/robot_updaters.h"
#include "editor/picking_records.h"
#include "editor/sheet_snap.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

struct Posizione {
    int x = 0, y = 0;
};

// The cell point under the frame's corner, cut to whole grid steps and snapped to the grid.
Posizione posizione_cornice() {
    const int p = passo_griglia;
    if (p <= 0) return {};
    const int l = aggancia_alla_griglia(riquadro_selezione_x / p * p);
    const int t = aggancia_alla_griglia(riquadro_selezione_y / p * p);
    if (livello_zoom == 3) return {l - scarto_pianta_x, t - scarto_pianta_riquadro_y};
    return {l - passi_scarto_pianta * p, t - passi_scarto_pianta * p};
}

// Box part `parte` standing on the floor with its anchor corner P13 at (x, y).
void posa_corpo(int parte, int x, int y) {
    if (parte < 1 || parte >= max_cilindri_3d) return;
    cilindro3D& c = cilindri_3d[static_cast<std::size_t>(parte)];
    const double sx = c.get_x(), sy = c.get_y(), sz = c.get_z();
    metti_scatola(c, {static_cast<double>(x), x + sx, y - sy, static_cast<double>(y), 0, sz});
    c.set_punto_riferimento(punto(x, y, 0));
}

template <typename A> auto* record_in(A& array, int i, int limite) {
    return i >= 1 && i < limite ? &array[static_cast<std::size_t>(i)] : nullptr;
}

void rilascia_robot_cilindrico(robot& r, int i, Posizione q) {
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
        q.y += L - h - m;
    }
    aggiorna_robot_cilindrico(i, q.x, q.y);
}

void rilascia_robot_cartesiano(robot& r, int i, Posizione q) {
    const int m = 7 * passo_griglia, L = r.get_lunghezza_braccio(), C = r.get_corsa_base();
    const bool ava_sin = r.get_allineamento_braccio() == "braccio_ava_sin";
    if (r.get_allineamento_base() == "X") {
        if (r.get_allineamento_braccio() == "braccio_die_des") q.y += L - m;
    } else {
        if (ava_sin) q.x += L - m;
        q.y += C - m;
    }
    aggiorna_robot_cartesiano(i, q.x, q.y, 0);
}

void rilascia_tavola(int k, Posizione q) {
    if (k < 1 || k >= max_piastre) return;
    const piastra& p = piastre[static_cast<std::size_t>(k)];
    const std::string& lato = p.get_lato();
    const std::string& senso = p.get_senso();
    if (lato != "uno" && lato != "due") return; // a table of any other layout stays
    const int m = 7 * passo_griglia;
    if (senso == "A" || senso == "C" || (lato == "due" && senso == "D")) q.x += m;
    if ((lato == "uno" && (senso == "C" || senso == "D")) || (lato == "due" && senso == "D")) q.y -= m;
    // The table's centre goes to (x, y).
    const punto c = p.get_punto_4();
    trasla_tavola_rotativa(k, q.x - intero_troncato(c.get_x()), q.y - intero_troncato(c.get_y()));
}

} // namespace

void rilascia_dispositivi_trascinati() {
    if (scaricatore_in_movimento == 1) {
        if (scaricatore* s = record_in(scaricatori, indice_scaricatore_in_movimento, max_scaricatori)) {
            const Posizione q = posizione_cornice();
            posa_corpo(s->get_indice_corpo(), q.x, q.y);
            s->set_selezionato(0);
        }
        scaricatore_in_movimento = 0;
        indice_scaricatore_in_movimento = 0;
    }
    if (alimentatore_in_movimento == 1) {
        if (alimentatore* a = record_in(alimentatori, indice_alimentatore_in_movimento, max_alimentatori)) {
            const Posizione q = posizione_cornice();
            posa_corpo(a->get_indice_corpo(), q.x, q.y);
            a->set_selezionato(0);
        }
        alimentatore_in_movimento = 0;
        indice_alimentatore_in_movimento = 0;
    }
    const int r = indice_robot_in_movimento;
    if (robot_cilindrico_in_movimento == 1) {
        if (robot* k = record_in(elenco_robot, r, max_robot)) {
            rilascia_robot_cilindrico(*k, r, posizione_cornice());
            k->set_selezionato(0);
        }
        robot_cilindrico_in_movimento = 0;
    }
    if (robot_cartesiano_in_movimento == 1) {
        if (robot* k = record_in(elenco_robot, r, max_robot)) {
            rilascia_robot_cartesiano(*k, r, posizione_cornice());
            k->set_selezionato(0);
        }
        robot_cartesiano_in_movimento = 0;
    }
    indice_robot_in_movimento = 0;
    if (trasportatore_lineare_in_movimento == 1) {
        const int i = indice_trasportatore_lineare_in_movimento;
        if (traspo* t = record_in(trasportatori_lineari, i, max_trasportatori_lineari)) {
            Posizione q = posizione_cornice();
            if (t->get_orientamento() != "X") q.y += t->get_moduli() - 7 * passo_griglia;
            posa_corpo(t->get_indice_corpo(), q.x, q.y);
            t->set_selezionato(0);
        }
        trasportatore_lineare_in_movimento = 0;
        indice_trasportatore_lineare_in_movimento = 0;
    }
    if (trasportatore_rotativo_in_movimento == 1) {
        const int i = indice_trasportatore_rotativo_in_movimento;
        if (traspo* t = record_in(trasportatori_rotativi, i, max_trasportatori_rotativi)) {
            rilascia_tavola(t->get_indice_piastra(), posizione_cornice());
            t->set_selezionato(0);
        }
        trasportatore_rotativo_in_movimento = 0;
        indice_trasportatore_rotativo_in_movimento = 0;
    }
    riquadro_selezione_visibile = 0;
}
