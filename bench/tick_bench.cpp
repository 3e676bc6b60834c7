// The running tick as the window runs it, less the copy to the screen: the simulation's share
// (rod flags, the pass and its redraw onto the sheet picture) and the clock with the rod pacing.
// The frame budget at 60 Hz is 16.7 ms; the targets are 1 ms for a typical circuit (0.5 ms pass
// + 0.5 ms redraw) and 16 ms for the capacity-full document (8 ms + 8 ms); the counters print
// both beside the time of one tick.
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
void ticks(benchmark::State& state, double budget_ms) {
    QImage immagine(1600, 1000, QImage::Format_RGB32);
    Canvas c(&immagine);
    set_sheet_canvas(&c);
    simulazione_in_corso = 1;
    modo_passo_passo = 0;
    preparazione_eseguita = 0;
    esegui_passo_tick(); // the first tick's chain, outside the measure
    for (auto _ : state) {
        esegui_passo_tick();
        benchmark::DoNotOptimize(avanza_orologio());
    }
    simulazione_in_corso = 0;
    c.end_paint();
    set_sheet_canvas(nullptr);
    state.counters["budget_ms"] = budget_ms;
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
    ticks(state, 1.0);
}
BENCHMARK(BM_TickTypical)->Unit(benchmark::kMicrosecond);

void BM_TickFull(benchmark::State& state) {
    riempi_foglio_pieno();
    finestra();
    avvia_contatori_passi();
    ticks(state, 16.0);
}
BENCHMARK(BM_TickFull)->Unit(benchmark::kMillisecond);

} // namespace
