// The network pass with a work cell full of robots that move on every tick. The circuit holds as
// many double-acting cylinders, each behind its own lever valve, as the line array can join
// (three lines each: 95 cylinders on 285 of the 300 lines); nineteen cartesian robots take five
// of them each, for the carriage, the column, the arm, the wrist and the jaws. The levers are
// thrown every tick and every cylinder runs at speed 10, so every rod changes on every pass and
// every axis makes a whole stroke, out on one pass and back on the next, carrying what rides on it.
//
// The lower bound is the least any pass can do for that: every corner of every moved box and
// every outline and axis point of every moved plate written once per tick through the record
// accessors, with no lookup, no carrying walk and no turn.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cell/robot_builders.h"
#include "cell/robot_updaters.h"
#include "document/load_services.h"
#include "document/open.h"
#include "elements/cell/robot_entries.h"
#include "model/store.h"
#include "platform/text_list.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "simulation/engine/network_pass.h"
#include "simulation/engine/run_steps.h"
#include "simulation/engine/step_counters.h"

namespace {

constexpr int robot_cella = 19;
constexpr int assi = 5;
const char* const lettere[assi] = {"X", "Z", "Y", "W", "G"};

std::string nome_asse(int robot, int asse) {
    return lettere[asse] + std::to_string(robot);
}

// Cylinder k behind its lever V<name>, laid out ten to a row.
std::string circuito() {
    std::string cil = "cilindri\r\n", val = "valvole\r\n", lin = "linee\r\n", seg = "segmenti\r\n",
                sor = "sorgenti\r\n";
    auto n = [](int v) { return std::to_string(v); };
    for (int k = 0; k < robot_cella * assi; ++k) {
        const std::string nome = nome_asse(k / assi, k % assi);
        const int ox = 22 * (k % 10), oy = 40 * (k / 10), l = 3 * k;
        cil += n(k + 1) + "," + nome + "," + n(58 + ox) + "," + n(10 + oy) +
               ",doppio,dentro,ori_des_vie_sotto,,,10,,,,zavorra,separatore_plc_Vostrel,,,,,,,\r\n";
        val += n(k + 1) + ",V" + nome + "," + n(60 + ox) + "," + n(30 + oy) +
               ",A,NO,ori_nor,LEVA,MOLLA,5,2,,,nome,nome\r\n";
        const std::string a = n(66 + ox) + "," + n(39 + oy) + "," + n(66 + ox) + "," + n(35 + oy);
        const std::string b = n(65 + ox) + "," + n(29 + oy) + "," + n(59 + ox) + "," + n(15 + oy);
        const std::string c = n(67 + ox) + "," + n(29 + oy) + "," + n(69 + ox) + "," + n(15 + oy);
        lin += n(l + 1) + "," + a + "," + a + ",solid,1\r\n";
        lin += n(l + 2) + "," + b + "," + n(59 + ox) + "," + n(15 + oy) + "," + n(65 + ox) + "," +
               n(29 + oy) + ",solid,1\r\n";
        lin += n(l + 3) + "," + c + "," + n(67 + ox) + "," + n(15 + oy) + "," + n(69 + ox) + "," +
               n(29 + oy) + ",solid,1\r\n";
        seg += n(l + 1) + ",2," + a + "\r\n";
        seg += n(l + 2) + ",4," + n(65 + ox) + "," + n(29 + oy) + "," + n(65 + ox) + "," + n(22 + oy) + "," +
               n(59 + ox) + "," + n(22 + oy) + "," + n(59 + ox) + "," + n(15 + oy) + "\r\n";
        seg += n(l + 3) + ",4," + n(67 + ox) + "," + n(29 + oy) + "," + n(67 + ox) + "," + n(20 + oy) + "," +
               n(69 + ox) + "," + n(20 + oy) + "," + n(69 + ox) + "," + n(15 + oy) + "\r\n";
        sor += n(k + 1) + "," + n(66 + ox) + "," + n(39 + oy) + ",ori_nor,aria,palla,1,0\r\n";
    }
    return cil + val + lin + seg + sor + "regione\r\nEuropa,,\r\n";
}

// The circuit opened as a document, the robots built and placed by the code the dialogs and the
// placement run, and the run's first tick prepared. False when something did not build.
bool cella_piena(bool con_robot = true) {
    ripristina_store_iniziale();
    reset_document_services();
    document_services().ask_to_save = [](bool) { return SaveAnswer::no; };
    imposta_livello_zoom(3);
    regione = "Europa";
    QTemporaryDir cartella;
    const std::string percorso = cartella.path().toStdString() + "/robots.pn2";
    TextList testo;
    testo.set_text(circuito());
    if (!testo.save_to_file(percorso) || !carica_pn2(0, percorso)) return false;
    for (int r = 0; con_robot && r < robot_cella; ++r) {
        VociRobotCartesiano v;
        v.nome = "R" + std::to_string(r);
        v.colore = "Red";
        v.corsa_braccio = "2";
        for (int a = 0; a < assi; ++a)
            v.attuatori.pos[static_cast<size_t>(a)] = nome_asse(r, a);
        if (esito_robot_cartesiano(v) != 0) return false;
        const int i = registra_robot_cartesiano(v);
        if (i == 0 || !costruisci_robot_cartesiano(i, scelte_di(v))) return false;
        aggiorna_robot_cartesiano(i, 80 + 320 * (r % 5), 400 + 400 * (r / 5), 0);
    }
    avvia_contatori_passi();
    prepara_esecuzione();
    return true;
}

void leve(const std::string& posizione) {
    for (int k = 1; k <= robot_cella * assi; ++k)
        valvole[static_cast<size_t>(k)].set_posizione(posizione);
}

// Passes with the levers thrown on each; with robots, every pass must find the first robot's
// carriage at the other end of its stroke.
void passi(benchmark::State& state, bool con_robot) {
    if (!cella_piena(con_robot)) {
        state.SkipWithError("the cell was not built");
        return;
    }
    simulazione_in_corso = 1;
    const cilindro3D& carrello = cilindri_3d[static_cast<size_t>(elenco_robot[1].get_parte_base_p())];
    const double partenza = carrello.get_vertice_9().get_x();
    bool fuori = false;
    long mosse = 0;
    for (auto _ : state) {
        fuori = !fuori;
        leve(fuori ? "SI" : "NO");
        segna_passi_senza_divisore();
        valuta_circuito();
        avanza_contatori_passi();
        if ((carrello.get_vertice_9().get_x() != partenza) == fuori) ++mosse;
    }
    simulazione_in_corso = 0;
    if (con_robot && mosse != static_cast<long>(state.iterations()))
        state.SkipWithError("the robots did not move on every pass");
}

void BM_NetworkPassRobots(benchmark::State& state) {
    passi(state, true);
    state.counters["robots"] = robot_cella;
}
BENCHMARK(BM_NetworkPassRobots)->Unit(benchmark::kMicrosecond);

// The same circuit and levers with an empty cell: what the robots add is the difference.
void BM_NetworkPassRobotsCircuitOnly(benchmark::State& state) {
    passi(state, false);
}
BENCHMARK(BM_NetworkPassRobotsCircuitOnly)->Unit(benchmark::kMicrosecond);

void BM_CellMotionLowerBound(benchmark::State& state) {
    if (!cella_piena()) {
        state.SkipWithError("the cell was not built");
        return;
    }
    // The moved boxes: every part but the fixed bases; the moved plates: every wrist plate.
    std::vector<int> scatole, piatti;
    for (int j = 1; j < max_cilindri_3d; ++j) {
        const cilindro3D& c = cilindri_3d[static_cast<size_t>(j)];
        if (!c.get_asse().empty() && c.get_tipo() != "cartesiano") scatole.push_back(j);
    }
    for (int k = 1; k < max_piastre; ++k)
        if (!piastre[static_cast<size_t>(k)].get_numero_moduli().empty()) piatti.push_back(k);
    double d = 16;
    for (auto _ : state) {
        d = -d;
        for (int j : scatole) {
            cilindro3D& c = cilindri_3d[static_cast<size_t>(j)];
            punto v[8];
            for (int k = 0; k < 8; ++k) {
                const punto p = c.get_vertice(9 + k);
                v[k] = punto(p.get_x() + d, p.get_y(), p.get_z());
            }
            c.set_vertici(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        }
        for (int k : piatti) {
            piastra& p = piastre[static_cast<size_t>(k)];
            for (int n = 0; n < 8; ++n) {
                const punto a = p.get_contorno_3(n), b = p.get_contorno_4(n);
                p.set_contorno_3(punto(a.get_x() + d, a.get_y(), a.get_z()), n);
                p.set_contorno_4(punto(b.get_x() + d, b.get_y(), b.get_z()), n);
            }
            const punto a = p.get_punto_4(), b = p.get_punto_5();
            p.set_punto_4(punto(a.get_x() + d, a.get_y(), a.get_z()));
            p.set_punto_5(punto(b.get_x() + d, b.get_y(), b.get_z()));
        }
        benchmark::DoNotOptimize(cilindri_3d.data());
    }
    state.counters["boxes"] = static_cast<double>(scatole.size());
    state.counters["plates"] = static_cast<double>(piatti.size());
}
BENCHMARK(BM_CellMotionLowerBound)->Unit(benchmark::kMicrosecond);

} // namespace
