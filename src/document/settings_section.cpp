// The settings section: seven tags, each with one data line, written whole in every mode; the
// readers of the symbol set and of the other keys beside the writer.
#include "document/load_services.h"
#include "document/reader_common.h"
#include "document/reader_sections.h"
#include "document/settings_read_marks.h"
#include "document/text_forms.h"
#include "model/store.h"
#include "sheet/globals.h"

void scrivi_impostazioni(u8 selezione) {
    TextList& lista = target_list(selezione);
    auto voce = [&lista](const char* tag, const std::string& valore) {
        lista.add(tag);
        lista.add(valore + ",,");
    };
    voce("regione", regione);
    voce("bucato_come", simbolo_cilindro_iso != 0 ? "1" : "0");
    // Read back, the labelling counts only under the European set (empty under any other): the
    // text says what will be read, so that a document reads and writes itself unchanged.
    voce("europa_come", regione == "Europa" ? etichettatura_contatti : std::string());
    voce("bordo_etichette", etichette_riquadrate);
    voce("connetto_globale", norma_porte);
    voce("morsetti_come", numerazione_morsetti);
    lista.add("griglia_come");
    if (griglia_riferimento == "si")
        lista.add("si," + std::to_string(righe_griglia_riferimento) + "," +
                  std::to_string(colonne_griglia_riferimento) + ",");
    else
        lista.add("no,0,0,");
}

void leggi_regione(const LineFields& c) {
    if (checking_only) return;
    if (c[0] == "Europa" || c[0] == "USA") {
        regione = c.text(0);
        document_services().apply_symbol_set(regione);
        letto_regione = 1;
    }
}


void read_setting(std::string_view tag, const LineFields& c) {
    const bool griglia = tag == "griglia_come" && c[0] == "si";
    int righe = 0, colonne = 0;
    if (griglia) {
        // The grid dialog offers 0..99 rows and columns; the grid painter loops over them.
        righe = parse_integer(c[1]);
        colonne = parse_integer(c[2]);
        if (righe < 0 || righe > 99 || colonne < 0 || colonne > 99) throw ReadError{};
    }
    if (checking_only) return;

    if (tag == "bucato_come") {
        if (c[0] == "0")
            simbolo_cilindro_iso = 0;
        else if (c[0] == "1")
            simbolo_cilindro_iso = 1;
        letto_bucato_come = 1;
    } else if (tag == "europa_come") {
        if (regione == "Europa") {
            etichettatura_contatti = c.text(0);
            document_services().set_contact_labelling(etichettatura_contatti);
            document_services().update_electric_symbols("Europa");
        } else {
            etichettatura_contatti.clear();
        }
        letto_europa_come = 1;
    } else if (tag == "bordo_etichette") {
        etichette_riquadrate = c.text(0);
        letto_bordo_etichette = 1;
    } else if (tag == "connetto_globale") {
        norma_porte = c.text(0);
        letto_connetto_globale = 1;
    } else if (tag == "morsetti_come") {
        numerazione_morsetti = c.text(0);
        letto_morsetti_come = 1;
    } else if (tag == "griglia_come") {
        griglia_riferimento = c.text(0);
        righe_griglia_riferimento = righe;
        colonne_griglia_riferimento = colonne;
        document_services().update_grid_caption();
    }
}
