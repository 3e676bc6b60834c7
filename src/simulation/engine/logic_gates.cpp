// Two-input gates. A gate keeps nothing between passes: its output is recomputed from its inputs.
#include <string>

#include "model/store.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/logic_evaluators.h"
#include "simulation/engine/logic_levels.h"

using namespace std::string_view_literals;

using engine::at;

void valuta_porta_logica(int i) {
    if (!engine::logico_presente(i)) return;
    logico& l = logici[at(i)];
    const livelli::accettati acc = livelli::con_valvola(livelli::lettura_valvola::porta_lavoro, true);
    const bool a = livelli::primo_ingresso(i, acc);
    const bool b = livelli::secondo_ingresso(i, acc);
    const std::string& t = l.get_tipo();
    bool q = false;
    if (t == "and"sv || t == "yes"sv || t == "and_press"sv)
        q = a && b;
    else if (t == "or"sv || t == "or_press"sv)
        q = a || b;
    else if (t == "nand"sv)
        q = !(a && b);
    else if (t == "nor"sv)
        q = !(a || b);
    else if (t == "andi"sv)
        q = a && !b;
    else if (t == "ori"sv)
        q = a || !b;
    else if (t == "not"sv)
        q = b && !a; // the second input is the gate's supply
    else
        return; // a kind without a rule keeps its output
    l.set_uscita(q ? 1 : 0);
}
