/*
 * Builds the document code's own service table from the element arrays and sheet globals, and
 * keeps two copies of it: a base and the table in use. Each default entry either does nothing or
 * works on globals: it clears selection flags, moves selected elements, steps the zoom, sets the
 * symbol set or ends the import. `document_services` hands out the table in use,
 * `reset_document_services` copies the base back over it, and `set_document_services_base`
 * replaces both. Both copies are function-local statics made on first use, the base first, because
 * the table starts as a copy of it.
 */
#include "document/load_services.h"

#include <cstdlib>

#include "cell/robot_uninstall.h"
#include "document/containers.h"
#include "document/import_renumber.h"
#include "model/cylinder_name_labels.h"
#include "model/store.h"
#include "model/text_only_labels.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "sheet/status_panels.h"

namespace {

// The range-for covers the whole array, slot 0 included, whereas the move loops below start at
// slot 1.
template <typename A> void deselect(A& array) {
    for (auto& r : array)
        r.set_selezionato(0);
}

void default_deselect_all() {
    deselect(cilindri);
    deselect(valvole);
    deselect(linee);
    deselect(sorgenti);
    deselect(giunzioni);
    deselect(testi);
    deselect(logici);
    deselect(simboli);
    deselect(programmi);
    deselect(chiamate);
    deselect(pulsanti);
    deselect(lampade);
    deselect(etichette_nome_cilindro);
    deselect(etichette_primo_finecorsa);
    deselect(etichette_secondo_finecorsa);
    deselect(etichette_nome_valvola);
    deselect(etichette_primo_solenoide);
    deselect(etichette_secondo_solenoide);
    deselect(etichette_logici);
    deselect(etichette_nome_pulsanti);
    deselect(etichette_indirizzo_pulsanti);
    deselect(etichette_nome_lampade);
    deselect(etichette_indirizzo_lampade);
}

template <typename R> void move_by(R& r, int dx, int dy) {
    r.set_x(r.get_x() + dx);
    r.set_y(r.get_y() + dy);
}

// Moves every selected element, with the labels that belong to it, by whole grid units.
void default_move_selection(int dx, int dy, int, int) {
    // Each element's labels share its slot index, so a selected cylinder at slot 3 also moves
    // labels 3 of its three label arrays. The last two parameters are ignored, and slot 0 is never
    // moved.
    for (int s = 1; s < max_cilindri; ++s) {
        if (!cilindri[s].get_selezionato()) continue;
        move_by(cilindri[s], dx, dy);
        move_by(etichette_nome_cilindro[s], dx, dy);
        move_by(etichette_primo_finecorsa[s], dx, dy);
        move_by(etichette_secondo_finecorsa[s], dx, dy);
    }
    for (int s = 1; s < max_valvole; ++s) {
        if (!valvole[s].get_selezionato()) continue;
        move_by(valvole[s], dx, dy);
        move_by(etichette_nome_valvola[s], dx, dy);
        move_by(etichette_primo_solenoide[s], dx, dy);
        // A second-solenoid label for which `etichetta_solo_testo` holds stays where it is, while
        // the valve and its other labels move.
        if (!etichetta_solo_testo(etichette_secondo_solenoide[s]))
            move_by(etichette_secondo_solenoide[s], dx, dy);
    }
    // A line moves twice: its bounding box, and the vertex list in `tracciati` at the same slot.
    // Vertices count from 1 and stop at `max_vertici` even when the stored count is larger.
    for (int s = 1; s < max_linee; ++s) {
        if (!linee[s].get_selezionato()) continue;
        linea& l = linee[s];
        l.set_x_minimo(l.get_x_minimo() + dx);
        l.set_x_massimo(l.get_x_massimo() + dx);
        l.set_y_minimo(l.get_y_minimo() + dy);
        l.set_y_massimo(l.get_y_massimo() + dy);
        tracciato& t = tracciati[s];
        for (int i = 1; i <= t.get_numero_vertici() && i <= max_vertici; ++i) {
            t.set_x(i, t.get_x(i) + dx);
            t.set_y(i, t.get_y(i) + dy);
        }
    }
    for (int s = 1; s < max_sorgenti; ++s)
        if (sorgenti[s].get_selezionato()) move_by(sorgenti[s], dx, dy);
    for (int s = 1; s < max_giunzioni; ++s)
        if (giunzioni[s].get_selezionato()) move_by(giunzioni[s], dx, dy);
    for (int s = 1; s < max_testi; ++s)
        if (testi[s].get_selezionato()) move_by(testi[s], dx, dy);
    for (int s = 1; s < max_logici; ++s) {
        if (!logici[s].get_selezionato()) continue;
        move_by(logici[s], dx, dy);
        move_by(etichette_logici[s], dx, dy);
    }
    for (int s = 1; s < max_simboli; ++s)
        if (simboli[s].get_selezionato()) move_by(simboli[s], dx, dy);
    // A program also carries its `riserva` position, so both points move together.
    for (int s = 1; s < max_programmi; ++s) {
        if (!programmi[s].get_selezionato()) continue;
        programma& p = programmi[s];
        move_by(p, dx, dy);
        p.set_x_riserva(p.get_x_riserva() + dx);
        p.set_y_riserva(p.get_y_riserva() + dy);
    }
    for (int s = 1; s < max_chiamate; ++s)
        if (chiamate[s].get_selezionato()) move_by(chiamate[s], dx, dy);
    for (int s = 1; s < max_pulsanti; ++s) {
        if (!pulsanti[s].get_selezionato()) continue;
        move_by(pulsanti[s], dx, dy);
        move_by(etichette_nome_pulsanti[s], dx, dy);
        move_by(etichette_indirizzo_pulsanti[s], dx, dy);
    }
    for (int s = 1; s < max_lampade; ++s) {
        if (!lampade[s].get_selezionato()) continue;
        move_by(lampade[s], dx, dy);
        move_by(etichette_nome_lampade[s], dx, dy);
        move_by(etichette_indirizzo_lampade[s], dx, dy);
    }
}

// Does nothing while the undo list is empty. If the list's last line is exactly "Europa,," the
// global is set directly. The two calls then run in every other case too, and they go through the
// table in use, so an installed entry runs rather than these defaults.
void default_prepare_electric_symbols() {
    if (Azavorra.attrezzatura.empty()) return;
    const TextList& lista = Azavorra.attrezzatura;
    if (lista[lista.count() - 1] == "Europa,,") etichettatura_contatti = "letterale";
    document_services().set_contact_labelling("letterale");
    document_services().update_electric_symbols("Europa");
}

} // namespace

DocumentServices default_document_services() {
    DocumentServices s;
    s.update_menu_marks = [] {};
    s.apply_symbol_set = [](const std::string& r) { regione = r; };
    s.update_electric_symbols = [](const std::string&) {};
    // Only "letterale" and "iec" are taken; any other text leaves the global as it was.
    s.set_contact_labelling = [](const std::string& e) {
        if (e == "letterale" || e == "iec") etichettatura_contatti = e;
    };
    s.prepare_electric_symbols = default_prepare_electric_symbols;
    s.enable_new_main_program = [](bool) {};
    s.update_grid_caption = [] {};
    s.zoom_level_2d = [] { return livello_zoom; };
    // Levels stay within 1..6. At 6, zoom_in changes nothing, and `bring_zoom_to_3` in open.cpp
    // stops its loop when the level does not change.
    s.zoom_in = [] {
        if (livello_zoom < 6) imposta_livello_zoom(livello_zoom + 1);
    };
    s.zoom_out = [] {
        if (livello_zoom > 1) imposta_livello_zoom(livello_zoom - 1);
    };
    // These go back through the table, so an installed `zoom_in` or `zoom_out` is the one run.
    s.zoom_in_command = [] { document_services().zoom_in(); };
    s.zoom_out_command = [] { document_services().zoom_out(); };
    s.set_scroll_position = [](Barra b, int valore) {
        (b == Barra::orizzontale ? posizione_scorrimento_or : posizione_scorrimento_ve) = valore;
    };
    s.redraw_sheet = [] {};
    s.centre_aiming_image = [] {};
    s.show_file_name = [](const std::string& testo) { imposta_pannello_stato(0, testo); };
    s.focus_sheet = [] {};
    // With the default 0,0, `park_selection` puts the placement origin at 0,0.
    s.window_size = [] { return std::pair<int, int>{0, 0}; };
    s.end_program = [](int codice) { std::exit(codice); };
    s.close_open_dialog = [] {};
    s.show_save_dialog = [] {};
    s.ask_to_save = [](bool) { return SaveAnswer::cancel; };
    s.ask_to_overwrite = [] { return false; };
    s.reset_scroll_bars = [] {};
    s.deselect_all = default_deselect_all;
    s.show_selection_frame = [] { mostra_riquadro_selezione(); };
    s.move_selection = default_move_selection;
    // Ends the import and clears the cut, copy and pending-placement marks, the devices waiting to
    // be placed and both frame flags.
    s.clear_pending_drops = [] {
        end_import();
        modo_copia = modo_taglia = 0;
        piazzamento_in_attesa = 0;
        azzera_dispositivi_da_posare();
        riquadro_visibile = riquadro_selezione_visibile = 0;
    };
    s.end_line_command = [] {};
    s.without_waiting_elements = without_imported_group;
    s.reset_run_state = [] {};
    s.switch_to_2d_view = [] { vista_3d = 0; };
    s.uninstall_cartesian_robot = [](int i) { disinstalla_robot_cartesiano(i); };
    s.uninstall_cylindrical_robot = [](int i) { disinstalla_robot_cilindrico(i); };
    s.unlink_cylinder_cell_parts = [] {};
    s.forget_cylinder_labels = [] { azzera_etichette_nome_salvate(); };
    s.remove_faulty_lines = [] {};
    return s;
}

namespace {

DocumentServices& base() {
    static DocumentServices b = default_document_services();
    return b;
}

// The first call builds the base through `base()`, so the base always exists before the table is
// copied from it.
DocumentServices& table() {
    static DocumentServices t = base();
    return t;
}

} // namespace

DocumentServices& document_services() {
    return table();
}
void reset_document_services() {
    // The whole table is overwritten, so an entry assigned on the table alone, and not on the
    // base, is lost.
    table() = base();
}

void set_document_services_base(const DocumentServices& b) {
    // Both copies are set, so the new base is in use at once and is also what a later reset
    // restores.
    base() = b;
    table() = b;
}
