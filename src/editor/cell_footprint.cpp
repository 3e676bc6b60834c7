/*
 * Works out the grid-unit box that the selected work-cell devices cover on the plan, and sizes the
 * selection frame to it. ingombro_cella_selezionata walks the device arrays in a fixed order and
 * takes the first selected entry of each through misura_primo. It measures that entry by its 3D
 * body, its base plate or its table; a later kind replaces the box, except that a rotary conveyor
 * merges with a box once preso is set. mostra_riquadro_cella turns the box into frame sides.
 */
#include "editor/cell_footprint.h"

#include <algorithm>
#include <string>

#include "cell/cell_numbers.h"
#include "editor/cell_drag_frame.h"
#include "editor/editor_services.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

// The far edge is the corner's quotient plus the size's own, not the quotient of their sum.
IngombroCella da_angolo(int x, int y, int w, int h, int s) {
    // With s = 10, corner 25 and size 25 give 2 and 2 + 2 = 4, where the quotient of the sum would
    // give 5.
    const int x0 = x / s, y0 = y / s;
    return {x0, y0, x0 + w / s, y0 + h / s};
}

std::optional<IngombroCella> ingombro_corpo(int c, int s) {
    // A body slot with no part yields nothing. Otherwise the reference point is the corner, and
    // the part's own x and y serve as width and height.
    const cilindro3D* corpo = parte_3d_slot(c);
    if (!corpo) return std::nullopt;
    const punto& p = corpo->get_punto_riferimento();
    return da_angolo(intero_troncato(p.get_x()), intero_troncato(p.get_y()), intero_troncato(corpo->get_x()), intero_troncato(corpo->get_y()), s);
}

// At every zoom the robot is measured on the plan as laid at factor 1: the zoom is the frame's.
std::optional<IngombroCella> ingombro_robot(const robot& r, int s) {
    if (r.get_tipo() == "cartesiano") return ingombro_corpo(r.get_parte_base_f(), s);
    if (r.get_tipo() != "cilindrico") return IngombroCella{};
    const piastra* base = piastra_slot(r.get_parte_base());
    if (!base) return std::nullopt;
    // The base is a 7 by 7 module centred on its fourth point, so half a side is taken off before
    // dividing; with s = 10, a point at (95, 65) gives 6..13 by 3..10.
    const double meta = (7 * s) / 2;
    const punto& p = base->get_punto_4();
    const int x0 = intero_troncato(p.get_x() - meta) / s, y0 = intero_troncato(p.get_y() - meta) / s;
    return IngombroCella{x0, y0, x0 + 7, y0 + 7};
}

std::optional<IngombroCella> ingombro_tavola(const piastra& p, int s) {
    const std::string& lato = p.get_lato();
    const std::string& senso = p.get_senso();
    const bool uno = lato == "uno";
    if ((!uno && lato != "due") || (senso != "A" && senso != "B" && senso != "C" && senso != "D"))
        return std::nullopt;
    const int d = intero_troncato(p.get_dimensione_1());
    int cx = intero_troncato(p.get_punto_4().get_x()), cy = intero_troncato(p.get_punto_4().get_y());
    int w = d, h = d;
    // One module is a d square, with the point moved to its corner by senso. Two modules double
    // the height for A and B and the width otherwise; two at A, point (100, 80), d = 40, s = 10,
    // gives 6..10 by 4..12.
    if (uno) {
        if (senso == "A" || senso == "C") cx -= d;
        if (senso == "A" || senso == "B") cy -= d;
    } else {
        if (senso != "B") cx -= d;
        if (senso != "D") cy -= d;
        (senso == "A" || senso == "B" ? h : w) = 2 * d;
    }
    return da_angolo(cx, cy, w, h, s);
}

template <typename A, typename Misura>
void misura_primo(const A& array, int limite, bool serve_nome, Misura misura) {
    const int fine = std::min(limite, static_cast<int>(array.size()));
    for (int i = 1; i < fine; ++i) {
        const auto& d = array[static_cast<size_t>(i)];
        if (d.get_selezionato() != 1 || (serve_nome && d.get_nome().empty())) continue;
        misura(d);
        return;
    }
}

} // namespace

std::optional<IngombroCella> ingombro_cella_selezionata() {
    const int s = passo_griglia;
    if (s <= 0) return std::nullopt;
    std::optional<IngombroCella> box;
    bool preso = false; // an unloading station or a feeder was measured
    auto prendi = [&](std::optional<IngombroCella> b) {
        if (b) box = b;
    };
    misura_primo(elenco_robot, max_robot, true, [&](const robot& r) { prendi(ingombro_robot(r, s)); });
    auto prendi_corpo = [&](int c) {
        if (const std::optional<IngombroCella> b = ingombro_corpo(c, s)) {
            box = b;
            preso = true;
        }
    };
    misura_primo(scaricatori, max_scaricatori, true,
                 [&](const scaricatore& a) { prendi_corpo(a.get_indice_corpo()); });
    misura_primo(alimentatori, max_alimentatori, false,
                 [&](const alimentatore& a) { prendi_corpo(a.get_indice_corpo()); });
    misura_primo(trasportatori_lineari, capacita_trasportatori, true,
                 [&](const traspo& t) { prendi(ingombro_corpo(t.get_indice_corpo(), s)); });
    misura_primo(trasportatori_rotativi, capacita_trasportatori, true, [&](const traspo& t) {
        const piastra* p = piastra_slot(t.get_indice_piastra());
        const std::optional<IngombroCella> b = p ? ingombro_tavola(*p, s) : std::nullopt;
        if (!b) return;
        // preso stays set once a station or feeder was measured, even if a linear conveyor has
        // replaced the box since, so the table widens whatever box stands.
        if (preso && box) {
            // The table widens the station's or feeder's box to cover both.
            box->x_min = std::min(box->x_min, b->x_min);
            box->y_min = std::min(box->y_min, b->y_min);
            box->x_max = std::max(box->x_max, b->x_max);
            box->y_max = std::max(box->y_max, b->y_max);
        } else {
            box = b;
        }
        preso = true;
    });
    return box;
}

void mostra_riquadro_cella() {
    const std::optional<IngombroCella> b = ingombro_cella_selezionata();
    if (!b) {
        riquadro_selezione_visibile = 0;
        return;
    }
    const int s = passo_griglia;
    riquadro_selezione_larghezza = lato_riquadro_3d((b->x_max - b->x_min) * s);
    riquadro_selezione_altezza = lato_riquadro_3d((b->y_max - b->y_min) * s);
    riquadro_selezione_visibile = 1;
    editor_services().set_cursor("mano");
}
