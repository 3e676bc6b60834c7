/*
 * Answers name questions over the valve, cylinder and logic-element arrays. Every look-up walks
 * from slot 1 through the small predicates of the anonymous namespace. Valve records split into
 * contacts (numero_vie 10) and valves, and cylinder records into the pneumatic kinds and the other
 * kinds. A valve's two labels come from the label arrays at the valve's own slot. The u8 answers
 * are 1/0 and stop at the first match; the cerca_ functions return the slot instead, 0 when none.
 * Nothing is changed or shown.
 */
#include "model/name_checks_circuit.h"

#include <initializer_list>

#include "model/store.h"

namespace {

bool uno_di(const std::string& testo, std::initializer_list<const char*> valori) {
    for (const char* v : valori)
        if (testo == v) return true;
    return false;
}

// Walks slots 1..bound-1 and answers whether some slot satisfies the test.
template <typename A, typename Test> u8 qualche(const A& array, int bound, Test test) {
    for (int i = 1; i < bound; ++i)
        if (test(array[static_cast<std::size_t>(i)], i)) return 1;
    return 0;
}

// ---- valves

bool contatto(const valvola& v) {
    // Valve records with numero_vie 10 are the contacts; any other value makes a valve.
    return v.get_numero_vie() == 10;
}
bool contatto_plc(const valvola& v) {
    // A contact with numero_posizioni 1 is a PLC contact; the look-ups below count it apart from
    // other contacts.
    return contatto(v) && v.get_numero_posizioni() == 1;
}
bool valvola_con_nome(const valvola& v) {
    return !v.get_nome().empty() && !contatto(v);
}
// The labels live in parallel arrays indexed by the valve's slot: primo_solenoide gives the left
// side, secondo_solenoide the right.
const std::string& nome_sinistro(int i) {
    return etichette_primo_solenoide[static_cast<std::size_t>(i)].get_testo();
}
const std::string& nome_destro(int i) {
    return etichette_secondo_solenoide[static_cast<std::size_t>(i)].get_testo();
}

template <typename Test> u8 su_valvole(Test test) {
    return qualche(valvole, max_valvole, test);
}

// The first slot (any slot, or named ones only) that bears the name, 0 when none.
int primo_portatore_valvola(const std::string& nome) {
    // Contacts count too, and an empty name finds the first unnamed slot. The two functions that
    // use it look only at this first bearer.
    for (int i = 1; i < max_valvole; ++i)
        if (valvole[static_cast<std::size_t>(i)].get_nome() == nome) return i;
    return 0;
}

// ---- actuators

bool cilindro_pn(const cilindro& c) {
    return uno_di(c.get_tipo(), {"semplice", "doppio"});
}
bool uscita_plc(const cilindro& c) {
    // A "triplo" record whose nome_sensore_1 holds "1" counts as uscita_plc. esiste_bobina_rele
    // finds only these, while the other triplo look-ups leave them out.
    return c.get_tipo() == "triplo" && c.get_nome_sensore_1() == "1";
}

// A named actuator bearing the name that passes the test.
template <typename Test> u8 attuatore_con_nome(const std::string& nome, Test test) {
    return qualche(cilindri, max_cilindri, [&](const cilindro& c, int) {
        return !c.get_nome().empty() && c.get_nome() == nome && test(c);
    });
}

// A named cylinder that passes the test.
template <typename Test> u8 cilindro_con_nome(Test test) {
    return qualche(cilindri, max_cilindri, [&](const cilindro& c, int i) {
        return !c.get_nome().empty() && cilindro_pn(c) && test(c, i);
    });
}

bool sensore(const cilindro& c, const std::string& nome) {
    return c.get_nome_sensore_1() == nome || c.get_nome_sensore_2() == nome || c.get_nome_sensore_3() == nome;
}

// ---- logic elements

template <typename Test> u8 logico_in_uso(const std::string& nome, Test test) {
    return qualche(logici, max_logici, [&](const logico& l, int) {
        return l.get_presente() == 1 && l.get_nome() == nome && test(l);
    });
}

bool contatore(const logico& l) {
    return uno_di(l.get_tipo(), {"conta_su", "conta_giu", "conta_doppio"});
}

} // namespace

int cerca_valvola_per_etichetta(const std::string& nome) {
    // Returns the first non-contact slot whose left or right label equals the name. Unlike the
    // checks below, it does not skip unnamed valves.
    for (int i = 1; i < max_valvole; ++i) {
        if (contatto(valvole[static_cast<std::size_t>(i)])) continue;
        if (nome_sinistro(i) == nome || nome_destro(i) == nome) return i;
    }
    return 0;
}

u8 nome_azionatore_valvola_usato(const std::string& nome) {
    return su_valvole([&](const valvola& v, int i) {
        return valvola_con_nome(v) && (nome_sinistro(i) == nome || nome_destro(i) == nome);
    });
}

u8 azionatore_non_elettrico_usato(const std::string& nome) {
    return su_valvole([&](const valvola& v, int i) {
        // Each side matches only on its own label and command. Example: a left label "S1" with
        // left command "PN" answers 1 for "S1".
        return valvola_con_nome(v) &&
               ((nome_sinistro(i) == nome && v.get_comando_sinistro() != "ELETTRICO") ||
                (nome_destro(i) == nome && v.get_comando_destro() != "ELETTRICO"));
    });
}

u8 esiste_azionatore_pn(const std::string& nome) {
    return su_valvole([&](const valvola& v, int i) {
        return valvola_con_nome(v) && ((nome_sinistro(i) == nome && v.get_comando_sinistro() == "PN") ||
                                       (nome_destro(i) == nome && v.get_comando_destro() == "PN"));
    });
}

u8 esiste_azionatore_elettrico(const std::string& nome) {
    return su_valvole([&](const valvola& v, int i) {
        // A solenoid with a non-empty address is not found here; esiste_solenoide_valvola finds
        // those.
        return valvola_con_nome(v) && ((nome_sinistro(i) == nome && v.get_comando_sinistro() == "ELETTRICO" &&
                                        v.get_indirizzo_sinistro().empty()) ||
                                       (nome_destro(i) == nome && v.get_comando_destro() == "ELETTRICO" &&
                                        v.get_indirizzo_destro().empty()));
    });
}

u8 esiste_solenoide_valvola(const std::string& nome) {
    return su_valvole([&](const valvola& v, int i) {
        if (!valvola_con_nome(v)) return false;
        const bool sin = nome_sinistro(i) == nome && !v.get_indirizzo_sinistro().empty();
        const bool des = nome_destro(i) == nome && !v.get_indirizzo_destro().empty();
        // Two-position valves need the matching side itself to be ELETTRICO. Three-position valves
        // need the right command ELE_MOL and accept an addressed label on either side, whatever
        // the left command is. Example: a 3-position valve with an addressed left label "Y1" and
        // right command "ELE_MOL" answers 1 for "Y1". Any other position count answers 0.
        if (v.get_numero_posizioni() == 2)
            return (sin && v.get_comando_sinistro() == "ELETTRICO") ||
                   (des && v.get_comando_destro() == "ELETTRICO");
        if (v.get_numero_posizioni() == 3) return v.get_comando_destro() == "ELE_MOL" && (sin || des);
        return false;
    });
}

u8 nome_valvola_usato(const std::string& nome) {
    // There is no name test: every non-contact slot is compared, named or not.
    return su_valvole([&](const valvola& v, int) { return !contatto(v) && v.get_nome() == nome; });
}

u8 nome_elemento_valvola_usato(const std::string& nome) {
    return su_valvole([&](const valvola& v, int) { return v.get_nome() == nome; });
}

u8 nome_usato_da_valvola_o_contatto(const std::string& nome) {
    const int i = primo_portatore_valvola(nome);
    // Only the first bearer decides. Example: with a PLC contact "K1" in slot 2 and a valve "K1"
    // in slot 5, this answers 0, because slot 2 is found first.
    return i != 0 && !contatto_plc(valvole[static_cast<std::size_t>(i)]) ? 1 : 0;
}

u8 nome_usato_da_contatto_marcato(const std::string& nome) {
    if (nome.empty()) return 0; // only named slots count, and no named slot bears ""
    const int i = primo_portatore_valvola(nome);
    // The same first-bearer rule applies: with a valve "K1" in slot 2 and a PLC contact "K1" in
    // slot 5, this answers 0.
    return i != 0 && contatto_plc(valvole[static_cast<std::size_t>(i)]) ? 1 : 0;
}

u8 nome_contatto_usato(const std::string& nome) {
    // PLC contacts are left out; only contacts with another numero_posizioni count.
    return su_valvole(
        [&](const valvola& v, int) { return contatto(v) && !contatto_plc(v) && v.get_nome() == nome; });
}

u8 nome_contatto_non_compatibile(const std::string& nome) {
    return su_valvole([&](const valvola& v, int) {
        return contatto(v) && v.get_nome() == nome &&
               !uno_di(v.get_comando_sinistro(), {"CONTATTO", "FINECORSA"});
    });
}

u8 nome_valvola_non_rotella_usato(const std::string& nome) {
    return su_valvole([&](const valvola& v, int) {
        return !contatto(v) && v.get_nome() == nome && v.get_comando_sinistro() != "ROTELLA";
    });
}

u8 nome_valvola_non_compatibile(const std::string& nome, int slot_da_saltare) {
    return su_valvole([&](const valvola& v, int i) {
        // The caller's own slot is skipped, and unnamed records never match. A contact of the name
        // is compatible when its left command is CONTATTO or SENSORE. A valve is compatible only
        // when its left command is ROTELLA, so a ROTELLA valve of the same name answers 0.
        if (i == slot_da_saltare || v.get_nome().empty() || v.get_nome() != nome) return false;
        if (contatto(v)) return !uno_di(v.get_comando_sinistro(), {"CONTATTO", "SENSORE"});
        return v.get_comando_sinistro() != "ROTELLA";
    });
}

int cerca_cilindro_per_nome(const std::string& nome) {
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<std::size_t>(i)];
        // Only named pneumatic kinds count; it returns the slot, or 0 when none matches.
        if (!c.get_nome().empty() && cilindro_pn(c) && c.get_nome() == nome) return i;
    }
    return 0;
}

u8 nome_attuatore_usato(const std::string& nome) {
    return qualche(cilindri, max_cilindri, [&](const cilindro& c, int) { return c.get_nome() == nome; });
}

u8 nome_simbolo_elettrico_usato(const std::string& nome) {
    return attuatore_con_nome(nome, [](const cilindro& c) {
        return uno_di(c.get_tipo(), {"triplo", "lampada", "motore", "quadro"});
    });
}

u8 nome_uscita_elettrica_usato(const std::string& nome) {
    return attuatore_con_nome(nome, [](const cilindro& c) {
        // Lamps and motors are never uscita_plc records, so this test leaves out only the flagged
        // triplo records.
        return uno_di(c.get_tipo(), {"triplo", "lampada", "motore"}) && !uscita_plc(c);
    });
}

u8 nome_bobina_o_motore_usato(const std::string& nome) {
    return attuatore_con_nome(nome, [](const cilindro& c) {
        return uno_di(c.get_tipo(), {"triplo", "motore"}) && !uscita_plc(c);
    });
}

u8 nome_solenoide_usato(const std::string& nome) {
    return attuatore_con_nome(nome, [](const cilindro& c) { return c.get_tipo() == "quadro"; });
}

u8 nome_attuatore_non_lampada_usato(const std::string& nome) {
    return attuatore_con_nome(nome,
                              [](const cilindro& c) { return c.get_tipo() != "lampada" && !uscita_plc(c); });
}

u8 nome_attuatore_non_uscita_plc_usato(const std::string& nome) {
    return attuatore_con_nome(nome, [](const cilindro& c) { return !uscita_plc(c); });
}

u8 esiste_bobina_rele(const std::string& nome) {
    return attuatore_con_nome(nome, [](const cilindro& c) { return uscita_plc(c); });
}

u8 primo_nome_e_bobina_rele(const std::string& nome) {
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<std::size_t>(i)];
        // Only the first record bearing the name decides, of any kind and named or not. Example:
        // with a "motore" "M1" in slot 1 and a flagged triplo "M1" in slot 4, this answers 0.
        if (c.get_nome() == nome) return uscita_plc(c) ? 1 : 0;
    }
    return 0;
}

u8 finecorsa_usato(const std::string& nome, int slot_da_saltare) {
    return cilindro_con_nome([&](const cilindro& c, int i) {
        // Only limit switches are compared, not sensors. slot_da_saltare 0 skips nothing, since
        // slots start at 1.
        return i != slot_da_saltare && (c.get_primo_finecorsa() == nome || c.get_secondo_finecorsa() == nome);
    });
}

u8 finecorsa_con_indirizzo_usato(const std::string& nome) {
    return cilindro_con_nome([&](const cilindro& c, int) {
        // A name counts only on the switch or sensor field whose own address is non-empty.
        return (c.get_primo_finecorsa() == nome && !c.get_indirizzo_primo_finecorsa().empty()) ||
               (c.get_secondo_finecorsa() == nome && !c.get_indirizzo_secondo_finecorsa().empty()) ||
               (c.get_nome_sensore_1() == nome && !c.get_indirizzo_sensore_1().empty()) ||
               (c.get_nome_sensore_2() == nome && !c.get_indirizzo_sensore_2().empty()) ||
               (c.get_nome_sensore_3() == nome && !c.get_indirizzo_sensore_3().empty());
    });
}

u8 sensore_cilindro_usato(const std::string& nome) {
    return cilindro_con_nome([&](const cilindro& c, int) { return sensore(c, nome); });
}

u8 sensore_pneumatico_usato(const std::string& nome) {
    // tipo_sensori applies to the whole cylinder, so all three sensor names count when it is
    // "pneumatico".
    return cilindro_con_nome(
        [&](const cilindro& c, int) { return c.get_tipo_sensori() == "pneumatico" && sensore(c, nome); });
}

u8 nome_timer_contatore_plc_usato(const std::string& nome) {
    return logico_in_uso(nome, [](const logico& l) {
        // Counters of famiglia 3 count with the PLC timers here. Families 1 and 2 count with the
        // other timers in the next function, and any other family matches neither.
        return uno_di(l.get_tipo(), {"ton", "tof", "rto"}) || (contatore(l) && l.get_famiglia() == 3);
    });
}

u8 nome_timer_contatore_usato(const std::string& nome) {
    return logico_in_uso(nome, [](const logico& l) {
        return uno_di(l.get_tipo(), {"impulso", "ritardo_ins", "ritardo_dis", "ritardo_ins_uno",
                                     "ritardo_dis_uno", "ritardo_doppio"}) ||
               (contatore(l) && (l.get_famiglia() == 1 || l.get_famiglia() == 2));
    });
}

// The name must be strictly longer than the prefix, so the prefix alone, with nothing after it,
// answers 0.
u8 ha_prefisso_interno(const std::string& nome) {
    return nome.size() > prefisso_interno.size() &&
                   nome.compare(0, prefisso_interno.size(), prefisso_interno) == 0
               ? 1
               : 0;
}
