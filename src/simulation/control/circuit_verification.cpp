/*
 * Checks the circuit's names pairwise over two lists built once: the slots of named cylinders
 * (actuators of every kind) and the slots of named valves. Each rule walks those lists and calls
 * clash, which shows the message and throws Clash. verifica_circuito catches Clash, so the first
 * clash skips all remaining rules and the answer is 1. The rules run in a fixed order, so a
 * drawing that breaks several shows the message of the earliest rule. Notices sent through
 * segnala_messaggio without clash let the checks go on.
 */
#include "simulation/control/circuit_verification.h"

#include <string>
#include <vector>

#include "model/notify.h"
#include "model/store.h"
#include "simulation/engine/engine_common.h"

using engine::at;

namespace {

// Thrown rather than returned, so the nested loops of every rule need no exit flags.
struct Clash {}; // ends the verification at the first clash

void clash(int n) {
    segnala_messaggio(n);
    throw Clash{};
}

// Slot 0 is never collected, and the lists keep slot order, which decides which pair is met first.
std::vector<int> attuatori() {
    std::vector<int> r;
    for (int i = 1; i < max_cilindri; ++i)
        if (!cilindri[at(i)].get_nome().empty()) r.push_back(i);
    return r;
}
std::vector<int> valvole_nominate() {
    std::vector<int> r;
    for (int i = 1; i < max_valvole; ++i)
        if (!valvole[at(i)].get_nome().empty()) r.push_back(i);
    return r;
}

const cilindro& C(int i) {
    return cilindri[at(i)];
}
const valvola& V(int i) {
    return valvole[at(i)];
}
const std::string& prima_etichetta(int v) {
    return etichette_primo_solenoide[at(v)].get_testo();
}
const std::string& seconda_etichetta(int v) {
    return etichette_secondo_solenoide[at(v)].get_testo();
}

// Compares the type string by value; a type not in the list gives false.
bool di_tipo(int c, std::initializer_list<const char*> tipi) {
    for (const char* t : tipi)
        if (C(c).get_tipo() == t) return true;
    return false;
}
// Such a coil is left out of the sensor-name test of rule 2 and widens the commands rule 4
// accepts.
bool bobina_uscita_plc(int c) {
    return C(c).get_tipo() == "triplo" && C(c).get_nome_sensore_1() == "1";
}
bool contatto(int v) {
    return V(v).get_numero_vie() == 10;
}
// Any quale other than 1 or 2 reads the third sensor name.
bool sensore_e(int c, const std::string& n, int quale) {
    const cilindro& k = C(c);
    return (quale == 1 ? k.get_nome_sensore_1() : quale == 2 ? k.get_nome_sensore_2() : k.get_nome_sensore_3()) == n;
}

void regola_1(const std::vector<int>& a) {
    // Every ordered pair is visited. Two "triplo" elements with one name pass unless their first
    // limit-switch fields are both "set" or both "reset", which gives 552.
    for (int q : a)
        for (int j : a) {
            if (j == q || C(j).get_nome() != C(q).get_nome()) continue;
            const bool bobine = C(q).get_tipo() == "triplo" && C(j).get_tipo() == "triplo";
            if (bobine) {
                const std::string &f1 = C(q).get_primo_finecorsa(), &f2 = C(j).get_primo_finecorsa();
                if (!((f1 == "set" && f2 == "set") || (f1 == "reset" && f2 == "reset"))) continue;
                clash(552);
            }
            // Otherwise the most specific message wins: two motors give 718, two lamps give 551,
            // and any other pair, including a triplo mixed with another kind, gives 529.
            if (C(q).get_tipo() == "motore" && C(j).get_tipo() == "motore") clash(718);
            if (C(q).get_tipo() == "lampada" && C(j).get_tipo() == "lampada") clash(551);
            clash(529);
        }
}

void regola_2(const std::vector<int>& a) {
    for (int q : a) {
        const std::string& n = C(q).get_nome();
        for (int j : a) {
            // j also runs over q itself, so an actuator whose own limit switch bears its own name
            // clashes with 530.
            if (!di_tipo(j, {"quadro", "icona", "triplo"}) && C(j).get_primo_finecorsa() == n) clash(530);
            if (!di_tipo(j, {"quadro", "triplo"}) && C(j).get_secondo_finecorsa() == n) clash(530);
            if (!bobina_uscita_plc(j))
                for (int s = 1; s <= 3; ++s)
                    if (sensore_e(j, n, s)) clash(531);
        }
    }
}

void regola_3(const std::vector<int>& a, const std::vector<int>& v) {
    for (int q : a) {
        // A "triplo" may share its name with a valve, and a contact may share any actuator's name;
        // every other such pair gives 532.
        if (C(q).get_tipo() == "triplo") continue;
        for (int j : v)
            if (!contatto(j) && V(j).get_nome() == C(q).get_nome()) clash(532);
    }
}

void regola_4(const std::vector<int>& a, const std::vector<int>& v) {
    for (int q : a) {
        if (C(q).get_tipo() == "quadro") continue;
        const std::string& n = C(q).get_nome();
        const bool plc = bobina_uscita_plc(q);
        for (int j : v) {
            const std::string &sin = V(j).get_comando_sinistro(), &des = V(j).get_comando_destro();
            // A solenoid label naming an actuator passes only when that actuator is a PLC output
            // coil and the valve's commands are among those listed; "quadro" actuators are skipped
            // entirely.
            if (prima_etichetta(j) == n && !(plc && (sin == "ELETTRICO" || sin == "CONTATTO" || des == "ELE_MOL")))
                clash(533);
            if (seconda_etichetta(j) == n && !(plc && (des == "ELETTRICO" || des == "ELE_MOL" || sin == "CONTATTO")))
                clash(533);
        }
    }
}

void regola_5_6(const std::vector<int>& v) {
    // Both orders of each pair are tried, so two valves with one name pass only when both are
    // contacts.
    for (int q : v)
        for (int j : v)
            if (j != q && V(j).get_nome() == V(q).get_nome() && !contatto(j)) clash(534);
    for (int q : v)
        for (int j : v) {
            // Labels are compared only when neither valve has a single position; q and j may be
            // the same valve, so a valve whose label names itself also clashes.
            if (V(q).get_numero_posizioni() == 1 || V(j).get_numero_posizioni() == 1) continue;
            if (prima_etichetta(j) == V(q).get_nome() || seconda_etichetta(j) == V(q).get_nome()) clash(535);
        }
}

void regola_7(const std::vector<int>& a, const std::vector<int>& v) {
    for (int q : v) {
        const std::string& n = V(q).get_nome();
        const std::string& sin = V(q).get_comando_sinistro();
        for (int j : a) {
            // A valve named as an actuator's limit switch must have a "FINECORSA" or "ROTELLA"
            // left command or be a contact; "triplo" actuators are exempt.
            if (sin != "FINECORSA" && sin != "ROTELLA" && !contatto(q) && C(j).get_tipo() != "triplo" &&
                (C(j).get_primo_finecorsa() == n || C(j).get_secondo_finecorsa() == n))
                clash(536);
            bool avviso = false;
            for (int s = 1; s <= 3 && !avviso; ++s) {
                if (!sensore_e(j, n, s)) continue;
                // The sensor kind picks the outcome. For "pneumatico" sensors, a contact gives
                // notice 550 and any valve whose left command is not "ROTELLA" clashes with 537.
                // For other sensors, a non-contact gives 537 only as a notice.
                if (C(j).get_tipo_sensori() == "pneumatico") {
                    if (contatto(q)) {
                        segnala_messaggio(550);
                        avviso = true;
                    } else if (sin != "ROTELLA") {
                        clash(537);
                    }
                } else if (!contatto(q)) {
                    segnala_messaggio(537);
                    avviso = true;
                }
            }
            // A notice ends the comparisons of this valve, not the verification.
            if (avviso) break;
        }
    }
}

// A limit-switch name that is also a valve's actuator label.
void etichette_con(const std::string& l, const std::vector<int>& v) {
    // Only valves with more than one position are compared, and an empty name matches none.
    for (int j : v)
        if (!l.empty() && V(j).get_numero_posizioni() != 1 && (prima_etichetta(j) == l || seconda_etichetta(j) == l))
            clash(540);
}

void regole_finecorsa(const std::vector<int>& a, const std::vector<int>& v) {
    // Rule 8: the first limit switch.
    for (int q : a) {
        if (di_tipo(q, {"lampada", "motore", "quadro", "icona", "triplo"})) continue;
        const std::string& l = C(q).get_primo_finecorsa();
        // A cylinder without limit switches uses no name twice.
        if (l.empty()) continue;
        for (int j : a) {
            // The second-field test does not exclude q itself, so a cylinder whose two limit
            // switches share one name clashes with 538.
            if (j != q && C(j).get_primo_finecorsa() == l && !di_tipo(j, {"triplo", "quadro", "lampada", "motore", "icona"}))
                clash(538);
            if (C(j).get_secondo_finecorsa() == l && !di_tipo(j, {"lampada", "motore", "triplo"})) clash(538);
            if (!l.empty() && (sensore_e(j, l, 1) || sensore_e(j, l, 2) || sensore_e(j, l, 3))) clash(539);
        }
        etichette_con(l, v);
    }
    // Rule 9: the second limit switch.
    for (int q : a) {
        if (di_tipo(q, {"lampada", "motore", "icona", "triplo"})) continue;
        const std::string& l = C(q).get_secondo_finecorsa();
        if (l.empty()) continue;
        for (int j : a) {
            if (C(j).get_primo_finecorsa() == l && !di_tipo(j, {"lampada", "motore", "triplo", "icona"})) clash(538);
            if (j != q && C(j).get_secondo_finecorsa() == l && !di_tipo(j, {"lampada", "motore", "triplo"})) clash(538);
            if (!l.empty() && (sensore_e(j, l, 1) || sensore_e(j, l, 2) || sensore_e(j, l, 3))) clash(539);
        }
        // A "quadro" takes part in rule 9 through its second limit switch, but that name is not
        // compared with valve labels.
        if (C(q).get_tipo() != "quadro") etichette_con(l, v);
    }
}

void regole_sensori(const std::vector<int>& a, const std::vector<int>& v) {
    // Rules 10 to 12: sensor n of q against every actuator, then every valve.
    for (int n = 1; n <= 3; ++n)
        for (int q : a) {
            if (di_tipo(q, {"lampada", "motore", "triplo"})) continue;
            const cilindro& k = C(q);
            const std::string& s = n == 1 ? k.get_nome_sensore_1() : n == 2 ? k.get_nome_sensore_2() : k.get_nome_sensore_3();
            if (s.empty()) continue;
            // A repeated first sensor gives 542; a repeated second or third sensor gives 541.
            const int doppio = n == 1 ? 542 : 541;
            for (int j : a) {
                if (C(j).get_primo_finecorsa() == s || C(j).get_secondo_finecorsa() == s) clash(539);
                // A sensor meets its own slot only under another number (the third also not the first).
                for (int m = 1; m <= 3; ++m) {
                    const bool se_stesso = j == q && (m == n || (n == 3 && m == 1));
                    if (sensore_e(j, s, m) && !se_stesso) clash(doppio);
                }
            }
            for (int j : v) {
                // Any valve's first label clashes with a sensor name, but the second label clashes
                // only on valves of two or three positions.
                if (prima_etichetta(j) == s) clash(542);
                const int pos = V(j).get_numero_posizioni();
                if (seconda_etichetta(j) == s && (pos == 2 || pos == 3)) clash(542);
            }
        }
}

} // namespace

// Both lists are built before the try block, and every rule reads the same two lists.
u8 verifica_circuito() {
    const std::vector<int> a = attuatori();
    const std::vector<int> v = valvole_nominate();
    try {
        regola_1(a);
        regola_2(a);
        regola_3(a, v);
        regola_4(a, v);
        regola_5_6(v);
        regola_7(a, v);
        regole_finecorsa(a, v);
        regole_sensori(a, v);
    } catch (const Clash&) {
        return 1;
    }
    return 0;
}
