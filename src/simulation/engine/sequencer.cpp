// The step sequencer: one module per step, at most one step normally active. A step moves on
// when the previous step is active and that module's element gives its signal; after the last
// step the cycle starts again at step 1 while the starter is on.
#include <string>

#include "model/store.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/logic_evaluators.h"
#include "simulation/engine/logic_levels.h"
#include "simulation/engine/run_state_reset.h"
#include "simulation/engine/sequencer_links.h"

using namespace std::string_view_literals;

using engine::at;

namespace {

// The signal of a module whose step output sits on an actuator port: the rod has reached the end
// that the step drives it to (out for the positive port, in for the negative one).
bool segnale_cilindro(int seq, int modulo, int c) {
    if (!engine::slot(c, max_cilindri)) return false;
    const cilindro& cil = cilindri[at(c)];
    if (cil.get_sequenziatore_pos() == seq && cil.get_passo_pos() == modulo)
        return cil.get_stato_stelo() == "fuori"sv;
    if (cil.get_sequenziatore_neg() == seq && cil.get_passo_neg() == modulo)
        return cil.get_stato_stelo() == "dentro"sv;
    return false;
}

bool segnale(int seq, int modulo) {
    const modulo_seq& m = tabelle_seq[at(seq)];
    const std::string& el = m.get_elemento_ingresso(modulo);
    const int k = m.get_indice_ingresso(modulo);
    if (el == "sorgente"sv) return true;
    if (el == "linea"sv) return engine::slot(k, max_linee) && linee[at(k)].get_attiva() == 1;
    if (el == "porta"sv) return engine::slot(k, max_logici) && logici[at(k)].get_uscita() == 1;
    if (el == "cilindro"sv) return segnale_cilindro(seq, modulo, k);
    return false;
}

} // namespace

void valuta_sequenziatore(int i) {
    if (!engine::slot(i, max_logici)) return;
    const logico& l = logici[at(i)];
    const int n = moduli_sequenziatore(i);
    modulo_seq& m = tabelle_seq[at(i)];
    const bool s = l.get_presente() == 1 && livelli::alimentazione(i, livelli::base_simbolo());
    bool emergenza = livelli::reset(i, livelli::base());
    if (!emergenza && l.get_elemento_primo_ingresso() == "simbolo"sv)
        emergenza = livelli::da_simbolo(i, l.get_indice_primo_ingresso());
    bool avvio = livelli::starter(i, livelli::base());
    if (!avvio && l.get_elemento_secondo_ingresso() == "simbolo"sv)
        avvio = livelli::da_simbolo(i, l.get_indice_secondo_ingresso());

    if (!s || emergenza) {
        for (int k = 1; k <= n; ++k)
            m.set_stato_ingresso(k, 0);
        return;
    }
    bool qualcuno = false;
    for (int k = 1; k <= n; ++k)
        qualcuno = qualcuno || m.get_stato_ingresso(k) == 1;
    u8& inizio = inizio_ciclo_sequenziatore[at(i)];
    if (!qualcuno) inizio = 1;
    if (inizio == 1 && m.get_stato_ingresso(2) == 1) inizio = 0;

    for (int k = 1; k <= n; ++k) {
        const int p = k == 1 ? n : k - 1;
        const bool g = segnale(i, p);
        const bool pronto =
            k == 1 ? (m.get_stato_ingresso(n) == 1 || inizio == 1) : m.get_stato_ingresso(k - 1) == 1;
        if (!(g && pronto)) continue;
        if (k > 1) {
            m.set_stato_ingresso(k, 1);
            m.set_stato_ingresso(k - 1, 0);
            if (k > 2) m.set_stato_ingresso(k - 2, 0);
        } else if (avvio) {
            m.set_stato_ingresso(1, 1);
        }
        if (m.get_stato_ingresso(k) == 1) m.set_stato_ingresso(p, 0);
    }
}
