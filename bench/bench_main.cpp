// One main for every benchmark: an offscreen application object (fonts, painting) under the C
// locale, then Google Benchmark. Benchmark files hold no main of their own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>

#include "app/frame_services.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LC_ALL", "C", 1);
    std::setlocale(LC_ALL, "C");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    // The loaders redraw and reset the run state through the services the program installs.
    install_layer_services();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
