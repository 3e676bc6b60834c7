// Whole-sheet redraws on the canvas the window uses, its list drawn whole (as after an open or a
// zoom step): the truly full document (every drawable array full, 49-vertex lines, every kind of
// label) at each zoom level, a sheet of every actuator slot in use and a sheet full of
// three-position valves. Each run also replays the same primitives straight on QPainter (see
// redraw_reference.h), by turns with the redraw, and reports the ratio of the two (target 1.5).
#include <QImage>
#include <algorithm>
#include <benchmark/benchmark.h>

#include "actuator_sheet.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "full_document.h"
#include "platform/canvas.h"
#include "redraw_reference.h"
#include "sheet_fixture.h"
#include "window_picture.h"

namespace {

constexpr int picture_width = 1600;
constexpr int picture_height = 1000;

// The primitives one redraw of the current sheet sends to a canvas of the picture's size.
std::vector<CanvasOp> recorded_redraw() {
    QImage image(picture_width, picture_height, QImage::Format_RGB32);
    Canvas recorder(&image);
    recorder.set_recording(true);
    recorder.set_cut_outside(false); // every primitive of the sheet: the reference drops its own
    redraw_onto(recorder);
    recorder.end_paint();
    return recorder.ops();
}

size_t texts_of(const std::vector<CanvasOp>& ops) {
    return static_cast<size_t>(
        std::count_if(ops.begin(), ops.end(), [](const CanvasOp& op) { return op.kind == CanvasOp::text_out; }));
}

// The redraw with its whole list rasterised.
void whole_redraw(Canvas& c) {
    c.drop_display_list();
    ridisegna_circuito();
    c.rasterise();
}

void redraw_again_and_again(benchmark::State& state, void (*fill)()) {
    fill();
    show_sheet(static_cast<int>(state.range(0)), picture_width, picture_height);
    WindowPicture window(picture_width, picture_height);
    set_sheet_canvas(&window.canvas);
    ridisegna_circuito(); // the first pass removes nothing: every line is sound

    const std::vector<CanvasOp> ops = recorded_redraw();
    const ReferenceReplay reference(ops, window.image.size());
    QImage replayed(picture_width, picture_height, QImage::Format_RGB32);
    const PairedTimes t = paired_median_ms([&] { whole_redraw(window.canvas); }, [&] { reference.paint(replayed); });
    window.canvas.end_paint();
    state.counters["pixels_differing"] = static_cast<double>(differing_pixels(window.image, replayed));
    state.counters["redraw_ms"] = t.first_ms;
    state.counters["reference_ms"] = t.second_ms;
    state.counters["ratio_to_reference"] = t.first_ms / t.second_ms;
    state.counters["texts"] = static_cast<double>(texts_of(ops));
    state.counters["texts_in_picture"] = static_cast<double>(reference.texts());

    for (auto _ : state) {
        whole_redraw(window.canvas);
        benchmark::DoNotOptimize(window.image.constBits());
    }
    set_sheet_canvas(nullptr);
}

void replay_again_and_again(benchmark::State& state, void (*fill)()) {
    fill();
    show_sheet(static_cast<int>(state.range(0)), picture_width, picture_height);
    const std::vector<CanvasOp> ops = recorded_redraw();
    const ReferenceReplay reference(ops, QSize(picture_width, picture_height));
    QImage image(picture_width, picture_height, QImage::Format_RGB32);
    for (auto _ : state) {
        reference.paint(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["operations"] = static_cast<double>(ops.size());
    state.counters["steps_in_picture"] = static_cast<double>(reference.steps());
}

void BM_Redraw(benchmark::State& state) {
    redraw_again_and_again(state, fill_full_document);
}
BENCHMARK(BM_Redraw)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

// Every actuator slot in use: cylinders in every orientation and rod position with sensors and
// labels, coils, solenoids, lamps, motors and icons.
void BM_RedrawActuators(benchmark::State& state) {
    redraw_again_and_again(state, riempi_foglio_attuatori_pieno);
}
BENCHMARK(BM_RedrawActuators)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

// Every valve slot a three-position valve: box, paths, centre patterns, ports, labels and
// actuators of every kind.
void BM_RedrawThreePositionValves(benchmark::State& state) {
    redraw_again_and_again(state, riempi_foglio_pieno_tre_posizioni);
}
BENCHMARK(BM_RedrawThreePositionValves)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

// The references alone: the primitives replayed straight on QPainter.
void BM_RedrawReplayOnQPainter(benchmark::State& state) {
    replay_again_and_again(state, fill_full_document);
}
BENCHMARK(BM_RedrawReplayOnQPainter)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

void BM_RedrawActuatorsReplayOnQPainter(benchmark::State& state) {
    replay_again_and_again(state, riempi_foglio_attuatori_pieno);
}
BENCHMARK(BM_RedrawActuatorsReplayOnQPainter)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

} // namespace
