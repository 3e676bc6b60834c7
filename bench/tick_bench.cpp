// The running tick as the window runs it, less the paint on the screen (frame_time_bench.cpp has
// it): the simulation's share (rod flags, the pass and its redraw onto the sheet picture's list),
// the clock with the rod pacing, and the picture brought up to the list. The frame budget at 60 Hz
// is 16.7 ms; the counters print it beside the time of one tick.
#include <QImage>
#include <benchmark/benchmark.h>

#include "app/zoom_geometry.h"
#include "document/load_services.h"
#include "document/open.h"
#include "drawing/drawing_state.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "sheet/globals.h"
#include "sheet_fixture.h"
#include "window_picture.h"
#include "simulation/control/run_tick.h"
#include "simulation/engine/step_counters.h"

namespace {

void finestra() {
    livello_zoom = 3;
    aggiorna_misure_zoom();
    stored_window_geometry = {};
    stored_window_geometry.width = 1600;
    stored_window_geometry.height = 1000;
}

// Runs the tick's share on a prepared document; `budget_ms` is the target of pass + redraw.
void ticks(benchmark::State& state) {
    WindowPicture window(1600, 1000);
    set_sheet_canvas(&window.canvas);
    simulazione_in_corso = 1;
    modo_passo_passo = 0;
    preparazione_eseguita = 0;
    esegui_passo_tick(); // the first tick's chain, outside the measure
    for (auto _ : state) {
        esegui_passo_tick();
        benchmark::DoNotOptimize(avanza_orologio());
        benchmark::DoNotOptimize(window.canvas.rasterise());
    }
    simulazione_in_corso = 0;
    set_sheet_canvas(nullptr);
    state.counters["frame_ms"] = 1000.0 / 60.0;
}

void BM_TickTypical(benchmark::State& state) {
    ripristina_store_iniziale();
    reset_document_services();
    document_services().ask_to_save = [](bool) { return SaveAnswer::no; };
    finestra();
    regione = "Europa";
    if (!carica_pn2(0, std::string(QUORVANE_FIXTURES) + "/sim_relay_limit_switch.pn2")) {
        state.SkipWithError("fixture not loaded");
        return;
    }
    avvia_contatori_passi();
    ticks(state);
}
BENCHMARK(BM_TickTypical)->Unit(benchmark::kMicrosecond);

void BM_TickFull(benchmark::State& state) {
    riempi_foglio_pieno();
    finestra();
    avvia_contatori_passi();
    ticks(state);
}
BENCHMARK(BM_TickFull)->Unit(benchmark::kMillisecond);

} // namespace
