// The box and plate painters, the scene walk and the grids of the 3D view, on recorded canvas
// operations.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cell/cell_numbers.h"
#include "cell/point_rotations.h"
#include "cell/projection.h"
#include "cell/scene_order.h"
#include "drawing/cell/cell_pixels.h"
#include "drawing/cell/device_painters.h"
#include "drawing/cell/grid_3d.h"
#include "drawing/cell/part_painters.h"
#include "drawing/cell/scene_painter.h"
#include "drawing/drawing_state.h"
#include "drawing/grid.h"
#include "drawing/sheet_canvas.h"
#include "drawing/standard_colours.h"
#include "drawing_fixture.h"
#include "model/store.h"
#include "platform/window_size.h"
#include "sheet/globals.h"

namespace {

class CellPainters : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        vista_3d = 1;
        guarda_da("3d");
        fattore_zoom_3d = 1.0;
        origine_vista_3d_x = origine_vista_3d_x_iniziale;
        origine_vista_3d_y = origine_vista_3d_y_iniziale;
        set_stored_main_window_size({1000, 700});
        stored_window_geometry = {};
        stored_window_geometry.width = 1000;
        stored_window_geometry.height = 700;
        painter_cella() = {};
        chiamate().clear();
    }
    void TearDown() override {
        painter_cella() = {};
        guarda_da("3d");
        vista_3d = 0;
        DrawingTest::TearDown();
    }
    static std::vector<std::string>& chiamate() {
        static std::vector<std::string> c;
        return c;
    }
    std::vector<const CanvasOp*> di_tipo(CanvasOp::Kind k) const {
        std::vector<const CanvasOp*> r;
        for (const CanvasOp& op : canvas.ops())
            if (op.kind == k) r.push_back(&op);
        return r;
    }
};

// An axis-parallel box 10 by 20 by 30 with P9 at `p9`.
cilindro3D scatola(punto p9) {
    const double x = p9.get_x(), y = p9.get_y(), z = p9.get_z();
    cilindro3D c;
    c.set_vertici({x, y, z}, {x, y + 20, z}, {x + 10, y + 20, z}, {x + 10, y, z}, {x, y, z + 30},
                  {x, y + 20, z + 30}, {x + 10, y + 20, z + 30}, {x + 10, y, z + 30});
    return c;
}

TEST_F(CellPainters, ABoxFillsItsVisibleFacesAndOutlinesThemInBlack) {
    colore_parte_3d = colori::clYellow;
    canvas.pen.colour = colori::clRed;
    disegna_cilindro_3d(scatola(punto(0, 0, 0)), "disegna");
    // "3d": faces D, F, C, each a filled quadrilateral and then four black edges round to the
    // first corner. Face D = P13 P14 P15 P16.
    const auto poligoni = di_tipo(CanvasOp::polygon);
    ASSERT_EQ(poligoni.size(), 3u);
    EXPECT_EQ(poligoni[0]->points, (std::vector<QPoint>{{250, 270}, {240, 280}, {250, 280}, {260, 270}}));
    EXPECT_EQ(poligoni[0]->pen.colour, colori::clRed); // the incoming pen borders the first fill
    EXPECT_EQ(poligoni[1]->pen.colour, QColor(Qt::black));
    EXPECT_EQ(poligoni[2]->points, (std::vector<QPoint>{{250, 310}, {260, 300}, {260, 270}, {250, 280}}));
    for (const CanvasOp* p : poligoni)
        EXPECT_EQ(p->brush.colour, colori::clYellow);
    EXPECT_EQ(segmenti().size(), 12u);
    EXPECT_TRUE(ha_segmento({260, 270}, {250, 270})); // D closes on its first corner
    EXPECT_EQ(colore_parte_3d, colori::clYellow);
    EXPECT_EQ(canvas.pen.colour, QColor(Qt::black));

    // "cancella" draws the same; corners are truncated toward zero.
    const std::vector<CanvasOp> disegnato = canvas.ops();
    canvas.clear_ops();
    canvas.pen.colour = colori::clRed;
    disegna_cilindro_3d(scatola(punto(0, 0, 0)), "cancella");
    EXPECT_EQ(canvas.ops(), disegnato);
    canvas.clear_ops();
    origine_vista_3d_x = 12.9;
    origine_vista_3d_y = -3.7;
    guarda_da("z_men");
    disegna_cilindro_3d(scatola(punto(0, 0, 0)), "disegna");
    EXPECT_EQ(di_tipo(CanvasOp::polygon)[0]->points[0], QPoint(12, -3));
}

TEST_F(CellPainters, TheBeltMarksFollowFaceAOfAFlaggedBodyAtZoomOneOnly) {
    static int nastri = 0;
    painter_cella().nastro = [] { ++nastri; };
    guarda_da("z_piu"); // shows A, B, E
    struct Caso {
        u8 bandiera;
        double fattore;
        const char* direzione;
        int attesi;
    };
    const Caso casi[] = {
        {1, 1.0, "z_piu", 1}, {1, 2.0, "z_piu", 0}, {0, 1.0, "z_piu", 0}, {1, 1.0, "z_men", 0}};
    for (const Caso& c : casi) {
        nastri = 0;
        guarda_da(c.direzione);
        trasportatore_in_disegno = c.bandiera;
        fattore_zoom_3d = c.fattore;
        disegna_cilindro_3d(scatola(punto(0, 0, 0)), "disegna");
        EXPECT_EQ(nastri, c.attesi) << c.direzione << " f " << c.fattore << " flag " << int(c.bandiera);
    }
    trasportatore_in_disegno = 0;
}

piastra ottagono() {
    piastra p;
    p.set_numero_moduli("polso");
    p.set_punto_riferimento(punto(0, 0, 10));
    for (int k = 0; k < 8; ++k) {
        const double a = k * pi_greco / 4;
        p.set_contorno_3(punto(40 * std::cos(a), 40 * std::sin(a), 10), k);
        p.set_contorno_4(punto(40 * std::cos(a), 40 * std::sin(a), 0), k);
    }
    return p;
}

TEST_F(CellPainters, APlateDrawsItsNearerCapAndFourSideFaces) {
    colore_parte_3d = colori::clGreen;
    const QColor inattivo = colore_inattivo;
    colore_inattivo = colori::clNavy;
    guarda_da("z_men");
    disegna_piastra(ottagono(), "disegna");
    const auto poligoni = di_tipo(CanvasOp::polygon);
    ASSERT_EQ(poligoni.size(), 5u);
    // The cap: nine points, the first again at the end, bordered in silver.
    ASSERT_EQ(poligoni[0]->points.size(), 9u);
    EXPECT_EQ(poligoni[0]->points.front(), poligoni[0]->points.back());
    EXPECT_EQ(poligoni[0]->points.front(), QPoint(290, 300));
    EXPECT_EQ(poligoni[0]->pen.colour, colori::clSilver);
    // The first side face is bordered in the side pen, the others in black.
    EXPECT_EQ(poligoni[1]->pen.colour, colori::clNavy);
    EXPECT_EQ(poligoni[2]->pen.colour, QColor(Qt::black));
    for (const CanvasOp* p : poligoni)
        EXPECT_EQ(p->brush.colour, colori::clGreen);
    // Eight outline edges of the cap and four of each side face.
    EXPECT_EQ(segmenti().size(), 8u + 4 * 4u);
    EXPECT_EQ(canvas.pen.colour, QColor(Qt::black));
    EXPECT_EQ(colore_parte_3d, colori::clGreen);
    colore_inattivo = inattivo;
}

// A cell point past the int range (in memory, as no document can bring one) is drawn at the
// largest pixel, in every painter that turns cell points into pixels.
TEST_F(CellPainters, PointsPastTheIntRangeStopAtTheLargestPixel) {
    const int fine = pixel_cella_massimo, inizio = -pixel_cella_massimo;
    piastra p = ottagono();
    p.set_contorno_3(punto(3e9, 0, 10), 0);
    p.set_contorno_3(punto(-1e308, 0, 10), 1);
    disegna_piastra(p, "disegna");
    cilindro3D c = scatola(punto(0, 0, 0));
    c.set_vertice(punto(1e308, 1e308, 1e308), 15);
    disegna_cilindro_3d(c, "disegna");
    int estremi_alti = 0, estremi_bassi = 0;
    for (const CanvasOp* op : di_tipo(CanvasOp::polygon))
        for (const QPoint& q : op->points) {
            estremi_alti += q.x() == fine;
            estremi_bassi += q.x() == inizio;
        }
    EXPECT_GT(estremi_alti, 0);
    EXPECT_GT(estremi_bassi, 0);
}

// Part `slot` in use, owned by slot `proprietario` of its device array.
void parte(int slot, int proprietario, cilindro3D c = {}) {
    c.set_asse("parte_" + std::to_string(slot));
    c.set_valore_1(proprietario);
    cilindri_3d[static_cast<size_t>(slot)] = c;
}

// Device `slot` of an array whose records keep their body's index (`indice`) and whose body is
// part `corpo`.
template <typename Array> void dispositivo(Array& a, int slot, int corpo, int indice) {
    a[static_cast<size_t>(slot)].set_nome("D" + std::to_string(slot));
    a[static_cast<size_t>(slot)].set_indice_corpo(indice);
    parte(corpo, slot);
}

TEST_F(CellPainters, TheSceneWalksItsListAndLeavesOutWhatItCannotDraw) {
    static std::vector<std::string>* log = nullptr;
    log = &chiamate();
    painter_cella().trasportatore_lineare = [](int s) { log->push_back("tra " + std::to_string(s)); };
    painter_cella().alimentatore = [](int s) { log->push_back("ali " + std::to_string(s)); };
    painter_cella().scaricatore = [](int s) { log->push_back("sca " + std::to_string(s)); };
    painter_cella().trasportatore_rotativo = [](int s) { log->push_back("rot " + std::to_string(s)); };
    painter_cella().robot = [](int s) { log->push_back("robot " + std::to_string(s)); };

    dispositivo(trasportatori_lineari, 3, 10, 10);
    dispositivo(alimentatori, 1, 11, 11);
    dispositivo(alimentatori, 2, 12, 9999); // a body index, read from a document, past the parts
    // A cartesian robot base whose robot has been removed, and one whose robot is there.
    parte(13, 4, scatola(punto(0, 0, 0)));
    parte(14, 6, scatola(punto(100, 0, 0)));
    elenco_robot[6].set_nome("R6");
    elenco_robot[6].set_colore("Rosso");
    elenco_robot[9].set_nome("R9");
    ordine_disegno_3d[1] = {"tra", "10"};
    ordine_disegno_3d[2] = {"ali", "12"};
    ordine_disegno_3d[3] = {"rob_car", "13"};
    ordine_disegno_3d[4] = {"ali", ""};
    ordine_disegno_3d[5] = {"ali", "11"};
    ordine_disegno_3d[6] = {"rob_car", "14"};
    ordine_disegno_3d[7] = {"", "0"};
    ordine_disegno_3d[8] = {"sca", "11"};
    ordine_robot_3d[1] = {"cartesiano", "6"};
    ordine_robot_3d[2] = {"cartesiano", "4"}; // free: not drawn
    ordine_robot_3d[3] = {"cilindrico", "9"};
    colore_sfondo_3d = colori::clNavy;
    griglia_3d_visibile = 0;
    disegna_scena_3d();

    EXPECT_EQ(chiamate(), (std::vector<std::string>{"tra 3", "ali 1", "robot 6", "robot 9"}));
    ASSERT_FALSE(canvas.ops().empty());
    EXPECT_EQ(canvas.ops().front().kind, CanvasOp::fill_rect); // the background first
    EXPECT_EQ(canvas.ops().front().brush.colour, colori::clNavy);
    // Only the base of robot 6 was drawn, in the robot's colour: its box's three faces.
    const auto poligoni = di_tipo(CanvasOp::polygon);
    ASSERT_EQ(poligoni.size(), 3u);
    EXPECT_EQ(poligoni[0]->brush.colour, colori::clRed);
    EXPECT_EQ(poligoni[0]->points[0], QPoint(350, 270));
    EXPECT_TRUE(di_tipo(CanvasOp::line_to).size() >= 12u);
    EXPECT_EQ(colore_parte_3d, colori::clRed);
}

TEST_F(CellPainters, WorkpiecesComeAfterTheDevicesAndTheRobotsLast) {
    static std::vector<std::string>* log = nullptr;
    log = &chiamate();
    static const Canvas* tela = nullptr;
    tela = &canvas;
    painter_cella().alimentatore = [](int) { log->push_back("ali " + std::to_string(tela->ops().size())); };
    painter_cella().robot = [](int) { log->push_back("robot " + std::to_string(tela->ops().size())); };
    dispositivo(alimentatori, 1, 11, 11);
    parte(40, 0, scatola(punto(0, 0, 0)));
    pezzi[1].set_nome("1_albero");
    pezzi[1].set_colore("Giallo");
    pezzi[1].set_indice_corpo(40);
    pezzi[2].set_nome("2_albero");
    pezzi[2].set_indice_corpo(-5); // a body index out of range draws nothing
    elenco_robot[2].set_nome("R2");
    ordine_disegno_3d[1] = {"ali", "11"};
    ordine_robot_3d[1] = {"cartesiano", "2"};
    colore_parte_3d = colori::clBlue;
    disegna_scena_3d();
    ASSERT_EQ(chiamate().size(), 2u);
    const auto poligoni = di_tipo(CanvasOp::polygon);
    ASSERT_EQ(poligoni.size(), 3u);
    EXPECT_EQ(poligoni[0]->brush.colour, colori::clYellow);
    const size_t dopo_ali = std::stoul(chiamate()[0].substr(4));
    const size_t prima_robot = std::stoul(chiamate()[1].substr(6));
    EXPECT_GT(static_cast<size_t>(poligoni[0] - canvas.ops().data()), dopo_ali - 1);
    EXPECT_LT(static_cast<size_t>(poligoni[2] - canvas.ops().data()), prima_robot);
    EXPECT_EQ(colore_parte_3d, colori::clBlue); // the workpieces' colour is put back
}

TEST_F(CellPainters, SheetElementsAndTheirLabelsAreDrawnOverTheCell) {
    testi[1].set_presente(1);
    testi[1].set_testo("tre");
    testi[1].set_visibilita("tre");
    testi[2].set_presente(1);
    testi[2].set_testo("due");
    testi[2].set_visibilita("due");
    pulsanti[1].set_presente(1);
    pulsanti[1].set_tipo("cablato");
    pulsanti[1].set_nome("B1");
    pulsanti[1].set_modo("mono");
    etichette_nome_pulsanti[1].set_presente(1);
    etichette_nome_pulsanti[1].set_testo("B1");
    etichette_nome_pulsanti[1].set_x(20);
    etichette_nome_pulsanti[1].set_y(10);
    lampade[1].set_presente(1);
    lampade[1].set_tipo("cablato");
    lampade[1].set_nome("L1");
    etichette_nome_lampade[1].set_presente(1);
    etichette_nome_lampade[1].set_testo("L1");
    colore_sfondo_3d = colori::clNavy;
    disegna_scena_3d();
    EXPECT_TRUE(ha_testo("tre"));
    EXPECT_FALSE(ha_testo("due"));
    EXPECT_TRUE(ha_testo(QPoint(160, 80), "B1"));
    EXPECT_TRUE(ha_testo("L1"));
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == CanvasOp::text_out && op.text == "B1") {
            EXPECT_EQ(op.brush.colour, colori::clNavy);
        }
}

// Lines of the last grid drawn: horizontal ones by y, others as they are.
struct Righe {
    std::vector<int> orizzontali, verticali;
    int altre = 0;
};

Righe righe(const std::vector<Segmento>& s) {
    Righe r;
    for (const Segmento& g : s) {
        if (g.first.y() == g.second.y())
            r.orizzontali.push_back(g.first.y());
        else if (g.first.x() == g.second.x())
            r.verticali.push_back(g.first.x());
        else
            ++r.altre;
    }
    return r;
}

TEST_F(CellPainters, TheReferenceGridOfTheAxisViewsAndTheObliqueView) {
    QImage foglio(600, 400, QImage::Format_RGB32);
    Canvas tela(&foglio);
    tela.set_recording(true);
    set_sheet_canvas(&tela);
    colore_contrasto_3d = colori::clSilver;
    guarda_da("z_men");
    disegna_griglia_3d(Qt::black, Qt::black, "PUNTI");
    canvas.clear_ops();
    std::vector<Segmento> s;
    for (const CanvasOp& op : tela.ops())
        if (op.kind == CanvasOp::line_to) s.push_back({op.points[0], op.points[1]});
    const Righe r = righe(s);
    EXPECT_EQ(r.orizzontali, (std::vector<int>{0, 56, 112, 168, 224, 280, 336, 392}));
    EXPECT_EQ(r.verticali, (std::vector<int>{0, 56, 112, 168, 224, 280, 336, 392, 448, 504, 560}));
    EXPECT_EQ(tela.ops().back().pen.colour, colori::clSilver);

    // The oblique view: horizontal lines at half of Y = 77, 133 ... and receding floor lines
    // from (76, 0).
    tela.clear_ops();
    guarda_da("3d");
    disegna_griglia_3d(Qt::black, Qt::black, "LINEE");
    s.clear();
    for (const CanvasOp& op : tela.ops())
        if (op.kind == CanvasOp::line_to) s.push_back({op.points[0], op.points[1]});
    const Righe o = righe(s);
    ASSERT_GE(o.orizzontali.size(), 2u);
    EXPECT_EQ(o.orizzontali[0], 38);
    EXPECT_EQ(o.orizzontali[1], 66);
    EXPECT_GT(o.altre, 0);
    bool da_76 = false;
    for (const Segmento& g : s)
        da_76 = da_76 || g.first == QPoint(76, 0);
    EXPECT_TRUE(da_76);
    // At 0.5 the lines at 38 + 28k are halved towards the window's centre row 350 (194 + 14k),
    // from the top of the picture on.
    fattore_zoom_3d = 0.5;
    tela.clear_ops();
    disegna_griglia_3d(Qt::black, Qt::black, "LINEE");
    s.clear();
    for (const CanvasOp& op : tela.ops())
        if (op.kind == CanvasOp::line_to && op.points[0].y() == op.points[1].y())
            s.push_back({op.points[0], op.points[1]});
    ASSERT_GE(s.size(), 3u);
    EXPECT_EQ(std::vector<int>({s[0].first.y(), s[1].first.y(), s[2].first.y()}),
              std::vector<int>({12, 26, 40}));
    set_sheet_canvas(&canvas);
}

// Each square of the grid is a module, at every step of the zoom and every window size: the
// corners of the modules, where the painters draw a device standing on one, lie on grid lines
// (or a pixel short of one: the painters truncate each coordinate on its own, and a point off the
// zoom's centre lines can come out a hair under a whole pixel). The modules' corners are the cell
// points 30 and 36 pixels past whole modules.
TEST_F(CellPainters, TheGridRunsThroughTheModuleCornersAtEveryZoom) {
    QImage foglio(1600, 1000, QImage::Format_RGB32);
    Canvas tela(&foglio);
    tela.set_recording(true);
    set_sheet_canvas(&tela);
    const QSize finestre[] = {{1000, 700}, {1600, 1034}, {1366, 768}, {801, 599}};
    const punto moduli[] = {
        {30 + 56 * 3, 36 + 56, 0}, {30 - 56 * 2, 36 - 56 * 4, 0}, {30 + 56 * 11, 36 + 56 * 6, 0}};
    // Whether a line of `v` runs through pixel `x` or the next one.
    auto su_una_linea = [](const std::vector<int>& v, int x) {
        return std::find_if(v.begin(), v.end(), [x](int a) { return a == x || a == x + 1; }) != v.end();
    };
    for (const char* d : {"z_men", "3d"}) {
        guarda_da(d);
        const bool obliqua = std::string(d) == "3d";
        for (const QSize& finestra : finestre) {
            set_stored_main_window_size(finestra);
            for (const double f : {0.33, 0.5, 1.0, 1.5, 2.0}) {
                fattore_zoom_3d = f;
                tela.clear_ops();
                disegna_griglia_3d(Qt::black, Qt::black, "LINEE");
                // Lines across by their row; upright or receding ones by where they leave the top,
                // which for a receding one is x + y all along it.
                std::vector<int> righe, colonne;
                for (const CanvasOp& op : tela.ops()) {
                    if (op.kind != CanvasOp::line_to) continue;
                    if (op.points[0].y() == op.points[1].y())
                        righe.push_back(op.points[0].y());
                    else
                        colonne.push_back(op.points[0].x());
                }
                for (const punto& m : moduli)
                    for (const punto& angolo : {m, punto(m.get_x() + 56, m.get_y() + 56, 0)}) {
                        const QPoint q = pixel_cella(angolo);
                        if (!foglio.rect().contains(q)) continue;
                        SCOPED_TRACE(testing::Message()
                                     << d << " factor " << f << " window " << finestra.width() << "x"
                                     << finestra.height() << " corner " << q.x() << "," << q.y());
                        EXPECT_TRUE(su_una_linea(righe, q.y()));
                        EXPECT_TRUE(su_una_linea(colonne, obliqua ? q.x() + q.y() : q.x()));
                    }
            }
        }
    }
    fattore_zoom_3d = 1.0;
    set_sheet_canvas(&canvas);
}

TEST_F(CellPainters, TheGridEndsInEveryDirectionAtEveryRung) {
    // A wide picture: the axis views at small factors crowd the lines, which are drawn a pixel
    // apart at least.
    QImage foglio(2400, 900, QImage::Format_RGB32);
    Canvas tela(&foglio);
    tela.set_recording(true);
    set_sheet_canvas(&tela);
    const char* const direzioni[] = {"3d", "z_men", "z_piu", "y_men", "y_piu", "x_piu", "x_men"};
    const double scala[] = {0.01, 0.02, 0.1, 0.2, 0.25, 0.33, 0.5, 1, 1.5, 2, 3, 4, 5, 10, 50, 100};
    const double tabellate[] = {0.33, 0.5, 1, 1.5, 2};
    for (const char* d : direzioni) {
        guarda_da(d);
        for (double f : scala) {
            fattore_zoom_3d = f;
            tela.clear_ops();
            disegna_griglia_3d(Qt::black, Qt::black, "LINEE");
            size_t linee = 0;
            std::vector<int> verticali;
            for (const CanvasOp& op : tela.ops()) {
                linee += op.kind == CanvasOp::line_to;
                if (op.kind == CanvasOp::line_to && op.points[0].x() == op.points[1].x())
                    verticali.push_back(op.points[0].x());
            }
            bool in_tabella = false;
            for (double t : tabellate)
                in_tabella = in_tabella || t == f;
            if (std::string(d) == "3d") {
                EXPECT_EQ(linee > 0, in_tabella) << d << " f " << f; // no oblique grid off the table
                continue;
            }
            EXPECT_GT(linee, 0u) << d << " f " << f;
            EXPECT_LE(linee, 2400u + 900u + 60u) << d << " f " << f; // at least a pixel a step
            for (size_t i = 1; i < verticali.size(); ++i)
                ASSERT_GT(verticali[i], verticali[i - 1]) << d << " f " << f;
            if (f <= 0.1) {
                EXPECT_GT(verticali.size(), 100u) << d << " f " << f;
            }
        }
    }
    set_sheet_canvas(&canvas);
}

TEST_F(CellPainters, TheSheetGridsPenByBackgroundAndStyle) {
    using namespace colori;
    vista_3d = 0;
    struct Caso {
        QColor sfondo;
        const char* stile;
        QColor penna;
    };
    const QColor testo = clMaroon;
    const Caso casi[] = {
        {clBtnFace, "PUNTI", clGreen}, {clBtnFace, "LINEE", clWhite}, {clSilver, "LINEE", clBtnFace},
        {clWhite, "LINEE", clBtnFace}, {clBlack, "LINEE", clGray},    {clBlue, "PUNTI", clSilver},
        {clBlue, "LINEE", clGray},     {clNavy, "PUNTI", clGreen},    {clSkyBlue, "PUNTI", clGray},
        {clSkyBlue, "LINEE", clGray},  {clYellow, "PUNTI", clGreen},  {clYellow, "LINEE", testo},
        {clWhite, "ALTRO", clBtnFace}, // no grid drawn, but the pen set from the lines column
    };
    for (const Caso& c : casi) {
        canvas.clear_ops();
        canvas.pen.colour = testo;
        disegna_griglia_2d(testo, c.sfondo, c.stile);
        EXPECT_EQ(canvas.pen.colour, c.penna) << c.sfondo.name().toStdString() << " " << c.stile;
        EXPECT_EQ(canvas.ops().empty(), std::string(c.stile) == "ALTRO") << c.stile;
    }
    // A dot is a cross of three pixels each way.
    canvas.clear_ops();
    disegna_griglia_2d(testo, clWhite, "PUNTI");
    EXPECT_TRUE(ha_segmento({55, 56}, {58, 56}));
    EXPECT_TRUE(ha_segmento({56, 55}, {56, 58}));
}

} // namespace
