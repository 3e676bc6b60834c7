/*
 * Reads the global `logici` array for PLC operands: searches for counters and timers in use by
 * name, and works out the value an operand of slot i stands for.
 */
#include "model/plc_operands.h"

#include "model/store.h"

namespace {

bool in_uso(int i) {
    // In use means presente is exactly 1 at an index from 1 to max_logici − 1.
    return i >= 1 && i < max_logici && logici[static_cast<size_t>(i)].get_presente() == 1;
}

int valore_di(int k) {
    // An index outside the array, 0 included, reads 0.
    return k >= 1 && k < max_logici ? logici[static_cast<size_t>(k)].get_valore_corrente() : 0;
}

} // namespace

bool solo_cifre(const std::string& testo) {
    if (testo.empty()) return false;
    for (char c : testo)
        if (c < '0' || c > '9') return false;
    return true;
}

bool cerca_contatore_plc_per_nome(const std::string& nome) {
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        const std::string& t = l.get_tipo();
        if (in_uso(i) && l.get_famiglia() == 3 && (t == "conta_giu" || t == "conta_su" || t == "conta_doppio") &&
            l.get_nome() == nome)
            return true;
    }
    return false;
}

bool cerca_timer_plc_per_nome(const std::string& nome) {
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        const std::string& t = l.get_tipo();
        if (in_uso(i) && (t == "ton" || t == "tof" || t == "rto") && l.get_nome() == nome) return true;
    }
    return false;
}

int valore_operando(int i, const std::string& quale) {
    if (i < 1 || i >= max_logici) return 0;
    const logico& l = logici[static_cast<size_t>(i)];
    if (quale == "primo") {
        // A non-zero literal wins. Otherwise a named operand reads the current value of the logico
        // at its index, and an unnamed one gives 0. Literal 5 gives 5; literal 0 with name C1 at
        // index 4 gives logici[4]'s current value.
        if (l.get_primo_operando() != 0) return l.get_primo_operando();
        return l.get_nome_primo_operando().empty() ? 0 : valore_di(l.get_indice_primo_operando());
    }
    if (quale == "secondo") {
        if (l.get_secondo_operando() != 0) return l.get_secondo_operando();
        return l.get_nome_secondo_operando().empty() ? 0 : valore_di(l.get_indice_secondo_operando());
    }
    if (quale == "terzo") return valore_di(l.get_indice_destinazione());
    return 0;
}
