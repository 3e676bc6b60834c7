#include "app/frame_services.h"

#include <QPushButton>

#include "app/globals.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/startup.h"
#include "app/status_panels.h"
#include "app/symbol_settings.h"
#include "app/zoom_geometry.h"
#include "document/clear.h"
#include "document/document_forms.h"
#include "document/load_services.h"
#include "document/writer.h"
#include "drawing/lines.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/modal.h"
#include "platform/process.h"
#include "simulation/engine/engine_services.h"

namespace {

// A loader's zoom step: the level, the sheet and the status bar, but no undo snapshot (the
// document is being replaced).
void passo_zoom_caricamento(int verso) {
    const u8 prima = annulla_disponibile;
    annulla_disponibile = 1;
    if (verso > 0)
        zoom_piu();
    else
        zoom_meno();
    annulla_disponibile = prima;
}

} // namespace

void installa_servizi_foglio() {
    servizi_caricamento& s = servizi_documento();
    s.aumenta_zoom = [] { passo_zoom_caricamento(1); };
    s.riduci_zoom = [] { passo_zoom_caricamento(-1); };
    s.azzera_barre_scorrimento = [] {
        imposta_posizione_barra(Barra::orizzontale, 0);
        imposta_posizione_barra(Barra::verticale, 0);
    };
    s.prepara_simboli_elettrici = [] { ripristina_etichettatura(); };
}

void collega_servizi_frame() {
    set_message_sink([](int n) { mostra_messaggio(lingua_corrente, n); });
    // The engine removes unplaced sources and contacts with the document's own deletions.
    servizi_motore().cancella_valvola = [](int i) { cancella_valvola(i); };
    servizi_motore().cancella_sorgente = [](int i) { cancella_sorgente(i); };
    set_italian_buttons([] { return lingua_corrente == "Italiano"; });

    servizi_caricamento& srv = servizi_documento();
    srv.mostra_nome_file = [](const std::string& testo) { imposta_pannello_stato(0, testo); };
    srv.centra_mirino = [] {
        if (Form1) centra_mirino();
    };
    srv.aggiorna_segni_menu = [] { aggiorna_segni_menu(); };
    srv.aggiorna_didascalia_griglia = [] { aggiorna_segni_menu(); };
    srv.elimina_linee_difettose = [] { elimina_linee_difettose(); };
    srv.applica_regione = [](const std::string& r) { applica_regione(r); };
    srv.aggiorna_simboli_elettrici = [](const std::string& r) { aggiorna_simboli_elettrici(r); };
    srv.imposta_etichettatura_contatti = [](const std::string& e) { imposta_etichettatura_contatti(e); };
    srv.abilita_nuovo_principale = [](bool abilita) {
        if (!Form1) return;
        Form1->set_enabled("b_main", abilita);
        Form1->set_enabled("prog_princ", abilita);
    };
    srv.dai_fuoco_foglio = [] {
        if (Form1) Form1->prendi_fuoco->setFocus();
    };
    srv.dimensioni_finestra = [] {
        return Form1 ? std::pair<int, int>{Form1->width(), Form1->height()} : std::pair<int, int>{0, 0};
    };
    srv.termina_programma = [](int codice) { termina_processo(codice); };
    srv.chiudi_dialogo_apertura = [] {
        if (Open_attrezzatura) Open_attrezzatura->chiudi_dopo_caricamento();
    };
    srv.mostra_dialogo_salva = [] {
        if (save) mostra_modale(save);
    };
    // "Save changes to Equipment?" with Yes, No and Cancel (Yes and No only while closing).
    srv.chiedi_salvataggio = [](bool solo_si_no) {
        const char* testo =
            lingua_corrente == "Italiano" ? "Salvare l'attrezzatura?" : "Save changes to Equipment?";
        const int r = domanda(testo, "Message", solo_si_no ? Buttons::yes_no : Buttons::yes_no_cancel);
        if (r == answer_yes) return risposta_salvataggio::si;
        if (r == answer_no) return risposta_salvataggio::no;
        return risposta_salvataggio::annulla;
    };
    installa_servizi_foglio();
}
