// Frame time of the work cell, the whole program running offscreen as a user runs it: the main
// window made as at start-up, the Demo 3D examples opened through their menu items, every tick
// the window's own (Timer1Timer) with the clock moved 16 ms, followed by the paint the event loop
// runs. Each measure is a ratio to F (a copy of the sheet picture, see window_picture.h) in the
// same round, interleaved: the median over the rounds and its 90th percentile.
//   - each example's running tick in the 3D view and in the 2D view: 1.0 F, p90 1.5 F;
//   - the 3D view at rest (an example's cell open as a document): redraw and comparison 0.3 F,
//     nothing painted;
//   - a switch to the 3D view and back, and a 3D zoom step, in a running cell, each with the tick
//     that follows it: one painter pass, 4 F;
//   - the open of each example from its menu item with its first paint: 20 F;
//   - a cell of N cartesian robots whose column and arm are driven by levers thrown every tick: 20
//     robots 5 F, 37 (or as many as the part records hold) 8 F;
//   - the heap over 10,000 running ticks in the 3D view; the wake-ups a second at rest.
// Every tick reports the tiles it rasterised and whether the whole list was drawn.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

#include "app/forms.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/tick.h"
#include "app/view_switch.h"
#include "drawing/cell/gripper_painter.h"
#include "simulation/engine/cell_gripper.h"
#include "document/load_services.h"
#include "document/open.h"
#include "drawing/redraw.h"
#include "model/store.h"
#include "platform/clock.h"
#include "platform/forms/modal.h"
#include "platform/paths.h"
#include "sheet/globals.h"
#include "cell_robots.h"
#include "window_picture.h"

namespace {

constexpr int W = 1600, H = 1034;
const char* const cells[] = {"uno", "due", "tre", "quattro", "cinque", "sei"};

void copy_tree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QDir d(from);
    for (const QString& f : d.entryList(QDir::Files))
        QFile::copy(from + "/" + f, to + "/" + f);
    for (const QString& s : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copy_tree(from + "/" + s, to + "/" + s);
}

// The program, started once for every measure: a program folder of its own with the shipped
// data, the forms made and the main window shown at the size of F's picture.
class Program {
  public:
    static Program& get() {
        static Program* p = new Program;
        return *p;
    }
    std::string folder() const { return folder_.path().toStdString(); }

    // The window's tick with the clock moved on 16 ms, then the paint the event loop runs.
    void tick() {
        clock_ += 0.016;
        set_test_clock(clock_);
        Form1->Timer1Timer();
        const Canvas::RasterStats& s = Form1->image_canvas.last_rasterise();
        tiles_ += s.tiles_differing;
        whole_ += s.whole;
        ++ticks_;
        paint();
    }
    // What the event loop runs before the next tick: layouts and paints (the tick is called here
    // by hand, its timer kept still).
    void paint() {
        Form1->Timer1->stop();
        QApplication::processEvents();
        Form1->Timer1->stop();
    }
    void count_afresh() { tiles_ = whole_ = ticks_ = 0; }
    double tiles_per_tick() const { return ticks_ ? static_cast<double>(tiles_) / ticks_ : 0; }
    double whole_share() const { return ticks_ ? static_cast<double>(whole_) / ticks_ : 0; }
    void trigger(const std::string& item) {
        Form1->item(item)->trigger();
        paint();
    }
    // The sheet back to editing: the example closed.
    void close_example() {
        modal_.replies = {answer_no};
        Form1->Chiudi1Click();
        modal_.replies.clear();
        paint();
    }
    ModalRecorder& modal() { return modal_; }

    // The document of a cell of `n` robots, or "" when the part records do not hold them. The
    // cells are drawn the first time, by a program of their own: this one is started again after.
    std::string robot_cell(int n) {
        if (!robot_cells_made_) {
            robot_cells_made_ = true;
            distruggi_forme();
            QDir().mkpath(folder_.path() + "/robots");
            make_robot_cells(folder() + "/robots", QUORVANE_DATA);
            start();
        }
        return robot_cell_path(n);
    }

  private:
    Program() {
        copy_tree(QUORVANE_DATA, folder_.path());
        // The program lives until the process ends and is never destroyed (its forms would go
        // after the application object): its folder goes at exit instead.
        static std::string folder_at_exit = folder();
        std::atexit([] { std::filesystem::remove_all(folder_at_exit); });
        start();
    }
    void start() {
        set_program_folder(folder());
        // As the program's entry sets it: a gripper draws the piece it holds.
        cerca_pezzo_in_pinza_3d() = cerca_pezzo_in_pinza;
        if (clock_ == 0) clock_ = 1000;
        set_test_clock(clock_);
        crea_forme();
        Form1->resize(W, H);
        Form1->show();
        avvia_programma();
        tick();
        modal_.clear();
    }
    QTemporaryDir folder_;
    ModalRecorder modal_;
    double clock_ = 0;
    bool robot_cells_made_ = false;
    long long tiles_ = 0, whole_ = 0, ticks_ = 0;
};

void report(benchmark::State& state, const RatioToF& r, double target, double target_p90 = 0) {
    state.counters["ratio_to_F"] = r.ratio;
    state.counters["p90_F"] = r.p90;
    state.counters["target_F"] = target;
    if (target_p90 > 0) state.counters["target_p90_F"] = target_p90;
    state.counters["job_ms"] = r.job_ms;
    state.counters["F_ms"] = r.f_ms;
}

void report_tiles(benchmark::State& state, const Program& p) {
    state.counters["tiles_per_tick"] = p.tiles_per_tick();
    state.counters["whole_list_share"] = p.whole_share();
}

// Example k (0 to 5) playing from its menu item in the 2D (0) or 3D (1) view.
void open_example(int k, int view) {
    Program& p = Program::get();
    p.trigger(std::string(cells[k]) + (view ? "_3D" : "_2D"));
    for (int i = 0; i < 40; ++i)
        p.tick();
}

void BM_F(benchmark::State& state) {
    for (auto _ : state)
        copy_sheet_picture();
}
BENCHMARK(BM_F)->Unit(benchmark::kMicrosecond);

void BM_CellTick(benchmark::State& state) {
    Program& p = Program::get();
    open_example(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    p.count_afresh();
    report(state, ratio_to_f([&] { p.tick(); }, 241), 1.0, 1.5);
    report_tiles(state, p);
    for (auto _ : state)
        p.tick();
    p.close_example();
}
BENCHMARK(BM_CellTick)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 0}})->Unit(benchmark::kMicrosecond);

// The open of an example from its menu item with its first paint, from the sheet it closed to.
void BM_CellOpen(benchmark::State& state) {
    Program& p = Program::get();
    const std::string item = std::string(cells[state.range(0)]) + "_3D";
    std::uint64_t passes = painter_passes();
    p.trigger(item);
    state.counters["passes_per_open"] = static_cast<double>(painter_passes() - passes);
    report(state, ratio_to_f([&] { p.trigger(item); }, 15, [&] { p.close_example(); }), 20);
    for (auto _ : state) {
        state.PauseTiming();
        p.close_example();
        state.ResumeTiming();
        p.trigger(item);
    }
    p.close_example();
}
BENCHMARK(BM_CellOpen)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(3);

// An example's cell open as a document, in the 3D view, not running.
void open_at_rest(int k) {
    Program& p = Program::get();
    p.modal().replies = {answer_no};
    const RedrawBatch one_pass;
    carica_da_percorso(join_path(join_path(p.folder(), "D3"), std::to_string(k + 1) + ".pn2"));
    p.modal().replies.clear();
}

void BM_CellAtRest(benchmark::State& state) {
    Program& p = Program::get();
    open_at_rest(static_cast<int>(state.range(0)));
    Form1->Pan_3DClick();
    for (int i = 0; i < 5; ++i)
        p.tick();
    // At rest the tick draws nothing; a redraw then finds nothing changed.
    int paints = 0;
    auto redraw = [&] {
        ridisegna_circuito();
        const QRegion r = Form1->image_canvas.rasterise();
        paints += !r.isEmpty();
        Form1->PaintBox1->show_changes(r);
        p.paint();
    };
    report(state, ratio_to_f(redraw, 61), 0.3);
    state.counters["paints"] = paints;
    for (auto _ : state)
        redraw();
    Form1->Pan_2DClick();
    p.tick();
}
BENCHMARK(BM_CellAtRest)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// The switch each way and a 3D zoom step, each with the tick that follows it, on an example's
// cell open as a document and running (an example's own playback keeps the view).
void BM_CellSwitch(benchmark::State& state) {
    Program& p = Program::get();
    open_at_rest(static_cast<int>(state.range(0)));
    p.tick();
    p.modal().clear();
    Form1->b_simClick();
    for (int i = 0; i < 20; ++i)
        p.tick();
    state.counters["running"] = simulazione_in_corso == 1;
    if (simulazione_in_corso != 1) {
        // Measured at rest then; the label says why the run did not start.
        std::string shown = "not running:";
        for (const ModalRecord& r : p.modal().records)
            shown += " message " + std::to_string(r.number);
        state.SetLabel(shown);
    }
    auto to_3d = [&] {
        Form1->Pan_3DClick();
        p.paint();
        p.tick();
    };
    auto to_2d = [&] {
        Form1->Pan_2DClick();
        p.paint();
        p.tick();
    };
    std::uint64_t passes = painter_passes();
    to_3d();
    state.counters["passes_to_3D"] = static_cast<double>(painter_passes() - passes);
    passes = painter_passes();
    to_2d();
    state.counters["passes_to_2D"] = static_cast<double>(painter_passes() - passes);
    const RatioToF in = ratio_to_f(to_3d, 21, to_2d);
    const RatioToF out = ratio_to_f(to_2d, 21, to_3d);
    state.counters["to_3D_F"] = in.ratio;
    state.counters["to_3D_p90_F"] = in.p90;
    state.counters["to_2D_F"] = out.ratio;
    state.counters["to_2D_p90_F"] = out.p90;
    state.counters["target_F"] = 4;
    // A 3D zoom step, in and out by turns.
    to_3d();
    int k = 0;
    auto zoom_step = [&] {
        if (k++ % 2)
            Form1->b_zoom_menoClick();
        else
            Form1->b_zoom_piuClick();
        p.paint();
        p.tick();
    };
    passes = painter_passes();
    zoom_step();
    state.counters["passes_per_zoom_step"] = static_cast<double>(painter_passes() - passes);
    const RatioToF z = ratio_to_f(zoom_step, 21);
    state.counters["zoom_step_F"] = z.ratio;
    state.counters["zoom_step_p90_F"] = z.p90;
    for (auto _ : state) {
        to_2d();
        to_3d();
    }
    to_2d();
    if (simulazione_in_corso == 1) Form1->b_simClick(); // stop
    p.tick();
}
BENCHMARK(BM_CellSwitch)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(2);

// A cell of N cartesian robots, every axis driven by a lever thrown every tick, running in the
// 3D view.
void BM_CellRobots(benchmark::State& state) {
    Program& p = Program::get();
    const int wanted = static_cast<int>(state.range(0));
    const std::string path = p.robot_cell(wanted);
    if (path.empty()) {
        state.SkipWithError("no robot cell of that size");
        return;
    }
    p.modal().replies = {answer_no};
    {
        const RedrawBatch one_pass;
        carica_da_percorso(path);
    }
    p.modal().replies.clear();
    Form1->Pan_3DClick();
    p.tick();
    p.modal().clear();
    Form1->b_simClick();
    if (simulazione_in_corso != 1) {
        std::string shown = "the run did not start:";
        for (const ModalRecord& r : p.modal().records)
            shown += " " + std::to_string(r.number) + " " + r.text;
        state.SkipWithError(shown.c_str());
        Form1->Pan_2DClick();
        return;
    }
    std::vector<int> levers;
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        if (!v.get_nome().empty() && v.get_comando_sinistro() == "LEVA") levers.push_back(i);
    }
    int robots = 0;
    for (int r = 1; r < max_robot; ++r)
        robots += !elenco_robot[static_cast<size_t>(r)].get_nome().empty();
    bool thrown = false;
    auto tick = [&] {
        thrown = !thrown;
        for (int v : levers)
            valvole[static_cast<size_t>(v)].set_posizione(thrown ? "SI" : "NO");
        p.tick();
    };
    for (int i = 0; i < 30; ++i)
        tick();
    p.count_afresh();
    const double target = robots >= 37 ? 8 : robots >= 20 ? 5 : 0;
    report(state, ratio_to_f(tick, 61), target);
    report_tiles(state, p);
    state.counters["robots"] = robots;
    state.counters["levers"] = static_cast<double>(levers.size());
    state.counters["running"] = simulazione_in_corso == 1;
    for (auto _ : state)
        tick();
    Form1->b_simClick(); // stop
    p.tick();
    Form1->Pan_2DClick();
    p.tick();
}
BENCHMARK(BM_CellRobots)->Arg(5)->Arg(10)->Arg(20)->Arg(37)->Arg(40)->Unit(benchmark::kMillisecond);

size_t heap_in_use() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

void BM_CellHeapOverTenThousandTicks(benchmark::State& state) {
    Program& p = Program::get();
    open_example(4, 1);
    for (int i = 0; i < 300; ++i)
        p.tick();
    const size_t before = heap_in_use();
    for (int i = 0; i < 10000; ++i)
        p.tick();
    state.counters["heap_growth_bytes"] = static_cast<double>(heap_in_use()) - static_cast<double>(before);
    for (auto _ : state)
        p.tick();
    p.close_example();
}
BENCHMARK(BM_CellHeapOverTenThousandTicks)->Unit(benchmark::kMicrosecond)->Iterations(10);

// At rest in the 3D view, with the real clock and event loop for three seconds: the ticks that
// ran, a second.
void BM_CellWakeUpsAtRest(benchmark::State& state) {
    Program& p = Program::get();
    open_at_rest(0);
    Form1->Pan_3DClick();
    p.tick();
    clear_test_clock();
    int ticks = 0;
    const QMetaObject::Connection c = QObject::connect(Form1->Timer1, &QTimer::timeout, [&] { ++ticks; });
    riposa_tick();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    QObject::disconnect(c);
    state.counters["wake_ups_a_second"] = ticks / (t.elapsed() / 1000.0);
    state.counters["target"] = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(ticks);
    Form1->Pan_2DClick();
    p.tick();
}
BENCHMARK(BM_CellWakeUpsAtRest)->Iterations(1);

} // namespace
