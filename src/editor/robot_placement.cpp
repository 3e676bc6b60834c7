/*
 * Hands a newly built robot to the selection frame and sizes that frame. The hand-over sets the
 * kind's waiting flag, slot and moving flag, records a drag origin, hides the robot off the plan
 * when no frame is yet visible, makes it the only selection, then sizes the frame through
 * riquadro_robot and centres it before switching cursor, focus and view. A cartesian robot takes
 * its frame from its base cylinder; a cylindrical one keeps the 7 x 7 step default.
 */
#include "editor/robot_placement.h"

#include <cstddef>

#include "cell/robot_geometry.h"
#include "cell/robot_updaters.h"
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

} // namespace

dimensioni_riquadro riquadro_robot(int robot) {
    const int p = passo_griglia;
    // Out-of-range slots or a non-positive grid step give a zero-sized frame.
    if (robot < 1 || robot >= max_robot || p <= 0) return {};
    const ::robot& r = elenco_robot[static_cast<std::size_t>(robot)];
    int w = 7, d = 7; // grid steps
    if (r.get_tipo() == "cartesiano") {
        const int base = r.get_parte_base_f();
        if (base >= 1 && base < max_cilindri_3d) {
            const cilindro3D& c = cilindri_3d[static_cast<std::size_t>(base)];
            // Integer division drops any remainder: a base 37 wide with step 5 gives w = 7 steps.
            w = intero_troncato(c.get_x()) / p;
            d = intero_troncato(c.get_y()) / p;
        }
    }
    // Steps go back to pixels (w * p), are scaled by the 3D zoom, and one pixel is added.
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
    // A step of zero falls back to 1 so the divisions below cannot fail.
    const int p = passo_griglia > 0 ? passo_griglia : 1;
    const MainWindowGeometry f = main_window_geometry();
    // Rounds the window size down to a grid multiple: width 1013, step 10 gives 1010.
    origine_trascinamento_x = f.width / p * p;
    origine_trascinamento_y = f.height / p * p;
    // Only the first hand-over while no frame is showing moves the robot off the plan.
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
    // The frame size must be known before it is centred below.
    const dimensioni_riquadro d = riquadro_robot(i);
    riquadro_selezione_larghezza = d.larghezza;
    riquadro_selezione_altezza = d.altezza;
    if (cartesiano)
        aggiorna_robot_cartesiano(i, parcheggio, parcheggio, 0);
    else
        aggiorna_robot_cilindrico(i, parcheggio, parcheggio);
    // Centres the frame: a 1000-pixel window and a 71-pixel frame give x = 500 - 35 = 465.
    riquadro_selezione_x = f.width / 2 - d.larghezza / 2;
    riquadro_selezione_y = f.height / 2 - d.altezza / 2;
    riquadro_selezione_visibile = 1;
    editor_services().set_cursor("mano");
    document_services().focus_sheet();
    editor_services().imposta_vista_z_men();
}
