// PLC comparisons and arithmetic on counter values. Results are worked in 64 bits and stored
// within 0..INT_MAX; a division by 0 stores nothing.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "model/store.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/logic_evaluators.h"
#include "simulation/engine/logic_levels.h"

using namespace std::string_view_literals;

using engine::at;

namespace {

// Only these six type names count as comparisons; every other type, including an unknown one,
// takes the arithmetic branch of `valuta_operazione_plc`.
bool is_confronto(const std::string& t) {
    return t == "uguale"sv || t == "diverso"sv || t == "maggiore"sv || t == "maggiore_uguale"sv ||
           t == "minore"sv || t == "minore_uguale"sv;
}

// The first PLC counter in use bearing the name; 0 when none.
int contatore_plc(const std::string& nome) {
    // The search starts at slot 1, so 0 can safely mean "none". Sequencers are skipped even though
    // they share family 3.
    for (int k = 1; k < max_logici; ++k) {
        const logico& u = logici[at(k)];
        if (u.get_presente() == 1 && u.get_famiglia() == 3 && u.get_tipo() != "sequenziatore"sv &&
            u.get_nome() == nome)
            return k;
    }
    return 0;
}

} // namespace

// Turns operand names into counter slot indices. The destination is resolved only for family 5.
void risolvi_operandi_plc(int i) {
    if (!engine::slot(i, max_logici)) return;
    logico& l = logici[at(i)];
    // An empty name, or a name with no matching counter, leaves the stored index as it was; it is
    // not cleared.
    auto risolvi = [](const std::string& nome, auto imposta) {
        if (nome.empty()) return;
        if (const int k = contatore_plc(nome)) imposta(k);
    };
    risolvi(l.get_nome_primo_operando(), [&](int k) { l.set_indice_primo_operando(k); });
    risolvi(l.get_nome_secondo_operando(), [&](int k) { l.set_indice_secondo_operando(k); });
    if (l.get_famiglia() == 5) risolvi(l.get_destinazione(), [&](int k) { l.set_indice_destinazione(k); });
}

void valuta_operazione_plc(int i) {
    if (!engine::logico_presente(i)) return;
    logico& l = logici[at(i)];
    const std::string& t = l.get_tipo();

    // The first input is read only when its element is one this filter accepts; otherwise `e`
    // keeps its default.
    livelli::accettati acc = livelli::con_valvola(livelli::lettura_valvola::solo_contatto, true);
    bool e = l.get_famiglia() == 4; // unbound: a comparison always compares, an operation never runs
    if (livelli::accettato(l.get_elemento_primo_ingresso(), acc)) e = livelli::primo_ingresso(i, acc);

    // Both operands are held in 64 bits, so the arithmetic below is worked at that width.
    const std::int64_t a = valore_operando(i, "primo");
    const std::int64_t b = valore_operando(i, "secondo");
    bool q = false;
    if (is_confronto(t)) {
        q = (t == "uguale"sv && a == b) || (t == "diverso"sv && a != b) || (t == "maggiore"sv && a > b) ||
            (t == "maggiore_uguale"sv && a >= b) || (t == "minore"sv && a < b) ||
            (t == "minore_uguale"sv && a <= b);
    } else {
        std::int64_t r = 0;
        bool valido = true;
        if (t == "addizione"sv)
            r = a + b;
        else if (t == "sottrazione"sv)
            r = a - b;
        else if (t == "moltiplicazione"sv)
            r = a * b;
        else if (t == "divisione"sv) {
            valido = b != 0;
            if (valido) r = a / b;
        }
        // Out-of-range results are clamped. For example, 3 - 5 = -2 is stored as 0. After a
        // division by 0, `r` stays 0 but `valido` blocks the store.
        r = std::clamp<std::int64_t>(r, 0, std::numeric_limits<int>::max());
        // The result is written on a rising edge of the enable. The memory goes to 1 even when
        // nothing is stored, so a held enable writes only once.
        if (e && l.get_memoria_ingresso() == 0) {
            const int d = l.get_indice_destinazione();
            if (valido && engine::slot(d, max_logici)) logici[at(d)].set_valore_corrente(static_cast<int>(r));
            l.set_memoria_ingresso(1);
        }
        if (!e) l.set_memoria_ingresso(0);
    }
    // Operations never set `q`, so their output is always 0. A disabled comparison is forced off.
    if (l.get_famiglia() == 4 && !e) q = false;
    l.set_uscita(q ? 1 : 0);
}
