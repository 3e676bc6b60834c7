// The one entry point of the benchmark executable; each benchmark file only registers benchmarks.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
