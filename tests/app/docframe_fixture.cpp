/*
 * Builds on AppTest with a 1000-line catalogue in both languages and shown forms. The sheet starts
 * in the 2D view at zoom level 3, with no grid or reference grid, scrolled to the origin, in
 * English and the European set. Undo snapshots are cleared and the document counts as saved.
 * aggiungi_cilindro writes a cylinder straight into the store, with no dialog.
 */
#include "docframe_fixture.h"

#include <QCoreApplication>

#include "sheet/globals.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/zoom_geometry.h"
#include "document/save.h"
#include "document/undo.h"
#include "document/writer.h"
#include "model/store.h"

void DocframeTest::SetUp() {
    AppTest::SetUp();
    // A catalogue that reaches every message number.
    std::vector<std::string> righe;
    for (int n = 0; n < 1000; ++n)
        righe.push_back("000message " + std::to_string(n));
    write_catalogue("A.exe", righe);
    write_catalogue("B.exe", righe);
    create_forms();
    carica_catalogo();
    Form1->show(); // the client area gets its size from the window's layout
    // Pending events run, so the window's layout gives the client area its size before the zoom
    // measures are taken.
    QCoreApplication::processEvents();
    cartella_dati = folder + "/C/";
    lingua_corrente = "Inglese";
    vista_3d = 0;
    simulazione_in_corso = 0;
    fattore_zoom_3d = 1.0;
    griglia_visibile = 0;
    tipo_griglia.clear();
    regione = "Europa";
    colonne_griglia_riferimento = 0;
    righe_griglia_riferimento = 0;
    griglia_riferimento.clear();
    etichettatura_contatti = "letterale";
    livello_zoom = 3;
    // The measures are recomputed after livello_zoom is set, and before the scroll bars use them.
    aggiorna_misure_zoom();
    posizione_scorrimento_or = posizione_scorrimento_ve = 0;
    aggiorna_barre_scorrimento();
    clear_snapshots();
    // The document is marked saved last, so none of the setup above counts as an unsaved change.
    mark_document_saved();
}

void DocframeTest::aggiungi_cilindro(int slot, const std::string& nome, int x, int y) {
    cilindro& c = cilindri[slot];
    c.set_nome(nome);
    c.set_x(x);
    c.set_y(y);
    c.set_tipo("doppio");
    c.set_stato_stelo("dentro");
    c.set_orientamento("ori_des_vie_sopra");
}
