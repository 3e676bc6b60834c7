/*
 * Copies every selected element of each kind into free slots of its array, shifted by an offset,
 * then makes the copies the selection in place of the originals. copia_possibile is the check
 * meant to run first: it counts free slots per array and tries out the timer numbers the copies
 * will need, restoring the timer table afterwards. copia_selezione_spostata then runs copia_array
 * once per kind, marking the slots it fills in a Segni, and scambia moves the selected flag from
 * originals to copies. Copied names get leading underscores until they are unique, and a name map
 * carries renamed limit switches from copied cylinders to the valves copied after them.
 */
#include "editor/selection_copy.h"

#include <algorithm>
#include <array>
#include <map>
#include <type_traits>
#include <vector>

#include "editor/sheet_snap.h"
#include "model/logic_elements.h"
#include "model/notify.h"
#include "model/store.h"
#include "model/text_only_labels.h"
#include "sheet/globals.h"
#include "sheet/edit_state.h"

namespace {

// Indexes an array by an int slot; every loop here starts at slot 1, so slot 0 is never read or
// written through them.
template <typename A> auto& at(A& a, int s) {
    return a[static_cast<size_t>(s)];
}

// A name counts as taken when it is an element name or a label or switch name that the copies are
// compared against. Only the kinds checked below count, so a clash with any other kind is not
// seen.
bool nome_in_uso(const std::string& n) {
    for (int s = 1; s < max_cilindri; ++s)
        if (at(cilindri, s).get_nome() == n) return true;
    for (int s = 1; s < max_valvole; ++s)
        if (at(valvole, s).get_nome() == n) return true;
    for (int s = 1; s < max_lampade; ++s)
        if (at(lampade, s).get_nome() == n) return true;
    for (int s = 1; s < max_pulsanti; ++s)
        if (at(pulsanti, s).get_nome() == n) return true;
    // Switch and sensor names count only for cylinders that have a name, that is, for slots in
    // use.
    for (int s = 1; s < max_cilindri; ++s) {
        const cilindro& c = at(cilindri, s);
        if (c.get_nome().empty()) continue;
        if (c.get_primo_finecorsa() == n || c.get_secondo_finecorsa() == n || c.get_nome_sensore_1() == n ||
            c.get_nome_sensore_2() == n || c.get_nome_sensore_3() == n)
            return true;
    }
    // A valve's solenoid label texts count only while the valve has a name.
    for (int s = 1; s < max_valvole; ++s) {
        if (at(valvole, s).get_nome().empty()) continue;
        if (at(etichette_primo_solenoide, s).get_testo() == n || at(etichette_secondo_solenoide, s).get_testo() == n)
            return true;
    }
    for (int s = 1; s < max_programmi; ++s)
        if (!at(programmi, s).get_nome().empty() && at(programmi, s).get_nome() == n) return true;
    // Only PLC logic elements (family 3, or ton/tof/rto) keep a name, as copia_logico decides, so
    // only theirs are compared.
    for (int s = 1; s < max_logici; ++s) {
        const logico& l = at(logici, s);
        const std::string& t = l.get_tipo();
        if ((l.get_famiglia() == 3 || t == "ton" || t == "tof" || t == "rto") && l.get_nome() == n) return true;
    }
    return false;
}

// An empty text stays empty: it names nothing.
std::string rinomina(const std::string& vecchio) {
    // For example, "S1" becomes "_S1", or "__S1" if "_S1" is already in use.
    return vecchio.empty() ? vecchio : rendi_nome_univoco("_" + vecchio);
}

// Logic types whose copy takes a new timer number, both in the trial of copia_possibile and in
// copia_logico.
bool con_numero_timer(const std::string& t) {
    return t == "impulso" || t == "ritardo_ins" || t == "ritardo_dis" || t == "ritardo_ins_uno" ||
           t == "ritardo_dis_uno" || t == "ritardo_doppio";
}

// A timer coil holds a timer number of its own, as a logic timer does: its copy takes a new one.
bool bobina_temporizzata(const cilindro& c) {
    return c.get_tipo() == "triplo" && is_timer_coil_command(c.get_primo_finecorsa());
}

// `servono` counts the selected records that will be copied and `liberi` the free slots. The two
// predicate pairs used never both hold for one slot, so no slot is counted twice. For example, 3
// selected and 2 free gives false.
template <typename A, typename Sel, typename Libero>
bool c_e_posto(const A& a, int limite, Sel selezionato, Libero libero) {
    int servono = 0, liberi = 0;
    for (int s = 1; s < limite; ++s) {
        if (selezionato(at(a, s))) ++servono;
        if (libero(at(a, s))) ++liberi;
    }
    return servono <= liberi;
}

// Cylinders and valves hold a slot by a non-empty name; every other kind holds it by `presente` ==
// 1.
auto sel_presente = [](const auto& r) { return r.get_selezionato() == 1 && r.get_presente() == 1; };
auto sel_nominato = [](const auto& r) { return r.get_selezionato() == 1 && !r.get_nome().empty(); };
auto libero_presente = [](const auto& r) { return r.get_presente() != 1; };
auto libero_nominato = [](const auto& r) { return r.get_nome().empty(); };

} // namespace

// The `n == 0` skip in copia_array counts on this check having passed, since a copy that finds no
// slot is silently dropped.
bool copia_possibile() {
    const bool posto =
        c_e_posto(lampade, max_lampade, sel_presente, libero_presente) &&
        c_e_posto(pulsanti, max_pulsanti, sel_presente, libero_presente) &&
        c_e_posto(chiamate, max_chiamate, sel_presente, libero_presente) &&
        c_e_posto(sorgenti, max_sorgenti, sel_presente, libero_presente) &&
        c_e_posto(programmi, max_programmi, sel_presente, libero_presente) &&
        c_e_posto(cilindri, max_cilindri, sel_nominato, libero_nominato) &&
        c_e_posto(testi, max_testi, sel_presente, libero_presente) &&
        c_e_posto(simboli, max_simboli, sel_presente, libero_presente) &&
        c_e_posto(linee, max_linee, sel_presente, libero_presente) &&
        c_e_posto(giunzioni, max_giunzioni, sel_presente, libero_presente) &&
        c_e_posto(logici, max_logici, sel_presente, libero_presente) &&
        c_e_posto(valvole, max_valvole, sel_nominato, libero_nominato);
    if (!posto) {
        // Fails on the first array short of slots; the timer trial below is not run then.
        segnala_messaggio(messaggio_copia_senza_posto);
        return false;
    }
    // The numbers are taken for a trial, in the order the copies take them, and given back.
    const std::array<u8, max_numeri_timer> prima = numeri_timer_occupati;
    bool numeri = true;
    // The loop stops at the first number that cannot be taken (take_timer_number returns 0).
    // Cylinders go before logic elements, the same order copia_selezione_spostata copies them in.
    for (int s = 1; s < max_cilindri && numeri; ++s) {
        const cilindro& c = at(cilindri, s);
        if (sel_nominato(c) && bobina_temporizzata(c))
            numeri = take_timer_number(c.get_primo_finecorsa() == "timer_doppio") != 0;
    }
    for (int s = 1; s < max_logici && numeri; ++s) {
        const logico& l = at(logici, s);
        if (sel_presente(l) && con_numero_timer(l.get_tipo()))
            numeri = take_timer_number(l.get_tipo() == "ritardo_doppio") != 0;
    }
    // Put back whether the trial passed or failed, so the check itself leaves no number taken.
    numeri_timer_occupati = prima;
    if (!numeri) segnala_messaggio(messaggio_copia_senza_timer);
    return numeri;
}

namespace {

// First free slot from 1 upwards; 0 means the array is full.
template <typename A, typename Libero> int slot_libero(const A& a, int limite, Libero libero) {
    for (int s = 1; s < limite; ++s)
        if (libero(at(a, s))) return s;
    return 0;
}

void trasla(auto& r, int dx, int dy) {
    r.set_x(r.get_x() + dx);
    r.set_y(r.get_y() + dy);
}

// A label of the copy: the old label's record at the old place plus the offset.
void copia_etichetta(labella& nuova, const labella& vecchia, int dx, int dy) {
    // The whole record is copied, text and `presente` included; only the selection and the place
    // change.
    nuova = vecchia;
    nuova.set_selezionato(0);
    trasla(nuova, dx, dy);
}

// Name and address labels of a lamp or push-button: shown or emptied by the show flags.
void etichette_nome_indirizzo(labella& nome, const labella& vn, labella& ind, const labella& vi, const auto& copia,
                              int dx, int dy) {
    // The labels are copied at the old places plus the offset, then their texts are taken from the
    // copy's already renamed name and address.
    copia_etichetta(nome, vn, dx, dy);
    copia_etichetta(ind, vi, dx, dy);
    nome.set_testo(copia.get_nome());
    ind.set_testo(copia.get_indirizzo());
    for (auto [l, mostra] : {std::pair{&nome, copia.get_mostra_nome()}, std::pair{&ind, copia.get_mostra_indirizzo()}}) {
        // A hidden label is emptied, sent to (0,0) and marked not present rather than only left
        // unshown.
        if (mostra == 0) {
            l->set_testo("");
            l->set_x(0);
            l->set_y(0);
            l->set_presente(0);
        } else {
            l->set_presente(1);
        }
    }
}

// One flag per slot for each kind, sized to the whole array, set to 1 where copia_array wrote a
// copy.
struct Segni {
    std::vector<u8> lampade, pulsanti, chiamate, programmi, simboli, logici, testi, linee, giunzioni, sorgenti,
        valvole, cilindri;
};

// The new names of the limit switches and sensors of the actuators copied in this action, by old
// name: a roller valve or limit-switch contact copied with its actuator takes its switch's new name.
using NomiCopiati = std::map<std::string, std::string>;

bool porta_nome_di_finecorsa(const valvola& v) {
    const std::string& sin = v.get_comando_sinistro();
    // Roller valves, and 10-way contacts worked by a limit switch or sensor, are named after a
    // cylinder's switch.
    return sin == "ROTELLA" || (v.get_numero_vie() == 10 && (sin == "FINECORSA" || sin == "SENSORE"));
}

// Copies cylinder slot `s` into free slot `n`, adding each renamed switch or sensor name to
// `finecorsa`.
void copia_cilindro(int s, int n, int dx, int dy, NomiCopiati& finecorsa) {
    const cilindro& v = at(cilindri, s);
    cilindro c = v;
    c.set_selezionato(0);
    // The copy shares no part of the work cell with the original.
    c.set_parte_3d(0);
    c.set_seconda_parte_3d(0);
    c.set_piastra_3d(0);
    c.set_parte_alimentatore(0);
    // The timer number is taken here, in the order copia_possibile tried it.
    if (bobina_temporizzata(v)) c.set_numero_timer(take_timer_number(v.get_primo_finecorsa() == "timer_doppio"));
    trasla(c, dx, dy);
    const std::string& t = v.get_tipo();
    // A triple-type cylinder whose sensor-1 name is "1" keeps its name, and its second label shows
    // that name (below).
    const bool bobina_1 = t == "triplo" && v.get_nome_sensore_1() == "1";
    // Limit-switch and sensor names are names only for cylinders and icons; relay coils, lamps,
    // motors and solenoids keep other values there.
    const bool finecorsa_nomi = t == "semplice" || t == "doppio" || t == "icona";
    // The cylinder's own name is always made unique, even for types whose switch fields are not
    // names.
    if (!bobina_1) c.set_nome(rendi_nome_univoco("_" + v.get_nome()));
    if (finecorsa_nomi) {
        c.set_primo_finecorsa(rinomina(v.get_primo_finecorsa()));
        c.set_secondo_finecorsa(rinomina(v.get_secondo_finecorsa()));
        // A sensor name is renamed only when that sensor is present; otherwise the copy keeps the
        // original's text.
        if (v.get_sensore_1_presente() == 1) c.set_nome_sensore_1(rinomina(v.get_nome_sensore_1()));
        if (v.get_sensore_2_presente() == 1) c.set_nome_sensore_2(rinomina(v.get_nome_sensore_2()));
        if (v.get_sensore_3_presente() == 1) c.set_nome_sensore_3(rinomina(v.get_nome_sensore_3()));
        // References into `v` and `c`, read after the renaming above, so each pair is old name to
        // new name.
        const std::pair<const std::string&, const std::string&> nomi[] = {
            {v.get_primo_finecorsa(), c.get_primo_finecorsa()},
            {v.get_secondo_finecorsa(), c.get_secondo_finecorsa()},
            {v.get_nome_sensore_1(), c.get_nome_sensore_1()},
            {v.get_nome_sensore_2(), c.get_nome_sensore_2()},
            {v.get_nome_sensore_3(), c.get_nome_sensore_3()}};
        // Only names that changed go in; emplace keeps the first mapping if two cylinders share a
        // switch name.
        for (const auto& [vecchio, nuovo] : nomi)
            if (!vecchio.empty() && vecchio != nuovo) finecorsa.emplace(vecchio, nuovo);
    }
    at(cilindri, n) = c;
    labella& nome = at(etichette_nome_cilindro, n);
    labella& primo = at(etichette_primo_finecorsa, n);
    labella& secondo = at(etichette_secondo_finecorsa, n);
    copia_etichetta(nome, at(etichette_nome_cilindro, s), dx, dy);
    copia_etichetta(primo, at(etichette_primo_finecorsa, s), dx, dy);
    copia_etichetta(secondo, at(etichette_secondo_finecorsa, s), dx, dy);
    if (finecorsa_nomi) {
        // A label that shows the switch name follows the renaming; a label with other text keeps
        // it.
        if (primo.get_testo() == v.get_primo_finecorsa()) primo.set_testo(c.get_primo_finecorsa());
        if (secondo.get_testo() == v.get_secondo_finecorsa()) secondo.set_testo(c.get_secondo_finecorsa());
    }
    if (bobina_1) secondo.set_testo(v.get_nome());
}

void copia_valvola(int s, int n, int dx, int dy, const NomiCopiati& finecorsa) {
    const valvola& v = at(valvole, s);
    valvola c = v;
    c.set_selezionato(0);
    // The PLC push-button that works the original stays the original's alone: removing the copy
    // would remove it.
    c.set_pulsante_plc(0);
    trasla(c, dx, dy);
    const bool contatto = v.get_numero_vie() == 10;
    const bool contatto_rele = v.get_comando_sinistro() == "CONTATTO" && v.get_numero_posizioni() == 1;
    // The lookup is made only for valves that bear a switch name. A hit means that switch's
    // cylinder was copied in this action, because cylinders are copied first.
    const auto rinominato = porta_nome_di_finecorsa(v) ? finecorsa.find(v.get_nome()) : finecorsa.end();
    // Without a hit, a relay contact keeps its name and any other valve gets a unique one.
    if (rinominato != finecorsa.end())
        c.set_nome(rinominato->second);
    else if (!contatto_rele)
        c.set_nome(rendi_nome_univoco("_" + v.get_nome()));
    // A copied bistable contact starts in state 0.
    if (contatto && v.get_modo_contatto() == "bista") c.set_stato_bistabile(0);
    labella& nome = at(etichette_nome_valvola, n);
    labella& primo = at(etichette_primo_solenoide, n);
    labella& secondo = at(etichette_secondo_solenoide, n);
    // Names are made before the copy is written, so that it does not find its own.
    const std::string primo_testo = rinomina(at(etichette_primo_solenoide, s).get_testo());
    // A relay contact's second label keeps the original's text; every other second label is
    // renamed.
    const std::string secondo_testo =
        contatto_rele ? at(etichette_secondo_solenoide, s).get_testo() : rinomina(at(etichette_secondo_solenoide, s).get_testo());
    at(valvole, n) = c;
    copia_etichetta(nome, at(etichette_nome_valvola, s), dx, dy);
    copia_etichetta(primo, at(etichette_primo_solenoide, s), dx, dy);
    copia_etichetta(secondo, at(etichette_secondo_solenoide, s), dx, dy);
    primo.set_testo(primo_testo);
    secondo.set_testo(secondo_testo);
    // A text-only label has no place on the sheet: the copy's stands where a new one is made.
    if (etichetta_solo_testo(secondo)) {
        secondo.set_x(0);
        secondo.set_y(0);
    }
}

// Copies logic slot `s` into free slot `n` together with its label and its sequence table.
void copia_logico(int s, int n, int dx, int dy) {
    const logico& v = at(logici, s);
    logico c = v;
    c.set_selezionato(0);
    trasla(c, dx, dy);
    // PLC timers and counters are named anew; the others go without a name rather than share one.
    const bool plc =
        v.get_famiglia() == 3 || v.get_tipo() == "ton" || v.get_tipo() == "tof" || v.get_tipo() == "rto";
    if (!plc)
        c.set_nome("");
    else if (!c.get_nome().empty())
        c.set_nome(rendi_nome_univoco("_" + v.get_nome()));
    if (con_numero_timer(c.get_tipo()))
        c.set_numero(take_timer_number(c.get_tipo() == "ritardo_doppio"));
    at(logici, n) = c;
    labella& e = at(etichette_logici, n);
    copia_etichetta(e, at(etichette_logici, s), dx, dy);
    // A PLC element's label is set at (x+1, y−3) from the copy instead of being shifted with the
    // original's.
    if (plc) {
        e.set_x(c.get_x() + 1);
        e.set_y(c.get_y() - 3);
    }
    // The label follows the rename only when it showed the old name.
    if (e.get_testo() == v.get_nome()) e.set_testo(c.get_nome());
    at(tabelle_seq, n) = at(tabelle_seq, s);
}

// Copies program slot `s` into free slot `n`, unselects the original and links the copy's poles.
void copia_programma(int s, int n, int dx, int dy) {
    programma c = at(programmi, s);
    c.set_selezionato(0);
    c.set_principale(0); // there is one main program only
    trasla(c, dx, dy);
    c.set_nome(rinomina(at(programmi, s).get_nome()));
    // Its poles are the sources that stand where a block's poles stand (the copies of its own);
    // with none there it has none, never the original's, which removing the copy would remove.
    c.set_indice_polo_piu(0);
    c.set_indice_polo_meno(0);
    // Sources are copied before programs, so copies of the block's own poles already stand at the
    // shifted places. For example, a block at (10,20) of width 3 takes its plus pole from (10,25)
    // and its minus pole from (31,25).
    for (int k = 1; k < max_sorgenti; ++k) {
        const sorgente& p = at(sorgenti, k);
        if (p.get_presente() != 1) continue;
        if (p.get_x() == c.get_x() && p.get_y() == c.get_y() + 5) c.set_indice_polo_piu(k);
        if (p.get_x() == c.get_x() + 7 * c.get_larghezza() && p.get_y() == c.get_y() + 5) c.set_indice_polo_meno(k);
    }
    at(programmi, n) = c;
    // Redundant with scambia, which also clears it, but harmless.
    at(programmi, s).set_selezionato(0);
}

auto in_uso_presente = [](const auto& r) { return r.get_presente() == 1; };
auto in_uso_nominato = [](const auto& r) { return !r.get_nome().empty(); };

// Arrays whose slots are used by a name, or by their `presente` flag.
template <typename R> bool in_uso(const R& r) {
    if constexpr (std::is_same_v<R, cilindro> || std::is_same_v<R, valvola>)
        return in_uso_nominato(r);
    else
        return in_uso_presente(r);
}

template <typename A, typename Libero, typename F>
void copia_array(A& a, int limite, std::vector<u8>& segni, bool, Libero libero, F copia) {
    segni.assign(a.size(), 0);
    for (int s = 1; s < limite; ++s) {
        const auto& r = at(a, s);
        // Skips slots that already hold a copy made in this pass, because free slots can lie after
        // `s` and the loop walks upwards.
        if (r.get_selezionato() != 1 || segni[static_cast<size_t>(s)]) continue;
        if (!in_uso(r)) continue;
        const int n = slot_libero(a, limite, libero);
        if (n == 0) continue; // counted before: cannot happen
        copia(s, n);
        segni[static_cast<size_t>(n)] = 1;
    }
}

// Each slot in use ends selected only if it holds a copy, so the originals are unselected.
template <typename A> void scambia(A& a, int limite, const std::vector<u8>& segni, bool) {
    for (int s = 1; s < limite; ++s) {
        auto& r = at(a, s);
        if (in_uso(r)) r.set_selezionato(segni[static_cast<size_t>(s)]);
    }
}

} // namespace

std::string rendi_nome_univoco(const std::string& nome) {
    std::string n = nome;
    // Each underscore is added in front; the loop ends when nome_in_uso finds no clash.
    while (nome_in_uso(n))
        n = "_" + n;
    return n;
}

// The order of kinds matters. Sources go before programs so poles can be found. Cylinders go
// before valves for the name map, and before logic elements to match the timer trial.
void copia_selezione_spostata(int dx, int dy) {
    Segni m;
    NomiCopiati finecorsa;
    copia_array(lampade, max_lampade, m.lampade, false, libero_presente, [&](int s, int n) {
        lampada c = at(lampade, s);
        c.set_selezionato(0);
        trasla(c, dx, dy);
        c.set_nome(rinomina(at(lampade, s).get_nome()));
        at(lampade, n) = c;
        etichette_nome_indirizzo(at(etichette_nome_lampade, n), at(etichette_nome_lampade, s),
                                 at(etichette_indirizzo_lampade, n), at(etichette_indirizzo_lampade, s), c, dx, dy);
    });
    copia_array(pulsanti, max_pulsanti, m.pulsanti, false, libero_presente, [&](int s, int n) {
        pulsante c = at(pulsanti, s);
        c.set_selezionato(0);
        trasla(c, dx, dy);
        c.set_nome(rinomina(at(pulsanti, s).get_nome()));
        at(pulsanti, n) = c;
        etichette_nome_indirizzo(at(etichette_nome_pulsanti, n), at(etichette_nome_pulsanti, s),
                                 at(etichette_indirizzo_pulsanti, n), at(etichette_indirizzo_pulsanti, s), c, dx, dy);
    });
    copia_array(chiamate, max_chiamate, m.chiamate, false, libero_presente, [&](int s, int n) {
        chiamata c = at(chiamate, s);
        c.set_selezionato(0);
        trasla(c, dx, dy);
        c.set_nome_blocco(rinomina(c.get_nome_blocco()));
        at(chiamate, n) = c;
    });
    copia_array(sorgenti, max_sorgenti, m.sorgenti, false, libero_presente, [&](int s, int n) {
        sorgente c = at(sorgenti, s);
        c.set_selezionato(0);
        trasla(c, dx, dy);
        at(sorgenti, n) = c;
    });
    copia_array(programmi, max_programmi, m.programmi, false, libero_presente,
                [&](int s, int n) { copia_programma(s, n, dx, dy); });
    copia_array(cilindri, max_cilindri, m.cilindri, true, libero_nominato,
                [&](int s, int n) { copia_cilindro(s, n, dx, dy, finecorsa); });
    copia_array(testi, max_testi, m.testi, false, libero_presente, [&](int s, int n) {
        copia_etichetta(at(testi, n), at(testi, s), dx, dy);
    });
    copia_array(simboli, max_simboli, m.simboli, false, libero_presente, [&](int s, int n) {
        simbolo c = at(simboli, s);
        c.set_selezionato(0);
        trasla(c, dx, dy);
        at(simboli, n) = c;
    });
    // A line is not moved with trasla: its path is shifted vertex by vertex, slots 1 to the count
    // capped at max_vertici. A path with fewer than 2 vertices is copied unshifted.
    copia_array(linee, max_linee, m.linee, false, libero_presente, [&](int s, int n) {
        linea c = at(linee, s);
        c.set_selezionato(0);
        at(linee, n) = c;
        tracciato t = at(tracciati, s);
        const int k = std::min(t.get_numero_vertici(), max_vertici);
        if (k >= 2)
            for (int i = 1; i <= k; ++i) {
                t.set_x(i, t.get_x(i) + dx);
                t.set_y(i, t.get_y(i) + dy);
            }
        at(tracciati, n) = t;
        // The line's extent is recomputed from the shifted path.
        calcola_ingombro_linea(n);
        linea_in_costruzione = 0;
    });
    copia_array(giunzioni, max_giunzioni, m.giunzioni, false, libero_presente, [&](int s, int n) {
        giunzione c = at(giunzioni, s);
        c.set_selezionato(0);
        trasla(c, dx, dy);
        at(giunzioni, n) = c;
    });
    copia_array(logici, max_logici, m.logici, false, libero_presente,
                [&](int s, int n) { copia_logico(s, n, dx, dy); });
    copia_array(valvole, max_valvole, m.valvole, true, libero_nominato,
                [&](int s, int n) { copia_valvola(s, n, dx, dy, finecorsa); });

    // Run only after all copies are written, so copia_array reads the originals' selected flags
    // unchanged.
    scambia(lampade, max_lampade, m.lampade, false);
    scambia(pulsanti, max_pulsanti, m.pulsanti, false);
    scambia(programmi, max_programmi, m.programmi, false);
    scambia(chiamate, max_chiamate, m.chiamate, false);
    scambia(logici, max_logici, m.logici, false);
    scambia(cilindri, max_cilindri, m.cilindri, true);
    scambia(valvole, max_valvole, m.valvole, true);
    scambia(sorgenti, max_sorgenti, m.sorgenti, false);
    scambia(testi, max_testi, m.testi, false);
    scambia(simboli, max_simboli, m.simboli, false);
    scambia(giunzioni, max_giunzioni, m.giunzioni, false);
    scambia(linee, max_linee, m.linee, false);
}
