// The Help menu opens a manual in the desktop's viewer; "?" shows the about box.
#include <optional>

#include "app/about_dialog.h"
#include "app/la2.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/startup.h"
#include "model/store.h"
#include "platform/paths.h"
#include "platform/shell.h"

namespace {

constexpr int messaggio_manuale_mancante = 908;
constexpr int messaggio_nessun_visualizzatore = 909;

// A manual that cannot be shown says why, with its file on the message's second line.
void segnala_manuale(int numero, const std::string& percorso) {
    if (la2) la2->mostra_dettaglio("File: " + percorso);
    mostra_messaggio(lingua_corrente, numero);
}

void apri_manuale(const std::string& inglese, const std::string& italiano) {
    const std::string percorso =
        lingua_corrente == "Inglese" ? inglese : lingua_corrente == "Italiano" ? italiano : std::string();
    if (percorso.empty()) return;
    if (!file_exists(percorso)) {
        segnala_manuale(messaggio_manuale_mancante, percorso);
        return;
    }
    if (!open_with_viewer(percorso)) segnala_manuale(messaggio_nessun_visualizzatore, percorso);
}

} // namespace

void TForm1::Help_2Click() { apri_manuale(manuale_2d_inglese, manuale_2d_italiano); }
void TForm1::Help_3Click() { apri_manuale(manuale_3d_inglese, manuale_3d_italiano); }
void TForm1::b_aboutClick() { mostra_notizie(); }
