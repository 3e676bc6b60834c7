/*
 * Sorts logic elements by kind into families, keeps the per-family limits and the shared timer
 * numbering, and creates elements in the first free slot of `logici`. create_logic_element first
 * calls logic_creation_refusal, which checks the family limit, a free slot and, for timers, a free
 * number; any refusal is reported through segnala_messaggio. Only after that does it take the slot
 * and number and set up the element. Timer numbers are marked in `numeri_timer_occupati`, taken by
 * take_timer_number and given back by release_timer_number.
 */
#include "model/logic_elements.h"

#include <array>
#include <string_view>

#include "model/notify.h"
#include "model/store.h"

namespace {
constexpr int limite_porte = 100; // the dialog's per-family constants
constexpr int limite_famiglia = 50;

bool one_of(const std::string& tipo, std::initializer_list<std::string_view> kinds) {
    for (auto k : kinds)
        if (tipo == k) return true;
    return false;
}

bool is_counted_gate(const std::string& tipo) {
    return one_of(tipo, {"and", "or", "not", "yes", "and_press", "or_press"});
}

bool number_free(int n) {
    return n >= 1 && n < max_numeri_timer && numeri_timer_occupati[static_cast<size_t>(n)] == 0;
}
} // namespace

bool is_plc_timer_kind(const std::string& tipo) {
    return one_of(tipo, {"ton", "tof", "rto"});
}

bool is_delay_kind(const std::string& tipo) {
    return one_of(tipo, {"impulso", "ritardo_ins", "ritardo_dis", "ritardo_ins_uno", "ritardo_dis_uno",
                         "ritardo_doppio"});
}

LogicFamily logic_family(const std::string& tipo) {
    if (is_counted_gate(tipo) || one_of(tipo, {"nand", "nor", "andi", "ori"})) return LogicFamily::gates;
    if (one_of(tipo, {"mem_1", "mem_2", "mem_1_ap", "mem_1_dp"})) return LogicFamily::memories;
    if (tipo == "sequenziatore") return LogicFamily::sequencer;
    if (one_of(tipo,
               {"conta_su", "conta_giu", "conta_doppio", "uguale", "diverso", "maggiore", "maggiore_uguale",
                "minore", "minore_uguale", "addizione", "sottrazione", "moltiplicazione", "divisione"}))
        return LogicFamily::counters;
    if (is_plc_timer_kind(tipo) || is_delay_kind(tipo)) return LogicFamily::timers;
    return LogicFamily::other;
}

// Each limited family has its own message number; other has none and gives 0.
int family_limit_message(LogicFamily family) {
    switch (family) {
    case LogicFamily::gates:
        return 470;
    case LogicFamily::memories:
        return 471;
    case LogicFamily::sequencer:
        return 472;
    case LogicFamily::counters:
        return 473;
    case LogicFamily::timers:
        return 474;
    case LogicFamily::other:
        break;
    }
    return 0;
}

int count_family(LogicFamily family) {
    int n = 0;
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        if (l.get_presente() != 1) continue;
        // For gates only the is_counted_gate kinds are counted, so nand, nor, andi and ori never
        // use up the gate limit.
        if (family == LogicFamily::gates ? is_counted_gate(l.get_tipo())
                                         : logic_family(l.get_tipo()) == family)
            ++n;
    }
    return n;
}

bool family_has_room(LogicFamily family) {
    if (family == LogicFamily::other) return true;
    const int limite = family == LogicFamily::gates ? limite_porte : limite_famiglia;
    // There is room while count + 1 < limit - 1: gates accept a new one up to 97 present (98
    // after), and the other families up to 47 (48 after).
    return count_family(family) + 1 < limite - 1;
}

int first_free_logic_slot() {
    for (int i = 1; i < max_logici; ++i)
        if (logici[static_cast<size_t>(i)].get_presente() != 1) return i;
    return 0;
}

// A pair needs n and n + 1 both free: with 2 taken, neither 1 nor 2 can start one.
int take_timer_number(bool two) {
    for (int n = 1; n < max_numeri_timer; ++n) {
        if (!number_free(n) || (two && !number_free(n + 1))) continue;
        numeri_timer_occupati[static_cast<size_t>(n)] = 1;
        if (two) numeri_timer_occupati[static_cast<size_t>(n + 1)] = 1;
        return n;
    }
    return 0;
}

bool is_timer_coil_command(std::string_view comando) {
    return comando == "timer_on" || comando == "timer_off" || comando == "timer_impulso" ||
           comando == "timer_doppio";
}

void release_timer_number(int n, bool two) {
    // The 0 entry of a single release fails the range check and is skipped.
    for (int k : {n, two ? n + 1 : 0})
        if (k >= 1 && k < max_numeri_timer) numeri_timer_occupati[static_cast<size_t>(k)] = 0;
}

int sequencer_steps_from_entry(const std::string& entry) {
    // Surrounding spaces are trimmed; e.g. " 007 " becomes "007", then "7", giving 7 steps, while
    // "1" gives 2 and "0" or "7a" are refused.
    const auto first = entry.find_first_not_of(' ');
    const auto last = entry.find_last_not_of(' ');
    const std::string testo = first == std::string::npos ? "" : entry.substr(first, last - first + 1);
    bool digits = !testo.empty();
    for (char c : testo)
        if (c < '0' || c > '9') digits = false;
    if (!digits) {
        segnala_messaggio(482);
        return 0;
    }
    const auto nonzero = testo.find_first_not_of('0');
    if (nonzero == std::string::npos) {
        segnala_messaggio(482);
        return 0;
    }
    // Anything longer than two significant digits is above 30 anyway.
    const std::string significant = testo.substr(nonzero);
    // More than two significant digits is mapped past the maximum, which also keeps stoi away from
    // text that could overflow.
    const int passi = significant.size() > 2 ? max_passi_seq + 1 : std::stoi(significant);
    if (passi > max_passi_seq) {
        segnala_messaggio(481);
        return 0;
    }
    return passi == 1 ? 2 : passi;
}

int logic_creation_refusal(const std::string& tipo) {
    const LogicFamily family = logic_family(tipo);
    if (!family_has_room(family)) return family_limit_message(family);
    // Every slot taken, with the family below its limit (other families fill the array).
    if (first_free_logic_slot() == 0) return messaggio_logici_esauriti;
    if (family == LogicFamily::timers) {
        // Timer relays share the numbers: all may be taken with fewer than 48 timers.
        const bool doppio = tipo == "ritardo_doppio";
        // The number is taken only to prove one exists and is released at once;
        // create_logic_element takes it again.
        const int n = take_timer_number(doppio);
        if (n == 0) return 791;
        release_timer_number(n, doppio);
    }
    return 0;
}

int create_logic_element(const logico& element) {
    const int rifiuto = logic_creation_refusal(element.get_tipo());
    if (rifiuto != 0) {
        segnala_messaggio(rifiuto);
        return 0;
    }
    const LogicFamily family = logic_family(element.get_tipo());
    const int slot = first_free_logic_slot();
    // The refusal check ran first, so slot and, for timers, numero are nonzero here.
    const int numero = family == LogicFamily::timers ? take_timer_number(element.get_tipo() == "ritardo_doppio") : 0;

    logico& l = logici[static_cast<size_t>(slot)];
    l = element;
    l.set_presente(1);
    if (family == LogicFamily::timers) l.set_numero(numero);
    const std::string& tipo = l.get_tipo();
    // Up counters start at 0, and down and double counters start at their preset.
    if (tipo == "conta_su") l.set_valore_corrente(0);
    if (tipo == "conta_giu" || tipo == "conta_doppio") l.set_valore_corrente(l.get_valore_preimpostato());
    // Sequencers are never kept at family 1.
    if (tipo == "sequenziatore" && l.get_famiglia() == 1) l.set_famiglia(2);
    // The slot's label and sequencer table are reset, so nothing of an element that held the slot
    // before survives.
    etichette_logici[static_cast<size_t>(slot)] = labella{};
    tabelle_seq[static_cast<size_t>(slot)] = modulo_seq{};
    return slot;
}
