/*
 * These helpers give each reader test a clean, shared global state, find fixture files, write the
 * document back as text and make temporary files. stato_pulito should run first in each test,
 * because the store, the services, the zoom and the settings are globals that earlier tests leave
 * changed.
 */
#include "reader_fixture.h"

#include "sheet/globals.h"
#include "document/containers.h"
#include "document/import_renumber.h"
#include "document/load_services.h"
#include "document/scoped_value.h"
#include "document/writer.h"
#include "test_support.h"

void stato_pulito() {
    reset_store();
    reset_document_services();
    // Any save question is answered "no", so loading never waits on a prompt.
    document_services().ask_to_save = [](bool) { return SaveAnswer::no; };
    imposta_livello_zoom(3);
    scostamento_x = 0;
    scostamento_y = 0;
    // Ends any import an earlier test left open.
    end_import();
    piazzamento_in_attesa = 0;
    chiusura_in_corso = 0;
    salvataggio_annullato = 0;
    annulla_disponibile = 0;
    scrivi_ripeti = 0;
    forget_moved_lines();
    forget_imported_programs();
    copia.attrezzatura.clear();
    copia.attrezzatura2.clear();
    copia.nome_attrezzatura.clear();
    Azavorra.attrezzatura.clear();
    regione = "Europa";
    etichettatura_contatti = "letterale";
    numerazione_morsetti = "no";
    etichette_riquadrate = "no";
    simbolo_cilindro_iso = 0;
    norma_porte = "iso";
    griglia_riferimento = "no";
    righe_griglia_riferimento = 0;
    colonne_griglia_riferimento = 0;
}

std::string fixture(const std::string& name) {
    return std::string(QUORVANE_FIXTURES) + "/" + name;
}

std::string testo_scritto() {
    // The document's own list, whatever undo or redo step is pending (an import takes one).
    const ValoreProvvisorio<u8> annulla(annulla_disponibile, 0), ripeti(scrivi_ripeti, 0);
    // Cleared first so that only this write's lines are returned.
    copia.attrezzatura.clear();
    write_all_sections(0);
    return copia.attrezzatura.text();
}

std::string file_temporaneo(const std::string& content, const std::string& estensione) {
    // The counter gives each call a new name, so paths returned earlier in the run stay valid.
    static int n = 0;
    const std::string path = make_temp_folder() + "/doc" + std::to_string(++n) + "." + estensione;
    write_file(path, content);
    return path;
}
