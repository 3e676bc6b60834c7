#include "editor/robot_placement.h"

#include <cstddef>

#include "cell/robot_geometry.h"
#include "cell/robot_updaters.h"
#include "cell/scene_order.h"
#include "document/load_services.h"
#include "drawing/drawing_state.h"
#include "editor/cell_drag_frame.h"
#include "editor/editor_services.h"
#include "editor/picking_records.h"
#include "editor/selection_state.h"
#include "editor/sheet_snap.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

// The robot parked off the plan until the drop.
constexpr int parcheggio = -300;

// One coordinate of the frame's corner on the plan: cut to the grid, snapped, less where the
// plan's origin lies on the window; at zoom level 3 the 3D view's own offset too (`fine` is the
// last term of that offset, 2 pixels across and a grid step down).
int cella_da_cornice(int v, int fine) {
    const int p = passo_griglia;
    v = aggancia_alla_griglia(v / p * p) - 28 * p;
    if (livello_zoom != 3) return v;
    return static_cast<int>(v - 3.5 * p + fine);
}

bool robot_in_slot(int i, const char* tipo) {
    if (i < 1 || i >= max_robot) return false;
    const ::robot& r = elenco_robot[static_cast<std::size_t>(i)];
    return !r.get_nome().empty() && r.get_tipo() == tipo;
}

} // namespace

dimensioni_riquadro riquadro_robot(int robot) {
    const int p = passo_griglia;
    if (robot < 1 || robot >= max_robot || p <= 0) return {};
    const ::robot& r = elenco_robot[static_cast<std::size_t>(robot)];
    int w = 7, d = 7; // grid steps
    if (r.get_tipo() == "cartesiano") {
        const int base = r.get_parte_base_f();
        if (base >= 1 && base < max_cilindri_3d) {
            const cilindro3D& c = cilindri_3d[static_cast<std::size_t>(base)];
            w = intero_troncato(c.get_x()) / p;
            d = intero_troncato(c.get_y()) / p;
        }
    }
    return {scala_riquadro_3d(w * p) + 1, scala_riquadro_3d(d * p) + 1};
}

void consegna_robot_al_riquadro(int i) {
    if (i < 1 || i >= max_robot) return;
    ::robot& r = elenco_robot[static_cast<std::size_t>(i)];
    if (r.get_nome().empty()) return;
    const bool cartesiano = r.get_tipo() == "cartesiano";
    if (cartesiano) {
        nuovo_robot_cartesiano_da_posare = 1;
        indice_robot_cartesiano_da_posare = i;
        robot_cartesiano_in_movimento = 1;
    } else {
        nuovo_robot_cilindrico_da_posare = 1;
        indice_robot_cilindrico_da_posare = i;
        robot_cilindrico_in_movimento = 1;
    }
    indice_robot_in_movimento = i;
    const int p = passo_griglia > 0 ? passo_griglia : 1;
    const MainWindowGeometry f = main_window_geometry();
    origine_trascinamento_x = f.width / p * p;
    origine_trascinamento_y = f.height / p * p;
    if (riquadro_visibile == 0) {
        riquadro_visibile = 1;
        const int fuori = cartesiano ? -100 : -10000;
        r.set_x(fuori);
        r.set_y(fuori);
    }
    // The new robot is the one thing selected (a cylindrical robot's OK also clears the other
    // devices of the cell).
    annulla_selezione();
    if (cartesiano) {
        for (::robot& altro : elenco_robot)
            altro.set_selezionato(0);
    } else {
        deseleziona_oggetti_cella();
    }
    r.set_selezionato(1);
    const dimensioni_riquadro d = riquadro_robot(i);
    riquadro_selezione_larghezza = d.larghezza;
    riquadro_selezione_altezza = d.altezza;
    if (cartesiano)
        aggiorna_robot_cartesiano(i, parcheggio, parcheggio, 0);
    else
        aggiorna_robot_cilindrico(i, parcheggio, parcheggio);
    riquadro_selezione_x = f.width / 2 - d.larghezza / 2;
    riquadro_selezione_y = f.height / 2 - d.altezza / 2;
    riquadro_selezione_visibile = 1;
    editor_services().set_cursor("mano");
    document_services().focus_sheet();
    editor_services().imposta_vista_z_men();
}

correzione_cella correzione_robot_da_posare() {
    correzione_cella c;
    const int p = passo_griglia;
    if (nuovo_robot_cilindrico_da_posare == 1) {
        c.x += 7 * p / 2;
        c.y -= 7 * p / 2;
    }
    const int i = indice_robot_cartesiano_da_posare;
    if (nuovo_robot_cartesiano_da_posare == 1 && robot_in_slot(i, "cartesiano")) {
        const ::robot& r = elenco_robot[static_cast<std::size_t>(i)];
        const std::string& braccio = r.get_allineamento_braccio();
        if (r.get_allineamento_base() == "Y" &&
            (braccio == "braccio_die_des" || braccio == "braccio_ava_sin"))
            c.y += r.get_corsa_base() - 7 * p;
        // No x shift, unlike the drop of a dragged robot: that frame starts at the arm's far end,
        // this one is the base's own outline, and the base lands under it.
    }
    return c;
}

bool posa_robot_da_posare(int l, int t) {
    const int p = passo_griglia;
    const bool cilindrico = nuovo_robot_cilindrico_da_posare == 1;
    const bool cartesiano = nuovo_robot_cartesiano_da_posare == 1;
    if (p <= 0 || (!cilindrico && !cartesiano)) return false;
    int x = cella_da_cornice(l, 2), y = cella_da_cornice(t, p);
    if (livello_zoom == 3) {
        const correzione_cella c = correzione_robot_da_posare();
        x += c.x;
        y += c.y;
    }
    if (cilindrico) {
        const int i = indice_robot_cilindrico_da_posare;
        if (robot_in_slot(i, "cilindrico")) aggiorna_robot_cilindrico(i, x, y);
        nuovo_robot_cilindrico_da_posare = 0;
        indice_robot_cilindrico_da_posare = 0;
        robot_cilindrico_in_movimento = 0;
    }
    if (cartesiano) {
        const int i = indice_robot_cartesiano_da_posare;
        if (robot_in_slot(i, "cartesiano")) aggiorna_robot_cartesiano(i, x, y, 0);
        nuovo_robot_cartesiano_da_posare = 0;
        indice_robot_cartesiano_da_posare = 0;
        robot_cartesiano_in_movimento = 0;
    }
    indice_robot_in_movimento = 0;
    traslazione_robot_x = traslazione_robot_y = 0;
    ordina_parti_3d();
    return true;
}
