// Start-up: the time from the start of the program's process to its first painted main window,
// against the same time of the least Qt Widgets program (an application object and an empty main
// window, shown and painted), the two started by turns in the same run. Both run offscreen on a
// screen of F's picture size. Target: 3 times the bare window's.
#include <QProcess>
#include <QTemporaryFile>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

// The offscreen platform's screen, as large as the sheet picture of the other benchmarks.
QString screen_config() {
    static QTemporaryFile* file = [] {
        auto* f = new QTemporaryFile;
        f->open();
        f->write(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": 1600, "height": 1034,)"
                 R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        f->flush();
        return f;
    }();
    return file->fileName();
}

// Milliseconds from the start of the process to its "painted", or a negative number.
double first_paint_ms(const char* program) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screen_config());
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const auto start = std::chrono::steady_clock::now();
    p.start(QString::fromUtf8(program), {});
    QByteArray out;
    while (!out.contains("painted") && p.waitForReadyRead(20000))
        out += p.readAllStandardOutput();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
    }
    return out.contains("painted") ? ms : -1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_StartUpToFirstPaint(benchmark::State& state) {
    std::vector<double> program, bare, ratios;
    first_paint_ms(QUORVANE_BARE_WINDOW); // the libraries in the page cache for both
    first_paint_ms(QUORVANE_STARTUP_PROBE);
    for (int round = 0; round < 11; ++round) {
        const double b1 = first_paint_ms(QUORVANE_BARE_WINDOW);
        const double p = first_paint_ms(QUORVANE_STARTUP_PROBE);
        const double b2 = first_paint_ms(QUORVANE_BARE_WINDOW);
        if (b1 < 0 || p < 0 || b2 < 0) {
            state.SkipWithError("a program did not paint");
            return;
        }
        program.push_back(p);
        bare.push_back((b1 + b2) / 2);
        ratios.push_back(p / ((b1 + b2) / 2));
    }
    state.counters["program_ms"] = median(program);
    state.counters["bare_window_ms"] = median(bare);
    state.counters["ratio_to_bare"] = median(ratios);
    std::sort(ratios.begin(), ratios.end());
    state.counters["p90_ratio"] = ratios[ratios.size() * 9 / 10];
    state.counters["target_ratio"] = 3;
    for (auto _ : state)
        benchmark::DoNotOptimize(first_paint_ms(QUORVANE_STARTUP_PROBE));
}
BENCHMARK(BM_StartUpToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
