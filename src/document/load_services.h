#pragma once
// What opening, reading and clearing a document ask of the rest of the program: the main window
// (menus, status bar, zoom, focus), the selection, the 3D cell and the run state. The document code
// stays free of widgets and calls them through this table; each entry starts with the least the
// document needs (most do nothing) and the subsystem that owns the service installs its own at
// start-up.
#include <functional>
#include <string>
#include <utility>

#include "model/record.h"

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

// State shared with the selection and the sheet.
extern u8 piazzamento_in_attesa;  // imported or pasted elements wait to be placed
extern int origine_piazzamento_x; // pixels
extern int origine_piazzamento_y;
extern int linea_in_costruzione;  // slot of a line being drawn
extern u8 nascondi_punti_marcati; // 1: the redraw leaves out the diagnosis marks
extern u8 chiusura_in_corso;      // 1 while the program closes
extern u8 salvataggio_annullato;  // set by the save dialog's Cancel

// Sets `livello_zoom` and the sizes that follow from it.
void imposta_livello_zoom(int livello);
