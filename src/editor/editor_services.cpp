/*
 * Keeps two tables of editor services. One is a base, built once from the editor's own defaults.
 * The other is the table in use, copied from the base the first time it is asked for. Resetting
 * copies the base back over the table in use. Installing a new base replaces both tables, so later
 * resets return to that base and not to the defaults.
 */
#include "editor/editor_services.h"

#include "editor/cell_drag_frame.h"
#include "editor/picking_records.h"
#include "editor/plan_hits.h"
#include "editor/source_symbol_hits.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

EditorServices& base() {
    // Built on the first call only, so the defaults are made once however many resets follow.
    static EditorServices b = default_editor_services();
    return b;
}

} // namespace

EditorServices default_editor_services() {
    EditorServices s;
    s.enable_command = [](const char*, bool) {};
    s.hide_aiming_image = [] {};
    s.set_view_commands = [] {};
    s.example_on_sheet = [] { return false; };
    s.set_cursor = [](const std::string&) {};
    s.bring_page_to_front = [](const std::string&) {};
    // Without the window's entries, switching views only sets vista_3d: 0 for the circuit view, 1
    // for the cell view.
    s.passa_a_vista_2d = [] { vista_3d = 0; };
    s.passa_a_vista_3d = [] { vista_3d = 1; };
    s.imposta_vista_z_men = [] { direzione_vista = "z_men"; };
    s.show_3d_zoom = [] {};
    s.show_plan_frame = avvia_trascinamento_cella;
    s.cartesian_robot_footprint = [](int r) { return ingombro_robot_cartesiano(r, "coordinate"); };
    // Adapts a bool hit test to the u8 form the table holds: 1 on a hit, 0 otherwise.
    auto u = [](bool (*prova)(int, int, int)) {
        return [prova](int i, int x, int y) -> u8 { return prova(i, x, y) ? 1 : 0; };
    };
    s.hit_cartesian_robot = u(verifica_clic_robot_cartesiano);
    s.hit_cylindrical_robot = u(verifica_clic_robot_cilindrico);
    s.hit_feeder = u(colpisce_alimentatore);
    s.hit_unloader = u(colpisce_scaricatore);
    s.hit_linear_conveyor = u(colpisce_trasportatore_lineare);
    s.hit_rotary_conveyor = u(colpisce_trasportatore_rotativo);
    s.hit_source = colpisce_sorgente;
    s.hit_symbol = colpisce_simbolo;
    return s;
}

EditorServices& editor_services() {
    // If set_editor_services_base runs before the first call, the copy taken here is already that
    // base.
    static EditorServices services = base();
    return services;
}

void reset_editor_services() {
    editor_services() = base();
}

void set_editor_services_base(const EditorServices& b) {
    base() = b;
    editor_services() = b;
}
