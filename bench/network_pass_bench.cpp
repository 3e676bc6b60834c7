// One network pass, beside the redraw of the same document: the running tick does both. The
// typical circuit is a relay circuit of about fifty elements (contacts, coils, a solenoid valve,
// a cylinder, lamp, poles, lines and junctions); the full document is the capacity-full sheet of
// the redraw benchmark (its redraw is BM_Redraw/3).
#include <QImage>
#include <benchmark/benchmark.h>

#include "sheet/globals.h"
#include "app/zoom_geometry.h"
#include "document/load_services.h"
#include "document/open.h"
#include "drawing/drawing_state.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "sheet_fixture.h"
#include "simulation/engine/network_pass.h"
#include "simulation/engine/run_steps.h"
#include "simulation/engine/step_counters.h"

namespace {

void finestra() {
    livello_zoom = 3;
    aggiorna_misure_zoom();
    stored_window_geometry = {};
    stored_window_geometry.width = 1600;
    stored_window_geometry.height = 1000;
}

bool circuito_tipico() {
    ripristina_store_iniziale();
    reset_document_services();
    document_services().ask_to_save = [](bool) { return SaveAnswer::no; };
    finestra();
    regione = "Europa";
    if (!carica_pn2(0, std::string(QUORVANE_FIXTURES) + "/sim_relay_limit_switch.pn2")) return false;
    // Operated devices: the circuit runs, the relay holds and the cylinder cycles.
    for (valvola& v : valvole)
        if (v.get_nome() == "S1") v.set_posizione("SI");
    avvia_contatori_passi();
    prepara_esecuzione();
    return true;
}

void documento_pieno() {
    riempi_foglio_pieno();
    finestra();
    avvia_contatori_passi();
    prepara_esecuzione();
}

void BM_NetworkPassTypical(benchmark::State& state) {
    if (!circuito_tipico()) {
        state.SkipWithError("fixture not loaded");
        return;
    }
    simulazione_in_corso = 1;
    for (auto _ : state) {
        segna_passi_senza_divisore();
        valuta_circuito();
        avanza_contatori_passi();
    }
    simulazione_in_corso = 0;
}
BENCHMARK(BM_NetworkPassTypical)->Unit(benchmark::kMicrosecond);

void BM_RedrawTypical(benchmark::State& state) {
    if (!circuito_tipico()) {
        state.SkipWithError("fixture not loaded");
        return;
    }
    simulazione_in_corso = 1;
    valuta_circuito();
    QImage immagine(1600, 1000, QImage::Format_RGB32);
    Canvas c(&immagine);
    set_sheet_canvas(&c);
    for (auto _ : state) {
        ridisegna_circuito();
        benchmark::DoNotOptimize(immagine.constBits());
    }
    c.end_paint();
    set_sheet_canvas(nullptr);
    simulazione_in_corso = 0;
}
BENCHMARK(BM_RedrawTypical)->Unit(benchmark::kMicrosecond);

void BM_NetworkPassFull(benchmark::State& state) {
    documento_pieno();
    simulazione_in_corso = 1;
    for (auto _ : state) {
        segna_passi_senza_divisore();
        valuta_circuito();
        avanza_contatori_passi();
    }
    simulazione_in_corso = 0;
}
BENCHMARK(BM_NetworkPassFull)->Unit(benchmark::kMillisecond);

} // namespace
