// Lines, junctions, air sources, poles, logic units, memories and sequencers: pages without names.
#include <cctype>

#include "document/clear.h"
#include "document/load_services.h"
#include "document/undo.h"
#include "drawing/redraw.h"
#include "elements/actuators/cylinder_entries.h"
#include "elements/properties/page_apply.h"
#include "elements/properties/page_common.h"
#include "elements/properties/property_services.h"
#include "model/notify.h"
#include "sheet/globals.h"

// Every apply function below clears the whole selection before taking its undo snapshot. The only
// exception is the edit branch of applica_polo, which calls neither.
void azzera_selezione_pagina() {
    document_services().deselect_all();
}

// Turns a check code into a stop signal. Zero passes silently. Any other code is shown through
// segnala_messaggio and returns true, so callers can write `if (rifiutato(...)) return`.
bool rifiutato(int n) {
    if (n == 0) return false;
    segnala_messaggio(n);
    return true;
}

// Checks the index, clears the selection and takes the undo snapshot before any field changes.
// That way one undo restores both the style and the snap.
void applica_linea(const VociLinea& v) {
    if (!nel_campo(linee, v.indice)) return;
    azzera_selezione_pagina();
    take_undo_snapshot();
    linea& l = linee[static_cast<size_t>(v.indice)];
    l.set_tratto(v.solida ? "solid" : "dash");
    l.set_snap(v.snap ? 1 : 0);
    // Deletion comes only after the style and snap have been written to the same slot.
    if (v.elimina) cancella_linea(v.indice);
    ridisegna_circuito();
}

void applica_giunzione(const VociGiunzione& v) {
    if (!nel_campo(giunzioni, v.indice)) return;
    azzera_selezione_pagina();
    take_undo_snapshot();
    if (v.elimina) cancella_giunzione(v.indice);
    // Written on the freed slot too: the emptied junction keeps it.
    giunzioni[static_cast<size_t>(v.indice)].set_snap(v.snap ? 1 : 0);
    ridisegna_circuito();
}

// Either deletes the source or applies the optional shape and orientation. Each of these is
// written only when the page supplied it.
void applica_sorgente_aria(const VociSorgenteAria& v) {
    if (!nel_campo(sorgenti, v.indice)) return;
    azzera_selezione_pagina();
    take_undo_snapshot();
    if (v.elimina) {
        cancella_sorgente(v.indice);
    } else {
        sorgente& s = sorgenti[static_cast<size_t>(v.indice)];
        if (v.forma) {
            s.set_forma(*v.forma);
            // Only a shape change saves the default source shape and rearranges the pneumatic
            // panel. An orientation-only edit does neither.
            property_services().save_source_shape(forma_sorgente_predefinita);
            property_services().arrange_pneumatic_panel();
        }
        if (v.orientamento) s.set_orientamento(*v.orientamento);
    }
    ridisegna_circuito();
}

// Poles live in the same sorgenti array as air sources. Deletion does not call cancella_sorgente;
// it clears presence, selection, polarity and shape in place.
void applica_polo(const VociPolo& v) {
    if (!nel_campo(sorgenti, v.indice)) return;
    sorgente& s = sorgenti[static_cast<size_t>(v.indice)];
    if (v.elimina) {
        azzera_selezione_pagina();
        take_undo_snapshot();
        s.set_presente(0);
        s.set_selezionato(0);
        s.set_polarita("");
        s.set_forma("");
    } else {
        // A pole's change takes no undo step of its own.
        s.set_polarita(v.piu ? "piu" : "meno");
        s.set_orientamento(v.verticale ? "sotto" : "destra");
        s.set_forma(v.lettere ? "let" : "num");
        s.set_snap(v.snap ? 1 : 0);
    }
    ridisegna_circuito();
}

namespace {

// Shared by gates and memories. An unset tipo or orientamento keeps the element's current value.
void applica_tipo_orientamento(const VociLogico& v) {
    if (!nel_campo(logici, v.indice)) return;
    azzera_selezione_pagina();
    take_undo_snapshot();
    if (v.elimina) {
        cancella_logico(v.indice);
    } else {
        logico& e = logici[static_cast<size_t>(v.indice)];
        if (v.tipo) e.set_tipo(*v.tipo);
        if (v.orientamento) e.set_orientamento(*v.orientamento);
    }
    ridisegna_circuito();
}

} // namespace

void applica_porta(const VociLogico& v) {
    applica_tipo_orientamento(v);
}

void applica_memoria(const VociLogico& v) {
    applica_tipo_orientamento(v);
}

// Validates a module count: 482 for any non-digit or all zeros, 481 above 30, 0 otherwise, with n
// zeroed first. For example, "007" gives primo 2 and n 7, then 0; "0031" gives 31, then 481; "123"
// returns 481 without converting; "" passes with n 0.
int esito_moduli(const std::string& testo, int& n) {
    n = 0;
    for (unsigned char c : testo)
        if (!std::isdigit(c)) return 482;
    if (testo.empty()) return 0;
    const size_t primo = testo.find_first_not_of('0');
    if (primo == std::string::npos) return 482;
    // More than two significant digits is more than 30 whatever its size, so no conversion can
    // overflow.
    if (testo.size() - primo > 2) return 481;
    n = std::stoi(testo.substr(primo));
    return n > 30 ? 481 : 0;
}

// The cleaned text is handed back before validation, so the caller gets it even on refusal. An
// out-of-range index or a refusal returns false with no snapshot taken. Empty module text keeps
// the family but still applies the orientation.
bool applica_sequenziatore(const VociSequenziatore& v, std::string* moduli_puliti) {
    if (!nel_campo(logici, v.indice)) return false;
    if (!v.elimina) {
        const std::string t = ripulito(v.moduli);
        if (moduli_puliti) *moduli_puliti = t;
        int n = 0;
        if (rifiutato(esito_moduli(t, n))) return false;
        azzera_selezione_pagina();
        take_undo_snapshot();
        logico& e = logici[static_cast<size_t>(v.indice)];
        if (v.orientamento) e.set_orientamento(*v.orientamento);
        if (!t.empty()) e.set_famiglia(n);
    } else {
        azzera_selezione_pagina();
        take_undo_snapshot();
        cancella_logico(v.indice);
    }
    ridisegna_circuito();
    return true;
}
