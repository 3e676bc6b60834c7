/*
 * Turns the names that actuators, icons, 3D parts and plates give one another into slot indices
 * stored on the actuators. It also lends icon speeds to motors and gives them back.
 * collega_attuatori clears every link first, then binds icons, then parts and plates, so no link
 * from an earlier run survives. A motor's own speed is kept in velocita_propria, with
 * velocita_prestata as the flag that restituisci_velocita_motori reads to restore it.
 */
#include "simulation/engine/cell_links.h"

#include "model/store.h"

namespace {

// Indexes without a bounds check; every caller here passes slots 1 to max_cilindri-1.
cilindro& attuatore(int i) {
    return cilindri[static_cast<std::size_t>(i)];
}

void azzera_collegamenti(cilindro& c) {
    c.set_icona_collegata(0);
    c.set_bobina_collegata(0);
    c.set_motore_collegato(0);
    c.set_icona_motore(0);
    c.set_parte_3d(0);
    c.set_seconda_parte_3d(0);
    c.set_piastra_3d(0);
    c.set_parte_alimentatore(0);
}

void collega_icona(int i) {
    cilindro& icona = attuatore(i);
    const std::string& seguito = icona.get_primo_finecorsa();
    // An empty second limit switch means the icon follows a motor; otherwise it follows a coil.
    const bool segue_motore = icona.get_secondo_finecorsa().empty();
    for (int l = 1; l < max_cilindri; ++l) {
        cilindro& c = attuatore(l);
        if (c.get_nome() != seguito) continue;
        if (segue_motore && c.get_tipo() == "motore") {
            icona.set_motore_collegato(l);
            c.set_icona_motore(i);
            // The own speed is saved only once, so a second icon linking the same motor cannot
            // overwrite it with a borrowed speed.
            if (c.get_velocita_prestata() == 0) {
                c.set_velocita_propria(c.get_velocita());
                c.set_velocita_prestata(1);
            }
            c.set_velocita(icona.get_velocita());
            // The first matching motor or coil ends the search; a name matching another kind keeps
            // the loop going.
            return;
        }
        if (!segue_motore && c.get_tipo() == "triplo" && c.get_nome_sensore_1() == "1") {
            icona.set_bobina_collegata(l);
            c.set_icona_collegata(i);
            return;
        }
    }
}

void collega_parti(int i) {
    cilindro& c = attuatore(i);
    const std::string& nome = c.get_nome();
    int prima = 0;
    // The first part naming this actuator becomes the feeder part or the main part, the second
    // becomes seconda_parte_3d, and any further ones are ignored.
    for (int j = 1; j < max_cilindri_3d; ++j) {
        const cilindro3D& parte = cilindri_3d[static_cast<std::size_t>(j)];
        if (parte.get_faccia_base() != nome) continue;
        if (prima == 0) {
            prima = j;
            if (parte.get_tipo() == "alimentatore")
                c.set_parte_alimentatore(j);
            else
                c.set_parte_3d(j);
        } else {
            c.set_seconda_parte_3d(j);
            break;
        }
    }
    // Only the first plate naming the actuator is kept.
    for (int k = 1; k < max_piastre; ++k)
        if (piastre[static_cast<std::size_t>(k)].get_descrizione_1() == nome) {
            c.set_piastra_3d(k);
            break;
        }
}

} // namespace

void collega_attuatori() {
    for (int i = 1; i < max_cilindri; ++i)
        azzera_collegamenti(attuatore(i));
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = attuatore(i);
        if (!c.get_nome().empty() && c.get_tipo() == "icona") collega_icona(i);
    }
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = attuatore(i);
        const std::string& t = c.get_tipo();
        if (!c.get_nome().empty() && (t == "semplice" || t == "doppio" || t == "icona")) collega_parti(i);
    }
}

void restituisci_velocita_motori() {
    for (int l = 1; l < max_cilindri; ++l) {
        cilindro& c = attuatore(l);
        if (c.get_velocita_prestata() == 0) continue;
        c.set_velocita(c.get_velocita_propria());
        c.set_velocita_prestata(0);
    }
}

void azzera_collegamenti_attuatori() {
    for (int i = 1; i < max_cilindri; ++i) {
        azzera_collegamenti(attuatore(i));
        // Unlike restituisci_velocita_motori, this zeroes the speed instead of restoring it.
        attuatore(i).set_velocita(0);
        attuatore(i).set_velocita_prestata(0);
    }
}
