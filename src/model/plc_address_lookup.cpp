/*
 * Maps a component name to its PLC address and back by scanning the global component arrays
 * through one shared walker, so both look-ups meet the pairs in the same order and the first
 * acceptable pair wins. The walker hands each pair to a callback and stops once it returns true.
 * Each public function's callback also passes over pairs whose other half is empty.
 */
#include "model/plc_address_lookup.h"

#include <functional>
#include <utility>

#include "model/store.h"

namespace {

// Walks every (name, address) pair in the order of the look-ups; stops when `f` says so.
void per_ogni_coppia(const std::function<bool(const std::string&, const std::string&)>& f) {
    // Slot 0 of every array is skipped. Buttons count when presente is exactly 1, whatever their
    // tipo.
    for (int i = 1; i < max_pulsanti; ++i) {
        const pulsante& p = pulsanti[static_cast<size_t>(i)];
        if (p.get_presente() == 1 && f(p.get_nome(), p.get_indirizzo())) return;
    }
    for (int i = 1; i < max_lampade; ++i) {
        const lampada& l = lampade[static_cast<size_t>(i)];
        if (l.get_presente() == 1 && l.get_tipo() == "plc" && f(l.get_nome(), l.get_indirizzo())) return;
    }
    for (int i = 1; i < max_valvole; ++i) {
        const size_t s = static_cast<size_t>(i);
        const valvola& v = valvole[s];
        if (v.get_nome().empty()) continue;
        // A ten-way valve gives one pair, and only with one position: its name with comando_destro
        // as the address. Any other valve gives its two solenoid label texts with its left and
        // right addresses, in that order.
        if (v.get_numero_vie() == 10) {
            if (v.get_numero_posizioni() == 1 && f(v.get_nome(), v.get_comando_destro())) return;
            continue;
        }
        if (f(etichette_primo_solenoide[s].get_testo(), v.get_indirizzo_sinistro())) return;
        if (f(etichette_secondo_solenoide[s].get_testo(), v.get_indirizzo_destro())) return;
    }
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (c.get_nome().empty()) continue;
        // A triplo cylinder whose nome_sensore_1 is "1" gives its name with nome_sensore_2 as the
        // address. Only semplice and doppio cylinders give the five field pairs below.
        if (c.get_tipo() == "triplo") {
            if (c.get_nome_sensore_1() == "1" && f(c.get_nome(), c.get_nome_sensore_2())) return;
            continue;
        }
        if (c.get_tipo() != "semplice" && c.get_tipo() != "doppio") continue;
        const std::pair<const std::string*, const std::string*> coppie[] = {
            {&c.get_primo_finecorsa(), &c.get_indirizzo_primo_finecorsa()},
            {&c.get_secondo_finecorsa(), &c.get_indirizzo_secondo_finecorsa()},
            {&c.get_nome_sensore_1(), &c.get_indirizzo_sensore_1()},
            {&c.get_nome_sensore_2(), &c.get_indirizzo_sensore_2()},
            {&c.get_nome_sensore_3(), &c.get_indirizzo_sensore_3()},
        };
        for (const auto& [n, a] : coppie)
            if (f(*n, *a)) return;
    }
}

} // namespace

std::string indirizzo_per_nome(const std::string& nome) {
    std::string trovato;
    if (nome.empty()) return trovato;
    // A pair with an empty address is passed over, so a later pair with the same name can still
    // answer. A button S1 with no address and a limit switch S1 at I0.1 give I0.1.
    per_ogni_coppia([&](const std::string& n, const std::string& a) {
        if (n != nome || a.empty()) return false;
        trovato = a;
        return true;
    });
    return trovato;
}

std::string cerca_nome_per_indirizzo(const std::string& indirizzo) {
    std::string trovato;
    if (indirizzo.empty()) return trovato;
    per_ogni_coppia([&](const std::string& n, const std::string& a) {
        if (a != indirizzo || n.empty()) return false;
        trovato = n;
        return true;
    });
    return trovato;
}
