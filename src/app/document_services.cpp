/*
 * Fills the document layer's service hooks with lambdas that call into the main window, its
 * dialogs and message boxes. The window installer also swaps in a message sink that shows numbered
 * messages in the current language, and it keeps the previous sink so that
 * rimuovi_servizi_finestra can put it back. Hooks that touch Form1 check it first: with no main
 * window they do nothing, or report a window size of {0, 0}.
 */
#include "app/document_services.h"

#include <QPushButton>

#include "app/globals.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/startup.h"
#include "app/symbol_settings.h"
#include "document/document_forms.h"
#include "document/load_services.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/modal.h"
#include "platform/process.h"
#include <QScrollBar>

namespace {
// The sink in place before the window install, given back by rimuovi_servizi_finestra.
MessageSink sink_precedente;
// True from install to removal, so a second install does not record this file's own sink as the
// previous one and lose the original.
bool installati = false;
} // namespace

void installa_servizi_finestra() {
    servizi_caricamento& s = servizi_documento();
    s.aggiorna_segni_menu = [] { aggiorna_segni_menu(); };
    s.applica_regione = [](const std::string& r) { applica_regione(r); };
    s.aggiorna_simboli_elettrici = [](const std::string& r) { aggiorna_simboli_elettrici(r); };
    s.imposta_etichettatura_contatti = [](const std::string& e) { imposta_etichettatura_contatti(e); };
    s.centra_mirino = [] { centra_mirino(); };
    s.mostra_nome_file = [](const std::string& t) {
        if (Form1) Form1->set_status(0, t);
    };
    s.dai_fuoco_foglio = [] {
        if (Form1) Form1->prendi_fuoco->setFocus();
    };
    s.dimensioni_finestra = [] {
        return Form1 ? std::pair<int, int> {Form1->Width(), Form1->Height()} : std::pair<int, int> {0, 0};
    };
    s.termina_programma = [](int codice) { termina_processo(codice); };
    s.mostra_dialogo_salva = [] {
        if (save) mostra_modale(save);
    };
    s.chiedi_salvataggio = [](bool solo_si_no) {
        // Only the exact "Italiano" gives the Italian question; any other language gets the
        // English one.
        const char* testo = lingua_corrente == "Italiano" ? "Salvare l'attrezzatura?" : "Save changes to Equipment?";
        // solo_si_no drops Cancel; any answer other than yes or no counts as annulla.
        const int r = domanda(testo, "Message", solo_si_no ? Buttons::yes_no : Buttons::yes_no_cancel);
        if (r == answer_yes) return risposta_salvataggio::si;
        if (r == answer_no) return risposta_salvataggio::no;
        return risposta_salvataggio::annulla;
    };
    if (!installati) sink_precedente = set_message_sink([](int n) { mostra_messaggio(lingua_corrente, n); });
    installati = true;
}

void rimuovi_servizi_finestra() {
    // The hooks go back to their defaults first; the sink is restored only if this side replaced
    // it.
    ripristina_servizi_documento();
    if (installati) set_message_sink(sink_precedente);
    installati = false;
}

void installa_servizi_documento() {
    servizi_caricamento& s = servizi_documento();
    s.aggiorna_segni_menu = [] { aggiorna_segni_menu(); };
    s.applica_regione = [](const std::string& r) { applica_regione(r); };
    s.aggiorna_simboli_elettrici = [](const std::string& r) { aggiorna_simboli_elettrici(r); };
    s.imposta_etichettatura_contatti = [](const std::string& m) { imposta_etichettatura_contatti(m); };
    // The "b_main" button and the "prog_princ" item are always enabled or disabled together.
    s.abilita_nuovo_principale = [](bool abilita) {
        if (!Form1) return;
        Form1->set_enabled("b_main", abilita);
        Form1->set_enabled("prog_princ", abilita);
    };
    // The grid caption is refreshed by the same menu update that refreshes the menu marks.
    s.aggiorna_didascalia_griglia = [] { aggiorna_segni_menu(); };
    s.centra_mirino = [] {
        if (Form1) centra_mirino();
    };
    s.azzera_barre_scorrimento = [] {
        if (!Form1) return;
        Form1->ScrollBar_or->setValue(0);
        Form1->ScrollBar_ve->setValue(0);
    };
    s.dai_fuoco_foglio = [] {
        if (Form1 && Form1->prendi_fuoco) Form1->prendi_fuoco->setFocus();
    };
    s.dimensioni_finestra = [] {
        return Form1 ? std::pair<int, int>{Form1->width(), Form1->height()} : std::pair<int, int>{0, 0};
    };
    s.termina_programma = [](int codice) { termina_processo(codice); };
    // Does nothing if the open dialog holder has no dialog.
    s.chiudi_dialogo_apertura = [] {
        if (Open_attrezzatura) Open_attrezzatura->chiudi_dopo_caricamento();
    };
    s.mostra_dialogo_salva = [] {
        if (save) mostra_modale(save);
    };
    s.chiedi_salvataggio = [](bool solo_si_no) {
        const std::string testo =
            lingua_corrente == "Italiano" ? "Salvare l'attrezzatura?" : "Save changes to Equipment?";
        switch (domanda(testo, "Message", solo_si_no ? Buttons::yes_no : Buttons::yes_no_cancel)) {
        case answer_yes:
            return risposta_salvataggio::si;
        case answer_no:
            return risposta_salvataggio::no;
        default:
            return risposta_salvataggio::annulla;
        }
    };
}
