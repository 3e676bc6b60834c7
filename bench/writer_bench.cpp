// Serialising documents: the full document, and a small circuit for the ratio. Reports lines and bytes written per document.
#include <string>

#include <benchmark/benchmark.h>

#include "document/containers.h"
#include "document/writer.h"
#include "full_document.h"
#include "model/store.h"

namespace {
// Appending avoids a false -Wrestrict warning of GCC 12 on `"literal" + std::string`.
std::string named(const char* prefix, int i) {
    std::string s(prefix);
    s += std::to_string(i);
    return s;
}

void fill_to_capacity() {
    fill_full_document();
}

void fill_small() {
    ripristina_store_iniziale();
    for (int i = 1; i <= 10; ++i) {
        cilindri[static_cast<size_t>(i)].set_nome(named("A", i));
        cilindri[static_cast<size_t>(i)].set_tipo("doppio");
        valvole[static_cast<size_t>(i)].set_nome(named("V", i));
        valvole[static_cast<size_t>(i)].set_numero_vie(5);
        linee[static_cast<size_t>(i)].set_presente(1);
        linee[static_cast<size_t>(i)].set_tratto("solid"); // finished lines, as a document holds
        tracciati[static_cast<size_t>(i)].set_numero_vertici(4);
        giunzioni[static_cast<size_t>(i)].set_presente(1);
        logici[static_cast<size_t>(i)].set_presente(1);
        logici[static_cast<size_t>(i)].set_tipo("and");
    }
}

void write_document(benchmark::State& state) {
    annulla_disponibile = 0;
    scrivi_ripeti = 0;
    size_t lines = 0, bytes = 0;
    for (auto _ : state) {
        copia.attrezzatura.clear();
        write_all_sections(0);
        benchmark::DoNotOptimize(copia.attrezzatura.lines().data());
    }
    lines = static_cast<size_t>(copia.attrezzatura.count());
    for (const auto& l : copia.attrezzatura.lines())
        bytes += l.size() + 2;
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

void BM_WriteFullDocument(benchmark::State& state) {
    fill_to_capacity();
    write_document(state);
}

void BM_WriteSmallDocument(benchmark::State& state) {
    fill_small();
    write_document(state);
}

void BM_WriteFullDocumentText(benchmark::State& state) {
    // The file image as Save writes it: the lines plus CR LF.
    fill_to_capacity();
    copia.attrezzatura.clear();
    write_all_sections(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(copia.attrezzatura.text());
}
} // namespace

BENCHMARK(BM_WriteFullDocument)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteSmallDocument)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteFullDocumentText)->Unit(benchmark::kMicrosecond);
