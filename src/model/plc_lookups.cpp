/*
 * Answers three questions over the global component arrays: the address of a named component, the
 * name of the physical component at an address, and the component, timer, counter or merker that
 * an address belongs to. Each public function runs a fixed sequence of steps, one per kind of
 * component, and that order decides which match wins when several components share a name or
 * address. Small predicates choose which records take part in a step. `campi` and the two
 * by-address helpers turn a cylinder field or a valve solenoid into an index, which selects the
 * `Genere` whose words `descrivi` writes into the result.
 */
#include "model/plc_lookups.h"

#include <array>
#include <initializer_list>

#include "model/store.h"

namespace {

// The comparison is exact, so any other value of lingua_corrente matches neither language.
bool inglese() { return lingua_corrente == "Inglese"; }
bool italiano() { return lingua_corrente == "Italiano"; }

// A kind of component: its kind word and the prefix of its related-component text per language.
struct Genere {
    const char* en;
    const char* it;
    const char* rel_en; // "" when the kind names no carrying element
    const char* rel_it;
};

constexpr Genere contatto_motore {"contact", "contatto", "Motor ", "Motore "};
// Indexed like `campi`, so field k of a cylinder takes entry k: limit switches 0 and 1, sensors 2
// to 4.
constexpr std::array<Genere, 5> campi_cilindro {{
    {"first limit switch", "primo finecorsa", "Cylinder ", "Cilindro "},
    {"second limit switch", "secondo finecorsa", "Cylinder ", "Cilindro "},
    {"first sensor", "primo sensore", "Cylinder ", "Cilindro "},
    {"second sensor", "secondo sensore", "Cylinder ", "Cilindro "},
    {"third sensor", "terzo sensore", "Cylinder ", "Cilindro "},
}};
// Index 0 is the left solenoid with the first label and index 1 the right one with the second, as
// `solenoide_per_indirizzo` and `testo_solenoide` number them.
constexpr std::array<Genere, 2> solenoidi {{
    {"first solenoid", "primo solenoide", "Valve ", "Valvola "},
    {"second solenoid", "secondo solenoide", "Valve ", "Valvola "},
}};
constexpr Genere genere_pulsante {"button", "pulsante", "", ""};
constexpr Genere genere_lampada {"lamp", "lampada", "", ""};
constexpr Genere genere_timer {"timer", "temporizzatore", "", ""};
constexpr Genere genere_contatore {"counter", "contatore", "", ""};
constexpr Genere genere_memoria {"merker", "memoria", "", ""};

// Kind word and related text in the current language; another language leaves both empty.
void descrivi(EsitoPlc& e, const Genere& g, const std::string& portatore) {
    if (inglese()) {
        e.tipo = g.en;
        // An empty prefix, tested by its first character, leaves associato untouched. Otherwise
        // associato is the prefix plus the carrier: field 0 of cylinder A1 in English gives tipo
        // "first limit switch" and associato "Cylinder A1".
        if (*g.rel_en) e.associato = g.rel_en + portatore;
    } else if (italiano()) {
        e.tipo = g.it;
        if (*g.rel_it) e.associato = g.rel_it + portatore;
    }
}

bool uno_di(const std::string& t, std::initializer_list<const char*> valori) {
    for (const char* v : valori)
        if (t == v) return true;
    return false;
}

bool cilindro_pneumatico(const cilindro& c) {
    return !c.get_nome().empty() && uno_di(c.get_tipo(), {"semplice", "doppio"});
}
bool valvola_vera(const valvola& v) {
    // Only valves with two or three positions take part in the solenoid steps.
    return !v.get_nome().empty() && (v.get_numero_posizioni() == 2 || v.get_numero_posizioni() == 3);
}
bool bobina_plc(const cilindro& c) {
    // The two look-ups treat a triplo cylinder marked by nome_sensore_1 "1" as a ladder coil whose
    // address sits in nome_sensore_2.
    return c.get_tipo() == "triplo" && c.get_nome_sensore_1() == "1";
}
bool contatto_plc(const valvola& v) {
    // A ten-way, one-position valve is treated as a ladder contact whose address sits in
    // comando_destro.
    return v.get_numero_vie() == 10 && v.get_numero_posizioni() == 1;
}
bool timer_plc(const logico& l) { return uno_di(l.get_tipo(), {"ton", "tof", "rto"}); }
bool contatore_plc(const logico& l) {
    return uno_di(l.get_tipo(), {"conta_su", "conta_giu", "conta_doppio"}) && l.get_famiglia() == 3;
}

// The five name/address pairs of a cylinder, in look-up order.
struct Campo {
    const std::string* nome;
    const std::string* indirizzo;
};
std::array<Campo, 5> campi(const cilindro& c) {
    // The pointers refer into `c` and stay valid only while that cylinder record lives. Their
    // order matches `campi_cilindro`.
    return {{{&c.get_primo_finecorsa(), &c.get_indirizzo_primo_finecorsa()},
             {&c.get_secondo_finecorsa(), &c.get_indirizzo_secondo_finecorsa()},
             {&c.get_nome_sensore_1(), &c.get_indirizzo_sensore_1()},
             {&c.get_nome_sensore_2(), &c.get_indirizzo_sensore_2()},
             {&c.get_nome_sensore_3(), &c.get_indirizzo_sensore_3()}}};
}

// The solenoid of valve `v` (0 first, 1 second) that carries `indirizzo`, under the rule that a
// solenoid is electric; -1 when none does.
int solenoide_per_indirizzo(const valvola& v, const std::string& indirizzo) {
    // The left solenoid counts when it is electric, then the right one. With comando_destro
    // ELE_MOL either address matches, left first, whatever comando_sinistro says.
    if (v.get_comando_sinistro() == "ELETTRICO" && v.get_indirizzo_sinistro() == indirizzo) return 0;
    if (v.get_comando_destro() == "ELETTRICO" && v.get_indirizzo_destro() == indirizzo) return 1;
    if (v.get_comando_destro() == "ELE_MOL") {
        if (v.get_indirizzo_sinistro() == indirizzo) return 0;
        if (v.get_indirizzo_destro() == indirizzo) return 1;
    }
    return -1;
}

// Indexed by valve slot: the label arrays run parallel to `valvole`.
const std::string& testo_solenoide(int slot, int quale) {
    return quale == 0 ? etichette_primo_solenoide[static_cast<size_t>(slot)].get_testo()
                      : etichette_secondo_solenoide[static_cast<size_t>(slot)].get_testo();
}

// The limit switch or sensor of cylinder `c` that carries `indirizzo`: the field's index, or -1.
// Sensors count only on cylinders with electric sensors.
int campo_per_indirizzo(const cilindro& c, const std::string& indirizzo) {
    const auto f = campi(c);
    // Any tipo_sensori other than "elettrico" limits the search to the limit switches k 0 and 1,
    // so a sensor address on such a cylinder is never found. An empty field address never matches.
    const int ultimo = c.get_tipo_sensori() == "elettrico" ? 5 : 2;
    for (int k = 0; k < ultimo; ++k)
        if (!f[static_cast<size_t>(k)].indirizzo->empty() && *f[static_cast<size_t>(k)].indirizzo == indirizzo)
            return k;
    return -1;
}

// A motor icon keeps its contact name in primo_finecorsa and the contact's address in
// secondo_finecorsa, as `indirizzo_correlato` reads them.
bool simbolo_motore(const cilindro& c) { return !c.get_nome().empty() && c.get_tipo() == "icona"; }

} // namespace

EsitoPlc indirizzo_correlato(const std::string& nome) {
    EsitoPlc e;
    // Fills `e` and returns a copy of it. Without a `Genere`, tipo and associato stay empty.
    auto trova = [&](const std::string& indirizzo, const Genere* g, const std::string& portatore) {
        e.trovato = true;
        e.nome = nome;
        e.indirizzo = indirizzo;
        if (g) descrivi(e, *g, portatore);
        return e;
    };
    // The steps run as motor contacts, pneumatic cylinder fields, valve solenoids, buttons, lamps,
    // ladder contacts, ladder coils, and the first step with a match returns. Up to the lamps, a
    // match with an empty address is skipped and the scan goes on.
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (simbolo_motore(c) && c.get_primo_finecorsa() == nome && !c.get_secondo_finecorsa().empty())
            return trova(c.get_secondo_finecorsa(), &contatto_motore, c.get_nome());
    }
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (!cilindro_pneumatico(c)) continue;
        const auto f = campi(c);
        for (size_t k = 0; k < f.size(); ++k)
            if (*f[k].nome == nome && !f[k].indirizzo->empty())
                return trova(*f[k].indirizzo, &campi_cilindro[k], c.get_nome());
    }
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        if (!valvola_vera(v)) continue;
        if (testo_solenoide(i, 0) == nome && !v.get_indirizzo_sinistro().empty())
            return trova(v.get_indirizzo_sinistro(), &solenoidi[0], v.get_nome());
        if (testo_solenoide(i, 1) == nome && !v.get_indirizzo_destro().empty())
            return trova(v.get_indirizzo_destro(), &solenoidi[1], v.get_nome());
    }
    for (int i = 1; i < max_pulsanti; ++i) {
        const pulsante& p = pulsanti[static_cast<size_t>(i)];
        // Here any non-zero presente counts, and buttons of every tipo take part.
        if (p.get_presente() && p.get_nome() == nome && !p.get_indirizzo().empty())
            return trova(p.get_indirizzo(), &genere_pulsante, "");
    }
    for (int i = 1; i < max_lampade; ++i) {
        const lampada& l = lampade[static_cast<size_t>(i)];
        if (l.get_presente() && l.get_nome() == nome && !l.get_indirizzo().empty())
            return trova(l.get_indirizzo(), &genere_lampada, "");
    }
    // Ladder contacts and coils found by name give their address but no kind.
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        // The last two steps do not test the address, so trovato can be true with an empty
        // indirizzo.
        if (!v.get_nome().empty() && contatto_plc(v) && v.get_nome() == nome)
            return trova(v.get_comando_destro(), nullptr, "");
    }
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (!c.get_nome().empty() && bobina_plc(c) && c.get_nome() == nome)
            return trova(c.get_nome_sensore_2(), nullptr, "");
    }
    return e;
}

std::string nome_per_indirizzo(const std::string& indirizzo) {
    // The steps run as PLC-sensed trasportatori_lineari, scaricatori, buttons, lamps, motor
    // contacts, pneumatic cylinders, valves, any conveyor with a sensor name, then alimentatori.
    // Each returns at its first match.
    for (int i = 1; i < max_trasportatori_lineari; ++i) {
        const traspo& t = trasportatori_lineari[static_cast<size_t>(i)];
        if (!t.get_nome().empty() && t.get_tipo_sensore() == "PLC" && t.get_indirizzo_sensore() == indirizzo)
            return t.get_nome();
    }
    for (int i = 1; i < max_scaricatori; ++i) {
        const scaricatore& s = scaricatori[static_cast<size_t>(i)];
        if (!s.get_nome().empty() && s.get_energia_sensore() == "PLC" && s.get_indirizzo_sensore() == indirizzo)
            return s.get_nome();
    }
    // Pass 0 takes only buttons of tipo "plc" and pass 1 takes all of them, so a plc button wins
    // whatever the slots. If slot 1 has another tipo and slot 2 is plc, both at I0.0, the result
    // is slot 2's name.
    for (int passo = 0; passo < 2; ++passo)
        for (int i = 1; i < max_pulsanti; ++i) {
            const pulsante& p = pulsanti[static_cast<size_t>(i)];
            if (passo == 0 && p.get_tipo() != "plc") continue;
            if (p.get_presente() && !p.get_nome().empty() && p.get_indirizzo() == indirizzo) return p.get_nome();
        }
    for (int i = 1; i < max_lampade; ++i) {
        const lampada& l = lampade[static_cast<size_t>(i)];
        if (l.get_presente() && !l.get_nome().empty() && l.get_indirizzo() == indirizzo) return l.get_nome();
    }
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (simbolo_motore(c) && !c.get_indirizzo_secondo_finecorsa().empty() &&
            c.get_indirizzo_secondo_finecorsa() == indirizzo)
            return c.get_nome();
    }
    // The first cylinder and the first valve that carry the address end their step; one whose
    // limit switch, sensor or solenoid has no name lets the next step run.
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (!cilindro_pneumatico(c)) continue;
        const int k = campo_per_indirizzo(c, indirizzo);
        if (k < 0) continue;
        if (const std::string& nome = *campi(c)[static_cast<size_t>(k)].nome; !nome.empty()) return nome;
        // `break` leaves the loop, so later cylinders at the same address are not consulted.
        break;
    }
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        if (!valvola_vera(v)) continue;
        const int k = solenoide_per_indirizzo(v, indirizzo);
        if (k < 0) continue;
        if (const std::string& nome = testo_solenoide(i, k); !nome.empty()) return nome;
        break;
    }
    // Unlike the first step, any tipo_sensore counts here, provided nome_sensore is not empty.
    for (int i = 1; i < max_trasportatori_lineari; ++i) {
        const traspo& t = trasportatori_lineari[static_cast<size_t>(i)];
        if (!t.get_nome().empty() && !t.get_nome_sensore().empty() && t.get_indirizzo_sensore() == indirizzo)
            return t.get_nome();
    }
    for (int i = 1; i < max_alimentatori; ++i) {
        const alimentatore& a = alimentatori[static_cast<size_t>(i)];
        if (!a.get_nome().empty() && a.get_indirizzo_sensore() == indirizzo) return a.get_nome();
    }
    return {};
}

EsitoPlc componente_correlato(const std::string& indirizzo) {
    EsitoPlc e;
    // The address is copied into the result even when nothing is found.
    e.indirizzo = indirizzo;
    // A step whose match gives an empty name finds nothing, and the next step runs.
    auto prova = [&](const std::string& nome, const Genere& g, const std::string& portatore) {
        if (nome.empty()) return false;
        e.trovato = true;
        e.nome = nome;
        descrivi(e, g, portatore);
        return true;
    };
    // The steps run as buttons, lamps, motor contacts, pneumatic fields, solenoids, timers and
    // counters, ladder contacts, ladder coils. Buttons and lamps already require a non-empty name,
    // so their match always ends the search.
    for (int i = 1; i < max_pulsanti; ++i) {
        const pulsante& p = pulsanti[static_cast<size_t>(i)];
        if (p.get_presente() && !p.get_nome().empty() && p.get_indirizzo() == indirizzo) {
            if (prova(p.get_nome(), genere_pulsante, "")) return e;
            break;
        }
    }
    for (int i = 1; i < max_lampade; ++i) {
        const lampada& l = lampade[static_cast<size_t>(i)];
        if (l.get_presente() && !l.get_nome().empty() && l.get_indirizzo() == indirizzo) {
            if (prova(l.get_nome(), genere_lampada, "")) return e;
            break;
        }
    }
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (simbolo_motore(c) && c.get_secondo_finecorsa() == indirizzo) {
            // The contact name kept in primo_finecorsa is reported, with associato built from the
            // icon's name.
            if (prova(c.get_primo_finecorsa(), contatto_motore, c.get_nome())) return e;
            break;
        }
    }
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (!cilindro_pneumatico(c)) continue;
        const int k = campo_per_indirizzo(c, indirizzo);
        if (k < 0) continue;
        if (prova(*campi(c)[static_cast<size_t>(k)].nome, campi_cilindro[static_cast<size_t>(k)], c.get_nome()))
            return e;
        break;
    }
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        if (!valvola_vera(v)) continue;
        const int k = solenoide_per_indirizzo(v, indirizzo);
        if (k < 0) continue;
        if (prova(testo_solenoide(i, k), solenoidi[static_cast<size_t>(k)], v.get_nome())) return e;
        break;
    }
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        // A logico with a non-zero presente whose name equals the address matches. One that is
        // neither a timer nor a counter is passed over, and the scan goes on.
        if (!l.get_presente() || l.get_nome() != indirizzo) continue;
        if (timer_plc(l)) {
            if (prova(l.get_nome(), genere_timer, "")) return e;
            break;
        }
        if (contatore_plc(l)) {
            if (prova(l.get_nome(), genere_contatore, "")) return e;
            break;
        }
    }
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        if (contatto_plc(v) && v.get_comando_destro() == indirizzo) {
            // A ladder contact or coil at this address is reported under the merker kind, with its
            // own name.
            if (prova(v.get_nome(), genere_memoria, "")) return e;
            break;
        }
    }
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (bobina_plc(c) && c.get_nome_sensore_2() == indirizzo) {
            if (prova(c.get_nome(), genere_memoria, "")) return e;
            break;
        }
    }
    return e;
}
