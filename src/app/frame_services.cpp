#include "app/frame_services.h"

#include <QPushButton>

#include "app/main_window.h"
#include "app/messages.h"
#include "document/document_forms.h"
#include "platform/modal.h"
#include "platform/process.h"
#include "app/startup.h"
#include "app/status_panels.h"
#include "app/symbol_settings.h"
#include "document/load_services.h"
#include "drawing/lines.h"
#include "model/notify.h"
#include "model/store.h"

void collega_servizi_frame() {
    set_message_sink([](int n) { mostra_messaggio(lingua_corrente, n); });

    servizi_caricamento& srv = servizi_documento();
    srv.mostra_nome_file = [](const std::string& testo) { imposta_pannello_stato(0, testo); };
    srv.centra_mirino = [] { centra_mirino(); };
    srv.aggiorna_segni_menu = [] { aggiorna_segni_menu(); };
    srv.elimina_linee_difettose = [] { elimina_linee_difettose(); };
    srv.applica_regione = [](const std::string& r) { applica_regione(r); };
    srv.aggiorna_simboli_elettrici = [](const std::string& r) { aggiorna_simboli_elettrici(r); };
    srv.imposta_etichettatura_contatti = [](const std::string& e) { imposta_etichettatura_contatti(e); };
    srv.dai_fuoco_foglio = [] {
        if (Form1) Form1->prendi_fuoco->setFocus();
    };
    srv.termina_programma = [](int codice) { termina_processo(codice); };
    srv.mostra_dialogo_salva = [] {
        if (save) mostra_modale(save);
    };
    // "Save changes to Equipment?" with Yes, No and Cancel (Yes and No only while closing).
    srv.chiedi_salvataggio = [](bool solo_si_no) {
        const char* testo = lingua_corrente == "Italiano" ? "Salvare l'attrezzatura?" : "Save changes to Equipment?";
        const int r = domanda(testo, "Message", solo_si_no ? Buttons::yes_no : Buttons::yes_no_cancel);
        if (r == answer_yes) return risposta_salvataggio::si;
        if (r == answer_no) return risposta_salvataggio::no;
        return risposta_salvataggio::annulla;
    };
}
