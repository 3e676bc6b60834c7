#include "reports/bill_archives.h"

#include <QFileInfo>

#include "model/notify.h"
#include "model/store.h"
#include "reports/bill_rows.h"
#include "sheet/globals.h"

ListeRiporto liste_riporto;

namespace {

constexpr int messaggio_archivi_non_scritti = 875;

void carica(const char* nome, TextList& lista) {
    const std::string path = cartella_dati + nome;
    if (!QFileInfo(QString::fromStdString(path)).isFile()) return;
    TextList letto;
    if (letto.load_from_file(path)) lista = letto;
}

} // namespace

void carica_file_riporto() {
    ListeRiporto& l = liste_riporto;
    carica("ita.exe", l.completo_italia);
    carica("ing.exe", l.completo_inglese);
    carica("unitari.txt", l.lista_costi);
    carica("fornitori.txt", l.lista_fornitori);
    carica("note.txt", l.lista_note);
}

void ricalcola_riporto(bool metti_aria, bool metti_filo) {
    const ListeRiporto& l = liste_riporto;
    azzera_righe_riporto();
    leggi_archivi_riporto(l.lista_costi, l.lista_fornitori, l.lista_note);
    conta_componenti(metti_aria, metti_filo);
    if (lingua_corrente == "Italiano") leggi_nomi_componenti(l.completo_italia);
    else if (lingua_corrente == "Inglese") leggi_nomi_componenti(l.completo_inglese);
}

bool salva_archivi_riporto() {
    ListeRiporto& l = liste_riporto;
    l.lista_costi = righe_archivio_costi();
    l.lista_fornitori = righe_archivio_fornitori();
    l.lista_note = righe_archivio_note();
    bool scritti = true;
    // Each file is written whole or not at all; one that fails does not stop the others.
    scritti = l.lista_costi.save_to_file(cartella_dati + "unitari.txt") && scritti;
    scritti = l.lista_fornitori.save_to_file(cartella_dati + "fornitori.txt") && scritti;
    scritti = l.lista_note.save_to_file(cartella_dati + "note.txt") && scritti;
    if (!scritti) segnala_messaggio(messaggio_archivi_non_scritti);
    return scritti;
}
