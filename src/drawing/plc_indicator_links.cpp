/*
 * Finds the counter or timer element an indicator lamp shows by scanning the shared arrays
 * `logici` and `cilindri` from slot 1 upward. elemento_indicatore first tries the slot parsed from
 * the lamp's address label, then falls back to the name searches. The three predicates below
 * decide what counts as a counter, a logic timer or a timer relay coil, and the same predicate
 * checks both the kept slot and the search result, so the two ways agree.
 */
#include "drawing/plc_indicator_links.h"
#include "drawing/tag.h"

#include "model/store.h"

namespace {

// A logic element in use whose type matches one of the listed timer kinds; any other type, a
// counter's included, is no timer here.
bool timer_logico(const logico& l) {
    static const char* const tipi[] = {"impulso",        "ritardo_ins", "ritardo_dis", "ritardo_ins_uno",
                                       "ritardo_dis_uno", "ritardo_doppio", "ton",     "tof",
                                       "rto"};
    if (l.get_presente() != 1) return false;
    for (const char* t : tipi)
        if (l.get_tipo() == t) return true;
    return false;
}

// A named element of `cilindri` of type triplo whose first limit-switch tag is timer_on, timer_off
// or timer_impulso.
bool bobina_timer(const cilindro& c) {
    const std::string& k = c.get_primo_finecorsa();
    return !c.get_nome().empty() && tag_is(c.get_tipo(), "triplo") &&
           (tag_is(k, "timer_on") || tag_is(k, "timer_off") || tag_is(k, "timer_impulso"));
}

// Only families 1 to 3 of elements in use count as counters.
bool contatore(const logico& l) {
    const int f = l.get_famiglia();
    return l.get_presente() == 1 && f >= 1 && f <= 3;
}

} // namespace

int cerca_contatore_indicabile(const std::string& nome) {
    if (nome.empty()) return 0;
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        if (contatore(l) && l.get_nome() == nome) return i;
    }
    return 0;
}

int cerca_timer_indicabile(const std::string& nome, bool& in_cilindri) {
    in_cilindri = false;
    if (nome.empty()) return 0;
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        if (timer_logico(l) && l.get_nome() == nome) return i;
    }
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (bobina_timer(c) && c.get_nome() == nome) {
            in_cilindri = true;
            return i;
        }
    }
    return 0;
}

// Digits build the value left to right: "42" gives 4, then 42, kept when bound is above 42; "042"
// also gives 42, while "0", "-4" or "4a" give 0. Nine digits at most keep v within int.
int slot_da_testo(const std::string& testo, int bound) {
    if (testo.empty() || testo.size() > 9) return 0; // more digits than any bound has
    int v = 0;
    for (char c : testo) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    return v >= 1 && v < bound ? v : 0;
}

// in_cilindri is set true only on the path that returns a `cilindri` slot.
int elemento_indicatore(int i, bool& in_cilindri) {
    in_cilindri = false;
    if (i < 1 || i >= max_lampade) return 0;
    const lampada& l = lampade[static_cast<size_t>(i)];
    const std::string& testo = etichette_indirizzo_lampade[static_cast<size_t>(i)].get_testo();
    const std::string& nome = l.get_nome();
    if (tag_is(l.get_tipo(), "contatore")) {
        const int s = slot_da_testo(testo, max_logici);
        if (s != 0 && contatore(logici[static_cast<size_t>(s)]) && logici[static_cast<size_t>(s)].get_nome() == nome)
            return s;
        return cerca_contatore_indicabile(nome);
    }
    if (tag_is(l.get_tipo(), "temporizzatore")) {
        // The slot is of `logici` when the logic element there bears the name, else of `cilindri`.
        const int s = slot_da_testo(testo, max_logici);
        if (s != 0 && timer_logico(logici[static_cast<size_t>(s)]) && logici[static_cast<size_t>(s)].get_nome() == nome)
            return s;
        // The text is parsed again against max_cilindri because a slot in range for one array may
        // be out of range for the other.
        const int c = slot_da_testo(testo, max_cilindri);
        if (c != 0 && bobina_timer(cilindri[static_cast<size_t>(c)]) && cilindri[static_cast<size_t>(c)].get_nome() == nome) {
            in_cilindri = true;
            return c;
        }
        // The name search clears in_cilindri itself before looking.
        return cerca_timer_indicabile(nome, in_cilindri);
    }
    return 0;
}
