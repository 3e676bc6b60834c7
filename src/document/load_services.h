#pragma once
// What opening, reading, clearing and undoing a document ask of the rest of the program: the main
// window (menus, status bar, zoom, scroll bars, focus, redraw), the selection, the 3D cell and the
// run state. The document code stays free of widgets and of the layers above it and calls them
// through this table; each entry starts with the least the document can do itself (most do
// nothing), and the frame installs the program's own.
#include <functional>
#include <string>
#include <utility>

#include "model/record.h"
#include "sheet/edit_state.h"
#include "sheet/zoom_geometry.h"

enum class risposta_salvataggio { si, no, annulla };

struct servizi_caricamento {
    // Main window.
    std::function<void()> aggiorna_segni_menu;               // option menu check marks
    std::function<void(const std::string&)> applica_regione; // symbol set (default: sets `regione`)
    std::function<void(const std::string&)> aggiorna_simboli_elettrici;
    std::function<void(const std::string&)> imposta_etichettatura_contatti; // default: sets the global
    std::function<void()> prepara_simboli_elettrici;
    std::function<void(bool)> abilita_nuovo_principale; // b_main and prog_princ
    std::function<void()> aggiorna_didascalia_griglia;  // caption of grid_rif
    std::function<void()> aumenta_zoom;                 // default: one level, sizes
    std::function<void()> riduci_zoom;
    // The Zoom + and Zoom -- commands themselves, as undo steps back to a snapshot's level.
    std::function<void()> zoom_in_command;  // default: aumenta_zoom
    std::function<void()> zoom_out_command; // default: riduci_zoom
    // A scroll position set by code: the bar's Change follows (default: the position only).
    std::function<void(Barra, int)> set_scroll_position;
    std::function<void()> redraw_sheet; // the whole-sheet redraw
    std::function<void()> centra_mirino;
    std::function<void(const std::string&)> mostra_nome_file; // status panel 0
    std::function<void()> dai_fuoco_foglio;                   // focus to prendi_fuoco
    std::function<std::pair<int, int>()> dimensioni_finestra; // main window width, height
    std::function<void(int)> termina_programma;               // ends the process (exit code)
    // File dialogs.
    std::function<void()> chiudi_dialogo_apertura; // hides Open_attrezzatura
    std::function<void()> mostra_dialogo_salva;    // the save dialog, modally
    // "Save changes to Equipment?": Yes, No and Cancel, or Yes and No only (default: Cancel).
    std::function<risposta_salvataggio(bool solo_si_no)> chiedi_salvataggio;
    std::function<void()> azzera_barre_scorrimento; // both scroll bars to 0
    // Selection and placement.
    std::function<void()> deseleziona_tutto; // default: clears every flag
    std::function<void()> mostra_riquadro_selezione;
    std::function<void(int, int, int, int)> sposta_selezione; // default: moves what is selected
    // Run state and the 3D cell.
    std::function<void()> azzera_stato_simulazione;
    std::function<void()> ordina_parti_3d;
    std::function<void()> passa_a_vista_2d; // default: vista_3d = 0
    std::function<void(int)> disinstalla_robot_cartesiano;
    std::function<void(int)> disinstalla_robot_cilindrico;
    std::function<void(int)> rimuovi_alimentatore; // default: body and record emptied
    std::function<void(int)> rimuovi_scaricatore;
    std::function<void(int)> rimuovi_trasportatore_lineare;
    std::function<void(int)> rimuovi_trasportatore_rotativo;
    std::function<void()> scollega_parti_3d_cilindri;
    std::function<void()> dimentica_etichette_cilindri;
    std::function<void()> elimina_linee_difettose;
};

// The table in use. `ripristina_servizi_documento` puts every entry back to its default.
servizi_caricamento& servizi_documento();
void ripristina_servizi_documento();

// The document code's own defaults: what it can do with the records and the sheet state alone.
servizi_caricamento servizi_documento_predefiniti();
// Makes `base` the table that `ripristina_servizi_documento` puts back, and puts it in use. The
// frame builds it from the defaults above and the services of the layers over the document.
void imposta_base_servizi_documento(const servizi_caricamento& base);
