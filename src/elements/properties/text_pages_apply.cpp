// Free texts: a new text and the edit of one on the sheet.
#include <algorithm>
#include <cstring>

#include "document/clear.h"
#include "document/undo.h"
#include "drawing/redraw.h"
#include "editor/text_placement.h"
#include "elements/actuators/cylinder_entries.h"
#include "elements/properties/page_apply.h"
#include "elements/properties/page_common.h"
#include "elements/properties/property_services.h"
#include "sheet/globals.h"

// esito_impostazioni accepts only exact, case-sensitive matches against these lists.
const std::array<const char*, 6> caratteri_testo{"Arial", "Courier", "Ms Sans Serif", "Tahoma",
                                                 "Times New Roman", "Verdana"};
const std::array<const char*, 11> dimensioni_testo{"8", "10", "12", "14", "18", "24",
                                                   "26", "28", "36", "48", "72"};
const std::array<const char*, 15> colori_testo{"Black", "Navy", "Red",    "Green",   "White",
                                               "Yellow", "Aqua", "Purple", "Gray",    "Silver",
                                               "Fuchsia", "Maroon", "Olive", "Teal", "Lime"};
const std::array<const char*, 3> stili_testo{"Normal", "Bold", "Underline"};

namespace {

// True when s equals one entry of valori exactly.
template <size_t N> bool tra(const std::string& s, const std::array<const char*, N>& valori) {
    return std::any_of(valori.begin(), valori.end(), [&s](const char* v) { return s == v; });
}

// Size, colour, font, style: 464-467 for the first not accepted (an empty one passes when
// `vuoti_ammessi`).
int esito_impostazioni(const std::string& dimensione, const std::string& colore, const std::string& carattere,
                       const std::string& stile, bool vuoti_ammessi) {
    // An empty field is accepted only when vuoti_ammessi is set. The checks stop at the first
    // failure, so size "12" with colour "Pink" returns 465 without checking the font.
    auto ok = [vuoti_ammessi](const std::string& s, bool accettato) { return accettato || (vuoti_ammessi && s.empty()); };
    if (!ok(dimensione, tra(dimensione, dimensioni_testo))) return 464;
    if (!ok(colore, tra(colore, colori_testo))) return 465;
    if (!ok(carattere, tra(carattere, caratteri_testo))) return 466;
    if (!ok(stile, tra(stile, stili_testo))) return 467;
    return 0;
}

// The view a text needs shown: a 3D-only text switches to the 3D view, a 2D-only one to 2D.
void mostra_vista_del_testo(const std::string& visibilita) {
    // Any other visibility value, or one that already matches the current view, leaves the view as
    // it is.
    if (vista_3d == 0 && visibilita == "tre") property_services().switch_to_3d();
    else if (vista_3d == 1 && visibilita == "due") property_services().switch_to_2d();
}

} // namespace

// Searches for the first free slot from index 1, so slot 0 is never used. Returns the new index,
// or 0 after a refusal. Empty settings are refused here, so stoi only ever sees a listed size.
int applica_nuovo_testo(const VociNuovoTesto& v) {
    const std::string t = ripulito(v.testo);
    int i = 1;
    while (i < max_testi && testi[static_cast<size_t>(i)].get_presente() == 1)
        ++i;
    // The last slot is never given out.
    if (i >= max_testi - 1) return rifiutato(463), 0;
    if (t.empty()) return rifiutato(462), 0;
    if (rifiutato(esito_caratteri_campo(t))) return 0;
    if (rifiutato(esito_impostazioni(v.dimensione, v.colore, v.carattere, v.stile, false))) return 0;
    azzera_selezione_pagina();
    take_undo_snapshot();
    labella& e = nuovo_testo_in(i);
    e.set_presente(1);
    e.set_testo(t);
    // The text starts at (-100, -100). consegna_testo_al_riquadro(i) then receives the slot index.
    e.set_x(-100);
    e.set_y(-100);
    e.set_dimensione(std::stoi(v.dimensione));
    e.set_colore(v.colore);
    e.set_carattere(v.carattere);
    e.set_stile(v.stile);
    // The original font, size and current zoom level are stored beside the current values.
    e.set_carattere_originale(v.carattere);
    e.set_dimensione_originale(std::stoi(v.dimensione));
    e.set_zoom_originale(livello_zoom);
    if (v.salva_impostazioni)
        property_services().save_text_defaults({v.carattere, v.dimensione, v.colore, v.stile});
    if (v.visibilita) e.set_visibilita(*v.visibilita);
    e.set_bordato(v.bordato ? 1 : 0);
    consegna_testo_al_riquadro(i);
    mostra_vista_del_testo(e.get_visibilita());
    ridisegna_circuito();
    return i;
}

// Deletion skips the text checks, takes a snapshot and does not clear the selection. In an edit,
// every empty field keeps its current value. Returns false on a bad index or a refusal.
bool applica_modifica_testo(const VociModificaTesto& v) {
    if (!nel_campo(testi, v.indice)) return false;
    if (v.elimina) {
        take_undo_snapshot();
        cancella_testo(v.indice);
        ridisegna_circuito();
        return true;
    }
    const std::string t = ripulito(v.testo);
    if (rifiutato(esito_caratteri_campo(t))) return false;
    if (rifiutato(esito_impostazioni(v.dimensione, v.colore, v.carattere, v.stile, true))) return false;
    // An edit of the settings takes no undo step of its own.
    labella& e = testi[static_cast<size_t>(v.indice)];
    e.set_bordato(v.bordato ? 1 : 0);
    if (!t.empty()) e.set_testo(t);
    if (!v.dimensione.empty()) {
        // A new size resets both the original size and the original zoom to the current zoom
        // level. Colour and style have no original copies.
        e.set_dimensione(std::stoi(v.dimensione));
        e.set_dimensione_originale(std::stoi(v.dimensione));
        e.set_zoom_originale(livello_zoom);
    }
    if (!v.colore.empty()) e.set_colore(v.colore);
    if (!v.carattere.empty()) {
        e.set_carattere(v.carattere);
        e.set_carattere_originale(v.carattere);
    }
    if (!v.stile.empty()) e.set_stile(v.stile);
    if (v.visibilita) e.set_visibilita(*v.visibilita);
    // Runs after the visibility is written, so the new visibility decides which view is shown.
    mostra_vista_del_testo(e.get_visibilita());
    ridisegna_circuito();
    return true;
}
