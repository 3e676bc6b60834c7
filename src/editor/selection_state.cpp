/*
 * Clears, tests, saves and restores the selezionato flag of the store's element and label arrays.
 * Each clearing helper walks its array from slot 1 to its bound or to the array's end, whichever
 * comes first. Most helpers clear only slots in use: present slots, or named slots for cylinders
 * and valves. Alimentatori, scaricatori, elenco_robot, trasportatori_lineari and
 * trasportatori_rotativi are cleared in every slot instead. memorizza_selezione and
 * ripristina_selezione walk one fixed list of arrays through ogni_array, one flag per record.
 */
#include "editor/selection_state.h"

#include "drawing/redraw.h"
#include "model/store.h"

// Only annulla_selezione writes this here, and it writes 0.
u8 selezione_presente = 0;

namespace {

template <typename A> bool con_nome(const A& a, int s) {
    return !a[static_cast<size_t>(s)].get_nome().empty();
}
template <typename A> bool presente(const A& a, int s) {
    return a[static_cast<size_t>(s)].get_presente() == 1;
}

// Free slots keep their flag: only present slots are cleared.
template <typename A> void togli_presenti(A& a, int limite) {
    for (int s = 1; s < limite && s < static_cast<int>(a.size()); ++s)
        if (presente(a, s)) a[static_cast<size_t>(s)].set_selezionato(0);
}
// Cylinders and valves use a non-empty name as their mark of a used slot.
template <typename A> void togli_nominati(A& a, int limite) {
    for (int s = 1; s < limite && s < static_cast<int>(a.size()); ++s)
        if (con_nome(a, s)) a[static_cast<size_t>(s)].set_selezionato(0);
}

template <typename A> bool qualcuno_presente(const A& a, int limite) {
    for (int s = 1; s < limite && s < static_cast<int>(a.size()); ++s)
        if (presente(a, s) && a[static_cast<size_t>(s)].get_selezionato() == 1) return true;
    return false;
}
template <typename A> bool qualcuno_nominato(const A& a, int limite) {
    for (int s = 1; s < limite && s < static_cast<int>(a.size()); ++s)
        if (con_nome(a, s) && a[static_cast<size_t>(s)].get_selezionato() == 1) return true;
    return false;
}

// Every slot to the bound, used or free: a free slot may keep a flag from its last device.
template <typename A> void togli_tutti(A& a, int limite) {
    for (int s = 1; s < limite && s < static_cast<int>(a.size()); ++s)
        a[static_cast<size_t>(s)].set_selezionato(0);
}

} // namespace

void deseleziona_alimentatori() { togli_tutti(alimentatori, max_alimentatori); }
void deseleziona_scaricatori() { togli_tutti(scaricatori, max_scaricatori); }
void deseleziona_robot() { togli_tutti(elenco_robot, max_robot); }
void deseleziona_trasportatori_lineari() { togli_tutti(trasportatori_lineari, max_trasportatori_lineari); }
void deseleziona_trasportatori_rotativi() { togli_tutti(trasportatori_rotativi, max_trasportatori_rotativi); }

void deseleziona_linee() { togli_presenti(linee, max_linee); }
void deseleziona_cilindri() { togli_nominati(cilindri, max_cilindri); }
void deseleziona_valvole() { togli_nominati(valvole, max_valvole); }
void deseleziona_sorgenti() { togli_presenti(sorgenti, max_sorgenti); }
void deseleziona_simboli() { togli_presenti(simboli, max_simboli); }
void deseleziona_giunzioni() { togli_presenti(giunzioni, max_giunzioni); }
void deseleziona_testi() { togli_presenti(testi, max_testi); }
void deseleziona_etichette_cilindri() {
    togli_presenti(etichette_nome_cilindro, max_cilindri);
    togli_presenti(etichette_primo_finecorsa, max_cilindri);
    togli_presenti(etichette_secondo_finecorsa, max_cilindri);
}
void deseleziona_etichette_valvole() {
    togli_presenti(etichette_nome_valvola, max_valvole);
    togli_presenti(etichette_primo_solenoide, max_valvole);
    togli_presenti(etichette_secondo_solenoide, max_valvole);
}
void deseleziona_etichette_logici() { togli_presenti(etichette_logici, max_logici); }
void deseleziona_etichette_lampade() {
    togli_presenti(etichette_nome_lampade, max_lampade);
    togli_presenti(etichette_indirizzo_lampade, max_lampade);
}
void deseleziona_etichette_pulsanti() {
    togli_presenti(etichette_nome_pulsanti, max_pulsanti);
    togli_presenti(etichette_indirizzo_pulsanti, max_pulsanti);
}
void deseleziona_logici() { togli_presenti(logici, max_logici); }
void deseleziona_programmi() { togli_presenti(programmi, max_programmi); }
void deseleziona_chiamate() { togli_presenti(chiamate, max_chiamate); }
void deseleziona_pulsanti() { togli_presenti(pulsanti, max_pulsanti); }
void deseleziona_lampade() { togli_presenti(lampade, max_lampade); }
void deseleziona_motori() { togli_presenti(motori, max_motori); }

// Leaves the arrays handled by togli_tutti and selezione_presente untouched.
void deseleziona_tutto() {
    deseleziona_linee();
    deseleziona_cilindri();
    deseleziona_valvole();
    deseleziona_sorgenti();
    deseleziona_simboli();
    deseleziona_giunzioni();
    deseleziona_testi();
    deseleziona_etichette_cilindri();
    deseleziona_etichette_valvole();
    deseleziona_etichette_logici();
    deseleziona_etichette_lampade();
    deseleziona_etichette_pulsanti();
    deseleziona_logici();
    deseleziona_programmi();
    deseleziona_chiamate();
    deseleziona_pulsanti();
    deseleziona_lampade();
    deseleziona_motori();
}

// Clears nearly the same kinds as deseleziona_tutto, in a different order. Unlike it, this leaves
// the lamp and push-button labels alone and resets selezione_presente.
void annulla_selezione() {
    deseleziona_linee();
    deseleziona_cilindri();
    deseleziona_valvole();
    deseleziona_sorgenti();
    deseleziona_giunzioni();
    deseleziona_simboli();
    deseleziona_etichette_cilindri();
    deseleziona_etichette_valvole();
    deseleziona_testi();
    deseleziona_logici();
    deseleziona_etichette_logici();
    deseleziona_programmi();
    deseleziona_chiamate();
    deseleziona_pulsanti();
    deseleziona_lampade();
    deseleziona_motori();
    selezione_presente = 0;
}

u8 selezione_non_vuota() {
    // Stops at the first selected element found. Only testi are checked among the labels, and
    // motors are not checked, so a selection made of other labels alone gives 0.
    const bool c = qualcuno_presente(lampade, max_lampade) || qualcuno_presente(pulsanti, max_pulsanti) ||
                   qualcuno_nominato(valvole, max_valvole) || qualcuno_nominato(cilindri, max_cilindri) ||
                   qualcuno_presente(simboli, max_simboli) || qualcuno_presente(sorgenti, max_sorgenti) ||
                   qualcuno_presente(giunzioni, max_giunzioni) || qualcuno_presente(linee, max_linee) ||
                   qualcuno_presente(testi, max_testi) || qualcuno_presente(logici, max_logici) ||
                   qualcuno_presente(programmi, max_programmi) || qualcuno_presente(chiamate, max_chiamate);
    return c ? 1 : 0;
}

namespace {

// This order is the layout of the saved vector. memorizza_selezione and ripristina_selezione both
// depend on it, so an array that is added or moved must hold the same place for both.
template <typename F> void ogni_array(F f) {
    f(cilindri);
    f(valvole);
    f(linee);
    f(sorgenti);
    f(giunzioni);
    f(testi);
    f(logici);
    f(simboli);
    f(programmi);
    f(chiamate);
    f(pulsanti);
    f(lampade);
    f(etichette_nome_cilindro);
    f(etichette_primo_finecorsa);
    f(etichette_secondo_finecorsa);
    f(etichette_nome_valvola);
    f(etichette_primo_solenoide);
    f(etichette_secondo_solenoide);
    f(etichette_logici);
    f(etichette_nome_pulsanti);
    f(etichette_indirizzo_pulsanti);
    f(etichette_nome_lampade);
    f(etichette_indirizzo_lampade);
}

} // namespace

std::vector<u8> memorizza_selezione() {
    std::vector<u8> v;
    ogni_array([&](const auto& a) {
        // Every record is saved, including slot 0 and free slots, not just the slots up to the
        // max_ bounds.
        for (const auto& r : a)
            v.push_back(r.get_selezionato());
    });
    return v;
}

void ripristina_selezione(const std::vector<u8>& flags) {
    size_t i = 0;
    ogni_array([&](auto& a) {
        // A shorter vector leaves the remaining records unchanged, and extra flags are ignored.
        // Because i runs across all arrays, one array whose size changed since the save shifts
        // every later flag onto other records.
        for (auto& r : a)
            if (i < flags.size()) r.set_selezionato(flags[i++]);
    });
}
