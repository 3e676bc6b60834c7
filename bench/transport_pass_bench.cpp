// The cell pass with a cell full of transport devices and workpieces: fourteen lines of a feeder,
// a belt of ten modules with a sensor and an unloading station, each feeder and belt driven by its
// own icon. Every pass the pushers reach an end of their stroke and every belt makes a step, so
// the feeders deliver whenever their mouths are free, every piece on the belts moves, the sensors
// switch and the stations take the pieces that reach them: about ninety pieces ride at once.
#include <benchmark/benchmark.h>

#include <string>

#include "cell/handover_links.h"
#include "cell/conveyor_cells.h"
#include "model/store.h"
#include "simulation/engine/cell_coupling.h"
#include "simulation/engine/cell_links.h"
#include "simulation/engine/cell_sensors.h"

namespace {

constexpr int linee_cella = 14;

void scatola(int j, const std::string& nome, double x, double y, double dx, double dy, const char* tipo) {
    cilindro3D& c = cilindri_3d[static_cast<size_t>(j)];
    c.set_vertici({x, y, 40}, {x, y - dy, 40}, {x + dx, y - dy, 40}, {x + dx, y, 40}, {x, y, 0},
                  {x, y - dy, 0}, {x + dx, y - dy, 0}, {x + dx, y, 0});
    c.set_asse(nome);
    c.set_tipo(tipo);
}

void icona(int k, const std::string& nome) {
    cilindro& c = cilindri[static_cast<size_t>(k)];
    c.set_nome(nome);
    c.set_tipo("icona");
    c.set_stato_pressione("carico_sin");
}

void sensore(int v, const std::string& nome) {
    valvola& s = valvole[static_cast<size_t>(v)];
    s.set_nome(nome);
    s.set_numero_vie(10);
    s.set_comando_sinistro("SENSORE");
    s.set_posizione("NO");
}

void cella_di_trasporto() {
    ripristina_store_iniziale();
    for (int i = 1; i <= linee_cella; ++i) {
        const std::string n = std::to_string(i);
        const double y = 100.0 * i;
        const int b = 3 * i - 2;
        icona(2 * i - 1, "F" + n);
        icona(2 * i, "B" + n);
        alimentatore& a = alimentatori[static_cast<size_t>(i)];
        a.set_nome("A" + n);
        a.set_indice_corpo(b);
        a.set_orientamento_pezzo("orizzo");
        a.set_colore_pezzo("rosso");
        scatola(b, "A" + n, 0, y, 56, 56, "alimentatore");
        cilindri_3d[static_cast<size_t>(b)].set_comando("x_piu");
        cilindri_3d[static_cast<size_t>(b)].set_valore_1(i);
        cilindri_3d[static_cast<size_t>(b)].set_faccia_base("F" + n);
        traspo& t = trasportatori_lineari[static_cast<size_t>(i)];
        t.set_nome("T" + n);
        t.set_indice_corpo(b + 1);
        t.set_verso("des_giu");
        t.set_orientamento("X");
        t.set_nome_sensore("S" + n);
        t.set_tipo_sensore("EL");
        t.set_posizione_sensore(5);
        scatola(b + 1, "T" + n, 56, y, 560, 56, "trasportatore");
        cilindri_3d[static_cast<size_t>(b + 1)].set_comando("P1_P4");
        cilindri_3d[static_cast<size_t>(b + 1)].set_valore_1(i);
        cilindri_3d[static_cast<size_t>(b + 1)].set_faccia_base("B" + n);
        scaricatore& u = scaricatori[static_cast<size_t>(i)];
        u.set_nome("U" + n);
        u.set_indice_corpo(b + 2);
        u.set_nome_sensore("US" + n);
        u.set_energia_sensore("EL");
        scatola(b + 2, "U" + n, 616, y, 56, 56, "scarico");
        sensore(2 * i - 1, "S" + n);
        sensore(2 * i, "US" + n);
    }
    collega_sensori_trasportatori_lineari();
    collega_sensori_scaricatori();
    collega_attuatori();
    collega_dispositivi_cella();
}

void BM_CellPassTransport(benchmark::State& state) {
    cella_di_trasporto();
    int corsa = 0;
    long pezzi_in_cella = 0;
    for (auto _ : state) {
        corsa = 7 - corsa;
        for (int i = 1; i <= linee_cella; ++i) {
            cilindri[static_cast<size_t>(2 * i - 1)].set_avanzamento_stelo(corsa);
            cilindri[static_cast<size_t>(2 * i)].set_avanzamento_stelo(corsa == 7 ? 1 : 2);
        }
        aggiorna_cella();
        for (int p = 1; p < max_pezzi; ++p)
            pezzi_in_cella += !pezzi[static_cast<size_t>(p)].get_nome().empty();
    }
    state.counters["pieces"] = static_cast<double>(pezzi_in_cella) / static_cast<double>(state.iterations());
    if (pezzi_in_cella == 0) state.SkipWithError("no piece was ever made");
    rimuovi_tutti_i_pezzi();
}
BENCHMARK(BM_CellPassTransport)->Unit(benchmark::kMicrosecond);

} // namespace
