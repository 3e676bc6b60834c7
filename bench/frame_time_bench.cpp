// Frame time of the window as it runs: each measure is the median of per-round ratios to F (a copy
// of the sheet picture, see window_picture.h) measured in the same round, interleaved. A running
// tick is the engine's pass, the redraw onto the window's canvas, the comparison with the frame
// before, the rasterising of what differs and the paint of that region on screen.
//   - a running tick of a typical circuit (the benchmarks' circuit of about fifty elements, and the
//     golden circuits of the semi-automatic cycle and the relay with a limit switch, with their
//     push-buttons pressed every 40 ticks): target 1.5 F;
//   - a running tick in which nothing changes: nothing painted, redraw and comparison 0.3 F;
//   - a running tick of the full document: 0.25 times the same tick with the whole list drawn,
//     3.5 F at zoom 3 and 8.5 F at zoom 1; with everything changing every tick 1.3 times the
//     whole-list tick;
//   - a rubber band moved, paint included: 2.5 F on the typical circuit, 5 F on the full document
//     at zoom 3;
//   - one painter pass per open, zoom step and Zoom All; the open of the full document with its
//     paint 20 F;
//   - the pointer moved while the whole full document waits as a cut, the frame laid where the
//     drop would put it, the snap off and on: 5 F at zoom 3, as the rubber band;
//   - the heap over 10,000 running ticks.
#include <QDir>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <string>
#include <vector>

#include "app/zoom_geometry.h"
#include "document/containers.h"
#include "document/load_services.h"
#include "document/open.h"
#include "document/writer.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "editor/edit_commands.h"
#include "editor/new_element_landing.h"
#include "editor/picking_records.h"
#include "editor/selection.h"
#include "editor/sheet_move.h"
#include "editor/sheet_press.h"
#include "full_document.h"
#include "model/store.h"
#include "platform/shift_state.h"
#include "platform/text_list.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "simulation/control/run_tick.h"
#include "simulation/engine/step_counters.h"
#include "window_picture.h"

namespace {

constexpr int W = 1600, H = 1034;

void report(benchmark::State& state, const RatioToF& r, double target) {
    state.counters["ratio_to_F"] = r.ratio;
    state.counters["target_F"] = target;
    state.counters["job_ms"] = r.job_ms;
    state.counters["F_ms"] = r.f_ms;
}

void documents_answer_no() {
    reset_document_services();
    document_services().ask_to_save = [](bool) { return SaveAnswer::no; };
}

// The sheets of the running ticks: 0 the typical circuit, 1 and 2 the golden circuits.
bool load_circuit(int which) {
    documents_answer_no();
    ripristina_store_iniziale();
    if (which == 0) {
        fill_typical_circuit();
    } else {
        const char* file = which == 1 ? "/sim_semi_automatic.pn2" : "/sim_relay_limit_switch.pn2";
        if (!carica_pn2(0, std::string(QUORVANE_FIXTURES) + file)) return false;
    }
    show_sheet(3, W, H);
    return true;
}

// The push-buttons of the sheet: every contact of a push-button and the golden circuits' "S", "S1".
std::vector<int> push_buttons() {
    std::vector<int> b;
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        if (v.get_nome().empty()) continue;
        if (v.get_comando_sinistro() == "PULSANTE" || v.get_nome() == "S" || v.get_nome() == "S1") b.push_back(i);
    }
    return b;
}

// A run on the window's picture: every tick as the window's tick does it, the buttons pressed for
// three ticks out of forty.
class Run {
  public:
    Run() : screen_(window_.image) {
        set_sheet_canvas(&window_.canvas);
        buttons_ = push_buttons();
        simulazione_in_corso = 1;
        modo_passo_passo = 0;
        preparazione_eseguita = 0;
        avvia_contatori_passi();
        tick(); // the first tick's chain
    }
    ~Run() {
        simulazione_in_corso = 0;
        set_sheet_canvas(nullptr);
    }
    void press_as_due() {
        const int phase = ticks_ % 40;
        if (phase == 0 || phase == 3)
            for (int b : buttons_)
                valvole[static_cast<size_t>(b)].set_posizione(phase == 0 ? "SI" : "NO");
    }
    void tick() {
        press_as_due();
        esegui_passo_tick();
        benchmark::DoNotOptimize(avanza_orologio());
        screen_.show(window_.canvas.rasterise());
        ++ticks_;
    }
    Canvas& canvas() { return window_.canvas; }
    Screen& screen() { return screen_; }

  private:
    WindowPicture window_ {W, H};
    Screen screen_;
    std::vector<int> buttons_;
    int ticks_ = 0;
};

void BM_F(benchmark::State& state) {
    for (auto _ : state)
        copy_sheet_picture();
}
BENCHMARK(BM_F)->Unit(benchmark::kMicrosecond);

void BM_TickRunning(benchmark::State& state) {
    if (!load_circuit(static_cast<int>(state.range(0)))) {
        state.SkipWithError("circuit not loaded");
        return;
    }
    Run run;
    for (int i = 0; i < 40; ++i)
        run.tick();
    report(state, ratio_to_f([&] { run.tick(); }, 121), 1.5);
    for (auto _ : state)
        run.tick();
}
BENCHMARK(BM_TickRunning)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_TickNothingChanges(benchmark::State& state) {
    load_circuit(0);
    Run run;
    for (int i = 0; i < 10; ++i)
        run.tick();
    // Nothing changes at rest in a run: the redraw and the comparison, nothing painted.
    const int paints = run.screen().paints();
    report(state, ratio_to_f([&] {
               ridisegna_circuito();
               run.screen().show(run.canvas().rasterise());
           }),
           0.3);
    state.counters["paints"] = run.screen().paints() - paints;
    for (auto _ : state) {
        ridisegna_circuito();
        run.screen().show(run.canvas().rasterise());
    }
}
BENCHMARK(BM_TickNothingChanges)->Unit(benchmark::kMicrosecond);

// The full document running at a zoom level, against the same tick with the whole list drawn.
void BM_TickFullDocument(benchmark::State& state) {
    documents_answer_no();
    fill_full_document();
    const int zoom = static_cast<int>(state.range(0));
    show_sheet(zoom, W, H);
    Run run;
    for (int i = 0; i < 5; ++i)
        run.tick();
    const RatioToF listed = ratio_to_f([&] { run.tick(); }, 41);
    const PairedTimes t = paired_median_ms([&] { run.tick(); },
                                           [&] {
                                               run.canvas().drop_display_list();
                                               run.tick();
                                           });
    report(state, listed, zoom == 1 ? 8.5 : 3.5);
    state.counters["ratio_to_whole_list"] = t.first_ms / t.second_ms;
    state.counters["target_whole_list"] = 0.25;
    for (auto _ : state)
        run.tick();
}
BENCHMARK(BM_TickFullDocument)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// Every valve and contact switching and every rod moving at every tick: the list above two thirds of
// the tiles is drawn whole.
void BM_TickFullDocumentEverythingChanging(benchmark::State& state) {
    documents_answer_no();
    fill_full_document();
    show_sheet(static_cast<int>(state.range(0)), W, H);
    WindowPicture window(W, H);
    Screen screen(window.image);
    set_sheet_canvas(&window.canvas);
    simulazione_in_corso = 1;
    int k = 0;
    auto change_everything = [&k] {
        ++k;
        for (valvola& v : valvole)
            if (!v.get_nome().empty()) {
                v.set_posizione(k % 2 ? "SI" : "NO");
                v.set_alimentata(k % 2);
            }
        for (cilindro& c : cilindri)
            if (!c.get_nome().empty()) c.set_avanzamento_stelo(k % 8);
    };
    auto tick = [&] {
        ridisegna_circuito();
        screen.show(window.canvas.rasterise());
    };
    auto whole = [&] {
        window.canvas.drop_display_list();
        tick();
    };
    change_everything();
    tick();
    const PairedTimes t = paired_median_ms(
        [&] {
            change_everything();
            tick();
        },
        [&] {
            change_everything();
            whole();
        });
    state.counters["ratio_to_whole_list"] = t.first_ms / t.second_ms;
    state.counters["target_whole_list"] = 1.3;
    state.counters["tick_ms"] = t.first_ms;
    for (auto _ : state) {
        change_everything();
        tick();
    }
    simulazione_in_corso = 0;
    set_sheet_canvas(nullptr);
}
BENCHMARK(BM_TickFullDocumentEverythingChanging)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// A rubber band dragged over the sheet at rest (grid and rulers on), every move painted.
void rubber_band(benchmark::State& state, double target) {
    WindowPicture window(W, H);
    Screen screen(window.image);
    set_sheet_canvas(&window.canvas);
    ridisegna_circuito();
    screen.show(window.canvas.rasterise());
    const int g = passo_griglia;
    // The band starts on a free spot of the sheet, found as a user finds one: a press on an
    // element grabs it instead, and is let go where it was.
    for (int y = 120; y > 60 && selezione_a_riquadro != 1; y -= 3)
        for (int x = 190; x > 150 && selezione_a_riquadro != 1; x -= 3) {
            premi_foglio(ss_left, x * g + 1, y * g + 1 + scarto_verticale);
            if (selezione_a_riquadro != 1) rilascia_foglio(0, x * g + 1, y * g + 1 + scarto_verticale);
        }
    int k = 0;
    auto move = [&] {
        ++k;
        muovi_foglio(ss_left, (100 + k % 40) * g + k % 3, (60 + k % 25) * g + scarto_verticale);
        screen.show(window.canvas.rasterise());
    };
    if (selezione_a_riquadro != 1) state.SkipWithError("no rubber band");
    report(state, ratio_to_f(move, 81), target);
    for (auto _ : state)
        move();
    rilascia_foglio(0, 100 * g, 60 * g + scarto_verticale);
    set_sheet_canvas(nullptr);
}

void BM_RubberBandTypical(benchmark::State& state) {
    load_circuit(0);
    rubber_band(state, 2.5);
}
BENCHMARK(BM_RubberBandTypical)->Unit(benchmark::kMicrosecond);

void BM_RubberBandFullDocument(benchmark::State& state) {
    documents_answer_no();
    fill_full_document();
    show_sheet(3, W, H);
    rubber_band(state, 5);
}
BENCHMARK(BM_RubberBandFullDocument)->Unit(benchmark::kMillisecond);

// The pointer moved while the whole full document waits in the frame as a cut (Select All, Cut):
// the frame follows it, laid where the drop would put the selection, once for the move and once
// for the tick it wakes. Nothing is painted (the frame is a window of its own). With the snap on
// (argument 1) where the drop puts the selection depends on what the sheet draws of it.
void BM_WaitingCutFullDocument(benchmark::State& state) {
    documents_answer_no();
    fill_full_document();
    show_sheet(3, W, H);
    modo_snap = static_cast<u8>(state.range(0));
    WindowPicture window(W, H);
    set_sheet_canvas(&window.canvas);
    ridisegna_circuito();
    seleziona_tutto();
    avvia_taglio();
    if (modo_taglia != 1) state.SkipWithError("no cut waiting");
    const int g = passo_griglia;
    int k = 0, x = 0;
    auto move = [&] {
        ++k;
        muovi_foglio(0, (100 + k % 40) * g + k % 3, (60 + k % 25) * g + scarto_verticale);
        x += angolo_riquadro_mostrato().x + angolo_riquadro_mostrato().x;
    };
    report(state, ratio_to_f(move, 41), 5);
    for (auto _ : state)
        move();
    benchmark::DoNotOptimize(x);
    azzera_attese_riquadro();
    modo_snap = 0;
    set_sheet_canvas(nullptr);
}
BENCHMARK(BM_WaitingCutFullDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

size_t heap_in_use() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// The open of the full document as the Open command does it, its paint included; the painter
// passes of an open, a zoom step and Zoom All.
void BM_OpenFullDocumentPainted(benchmark::State& state) {
    documents_answer_no();
    const std::string path = QDir::tempPath().toStdString() + "/quorvane_frame_bench.pn2";
    fill_full_document();
    copia.attrezzatura.clear();
    write_all_sections(0);
    TextList text;
    text.set_text(copia.attrezzatura.text());
    text.save_to_file(path);
    show_sheet(3, W, H);
    WindowPicture window(W, H);
    Screen screen(window.image);
    set_sheet_canvas(&window.canvas);
    int refused = 0;
    auto open = [&] {
        const RedrawBatch one_pass;
        refused += !carica_pn2(0, path);
    };
    auto open_and_paint = [&] {
        open();
        screen.show(window.canvas.rasterise());
    };
    std::uint64_t passes = painter_passes();
    open_and_paint();
    state.counters["passes_per_open"] = static_cast<double>(painter_passes() - passes);
    report(state, ratio_to_f(open_and_paint, 15, [] { copia.attrezzatura2.clear(); }), 20);
    passes = painter_passes();
    zoom_piu();
    state.counters["passes_per_zoom_step"] = static_cast<double>(painter_passes() - passes);
    passes = painter_passes();
    zoom_tutto();
    state.counters["passes_per_zoom_all"] = static_cast<double>(painter_passes() - passes);
    for (auto _ : state) {
        copia.attrezzatura2.clear();
        open_and_paint();
    }
    if (refused) state.SkipWithError("the document was refused");
    set_sheet_canvas(nullptr);
    QDir().remove(QString::fromStdString(path));
}
BENCHMARK(BM_OpenFullDocumentPainted)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HeapOverTenThousandTicks(benchmark::State& state) {
    load_circuit(1);
    Run run;
    for (int i = 0; i < 200; ++i) // fonts, texts and the list's room found once
        run.tick();
    const size_t before = heap_in_use();
    for (int i = 0; i < 10000; ++i)
        run.tick();
    state.counters["heap_growth_bytes"] = static_cast<double>(heap_in_use()) - static_cast<double>(before);
    for (auto _ : state)
        run.tick();
}
BENCHMARK(BM_HeapOverTenThousandTicks)->Unit(benchmark::kMicrosecond)->Iterations(10);

} // namespace
