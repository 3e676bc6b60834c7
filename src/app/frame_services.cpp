#include "app/frame_services.h"

#include "app/messages.h"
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
}
