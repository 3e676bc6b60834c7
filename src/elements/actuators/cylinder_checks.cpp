// The checks of the two cylinder dialogs, each chain in its fixed order. Every check answers the
// number of the message that refuses it, so the first refusal ends the chain.
#include <functional>
#include <initializer_list>

#include "elements/actuators/cylinder_entries.h"
#include "model/name_checks_cell.h"
#include "model/name_checks_circuit.h"
#include "model/store.h"
#include "model/text_fields.h"

namespace {

// One step of a chain: refuses with `messaggio` when `rifiuta` holds. A message of 0 means the
// step answers its own number (the work cell's look-up).
struct Passo {
    // Answers 0 to pass, or the number of the refusing message.
    std::function<int()> esito;
};

// The test runs only when the chain reaches this step, so lookups after a refusal are never made.
Passo se(std::function<bool()> rifiuta, int messaggio) {
    return {[rifiuta = std::move(rifiuta), messaggio] { return rifiuta() ? messaggio : 0; }};
}
// Holds a reference to the caller's string, so the chain must run while that string lives. Each
// esito_* function runs its chain at once.
Passo campo(const std::string& testo) {
    return {[&testo] { return esito_separatore(testo); }};
}
Passo cella(const std::string& nome) {
    return {[&nome] { return esito_nome_cella(nome); }};
}

// The first non-zero answer ends the chain. For example, an empty name returns 449 before the
// separator check runs.
int catena(std::initializer_list<Passo> passi) {
    for (const Passo& p : passi)
        if (const int n = p.esito()) return n;
    return 0;
}

using Ricerca = u8 (*)(const std::string&);
// Refuses only when the lookup answers exactly 1.
Passo usato(Ricerca r, const std::string& s, int messaggio) {
    return se([r, &s] { return r(s) == 1; }, messaggio);
}
Passo fine_usato(const std::string& s, int salta, int messaggio) {
    return se([&s, salta] { return finecorsa_usato(s, salta) == 1; }, messaggio);
}
Passo incompatibile_sensore(const std::string& s, int messaggio) {
    return se([&s] { return nome_valvola_non_compatibile(s, 0) == 1; }, messaggio);
}
Passo indirizzo_usato(const std::string& a, int messaggio) {
    return se([&a] { return indirizzo_plc_usato(a, "cilindro_pn", 0) == 1; }, messaggio);
}

// Two equal non-empty texts among these, in pair order: message `messaggio`.
int coppie_uguali(const std::vector<std::string>& t, int messaggio) {
    // Compares every pair. Empty entries never match, so unticked or inactive fields pass. For
    // example, {"S1", "", "S1"} gives the message.
    for (size_t a = 0; a < t.size(); ++a)
        for (size_t b = a + 1; b < t.size(); ++b)
            if (!t[a].empty() && t[a] == t[b]) return messaggio;
    return 0;
}

// --- new cylinder ---

int esito_nome_nuovo(const std::string& n) {
    // Several lookups share message 451, so the order decides only which of the other messages a
    // clash reports.
    return catena({se([&] { return n.empty(); }, 449), campo(n), cella(n),
                   usato(nome_timer_contatore_usato, n, 653), usato(nome_attuatore_usato, n, 451),
                   fine_usato(n, 0, 451), usato(nome_elemento_valvola_usato, n, 451),
                   usato(nome_azionatore_valvola_usato, n, 495), usato(sensore_cilindro_usato, n, 502),
                   usato(cerca_pulsante_plc_per_nome, n, 451), usato(cerca_lampada_per_nome, n, 451),
                   usato(nome_timer_contatore_plc_usato, n, 600)});
}

// One limit switch of a new cylinder: k = 0 first, 1 second.
int esito_fine_nuovo(const VociNuovoCilindro& v, const std::string& n, int k) {
    const std::string& f = k == 0 ? v.primo_fin : v.secondo_fin;
    const bool primo = k == 0;
    const int generale = primo ? 452 : 453;
    const int marcato = primo ? 624 : 626;
    // The second switch is compared with the first (450) only when k is 1. v.plc picks the contact
    // checks that apply, and the steps of the other branch always pass.
    return catena({
        se([&] { return f.empty(); }, primo ? 445 : 446),
        campo(f),
        se([&] { return !primo && f == v.primo_fin; }, 450),
        se([&] { return f == n; }, primo ? 454 : 455),
        cella(f),
        usato(nome_attuatore_usato, f, generale),
        fine_usato(f, 0, generale),
        usato(nome_azionatore_valvola_usato, f, primo ? 496 : 497),
        usato(nome_timer_contatore_plc_usato, f, marcato),
        usato(nome_timer_contatore_usato, f, 653),
        se([&] { return v.plc && nome_usato_da_valvola_o_contatto(f) == 1; }, primo ? 625 : 627),
        se([&] { return !v.plc && nome_contatto_non_compatibile(f) == 1; }, primo ? 498 : 499),
        se([&] { return !v.plc && nome_usato_da_contatto_marcato(f) == 1; }, marcato),
        usato(sensore_cilindro_usato, f, primo ? 503 : 453),
        usato(cerca_pulsante_plc_per_nome, f, generale),
        usato(cerca_lampada_per_nome, f, generale),
    });
}

// An empty address gives `vuoto`, then separators and characters are checked, then use by another
// element gives `in_uso`.
int esito_indirizzo(const std::string& a, int vuoto, int in_uso) {
    return catena({se([&] { return a.empty(); }, vuoto), campo(a), indirizzo_usato(a, in_uso)});
}

// Sensor k (0..2) of a new cylinder; the three chains differ in order.
int esito_sensore_nuovo(const VociNuovoCilindro& v, const std::string& n, int k) {
    const std::string& s = v.nome_sensore[static_cast<size_t>(k)];
    // Message tables are indexed by k, which must be 0..2.
    static constexpr int vuoto[] = {505, 509, 513}, generale[] = {506, 510, 514}, marcato[] = {628, 630, 632},
                         cablato[] = {629, 631, 633}, azionatore[] = {507, 511, 515}, sensore[] = {508, 512, 516};
    const int g = generale[k], m = marcato[k];
    const bool plc_el = v.plc && v.elettrici;
    // The start shared by all three sensors runs before the per-sensor order. It refuses names
    // equal to the cylinder or to either limit switch.
    const Passo inizio[] = {se([&] { return s.empty(); }, vuoto[k]),
                            campo(s),
                            cella(s),
                            se([&] { return s == n; }, 517),
                            se([&] { return s == v.primo_fin; }, 518),
                            se([&] { return s == v.secondo_fin; }, 518),
                            usato(nome_attuatore_usato, s, g),
                            fine_usato(s, 0, g)};
    for (const Passo& p : inizio)
        if (const int r = p.esito()) return r;
    // Guarded by plc_el. With PLC and electric sensors only ramo_plc can refuse, otherwise only
    // the other two can.
    const Passo ramo_plc = se([&] { return plc_el && nome_usato_da_valvola_o_contatto(s) == 1; }, cablato[k]);
    const Passo ramo_incompatibile = se([&] { return !plc_el && nome_valvola_non_compatibile(s, 0) == 1; }, g);
    const Passo ramo_marcato = se([&] { return !plc_el && nome_usato_da_contatto_marcato(s) == 1; }, m);
    switch (k) {
    case 0:
        return catena({usato(nome_timer_contatore_plc_usato, s, m), ramo_plc, ramo_incompatibile, ramo_marcato,
                       usato(nome_azionatore_valvola_usato, s, azionatore[k]),
                       usato(sensore_cilindro_usato, s, sensore[k]), usato(cerca_pulsante_plc_per_nome, s, g),
                       usato(cerca_lampada_per_nome, s, g), usato(nome_timer_contatore_usato, s, 653)});
    case 1:
        return catena({usato(nome_timer_contatore_plc_usato, s, m), usato(nome_timer_contatore_usato, s, 653),
                       ramo_plc, ramo_incompatibile, ramo_marcato,
                       usato(nome_azionatore_valvola_usato, s, azionatore[k]),
                       usato(sensore_cilindro_usato, s, sensore[k]), usato(cerca_pulsante_plc_per_nome, s, g),
                       usato(cerca_lampada_per_nome, s, g)});
    // Sensor 3 checks valve compatibility first and with no PLC guard, so it never uses
    // ramo_incompatibile.
    default:
        return catena({incompatibile_sensore(s, g), usato(nome_azionatore_valvola_usato, s, azionatore[k]),
                       usato(sensore_cilindro_usato, s, sensore[k]), usato(nome_timer_contatore_plc_usato, s, m),
                       usato(nome_timer_contatore_usato, s, 653), ramo_plc, ramo_marcato,
                       usato(cerca_pulsante_plc_per_nome, s, g), usato(cerca_lampada_per_nome, s, g)});
    }
}

} // namespace

int esito_separatore(const std::string& testo) {
    // A comma or semicolon anywhere gives msg_virgola before the character check runs.
    return testo.find_first_of(",;") != std::string::npos ? msg_virgola : esito_caratteri_campo(testo);
}

// Trims bytes up to the space character from both ends. The unsigned cast keeps bytes of 0x80 and
// above in the text. For example, "  ab \t" gives "ab", and an all-blank text gives "".
std::string ripulito(const std::string& testo) {
    size_t a = 0, b = testo.size();
    while (a < b && static_cast<unsigned char>(testo[a]) <= ' ')
        ++a;
    while (b > a && static_cast<unsigned char>(testo[b - 1]) <= ' ')
        --b;
    return testo.substr(a, b - a);
}

// Order: the trimmed name, the two limit switches, the active limit addresses, then each ticked
// sensor followed by its address, then duplicate sensor names (519) and finally duplicate
// addresses (599).
int esito_nuovo_cilindro(const VociNuovoCilindro& v) {
    const std::string n = ripulito(v.nome);
    if (const int r = esito_nome_nuovo(n)) return r;
    for (int k = 0; k < 2; ++k)
        if (const int r = esito_fine_nuovo(v, n, k)) return r;
    static constexpr int vuoto_fin[] = {575, 576}, uso_fin[] = {594, 595};
    for (size_t k = 0; k < 2; ++k)
        if (v.indirizzo_fin_attivo[k])
            if (const int r = esito_indirizzo(v.indirizzo_fin[k], vuoto_fin[k], uso_fin[k])) return r;
    static constexpr int vuoto_sen[] = {577, 578, 579}, uso_sen[] = {596, 597, 598};
    if (v.sensori_visibili)
        for (int k = 0; k < 3; ++k) {
            const size_t u = static_cast<size_t>(k);
            if (!v.sensore[u]) continue;
            if (const int r = esito_sensore_nuovo(v, n, k)) return r;
            if (v.indirizzo_sensore_attivo[u])
                if (const int r = esito_indirizzo(v.indirizzo_sensore[u], vuoto_sen[k], uso_sen[k])) return r;
        }
    // Only ticked sensors enter, so an unticked one cannot clash.
    std::vector<std::string> nomi(3);
    for (size_t k = 0; k < 3; ++k)
        if (v.sensore[k]) nomi[k] = v.nome_sensore[k];
    if (const int r = coppie_uguali(nomi, 519)) return r;
    // Only the addresses that will be stored can clash.
    std::vector<std::string> indirizzi;
    // Inactive fields add empty strings, which never match. Limit and sensor addresses are
    // compared with each other too, so the first limit switch and sensor 2 sharing one address
    // gives 599.
    for (size_t k = 0; k < 2; ++k)
        indirizzi.push_back(v.indirizzo_fin_attivo[k] ? v.indirizzo_fin[k] : std::string());
    for (size_t k = 0; k < 3; ++k)
        indirizzi.push_back(v.indirizzo_sensore_attivo[k] ? v.indirizzo_sensore[k] : std::string());
    return coppie_uguali(indirizzi, 599);
}
