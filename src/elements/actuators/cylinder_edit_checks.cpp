// The checks of the edit-cylinder OK: only what the user entered is looked up, and the name only
// when it differs from the current one.
#include <functional>
#include <initializer_list>
#include <vector>

#include "elements/actuators/cylinder_entries.h"
#include "model/name_checks_cell.h"
#include "model/name_checks_circuit.h"
#include "model/store.h"

namespace {

using Esito = std::function<int()>;

// Runs the steps in the order given and returns the first nonzero result. The list's order
// therefore decides which message wins, and no later lookup runs once a step refuses. An empty
// list, or one where every step gives 0, returns 0.
int catena(std::initializer_list<Esito> passi) {
    for (const Esito& p : passi)
        if (const int n = p()) return n;
    return 0;
}
// Turns a test into a step. For example, se(test, 454) yields 454 when test returns true and 0
// otherwise, and the test runs only when catena reaches it.
Esito se(std::function<bool()> rifiuta, int messaggio) {
    return [rifiuta = std::move(rifiuta), messaggio] { return rifiuta() ? messaggio : 0; };
}
using Ricerca = u8 (*)(const std::string&);
// The step refuses when the lookup answers exactly 1. It holds s by reference, so it must run
// while that string exists, as it does inside one catena call.
Esito usato(Ricerca r, const std::string& s, int messaggio) {
    return se([r, &s] { return r(s) == 1; }, messaggio);
}

struct Vecchi {
    std::string nome, fin1, fin2;
    std::array<std::string, 2> ind_fin;
    std::array<std::string, 3> sensore, ind_sensore;
    std::array<bool, 3> installato{};
};

Vecchi vecchi_di(const cilindro& c) {
    Vecchi o;
    o.nome = c.get_nome();
    o.fin1 = c.get_primo_finecorsa();
    o.fin2 = c.get_secondo_finecorsa();
    o.ind_fin = {c.get_indirizzo_primo_finecorsa(), c.get_indirizzo_secondo_finecorsa()};
    o.installato = {c.get_sensore_1_presente() == 1, c.get_sensore_2_presente() == 1, c.get_sensore_3_presente() == 1};
    const std::array<std::string, 3> nomi{c.get_nome_sensore_1(), c.get_nome_sensore_2(), c.get_nome_sensore_3()};
    // A sensor slot that is not installed counts as nameless, whatever name the record still
    // holds, so later comparisons and the duplicate test skip it.
    for (size_t k = 0; k < 3; ++k)
        o.sensore[k] = o.installato[k] ? nomi[k] : std::string();
    o.ind_sensore = {c.get_indirizzo_sensore_1(), c.get_indirizzo_sensore_2(), c.get_indirizzo_sensore_3()};
    return o;
}

// Gives the value the record will hold after the edit: the typed text, or the stored one when
// nothing was typed, e.g. ("", "FC1") gives "FC1". The result refers to an argument and must not
// outlive it.
const std::string& effettivo(const std::string& nuovo, const std::string& vecchio) {
    return nuovo.empty() ? vecchio : nuovo;
}

// A disabled or blank field passes. Otherwise the separator check comes first, then in_uso only
// when the address differs from the old one and the lookup finds it, so keeping the current
// address needs no lookup.
int esito_indirizzo(bool attivo, const std::string& grezzo, const std::string& vecchio, int in_uso) {
    const std::string a = ripulito(grezzo);
    if (!attivo || a.empty()) return 0;
    if (const int r = esito_separatore(a)) return r;
    return a != vecchio && indirizzo_plc_usato(a, "cilindro_pn", 0) == 1 ? in_uso : 0;
}

} // namespace

// A removal skips every check. The slot index is used as given, so it must be valid for cilindri.
int esito_modifica_cilindro(const VociModificaCilindro& v) {
    if (v.elimina) return 0;
    const int i = v.indice;
    const Vecchi o = vecchi_di(cilindri[static_cast<size_t>(i)]);
    const std::string n = ripulito(v.nuovo_nome);
    const std::string f1 = ripulito(v.nuovo_primo_fin), f2 = ripulito(v.nuovo_secondo_fin);
    // Passes the cylinder's own slot to finecorsa_usato along with the name. s is captured by
    // reference.
    auto fine = [i](const std::string& s, int m) { return se([&s, i] { return finecorsa_usato(s, i) == 1; }, m); };
    auto cella = [](const std::string& s) -> Esito { return [&s] { return esito_nome_cella(s); }; };

    // Any typed name gets the separator check, but the lookups run only when it differs from the
    // stored name, so keeping the name is never refused as in use.
    if (!n.empty()) {
        if (const int r = esito_separatore(n)) return r;
        if (n != o.nome)
            if (const int r = catena({cella(n), usato(nome_attuatore_usato, n, 451),
                                      usato(nome_elemento_valvola_usato, n, 451),
                                      usato(nome_azionatore_valvola_usato, n, 495), fine(n, 451),
                                      usato(sensore_cilindro_usato, n, 451), usato(cerca_pulsante_plc_per_nome, n, 451),
                                      usato(cerca_lampada_per_nome, n, 451),
                                      usato(nome_timer_contatore_plc_usato, n, 600),
                                      usato(nome_timer_contatore_usato, n, 653)}))
                return r;
    }
    // Each limit switch's address is checked before its name, which fixes which message shows
    // first.
    if (const int r = esito_indirizzo(v.indirizzo_fin_attivo[0], v.nuovo_indirizzo_fin[0], o.ind_fin[0], 594))
        return r;
    // The cell and non-roller checks run only for a name other than the stored one. 454 refuses
    // the typed new name and also the stored name, even during a rename. The PLC choice selects
    // which contact checks apply.
    if (!f1.empty())
        if (const int r = catena(
                {[&] { return esito_separatore(f1); },
                 [&] { return f1 != o.fin1 ? esito_nome_cella(f1) : 0; },
                 se([&] { return f1 != o.fin1 && nome_valvola_non_rotella_usato(f1) == 1; }, 456),
                 se([&] { return (!n.empty() && n == f1) || o.nome == f1; }, 454),
                 usato(nome_attuatore_usato, f1, 452), fine(f1, 452), usato(sensore_cilindro_usato, f1, 452),
                 usato(nome_azionatore_valvola_usato, f1, 496),
                 usato(nome_timer_contatore_plc_usato, f1, 624), usato(nome_timer_contatore_usato, f1, 653),
                 se([&] { return v.plc && nome_usato_da_valvola_o_contatto(f1) == 1; }, 625),
                 se([&] { return !v.plc && nome_contatto_non_compatibile(f1) == 1; }, 498),
                 se([&] { return !v.plc && nome_usato_da_contatto_marcato(f1) == 1; }, 624),
                 usato(cerca_pulsante_plc_per_nome, f1, 452), usato(cerca_lampada_per_nome, f1, 452)}))
            return r;
    if (const int r = esito_indirizzo(v.indirizzo_fin_attivo[1], v.nuovo_indirizzo_fin[1], o.ind_fin[1], 595))
        return r;
    // Unlike the first switch, the non-roller lookup here runs even for an unchanged name. 455
    // compares with the name the cylinder will have, and 450 catches both typed names being equal.
    if (!f2.empty())
        if (const int r = catena(
                {[&] { return esito_separatore(f2); }, usato(nome_valvola_non_rotella_usato, f2, 457),
                 se([&] { return !f1.empty() && f1 == f2; }, 450),
                 [&] { return f2 != o.fin2 ? esito_nome_cella(f2) : 0; },
                 se([&] { return n.empty() ? o.nome == f2 : n == f2; }, 455),
                 usato(nome_attuatore_usato, f2, 453), fine(f2, 453), usato(sensore_cilindro_usato, f2, 453),
                 usato(nome_azionatore_valvola_usato, f2, 497),
                 usato(nome_timer_contatore_plc_usato, f2, 626), usato(nome_timer_contatore_usato, f2, 653),
                 se([&] { return v.plc && nome_usato_da_valvola_o_contatto(f2) == 1; }, 627),
                 se([&] { return !v.plc && nome_usato_da_contatto_marcato(f2) == 1; }, 626),
                 usato(cerca_pulsante_plc_per_nome, f2, 453), usato(cerca_lampada_per_nome, f2, 453)}))
            return r;
    // The limit switches the record will hold must differ.
    const std::string& e1 = effettivo(f1, o.fin1);
    // Example: first left blank with "FC2" stored and second typed "FC2" gives e1 = e2 = "FC2",
    // refused with 450. Two empty values pass.
    const std::string& e2 = effettivo(f2, o.fin2);
    if (!e1.empty() && e1 == e2) return 450;

    static constexpr int vuoto[] = {505, 509, 513}, uso_ind[] = {596, 597, 598};
    // For a kept installed sensor with a typed name, only the separator check runs. For a sensor
    // being added, a name is required (vuoto[k]) and then checked. Removed or still-absent sensors
    // pass.
    auto casella = [&](size_t k) {
        const std::string& s = v.nome_sensore[k];
        if (o.installato[k] && !v.bottone[k] && !s.empty()) return esito_separatore(s);
        if (!o.installato[k] && v.bottone[k]) return s.empty() ? vuoto[k] : esito_separatore(s);
        return 0;
    };
    // Sensor 1's box is checked before the three addresses, and sensors 2 and 3 after them.
    if (const int r = casella(0)) return r;
    for (size_t k = 0; k < 3; ++k)
        if (const int r = esito_indirizzo(v.indirizzo_sensore_attivo[k], v.nuovo_indirizzo_sensore[k],
                                          o.ind_sensore[k], uso_ind[k]))
            return r;
    for (size_t k = 1; k < 3; ++k)
        if (const int r = casella(k)) return r;

    const std::string& nome_eff = effettivo(n, o.nome);
    static constexpr int m1[] = {506, 510, 514}, m2[] = {628, 630, 632}, m3[] = {629, 631, 633},
                         m4[] = {507, 511, 515}, m5[] = {508, 512, 516};
    const bool plc_el = v.plc && v.elettrici;
    // The cell check and m5 apply only to a name that differs from the stored one. 517 refuses the
    // cylinder's effective name and 518 either effective limit switch. With PLC and electric
    // sensors, the valve/contact lookup replaces the unsuitable and marked-contact ones.
    for (size_t k = 0; k < 3; ++k) {
        const std::string& s = v.nome_sensore[k];
        if (s.empty()) continue;
        const bool diverso = s != o.sensore[k];
        if (const int r = catena(
                {[&] { return diverso ? esito_nome_cella(s) : 0; }, [&] { return esito_separatore(s); },
                 se([&] { return nome_eff == s; }, 517), se([&] { return e1 == s; }, 518),
                 se([&] { return e2 == s; }, 518), usato(nome_attuatore_usato, s, m1[k]), fine(s, m1[k]),
                 usato(nome_timer_contatore_plc_usato, s, m2[k]), usato(nome_timer_contatore_usato, s, 653),
                 se([&] { return plc_el && nome_usato_da_valvola_o_contatto(s) == 1; }, m3[k]),
                 // Unlike the new-cylinder dialog, an unsuitable element has one message for every sensor.
                 se([&] { return !plc_el && nome_valvola_non_compatibile(s, 0) == 1; }, 499),
                 se([&] { return !plc_el && nome_usato_da_contatto_marcato(s) == 1; }, m2[k]),
                 usato(nome_azionatore_valvola_usato, s, m4[k]),
                 se([&] { return diverso && sensore_cilindro_usato(s) == 1; }, m5[k]),
                 usato(cerca_pulsante_plc_per_nome, s, m1[k]), usato(cerca_lampada_per_nome, s, m1[k])}))
            return r;
    }
    // Collects the names the three slots will hold. For example, stored sensor 1 "S1" kept and
    // sensor 2 typed "S1" gives 519, while empty slots never clash.
    std::vector<std::string> nomi;
    for (size_t k = 0; k < 3; ++k)
        nomi.push_back(effettivo(v.nome_sensore[k], o.sensore[k]));
    for (size_t a = 0; a < 3; ++a)
        for (size_t b = a + 1; b < 3; ++b)
            if (!nomi[a].empty() && nomi[a] == nomi[b]) return 519;
    // Any repeated non-empty address among the five gives 599.
    const std::array<std::string, 5> ind = indirizzi_dopo_modifica(v);
    for (size_t a = 0; a < 5; ++a)
        for (size_t b = a + 1; b < 5; ++b)
            if (!ind[a].empty() && ind[a] == ind[b]) return 599;
    return 0;
}
