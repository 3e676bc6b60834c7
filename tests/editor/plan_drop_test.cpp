// Dragging a device of the work cell across the plan with the mouse and dropping it on the grid:
// every part of it moves by the frame's travel, and one Undo puts it back.
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cell/cell_numbers.h"
#include "cell/device_geometry.h"
#include "cell/projection.h"
#include "cell/robot_builders.h"
#include "cell/robot_updaters.h"
#include "document/undo.h"
#include "drawing/drawing_state.h"
#include "editor/cell_placement.h"
#include "editor/edit_commands.h"
#include "editor/editor_services.h"
#include "editor/new_element_landing.h"
#include "editor/picking_records.h"
#include "editor/plan_drag.h"
#include "editor/plan_hits.h"
#include "editor/sheet_move.h"
#include "editor/sheet_press.h"
#include "editor_fixture.h"
#include "model/store.h"
#include "platform/shift_state.h"
#include "platform/window_size.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "test_support.h"

namespace {

// A cartesian robot in slot 1 with a two-module base, its base's corner on a module.
robot& robot_cartesiano() {
    robot& r = elenco_robot[1];
    r.set_nome("R");
    r.set_tipo("cartesiano");
    r.set_corsa_base(112);
    r.set_lunghezza_braccio(168);
    scelte_robot_cartesiano s;
    s.moduli_base = 2;
    EXPECT_TRUE(costruisci_robot_cartesiano(1, s));
    aggiorna_robot_cartesiano(1, 142, 148, 0);
    return r;
}
// A cylindrical robot in slot 2, its arm to the right; it stands by its centre.
robot& robot_cilindrico() {
    robot& r = elenco_robot[2];
    r.set_nome("C");
    r.set_tipo("cilindrico");
    r.set_lunghezza_braccio(168);
    r.set_allineamento_braccio("des");
    scelte_robot_cilindrico s;
    s.lato_braccio = "des";
    EXPECT_TRUE(costruisci_robot_cilindrico(2, s));
    aggiorna_robot_cilindrico(2, 226, 120);
    return r;
}

class PlanDrop : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        vista_3d = 1;
        modo_snap = 1; // the 3D view's placement grid
        guarda_da("z_men");
        fattore_zoom_3d = 1.0;
    }
    void TearDown() override {
        modo_snap = 0;
        guarda_da("3d");
        fattore_zoom_3d = 1.0;
        mostra_linee_trascinamento = 0;
        set_stored_main_window_size(finestra_);
        EditorTest::TearDown();
    }
    // The cases that measure against the window's size fix it.
    void finestra(QSize dimensione) { set_stored_main_window_size(dimensione); }
    // Press at a cell point (paint-box pixels: 250 and 264 further), move by (dx, dy), release.
    static void trascina(int x, int y, int dx, int dy, std::uint8_t tasto = ss_left) {
        const int X = x + 250, Y = y + 264;
        premi_foglio(tasto, X, Y);
        muovi_foglio(tasto, X + dx / 2, Y + dy / 2);
        muovi_foglio(tasto, X + dx, Y + dy);
        rilascia_foglio(0, X + dx, Y + dy);
    }
    // Every box corner P9..P16 of the parts in `slots`.
    static std::vector<punto> angoli(const std::vector<int>& parti) {
        std::vector<punto> v;
        for (int s : parti)
            for (int k = 9; k <= 16; ++k)
                v.push_back(cilindri_3d[static_cast<size_t>(s)].get_vertice(k));
        return v;
    }
    static void expect_spostati(const std::vector<punto>& prima, const std::vector<punto>& dopo, int dx,
                                int dy) {
        ASSERT_EQ(prima.size(), dopo.size());
        for (size_t i = 0; i < prima.size(); ++i) {
            EXPECT_NEAR(dopo[i].get_x(), prima[i].get_x() + dx, 1e-9) << "corner " << i;
            EXPECT_NEAR(dopo[i].get_y(), prima[i].get_y() + dy, 1e-9) << "corner " << i;
            EXPECT_NEAR(dopo[i].get_z(), prima[i].get_z(), 1e-9) << "corner " << i;
        }
    }

  private:
    QSize finestra_ = main_window_size();
};

// Devices stand on the screen's grid lines: the plan is drawn from (250, 300), so their cell
// corners lie 30 and 36 pixels past a module.
TEST_F(PlanDrop, FeederFollowsTheFrameByWholeModules) {
    cilindro3D& c = cilindri_3d[7];
    c.set_asse("F1");
    c.set_posizione(56, 56, 40);
    c.set_vertici(punto(142, 92, 40), punto(142, 36, 40), punto(198, 36, 40), punto(198, 92, 40),
                  punto(142, 92, 0), punto(142, 36, 0), punto(198, 36, 0), punto(198, 92, 0));
    c.set_punto_riferimento(punto(142, 92, 0));
    alimentatori[1].set_nome("F1");
    alimentatori[1].set_indice_corpo(7);
    const std::vector<punto> prima = angoli({7});
    trascina(152, 102, 56, 112);
    expect_spostati(prima, angoli({7}), 56, 112);
    EXPECT_EQ(alimentatore_in_movimento, 0);
    EXPECT_EQ(alimentatori[1].get_selezionato(), 0);
    // A release where the press was moves nothing.
    trascina(208, 214, 0, 0);
    expect_spostati(prima, angoli({7}), 56, 112);
}

// 3D zoom factor, and where the device is grabbed as a fraction of its side
using GuidePlanParam = std::pair<double, double>;

class PlanDropGuides : public PlanDrop, public ::testing::WithParamInterface<GuidePlanParam> {};

// While a device is dragged the red guides mark the frame where the window shows it, on the
// module the device lands on, at every zoom: its left and top edges when it was grabbed in its
// upper left, its right and bottom ones when in its lower right. Each move carries the frame a
// different way, so guides a move behind show.
TEST_P(PlanDropGuides, TheGuidesMarkTheFramesEdgesAtEveryZoom) {
    const auto [fattore, presa] = GetParam();
    finestra({1000, 700});
    mostra_linee_trascinamento = 1;
    canvas.set_recording(true);
    fattore_zoom_3d = fattore;
    cilindri_3d[7].set_posizione(56, 56, 40);
    sposta_parte_cilindro3d(7, 142, 92);
    alimentatori[1].set_nome("F1");
    alimentatori[1].set_indice_corpo(7);
    const punto m = punto_sullo_schermo(punto(142 + 56 * presa, 36 + 56 * presa, 0));
    const int X = static_cast<int>(std::lround(m.get_x()));
    const int Y = static_cast<int>(std::lround(m.get_y())) + scarto_verticale;
    premi_foglio(ss_left, X, Y);
    ASSERT_EQ(alimentatore_in_movimento, 1);
    for (const QPoint& passo : {QPoint(20, 30), QPoint(90, 50)}) {
        canvas.clear_ops();
        muovi_foglio(ss_left, X + passo.x(), Y + passo.y());
    }
    std::vector<std::pair<QPoint, QPoint>> linee;
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == CanvasOp::line_to && op.pen.colour == colore_attivo)
            linee.push_back({op.points[0], op.points[1]});
    ASSERT_EQ(linee.size(), 2u);
    const auto [sinistra, alto] = angolo_riquadro_mostrato();
    const int destra = sinistra + riquadro_selezione_larghezza - 1;
    const int basso = alto + riquadro_selezione_altezza - 1;
    const int y = presa < 0.5 ? alto : basso, x = presa < 0.5 ? sinistra : destra;
    const MainWindowGeometry g = main_window_geometry();
    EXPECT_EQ(linee[0], std::make_pair(QPoint(0, y), QPoint(g.width, y)));
    EXPECT_EQ(linee[1], std::make_pair(QPoint(x, 0), QPoint(x, g.height)));
    rilascia_foglio(0, X + 90, Y + 50);
}

std::string nome_fattore(double fattore) {
    std::string s = std::to_string(static_cast<int>(std::lround(fattore * 100)));
    return "factor_" + s;
}

INSTANTIATE_TEST_SUITE_P(ByZoom, PlanDropGuides,
                         ::testing::Values(GuidePlanParam{1.0, 0.2}, GuidePlanParam{1.0, 0.8},
                                           GuidePlanParam{0.5, 0.2}, GuidePlanParam{1.5, 0.8},
                                           GuidePlanParam{2.0, 0.2}),
                         [](const ::testing::TestParamInfo<GuidePlanParam>& i) {
                             return nome_fattore(i.param.first) + "_grabbed_at_" +
                                    std::to_string(static_cast<int>(std::lround(i.param.second * 10)));
                         });

TEST_F(PlanDrop, RobotsMoveWithAllTheirPartsAndOneUndoPutsThemBack) {
    const robot& r = robot_cartesiano();
    const std::vector<int> parti = {r.get_parte_base_f(),  r.get_parte_base_p(),  r.get_parte_montante(),
                                    r.get_parte_braccio(), r.get_parte_polso_p(), r.get_parte_zeppa(),
                                    r.get_parte_pinza_1(), r.get_parte_pinza_2()};
    const std::vector<punto> prima = angoli(parti);
    const punto base = cilindri_3d[static_cast<size_t>(r.get_parte_base_f())].get_punto_riferimento();
    // On the base (its box lies a module past its anchor, as the press meets it), then 112 to
    // the right and 56 down.
    trascina(static_cast<int>(base.get_x()) + 10, static_cast<int>(base.get_y()) + 10, 112, 56);
    expect_spostati(prima, angoli(parti), 112, 56);
    EXPECT_EQ(robot_cartesiano_in_movimento, 0);
    ripristina_undo();
    expect_spostati(prima, angoli(parti), 0, 0);
}

TEST_F(PlanDrop, RightPressOnARobotAsksForItsEditorWithoutMovingIt) {
    const robot& r = robot_cilindrico();
    const std::vector<int> parti = {r.get_parte_montante(), r.get_parte_braccio()};
    const std::vector<punto> prima = angoli(parti);
    // The arm lies right of the base centre.
    trascina(260, 160, 56, 0, ss_right);
    EXPECT_EQ(modifica_robot_cilindrico.attiva, 1);
    EXPECT_EQ(modifica_robot_cilindrico.indice, 2);
    expect_spostati(prima, angoli(parti), 0, 0);
    // The left press drags it, base plate and all.
    trascina(260, 160, 56, -56);
    expect_spostati(prima, angoli(parti), 56, -56);
    EXPECT_NEAR(piastre[static_cast<size_t>(r.get_parte_base())].get_punto_4().get_x(), 226 + 56, 1e-9);
}

// A device of the cell: how it is built, its footprint on the plan and its parts, the pressed one
// first.
struct PlanKind {
    const char* nome;
    std::function<void()> costruisci;
    std::function<std::optional<IngombroPiano>()> ingombro;
    std::function<std::vector<int>()> parti;
    DispositivoCella tipo;
    int slot;
    // What the frame of the device new in it marks, its corner a module past the top as in the
    // footprints: a feeder's or conveyor's body, a cartesian robot's base, the module round a
    // cylindrical robot's centre.
    std::function<IngombroPiano()> segnato;
};

IngombroPiano corpo(int parte) {
    const cilindro3D& c = cilindri_3d[static_cast<size_t>(parte)];
    const punto r = c.get_punto_riferimento();
    const int w = intero_troncato(c.get_x()), h = intero_troncato(c.get_y());
    return {punto(r.get_x(), r.get_y() - h + 7 * passo_griglia, 0), w, h};
}

void corpo_su_modulo(int parte, double sx, double sy) {
    cilindro3D& c = cilindri_3d[static_cast<size_t>(parte)];
    c.set_posizione(sx, sy, 40);
    sposta_parte_cilindro3d(parte, 142, 36 + static_cast<int>(sy)); // its top left on a module
}

const std::vector<PlanKind>& plan_kinds() {
    static const std::vector<PlanKind> k = {
        {"feeder",
         [] {
             alimentatori[1].set_nome("F1");
             alimentatori[1].set_indice_corpo(7);
             corpo_su_modulo(7, 56, 56);
         },
         [] { return ingombro_alimentatore(1); }, [] { return std::vector<int>{7}; },
         DispositivoCella::alimentatore, 1, [] { return corpo(7); }},
        {"linear conveyor along y",
         [] {
             traspo& t = trasportatori_lineari[2];
             t.set_nome("T2");
             t.set_orientamento("Y");
             t.set_moduli(168);
             t.set_indice_corpo(8);
             corpo_su_modulo(8, 56, 168);
         },
         [] { return ingombro_trasportatore_lineare(2); }, [] { return std::vector<int>{8}; },
         DispositivoCella::trasportatore_lineare, 2, [] { return corpo(8); }},
        {"cartesian robot", [] { robot_cartesiano(); },
         [] { return ingombro_robot_cartesiano_piano(1, ingombro_robot_cartesiano(1, "coordinate")); },
         [] {
             const robot& r = elenco_robot[1];
             return std::vector<int>{r.get_parte_base_f(), r.get_parte_braccio(), r.get_parte_pinza_1()};
         },
         DispositivoCella::robot_cartesiano, 1, [] { return corpo(elenco_robot[1].get_parte_base_f()); }},
        {"cylindrical robot", [] { robot_cilindrico(); }, [] { return ingombro_robot_cilindrico(2); },
         [] {
             const robot& r = elenco_robot[2];
             return std::vector<int>{r.get_parte_braccio(), r.get_parte_montante()};
         },
         DispositivoCella::robot_cilindrico, 2,
         [] {
             const int m = 7 * passo_griglia;
             const punto c = piastre[static_cast<size_t>(elenco_robot[2].get_parte_base())].get_punto_4();
             return IngombroPiano{punto(c.get_x() - m / 2, c.get_y() - m / 2 + m, 0), m, m};
         }},
    };
    return k;
}

// A frame's top left corner on the plan, pixels.
using Angolo = std::pair<int, int>;

// The frame's corner as the window shows it.
Angolo angolo_mostrato() {
    const AngoloRiquadro a = angolo_riquadro_mostrato();
    return {a.x, a.y};
}

// The top left corner of a footprint as the zoomed plan draws it.
Angolo angolo_disegnato(const IngombroPiano& f) {
    const punto a = punto_sullo_schermo(punto(f.angolo.get_x(), f.angolo.get_y() - 7 * passo_griglia, 0));
    return {static_cast<int>(std::lround(a.get_x())), static_cast<int>(std::lround(a.get_y()))};
}

// kind, 3D zoom factor
using PlanZoomParam = std::tuple<size_t, double>;

class PlanDropZoom : public PlanDrop, public ::testing::WithParamInterface<PlanZoomParam> {};

// At every step of the 3D zoom the frame goes over the device as drawn when it is pressed, and
// the device lands on the module nearest to where the frame is carried when let go, where the
// frame shows it. The zoom scales the plan about the window's centre, so a drop read as if
// unzoomed landed far from the frame; and the frame followed the pointer off the modules, the
// device jumping to the nearest on release.
TEST_P(PlanDropZoom, AtEveryZoomTheDeviceLandsOnTheModuleNearestItsFrame) {
    const auto [n, fattore] = GetParam();
    const PlanKind& k = plan_kinds()[n];
    finestra({1000, 700});
    // The footprint's top left as the zoomed plan draws it.
    auto disegnato = [](const IngombroPiano& f) {
        return punto_sullo_schermo(punto(f.angolo.get_x(), f.angolo.get_y() - 7 * passo_griglia, 0));
    };
    k.costruisci();
    fattore_zoom_3d = fattore;
    const std::vector<int> parti = k.parti();
    const std::vector<punto> prima = angoli(parti);
    const double mezzo = 7 * passo_griglia / 2.0 * fattore + 1;
    // Pressed on the middle of the part as drawn (the paint box lies 24 above the drawing).
    const cilindro3D& premuta = cilindri_3d[static_cast<size_t>(parti[0])];
    const punto a = premuta.get_vertice(10), b = premuta.get_vertice(12);
    const punto m = punto_sullo_schermo(punto((a.get_x() + b.get_x()) / 2, (a.get_y() + b.get_y()) / 2, 0));
    const int X = static_cast<int>(std::lround(m.get_x()));
    const int Y = static_cast<int>(std::lround(m.get_y())) + scarto_verticale;
    premi_foglio(ss_left, X, Y);
    // The frame shows from the first move, carried by whole grid steps from the one nearest the
    // device, and shown on the device.
    muovi_foglio(ss_left, X, Y);
    ASSERT_EQ(riquadro_selezione_visibile, 1);
    const punto sotto = disegnato(*k.ingombro());
    EXPECT_NEAR(riquadro_selezione_x, sotto.get_x(), passo_griglia / 2 + 1);
    EXPECT_NEAR(riquadro_selezione_y, sotto.get_y(), passo_griglia / 2 + 1);
    EXPECT_EQ(angolo_mostrato(), angolo_disegnato(*k.ingombro()));
    // Two modules right and one up, as drawn, and a third of a module on: between modules.
    const int modulo = 7 * passo_griglia;
    const int dx = static_cast<int>(std::lround((2 * modulo + modulo / 3) * fattore));
    const int dy = -static_cast<int>(std::lround((modulo + modulo / 3) * fattore));
    muovi_foglio(ss_left, X + dx / 2, Y + dy / 2);
    muovi_foglio(ss_left, X + dx, Y + dy);
    const int fx = riquadro_selezione_x, fy = riquadro_selezione_y;
    const Angolo mostrato = angolo_mostrato();
    rilascia_foglio(0, X + dx, Y + dy);
    const punto dopo = disegnato(*k.ingombro());
    EXPECT_NEAR(dopo.get_x(), fx, mezzo);
    EXPECT_NEAR(dopo.get_y(), fy, mezzo);
    // The frame stood where the device landed.
    EXPECT_EQ(mostrato, angolo_disegnato(*k.ingombro()));
    // Whole modules, every part alike; at factor 1 exactly the pointer's travel.
    const double mx = premuta.get_vertice(13).get_x() - prima[4].get_x();
    const double my = premuta.get_vertice(13).get_y() - prima[4].get_y();
    EXPECT_EQ(std::fmod(mx, 56), 0);
    EXPECT_EQ(std::fmod(my, 56), 0);
    expect_spostati(prima, angoli(parti), static_cast<int>(mx), static_cast<int>(my));
    if (fattore == 1.0) {
        EXPECT_EQ(mx, 112);
        EXPECT_EQ(my, -56);
    }
}

const std::vector<double> fattori = {0.33, 0.5, 1.0, 1.5, 2.0};

std::string nome_dispositivo_e_fattore(const ::testing::TestParamInfo<PlanZoomParam>& i) {
    return nome_di_test(plan_kinds()[std::get<0>(i.param)].nome) + "_" + nome_fattore(std::get<1>(i.param));
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, PlanDropZoom,
                         ::testing::Combine(::testing::Range<size_t>(0, plan_kinds().size()),
                                            ::testing::ValuesIn(fattori)),
                         nome_dispositivo_e_fattore);

class PlanDropNew : public PlanDrop, public ::testing::WithParamInterface<PlanZoomParam> {};

// A new device hangs in its frame under the pointer; a click puts it on the module nearest to
// where the pointer carries the frame, at every step of the 3D zoom, and the frame stands on that
// module: it followed the pointer to the pixel, up to half a module off.
TEST_P(PlanDropNew, ANewDeviceLandsWhereItsFrameShowsIt) {
    const auto [n, fattore] = GetParam();
    const PlanKind& k = plan_kinds()[n];
    finestra({1000, 700});
    fattore_zoom_3d = fattore;
    k.costruisci();
    consegna_al_riquadro(k.tipo, k.slot);
    ASSERT_TRUE(dispositivo_cella_in_attesa());
    // The frame's corner a third of a module past where the zoomed plan draws the module whose
    // top left is (198, 92).
    const int m = 7 * passo_griglia;
    const punto s = punto_sullo_schermo(punto(198 + m / 3, 92 + m / 3, 0));
    muovi_foglio(0, static_cast<int>(std::lround(s.get_x())) + riquadro_selezione_larghezza / 2,
                 static_cast<int>(std::lround(s.get_y())) + scarto_verticale);
    const Angolo mostrato = angolo_mostrato();
    clic_bordo_riquadro();
    EXPECT_FALSE(dispositivo_cella_in_attesa());
    const IngombroPiano f = k.segnato();
    EXPECT_NEAR(f.angolo.get_x(), 198, 1e-9);
    EXPECT_NEAR(f.angolo.get_y(), 92 + m, 1e-9);
    EXPECT_EQ(mostrato, angolo_disegnato(f));
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, PlanDropNew,
                         ::testing::Combine(::testing::Range<size_t>(0, plan_kinds().size()),
                                            ::testing::ValuesIn(fattori)),
                         nome_dispositivo_e_fattore);

} // namespace
