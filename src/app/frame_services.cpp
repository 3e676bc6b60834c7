#include "app/frame_services.h"

#include "app/globals.h"
#include "app/main_window.h"
#include "app/symbol_settings.h"
#include "app/zoom_geometry.h"
#include "document/load_services.h"
#include "document/writer.h"
#include "app/messages.h"
#include "app/startup.h"
#include "app/status_panels.h"
#include "drawing/lines.h"
#include "model/notify.h"
#include "model/store.h"

namespace {

// A loader's zoom step: the level, the sheet and the status bar, but no undo snapshot (the
// document is being replaced).
void passo_zoom_caricamento(int verso) {
    const u8 prima = annulla_disponibile;
    annulla_disponibile = 1;
    if (verso > 0) zoom_piu();
    else zoom_meno();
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

    servizi_caricamento& srv = servizi_documento();
    srv.mostra_nome_file = [](const std::string& testo) { imposta_pannello_stato(0, testo); };
    srv.centra_mirino = [] { centra_mirino(); };
    srv.aggiorna_segni_menu = [] { aggiorna_segni_menu(); };
    srv.elimina_linee_difettose = [] { elimina_linee_difettose(); };
}
