// The Help menu opens a manual in the desktop's viewer; "?" shows the about box.
#include "app/about_dialog.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "model/store.h"
#include "platform/shell.h"

namespace {

void apri_manuale(const std::string& inglese, const std::string& italiano) {
    const std::string percorso =
        lingua_corrente == "Inglese" ? inglese : lingua_corrente == "Italiano" ? italiano : std::string();
    // A missing manual or no viewer: nothing opens and nothing is said.
    open_with_viewer(percorso);
}

} // namespace

void TForm1::Help_2Click() { apri_manuale(manuale_2d_inglese, manuale_2d_italiano); }
void TForm1::Help_3Click() { apri_manuale(manuale_3d_inglese, manuale_3d_italiano); }
void TForm1::b_aboutClick() { mostra_notizie(); }
