// The projection, the zoom about the window's centre, the visible faces of boxes and plates, the
// zoom ladder and the scene order of the work cell.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cell/cell_numbers.h"
#include "cell/point_rotations.h"
#include "cell/projection.h"
#include "cell/scene_order.h"
#include "cell/visible_faces.h"
#include "cell/zoom_3d.h"
#include "model/store.h"
#include "platform/window_size.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

const char* const direzioni[] = {"3d", "z_men", "z_piu", "y_men", "y_piu", "x_piu", "x_men"};
const double scala[] = {0.01, 0.02, 0.1, 0.2, 0.25, 0.33, 0.5, 1, 1.5, 2, 3, 4, 5, 10, 50, 100};

class CellView : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        set_stored_main_window_size({1000, 700});
        origine_vista_3d_x = origine_vista_3d_x_iniziale;
        origine_vista_3d_y = origine_vista_3d_y_iniziale;
        guarda_da("3d");
        livello_zoom = 3;
        passo_griglia = 8;
    }
    void TearDown() override {
        set_stored_main_window_size({1000, 700});
        guarda_da("3d");
    }
};

TEST_F(CellView, EachDirectionProjectsFromTheOrigin) {
    struct Caso {
        const char* direzione;
        double x, y;
    };
    const Caso casi[] = {{"3d", 250, 280},    {"z_men", 260, 320}, {"z_piu", 260, 280}, {"y_men", 260, 270},
                         {"y_piu", 240, 270}, {"x_piu", 270, 270}, {"x_men", 230, 270},
                         // Tags close to an axis view's are none: they project as the oblique view.
                         {"", 250, 280},      {"w_men", 250, 280}, {"z-men", 250, 280}, {"z_mex", 250, 280},
                         {"x_pi", 250, 280},  {"y_piuu", 250, 280}};
    for (const Caso& c : casi) {
        direzione_vista = c.direzione;
        const punto q = proietta_punto_3d(250, 300, punto(10, 20, 30));
        EXPECT_EQ(q.get_x(), c.x) << c.direzione;
        EXPECT_EQ(q.get_y(), c.y) << c.direzione;
        EXPECT_EQ(q.get_z(), 0) << c.direzione;
        const punto o = proietta_punto_3d(250, 300, punto(0, 0, 0));
        EXPECT_EQ(o.get_x(), 250) << c.direzione;
        EXPECT_EQ(o.get_y(), 300) << c.direzione;
    }
    // The oblique view sees along (1, 2, 1).
    direzione_vista = "3d";
    const punto a = proietta_punto_3d(250, 300, punto(1, 2, 1));
    EXPECT_EQ(a.get_x(), 250);
    EXPECT_EQ(a.get_y(), 300);
}

TEST_F(CellView, TheZoomScalesAboutTheCentreOfTheWindowsOuterSize) {
    struct Caso {
        int larghezza, altezza;
        double f, x, y, attesa_x, attesa_y;
    };
    const Caso casi[] = {
        {1000, 700, 2.0, 600, 300, 700, 250}, {1000, 700, 0.5, 600, 300, 550, 325},
        {801, 601, 2.0, 400, 300, 400, 300},  {801, 601, 0.5, 400, 300, 400, 300}, // the centre stays
        {801, 601, 2.0, 400, 250, 400, 200},  {801, 601, 3.0, 350, 300, 250, 300}, // on a centre line
    };
    for (const Caso& c : casi) {
        set_stored_main_window_size({c.larghezza, c.altezza});
        fattore_zoom_3d = c.f;
        const punto r = applica_zoom_3d(punto(c.x, c.y, 7));
        EXPECT_NEAR(r.get_x(), c.attesa_x, 1e-9) << c.x << "," << c.y << " f " << c.f;
        EXPECT_NEAR(r.get_y(), c.attesa_y, 1e-9) << c.x << "," << c.y << " f " << c.f;
        EXPECT_EQ(r.get_z(), 0);
    }
    // On the vertical centre line x is kept exactly.
    set_stored_main_window_size({801, 601});
    fattore_zoom_3d = 2.0;
    EXPECT_EQ(applica_zoom_3d(punto(400, 250, 0)).get_x(), 400);
}

TEST_F(CellView, EveryDirectionAndRungLandsWithinAPixelOfTheScaledPoint) {
    // The quadrant case takes the arcsine way, which may truncate one pixel off where the exact
    // value is whole; the centre lines and the rung 1 are exact.
    set_stored_main_window_size({1280, 853});
    const double cx = 640, cy = 426;
    const punto punti[] = {{0, 0, 0}, {120, -40, 16}, {-300, 200, 75}, {56, 56, 0}, {780, 250, 0}};
    for (const char* d : direzioni) {
        direzione_vista = d;
        for (double f : scala) {
            fattore_zoom_3d = f;
            for (const punto& p : punti) {
                const punto q = proietta_punto_3d(origine_vista_3d_x, origine_vista_3d_y, p);
                const punto s = punto_sullo_schermo(p);
                const double ex = cx + f * (q.get_x() - cx), ey = cy + f * (q.get_y() - cy);
                EXPECT_LE(std::abs(std::trunc(s.get_x()) - std::trunc(ex)), 1) << d << " f " << f;
                EXPECT_LE(std::abs(std::trunc(s.get_y()) - std::trunc(ey)), 1) << d << " f " << f;
                if (f == 1.0) {
                    EXPECT_EQ(s.get_x(), q.get_x()) << d;
                    EXPECT_EQ(s.get_y(), q.get_y()) << d;
                }
            }
        }
    }
}

// An axis-parallel box: P9 to P12 at z 0, P13 to P16 raised by `altezza`, x from x0 to x0 + 10,
// y from 0 to 20.
cilindro3D scatola(double x0, double altezza) {
    cilindro3D c;
    const punto p9(x0, 0, 0), p10(x0, 20, 0), p11(x0 + 10, 20, 0), p12(x0 + 10, 0, 0);
    auto su = [altezza](punto p) { return punto(p.get_x(), p.get_y(), p.get_z() + altezza); };
    c.set_vertici(p9, p10, p11, p12, su(p9), su(p10), su(p11), su(p12));
    return c;
}

TEST_F(CellView, OneFaceOfEachPairFacesTheObserverAndATieShowsNeither) {
    struct Caso {
        const char* direzione;
        double x0, altezza;
        const char* facce;
    };
    const Caso casi[] = {
        {"3d", 0, 30, "DFC"},    {"z_men", 0, 30, "DBE"}, {"z_piu", 0, 30, "ABE"},
        {"y_men", 0, 30, "AFE"}, {"y_piu", 0, 30, "ABE"}, {"x_men", 0, 30, "ABC"},
        {"x_piu", 0, 30, "ABE"}, {"3d", 0, 0, "FC"}, // A and D as far: neither
        {"z_men", -5, 30, "DB"},                     // C and E as far from the z axis: neither
    };
    for (const Caso& c : casi) {
        guarda_da(c.direzione);
        EXPECT_EQ(facce_visibili_cilindro_3d(scatola(c.x0, c.altezza)), c.facce) << c.direzione;
    }
    // A box whose corners all coincide shows nothing.
    EXPECT_EQ(facce_visibili_cilindro_3d(cilindro3D()), "");
}

TEST_F(CellView, TheProjectedCornersAreZoomedOnlyOffTheRungOne) {
    set_stored_main_window_size({1000, 700}); // centre (500, 350)
    const cilindro3D c = scatola(0, 30);
    fattore_zoom_3d = 1.0;
    facce_visibili_cilindro_3d(c);
    EXPECT_EQ(angoli_proiettati[0].x, 250);
    EXPECT_EQ(angoli_proiettati[0].y, 300);
    EXPECT_EQ(angoli_proiettati[5].x, 240); // P14 = (0, 20, 30): 250 - 10, 300 + 10 - 30
    EXPECT_EQ(angoli_proiettati[5].y, 280);
    fattore_zoom_3d = 2.0;
    facce_visibili_cilindro_3d(c);
    EXPECT_NEAR(angoli_proiettati[0].x, 0, 1e-9); // 500 + 2 (250 - 500)
    EXPECT_NEAR(angoli_proiettati[0].y, 250, 1e-9);
    EXPECT_EQ(angoli_faccia('F'), (std::array<int, 4>{5, 1, 2, 6})); // drawn from P14
    EXPECT_EQ(angoli_faccia('G')[0], -1);
}

// A regular octagon of radius 40 about (x, y): contorno_3 at height alto, contorno_4 at basso.
piastra ottagono(double alto, double basso) {
    piastra p;
    p.set_numero_moduli("polso");
    p.set_punto_riferimento(punto(0, 0, alto));
    for (int k = 0; k < 8; ++k) {
        const double a = k * pi_greco / 4;
        p.set_contorno_3(punto(40 * std::cos(a), 40 * std::sin(a), alto), k);
        p.set_contorno_4(punto(40 * std::cos(a), 40 * std::sin(a), basso), k);
    }
    return p;
}

TEST_F(CellView, APlateShowsItsNearerCapAndFourSideFaces) {
    struct Caso {
        const char* direzione;
        double alto, basso;
        int coperchio;
    };
    const Caso casi[] = {
        {"3d", 10, 0, 3}, {"z_piu", 10, 0, 4}, {"z_men", 10, 0, 3}, {"z_men", 0, 10, 4}, {"3d", 5, 5, 0}};
    for (const Caso& c : casi) {
        guarda_da(c.direzione);
        const FaccePiastra f = facce_visibili_piastra(ottagono(c.alto, c.basso));
        EXPECT_EQ(f.coperchio, c.coperchio) << c.direzione << " " << c.alto;
        for (int j = 0; j < 4; ++j) { // one face of each opposite pair, in pair order
            const int lato = f.lati[static_cast<size_t>(j)];
            EXPECT_TRUE(lato == j || lato == j + 4) << c.direzione << " pair " << j;
        }
    }
    // Seen from +x the faces turned towards +x are the nearer ones; a tie (a face square to the
    // line of sight's pair) keeps the lower number.
    guarda_da("x_men");
    const FaccePiastra f = facce_visibili_piastra(ottagono(10, 0));
    EXPECT_EQ(f.lati, (std::array<int, 4>{0, 1, 6, 7}));
    // The y of a point counts twice: seen from (0, 100000, 0), A at y 40000 is nearer than B at
    // 70000 (20000 against 40000).
    guarda_da("y_men");
    piastra p;
    p.set_punto_riferimento(punto(0, 40000, 0));
    p.set_contorno_3(punto(0, 0, 0), 1);
    p.set_contorno_4(punto(0, -30000, 0), 1);
    EXPECT_EQ(facce_visibili_piastra(p).coperchio, 3);
    EXPECT_EQ(distanza_osservatore(punto(0, 40000, 0)), 20000);
    EXPECT_EQ(distanza_osservatore(punto(0, 50000, 0)), 0);
}

TEST_F(CellView, TheZoomLadderStepsOneRungAndStopsAtItsEnds) {
    fattore_zoom_3d = 1.0;
    std::vector<double> giu;
    for (int i = 0; i < 9; ++i) {
        riduci_zoom_3d();
        giu.push_back(fattore_zoom_3d);
    }
    EXPECT_EQ(giu, (std::vector<double>{0.5, 0.33, 0.25, 0.2, 0.1, 0.02, 0.01, 0.01, 0.01}));
    fattore_zoom_3d = 1.0;
    std::vector<double> su;
    for (int i = 0; i < 9; ++i) {
        aumenta_zoom_3d();
        su.push_back(fattore_zoom_3d);
    }
    EXPECT_EQ(su, (std::vector<double>{1.5, 2, 3, 4, 5, 10, 50, 100, 100}));
    struct Caso {
        double da;
        bool su;
        double a;
    };
    const Caso casi[] = {{0.7, false, 0.5},     {0.7, true, 1},    {0.005, true, 0.01},
                         {0.005, false, 0.005}, {150, false, 100}, {150, true, 150}};
    for (const Caso& c : casi) {
        fattore_zoom_3d = c.da;
        c.su ? aumenta_zoom_3d() : riduci_zoom_3d();
        EXPECT_EQ(fattore_zoom_3d, c.a) << c.da << (c.su ? " up" : " down");
    }
}

// A device's base part whose P10 (B) and P12 (A) lie at these plan points.
void base(int slot, const std::string& tipo, double bx, double by, double ax, double ay) {
    cilindro3D& c = cilindri_3d[static_cast<size_t>(slot)];
    c.set_asse("parte_" + std::to_string(slot));
    c.set_tipo(tipo);
    c.set_vertice(punto(bx, by, 0), 10);
    c.set_vertice(punto(ax, ay, 0), 12);
}

void tavola(int slot, const std::string& nome, const std::string& senso, double x, double y) {
    piastra& p = piastre[static_cast<size_t>(slot)];
    p.set_numero_moduli("tavola_" + std::to_string(slot));
    p.set_nome(nome);
    p.set_senso(senso);
    p.set_punto_4(punto(x, y, 0));
}

std::vector<coppia_testi> righe_disegno() {
    std::vector<coppia_testi> r;
    for (int i = 1; i < max_ordine_disegno_3d && !ordine_disegno_3d[static_cast<size_t>(i)].first.empty();
         ++i)
        r.push_back(ordine_disegno_3d[static_cast<size_t>(i)]);
    return r;
}

TEST_F(CellView, RoundingToTheGridStepAndThePlanPointsOfEachBase) {
    struct Caso {
        int v, atteso;
    };
    for (const Caso& c : {Caso{8, 8},
                          {9, 8},
                          {10, 16},
                          {17, 16},
                          {18, 24},
                          {1, 0},
                          {0, 0},
                          {-9, -9},
                          {74, 80},
                          {81, 80},
                          {82, 88}})
        EXPECT_EQ(arrotonda_a_passo(c.v), c.atteso) << c.v;

    tavola(3, "trasportatore", "D", 100, 100);
    tavola(4, "cilindrico", "", 100, 100);
    tavola(5, "trasportatore", "A", 100.9, 100);
    base(7, "scarico", -9.7, 20.2, 30, 40);
    prepara_chiavi_profondita();
    struct Chiavi {
        double ax, ay, bx, by;
    };
    auto di = [](const piastra& p) {
        return Chiavi{p.get_chiave_ordine_1(), p.get_chiave_ordine_2(), p.get_chiave_ordine_3(),
                      p.get_chiave_ordine_4()};
    };
    const Chiavi d = di(piastre[3]), c = di(piastre[4]), a = di(piastre[5]);
    EXPECT_EQ(std::vector<double>({d.ax, d.ay, d.bx, d.by}), std::vector<double>({156, 156, 100, 100}));
    EXPECT_EQ(std::vector<double>({c.ax, c.ay, c.bx, c.by}), std::vector<double>({128, 128, 72, 72}));
    EXPECT_EQ(std::vector<double>({a.ax, a.ay, a.bx, a.by}), std::vector<double>({100, 100, 44, 44}));
    EXPECT_EQ(cilindri_3d[7].get_chiave_ordine_3(), -9); // truncated toward zero, not rounded
    EXPECT_EQ(cilindri_3d[7].get_chiave_ordine_4(), 20);
}

TEST_F(CellView, TheSceneIsOrderedBackToFrontOnThePlan) {
    // An empty cell: every row the end mark.
    ordina_parti_3d();
    for (int i = 1; i < max_ordine_disegno_3d; ++i)
        ASSERT_EQ(ordine_disegno_3d[static_cast<size_t>(i)], (coppia_testi{"", "0"})) << i;

    // Two feeders whose P10 x (75, 81) round alike are ordered by their rounded y; on a tie the
    // lower slot first. A part of no listed kind is left out.
    base(5, "alimentatore", 81, 40, 120, 80);
    base(2, "alimentatore", 75, 50, 110, 90);
    base(9, "alimentatore", 76, 41, 110, 90);
    base(4, "pinza_1", 0, 0, 10, 10);
    ordina_parti_3d();
    EXPECT_EQ(righe_disegno(), (std::vector<coppia_testi>{{"ali", "5"}, {"ali", "9"}, {"ali", "2"}}));

    // A part nearer the viewer on y but wholly to the right of the pick stays behind it; one that
    // reaches left of the pick's A comes first.
    reset_store();
    base(1, "trasportatore", 0, 200, 40, 240);
    base(2, "scarico", 100, 100, 140, 140);
    ordina_parti_3d();
    EXPECT_EQ(righe_disegno(), (std::vector<coppia_testi>{{"tra", "1"}, {"sca", "2"}}));
    base(2, "scarico", 24, 100, 64, 140);
    ordina_parti_3d();
    EXPECT_EQ(righe_disegno(), (std::vector<coppia_testi>{{"sca", "2"}, {"tra", "1"}}));
    // Plates and parts are ordered together: a rotary table left of an unloader and further
    // back stays before it.
    reset_store();
    base(1, "scarico", 200, 100, 240, 140);
    tavola(1, "trasportatore", "D", 100, 120); // B (100, 120), A (156, 176)
    ordina_parti_3d();
    EXPECT_EQ(righe_disegno(), (std::vector<coppia_testi>{{"rot", "1"}, {"sca", "1"}}));
}

// A body past the int range (in memory, as no document can bring one) takes the largest pixel
// as its order keys, and the scene still orders it.
TEST_F(CellView, KeysOfABodyPastTheIntRangeStopAtTheLargestPixel) {
    base(1, "scarico", -3e9, -1e308, 3e9, 1e308);
    ordina_parti_3d();
    const cilindro3D& c = cilindri_3d[1];
    EXPECT_EQ(c.get_chiave_ordine_1(), pixel_cella_massimo);
    EXPECT_EQ(c.get_chiave_ordine_2(), pixel_cella_massimo);
    EXPECT_EQ(c.get_chiave_ordine_3(), -pixel_cella_massimo);
    EXPECT_EQ(c.get_chiave_ordine_4(), -pixel_cella_massimo);
    EXPECT_EQ(righe_disegno(), (std::vector<coppia_testi>{{"sca", "1"}}));
}

TEST_F(CellView, RobotRowsFollowTheirBasesAndNoStaleRowIsLeft) {
    base(12, "cartesiano", 100, 100, 140, 140);
    tavola(6, "cilindrico", "", 300, 300);
    elenco_robot[3].set_nome("R3");
    elenco_robot[3].set_parte_base_f(12);
    elenco_robot[8].set_nome("R8");
    elenco_robot[8].set_parte_base(6);
    ordina_parti_3d();
    EXPECT_EQ(righe_disegno(), (std::vector<coppia_testi>{{"rob_car", "12"}, {"rob_cil", "6"}}));
    EXPECT_EQ(ordine_robot_3d[1], (coppia_testi{"cartesiano", "3"}));
    EXPECT_EQ(ordine_robot_3d[2], (coppia_testi{"cilindrico", "8"}));

    // The cartesian robot goes: the next ordering lists one robot, and no row still names it.
    cilindri_3d[12] = cilindro3D();
    elenco_robot[3] = robot();
    ordina_parti_3d();
    EXPECT_EQ(ordine_robot_3d[1], (coppia_testi{"cilindrico", "8"}));
    for (int q = 2; q < max_robot; ++q)
        EXPECT_EQ(ordine_robot_3d[static_cast<size_t>(q)], (coppia_testi{"", ""})) << q;
    EXPECT_EQ(robot_scena(1), 8);
    EXPECT_EQ(robot_scena(2), 0);
}

TEST_F(CellView, EntriesWithIndexesOutOfRangeOrFreeSlotsAreLeftOutOfTheScene) {
    trasportatori_lineari[4].set_nome("T4");
    trasportatori_lineari[4].set_indice_corpo(20);
    cilindri_3d[20].set_asse("corpo");
    cilindri_3d[20].set_valore_1(4);
    alimentatori[2].set_nome("F2");
    alimentatori[2].set_indice_corpo(21);
    cilindri_3d[21].set_asse("alimentatore");
    cilindri_3d[21].set_valore_1(2);
    elenco_robot[5].set_nome("R5");
    cilindri_3d[22].set_asse("base");
    cilindri_3d[22].set_valore_1(5);
    struct Caso {
        coppia_testi voce;
        DispositivoScena tipo;
    };
    auto caso = [](std::string tag, std::string slot, DispositivoScena t) { return Caso{{tag, slot}, t}; };
    const std::vector<Caso> casi = {
        caso("tra", "20", DispositivoScena::trasportatore_lineare),
        caso("ali", "21", DispositivoScena::alimentatore),
        caso("rob_car", "22", DispositivoScena::robot_cartesiano),
        caso("tra", "", DispositivoScena::nessuno),    // before the first ordering
        caso("tra", "300", DispositivoScena::nessuno), // past the parts
        caso("tra", "-1", DispositivoScena::nessuno),
        caso("tra", "2x", DispositivoScena::nessuno),
        caso("ali", "20", DispositivoScena::nessuno), // its owner 4 is a free feeder
        caso("sca", "21", DispositivoScena::nessuno), // its owner 2 is a free unloader
        caso("rot", "21", DispositivoScena::nessuno),
        caso("", "0", DispositivoScena::fine),    // the end mark
        caso("xyz", "3", DispositivoScena::fine), // an unknown kind stops the walk
    };
    for (const Caso& c : casi) {
        ordine_disegno_3d[1] = c.voce;
        EXPECT_EQ(voce_scena(1).tipo, c.tipo) << c.voce.first << " " << c.voce.second;
    }
    ordine_disegno_3d[1] = {"tra", "20"};
    EXPECT_EQ(voce_scena(1).proprietario, 4);
    EXPECT_EQ(voce_scena(1).parte, 20);

    // Indexes read from a document: the owner's own body index out of range, an owner number
    // outside its array, a removed robot.
    trasportatori_lineari[4].set_indice_corpo(300);
    EXPECT_EQ(voce_scena(1).tipo, DispositivoScena::nessuno);
    cilindri_3d[21].set_valore_1(50);
    ordine_disegno_3d[1] = {"ali", "21"};
    EXPECT_EQ(voce_scena(1).tipo, DispositivoScena::nessuno);
    elenco_robot[5] = robot();
    ordine_disegno_3d[1] = {"rob_car", "22"};
    EXPECT_EQ(voce_scena(1).tipo, DispositivoScena::nessuno);
    ordine_robot_3d[1] = {"cartesiano", "100"};
    EXPECT_EQ(robot_scena(1), 0);
}

} // namespace
