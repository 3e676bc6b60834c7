/*
 * Switches the circuit's PLC labels between element names and PLC addresses.
 * applica_nomi_indirizzi_plc turns the tag into a flag and runs passes for valves, cylinders,
 * lamps and push-buttons, each writing to the elements and to the label arrays at the same index;
 * mostra_nomi_indirizzi_plc then redraws. Valve and cylinder labels are only switched on here,
 * while lamps and push-buttons get one label on and the other off.
 */
#include "reports/plc_labels.h"

#include "drawing/redraw.h"
#include "model/name_checks_circuit.h"
#include "model/store.h"

namespace {

// A name counts as internal when ha_prefisso_interno returns nonzero; such a name is never shown,
// and the other text is used instead.
bool interno(const std::string& nome) { return ha_prefisso_interno(nome) != 0; }

void etichette_valvole(bool nomi) {
    for (size_t i = 1; i < max_valvole; ++i) {
        valvola& v = valvole[i];
        if (v.get_nome().empty()) continue;
        labella& primo = etichette_primo_solenoide[i];
        labella& secondo = etichette_secondo_solenoide[i];
        // Contacts (ten ways, "CONTATTO", one position) show their name on the second label, or
        // the right actuator text in address mode or for an internal name; etichetta_destra
        // records which.
        if (v.get_numero_vie() == 10 && v.get_comando_sinistro() == "CONTATTO" && v.get_numero_posizioni() == 1) {
            const bool nome = nomi && !interno(v.get_nome());
            secondo.set_testo(nome ? v.get_nome() : v.get_comando_destro());
            v.set_etichetta_destra(nome ? "nome" : "indirizzo");
            secondo.set_presente(1);
        } else if (!v.get_indirizzo_sinistro().empty() &&
                   (v.get_numero_posizioni() == 2 || v.get_numero_posizioni() == 3)) {
            const char* contenuto = nomi ? "nome" : "indirizzo";
            v.set_etichetta_sinistra(contenuto);
            v.set_etichetta_destra(contenuto);
            // In name mode a label turns on only if it already has text; in address mode the first
            // always turns on, and the second only when there is a right address.
            if (nomi ? !primo.get_testo().empty() : true) primo.set_presente(1);
            if (nomi ? !secondo.get_testo().empty() : !v.get_indirizzo_destro().empty()) secondo.set_presente(1);
        }
    }
}

void etichette_cilindri(bool nomi) {
    for (size_t i = 1; i < max_cilindri; ++i) {
        cilindro& c = cilindri[i];
        if (c.get_nome().empty()) continue;
        // A "triplo" cylinder whose first sensor name is "1" shows its name, unless that name is
        // internal or address mode is on, in which case it shows the second sensor name; the shown
        // text is also stored as the third sensor name.
        if (c.get_tipo() == "triplo" && c.get_nome_sensore_1() == "1") {
            const std::string testo = nomi && !interno(c.get_nome()) ? c.get_nome() : c.get_nome_sensore_2();
            etichette_nome_cilindro[i].set_testo(testo);
            etichette_nome_cilindro[i].set_presente(1);
            c.set_nome_sensore_3(testo);
        } else if ((c.get_tipo() == "semplice" || c.get_tipo() == "doppio") &&
                   !c.get_indirizzo_primo_finecorsa().empty()) {
            const char* contenuto = nomi ? "nome" : "indirizzo";
            etichette_primo_finecorsa[i].set_contenuto(contenuto);
            etichette_secondo_finecorsa[i].set_contenuto(contenuto);
            if (nomi ? !c.get_primo_finecorsa().empty() : true) etichette_primo_finecorsa[i].set_presente(1);
            if (nomi ? !c.get_secondo_finecorsa().empty() : !c.get_indirizzo_secondo_finecorsa().empty())
                etichette_secondo_finecorsa[i].set_presente(1);
        }
    }
}

// Lamps and push-buttons: only those of kind "plc". Counter and timer indicators keep their element's
// slot in the address label, and related lamps and wired push-buttons show their circuit element's
// name: a rewrite would lose those links in the saved document.
template <typename Elemento, size_t N, size_t M>
void etichette_plc(std::array<Elemento, N>& elementi, std::array<labella, M>& nomi_et,
                   std::array<labella, M>& indirizzi_et, bool nomi) {
    for (size_t i = 1; i < N; ++i) {
        Elemento& e = elementi[i];
        if (!e.get_presente() || e.get_tipo() != "plc") continue;
        labella& n = nomi_et[i];
        labella& a = indirizzi_et[i];
        // An element with both labels on is left as it is, text and state alike.
        if (n.get_presente() == 1 && a.get_presente() == 1) continue;
        if (nomi) {
            n.set_testo(e.get_nome());
            n.set_presente(1);
            a.set_presente(0);
        } else {
            a.set_testo(e.get_indirizzo());
            a.set_presente(1);
            n.set_presente(0);
        }
    }
}

} // namespace

void applica_nomi_indirizzi_plc(const std::string& tag) {
    // Any other tag changes nothing.
    if (tag != "nomi" && tag != "indirizzi") return;
    const bool nomi = tag == "nomi";
    etichette_valvole(nomi);
    etichette_cilindri(nomi);
    etichette_plc(lampade, etichette_nome_lampade, etichette_indirizzo_lampade, nomi);
    etichette_plc(pulsanti, etichette_nome_pulsanti, etichette_indirizzo_pulsanti, nomi);
}

void mostra_nomi_indirizzi_plc(const std::string& tag) {
    applica_nomi_indirizzi_plc(tag);
    ridisegna_circuito();
}
