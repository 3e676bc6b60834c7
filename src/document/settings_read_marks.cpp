/*
 * Keeps one mark for each settings key the document gives; the marks are cleared before a read and
 * checked after it, when each key left unread gets its default and the document services are told.
 */
#include "document/settings_read_marks.h"

#include "sheet/globals.h"
#include "document/load_services.h"

u8 letto_europa_come = 0;
u8 letto_morsetti_come = 0;
u8 letto_bordo_etichette = 0;
u8 letto_bucato_come = 0;
u8 letto_connetto_globale = 0;
u8 letto_regione = 0;

void azzera_impostazioni_lette() {
    letto_europa_come = 0;
    letto_morsetti_come = 0;
    letto_bordo_etichette = 0;
    letto_bucato_come = 0;
    letto_connetto_globale = 0;
    letto_regione = 0;
}

void completa_regione_mancante() {
    // When no line named a symbol set, the symbols are brought up to date under the set already in
    // force.
    if (!letto_regione) document_services().update_electric_symbols(regione);
}

void completa_impostazioni_mancanti() {
    // The labelling default applies only under the European set; under any other set an unread key
    // leaves the labelling as it is.
    if (!letto_europa_come && regione == "Europa") {
        etichettatura_contatti = "letterale";
        document_services().set_contact_labelling(etichettatura_contatti);
    }
    if (!letto_morsetti_come) numerazione_morsetti = "no";
    if (!letto_bordo_etichette) etichette_riquadrate = "no";
    if (!letto_bucato_come) simbolo_cilindro_iso = 0;
    if (!letto_connetto_globale) norma_porte.clear();
    completa_regione_mancante();
    document_services().update_menu_marks();
}
