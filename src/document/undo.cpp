#include "document/undo.h"

#include <optional>
#include <utility>

#include "cell/scene_order.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "document/cell_lines.h"
#include "document/cell_walk.h"
#include "document/clear.h"
#include "document/containers.h"
#include "document/import_renumber.h"
#include "document/line_walker.h"
#include "document/load_services.h"
#include "document/open.h"
#include "document/reader.h"
#include "document/reader_common.h"
#include "model/notify.h"
#include "document/save.h"
#include "document/writer.h"
#include "document/settings_read_marks.h"
#include "model/store.h"

std::string vista_annulla;
int zoom_annulla = 0;
int scroll_or_annulla = 0;
int scroll_ve_annulla = 0;
u8 undo_pending = 0;
u8 redo_pending = 0;

namespace {

// The document as the pending import found it, until its drop takes it.
std::optional<UndoState> stato_prima_importazione;

// A snapshot is ".pn2" text with every section; each line is read on its own.
void read_snapshot_lines(const TextList& righe) {
    WalkOptions p;
    p.line_by_line = true;
    walk_lines(righe, p, nullptr);
}

// Before a snapshot is read: the contact labelling preset and the marks of settings read.
void prepare_reading() {
    document_services().prepare_electric_symbols();
    azzera_impostazioni_lette();
}

// After it: defaults for the settings it lacked, then the symbol settings applied again.
void apply_settings() {
    completa_impostazioni_mancanti();
    DocumentServices& srv = document_services();
    srv.apply_symbol_set(regione);
    srv.set_contact_labelling(etichettatura_contatti);
    srv.update_electric_symbols(regione);
    srv.update_menu_marks();
}

// A snapshot is checked whole, by the same walk as a document opened, before the present state
// goes: what Undo or Redo would restore must be a document that opens again (a robot read in part
// would lose parts; a part on a device's body would be refused when saved and opened). A damaged
// one leaves the present state as it is, with the message.
bool snapshot_readable(const TextList& righe) {
    const u8 importa = modo_importa; // a snapshot is never read as an import
    modo_importa = 0;
    const bool leggibile = check_document(righe, WalkOptions{});
    modo_importa = importa;
    return leggibile;
}

// Into the emptied document: the part tables are cleared too, so that only what the snapshot names
// comes back; then a cylindrical robot's parts are named as a load names them.
void restore_snapshot(const TextList& righe) {
    prepare_reading();
    azzera_cilindri_3d();
    azzera_piastre();
    read_snapshot(righe);
    name_read_cylindrical_robots();
    apply_settings();
}

// A snapshot is read as the document, never as an import: an import still waiting to be placed
// ends here, as when any other document replaces the one on the sheet.
void end_pending_import() {
    if (modo_importa != 1) return;
    end_import();
    piazzamento_in_attesa = 0;
}

void place_scroll_bars(int scroll_or, int scroll_ve) {
    document_services().set_scroll_position(Barra::orizzontale, scroll_or);
    document_services().set_scroll_position(Barra::verticale, scroll_ve);
}

// Zoom steps back to the snapshot's level (0: none kept); a step that changes nothing ends the walk.
void restore_zoom(int zoom) {
    if (zoom == 0) return;
    while (livello_zoom != zoom) {
        const int prima = livello_zoom;
        if (livello_zoom < zoom)
            document_services().zoom_in_command();
        else
            document_services().zoom_out_command();
        if (livello_zoom == prima) break;
    }
}

// A snapshot's lines back on the sheet as the document, at the zoom level and the scroll
// positions (horizontal, vertical) it was taken at, where they are given.
void put_back(const TextList& righe, int zoom, std::optional<std::pair<int, int>> scroll) {
    annulla_disponibile = 1; // the zoom steps below take no snapshot
    prepara_caricamento();
    restore_zoom(zoom);
    if (scroll) place_scroll_bars(scroll->first, scroll->second);
    restore_snapshot(righe);
    if (scroll) place_scroll_bars(scroll->first, scroll->second);
    annulla_disponibile = 0;
}

bool in_view_of(const std::string& vista) {
    return vista == (vista_3d == 1 ? "3D" : "2D");
}

// A new element still waiting in the frame for its place is no part of the drawing, as in a save:
// Undo or Redo would bring it back placed, parked off the sheet.
void write_snapshot(u8 selezione) {
    document_services().without_waiting_elements([selezione] { write_all_sections(selezione); });
}

} // namespace

UndoState undo_state_now() {
    UndoState s;
    s.vista = vista_3d == 1 ? "3D" : "2D";
    s.zoom = livello_zoom;
    s.scroll_or = posizione_scorrimento_or;
    s.scroll_ve = posizione_scorrimento_ve;
    // A new element still waiting in the frame for its place is no part of the drawing, as in a
    // save: Undo or Redo would bring it back placed, parked off the sheet.
    document_services().without_waiting_elements([&s] { s.righe = document_text(); });
    return s;
}

namespace {

void install_undo_snapshot(UndoState s) {
    vista_annulla = std::move(s.vista);
    annulla_disponibile = 1;
    Azavorra.attrezzatura = std::move(s.righe);
    zoom_annulla = s.zoom;
    scroll_or_annulla = s.scroll_or;
    scroll_ve_annulla = s.scroll_ve;
    undo_pending = 1;
    redo_pending = 0; // a new change: what was undone before cannot come back over it
}

} // namespace

void take_undo_snapshot() {
    install_undo_snapshot(undo_state_now());
}

void keep_state_before_import(UndoState stato) {
    stato_prima_importazione = std::move(stato);
}

void take_import_undo_snapshot() {
    if (!stato_prima_importazione) {
        take_undo_snapshot();
        return;
    }
    install_undo_snapshot(std::move(*stato_prima_importazione));
    stato_prima_importazione.reset();
}

void give_back_state_before_import() {
    if (modo_importa != 1) return;
    if (!stato_prima_importazione || !snapshot_readable(stato_prima_importazione->righe)) {
        // No document to give back: the group goes from the arrays, the rest stays as it is.
        remove_imported_group();
        piazzamento_in_attesa = 0;
    } else {
        end_pending_import();
        const UndoState prima = std::move(*stato_prima_importazione);
        clear_snapshots();
        // The zoom level and scroll positions come back only in the view they were taken in, as
        // for Undo (an import can switch the view to 2D).
        if (in_view_of(prima.vista))
            put_back(prima.righe, prima.zoom, std::pair(prima.scroll_or, prima.scroll_ve));
        else
            put_back(prima.righe, 0, std::nullopt);
    }
    ordina_parti_3d();
    document_services().redraw_sheet();
}

void prendi_istantanea_redo() {
    scrivi_ripeti = 1;
    Azavorra.redo.clear();
    write_snapshot(1);
    scrivi_ripeti = 0;
}

void read_snapshot(const TextList& righe) {
    // Read as written, whatever the view's scroll and zoom: otherwise every Undo on a scrolled
    // sheet would move the whole drawing, and one at another zoom level would resize the cell.
    read_given_back([&righe] { read_snapshot_lines(righe); });
}


void ripristina_undo() {
    // Only a snapshot still waiting is restored, and only in the view it was taken in: a second
    // Undo would otherwise overwrite the redo snapshot with the state it restores.
    if (undo_pending != 1) return;
    if (!in_view_of(vista_annulla)) return;
    if (!snapshot_readable(Azavorra.attrezzatura)) return;
    // A line still being drawn ends as its right press ends it, before the redo snapshot is taken:
    // Redo brings the line back finished, and no line command goes on laying vertices in a slot the
    // snapshot put back has emptied. (Arming a line takes the undo snapshot, which drops the redo:
    // Redo never puts a state back under a line being drawn.)
    document_services().end_line_command();
    annulla_disponibile = 0;
    prendi_istantanea_redo(); // while an import still waits: without its group
    end_pending_import();
    put_back(Azavorra.attrezzatura, zoom_annulla, std::pair(scroll_or_annulla, scroll_ve_annulla));
    undo_pending = 0;
    redo_pending = 1;
    document_services().redraw_sheet();
    ordina_parti_3d();
    document_services().redraw_sheet();
}

void ripristina_redo() {
    ripristino_in_corso = 1;
    // Only the state an Undo replaced comes back; otherwise (a change pending, a redo already
    // done, another document since) the sheet is only redrawn.
    if (annulla_disponibile != 1 && redo_pending == 1 && snapshot_readable(Azavorra.redo)) {
        end_pending_import();
        salva_attrezzatura("uso_undo");
        prepara_caricamento();
        restore_snapshot(Azavorra.redo);
        redo_pending = 0;
    }
    ordina_parti_3d();
    document_services().redraw_sheet();
    ripristino_in_corso = 0;
}

void clear_snapshots() {
    stato_prima_importazione.reset();
    Azavorra.attrezzatura.clear();
    Azavorra.redo.clear();
    vista_annulla.clear();
    zoom_annulla = 0;
    scroll_or_annulla = 0;
    scroll_ve_annulla = 0;
    annulla_disponibile = 0;
    undo_pending = 0;
    redo_pending = 0;
}
