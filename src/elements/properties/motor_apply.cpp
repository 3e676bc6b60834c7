/*
 * Applies the motor and motor-contact dialog results to the cilindri table, which holds both
 * kinds: motors have tipo "icona" and contacts have tipo "motore". Each entry point trims its
 * texts and runs its checks in a fixed order. Only when all checks pass does it clear the page
 * selection, take an undo snapshot, write the slot and its three labels, and redraw. A new element
 * goes into the first slot with an empty name. secondo_finecorsa is shared: on a motor it holds
 * the PLC address (empty when wired), and on a contact it holds the word "visibile" or
 * "invisibile" for the name label.
 */
#include "elements/properties/motor_apply.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "document/clear.h"
#include "document/undo.h"
#include "drawing/actuator_label_placement.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "editor/cylinder_placement.h"
#include "elements/actuators/cylinder_entries.h"
#include "elements/properties/page_apply.h"
#include "elements/properties/page_common.h"
#include "elements/properties/property_services.h"
#include "model/name_checks_cell.h"
#include "model/name_checks_circuit.h"
#include "sheet/globals.h"

namespace {


// Returns the message of the first pair whose flag is set, or 0 when none is. Every pair is
// evaluated while the list is built, so each esito_caratteri_campo call runs even after an earlier
// failure; only the choice follows list order. For example, an empty name with a bad contact gives
// 487.
int primo(std::initializer_list<std::pair<bool, int>> passi) {
    for (const auto& [rifiutato, n] : passi)
        if (rifiutato) return n;
    return 0;
}

// The name checks of a new motor or motor contact, in the new dialog's order.
int esito_nome_nuovo(const std::string& n) {
    // New elements pass 0 to finecorsa_usato, while the edit check passes the element's own index.
    // The order of checks also differs: a name used by both a hardware timer and a lamp gives 653
    // here and 600 in esito_nome_modificato.
    if (nome_attuatore_usato(n) || nome_valvola_usato(n) || nome_azionatore_valvola_usato(n) ||
        finecorsa_usato(n, 0))
        return 500;
    if (nome_timer_contatore_plc_usato(n)) return 600;
    if (nome_timer_contatore_usato(n)) return 653;
    if (nome_usato_da_contatto_marcato(n) || cerca_pulsante_plc_per_nome(n) || cerca_lampada_per_nome(n))
        return 600;
    return 0;
}

// The name checks of a changed name in the edit dialog, in its order.
int esito_nome_modificato(const std::string& n, int i) {
    if (nome_attuatore_usato(n) || nome_valvola_usato(n) || nome_azionatore_valvola_usato(n) ||
        finecorsa_usato(n, i))
        return 500;
    if (nome_usato_da_contatto_marcato(n) || cerca_pulsante_plc_per_nome(n) || cerca_lampada_per_nome(n) ||
        nome_timer_contatore_plc_usato(n))
        return 600;
    if (nome_timer_contatore_usato(n)) return 653;
    return 0;
}

// Searches from slot 1 for the first empty name. A result of 0 means the table is full, and
// callers refuse with their own message.
int slot_libero() {
    for (int i = 1; i < max_cilindri; ++i)
        if (cilindri[static_cast<size_t>(i)].get_nome().empty()) return i;
    return 0;
}

// Clamps the track-bar position to 0..10, then stores both the position and the speed
// calcola_velocita derives from it for the "icona" kind.
void metti_velocita(int i, int p) {
    p = std::clamp(p, 0, 10);
    cilindri[static_cast<size_t>(i)].set_velocita(p);
    velocita_cilindri[static_cast<size_t>(i)] = calcola_velocita("icona", p);
}

// The three labels of motor i: present (unselected, with their content) or absent.
void etichette_motore(int i, bool nome, bool contatto, bool indirizzo, bool posiziona) {
    // Half the character height is only needed when labels are placed; creation passes false and
    // parks the labels off the sheet instead.
    const int h = posiziona ? meta_altezza_carattere(sheet_canvas()) : 0;
    const std::string ori = "ori_des_vie_sotto";
    struct Voce {
        labella& e;
        bool presente;
        const char* contenuto;
        void (*metti)(int, int, const std::string&);
    };
    // The name label keeps its text. The contact and address labels get the content words "nome"
    // and "indirizzo". Each row carries the function that places that label.
    const Voce voci[] = {
        {etichette_nome_cilindro[static_cast<size_t>(i)], nome, nullptr, posiziona_etichetta_cilindro},
        {etichette_primo_finecorsa[static_cast<size_t>(i)], contatto, "nome", posiziona_etichetta_primo_finecorsa},
        {etichette_secondo_finecorsa[static_cast<size_t>(i)], indirizzo, "indirizzo",
         posiziona_etichetta_secondo_finecorsa},
    };
    for (const Voce& v : voci) {
        v.e.set_presente(v.presente ? 1 : 0);
        if (!v.presente) continue;
        v.e.set_selezionato(0);
        if (v.contenuto) v.e.set_contenuto(v.contenuto);
        // Only present labels are placed; absent ones are just marked absent.
        if (posiziona) v.metti(i, h, ori);
    }
}

// A motor contact's name label shown again goes to its fixed place beside the element.
void posa_etichetta_contatto(int i) {
    // A "sotto" contact puts its label at (-5, +3) from the element and a "destra" contact at (+2,
    // -5). Any other orientation makes the label present but leaves its position as it was.
    const cilindro& c = cilindri[static_cast<size_t>(i)];
    labella& e = etichette_nome_cilindro[static_cast<size_t>(i)];
    e.set_presente(1);
    e.set_selezionato(0);
    if (c.get_orientamento() == "sotto") {
        e.set_x(c.get_x() - 5);
        e.set_y(c.get_y() + 3);
    } else if (c.get_orientamento() == "destra") {
        e.set_x(c.get_x() + 2);
        e.set_y(c.get_y() - 5);
    }
}

} // namespace

// 0 or less gives " min", 10 or more gives " max", and anything else is padded with three spaces,
// so 4 gives "   4".
std::string testo_velocita_motore(int p) {
    if (p <= 0) return " min";
    if (p >= 10) return " max";
    return "   " + std::to_string(p);
}

int applica_nuovo_motore(const VociNuovoMotore& v) {
    // The 2D switch happens before any check, so it takes place even when the entry is refused.
    property_services().switch_to_2d();
    const std::string n = ripulito(v.nome), c = ripulito(v.contatto), a = ripulito(v.indirizzo);
    // Name present, name characters, contact present, contact characters, and then, on PLC only,
    // address present and address characters; the first failing step's message is reported.
    const int esito = primo({
        {n.empty(), 487},
        {esito_caratteri_campo(n) != 0, esito_caratteri_campo(n)},
        {c.empty(), 719},
        {esito_caratteri_campo(c) != 0, esito_caratteri_campo(c)},
        {v.plc && a.empty(), 580},
        {v.plc && esito_caratteri_campo(a) != 0, esito_caratteri_campo(a)},
    });
    if (rifiutato(esito) || rifiutato(esito_nome_nuovo(n))) return 0;
    // The free slot is looked for before the undo snapshot, so a refusal leaves the snapshot alone.
    const int i = slot_libero();
    // The comma expression reports 720 and returns 0, the value Button2Click reads as a refusal.
    if (i == 0) return rifiutato(720), 0;
    azzera_selezione_pagina();
    take_undo_snapshot();
    cilindro& m = nuovo_cilindro_in(i);
    m.set_nome(n);
    m.set_tipo("icona");
    m.set_orientamento("ori_des_vie_sotto");
    m.set_primo_finecorsa(c);
    if (v.plc) {
        m.set_secondo_finecorsa(a);
        m.set_indirizzo_secondo_finecorsa(a);
    }
    // Presence is set without placing; the loop then gives only the name label its text and parks
    // all three labels at (-500, -500).
    etichette_motore(i, v.etichetta_nome, v.etichetta_contatto, v.plc && v.etichetta_indirizzo, false);
    for (auto* e : {&etichette_nome_cilindro, &etichette_primo_finecorsa, &etichette_secondo_finecorsa}) {
        (*e)[static_cast<size_t>(i)].set_testo(e == &etichette_nome_cilindro ? n : "");
        (*e)[static_cast<size_t>(i)].set_x(-500);
        (*e)[static_cast<size_t>(i)].set_y(-500);
    }
    m.set_soggetto_snap(v.snap ? 1 : 0);
    metti_velocita(i, v.velocita);
    consegna_cilindro_al_riquadro(i);
    ridisegna_circuito();
    property_services().focus_main_window();
    return i;
}

int applica_nuovo_contatto_motore(const VociNuovoContattoMotore& v) {
    property_services().switch_to_2d();
    const std::string n = ripulito(v.nome);
    // An empty name gives 487 and a full table gives 468, unlike the 720 a new motor reports.
    if (n.empty()) return rifiutato(487), 0;
    if (rifiutato(esito_caratteri_campo(n)) || rifiutato(esito_nome_nuovo(n))) return 0;
    const int i = slot_libero();
    if (i == 0) return rifiutato(468), 0;
    azzera_selezione_pagina();
    take_undo_snapshot();
    cilindro& m = nuovo_cilindro_in(i);
    m.set_nome(n);
    m.set_tipo("motore");
    m.set_stato_stelo("dentro");
    // "Europa" gives a "sotto" contact; any other region gives "destra".
    m.set_orientamento(regione == "Europa" ? "sotto" : "destra");
    // Visibility is stored as a word that the edit form compares with "visibile" to fill its Old
    // box and checkbox.
    m.set_secondo_finecorsa(v.mostra_nome ? "visibile" : "invisibile");
    m.set_soggetto_snap(v.snap ? 1 : 0);
    consegna_cilindro_al_riquadro(i);
    labella& e = etichette_nome_cilindro[static_cast<size_t>(i)];
    e.set_testo(n);
    e.set_selezionato(0);
    e.set_presente(v.mostra_nome ? 1 : 0);
    // The label is placed even when hidden, so it has a position once it is shown.
    posiziona_etichetta_cilindro(i, meta_altezza_carattere(sheet_canvas()), m.get_orientamento());
    ridisegna_circuito();
    property_services().focus_main_window();
    return i;
}

// Deletion runs no checks: it empties the name and then calls cancella_cilindro. Both branches end
// with the selection cleared, a redraw and focus returned to the main window.
bool applica_modifica_contatto_motore(const VociModificaContattoMotore& v) {
    if (!nel_campo(cilindri, v.indice)) return false;
    const int i = v.indice;
    cilindro& m = cilindri[static_cast<size_t>(i)];
    if (v.elimina) {
        azzera_selezione_pagina();
        take_undo_snapshot();
        m.set_nome("");
        m.set_selezionato(0);
        cancella_cilindro(i);
    } else {
        const std::string n = ripulito(v.nome);
        // A blank or unchanged name skips the checks, so the contact never clashes with its own
        // name.
        const bool cambiato = !n.empty() && n != ripulito(v.nome_vecchio);
        if (cambiato && (rifiutato(esito_caratteri_campo(n)) || rifiutato(esito_nome_modificato(n, i)))) return false;
        azzera_selezione_pagina();
        take_undo_snapshot();
        if (!n.empty()) {
            m.set_nome(n);
            etichette_nome_cilindro[static_cast<size_t>(i)].set_testo(n);
        }
        // Editing always empties primo_finecorsa on a contact.
        m.set_primo_finecorsa("");
        m.set_secondo_finecorsa(v.visibile ? "visibile" : "invisibile");
        m.set_soggetto_snap(v.snap ? 1 : 0);
        labella& e = etichette_nome_cilindro[static_cast<size_t>(i)];
        // A label already shown keeps its place; only one that reappears goes to the fixed spot.
        if (!v.visibile) e.set_presente(0);
        else if (e.get_presente() != 1) posa_etichetta_contatto(i);
    }
    azzera_selezione_pagina();
    ridisegna_circuito();
    property_services().focus_main_window();
    return true;
}

bool applica_modifica_motore(const VociModificaMotore& v) {
    if (!nel_campo(cilindri, v.indice)) return false;
    const int i = v.indice;
    cilindro& m = cilindri[static_cast<size_t>(i)];
    if (v.elimina) {
        azzera_selezione_pagina();
        take_undo_snapshot();
        m.set_nome("");
        m.set_selezionato(0);
        cancella_cilindro(i);
        // The removed motor must not stay on screen.
        ridisegna_circuito();
        return true;
    }
    const std::string n = ripulito(v.nome), c = ripulito(v.contatto), a = ripulito(v.indirizzo);
    // A blank or unchanged name skips both name checks, so the motor does not clash with itself.
    const bool cambiato = !n.empty() && n != ripulito(v.nome_vecchio);
    const int esito = primo({
        {cambiato && esito_caratteri_campo(n) != 0, esito_caratteri_campo(n)},
        {cambiato && esito_nome_modificato(n, i) != 0, esito_nome_modificato(n, i)},
        {esito_caratteri_campo(c) != 0, esito_caratteri_campo(c)},
        {v.plc && v.era_cablato && a.empty(), 580},
        {v.plc && esito_caratteri_campo(a) != 0, esito_caratteri_campo(a)},
    });
    if (rifiutato(esito)) return false;
    azzera_selezione_pagina();
    take_undo_snapshot();
    if (!n.empty()) {
        m.set_nome(n);
        etichette_nome_cilindro[static_cast<size_t>(i)].set_testo(n);
    }
    if (!c.empty()) m.set_primo_finecorsa(c);
    // Switching to wired empties both address fields. On PLC, a blank address leaves the stored
    // one alone.
    if (v.plc && !a.empty()) {
        m.set_secondo_finecorsa(a);
        m.set_indirizzo_secondo_finecorsa(a);
    } else if (!v.plc) {
        m.set_secondo_finecorsa("");
        m.set_indirizzo_secondo_finecorsa("");
    }
    // Unlike creation, editing places every present label now.
    etichette_motore(i, v.etichetta_nome, v.etichetta_contatto, v.plc && v.etichetta_indirizzo, true);
    m.set_soggetto_snap(v.snap ? 1 : 0);
    metti_velocita(i, v.velocita);
    // The changed motor is drawn at once, whoever opened the dialog.
    ridisegna_circuito();
    return true;
}
