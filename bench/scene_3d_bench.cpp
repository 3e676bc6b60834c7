// The 3D view of a cell with every part and plate slot in use, on the canvas the window uses, in
// the oblique view and the view from above at 3D zoom 0.5, 1 and 2, with the reference grid on.
// The scene draws the robot bases and the workpieces itself; the robots' other parts and plates
// go through the same part painters from the robot painter's place in the scene. A second cell
// is full of robots as their dialogs build them, placed on the plan and drawn by the robot
// painter. Each run also replays the same primitives straight on QPainter (redraw_reference.h),
// by turns with the scene, and reports the ratio of the two. A third cell holds every conveyor,
// feeder and unloading station slot, drawn by the devices' own painters.
#include <QImage>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "cell/projection.h"
#include "cell/device_geometry.h"
#include "cell/robot_builders.h"
#include "cell/robot_geometry.h"
#include "cell/robot_updaters.h"
#include "cell/scene_order.h"
#include "drawing/cell/device_painters.h"
#include "drawing/cell/part_painters.h"
#include "drawing/cell/robot_painter.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "elements/cell/robot_entries.h"
#include "model/cilindro.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/window_size.h"
#include "redraw_reference.h"
#include "sheet/globals.h"
#include "window_picture.h"

namespace {

constexpr int picture_width = 1600;
constexpr int picture_height = 1000;
constexpr int robots = 99;

cilindro3D box(double x, double y, double z, double dx, double dy, double dz, const std::string& name) {
    cilindro3D c;
    c.set_asse(name);
    metti_scatola(c, {x, x + dx, y, y + dy, z, z + dz});
    return c;
}

piastra plate(double x, double y, double z, double r, const std::string& name) {
    piastra p;
    p.set_numero_moduli(name);
    p.set_punto_riferimento(punto(x, y, z + 6));
    p.set_punto_4(punto(x, y, z));
    metti_contorno_ottagono(p, x, y, r, z + 6, z);
    return p;
}

// Where robot r stands on the plan: eleven columns, nine rows.
double plan_x(int r) {
    return 40 + ((r - 1) % 11) * 95.0;
}
double plan_y(int r) {
    return 20 + ((r - 1) / 11) * 90.0;
}

// The parts and plates each robot carries beyond its base, drawn the way its painter will.
std::vector<std::vector<int>> robot_parts, robot_plates;

void robot_stand_in(int r) {
    imposta_colore_parte_3d(elenco_robot[static_cast<size_t>(r)].get_colore());
    for (int p : robot_parts[static_cast<size_t>(r)])
        disegna_cilindro_3d(cilindri_3d[static_cast<size_t>(p)], "disegna");
    for (int p : robot_plates[static_cast<size_t>(r)])
        disegna_piastra(piastre[static_cast<size_t>(p)], "disegna");
}

void fill_cell() {
    ripristina_store_iniziale();
    robot_parts.assign(robots + 1, {});
    robot_plates.assign(robots + 1, {});
    const char* colours[] = {"Grigio", "Rosso", "Verde", "Blu", "Giallo", "Azzurro"};
    int part = 1, plate_slot = 1;
    for (int r = 1; r <= robots; ++r) {
        robot& b = elenco_robot[static_cast<size_t>(r)];
        b.set_nome("R" + std::to_string(r));
        b.set_colore(colours[r % 6]);
        const double x = plan_x(r), y = plan_y(r);
        if (r <= 49) {
            b.set_tipo("cartesiano");
            cilindro3D c = box(x, y, 0, 60, 40, 12, "base_" + std::to_string(r));
            c.set_tipo("cartesiano");
            c.set_valore_1(r);
            cilindri_3d[static_cast<size_t>(part)] = c;
            b.set_parte_base_f(part++);
        } else {
            b.set_tipo("cilindrico");
            piastra p = plate(x + 30, y + 20, 0, 28, "base_" + std::to_string(r));
            p.set_nome("cilindrico");
            p.set_valore_1(r);
            piastre[static_cast<size_t>(plate_slot)] = p;
            b.set_parte_base(plate_slot++);
        }
    }
    // A workpiece on every robot.
    for (int k = 1; k < max_pezzi; ++k) {
        pezzi[static_cast<size_t>(k)].set_nome(std::to_string(k) + "_albero");
        pezzi[static_cast<size_t>(k)].set_colore(colours[(k + 2) % 6]);
        pezzi[static_cast<size_t>(k)].set_indice_corpo(part);
        cilindri_3d[static_cast<size_t>(part++)] =
            box(plan_x(k) + 20, plan_y(k) + 10, 12, 16, 16, 16, "pezzo");
    }
    // Every other part and plate slot belongs to a robot's arm and wrist.
    for (int r = 1; part < max_cilindri_3d; r = r % robots + 1) {
        const double h = 28.0 + 22 * robot_parts[static_cast<size_t>(r)].size();
        cilindri_3d[static_cast<size_t>(part)] = box(plan_x(r) + 5, plan_y(r) + 5, h, 50, 12, 10, "braccio");
        robot_parts[static_cast<size_t>(r)].push_back(part++);
    }
    for (int r = 1; plate_slot < max_piastre; r = r % robots + 1) {
        const double h = 40.0 + 18 * robot_plates[static_cast<size_t>(r)].size();
        piastre[static_cast<size_t>(plate_slot)] = plate(plan_x(r) + 45, plan_y(r) + 10, h, 9, "polso");
        robot_plates[static_cast<size_t>(r)].push_back(plate_slot++);
    }
}

// As many robots as the part arrays hold, cartesian and cylindrical by turns, each built and
// placed as its dialog and the click build and place it, in a grid on the plan.
void fill_cell_with_robots() {
    ripristina_store_iniziale();
    passo_griglia = 8;
    const char* colours[] = {"Silver", "Red", "Lime", "Blue", "Yellow", "SkyBlue"};
    const char* cylindrical_sides[] = {"sin", "des", "dav", "die"};
    for (int n = 0;; ++n) {
        const bool cartesian = n % 2 == 0;
        if (cartesian ? !posto_per_robot_cartesiano() : !posto_per_robot_cilindrico()) break;
        const int x = 60 + (n % 8) * 200, y = 200 + (n / 8) * 200;
        if (cartesian) {
            VociRobotCartesiano v;
            v.nome = "R" + std::to_string(n);
            v.colore = colours[n % 6];
            v.base_X = n % 4 == 0;
            v.braccio_ava_sin = n % 8 < 4;
            const int r = registra_robot_cartesiano(v);
            if (r == 0 || !costruisci_robot_cartesiano(r, scelte_di(v))) break;
            aggiorna_robot_cartesiano(r, x, y, 0);
        } else {
            VociRobotCilindrico v;
            v.nome = "C" + std::to_string(n);
            v.colore = colours[n % 6];
            v.lato_braccio = cylindrical_sides[(n / 2) % 4];
            const int r = registra_robot_cilindrico(v);
            if (r == 0 || !costruisci_robot_cilindrico(r, scelte_di(v))) break;
            aggiorna_robot_cilindrico(r, x + 84, y - 84);
        }
    }
}

void show_cell(const char* direction, double factor) {
    vista_3d = 1;
    livello_zoom = 3;
    passo_griglia = 8;
    modulo_griglia = 32;
    scostamento_x = scostamento_y = 0;
    griglia_3d_visibile = 1;
    colore_sfondo_3d = Qt::black;
    colore_contrasto_3d = QColor(192, 192, 192);
    guarda_da(direction);
    fattore_zoom_3d = factor;
    set_stored_main_window_size({picture_width, picture_height + 34});
    ordina_parti_3d();
}

// A cell of transport only: every linear and rotary conveyor, feeder and unloading station slot in
// use, drawn by their own painters; the belts and tables stand at mid-stroke of a stepping drive.
void fill_transport() {
    ripristina_store_iniziale();
    const char* colours[] = {"Grigio", "Rosso", "Verde", "Blu", "Giallo", "Azzurro"};
    const char* letters[] = {"A", "B", "C", "D"};
    const char* ways[] = {"su", "giu", "destra", "sinistra"};
    int part = 1, plate_slot = 1;
    auto device_body = [&](double x, double y, double dx, double dy, const char* kind, int owner) {
        cilindro3D c = box(x, y, 0, dx, dy, 24, kind);
        c.set_tipo(kind);
        c.set_valore_1(owner);
        cilindri_3d[static_cast<size_t>(part)] = c;
        return part++;
    };
    for (int i = 1; i < max_trasportatori_lineari; ++i) {
        // Seven columns of conveyors four modules long, along x and along y by turns.
        const double x = 40 + ((i - 1) % 7) * 240.0, y = 20 + ((i - 1) / 7) * 130.0;
        const bool along_x = i % 2 == 0;
        traspo& t = trasportatori_lineari[static_cast<size_t>(i)];
        t.set_nome("T" + std::to_string(i));
        t.set_colore(colours[i % 6]);
        t.set_verso(i % 3 == 0 ? "sin_su" : "des_giu");
        t.set_moduli(4 * 7 * 8);
        t.set_nome_sensore("S" + std::to_string(i));
        t.set_posizione_sensore(1 + i % 4);
        const int b = device_body(x, y, along_x ? 224 : 56, along_x ? 56 : 224, "trasportatore", i);
        cilindro3D& body = cilindri_3d[static_cast<size_t>(b)];
        body.set_comando(along_x ? "P1_P4" : "P1_P2");
        body.set_faccia_base("M" + std::to_string(i));
        body.set_valore_2(i % 8);
        t.set_indice_corpo(b);
        cilindri[static_cast<size_t>(i)].set_nome("M" + std::to_string(i));
        cilindri[static_cast<size_t>(i)].set_avanzamento_stelo(i % 8);
        soglia_passi[static_cast<size_t>(i)] = 2;
    }
    for (int i = 1; i < max_trasportatori_rotativi; ++i) {
        traspo& t = trasportatori_rotativi[static_cast<size_t>(i)];
        t.set_nome("G" + std::to_string(i));
        t.set_colore(colours[(i + 1) % 6]);
        t.set_verso(i % 2 ? "orario" : "antiorario");
        t.set_indice_piastra(plate_slot);
        piastra& p = piastre[static_cast<size_t>(plate_slot)];
        p.set_numero_moduli(t.get_nome());
        p.set_nome("trasportatore");
        p.set_valore_1(i);
        p.set_lato(i % 2 ? "uno" : "due");
        p.set_senso(letters[i % 4]);
        p.set_dimensione_1(56);
        p.set_dimensione_2(40);
        p.set_descrizione_1("M" + std::to_string(i));
        p.set_valore_3(i % 8);
        costruisci_trasportatore_rotativo_3d(plate_slot++, 100 + ((i - 1) % 7) * 240,
                                             80 + ((i - 1) / 7) * 130);
    }
    for (int i = 1; i < max_alimentatori; ++i) {
        alimentatore& a = alimentatori[static_cast<size_t>(i)];
        a.set_nome("F" + std::to_string(i));
        a.set_colore(colours[(i + 2) % 6]);
        a.set_colore_pezzo(colours[(i + 3) % 6]);
        a.set_orientamento(ways[i % 4]);
        a.set_nome_attuatore("M" + std::to_string(i));
        a.set_indice_corpo(device_body(1700 + (i % 4) * 60.0, 20 + i * 18.0, 48, 48, "alimentatore", i));
    }
    for (int i = 1; i < max_scaricatori; ++i) {
        scaricatore& u = scaricatori[static_cast<size_t>(i)];
        u.set_colore(colours[(i + 4) % 6]);
        u.set_indice_corpo(device_body(-300 + (i % 4) * 60.0, 20 + i * 18.0, 48, 48, "scarico", i));
    }
}

void measure_scene(benchmark::State& state) {
    WindowPicture window(picture_width, picture_height);
    set_sheet_canvas(&window.canvas);
    ridisegna_circuito();

    QImage recorded_on(picture_width, picture_height, QImage::Format_RGB32);
    Canvas recorder(&recorded_on);
    recorder.set_recording(true);
    recorder.set_cut_outside(false);
    redraw_onto(recorder);
    recorder.end_paint();
    const ReferenceReplay reference(recorder.ops(), window.image.size());
    QImage replayed(picture_width, picture_height, QImage::Format_RGB32);
    const PairedTimes t =
        paired_median_ms([] { ridisegna_circuito(); }, [&] { reference.paint(replayed); }, 30);
    window.canvas.end_paint();
    const long long differing = differing_pixels(window.image, replayed);
    state.counters["pixels_differing"] = static_cast<double>(differing);
    state.counters["scene_ms"] = t.first_ms;
    state.counters["reference_ms"] = t.second_ms;
    state.counters["ratio_to_reference"] = t.first_ms / t.second_ms;
    state.counters["operations"] = static_cast<double>(recorder.ops().size());
    if (differing != 0) state.SkipWithError("the reference replay does not paint the scene's pixels");
    for (auto _ : state) {
        ridisegna_circuito();
        benchmark::DoNotOptimize(window.image.constBits());
    }
    set_sheet_canvas(nullptr);
    painter_cella() = {};
    vista_3d = 0;
    fattore_zoom_3d = 1.0;
    griglia_3d_visibile = 0;
}

const char* const directions[] = {"3d", "z_men"};
const double factors[] = {1, 0.5, 2};

void BM_Scene3D(benchmark::State& state) {
    fill_cell();
    show_cell(directions[state.range(0)], factors[state.range(1)]);
    painter_cella().robot = robot_stand_in;
    measure_scene(state);
}
BENCHMARK(BM_Scene3D)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

void BM_Scene3DRobots(benchmark::State& state) {
    fill_cell_with_robots();
    show_cell(directions[state.range(0)], factors[state.range(1)]);
    painter_cella().robot = disegna_robot_3d;
    int robots_drawn = 0;
    for (int r = 1; r < max_robot; ++r)
        robots_drawn += !elenco_robot[static_cast<size_t>(r)].get_nome().empty();
    state.counters["robots"] = robots_drawn;
    measure_scene(state);
}
BENCHMARK(BM_Scene3DRobots)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

void BM_Scene3DTransport(benchmark::State& state) {
    fill_transport();
    show_cell(directions[state.range(0)], factors[state.range(1)]);
    measure_scene(state);
}
BENCHMARK(BM_Scene3DTransport)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

} // namespace
