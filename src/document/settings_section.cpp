// The settings section: seven tags, each with one data line, written whole in every mode.
#include "sheet/globals.h"
#include "document/text_forms.h"

void scrivi_impostazioni(u8 selezione) {
    TextList& lista = lista_destinazione(selezione);
    auto voce = [&lista](const char* tag, const std::string& valore) {
        lista.add(tag);
        lista.add(valore + ",,");
    };
    voce("regione", regione);
    voce("bucato_come", simbolo_cilindro_iso != 0 ? "1" : "0");
    voce("europa_come", etichettatura_contatti);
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
