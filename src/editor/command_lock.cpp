#include "editor/command_lock.h"

#include "editor/editor_services.h"
#include "editor/picking_records.h"
#include "sheet/globals.h"

namespace {

// Top-level menus, menu items and tool buttons the lock covers. Demo1, Demo2, Run, b_zoom_piu
// and b_zoom_meno are left as they are.
const char* const locked[] = {
    "File",        "Edit",       "Pneumatic", "Logic",    "Electric",   "PLC",        "ambiente3",
    "Text_1",      "Visualizza", "Settings",  "Language", "Help",       "N1",         "b_diagnosi_menu",
    "Pul_2D",      "Pul_3D",     "b_gri",     "b_lin",    "b_snap",     "b_color_3D", "scroll_3",
    "b_lin_3",     "b_pneu",     "b_elett",   "b_plc",    "b_3D",       "b_testo",    "b_diagnosi",
    "b_ridisegna", "b_modifica", "b_cut",     "b_paste",  "b_copy",     "b_delete",   "b_sel_all",
    "b_undo",      "b_redo",     "b_nuovo",   "b_open",   "b_open_2",   "b_save",     "b_save_2",
    "b_save_3",    "b_print",    "b_report",  "b_color",  "b_zoom_win", "b_zoom_all",
};

void set_locked(bool lock) {
    const auto& enable = editor_services().enable_command;
    for (const char* name : locked)
        enable(name, !lock);
    // The start control of the mode not in use.
    if (modo_passo_passo == 1) {
        enable("b_sim", !lock);
        enable("b_sim_menu", !lock);
    } else {
        enable("b_sim_passo", !lock);
        enable("b_sim_passo_menu", !lock);
    }
}

} // namespace

void blocca_comandi() {
    set_locked(true);
    editor_services().hide_aiming_image();
}

void sblocca_comandi() {
    set_locked(false);
    // The unlock enables the buttons of both views: the view's own rule sets them.
    editor_services().set_view_commands();
}

void comandi_dello_zoom() {
    const auto& enable = editor_services().enable_command;
    // While a line is being drawn they are all off: a zoom between two of its clicks would join
    // vertices taken at two scales into a slanting segment.
    const bool libero = comando_linea_attivo != 1;
    const bool in_2d = vista_3d != 1;
    enable("b_zoom_piu", libero && in_2d);
    enable("b_zoom_meno", libero && in_2d);
    // The menu's two steps zoom the 3D view too.
    enable("Zoom_piu", libero);
    enable("Zoom_meno", libero);
    // Zoom All fits the 2D sheet, which a run keeps locked, and an example's playback too, also
    // where a check refused its run; the lock turns its button off too.
    const bool tutto = libero && in_2d && simulazione_in_corso != 1 && !editor_services().example_on_sheet();
    enable("b_zoom_all", tutto);
    enable("ZoomAll", tutto);
}
