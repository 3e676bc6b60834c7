#include "reports/bill_archives.h"

#include "document/write_failure.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/paths.h"
#include "platform/refused_files.h"
#include "reports/bill_rows.h"
#include "sheet/globals.h"

ListeRiporto liste_riporto;

namespace {

constexpr int messaggio_archivi_non_scritti = 875;
constexpr int messaggio_file_non_letto = 771;

// The archive manager writes at most 199 lines, each a value typed in a box of at most 32767
// characters; a file far larger than that (another file saved under the name) is refused unread:
// read whole, it would hold the window and fill the memory. The catalogues are far smaller still.
constexpr long long largest_bill_file = 32LL * 1024 * 1024;

std::function<void(const std::string&)> segnala_file_non_letto = [](const std::string&) {
    segnala_messaggio(messaggio_file_non_letto);
};
std::function<void(const std::string&)> mostra_dettaglio = [](const std::string&) {};

// A missing file leaves its list as it was; so does one that is there but cannot be read (not a
// plain file, no access, far too large, not text), which is also told and is not written over.
// True when the list was read from the file.
bool carica(const std::string& path, TextList& lista) {
    const TextList::Load esito = load_noting_refusal(path, lista, largest_bill_file);
    if (esito == TextList::Load::refused) segnala_file_non_letto(path);
    return esito == TextList::Load::loaded;
}

// The catalogues are only read: where the user's copy is missing or cannot be read (a settings
// folder that could not be made), the one shipped beside the program names the components.
void carica_catalogo(const char* nome, TextList& lista) {
    const std::string spedita = join_path(program_folder(), "C") + path_separator;
    if (!carica(cartella_dati + nome, lista) && spedita != cartella_dati) carica(spedita + nome, lista);
}

} // namespace

void installa_segnalazione_file_riporto(std::function<void(const std::string& path)> segnala) {
    segnala_file_non_letto = std::move(segnala);
}

void installa_dettaglio_riporto(std::function<void(const std::string& testo)> mostra) {
    mostra_dettaglio = std::move(mostra);
}

void carica_file_riporto() {
    ListeRiporto& l = liste_riporto;
    carica_catalogo("ita.exe", l.completo_italia);
    carica_catalogo("ing.exe", l.completo_inglese);
    carica(cartella_dati + "unitari.txt", l.lista_costi);
    carica(cartella_dati + "fornitori.txt", l.lista_fornitori);
    carica(cartella_dati + "note.txt", l.lista_note);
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
    // Each file is written whole or not at all; one that fails does not stop the others. A file
    // refused when read is not written at all: what it holds was never seen. The message names the
    // cause where every file not written failed for the same one.
    std::string non_scritti;
    WriteFailure perche = WriteFailure::none;
    auto scrivi = [&](const TextList& lista, const char* nome) {
        const std::string path = cartella_dati + nome;
        WriteFailure questo = WriteFailure::other;
        if (!refused_when_read(path) && lista.save_to_file(path, Durability::synced, &questo)) return;
        non_scritti += (non_scritti.empty() ? "" : ", ") + path;
        perche = perche == WriteFailure::none || perche == questo ? questo : WriteFailure::other;
    };
    scrivi(l.lista_costi, "unitari.txt");
    scrivi(l.lista_fornitori, "fornitori.txt");
    scrivi(l.lista_note, "note.txt");
    if (non_scritti.empty()) return true;
    mostra_dettaglio("File: " + non_scritti);
    segnala_messaggio(write_failure_message(perche, messaggio_archivi_non_scritti));
    return false;
}
