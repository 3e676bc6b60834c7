// The symbol step and the network pass on a sheet full of symbols: nine rows of eleven filters
// bound port to port, each row fed by a source, so that every listed symbol passes air. Also the
// first tick's symbol work (ports, bindings, visiting order) on the same sheet.
#include <benchmark/benchmark.h>

#include "sheet/globals.h"
#include "model/store.h"
#include "simulation/engine/connectivity.h"
#include "simulation/engine/network_pass.h"
#include "simulation/engine/run_state_reset.h"
#include "simulation/engine/run_steps.h"
#include "simulation/engine/step_counters.h"
#include "simulation/engine/symbol_chains.h"
#include "simulation/engine/symbol_links.h"
#include "simulation/engine/symbol_ports.h"
#include "simulation/engine/symbol_step.h"

namespace {

void foglio_di_simboli() {
    ripristina_store_iniziale();
    livello_zoom = 3;
    passo_griglia = 8;
    int s = 1;
    for (int r = 0; r < 9; ++r) {
        const int y = 10 + 12 * r;
        sorgente& src = sorgenti[static_cast<size_t>(r + 1)];
        src.set_presente(1), src.set_x(8), src.set_y(y + 2), src.set_polarita("aria");
        for (int c = 0; c < 11 && s < max_simboli; ++c, ++s) {
            simbolo& q = simboli[static_cast<size_t>(s)];
            q.set_presente(1), q.set_famiglia("PN"), q.set_tipo(c % 2 ? "lubri" : "filtro");
            q.set_orientamento("des"), q.set_x(10 + 8 * c), q.set_y(y);
        }
    }
}

void BM_SymbolStep(benchmark::State& state) {
    foglio_di_simboli();
    azzera_stato_simulazione();
    calcola_porte_simboli();
    collega_simboli();
    concatena_simboli();
    for (auto _ : state)
        simula_simboli();
}
BENCHMARK(BM_SymbolStep);

void BM_SymbolFirstTick(benchmark::State& state) {
    foglio_di_simboli();
    for (auto _ : state) {
        azzera_stato_simulazione();
        calcola_porte_simboli();
        collega_simboli();
        concatena_simboli();
    }
}
BENCHMARK(BM_SymbolFirstTick);

void BM_NetworkPassFullOfSymbols(benchmark::State& state) {
    foglio_di_simboli();
    avvia_contatori_passi();
    prepara_esecuzione();
    for (auto _ : state)
        valuta_circuito();
}
BENCHMARK(BM_NetworkPassFullOfSymbols);

} // namespace
