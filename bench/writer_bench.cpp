// Serialising documents: one with every circuit array filled to capacity, and a small circuit for
// the ratio. Reports lines and bytes written per document.
#include <string>

#include <benchmark/benchmark.h>

#include "document/containers.h"
#include "document/writer.h"
#include "model/store.h"

namespace {
// Appending avoids a false -Wrestrict warning of GCC 12 on `"literal" + std::string`.
std::string named(const char* prefix, int i) {
    std::string s(prefix);
    s += std::to_string(i);
    return s;
}

void label(labella& l, int x, int y) {
    l.set_presente(1);
    l.set_x(x);
    l.set_y(y);
    l.set_testo(named("Y", x));
    l.set_contenuto("nome");
}

void fill_to_capacity() {
    ripristina_store_iniziale();
    for (int i = 1; i < max_cilindri; ++i) {
        cilindro& c = cilindri[static_cast<size_t>(i)];
        c.set_nome(named("C", i));
        c.set_x(i % 200);
        c.set_y(i / 200);
        c.set_tipo(i % 3 == 0 ? "quadro" : "doppio");
        c.set_orientamento("ori_des_vie_sopra");
        c.set_primo_finecorsa(named("a", i));
        c.set_secondo_finecorsa(named("b", i));
        c.set_velocita(10);
        c.set_nome_sensore_1(named("s", i));
        c.set_tipo_sensori("elettrico");
        c.set_indirizzo_primo_finecorsa("I0.0");
        label(etichette_nome_cilindro[static_cast<size_t>(i)], i, 1);
        label(etichette_primo_finecorsa[static_cast<size_t>(i)], i, 2);
        label(etichette_secondo_finecorsa[static_cast<size_t>(i)], i, 3);
    }
    for (int i = 1; i < max_valvole; ++i) {
        valvola& v = valvole[static_cast<size_t>(i)];
        v.set_nome(named("V", i));
        v.set_x(i % 200);
        v.set_y(i / 200);
        v.set_tipo("A");
        v.set_posizione("NO");
        v.set_orientamento("ori_nor");
        v.set_comando_sinistro(i % 2 ? "ELETTRICO" : "PULSANTE");
        v.set_comando_destro("MOLLA");
        v.set_numero_vie(i % 2 ? 5 : 10);
        v.set_numero_posizioni(2);
        label(etichette_nome_valvola[static_cast<size_t>(i)], i, 4);
        label(etichette_primo_solenoide[static_cast<size_t>(i)], i, 5);
    }
    for (int i = 1; i < max_linee; ++i) {
        linee[static_cast<size_t>(i)].set_presente(1);
        linee[static_cast<size_t>(i)].set_tratto("solid");
        tracciato& t = tracciati[static_cast<size_t>(i)];
        t.set_numero_vertici(max_vertici);
        for (int v = 1; v <= max_vertici; ++v) {
            t.set_x(v, i + v / 2);
            t.set_y(v, i + (v + 1) / 2);
        }
    }
    for (int i = 1; i < max_sorgenti; ++i) {
        sorgenti[static_cast<size_t>(i)].set_presente(1);
        sorgenti[static_cast<size_t>(i)].set_polarita("aria");
        sorgenti[static_cast<size_t>(i)].set_orientamento("ori_nor");
        sorgenti[static_cast<size_t>(i)].set_forma("palla");
    }
    for (int i = 1; i < max_giunzioni; ++i) {
        giunzioni[static_cast<size_t>(i)].set_presente(1);
        giunzioni[static_cast<size_t>(i)].set_x(i);
    }
    for (int i = 1; i < max_testi; ++i) {
        labella& t = testi[static_cast<size_t>(i)];
        label(t, i, 9);
        t.set_testo(named("Free text number ", i));
        t.set_colore("Black");
        t.set_carattere_originale("Arial");
        t.set_stile("Normal");
        t.set_visibilita("due");
    }
    const char* kinds[] = {"and", "ton", "conta_su", "impulso", "addizione", "sequenziatore"};
    for (int i = 1; i < max_logici; ++i) {
        logico& l = logici[static_cast<size_t>(i)];
        l.set_presente(1);
        l.set_tipo(kinds[i % 6]);
        l.set_famiglia(i % 6 == 4 ? 5 : i % 6 == 2 ? 1 : 0);
        l.set_nome(named("L", i));
        l.set_orientamento("des");
        label(etichette_logici[static_cast<size_t>(i)], i, 6);
    }
    for (int i = 1; i < max_simboli; ++i) {
        simbolo& s = simboli[static_cast<size_t>(i)];
        s.set_presente(1);
        s.set_famiglia("PN");
        s.set_tipo(i % 2 ? "filtro" : "crox");
        s.set_orientamento("des");
        s.set_contatto_na_1("K1");
    }
}

void fill_small() {
    ripristina_store_iniziale();
    for (int i = 1; i <= 10; ++i) {
        cilindri[static_cast<size_t>(i)].set_nome(named("A", i));
        cilindri[static_cast<size_t>(i)].set_tipo("doppio");
        valvole[static_cast<size_t>(i)].set_nome(named("V", i));
        valvole[static_cast<size_t>(i)].set_numero_vie(5);
        linee[static_cast<size_t>(i)].set_presente(1);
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
