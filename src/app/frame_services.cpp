/*
 * Fills in the service tables through which the document, drawing, editor and simulation layers
 * reach the main window, the dialogs and the frame's own functions. install_layer_services
 * installs the four layer tables. collega_servizi_frame runs it again, then adds the message, PLC,
 * report and property hooks and the document callbacks that need the frame, and ends with
 * installa_servizi_foglio for the loader's zoom and scroll steps. Most callbacks test Form1 or
 * their dialog first, so they do nothing while that window does not exist. The document and editor
 * tables start from a copy of their defaults that is installed as a base; later entries are
 * written straight into document_services().
 */
#include "app/frame_services.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/examples.h"
#include "app/la2.h"
#include "app/main_window.h"
#include "app/property_commands.h"
#include "app/run_panels.h"
#include "app/settings_files.h"
#include "app/tick.h"
#include "elements/cell/background_3d_form.h"
#include "app/view_switch.h"
#include "app/zoom_geometry.h"
#include "simulation/engine/cell_links.h"
#include "drawing/cell/device_painters.h"
#include "drawing/drawing_services.h"
#include "drawing/drawing_state.h"
#include "drawing/redraw.h"
#include "editor/command_lock.h"
#include "editor/editor_services.h"
#include "editor/edit_commands.h"
#include "editor/selection_move.h"
#include "editor/selection_state.h"
#include "editor/sheet_press.h"
#include "editor/waiting_elements.h"
#include "simulation/control/simulation_services.h"
#include "simulation/engine/run_state_reset.h"
#include "simulation/engine/step_counters.h"
#include "app/messages.h"
#include "app/startup.h"
#include "sheet/status_panels.h"
#include "app/symbol_settings.h"
#include "app/zoom_geometry.h"
#include "app/document_forms.h"
#include "document/clear.h"
#include "document/load_services.h"
#include "document/writer.h"
#include "drawing/lines.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "platform/process.h"
#include "editor/plc_search_opener.h"
#include "reports/bill_archives.h"
#include "reports/report_forms.h"

namespace {

// A loader's zoom step: the level, the sheet and the status bar, but no undo snapshot (the
// document is being replaced).
void passo_zoom_caricamento(int verso) {
    // annulla_disponibile is set to 1 only for this one step and is then put back: if prima was 0,
    // it is 0 again afterwards.
    const u8 prima = annulla_disponibile;
    annulla_disponibile = 1;
    // Any positive verso zooms in; zero or a negative value zooms out.
    if (verso > 0)
        zoom_piu();
    else
        zoom_meno();
    annulla_disponibile = prima;
}

// Before the main window exists, a request to enable or disable a command is dropped.
void enable_window_command(const char* name, bool enabled) {
    if (Form1) Form1->set_enabled(name, enabled);
}

void install_document_base() {
    // Starts from the defaults, so any entry not set here keeps its default behaviour, then
    // installs the whole table as the base.
    DocumentServices base = default_document_services();
    base.redraw_sheet = [] { ridisegna_circuito(); };
    base.zoom_in_command = [] { zoom_piu(); };
    base.zoom_out_command = [] { zoom_meno(); };
    base.set_scroll_position = [](Barra b, int valore) { imposta_posizione_barra(b, valore); };
    base.reset_run_state = [] {
        azzera_stato_simulazione();
        avvia_contatori_passi();
    };
    base.unlink_cylinder_cell_parts = [] { azzera_collegamenti_attuatori(); };
    base.deselect_all = [] { deseleziona_tutto(); };
    // Only the x and y offsets are used; the last two arguments are ignored.
    base.move_selection = [](int dx, int dy, int, int) { sposta_selezione(dx, dy); };
    base.clear_pending_drops = [] { azzera_attese_riquadro(); };
    base.end_line_command = [] { termina_linea_in_sospeso(); };
    base.without_waiting_elements = senza_elementi_in_attesa;
    base.switch_to_2d_view = [] { passa_a_vista_2d(); };
    base.zoom_level_2d = [] { return livello_zoom_2d(); };
    set_document_services_base(base);
}

void install_drawing_services() {
    DrawingServices& d = drawing_services();
    // Returns false with no main window and leaves g untouched. Without CoolBar1, the tool bar
    // counts as hidden and 0 high.
    d.window_geometry = [](MainWindowGeometry& g) {
        if (!Form1) return false;
        g.width = Form1->Width();
        g.height = Form1->Height();
        g.tool_bar_visible = Form1->CoolBar1 && Form1->CoolBar1->isVisible();
        g.tool_bar_height = Form1->CoolBar1 ? Form1->CoolBar1->height() : 0;
        g.horizontal_bar_position = posizione_scorrimento_or; // the sheet's own positions, not the bars'
        g.vertical_bar_position = posizione_scorrimento_ve;
        return true;
    };
    d.paint_view_panel = [](const QColor& colore) {
        if (!Form1) return;
        // Leaves the palette alone when the panel already has that colour, so repeated calls with
        // the same colour change nothing.
        if (Form1->disposizioni->palette().color(QPalette::Window) == colore) return;
        QPalette pal = Form1->disposizioni->palette();
        pal.setColor(QPalette::Window, colore);
        Form1->disposizioni->setPalette(pal);
    };
    d.update_scroll_bars = [] {
        if (!Form1) return false;
        aggiorna_barre_scorrimento();
        return true;
    };
}

void install_editor_services() {
    // Like the document table, this one is built on a copy of the defaults and installed as a
    // base. The drawing and simulation tables are instead edited in place.
    EditorServices e = default_editor_services();
    e.enable_command = enable_window_command;
    e.hide_aiming_image = [] {
        if (Form1) Form1->mirino->hide();
    };
    e.set_view_commands = [] { comandi_della_vista(); };
    e.example_on_sheet = [] { return esempio_in_corso == 1; };
    // Only the shape name "mano" gives the pointing hand; any other name gives the arrow.
    e.set_cursor = [](const std::string& forma) {
        if (Form1 && Form1->PaintBox1)
            Form1->PaintBox1->setCursor(forma == "mano" ? Qt::PointingHandCursor : Qt::ArrowCursor);
    };
    e.passa_a_vista_2d = [] { passa_a_vista_2d(); };
    e.passa_a_vista_3d = [] { passa_a_vista_3d(); };
    e.show_3d_zoom = [] { mostra_zoom_3d(); };
    e.imposta_vista_z_men = [] { imposta_vista_z_men(); };
    set_editor_services_base(e);
}

void install_simulation_services() {
    SimulationServices& s = simulation_services();
    s.hide_component_panels = [] { nascondi_pannelli_componenti(); };
    s.restore_component_panels = [] { ripristina_pannelli_componenti(); };
    s.lock_view = [] { blocca_vista(); };
    s.unlock_view = [] { sblocca_vista(); };
    // The pictures follow the running flag in both directions, but the tick is woken only when a
    // run starts.
    s.show_run_pictures = [](bool running) {
        mostra_immagini_avvio(running);
        if (running) wake_tick(); // a run ticks without pause
    };
    s.lock_commands = [] { blocca_comandi(); };
    s.unlock_commands = [] { sblocca_comandi(); };
    s.focus_sheet = [] {
        if (Form1) Form1->prendi_fuoco->setFocus();
    };
    // This is the same function the editor table uses, so both layers enable and disable commands
    // through Form1->set_enabled.
    s.enable_command = enable_window_command;
    s.tick = [] { ciclo_simulazione(); };
    s.end_placements = [] { togli_nuovi_elementi_in_attesa(); };
    s.end_waits = [] { togli_elementi_in_attesa(); };
    // The text reaches la2's mostra_dettaglio only while la2 tests true; otherwise it is dropped.
    s.show_detail = [](const std::optional<std::string>& text) {
        if (la2) la2->mostra_dettaglio(text);
    };
}

} // namespace

void install_layer_services() {
    install_document_base();
    install_drawing_services();
    install_editor_services();
    install_simulation_services();
}

// A loader's zoom goes through passo_zoom_caricamento. The base table's zoom_in_command and
// zoom_out_command call zoom_piu and zoom_meno directly.
void installa_servizi_foglio() {
    DocumentServices& s = document_services();
    s.zoom_in = [] { passo_zoom_caricamento(1); };
    s.zoom_out = [] { passo_zoom_caricamento(-1); };
    s.reset_scroll_bars = [] {
        imposta_posizione_barra(Barra::orizzontale, 0);
        imposta_posizione_barra(Barra::verticale, 0);
    };
    s.prepare_electric_symbols = [] { ripristina_etichettatura(); };
}

void collega_servizi_frame() {
    // crea_forme already ran this before creating Form1. Running it again here repeats the same
    // installs now that the main window exists.
    install_layer_services();
    // lingua_corrente is read inside the callback, so each numbered message is shown in the
    // language that is current when it is raised.
    set_message_sink([](int n) { mostra_messaggio(lingua_corrente, n); });
    installa_controllo_plc(mostra_controllo_plc);
    installa_segnalazione_file_riporto(report_unreadable_settings_file);
    installa_dettaglio_riporto([](const std::string& testo) {
        if (la2) la2->mostra_dettaglio(testo);
    });
    // This is also read at each call, so a change of language takes effect without reinstalling
    // the hook.
    set_italian_buttons([] { return lingua_corrente == "Italiano"; });
    installa_servizi_proprieta();

    DocumentServices& srv = document_services();
    srv.show_file_name = [](const std::string& testo) { imposta_pannello_stato(0, testo); };
    srv.centre_aiming_image = [] {
        if (Form1) centra_mirino();
    };
    srv.update_menu_marks = [] { aggiorna_segni_menu(); };
    // The menu marks and the grid caption are refreshed by the same aggiorna_segni_menu.
    srv.update_grid_caption = [] { aggiorna_segni_menu(); };
    srv.remove_faulty_lines = [] { elimina_linee_difettose(); };
    srv.apply_symbol_set = [](const std::string& r) { applica_regione(r); };
    srv.update_electric_symbols = [](const std::string& r) { aggiorna_simboli_elettrici(r); };
    srv.set_contact_labelling = [](const std::string& e) { imposta_etichettatura_contatti(e); };
    // b_main and prog_princ always get the same state; with no main window, nothing happens.
    srv.enable_new_main_program = [](bool abilita) {
        if (!Form1) return;
        Form1->set_enabled("b_main", abilita);
        Form1->set_enabled("prog_princ", abilita);
    };
    srv.focus_sheet = [] {
        if (Form1) Form1->prendi_fuoco->setFocus();
    };
    srv.window_size = [] {
        // Reports 0 by 0 before the main window exists.
        return Form1 ? std::pair<int, int>{Form1->Width(), Form1->Height()} : std::pair<int, int>{0, 0};
    };
    srv.end_program = [](int codice) { end_process(codice); };
    srv.close_open_dialog = [] {
        // Like show_save_dialog below, this does nothing until its dialog tests true.
        if (Open_attrezzatura) Open_attrezzatura->chiudi_dopo_caricamento();
    };
    srv.show_save_dialog = [] {
        if (save) show_modal(save);
    };
    // "Save changes to Equipment?" with Yes, No and Cancel (Yes and No only while closing), in a
    // plain box without a picture.
    srv.ask_to_save = [](bool solo_si_no) {
        const char* testo =
            lingua_corrente == "Italiano" ? "Salvare l'attrezzatura?" : "Save changes to Equipment?";
        const int r = ask(testo, "Message", solo_si_no ? Buttons::yes_no : Buttons::yes_no_cancel,
                          BoxIcon::none);
        // Any result other than yes or no maps to cancel.
        if (r == answer_yes) return SaveAnswer::yes;
        if (r == answer_no) return SaveAnswer::no;
        return SaveAnswer::cancel;
    };
    // The language test runs at call time and is passed on as a plain bool.
    srv.ask_to_overwrite = [] { return ask_replace_file(lingua_corrente == "Italiano"); };
    installa_servizi_foglio();
}
