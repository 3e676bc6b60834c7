// Reading documents: a document with every element array at capacity, opened from its file as the
// Open command does (check pass, unsaved-changes check, reading), and its lines read back one by
// one as the undo command does. Reports lines per document.
#include <QDir>
#include <string>

#include <benchmark/benchmark.h>

#include "document/clear.h"
#include "document/containers.h"
#include "document/load_services.h"
#include "document/open.h"
#include "document/reader.h"
#include "document/writer.h"
#include "model/store.h"

namespace {

std::string numerato(const char* prefisso, int i) {
    std::string s(prefisso);
    s += std::to_string(i);
    return s;
}

void etichetta(labella& l, int x, int y) {
    l.set_presente(1);
    l.set_x(x);
    l.set_y(y);
    l.set_testo(numerato("Y", x));
    l.set_contenuto("nome");
}

// Fills every 2D array and the PLC arrays to capacity and returns the document's file image.
std::string documento_pieno() {
    ripristina_store_iniziale();
    for (int i = 1; i < max_cilindri; ++i) {
        cilindro& c = cilindri[i];
        c.set_nome(numerato("C", i));
        c.set_x(i % 200);
        c.set_y(i / 200);
        c.set_tipo(i % 3 == 0 ? "quadro" : "doppio");
        c.set_orientamento("ori_des_vie_sopra");
        c.set_primo_finecorsa(numerato("a", i));
        c.set_velocita(10);
        c.set_nome_sensore_1(numerato("s", i));
        c.set_tipo_sensori("elettrico");
        etichetta(etichette_nome_cilindro[i], i, 1);
        etichetta(etichette_primo_finecorsa[i], i, 2);
    }
    for (int i = 1; i < max_valvole; ++i) {
        valvola& v = valvole[i];
        v.set_nome(numerato("V", i));
        v.set_x(i % 200);
        v.set_tipo("A");
        v.set_posizione("NO");
        v.set_orientamento("ori_nor");
        v.set_comando_sinistro(i % 2 ? "ELETTRICO" : "PULSANTE");
        v.set_numero_vie(i % 2 ? 5 : 10);
        v.set_numero_posizioni(2);
        etichetta(etichette_nome_valvola[i], i, 4);
        etichetta(etichette_primo_solenoide[i], i, 5);
    }
    for (int i = 1; i < max_linee; ++i) {
        linee[i].set_presente(1);
        linee[i].set_tratto("solid");
        tracciato& t = tracciati[i];
        t.set_numero_vertici(max_vertici);
        for (int v = 1; v <= max_vertici; ++v) {
            t.set_x(v, i + v / 2);
            t.set_y(v, i + (v + 1) / 2);
        }
    }
    for (int i = 1; i < max_sorgenti; ++i) {
        sorgenti[i].set_presente(1);
        sorgenti[i].set_polarita("aria");
        sorgenti[i].set_forma("palla");
    }
    for (int i = 1; i < max_giunzioni; ++i) {
        giunzioni[i].set_presente(1);
        giunzioni[i].set_x(i);
    }
    for (int i = 1; i < max_testi; ++i) {
        labella& t = testi[i];
        etichetta(t, i, 9);
        t.set_dimensione(12);
        t.set_colore("Black");
        t.set_carattere_originale("Arial");
        t.set_stile("Normal");
        t.set_visibilita("due");
    }
    const char* tipi[] = {"and", "ton", "conta_su", "impulso", "add", "sequenziatore"};
    for (int i = 1; i < max_logici; ++i) {
        logico& l = logici[i];
        l.set_presente(1);
        l.set_tipo(tipi[i % 6]);
        l.set_famiglia(i % 6 == 4 ? 5 : i % 6 == 2 ? 1 : 0);
        l.set_nome(numerato("L", i));
        l.set_orientamento("des");
        etichetta(etichette_logici[i], i, 6);
    }
    for (int i = 1; i < max_simboli; ++i) {
        simboli[i].set_presente(1);
        simboli[i].set_tipo(i % 2 ? "filtro" : "crox");
    }
    for (int i = 1; i < max_chiamate; ++i) {
        chiamate[i].set_presente(1);
        pulsanti[i].set_presente(1);
        pulsanti[i].set_nome(numerato("P", i));
        pulsanti[i].set_tipo("plc");
        lampade[i].set_presente(1);
        lampade[i].set_nome(numerato("H", i));
        lampade[i].set_tipo("plc");
    }
    for (int i = 1; i < max_programmi; ++i) {
        programmi[i].set_presente(1);
        programmi[i].set_nome(numerato("B", i));
    }
    copia.attrezzatura.clear();
    write_all_sections(0);
    return copia.attrezzatura.text();
}

void prepara() {
    reset_document_services();
    document_services().ask_to_save = [](bool) { return SaveAnswer::no; };
}

void BM_OpenFullDocument(benchmark::State& state) {
    prepara();
    const std::string path = QDir::tempPath().toStdString() + "/quorvane_reader_bench.pn2";
    TextList testo;
    testo.set_text(documento_pieno());
    testo.save_to_file(path);
    for (auto _ : state) {
        copia.attrezzatura2.clear(); // as a changed document: the check asks, the answer is No
        benchmark::DoNotOptimize(carica_pn2(0, path));
    }
    state.counters["lines"] = testo.count();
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
                read_pn2_line(riga, tag);
        }
        benchmark::DoNotOptimize(cilindri[1].get_nome());
    }
    state.counters["lines"] = testo.count();
    state.SetItemsProcessed(state.iterations() * testo.count());
}

} // namespace

BENCHMARK(BM_OpenFullDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFullDocumentLines)->Unit(benchmark::kMillisecond);
