/*
 * Binds each valve to the actuators whose limit-switch or sensor names match its commands.
 * Solenoid labels are looked up among second limit switches. Roller and contact commands look up
 * the valve's own name, and contacts also try its case-swapped form. Each search takes the first
 * used actuator in slot order and writes only on a hit.
 */
#include "simulation/engine/sensors.h"

#include <string>

#include "simulation/engine/engine_common.h"
#include "simulation/engine/name_case.h"

using engine::at;

namespace {

// The six commands that act as contacts, and so search under both name forms.
bool is_contatto(const std::string& cmd) {
    return cmd == "CONTATTO" || cmd == "TIMER_RITAP" || cmd == "TIMER_RICHIUS" || cmd == "TIMER_IMPULSO" ||
           cmd == "FINECORSA" || cmd == "SENSORE";
}

// The first named actuator that passes `prova`, in slot order; 0 when none.
template <typename F> int cerca(F prova) {
    for (int c = 1; c < max_cilindri; ++c)
        if (engine::cilindro_usato(c) && prova(cilindri[at(c)])) return c;
    return 0;
}

// An empty name never matches, so an actuator with a blank limit switch is not taken for an
// unnamed valve.
bool finecorsa(const cilindro& c, const std::string& n) {
    return !n.empty() && (c.get_primo_finecorsa() == n || c.get_secondo_finecorsa() == n);
}
bool sensore(const cilindro& c, const std::string& n) {
    return !n.empty() &&
           (c.get_nome_sensore_1() == n || c.get_nome_sensore_2() == n || c.get_nome_sensore_3() == n);
}

} // namespace

void collega_attuatori_valvola(int i) {
    if (!engine::valvola_usata(i)) return;
    valvola& v = valvole[at(i)];
    const std::string N = v.get_nome();
    const std::string& sin = v.get_comando_sinistro();
    const std::string& des = v.get_comando_destro();
    // The swapped name is not tried for a three-position solenoid valve. An empty label names no
    // solenoid (it would otherwise meet every cylinder without a second limit switch).
    const std::string N2 = des == "ELE_MOL" ? std::string() : inverti_maiuscole_nome(N);
    // A miss leaves the field as it was, and a hit overwrites any earlier one. For example, on an
    // ELE_MOL valve whose left command is a contact, the contact search replaces the left actuator
    // found from the label.
    auto scrivi = [](int trovato, auto set) {
        if (trovato != 0) set(trovato);
    };
    auto set_sin = [&](int c) { v.set_attuatore_sinistro(c); };
    auto set_des = [&](int c) { v.set_attuatore_destro(c); };
    auto set_rot = [&](int c) { v.set_rotella_collegata(c); };

    // A three-position solenoid valve binds its left side from the first solenoid label, whatever
    // its left command is.
    if (sin == "ELETTRICO" || des == "ELE_MOL") {
        const std::string& testo = etichette_primo_solenoide[at(i)].get_testo();
        if (!testo.empty())
            scrivi(cerca([&](const cilindro& c) { return c.get_secondo_finecorsa() == testo; }), set_sin);
    }
    if (des == "ELETTRICO" || des == "ELE_MOL") {
        const std::string& testo = etichette_secondo_solenoide[at(i)].get_testo();
        if (!testo.empty())
            scrivi(cerca([&](const cilindro& c) { return c.get_secondo_finecorsa() == testo; }), set_des);
    }
    if (sin == "ROTELLA") {
        scrivi(cerca([&](const cilindro& c) { return finecorsa(c, N); }), set_sin);
        scrivi(cerca([&](const cilindro& c) { return sensore(c, N); }), set_rot);
    }
    // Contact commands never include ROTELLA, so a valve runs this block or the one above, not
    // both. For each actuator, a match on either name form is enough.
    if (is_contatto(sin)) {
        scrivi(cerca([&](const cilindro& c) { return finecorsa(c, N) || finecorsa(c, N2); }), set_sin);
        scrivi(cerca([&](const cilindro& c) { return sensore(c, N) || sensore(c, N2); }), set_rot);
    }
}
