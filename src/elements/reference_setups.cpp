/*
 * Shows the symbol form argo as the reference grid set-up at width 322, modally. It is titled for
 * a new or an existing grid in the current language, and does nothing when argo is null.
 */
#include "elements/reference_setups.h"

#include "sheet/globals.h"
#include "elements/element_forms.h"
#include "model/store.h"
#include "platform/forms/modal.h"

namespace {

void mostra_argo(const char* inglese, const char* italiano) {
    if (!argo) return;
    argo->resize(322, argo->height());
    // Any language other than these two keeps the form's previous title.
    if (lingua_corrente == "Inglese")
        argo->setWindowTitle(inglese);
    else if (lingua_corrente == "Italiano")
        argo->setWindowTitle(italiano);
    show_modal(argo);
}

} // namespace

void mostra_griglia_riferimento() {
    const bool esiste = griglia_riferimento == "si";
    mostra_argo(esiste ? " Edit Reference Grid" : " New Reference Grid",
                esiste ? " Modifica Griglia di Riferimento" : " Nuova Griglia di Riferimento");
}
