// The redraw of a typical teaching circuit (about fifty elements) at each zoom level on the canvas
// the window uses, its list drawn whole, as during a run (no grid), checked pixel for pixel against
// the reference replay of its primitives, with the ratio of the two from the same run.
#include <QImage>
#include <benchmark/benchmark.h>

#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "full_document.h"
#include "platform/canvas.h"
#include "redraw_reference.h"
#include "sheet/globals.h"
#include "window_picture.h"

namespace {

constexpr int picture_width = 1600;
constexpr int picture_height = 1000;

void BM_RedrawTypicalCircuit(benchmark::State& state) {
    fill_typical_circuit();
    show_sheet(static_cast<int>(state.range(0)), picture_width, picture_height);
    simulazione_in_corso = 1;
    WindowPicture window(picture_width, picture_height);
    set_sheet_canvas(&window.canvas);
    ridisegna_circuito();

    QImage recorded_on(picture_width, picture_height, QImage::Format_RGB32);
    Canvas recorder(&recorded_on);
    recorder.set_recording(true);
    recorder.set_cut_outside(false); // every primitive of the sheet: the reference drops its own
    redraw_onto(recorder);
    recorder.end_paint();
    const ReferenceReplay reference(recorder.ops(), window.image.size());
    QImage replayed(picture_width, picture_height, QImage::Format_RGB32);
    auto whole_redraw = [&] {
        window.canvas.drop_display_list();
        ridisegna_circuito();
        window.canvas.rasterise();
    };
    const PairedTimes t = paired_median_ms(whole_redraw, [&] { reference.paint(replayed); }, 40);
    window.canvas.end_paint();
    const long long differing = differing_pixels(window.image, replayed);
    state.counters["pixels_differing"] = static_cast<double>(differing);
    state.counters["redraw_ms"] = t.first_ms;
    state.counters["reference_ms"] = t.second_ms;
    state.counters["ratio_to_reference"] = t.first_ms / t.second_ms;
    state.counters["operations"] = static_cast<double>(recorder.ops().size());
    if (differing != 0) {
        state.SkipWithError("the reference replay does not paint the redraw's pixels");
        set_sheet_canvas(nullptr);
        simulazione_in_corso = 0;
        return;
    }
    for (auto _ : state) {
        whole_redraw();
        benchmark::DoNotOptimize(window.image.constBits());
    }
    set_sheet_canvas(nullptr);
    simulazione_in_corso = 0;
}
BENCHMARK(BM_RedrawTypicalCircuit)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

} // namespace
