/*
 * Builds the name lists for contact and coil boxes by walking the push-button, lamp, valve,
 * actuator and logic arrays from slot 1, skipping valves and actuators with no name. Each walk
 * hands its names to an Elenco, which drops empty names and keeps only the first place of each, so
 * a list follows the order of the walks. nomi_per_elenco picks the walks by mode and kind:
 * nomi_plc serves "PLC" in all four modes, the other kinds only "new" and "edit".
 */
#include "model/name_lists.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "model/name_checks_circuit.h"
#include "model/store.h"

namespace {

bool uno_di(const std::string& s, std::initializer_list<std::string_view> valori) {
    return std::any_of(valori.begin(), valori.end(), [&s](std::string_view v) { return s == v; });
}

bool e_cilindro(const cilindro& c) {
    return uno_di(c.get_tipo(), {"semplice", "doppio"});
}

// Appends names not yet in the list; internal names are dropped where asked, and an empty field
// (a cylinder without its second limit switch) offers nothing.
class Elenco {
  public:
    void offri(const std::string& nome, bool salta_interni = false) {
        if (nome.empty()) return;
        if (salta_interni && ha_prefisso_interno(nome) == 1) return;
        // A linear search keeps the first place of a name: offering "B1", "S2", "B1" leaves ["B1",
        // "S2"].
        if (std::find(nomi.begin(), nomi.end(), nome) != nomi.end()) return;
        nomi.push_back(nome);
    }
    std::vector<std::string> nomi;
};

// The slot goes to the callback with the record, because the actuator label arrays are read at the
// same slot.
template <class F> void per_valvole(F f) {
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        if (!v.get_nome().empty()) f(i, v);
    }
}

template <class F> void per_cilindri(F f) {
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (!c.get_nome().empty()) f(c);
    }
}

// Sensor n (1..3) of a cylinder: present, name, address.
struct Sensore {
    bool presente;
    // These references point into the cylinder passed to sensore, so a Sensore must not outlive
    // that record.
    const std::string& nome;
    const std::string& indirizzo;
};

// Any n other than 1 or 2 gives sensor 3.
Sensore sensore(const cilindro& c, int n) {
    if (n == 1) return {c.get_sensore_1_presente() == 1, c.get_nome_sensore_1(), c.get_indirizzo_sensore_1()};
    if (n == 2) return {c.get_sensore_2_presente() == 1, c.get_nome_sensore_2(), c.get_indirizzo_sensore_2()};
    return {c.get_sensore_3_presente() == 1, c.get_nome_sensore_3(), c.get_indirizzo_sensore_3()};
}

bool elettrico(const cilindro& c) {
    return c.get_tipo_sensori() == "elettrico";
}

// Offers PLC push-buttons, lamps other than counter and timer displays, addressed solenoid labels,
// single-position PLC contacts, addressed limit switches and electric sensors, and PLC output
// coils, then PLC timers and counters unless a coil box asks.
void nomi_plc(Elenco& e, const std::string& modo) {
    // The coil modes leave out timers, counters and the contacts that refer to them.
    const bool bobina = modo == "new_rele" || modo == "edit_rele";
    for (int i = 1; i < max_pulsanti; ++i) {
        const pulsante& p = pulsanti[static_cast<size_t>(i)];
        if (p.get_presente() == 1 && p.get_tipo() == "plc") e.offri(p.get_nome());
    }
    for (int i = 1; i < max_lampade; ++i) {
        const lampada& l = lampade[static_cast<size_t>(i)];
        if (l.get_presente() == 1 && !uno_di(l.get_tipo(), {"contatore", "temporizzatore"})) e.offri(l.get_nome());
    }
    per_valvole([&](int i, const valvola& v) {
        // Valves with 2 or 3 positions offer a label's text only when that side has an address.
        if (v.get_numero_posizioni() == 2 || v.get_numero_posizioni() == 3) {
            if (!v.get_indirizzo_sinistro().empty()) e.offri(etichette_primo_solenoide[static_cast<size_t>(i)].get_testo());
            if (!v.get_indirizzo_destro().empty()) e.offri(etichette_secondo_solenoide[static_cast<size_t>(i)].get_testo());
        } else if (v.get_numero_vie() == 10 && v.get_comando_sinistro() == "CONTATTO" && v.get_numero_posizioni() == 1) {
            // A PLC contact named as its address refers to a timer or counter: no coil bears it.
            if (!bobina || v.get_comando_destro() != v.get_nome()) e.offri(v.get_nome(), true);
        }
    });
    // Only a new coil box offers an icon's first limit switch, and only when the icon has a second
    // one.
    if (modo == "new_rele")
        per_cilindri([&](const cilindro& c) {
            if (c.get_tipo() == "icona" && !c.get_secondo_finecorsa().empty()) e.offri(c.get_primo_finecorsa());
        });
    per_cilindri([&](const cilindro& c) {
        if (e_cilindro(c)) {
            if (!c.get_indirizzo_primo_finecorsa().empty()) e.offri(c.get_primo_finecorsa());
            if (!c.get_indirizzo_secondo_finecorsa().empty()) e.offri(c.get_secondo_finecorsa());
            for (int n = 1; n <= 3; ++n) {
                const Sensore s = sensore(c, n);
                // A sensor needs to be present, electric and addressed; the same test runs on each
                // of the three.
                if (s.presente && elettrico(c) && !s.indirizzo.empty()) e.offri(s.nome);
            }
        } else if (c.get_tipo() == "triplo" && c.get_nome_sensore_1() == "1") {
            // Output coils with an internal name stay out of the list.
            e.offri(c.get_nome(), true);
        }
    });
    // Coil boxes stop here, before the logic elements.
    if (bobina) return;
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        if (l.get_presente() != 1) continue;
        const std::string& t = l.get_tipo();
        if (uno_di(t, {"ton", "tof", "rto"}) || (uno_di(t, {"conta_su", "conta_giu", "conta_doppio"}) && l.get_famiglia() == 3))
            e.offri(l.get_nome());
    }
}

void contatti_valvola(Elenco& e, const char* comando) {
    per_valvole([&](int, const valvola& v) {
        if (v.get_numero_vie() == 10 && v.get_comando_sinistro() == comando) e.offri(v.get_nome());
    });
}

void finecorsa_senza_indirizzo(Elenco& e, const cilindro& c) {
    if (c.get_indirizzo_primo_finecorsa().empty()) e.offri(c.get_primo_finecorsa());
    if (c.get_indirizzo_secondo_finecorsa().empty()) e.offri(c.get_secondo_finecorsa());
}

void bobine_temporizzate(Elenco& e, const char* comando) {
    per_cilindri([&](const cilindro& c) {
        if (c.get_tipo() == "triplo" && c.get_primo_finecorsa() == comando) e.offri(c.get_nome());
    });
}

} // namespace

std::vector<std::string> nomi_per_elenco(const std::string& modo, const std::string& tipo) {
    Elenco e;
    // Any other mode gives an empty list before any walk.
    if (!uno_di(modo, {"new", "edit", "new_rele", "edit_rele"})) return {};
    if (tipo == "PLC") {
        nomi_plc(e, modo);
        return e.nomi;
    }
    // Kinds other than "PLC" answer only the contact modes; "new_rele" with "finecorsa", for
    // example, gives nothing.
    if (modo != "new" && modo != "edit") return {};
    if (tipo == "finecorsa") {
        contatti_valvola(e, "FINECORSA");
        per_cilindri([&](const cilindro& c) {
            if (e_cilindro(c)) finecorsa_senza_indirizzo(e, c);
        });
    } else if (tipo == "sensore") {
        contatti_valvola(e, "SENSORE");
        per_cilindri([&](const cilindro& c) {
            if (!e_cilindro(c)) return;
            for (int n = 1; n <= 3; ++n) {
                const Sensore s = sensore(c, n);
                if (s.presente && s.indirizzo.empty() && elettrico(c)) e.offri(s.nome);
            }
        });
    } else if (tipo == "contatto") {
        per_cilindri([&](const cilindro& c) {
            // Coils that are not PLC outputs, whose first limit switch field holds one of these
            // behaviours.
            if (c.get_tipo() == "triplo" && c.get_nome_sensore_1() != "1" &&
                uno_di(c.get_primo_finecorsa(), {"mono", "set", "reset", "timer_on", "timer_off", "timer_impulso"}))
                e.offri(c.get_nome());
        });
        per_valvole([&](int, const valvola& v) {
            if (v.get_numero_vie() != 10) return;
            const std::string& k = v.get_comando_sinistro();
            // Contacts with more than one position, and every timer, limit switch and sensor
            // contact.
            if ((k == "CONTATTO" && v.get_numero_posizioni() != 1) ||
                uno_di(k, {"TIMER_RITAP", "TIMER_IMPULSO", "TIMER_RICHIUS", "FINECORSA", "SENSORE"}))
                e.offri(v.get_nome());
        });
        per_cilindri([&](const cilindro& c) {
            if (e_cilindro(c)) finecorsa_senza_indirizzo(e, c);
            for (int n = 1; n <= 3; ++n) {
                const Sensore s = sensore(c, n);
                // A cylinder whose first sensor is named "1" offers none of its sensors here.
                if (s.presente && elettrico(c) && s.indirizzo.empty() && c.get_nome_sensore_1() != "1") e.offri(s.nome);
            }
        });
    } else if (tipo == "rit_ape") {
        // Coils come first, then the contacts.
        bobine_temporizzate(e, "timer_off");
        contatti_valvola(e, "TIMER_RITAP");
    } else if (tipo == "rit_chiu") {
        bobine_temporizzate(e, "timer_on");
        contatti_valvola(e, "TIMER_RICHIUS");
    }
    return e.nomi;
}

// The same valve walk as the "contatto" kind, without limit switch and sensor contacts and without
// any actuator.
std::vector<std::string> nomi_per_elenco_rele() {
    Elenco e;
    per_valvole([&](int, const valvola& v) {
        if (v.get_numero_vie() != 10) return;
        const std::string& k = v.get_comando_sinistro();
        if ((k == "CONTATTO" && v.get_numero_posizioni() != 1) || uno_di(k, {"TIMER_RITAP", "TIMER_IMPULSO", "TIMER_RICHIUS"}))
            e.offri(v.get_nome());
    });
    return e.nomi;
}
