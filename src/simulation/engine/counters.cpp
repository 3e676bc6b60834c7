// Counters: up, down and up/down. Pneumatic and electric counters count towards their preset;
// PLC counters count freely and signal any value other than 0. Values stay within 0..9999 and
// are worked in 64 bits, so a value read from a document never overflows.
#include <algorithm>
#include <cstdint>
#include <string>

#include "model/store.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/logic_evaluators.h"
#include "simulation/engine/logic_levels.h"

using namespace std::string_view_literals;

using engine::at;

namespace {
// The upper bound of every stored counter value; the lower bound is 0.
constexpr std::int64_t valore_massimo = 9999;
}

void valuta_contatore(int i) {
    if (!engine::logico_presente(i)) return;
    logico& l = logici[at(i)];
    const std::string& t = l.get_tipo();
    const int famiglia = l.get_famiglia();
    const bool plc = famiglia == 3;
    const bool doppio = t == "conta_doppio"sv;

    // Electric and PLC counters read a fed contact on their count inputs.
    const bool contatti = famiglia == 2 || famiglia == 3;
    // Families 2 and 3 accept a contact on their count inputs; other families read no valve there.
    const livelli::accettati acc_conteggio = livelli::con_valvola(
        contatti ? livelli::lettura_valvola::solo_contatto : livelli::lettura_valvola::nessuna, true);
    const bool a = livelli::primo_ingresso(i, acc_conteggio);
    const bool b = doppio && livelli::secondo_ingresso(i, acc_conteggio);
    // An up/down counter without a symbol supply may be supplied through a contact alone.
    bool s = livelli::alimentazione(i, livelli::base_simbolo());
    if (!s && doppio) {
        livelli::accettati solo_contatto;
        solo_contatto.contatto = true;
        s = livelli::alimentazione(i, solo_contatto);
    }
    livelli::accettati acc_reset = livelli::base_simbolo();
    acc_reset.contatto = true;
    const bool r = livelli::reset(i, acc_reset);
    // The load is taken from the real supply before families 2 to 5 have `s` forced on below.
    const bool carica = doppio && s;
    if (famiglia >= 2 && famiglia <= 5) s = true; // only pneumatic counters have a supply

    bool q = l.get_uscita() == 1;
    std::int64_t v = l.get_valore_corrente();
    const std::int64_t pv = l.get_valore_preimpostato();
    // A count happens only on a rising edge: the input is on now and was off in the previous call.
    const bool fronte = a && l.get_memoria_ingresso() == 0;
    const bool fronte_giu = b && l.get_memoria_secondo_ingresso() == 0;

    // Without supply the output drops but the value is kept. Example, non-PLC with preset 3: 2→3
    // turns the output on, and the next edge gives 4, which wraps to 0 with the output off.
    if (t == "conta_su"sv) {
        if (!s) {
            q = false;
        } else if (fronte) {
            ++v;
            if (plc) {
                q = v > 0;
            } else if (v < pv) {
                q = false;
            } else if (v == pv) {
                q = true;
            } else {
                v = 0;
                q = false;
            }
        }
    } else if (t == "conta_giu"sv) {
        if (!s) {
            q = false;
        } else if (fronte) {
            if (plc) {
                if (v > 0) --v;
                q = v > 0;
            } else {
                // Non-PLC example with preset 3: 1→0 turns the output on, and the next edge gives
                // -1, which reloads 3 with the output off.
                --v;
                q = v == 0;
                if (v < 0) {
                    v = pv;
                    q = false;
                }
            }
        }
    } else if (doppio && plc) {
        if (fronte) {
            ++v;
            q = v > 0;
        }
        if (fronte_giu) {
            if (v > 0) --v;
            q = v > 0;
        }
    }

    // On a rising reset edge, down counters reload their preset and the others return to 0.
    if (r && l.get_memoria_reset() == 0) {
        v = t == "conta_giu"sv ? pv : 0;
        q = false;
    }
    // While the up/down counter is supplied, the preset is loaded unless reset was on in the
    // previous call.
    if (carica && l.get_memoria_reset_doppio() == 0) v = pv;
    // A value read as 12000, or a larger preset just loaded, is stored as 9999.
    v = std::clamp<std::int64_t>(v, 0, valore_massimo);
    // After clamping, a PLC counter's output is on for any value other than 0, whatever the
    // branches above set.
    if (plc) q = v != 0;

    // These levels become the memories against which the next call detects its edges.
    l.set_memoria_ingresso(a ? 1 : 0);
    l.set_memoria_secondo_ingresso(b ? 1 : 0);
    l.set_uscita(q ? 1 : 0);
    l.set_memoria_reset(r ? 1 : 0);
    l.set_memoria_reset_doppio(r ? 1 : 0);
    l.set_valore_corrente(static_cast<int>(v));
}
