// Save of the full document as the Save command does it for a document with a name: the
// serialisation, the file written whole beside the old one and renamed over it, the last-saved
// copy kept.
#include <QDir>
#include <QFileInfo>
#include <string>

#include <benchmark/benchmark.h>

#include "document/containers.h"
#include "document/load_services.h"
#include "document/save.h"
#include "full_document.h"

namespace {

void BM_SaveFullDocument(benchmark::State& state) {
    reset_document_services();
    fill_full_document();
    const std::string path = QDir::tempPath().toStdString() + "/quorvane_save_bench.pn2";
    copia.nome_attrezzatura = path;
    bool saved = true;
    for (auto _ : state)
        saved = salva_attrezzatura("") && saved;
    const QFileInfo file(QString::fromStdString(path));
    if (!saved || !file.exists()) state.SkipWithError("the full document was not saved");
    state.counters["bytes"] = static_cast<double>(file.size());
    QDir().remove(QString::fromStdString(path));
}
BENCHMARK(BM_SaveFullDocument)->Unit(benchmark::kMillisecond);

} // namespace
