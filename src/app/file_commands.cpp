#include "app/file_commands.h"

#include <QCloseEvent>
#include <QPushButton>

#include "cell/scene_order.h"
#include "sheet/globals.h"
#include "app/main_window.h"
#include "app/settings_files.h"
#include "app/startup.h"
#include "document/clear.h"
#include "document/containers.h"
#include "app/document_forms.h"
#include "document/import_renumber.h"
#include "document/load_services.h"
#include "document/save.h"
#include "document/undo.h"
#include "document/unsaved_check.h"
#include "document/writer.h"
#include "drawing/redraw.h"
#include "editor/waiting_elements.h"
#include "model/store.h"
#include "platform/forms/application.h"
#include "platform/forms/modal.h"
#include "platform/process.h"

namespace {

void dai_fuoco() {
    if (Form1) Form1->prendi_fuoco->setFocus();
}

const char* domanda_chiusura() {
    return lingua_corrente == "Italiano" ? "Chiudere il programma?" : "Close the program?";
}

void svuota_tracciati() {
    for (int s = 1; s < max_linee; ++s) {
        tracciato& t = tracciati[s];
        t.set_numero_vertici(0);
        for (int i = 1; i <= max_vertici; ++i) {
            t.set_x(i, 0);
            t.set_y(i, 0);
        }
    }
}

// The loaders drop the snapshots of the document before when they bring in another.
void mostra_apertura() {
    show_modal(Open_attrezzatura);
}

} // namespace

void svuota_attrezzatura() {
    cancella_documento();
    copia.attrezzatura.clear();
    svuota_tracciati();
    // An untouched new sheet counts as saved; the snapshots of the document before go.
    mark_document_saved();
    clear_snapshots();
}

u8 nuova_attrezzatura() {
    const RedrawBatch una_passata; // the action ends with one painter pass
    annulla_disponibile = 0;
    scrivi_ripeti = 0;
    const u8 annullato = verifica_modifiche();
    if (annullato != 1) svuota_attrezzatura();
    if (Form1) centra_mirino();
    ordina_parti_3d();
    nascondi_punti_marcati = 1;
    ridisegna_circuito();
    return annullato;
}

// What waits in the frame waits on until another document takes this one's place: a Cancel, of
// the dialog or of the question about unsaved changes, leaves it. The dialog opens, it never
// imports: an import waiting is set aside while it shows.
void apri() {
    chiusura_in_corso = 0;
    modo_importa = 0;
    mostra_apertura();
    if (imported_group_waits()) modo_importa = 1;
}

void importa() {
    chiusura_in_corso = 0;
    togli_elementi_in_attesa();
    modo_importa = 1;
    mostra_apertura();
}

void TForm1::NewClick() {
    chiusura_in_corso = 0;
    nuova_attrezzatura();
}

void TForm1::OpenClick() {
    apri();
}
void TForm1::ImportClick() {
    importa();
}

void TForm1::ExitClick() {
    if (ask(domanda_chiusura(), "Message", Buttons::ok_cancel) != answer_ok) {
        dai_fuoco();
        chiusura_in_corso = 0;
        return;
    }
    // Leaving through Exit keeps the options as closing the window does, before the question.
    run_guarded([] { scrivi_opzioni(); });
    chiusura_in_corso = 1;
    // A save that was cancelled or failed keeps the program, and the changes, open.
    if (nuova_attrezzatura() == 1) {
        chiusura_in_corso = 0;
        dai_fuoco();
        return;
    }
    end_process(exit_ordinary);
}

bool TForm1::FormCloseQuery() {
    const bool chiudi = ask(domanda_chiusura(), "Confirm", Buttons::ok_cancel) == answer_ok;
    dai_fuoco();
    return chiudi;
}

bool TForm1::FormClose() {
    // The options are kept whatever follows; a folder that cannot be written is reported, and the
    // unsaved changes are still asked about.
    run_guarded([] { scrivi_opzioni(); });
    chiusura_in_corso = 1;
    const u8 annullato = nuova_attrezzatura();
    chiusura_in_corso = 0;
    return annullato != 1;
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery() || !FormClose()) {
        event->ignore();
        return;
    }
    event->accept();
}
