// The frames of the work cell's devices on the plan surround them as the window draws them: each
// device made by its dialog's OK waits in a frame, is put down where the frame shows it, and is
// dragged to another module; the frame shown while it waits and while it is carried holds every
// pixel the device draws once it lands, no edge more than a grid step (as the zoom scales it) off
// the drawing. Every kind and layout the dialogs make, at every 3D zoom the zoom commands give.
#include <QApplication>
#include <QImage>
#include <QRect>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/edit_frame.h"
#include "app/main_window.h"
#include "app/zoom_geometry.h"
#include "app_fixture.h"
#include "cell/projection.h"
#include "editor/sheet_move.h"
#include "editor/sheet_press.h"
#include "elements/cell/device_entries.h"
#include "elements/cell/robot_entries.h"
#include "model/store.h"
#include "platform/shift_state.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

// A device as its dialog's OK makes it, waiting in the frame, and the cell point a press on it
// grabs once it stands on the plan (none: the middle of what is drawn of it).
struct Dispositivo {
    std::string nome;
    std::function<void()> crea;
    std::function<punto()> presa = nullptr;
};

// The middle of a box part's top face.
punto centro_parte(int parte) {
    const cilindro3D& c = cilindri_3d[static_cast<size_t>(parte)];
    const punto a = c.get_vertice(10), b = c.get_vertice(12);
    return punto((a.get_x() + b.get_x()) / 2, (a.get_y() + b.get_y()) / 2, 0);
}

std::vector<Dispositivo> dispositivi() {
    std::vector<Dispositivo> d;
    // Base and arm of unequal lengths, so that a frame that swaps them shows.
    for (const bool base_x : {true, false})
        for (const bool monte : {true, false})
            for (const bool braccio : {true, false})
                d.push_back({std::string("cartesian robot base ") + (base_x ? "X" : "Y") +
                                 (monte ? " column left" : " column right") +
                                 (braccio ? " arm ahead" : " arm behind"),
                             [=] {
                                 VociRobotCartesiano v = robot_named<VociRobotCartesiano>("R1");
                                 v.base_X = base_x, v.monte_sin_dav = monte, v.braccio_ava_sin = braccio;
                                 v.corsa_base = "2", v.dim_braccio = "3", v.corsa_braccio = "2";
                                 crea_robot_cartesiano(v);
                             },
                             [] { return centro_parte(elenco_robot[1].get_parte_base_f()); }});
    for (const char* lato : {"sin", "des", "dav", "die"})
        d.push_back({std::string("cylindrical robot arm ") + lato,
                     [=] {
                         VociRobotCilindrico v = robot_named<VociRobotCilindrico>("R1");
                         v.lato_braccio = lato;
                         crea_robot_cilindrico(v);
                     },
                     [] { return centro_parte(elenco_robot[1].get_parte_braccio()); }});
    for (const bool asse_x : {true, false})
        for (const char* moduli : {"2", "10"})
            d.push_back(
                {std::string("linear conveyor along ") + (asse_x ? "X " : "Y ") + moduli + " modules", [=] {
                     VociTrasportatore v;
                     v.nome = "T1", v.colore = "Red", v.attuatore = "Q1";
                     v.lunghezza = moduli, v.asse_x = asse_x;
                     crea_trasportatore(v);
                 }});
    for (const char* quarto : {"A", "B", "C", "D"})
        d.push_back({std::string("rotary conveyor ") + quarto, [=] {
                         VociTrasportatore v;
                         v.lineare = false;
                         v.nome = "T1", v.colore = "Red", v.attuatore = "Q1";
                         v.posizione = quarto;
                         crea_trasportatore(v);
                     }});
    for (const char* uscita : {"giu", "destra"})
        d.push_back({std::string("feeder out ") + uscita, [=] {
                         VociAlimentatore v;
                         v.nome = "F1", v.colore = "Navy", v.colore_pezzo = "Yellow", v.attuatore = "Q3";
                         v.orientamento = uscita;
                         crea_alimentatore(v);
                     }});
    d.push_back({"unloading station", [] {
                     VociScaricatore v;
                     v.nome = "U1", v.colore = "Green";
                     crea_scaricatore(v);
                 }});
    return d;
}

const std::vector<Dispositivo>& righe() {
    static const std::vector<Dispositivo> r = dispositivi();
    return r;
}

// The factors the zoom commands step through, from the smallest.
const std::vector<double> fattori = {0.33, 0.5, 1.0, 1.5, 2.0};

// row, index of the factor
using Caso = std::tuple<size_t, size_t>;

std::string nome_caso(const ::testing::TestParamInfo<Caso>& i) {
    const auto [k, z] = i.param;
    return nome_di_test(righe()[k].nome + " factor " +
                        std::to_string(static_cast<int>(std::lround(fattori[z] * 100))));
}

std::string testo_di(const QRect& r) {
    return std::to_string(r.left()) + ".." + std::to_string(r.right()) + " x " + std::to_string(r.top()) +
           ".." + std::to_string(r.bottom());
}

class PlanFrameCover : public AppTest, public ::testing::WithParamInterface<Caso> {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        start_shown(2400, 1800);
        Form1->Timer1->blockSignals(true);
        Form1->tool_button("Pul_3D")->click();
        Form1->sopClick();
        // No grid: the plan without the device is all one colour.
        griglia_3d_visibile = 0;
    }
    void TearDown() override {
        griglia_3d_visibile = griglia;
        fattore_zoom_3d = 1.0;
        AppTest::TearDown();
    }

    // The picture the window shows once a tick has passed.
    static QImage quadro() {
        Form1->Timer1Timer();
        QApplication::processEvents();
        Form1->image_canvas.rasterise();
        return Form1->Image1.copy();
    }
    // A mouse event on the sheet, then the frame laid as the window lays it.
    static void evento(const std::function<void()>& e) {
        e();
        sincronizza_riquadro();
    }
    static QRect cornice() { return Form1->Panel2->isVisible() ? Form1->Panel2->geometry() : QRect(); }

    const u8 griglia = griglia_3d_visibile;
};

// The frame `f` holds the box `d` drawn, no edge more than `passo` pixels off it.
::testing::AssertionResult circonda(const QRect& f, const QRect& d, double passo) {
    const bool intorno = !d.isEmpty() && f.contains(d) && d.left() - f.left() <= passo &&
                         d.top() - f.top() <= passo && f.right() - d.right() <= passo &&
                         f.bottom() - d.bottom() <= passo;
    if (intorno) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "frame " << testo_di(f) << ", drawn " << testo_di(d) << ", step " << passo;
}

// A new robot's frame held its base alone, its arm outside; at 0.33 a frame took a third of the
// footprint, longer than a long belt as drawn, and a new belt's side along it 3 pixels shorter,
// shorter than a short one; a feeder's or conveyor's drag frame scaled its rim with it, a pixel
// short of a table at 0.5; a cartesian robot based along Y with its column right was shown a
// module too low at 0.33 and 0.5 once grabbed; a rotary table at any factor but 0.5 and 1 could
// not be grabbed where drawn.
TEST_P(PlanFrameCover, TheFramesSurroundTheDeviceAsDrawn) {
    const auto [k, z] = GetParam();
    const Dispositivo& riga = righe()[k];
    for (size_t n = 0; n < fattori.size(); ++n)
        zoom_meno();
    for (size_t n = 0; n < z; ++n)
        zoom_piu();
    ASSERT_EQ(fattore_zoom_3d, fattori[z]);
    const double passo = passo_griglia * fattore_zoom_3d;
    const QImage vuoto = quadro();

    evento(riga.crea);
    ASSERT_TRUE(Form1->Panel2->isVisible()) << "refused";
    // The frame carried to the middle of the window, where it shows on a module.
    const int V = scarto_verticale;
    const int X = Form1->Image1.width() / 2, Y = (Form1->Image1.height() - Form1->Panel2->height()) / 2 + V;
    evento([&] { muovi_foglio(0, X, Y); });
    const QRect nuovo = cornice();
    evento([] { click_where_the_frame_hangs(); });
    const QRect posato = differing_box(quadro(), vuoto);
    EXPECT_TRUE(circonda(nuovo, posato, passo)) << "waiting new";

    const punto p =
        riga.presa ? punto_sullo_schermo(riga.presa()) : punto(posato.center().x(), posato.center().y(), 0);
    const int PX = static_cast<int>(std::lround(p.get_x())),
              PY = static_cast<int>(std::lround(p.get_y())) + V;
    evento([&] { Form1->PaintBox1MouseDown(ss_left, PX, PY); });
    evento([&] { muovi_foglio(ss_left, PX, PY); });
    const QRect preso = cornice();
    EXPECT_TRUE(circonda(preso, posato, passo)) << "grabbed";
    const int modulo = 7 * passo_griglia;
    const int dx = static_cast<int>(std::lround((2 * modulo + modulo / 3) * fattore_zoom_3d));
    const int dy = -static_cast<int>(std::lround((modulo + modulo / 3) * fattore_zoom_3d));
    evento([&] { muovi_foglio(ss_left, PX + dx / 2, PY + dy / 2); });
    evento([&] { muovi_foglio(ss_left, PX + dx, PY + dy); });
    const QRect portato = cornice();
    evento([&] { Form1->PaintBox1MouseUp(0, PX + dx, PY + dy); });
    const QRect arrivato = differing_box(quadro(), vuoto);
    EXPECT_TRUE(circonda(portato, arrivato, passo)) << "carried";
}

std::vector<Caso> casi() {
    std::vector<Caso> c;
    for (size_t k = 0; k < righe().size(); ++k)
        for (size_t z = 0; z < fattori.size(); ++z)
            c.emplace_back(k, z);
    return c;
}

INSTANTIATE_TEST_SUITE_P(EveryDeviceAndZoom, PlanFrameCover, ::testing::ValuesIn(casi()), nome_caso);

} // namespace
