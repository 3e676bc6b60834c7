// Reading documents: the full document, opened from its file as the Open command does (check
// pass, unsaved-changes check, reading, the redraw of the opened sheet), the same open without the
// redraw against F, and its lines read back one by one as the undo command does. Reports lines
// per document.
#include <QDir>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "document/clear.h"
#include "document/containers.h"
#include "document/load_services.h"
#include "document/open.h"
#include "document/reader.h"
#include "document/writer.h"
#include "drawing/sheet_canvas.h"
#include "full_document.h"
#include "model/store.h"
#include "window_picture.h"

namespace {

// The full document's file image.
std::string documento_pieno() {
    fill_full_document();
    copia.attrezzatura.clear();
    write_all_sections(0);
    return copia.attrezzatura.text();
}

void prepara() {
    reset_document_services();
    document_services().ask_to_save = [](bool) { return SaveAnswer::no; };
}

void BM_OpenFullDocument(benchmark::State& state) {
    // Open as the command does, up to the redraw of the opened sheet on the window's canvas.
    prepara();
    const std::string path = QDir::tempPath().toStdString() + "/quorvane_reader_bench.pn2";
    TextList testo;
    testo.set_text(documento_pieno());
    testo.save_to_file(path);
    show_sheet(3, 1600, 1000);
    WindowPicture window(1600, 1000);
    set_sheet_canvas(&window.canvas);
    const std::uint64_t before = window.canvas.generation();
    bool opened = true;
    for (auto _ : state) {
        copia.attrezzatura2.clear(); // as a changed document: the check asks, the answer is No
        opened = carica_pn2(0, path) && opened;
    }
    set_sheet_canvas(nullptr);
    if (!opened || window.canvas.generation() == before || cilindri[max_cilindri - 1].get_nome().empty())
        state.SkipWithError("the full document was not opened and drawn");
    state.counters["lines"] = testo.count();
    state.counters["bytes"] = static_cast<double>(testo.text().size());
    QDir().remove(QString::fromStdString(path));
}

void BM_ReadFullDocumentFile(benchmark::State& state) {
    // The open without its redraw: the file read, checked and read into the arrays, the document
    // before checked for changes and cleared. Against F in the same round.
    prepara();
    document_services().redraw_sheet = [] {};
    const std::string path = QDir::tempPath().toStdString() + "/quorvane_reader_file_bench.pn2";
    TextList testo;
    testo.set_text(documento_pieno());
    testo.save_to_file(path);
    show_sheet(3, 1600, 1034);
    bool opened = true;
    auto apri = [&] { opened = carica_pn2(0, path) && opened; };
    auto cambiato = [] { copia.attrezzatura2.clear(); }; // the check asks, the answer is No
    apri();
    const RatioToF r = ratio_to_f(apri, 21, cambiato);
    state.counters["ratio_to_F"] = r.ratio;
    state.counters["job_ms"] = r.job_ms;
    state.counters["F_ms"] = r.f_ms;
    for (auto _ : state) {
        cambiato();
        apri();
    }
    if (!opened || cilindri[max_cilindri - 1].get_nome().empty())
        state.SkipWithError("the full document was not read");
    QDir().remove(QString::fromStdString(path));
}

void BM_ReadFullDocumentLines(benchmark::State& state) {
    // The undo path: every line of the snapshot through the line reader.
    prepara();
    TextList testo;
    testo.set_text(documento_pieno());
    const auto& righe = testo.lines();
    for (auto _ : state) {
        prepara_caricamento();
        std::string tag;
        for (const std::string& riga : righe) {
            if (riga.find(',') == std::string::npos && !riga.empty() && riga[0] >= 'a' && riga[0] <= 'z')
                tag = riga;
            else
                read_line(riga, tag, DocumentFormat::pn2);
        }
        benchmark::DoNotOptimize(cilindri[1].get_nome());
    }
    state.counters["lines"] = testo.count();
    state.SetItemsProcessed(state.iterations() * testo.count());
}

} // namespace

BENCHMARK(BM_OpenFullDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFullDocumentFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFullDocumentLines)->Unit(benchmark::kMillisecond);
