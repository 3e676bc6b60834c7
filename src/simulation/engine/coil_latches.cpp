/*
 * Resolves the pairs of set and reset relay coils that share a name as latches. For each pair it
 * compares the pressure states ("carico" or "scarico") with the memory in stato_memorizzato_bobine
 * and rewrites both. Hard-wired pairs go through risolvi_coppie_set_reset_2. PLC pairs go through
 * risolvi_coppie_set_reset, which also sets a pulse on a falling coil and moves the icons PLC
 * coils drive. The coil lists are built once per pass.
 */
#include "simulation/engine/coil_latches.h"

#include "model/name_checks_circuit.h"
#include "simulation/engine/actuator_kind.h"
#include "simulation/engine/cylinder_evaluator.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/run_state_reset.h"

#include <vector>

using namespace std::string_view_literals;

using engine::at;

namespace {

const std::string carico = "carico";
const std::string scarico = "scarico";

const std::string& S(int x) {
    return cilindri[at(x)].get_stato_pressione();
}
void imposta_S(int x, const std::string& s) {
    cilindri[at(x)].set_stato_pressione(s);
}
std::string& M(int x) {
    return stato_memorizzato_bobine[at(x)];
}
void entrambe(int i, int j, const std::string& s) {
    imposta_S(i, s);
    imposta_S(j, s);
}

// risolvi_coppie_set_reset_2 visits each pair in both orders, so each coil acts once as i. An
// energised set coil pulls its reset partner up too, and the memory records the set coil as the
// one that acted. With both coils released, the memory decides: a remembered set keeps both at
// "carico".
void coppia_cablata(int i, int j) {
    if (cilindri[at(i)].get_primo_finecorsa() == "set"sv) {
        if (S(i) == carico && S(j) == scarico) {
            imposta_S(j, carico);
            M(i) = carico;
            M(j) = scarico;
        }
        if (S(i) == carico && S(j) != scarico && M(i) == scarico && M(j) == carico) entrambe(i, j, scarico);
        if (S(i) == scarico && S(j) == carico) {
            imposta_S(j, scarico);
            M(i) = scarico;
            M(j) = carico;
        }
        if (S(i) == scarico && S(j) == scarico) {
            if (M(i) == carico)
                entrambe(i, j, carico);
            else if (M(j) == carico)
                entrambe(i, j, scarico);
        }
        return;
    }
    // A reset coil: the rules of its own energised state first, then those of its rest state.
    if (S(i) == carico && S(j) == scarico) {
        imposta_S(j, scarico);
        M(i) = carico;
        M(j) = scarico;
    } else if (S(i) == carico && S(j) == carico) {
        if (M(i) == carico && M(j) == scarico)
            entrambe(i, j, scarico);
        else if (M(i) == scarico && M(j) == carico)
            entrambe(i, j, carico);
    }
    if (S(i) == scarico && S(j) == carico) {
        imposta_S(i, carico);
        M(i) = scarico;
        M(j) = carico;
    } else if (S(i) == scarico && S(j) == scarico) {
        if (M(i) == carico)
            entrambe(i, j, scarico);
        else if (M(j) == carico)
            entrambe(i, j, carico);
    }
}

// Called only with i a set coil. When both are energised, the coil lower on the sheet wins: set at
// y 40 and reset at y 80 leave both at "scarico".
void coppia_plc(int i, int j) {
    if (S(i) == carico && S(j) == scarico) {
        imposta_S(j, carico);
        M(i) = carico;
        M(j) = scarico;
    } else if (S(i) == carico) {
        // Both energised: the lower coil acts last in a top-to-bottom scan.
        entrambe(i, j, cilindri[at(j)].get_y() > cilindri[at(i)].get_y() ? scarico : carico);
        M(i) = carico;
        M(j) = carico;
    } else if (S(i) == scarico && S(j) == carico) {
        imposta_S(j, scarico);
        M(i) = scarico;
        M(j) = carico;
    } else if (S(i) == scarico && S(j) == scarico) {
        if (M(i) == carico)
            entrambe(i, j, carico);
        else if (M(j) == carico)
            entrambe(i, j, scarico);
    }
}

// The set/reset coils of each kind and the PLC output coils that drive an icon, in slot order,
// found by one walk. The pass changes only pressures, latches and rods, never what makes a coil
// one of these: while a pass is open the lists are found once for all its pairings.
struct Elenchi {
    std::vector<int> cablate, plc, plc_con_icona;
    unsigned passo = 0; // the pass they were found in
};
Elenchi elenchi;

const Elenchi& bobine() {
    // A pass number of 0 never counts as cached, so the first call always builds the lists.
    if (elenchi.passo != 0 && elenchi.passo == engine::passo_corrente()) return elenchi;
    elenchi.cablate.clear();
    elenchi.plc.clear();
    elenchi.plc_con_icona.clear();
    for (const int i : engine::tipi_attuatori().rele) {
        const cilindro& c = cilindri[at(i)];
        // A nome_sensore_1 of "1" marks a PLC coil.
        const bool plc = c.get_nome_sensore_1() == "1"sv;
        const std::string& cmd = c.get_primo_finecorsa();
        if (cmd == "set"sv || cmd == "reset"sv) (plc ? elenchi.plc : elenchi.cablate).push_back(i);
        if (plc && c.get_icona_collegata() != 0) elenchi.plc_con_icona.push_back(i);
    }
    elenchi.passo = engine::passo_corrente();
    return elenchi;
}

} // namespace

void risolvi_coppie_set_reset_2() {
    const std::vector<int>& cablate = bobine().cablate;
    for (int i : cablate) {
        for (int j : cablate) {
            if (j == i || cilindri[at(j)].get_nome() != cilindri[at(i)].get_nome()) continue;
            coppia_cablata(i, j);
        }
    }
}

void risolvi_coppie_set_reset(bool d) {
    // Cleared on every call, so each PLC coil is paired at most once per call.
    static std::array<u8, max_cilindri> fatta;
    fatta.fill(0);
    const Elenchi& e = bobine();
    for (int i : e.plc) {
        if (fatta[at(i)]) continue;
        // The memory is copied before pairing, so the pulse test compares the state from before
        // pairing with the state after it, for every coil of the same name.
        const std::string m = M(i);
        const cilindro& ci = cilindri[at(i)];
        const bool set = ci.get_primo_finecorsa() == "set"sv;
        const bool interno = ha_prefisso_interno(ci.get_nome()) != 0;
        for (int j : e.plc) {
            if (j == i || fatta[at(j)] || cilindri[at(j)].get_nome() != ci.get_nome()) continue;
            // A set coil whose name has the internal prefix is paired only when d is true.
            if (set && (!interno || d)) {
                fatta[at(i)] = 1;
                fatta[at(j)] = 1;
                coppia_plc(i, j);
            }
            if (m != scarico && S(i) == scarico) {
                cilindri[at(i)].set_stato_impulso(1);
                cilindri[at(j)].set_stato_impulso(1);
            }
        }
    }
    // Every PLC coil with a linked icon moves it, whether or not it was paired.
    for (int i : e.plc_con_icona)
        muovi_icona(cilindri[at(i)].get_icona_collegata(), i);
}
