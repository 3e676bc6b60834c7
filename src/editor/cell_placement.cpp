/*
 * Places work-cell devices through the drag frame. Handing a device to the frame flags its kind as
 * waiting and moving, parks and selects its record, and shows a frame centred in the window. A
 * later drop places every waiting kind at the cell position under the frame. Each kind's flags and
 * slots are globals reached through the pointers stato returns, and con_record passes a slot to
 * its typed array only when the slot is in range and named. The frame corner is snapped on the
 * factor-1 plan, then converted by calcola_x_cella and calcola_y_cella, whose corrections read the
 * wait flags.
 */
#include "editor/cell_placement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "cell/device_geometry.h"
#include "cell/projection.h"
#include "cell/robot_geometry.h"
#include "cell/robot_updaters.h"
#include "cell/scene_order.h"
#include "document/load_services.h"
#include "drawing/drawing_state.h"
#include "editor/cell_drag_frame.h"
#include "editor/editor_services.h"
#include "editor/picking_records.h"
#include "editor/plan_drag.h"
#include "editor/selection_state.h"
#include "editor/sheet_snap.h"
#include "editor/waiting_elements.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

using D = DispositivoCella;

// What the placement keeps of each kind: its wait, its move, and where the record stands off the
// plan while it waits (a feeder always, the others only when no frame was on show yet).
struct Stato {
    u8* da_posare;
    int* indice_da_posare;
    u8* in_movimento;
    int* indice_in_movimento;
    int fuori;
    bool fuori_sempre;
};

// Both robot kinds share indice_robot_in_movimento. The rotary conveyor is the fallback after the
// switch, so any value no case matches gets its state.
Stato stato(D t) {
    switch (t) {
    case D::robot_cartesiano:
        return {&nuovo_robot_cartesiano_da_posare,
                &indice_robot_cartesiano_da_posare,
                &robot_cartesiano_in_movimento,
                &indice_robot_in_movimento,
                -100,
                false};
    case D::robot_cilindrico:
        return {&nuovo_robot_cilindrico_da_posare,
                &indice_robot_cilindrico_da_posare,
                &robot_cilindrico_in_movimento,
                &indice_robot_in_movimento,
                -10000,
                false};
    case D::alimentatore:
        return {&nuovo_alimentatore_da_posare,
                &indice_alimentatore_da_posare,
                &alimentatore_in_movimento,
                &indice_alimentatore_in_movimento,
                parcheggio_cella,
                true};
    case D::scaricatore:
        return {&nuovo_scaricatore_da_posare,
                &indice_scaricatore_da_posare,
                &scaricatore_in_movimento,
                &indice_scaricatore_in_movimento,
                -100,
                false};
    case D::trasportatore_lineare:
        return {&nuovo_trasportatore_lineare_da_posare,
                &indice_trasportatore_lineare_da_posare,
                &trasportatore_lineare_in_movimento,
                &indice_trasportatore_lineare_in_movimento,
                -100,
                false};
    case D::trasportatore_rotativo:
        break;
    }
    return {&nuovo_trasportatore_rotativo_da_posare,
            &indice_trasportatore_rotativo_da_posare,
            &trasportatore_rotativo_in_movimento,
            &indice_trasportatore_rotativo_in_movimento,
            -100,
            false};
}

// The order in which a drop places the kinds that wait.
constexpr D ordine_posa[] = {D::robot_cilindrico, D::robot_cartesiano,      D::alimentatore,
                             D::scaricatore,      D::trasportatore_lineare, D::trasportatore_rotativo};

// The device's record, when the slot holds one; f is called with it.
template <typename F> bool con_record(D t, int slot, F f) {
    // A slot counts only from 1 to limite - 1 and with a non-empty name; otherwise f is not called
    // and false is returned. Both robot kinds look in elenco_robot.
    auto in = [&](auto& array, int limite) {
        if (slot < 1 || slot >= limite) return false;
        auto& r = array[static_cast<std::size_t>(slot)];
        if (r.get_nome().empty()) return false;
        f(r);
        return true;
    };
    switch (t) {
    case D::robot_cartesiano:
    case D::robot_cilindrico:
        return in(elenco_robot, max_robot);
    case D::alimentatore:
        return in(alimentatori, max_alimentatori);
    case D::scaricatore:
        return in(scaricatori, max_scaricatori);
    case D::trasportatore_lineare:
        return in(trasportatori_lineari, max_trasportatori_lineari);
    case D::trasportatore_rotativo:
        return in(trasportatori_rotativi, max_trasportatori_rotativi);
    }
    return false;
}

// The kind tag the plan's footprints go by.
const char* tipo_piano(D t) {
    switch (t) {
    case D::robot_cartesiano:
        return "cartesiano";
    case D::robot_cilindrico:
        return "cilindrico";
    case D::alimentatore:
        return "alimentatore";
    case D::scaricatore:
        return "scarico";
    case D::trasportatore_lineare:
        return "tra_lin";
    case D::trasportatore_rotativo:
        break;
    }
    return "tra_rot";
}

// Builds the device's parts with its reference point at cell position (x, y).
void posiziona(D t, int slot, int x, int y) {
    // The branch is picked at compile time from the record's type. Records with get_parte_base_f
    // go to the robot updaters, and records with get_indice_piastra build the rotary table or move
    // the linear body. All others move their body part.
    con_record(t, slot, [&](const auto& r) {
        if constexpr (requires { r.get_parte_base_f(); }) {
            if (t == D::robot_cartesiano)
                aggiorna_robot_cartesiano(slot, x, y, 0);
            else
                aggiorna_robot_cilindrico(slot, x, y);
        } else if constexpr (requires { r.get_indice_piastra(); }) {
            if (t == D::trasportatore_rotativo)
                costruisci_trasportatore_rotativo_3d(r.get_indice_piastra(), x, y);
            else
                sposta_parte_cilindro3d(r.get_indice_corpo(), x, y);
        } else {
            sposta_parte_cilindro3d(r.get_indice_corpo(), x, y);
        }
    });
}

// The corrections of a new rotary conveyor by its module count and position letter, in modules.
struct Correzione {
    int x = 0, y = 0;
};
Correzione correzione_rotativo() {
    Correzione c;
    // Only a new rotary conveyor waiting in a valid slot is corrected; otherwise both values stay
    // 0. One module at "C" gives x + 1 and y - 1 module, which the callers multiply by 7 grid
    // steps.
    const int i = indice_trasportatore_rotativo_da_posare;
    if (nuovo_trasportatore_rotativo_da_posare != 1 || i < 1 || i >= max_trasportatori_rotativi) return c;
    const traspo& t = trasportatori_rotativi[static_cast<std::size_t>(i)];
    const std::string& o = t.get_orientamento();
    if (t.get_moduli() == 1) {
        if (o == "A") c = {1, 0};
        if (o == "C") c = {1, -1};
        if (o == "D") c = {0, -1};
    } else if (t.get_moduli() == 2) {
        if (o == "A" || o == "C") c = {1, 0};
        if (o == "D") c = {1, -1};
    }
    return c;
}

} // namespace

dimensioni_riquadro riquadro_dispositivo(D t, int slot) {
    const int p = passo_griglia;
    if (p <= 0) return {};
    // The frame a drag of the device lays round it, one module square when it has none.
    const std::optional<IngombroPiano> f = con_record(t, slot, [](const auto&) {})
                                               ? ingombro_dispositivo_piano(tipo_piano(t), slot)
                                               : std::nullopt;
    // With no record, or no footprint from the plan, each side falls back to 7 grid steps (70
    // pixels at step 10) before lato_riquadro_3d scales it and adds 1.
    return {lato_riquadro_3d(f ? f->larghezza : 7 * p), lato_riquadro_3d(f ? f->altezza : 7 * p)};
}

scarto_base scarto_base_robot(int r) {
    if (r < 1 || r >= max_robot) return {};
    const robot& k = elenco_robot[static_cast<std::size_t>(r)];
    // oltre is how far the arm reaches beyond 7 grid steps, never negative; arm 100 at step 10
    // gives 30. A cylindrical robot shifts x for "sin" and y for "die". A cartesian one shifts y
    // on base X with "braccio_die_des", and x on other bases with "braccio_ava_sin".
    const int oltre = std::max(0, k.get_lunghezza_braccio() - 7 * passo_griglia);
    const std::string& braccio = k.get_allineamento_braccio();
    if (k.get_tipo() == "cilindrico") return {braccio == "sin" ? oltre : 0, braccio == "die" ? oltre : 0};
    if (k.get_allineamento_base() == "X") return {0, braccio == "braccio_die_des" ? oltre : 0};
    return {braccio == "braccio_ava_sin" ? oltre : 0, 0};
}

void consegna_robot_al_riquadro(int robot) {
    if (robot < 1 || robot >= max_robot) return;
    const bool cartesiano = elenco_robot[static_cast<std::size_t>(robot)].get_tipo() == "cartesiano";
    consegna_al_riquadro(cartesiano ? D::robot_cartesiano : D::robot_cilindrico, robot);
}

void consegna_al_riquadro(D t, int slot) {
    if (!con_record(t, slot, [](const auto&) {})) return;
    const Stato s = stato(t);
    togli_in_attesa_dello_stesso_tipo(*s.da_posare, slot);
    *s.da_posare = 1;
    *s.indice_da_posare = slot;
    *s.in_movimento = 1;
    *s.indice_in_movimento = slot;
    // The drag origin is the window size cut to whole grid steps, so width 1013 at step 10 gives
    // 1010. The step falls back to 1 so the division never uses zero.
    const int p = passo_griglia > 0 ? passo_griglia : 1;
    const MainWindowGeometry f = main_window_geometry();
    origine_trascinamento_x = f.width / p * p;
    origine_trascinamento_y = f.height / p * p;
    // primo is read before riquadro_visibile is set, so only a hand-over made while no frame shows
    // parks the record; a feeder is parked every time.
    const bool primo = riquadro_visibile == 0;
    riquadro_visibile = 1;
    // The new device is the one thing selected, on the sheet and in the cell.
    annulla_selezione();
    deseleziona_oggetti_cella();
    con_record(t, slot, [&](auto& r) {
        if (primo || s.fuori_sempre) {
            r.set_x(s.fuori);
            r.set_y(s.fuori);
        }
        r.set_selezionato(1);
    });
    // The frame is sized from the record before its parts are built at parcheggio_cella, then
    // centred; a 71-pixel side in an 800-pixel width lands at 400 - 35 = 365.
    const dimensioni_riquadro d = riquadro_dispositivo(t, slot);
    riquadro_selezione_larghezza = d.larghezza;
    riquadro_selezione_altezza = d.altezza;
    posiziona(t, slot, parcheggio_cella, parcheggio_cella);
    riquadro_selezione_x = f.width / 2 - d.larghezza / 2;
    riquadro_selezione_y = f.height / 2 - d.altezza / 2;
    riquadro_selezione_visibile = 1;
    editor_services().set_cursor("mano");
    document_services().focus_sheet();
    editor_services().imposta_vista_z_men();
}

int calcola_x_cella(int x) {
    const int p = passo_griglia;
    // Outside zoom level 3, only passi_scarto_pianta grid steps are taken off; the per-kind
    // corrections below apply at level 3 alone.
    if (livello_zoom != 3) return x - passi_scarto_pianta * p;
    x -= scarto_pianta_x;
    // Each waiting kind adds its own correction, so several waiting kinds add up; a waiting
    // one-module rotary at "A" with step 10 adds 70.
    if (nuovo_robot_cilindrico_da_posare == 1)
        x += scarto_riquadro_cilindrico + scarto_base_robot(indice_robot_cilindrico_da_posare).x;
    if (nuovo_robot_cartesiano_da_posare == 1) x += scarto_base_robot(indice_robot_cartesiano_da_posare).x;
    x += correzione_rotativo().x * 7 * p;
    return x;
}

int calcola_y_cella(int y) {
    const int p = passo_griglia;
    if (livello_zoom != 3) return y - passi_scarto_pianta * p;
    y -= scarto_pianta_riquadro_y;
    if (nuovo_robot_cilindrico_da_posare == 1)
        y += scarto_base_robot(indice_robot_cilindrico_da_posare).y - scarto_riquadro_cilindrico;
    const int r = indice_robot_cartesiano_da_posare;
    if (nuovo_robot_cartesiano_da_posare == 1 && r >= 1 && r < max_robot) {
        y += scarto_base_robot(r).y;
        const robot& k = elenco_robot[static_cast<std::size_t>(r)];
        const std::string& braccio = k.get_allineamento_braccio();
        // A cartesian robot on base Y with either of these two arms also shifts by its base travel
        // beyond 7 grid steps.
        if (k.get_allineamento_base() == "Y" &&
            (braccio == "braccio_die_des" || braccio == "braccio_ava_sin"))
            y += k.get_corsa_base() - 7 * p;
    }
    const int l = indice_trasportatore_lineare_da_posare;
    if (nuovo_trasportatore_lineare_da_posare == 1 && l >= 1 && l < max_trasportatori_lineari) {
        const traspo& t = trasportatori_lineari[static_cast<std::size_t>(l)];
        const cilindro3D* c = parte_3d_slot(t.get_indice_corpo());
        // A linear conveyor along Y shifts by its body's y size beyond 7 grid steps; with no body
        // part, nothing is added.
        if (t.get_orientamento() == "Y" && c) y += intero_troncato(c->get_y()) - 7 * p;
    }
    y += correzione_rotativo().y * 7 * p;
    return y;
}

namespace {

// The frame's corner snapped onto the plan as it lies at factor 1 (passo_griglia > 0).
angolo_cornice angolo_agganciato() {
    const int p = passo_griglia;
    // At factor 1 the pixel corner already lies on the plan, so it is only cut to whole grid steps
    // before snapping.
    if (fattore_zoom_3d == 1.0)
        return {aggancia_alla_griglia(riquadro_selezione_x / p * p),
                aggancia_alla_griglia(riquadro_selezione_y / p * p)};
    // The frame stands on the plan as the zoom draws it: its corner is taken back to where the
    // plan at factor 1 lies under it and snapped there, so the device lands on the module nearest
    // to where the frame shows it. (Cut to whole grid steps first, the corner could lose most of
    // a module's half at the smallest factor.)
    const punto u = togli_zoom_3d(punto(riquadro_selezione_x, riquadro_selezione_y, 0));
    return {aggancia_alla_griglia(static_cast<int>(std::lround(u.get_x()))),
            aggancia_alla_griglia(static_cast<int>(std::lround(u.get_y())))};
}

} // namespace

posizione_cella posizione_da_cornice() {
    if (passo_griglia <= 0) return {};
    const angolo_cornice a = angolo_agganciato();
    return {calcola_x_cella(a.x), calcola_y_cella(a.y)};
}

angolo_cornice cornice_sul_modulo() {
    // Without a grid step, the frame's own corner is returned unsnapped.
    if (passo_griglia <= 0) return {riquadro_selezione_x, riquadro_selezione_y};
    const angolo_cornice a = angolo_agganciato();
    // At any other factor, the snapped corner is carried back onto the zoomed plan and rounded, so
    // the frame shows the module the device would land on.
    if (fattore_zoom_3d == 1.0) return a;
    const punto s = applica_zoom_3d(punto(a.x, a.y, 0));
    return {static_cast<int>(std::lround(s.get_x())), static_cast<int>(std::lround(s.get_y()))};
}

bool dispositivo_cella_in_attesa() {
    for (D t : ordine_posa)
        if (*stato(t).da_posare == 1) return true;
    return false;
}

bool posa_dispositivi_cella() {
    if (!dispositivo_cella_in_attesa()) return false;
    // Converted while the flags still say what waits: their corrections add up.
    const posizione_cella c = posizione_da_cornice();
    for (D t : ordine_posa) {
        const Stato s = stato(t);
        if (*s.da_posare != 1) continue;
        // Every waiting kind is placed at the same cell position; then its wait and move flags and
        // slots are reset to 0.
        posiziona(t, *s.indice_da_posare, c.x, c.y);
        *s.da_posare = 0;
        *s.indice_da_posare = 0;
        *s.in_movimento = 0;
        *s.indice_in_movimento = 0;
    }
    // The robot translation is zeroed and ordina_parti_3d runs once for the whole drop, only when
    // something was placed.
    traslazione_robot_x = traslazione_robot_y = 0;
    ordina_parti_3d();
    return true;
}
