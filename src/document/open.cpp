#include "document/open.h"

#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "cell/scene_order.h"
#include "sheet/globals.h"
#include "cell/carried_turns.h"
#include "document/cell_walk.h"
#include "document/clear.h"
#include "document/containers.h"
#include "document/import_renumber.h"
#include "document/line_walker.h"
#include "document/sections.h"
#include "document/load_services.h"
#include "document/reader.h"
#include "document/reader_common.h"
#include "document/save.h"
#include "document/undo.h"
#include "document/unsaved_check.h"
#include "document/writer.h"
#include "document/settings_read_marks.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/paths.h"

namespace {

constexpr int messaggio_estensione_mancante = 90;
constexpr int messaggio_estensione_errata = 91;
constexpr int messaggio_nessun_nome = 93;
constexpr int messaggio_file_mancante = 95;
constexpr int messaggio_file_illeggibile = 905; // there, but no file that can be read
constexpr int messaggio_file_troppo_grande = 772;
constexpr int messaggio_non_documento = 793; // as the open dialog says it

// About ten times the largest document the element arrays can hold (every array full, with names
// and texts of ordinary length, is well under 2 MB): anything larger is no document, and reading
// it would take the program's memory and minutes.
constexpr qint64 dimensione_massima_documento = 16LL * 1024 * 1024;

} // namespace

// The check pass: every line is converted and checked, nothing is written. On import the
// elements of each kind must also fit the free slots of the open document.
bool check_document(const TextList& righe, const WalkOptions& p) {
    std::map<std::string, int> conteggi;
    checking_only = true;
    int messaggio = 0;
    try {
        walk_lines(righe, p, &conteggi);
    } catch (const ReadError& e) {
        messaggio = e.messaggio;
    }
    checking_only = false;
    if (messaggio == 0 && modo_importa == 1) {
        for (const auto& [tag, numero] : conteggi)
            if (numero > free_slots(tag)) messaggio = message_import_full;
    }
    if (messaggio != 0) {
        segnala_messaggio(messaggio);
        return false;
    }
    return true;
}

namespace {

// The walk that writes. It has passed the check, so it cannot be refused; should it be anyway,
// the message says so.
int read_document(const TextList& righe, const WalkOptions& p) {
    try {
        return walk_lines(righe, p, nullptr);
    } catch (const ReadError& e) {
        segnala_messaggio(e.messaggio);
        return righe.count();
    }
}

bool exists(const std::string& nome) {
    const QFileInfo info(QString::fromStdString(nome));
    return info.exists() && info.isFile();
}

// Loads the file, or reports message 95 when nothing bears the name, 905 when something does
// that cannot be read (a folder, a pipe, a link leading nowhere, a file without read access) and
// 772 for a file too large to be a document. A name that is not text (bytes that are no UTF-8,
// from the command line) cannot be opened either: converted, it would name another file.
bool load_text(const std::string& nome, TextList& testo) {
    if (!path_is_text(nome)) {
        segnala_messaggio(messaggio_file_illeggibile);
        return false;
    }
    const QFileInfo info(QString::fromStdString(nome));
    if (nome.empty() || (!info.exists() && !info.isSymLink())) {
        segnala_messaggio(messaggio_file_mancante);
        return false;
    }
    // A pipe would block the read, so only a plain file is opened.
    if (!exists(nome)) {
        segnala_messaggio(messaggio_file_illeggibile);
        return false;
    }
    if (QFileInfo(QString::fromStdString(nome)).size() > dimensione_massima_documento) {
        segnala_messaggio(messaggio_file_troppo_grande);
        return false;
    }
    if (!testo.load_from_file(nome)) {
        segnala_messaggio(messaggio_file_illeggibile);
        return false;
    }
    return true;
}

bool nome_valido(const std::string& nome, const char* minuscola, const char* maiuscola) {
    if (nome.empty()) {
        segnala_messaggio(messaggio_nessun_nome);
        return false;
    }
    const size_t posizione = nome.size() >= 4 ? nome.size() - 4 : 0;
    if (nome[posizione] != '.') {
        segnala_messaggio(messaggio_estensione_mancante);
        return false;
    }
    const std::string estensione = nome.size() >= 3 ? nome.substr(nome.size() - 3) : nome;
    if (estensione != minuscola && estensione != maiuscola) {
        segnala_messaggio(messaggio_estensione_errata);
        return false;
    }
    return true;
}

void bring_zoom_to_3() {
    while (livello_zoom > 3) {
        const int prima = livello_zoom;
        document_services().zoom_out();
        if (livello_zoom == prima) break;
    }
    while (livello_zoom < 3) {
        const int prima = livello_zoom;
        document_services().zoom_in();
        if (livello_zoom == prima) break;
    }
}

void clear_vertex_lists() {
    for (auto& t : tracciati) {
        for (int i = 1; i <= max_vertici; ++i) {
            t.set_x(i, 0);
            t.set_y(i, 0);
        }
        t.set_numero_vertici(0);
    }
}

// The settings of the open document, kept around an import.
struct SavedSettings {
    std::string regione, etichettatura, morsetti, riquadrate, porte, griglia;
    u8 cilindro_iso;
    int righe, colonne;
};
SavedSettings save_settings() {
    return {regione,
            etichettatura_contatti,
            numerazione_morsetti,
            etichette_riquadrate,
            norma_porte,
            griglia_riferimento,
            simbolo_cilindro_iso,
            righe_griglia_riferimento,
            colonne_griglia_riferimento};
}
void restore_settings(const SavedSettings& s) {
    etichettatura_contatti = s.etichettatura;
    numerazione_morsetti = s.morsetti;
    etichette_riquadrate = s.riquadrate;
    norma_porte = s.porte;
    griglia_riferimento = s.griglia;
    simbolo_cilindro_iso = s.cilindro_iso;
    righe_griglia_riferimento = s.righe;
    colonne_griglia_riferimento = s.colonne;
    regione = s.regione;
    DocumentServices& srv = document_services();
    srv.apply_symbol_set(s.regione);
    srv.set_contact_labelling(s.etichettatura);
    srv.update_grid_caption();
    srv.update_menu_marks();
}

// Imported elements wait, selected, 1000 grid units up and left, for the user to place them.
void park_selection() {
    DocumentServices& srv = document_services();
    const auto [larghezza, altezza] = srv.window_size();
    const int passo = passo_griglia > 0 ? passo_griglia : 1;
    origine_piazzamento_x = (larghezza / passo) * passo;
    origine_piazzamento_y = (altezza / passo) * passo;
    if (piazzamento_in_attesa == 0) {
        piazzamento_in_attesa = 1;
        srv.show_selection_frame();
        srv.move_selection(-1000, -1000, 0, 0);
    }
}

bool cell_present() {
    auto con_nome = [](const auto& array, int limite) {
        for (int i = 0; i < limite; ++i)
            if (!array[i].get_nome().empty()) return true;
        return false;
    };
    return con_nome(elenco_robot, max_robot) || con_nome(scaricatori, max_scaricatori) ||
           con_nome(alimentatori, max_alimentatori) ||
           con_nome(trasportatori_lineari, max_trasportatori_lineari) ||
           con_nome(trasportatori_rotativi, max_trasportatori_rotativi);
}

// The undo snapshot of a document just opened is that document in the current format, so the
// undo command (which reads ".pn2" lines) gets back what was opened.
void snapshot_current_document() {
    Azavorra.attrezzatura.clear();
    annulla_disponibile = 1;
    write_all_sections(0);
    annulla_disponibile = 0;
}

bool load_from_dialog(DocumentFormat f, u8 importa, const std::string& nome) {
    DocumentServices& srv = document_services();
    const bool apri = importa == 0;
    // Undo of an import gives back the document as the import finds it, before anything below
    // changes it (the run state reset, the zoom brought to 3).
    std::optional<UndoState> prima_importazione;
    if (!apri) {
        // A line still being drawn ends first, as its right press ends it: the read below leaves
        // its command no slot to lay vertices in, and the import's Undo gives the line back
        // finished.
        srv.end_line_command();
        note_slots_before_import();
        prima_importazione = undo_state_now();
        srv.reset_run_state();
    }
    const SavedSettings precedenti = save_settings();
    if (!nome_valido(nome, lower_case_extension(f), upper_case_extension(f))) return false;

    WalkOptions p;
    if (f != DocumentFormat::pn2) {
        p.all_settings = false;
        p.devices = false;
        p.cell = false;
        // PLC tags stay tags in both older formats: a ".pn8" reader then skips their lines
        // instead of reading them as lines of the section before.
        p.plc = true;
        p.format = f;
    }
    // The file is read and checked before the open document is touched.
    TextList testo;
    if (!load_text(nome, testo)) return false;
    if (!check_document(testo, p)) return false;

    if (apri) {
        annulla_disponibile = 0;
        scrivi_ripeti = 0;
        if (verifica_modifiche() == 1) return false;
        // Only once the answer lets the document go: a Cancel leaves the sheet as it was, the
        // selection of what waits in the frame and the scroll position it is dropped at included.
        if (f == DocumentFormat::pn2) {
            scostamento_x = 0;
            scostamento_y = 0;
            srv.reset_scroll_bars();
        }
        srv.reset_run_state();
    }
    copia.attrezzatura.clear();
    // What the unsaved-changes check compares with: an import leaves it as last saved or opened.
    if (apri) copia.attrezzatura2.clear();
    if (f == DocumentFormat::pn2) bring_zoom_to_3();
    linea_in_costruzione = 0;
    if (apri) svuota_linee();
    clear_snapshots(); // the snapshots were of the document before
    if (prima_importazione) keep_state_before_import(std::move(*prima_importazione));
    // The undo list of an opened ".pn2" is the file: the next load's contact-labelling preset
    // reads it.
    if (apri && f == DocumentFormat::pn2) Azavorra.attrezzatura = testo;
    if (apri) {
        copia.nome_attrezzatura = nome;
        older_document_read = f == DocumentFormat::pn2 ? std::string() : nome;
        show_document_name(nome);
        prepara_caricamento();
        srv.reset_run_state();
        clear_vertex_lists();
    } else {
        srv.deselect_all();
        forget_moved_lines();
        // What the plates remember of earlier runs would turn an imported robot's plates.
        azzera_memoria_trascinamento();
    }
    if (f == DocumentFormat::pn2) {
        // An import leaves the open document's cylinders' links and speeds alone (an open has
        // removed the robots already, each by its kind, with the rest of the cell).
        if (apri) srv.unlink_cylinder_cell_parts();
        srv.forget_cylinder_labels();
    }
    srv.prepare_electric_symbols();
    azzera_impostazioni_lette();
    read_texts_for_2d_view([&] { read_document(testo, p); });
    // The saved image of a document opened is the file's own text, taken over uncopied (nothing
    // reads it while the lines are read). A ".pn2" file written by the program reads and writes
    // itself unchanged, so it counts as unchanged until edited; an older format's text never is
    // what the program writes, so closing it asks whether to save it as ".pn2".
    if (apri) copia.attrezzatura2 = std::move(testo);
    if (f == DocumentFormat::pn2)
        completa_impostazioni_mancanti();
    else
        completa_regione_mancante();
    if (!apri) {
        // The open document keeps every setting of its own.
        restore_settings(precedenti);
    } else {
        if (f != DocumentFormat::pn2) snapshot_current_document();
        srv.focus_sheet();
    }
    srv.remove_faulty_lines();
    if (!apri) {
        keep_imported_group();
        // The cell's devices stand in the cell at once: a group of them alone has nothing to drop,
        // and the import ends as a drop ends it, its undo step taken.
        if (imported_group_needs_frame()) {
            park_selection();
        } else {
            take_import_undo_snapshot();
            end_import();
        }
    }
    nascondi_punti_marcati = 1;
    if (f == DocumentFormat::pn2) {
        // Named before the parts are put in drawing order, which goes by their names.
        name_read_cylindrical_robots();
        ordina_parti_3d();
        if (!cell_present()) srv.switch_to_2d_view();
    }
    document_services().redraw_sheet();
    if (f != DocumentFormat::pn8) forget_imported_programs();
    if (f == DocumentFormat::pn2) srv.update_menu_marks();
    srv.centre_aiming_image();
    srv.close_open_dialog();
    return true;
}

} // namespace

bool carica_pn2(u8 importa, const std::string& nome) {
    return load_from_dialog(DocumentFormat::pn2, importa, nome);
}
bool carica_pn0(u8 importa, const std::string& nome) {
    return load_from_dialog(DocumentFormat::pn0, importa, nome);
}
bool carica_pn8(u8 importa, const std::string& nome) {
    return load_from_dialog(DocumentFormat::pn8, importa, nome);
}

namespace {

// A document's text on the sheet, named `percorso`: as File > Open leaves it, or given back as it
// stood when an example covered it.
bool carica_testo(const TextList& testo, const std::string& percorso, DocumentFormat formato,
                  bool restituito) {
    WalkOptions p;
    p.format = formato;
    if (!check_document(testo, p)) return false;

    DocumentServices& srv = document_services();
    // The saved image is the file's text, as for File > Open: an older format asks to be saved.
    copia.attrezzatura2 = testo;
    copia.nome_attrezzatura = percorso;
    older_document_read = formato == DocumentFormat::pn2 ? std::string() : percorso;
    show_document_name(percorso);
    prepara_caricamento();
    // The symbol set is the document's own "regione" line's: one naming none keeps the set in
    // force, and the stored one as it is, as Open does.
    srv.unlink_cylinder_cell_parts();
    srv.forget_cylinder_labels();
    srv.prepare_electric_symbols();
    azzera_impostazioni_lette();
    if (restituito)
        read_given_back([&] { read_document(testo, p); });
    else
        read_texts_for_2d_view([&] { read_document(testo, p); });
    completa_impostazioni_mancanti();
    srv.update_menu_marks();
    srv.focus_sheet();
    srv.remove_faulty_lines();
    nascondi_punti_marcati = 1;
    name_read_cylindrical_robots();
    ordina_parti_3d();
    if (!cell_present() && !restituito) srv.switch_to_2d_view();
    document_services().redraw_sheet();
    forget_imported_programs();
    srv.update_menu_marks();
    srv.centre_aiming_image();
    clear_snapshots(); // the snapshots were of the document before
    return true;
}

} // namespace

bool carica_da_percorso(const std::string& percorso) {
    end_import();
    // Any other name is no document of ours: opened, it would show as an empty sheet, and Save
    // would write beside it and delete it.
    const std::optional<DocumentFormat> formato = format_of_document_name(percorso);
    if (!formato) {
        segnala_messaggio(messaggio_non_documento);
        return false;
    }
    TextList testo;
    if (!load_text(percorso, testo)) return false;
    return carica_testo(testo, percorso, *formato, false);
}

bool restituisci_documento(const TextList& testo) {
    end_import();
    return carica_testo(testo, std::string(), DocumentFormat::pn2, true);
}

namespace {

// An example replaces the document whole, without a question: nothing of the one before stays
// and the electric symbols are ready for the example's own.
void prepara_esempio(bool appena_svuotato = false) {
    DocumentServices& srv = document_services();
    linea_in_costruzione = 0;
    svuota_linee();
    copia.attrezzatura.clear();
    // Either way the run state is reset here, once.
    if (appena_svuotato)
        prepara_caricamento_dopo_cancellazione();
    else
        prepara_caricamento();
    srv.deselect_all();
    forget_moved_lines();
    srv.prepare_electric_symbols();
}

} // namespace

bool leggi_esempio_3d(const std::string& percorso, bool appena_svuotato) {
    TextList testo;
    if (!load_text(percorso, testo)) return false;
    WalkOptions p;
    if (!check_document(testo, p)) return false;

    DocumentServices& srv = document_services();
    // Read as every document is opened, at level 3: the cell's tables and conveyors take that
    // level's grid step, and the example plays at it.
    bring_zoom_to_3();
    prepara_esempio(appena_svuotato);
    read_document(testo, p);
    completa_impostazioni_mancanti();
    srv.remove_faulty_lines();
    nascondi_punti_marcati = 1;
    document_services().redraw_sheet();
    clear_snapshots(); // the snapshots were of the document before
    return true;
}

bool carica_esempio_3d(const std::string& percorso) {
    if (!leggi_esempio_3d(percorso, false)) return false;
    copia.attrezzatura2 = document_text();
    return true;
}

bool carica_esempio_2d(const std::string& percorso) {
    TextList testo;
    if (!load_text(percorso, testo)) return false;
    WalkOptions p;
    p.devices = false;
    p.cell = false;
    p.format = format_of_path(percorso);
    p.stop_at_symbol_set = true;
    if (!check_document(testo, p)) return false;

    DocumentServices& srv = document_services();
    prepara_esempio();
    read_document(testo, p); // up to its symbol set: the settings after it are the program's
    completa_impostazioni_mancanti();
    srv.apply_symbol_set(regione);
    srv.set_contact_labelling(etichettatura_contatti);
    srv.update_electric_symbols(regione);
    srv.update_menu_marks();
    srv.remove_faulty_lines();
    nascondi_punti_marcati = 1;
    document_services().redraw_sheet();
    clear_snapshots(); // the snapshots were of the document before
    copia.attrezzatura2 = document_text();
    return true;
}
