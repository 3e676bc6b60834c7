// What the OK of the two cylinder dialogs writes: every check first, then one undo step.
#include "document/clear.h"
#include "document/load_services.h"
#include "document/undo.h"
#include "drawing/actuator_label_placement.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "editor/cylinder_placement.h"
#include "elements/actuators/cylinder_entries.h"
#include "model/notify.h"
#include "model/store.h"

namespace {

// Message shown when slot_libero finds no free slot.
constexpr int msg_cilindri_esauriti = 468;

// A slot is free when its cylinder has an empty name, and slot 0 is never used. For example, with
// slots 1 and 2 named and 3 empty, the answer is 3. A full array answers 0.
int slot_libero() {
    for (int i = 1; i < max_cilindri; ++i)
        if (cilindri[static_cast<size_t>(i)].get_nome().empty()) return i;
    return 0;
}

// A positive number is shown and refuses. A negative one refuses without a message. Zero lets the
// OK go on.
bool rifiutato(int messaggio) {
    if (messaggio > 0) segnala_messaggio(messaggio);
    return messaggio != 0;
}

using Posiziona = void (*)(int, int, const std::string&);
// Indexed like etichetta: 0 is the cylinder's name, 1 the first limit switch and 2 the second.
constexpr Posiziona posiziona[3] = {posiziona_etichetta_cilindro, posiziona_etichetta_primo_finecorsa,
                                    posiziona_etichetta_secondo_finecorsa};

// k = 0 picks the name labels, 1 the first limit switch labels, and any other value the second.
// The slot i is not checked here.
labella& etichetta(size_t k, int i) {
    auto& a = k == 0 ? etichette_nome_cilindro : k == 1 ? etichette_primo_finecorsa : etichette_secondo_finecorsa;
    return a[static_cast<size_t>(i)];
}

// k = 0 and 1 pick sensors 1 and 2, and any other value picks sensor 3. A null name changes only
// the presence and leaves the stored name as it was.
void metti_sensore(cilindro& c, size_t k, u8 presente, const std::string* nome) {
    switch (k) {
    case 0:
        c.set_sensore_1_presente(presente);
        if (nome) c.set_nome_sensore_1(*nome);
        break;
    case 1:
        c.set_sensore_2_presente(presente);
        if (nome) c.set_nome_sensore_2(*nome);
        break;
    default:
        c.set_sensore_3_presente(presente);
        if (nome) c.set_nome_sensore_3(*nome);
    }
}

// Same order as indirizzi_di: the two limit switches, then the three sensors.
void metti_indirizzi(cilindro& c, const std::array<std::string, 5>& a) {
    c.set_indirizzo_primo_finecorsa(a[0]);
    c.set_indirizzo_secondo_finecorsa(a[1]);
    c.set_indirizzo_sensore_1(a[2]);
    c.set_indirizzo_sensore_2(a[3]);
    c.set_indirizzo_sensore_3(a[4]);
}

std::array<std::string, 5> indirizzi_di(const cilindro& c) {
    return {c.get_indirizzo_primo_finecorsa(), c.get_indirizzo_secondo_finecorsa(), c.get_indirizzo_sensore_1(),
            c.get_indirizzo_sensore_2(), c.get_indirizzo_sensore_3()};
}

std::array<bool, 3> installati(const cilindro& c) {
    return {c.get_sensore_1_presente() == 1, c.get_sensore_2_presente() == 1, c.get_sensore_3_presente() == 1};
}

} // namespace

// A cylinder counts as wired when any of its five addresses is non-empty. A slot out of range
// answers false.
bool cilindro_cablato(int indice) {
    if (indice < 1 || indice >= max_cilindri) return false;
    for (const std::string& a : indirizzi_di(cilindri[static_cast<size_t>(indice)]))
        if (!a.empty()) return true;
    return false;
}

// Starts from the stored addresses. A new address replaces the old one only when its field is
// active and non-empty after trimming, so a blank field keeps the old value. v.indice is not
// range-checked here.
std::array<std::string, 5> indirizzi_dopo_modifica(const VociModificaCilindro& v) {
    const cilindro& c = cilindri[static_cast<size_t>(v.indice)];
    std::array<std::string, 5> a = indirizzi_di(c);
    for (size_t k = 0; k < 2; ++k) {
        const std::string t = ripulito(v.nuovo_indirizzo_fin[k]);
        if (v.indirizzo_fin_attivo[k] && !t.empty()) a[k] = t;
    }
    for (size_t k = 0; k < 3; ++k) {
        const std::string t = ripulito(v.nuovo_indirizzo_sensore[k]);
        if (v.indirizzo_sensore_attivo[k] && !t.empty()) a[2 + k] = t;
    }
    // Addresses go only on an explicit switch from wired to not wired.
    if (!v.plc && v.era_cablato) a = {};
    // Reads which sensors are installed now, before applica_modifica_cilindro toggles them. A
    // button on an installed sensor means it is removed, and non-electric sensors lose all three
    // sensor addresses.
    if (v.modifica_sensori) {
        const std::array<bool, 3> presenti = installati(c);
        for (size_t k = 0; k < 3; ++k) {
            if (!v.elettrici) a[2 + k].clear();
            // A removed sensor takes its address with it.
            if (presenti[k] && v.bottone[k]) a[2 + k].clear();
        }
    }
    return a;
}

// Every check runs, then the free-slot search, then the deselect and the undo snapshot, so a
// refusal leaves the document and the undo history untouched. The function returns the new slot,
// or 0 when refused.
int crea_cilindro(const VociNuovoCilindro& v) {
    if (rifiutato(esito_nuovo_cilindro(v))) return 0;
    // A full array is refused before anything changes.
    const int i = slot_libero();
    if (i == 0) {
        segnala_messaggio(msg_cilindri_esauriti);
        return 0;
    }
    document_services().deselect_all();
    take_undo_snapshot();
    cilindro& c = nuovo_cilindro_in(i);
    c.set_primo_finecorsa(v.primo_fin);
    c.set_secondo_finecorsa(v.secondo_fin);
    c.set_nome(ripulito(v.nome));
    c.set_tipo(v.semplice ? "semplice" : "doppio");
    c.set_stato_stelo("dentro");
    c.set_orientamento(v.orientamento);
    const int h = meta_altezza_carattere(sheet_canvas());
    // The speed table entry is derived from the cylinder's type and the entered speed.
    velocita_cilindri[static_cast<size_t>(i)] = calcola_velocita(c.get_tipo(), v.velocita);
    c.set_velocita(v.velocita);
    consegna_cilindro_al_riquadro(i);
    for (size_t k = 0; k < 3; ++k)
        if (v.etichetta[k]) {
            labella& l = etichetta(k, i);
            l.set_presente(1);
            l.set_selezionato(0);
            posiziona[k](i, h, v.orientamento);
        }
    // A sensor is installed only when sensors are shown and its box is ticked. The sensor type is
    // written whenever at least one is installed. An unticked sensor gets presence 0 and keeps its
    // name.
    for (size_t k = 0; k < 3; ++k) {
        const bool si = v.sensori_visibili && v.sensore[k];
        metti_sensore(c, k, si ? 1 : 0, si ? &v.nome_sensore[k] : nullptr);
        if (si) c.set_tipo_sensori(v.elettrici ? "elettrico" : "pneumatico");
    }
    using Set = void (cilindro::*)(const std::string&);
    static constexpr Set set_fin[] = {&cilindro::set_indirizzo_primo_finecorsa,
                                      &cilindro::set_indirizzo_secondo_finecorsa};
    // Addresses are stored as entered, untrimmed, and only from active, non-empty fields.
    for (size_t k = 0; k < 2; ++k)
        if (v.indirizzo_fin_attivo[k] && !v.indirizzo_fin[k].empty()) (c.*set_fin[k])(v.indirizzo_fin[k]);
    static constexpr Set set_sen[] = {&cilindro::set_indirizzo_sensore_1, &cilindro::set_indirizzo_sensore_2,
                                      &cilindro::set_indirizzo_sensore_3};
    for (size_t k = 0; k < 3; ++k)
        if (v.indirizzo_sensore_attivo[k] && !v.indirizzo_sensore[k].empty()) (c.*set_sen[k])(v.indirizzo_sensore[k]);
    // Both limit switch labels get their content set even when the label is not shown: "nome" when
    // the name option is on, otherwise "indirizzo".
    for (size_t k = 0; k < 2; ++k)
        etichetta(k + 1, i).set_contenuto(v.etichetta_nome[k] ? "nome" : "indirizzo");
    ridisegna_circuito();
    return i;
}

// Out-of-range slots answer false. Deletion skips every check and takes its own undo step.
bool applica_modifica_cilindro(const VociModificaCilindro& v) {
    const int i = v.indice;
    if (i < 1 || i >= max_cilindri) return false;
    if (v.elimina) {
        document_services().deselect_all();
        take_undo_snapshot();
        cancella_cilindro(i);
        ridisegna_circuito();
        return true;
    }
    if (rifiutato(esito_modifica_cilindro(v))) return false;
    // Computed before any sensor changes, because it relies on which sensors were installed at the
    // start.
    const std::array<std::string, 5> indirizzi = indirizzi_dopo_modifica(v);
    document_services().deselect_all();
    take_undo_snapshot();
    cilindro& c = cilindri[static_cast<size_t>(i)];
    const std::array<bool, 3> presenti = installati(c);
    bool qualcuno = false;
    // There are three cases per sensor. Installed with its button pressed, it is removed and its
    // name emptied. Installed without the button, it stays and takes the new name only if that
    // name is non-empty. Not installed with the button, it is added under the name as typed. A
    // sensor in none of these cases is left alone.
    for (size_t k = 0; k < 3; ++k) {
        const std::string& n = v.nome_sensore[k];
        if (presenti[k] && v.bottone[k]) {
            const std::string vuoto;
            metti_sensore(c, k, 0, &vuoto);
        } else if (presenti[k]) {
            metti_sensore(c, k, 1, n.empty() ? nullptr : &n);
        } else if (v.bottone[k]) {
            metti_sensore(c, k, 1, &n);
        }
    }
    // The sensor type follows the sensors left after the toggles. With none left, the old type
    // stays.
    for (bool p : installati(c))
        qualcuno = qualcuno || p;
    if (qualcuno) c.set_tipo_sensori(v.elettrici ? "elettrico" : "pneumatico");
    // Each empty field after trimming keeps the stored value. tipo and orientamento are used
    // untrimmed.
    const std::string n = ripulito(v.nuovo_nome), f1 = ripulito(v.nuovo_primo_fin), f2 = ripulito(v.nuovo_secondo_fin);
    if (!n.empty()) c.set_nome(n);
    if (!f1.empty()) c.set_primo_finecorsa(f1);
    if (!f2.empty()) c.set_secondo_finecorsa(f2);
    if (!v.tipo.empty()) c.set_tipo(v.tipo);
    if (!v.orientamento.empty()) c.set_orientamento(v.orientamento);
    const int h = meta_altezza_carattere(sheet_canvas());
    // Labels are placed from the orientation just stored. An unticked label is marked absent.
    for (size_t k = 0; k < 3; ++k) {
        labella& l = etichetta(k, i);
        if (v.etichetta[k]) {
            l.set_presente(1);
            l.set_selezionato(0);
            posiziona[k](i, h, c.get_orientamento());
        } else {
            l.set_presente(0);
        }
    }
    // The speed table is recomputed only when the speed itself changed.
    if (v.velocita_cambiata) {
        velocita_cilindri[static_cast<size_t>(i)] = calcola_velocita(c.get_tipo(), v.velocita);
        c.set_velocita(v.velocita);
    }
    // Written last, from the array computed before the toggles.
    metti_indirizzi(c, indirizzi);
    for (size_t k = 0; k < 2; ++k)
        if (v.etichetta[k + 1]) etichetta(k + 1, i).set_contenuto(v.etichetta_nome[k] ? "nome" : "indirizzo");
    ridisegna_circuito();
    return true;
}
