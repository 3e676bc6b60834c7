// Memories: set/reset units with one or two outputs. Without supply a memory forgets its state.
// The state lives in the two output fields; `uscita` is never written.
#include <string>

#include "model/store.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/logic_evaluators.h"
#include "simulation/engine/logic_levels.h"

using namespace std::string_view_literals;

using engine::at;

void valuta_memoria(int i) {
    if (!engine::slot(i, max_logici)) return;
    logico& l = logici[at(i)];
    const std::string& t = l.get_tipo();
    if (!engine::is_memoria(t)) return;
    auto imposta = [&](u8 sinistra, u8 destra) {
        l.set_memoria_sinistra(sinistra);
        l.set_memoria_destra(destra);
    };
    if (!livelli::alimentazione(i, livelli::base_simbolo())) {
        imposta(0, 0);
        return;
    }
    const livelli::accettati acc = livelli::con_valvola(livelli::lettura_valvola::porta_lavoro, true);
    const bool a = livelli::primo_ingresso(i, acc);
    const bool b = livelli::secondo_ingresso(i, acc);
    const bool con_comando = t == "mem_1"sv || t == "mem_2"sv;

    if (a && !b) {
        imposta(1, 0);
        if (con_comando) l.set_ultimo_comando("sinistra");
    } else if (!a && b) {
        imposta(0, t == "mem_2"sv ? 1 : 0);
        if (con_comando) l.set_ultimo_comando("destra");
    } else if (!a && !b) {
        if (con_comando) l.set_ultimo_comando("nessuna");
    } else if (t == "mem_1_ap"sv) {
        imposta(1, 0);
    } else if (t == "mem_1_dp"sv) {
        imposta(0, 0);
    } else if (l.get_ultimo_comando() == "nessuna"sv) {
        // Both commands rising together after a pause: the set wins.
        imposta(1, 0);
        l.set_ultimo_comando("sinistra");
    }
}
