// The engine's share of a running tick of the full document: the pass alone (rod flags, the network
// pass, the timers' shown times, the rod counters) against F in the same round, and against the
// whole tick as the window runs it (the pass, the redraw onto the window's canvas, the rasterising
// and the paint of what changed), interleaved.
#include <benchmark/benchmark.h>

#include "document/load_services.h"
#include "drawing/logic_figures.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "full_document.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "simulation/control/run_tick.h"
#include "simulation/engine/network_pass.h"
#include "simulation/engine/step_counters.h"
#include "window_picture.h"

namespace {

constexpr int W = 1600, H = 1034;

void engine_pass() {
    segna_passi_senza_divisore();
    valuta_circuito();
    aggiorna_tempi_mostrati();
    avanza_contatori_passi();
}

void BM_EnginePassFullDocument(benchmark::State& state) {
    reset_document_services();
    document_services().ask_to_save = [](bool) { return SaveAnswer::no; };
    fill_full_document();
    const int zoom = static_cast<int>(state.range(0));
    show_sheet(zoom, W, H);
    WindowPicture window(W, H);
    Screen screen(window.image);
    set_sheet_canvas(&window.canvas);
    simulazione_in_corso = 1;
    modo_passo_passo = 0;
    preparazione_eseguita = 0;
    avvia_contatori_passi();
    auto tick = [&] {
        esegui_passo_tick();
        benchmark::DoNotOptimize(avanza_orologio());
        screen.show(window.canvas.rasterise());
    };
    for (int i = 0; i < 5; ++i)
        tick();
    const RatioToF pass = ratio_to_f(engine_pass, 41);
    const PairedTimes t = paired_median_ms(engine_pass, tick);
    state.counters["ratio_to_F"] = pass.ratio;
    state.counters["job_ms"] = pass.job_ms;
    state.counters["F_ms"] = pass.f_ms;
    state.counters["share_of_tick"] = t.first_ms / t.second_ms;
    state.counters["tick_ms"] = t.second_ms;
    for (auto _ : state)
        engine_pass();
    simulazione_in_corso = 0;
    set_sheet_canvas(nullptr);
}
BENCHMARK(BM_EnginePassFullDocument)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
