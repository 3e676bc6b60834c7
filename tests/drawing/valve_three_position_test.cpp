#include <QRect>
#include <algorithm>
#include <functional>

#include "sheet/globals.h"
#include "drawing/flow_arrows.h"
#include "drawing/hand_lever.h"
#include "drawing/sheet_canvas.h"
#include "drawing/valve_parts.h"
#include "drawing/valve_three_position.h"
#include "drawing_fixture.h"
#include "model/store.h"

namespace {

// An exhaust mark on its own, its strokes handed to the sheet's canvas as a valve painter hands them.
void scarico(Lato lato, int x, int y) {
    QPoint tratti[8];
    sheet_canvas().segments(tratti, tratti_triangolo_scarico(lato, x, y, tratti));
}

const char* const orientamenti[] = {"ori_nor", "ori_cap", "ver_sin", "ver_des"};

valvola& valvola_tre(int vie = 5, const std::string& centro = "CHIUSI",
                     const std::string& azionamento = "ELE_MOL", const std::string& ori = "ori_nor",
                     const std::string& pos = "NO") {
    valvola& v = valvole[1];
    v.set_nome("V1");
    v.set_x(10);
    v.set_y(10);
    v.set_numero_vie(vie);
    v.set_numero_posizioni(3);
    v.set_comando_sinistro(centro);
    v.set_comando_destro(azionamento);
    v.set_orientamento(ori);
    v.set_posizione(pos);
    return v;
}

// What a part painter draws, recorded on a canvas of its own.
std::vector<CanvasOp> registra(const std::function<void(Canvas&)>& disegna) {
    Canvas c;
    c.set_recording(true);
    {
        const SheetCanvasScope scope(c);
        disegna(c);
    }
    return c.ops();
}

bool stesse(const CanvasOp& a, const CanvasOp& b) {
    return a.kind == b.kind && a.points == b.points && a.text == b.text;
}

// The run of operations appears, in order and uninterrupted, among the operations.
bool contiene(const std::vector<CanvasOp>& ops, const std::vector<CanvasOp>& run) {
    return std::search(ops.begin(), ops.end(), run.begin(), run.end(), stesse) != ops.end();
}

// Point of an "ori_nor" grid point of a valve at grid (10, 10), at rest, in the orientation.
QPoint sul_foglio(const std::string& ori, int x, int y) {
    int u = x, v = y;
    if (ori == "ori_cap") u = 8 - x, v = 4 - y;
    if (ori == "ver_sin") u = y, v = 8 - x;
    if (ori == "ver_des") u = 4 - y, v = x;
    return {(10 + u) * passo_griglia, (10 + v) * passo_griglia};
}

} // namespace

class V3 : public DrawingTest {
  protected:
    std::vector<CanvasOp> disegna() {
        canvas.clear_ops();
        disegna_valvola_tre_posizioni(1);
        return canvas.ops();
    }
    // Operations the actuation adds to the same valve without one.
    std::vector<CanvasOp> attuatori(valvola& v) {
        const std::string azionamento = v.get_comando_destro();
        v.set_comando_destro("NESSUNO");
        const auto senza = disegna();
        v.set_comando_destro(azionamento);
        const auto con = disegna();
        EXPECT_TRUE(std::equal(senza.begin(), senza.end(), con.begin(), stesse));
        return {con.begin() + static_cast<long>(senza.size()), con.end()};
    }
};

TEST_F(V3, TheBoxSlidesOneSquareWhilePortsAndPortLabelsStay) {
    norma_porte = "iso";
    struct Caso {
        const char* pos;
        int sinistra;
    };
    std::vector<CanvasOp> porte_a_riposo;
    for (const Caso& c : {Caso{"NO", 80}, Caso{"SI", 112}, Caso{"DE", 48}}) {
        valvola_tre(5, "CHIUSI", "ELE_MOL", "ori_nor", c.pos);
        disegna();
        const int l = c.sinistra;
        const auto s = segmenti();
        ASSERT_GE(s.size(), 9u);
        EXPECT_EQ((std::vector<Segmento>(s.begin(), s.begin() + 8)),
                  (std::vector<Segmento>{{{l, 80}, {l + 64, 80}},
                                         {{l + 64, 80}, {l + 64, 112}},
                                         {{l + 64, 112}, {l, 112}},
                                         {{l, 112}, {l, 80}},
                                         {{l + 32, 80}, {l + 32, 112}},
                                         {{l + 64, 80}, {l + 96, 80}},
                                         {{l + 96, 80}, {l + 96, 112}},
                                         {{l + 96, 112}, {l + 64, 112}}}))
            << c.pos;
        // Supply and working ports of the rest place.
        EXPECT_TRUE(ha_segmento({120, 80}, {120, 71})) << c.pos;
        EXPECT_TRUE(ha_segmento({136, 80}, {136, 71})) << c.pos;
        EXPECT_TRUE(ha_segmento({128, 112}, {128, 121})) << c.pos;
        for (const Testo& t : std::vector<Testo>{
                 {{112, 64}, "4"}, {{108, 116}, "5"}, {{141, 64}, "2"}, {{144, 116}, "3"}, {{138, 128}, "1"}})
            EXPECT_TRUE(ha_testo(t.pos, t.testo)) << c.pos << " " << t.testo;
    }
}

TEST_F(V3, PortsAndExhaustMarksKeepTheirPlaceInEveryOrientationZoomAndPosition) {
    for (int livello = 1; livello <= 6; ++livello) {
        zoom(livello);
        for (const char* ori : orientamenti) {
            for (int vie : {5, 4, 3}) {
                valvola& v = valvola_tre(vie, "CHIUSI", "NESSUNO", ori, "NO");
                const auto riposo = disegna();
                // Stubs and marks come last when there is no actuator and no label.
                const size_t n = vie == 5 ? 2 * 4 + 3 : vie == 4 ? 4 + 3 : 4 + 2;
                ASSERT_GT(riposo.size(), n);
                const std::vector<CanvasOp> porte(riposo.end() - static_cast<long>(n), riposo.end());
                for (const char* pos : {"SI", "DE"}) {
                    v.set_posizione(pos);
                    const auto spostata = disegna();
                    EXPECT_TRUE(std::equal(porte.begin(), porte.end(), spostata.end() - static_cast<long>(n),
                                           spostata.end(), stesse))
                        << livello << " " << ori << " " << vie << " " << pos;
                }
            }
        }
    }
}

TEST_F(V3, OtherOrientationsTurnTheFigureAndItsTags) {
    // The five-way valve in ver_sin: (2, 4)-(1, 0) becomes (4, 6)-(0, 7) with its head turned,
    // and the closed port (1, 4) is marked on the right edge, pointing left.
    valvola_tre(5, "CHIUSI", "ELE_MOL", "ver_sin");
    const auto ops = disegna();
    EXPECT_TRUE(ha_segmento(sul_foglio("ori_nor", 4, 6), sul_foglio("ori_nor", 0, 7)));
    const QPoint punta = sul_foglio("ori_nor", 0, 7);
    EXPECT_TRUE(contiene(ops, registra([&](Canvas& c) {
                             disegna_punta_freccia(c, punta.x(), punta.y(), "SINISTRA_SCENDI_52",
                                                   colore_inattivo);
                         })));
    const QPoint chiusa = sul_foglio("ori_nor", 4, 7);
    EXPECT_TRUE(
        contiene(ops, registra([&](Canvas&) { disegna_via_chiusa(Lato::sinistra, chiusa.x(), chiusa.y()); })));

    // A five-way ver_des valve: exhaust marks on the left edge, the supply stub one step and one
    // pixel out to the left.
    valvola_tre(5, "CHIUSI", "ELE_MOL", "ver_des");
    const auto des = disegna();
    for (int y : {5, 7}) {
        const QPoint p = sul_foglio("ori_nor", 0, y);
        EXPECT_TRUE(
            contiene(des, registra([&](Canvas&) { scarico(Lato::sinistra, p.x(), p.y()); })))
            << y;
    }
    EXPECT_TRUE(ha_segmento(sul_foglio("ori_nor", 0, 6), sul_foglio("ori_nor", -1, 6) - QPoint(1, 0)));

    // Every orientation draws the same figure: the arrow tips are the turned "ori_nor" tips.
    for (const char* ori : orientamenti) {
        valvola_tre(4, "BLOCCATI", "ELE_MOL", ori);
        disegna();
        std::vector<QPoint> punte;
        for (const auto& p : poligoni())
            punte.push_back(p[0]);
        std::vector<QPoint> attese;
        for (auto [x, y] : std::vector<std::pair<int, int>>{{3, 0}, {9, 0}, {3, 4}, {11, 4}, {5, 0}, {7, 0}})
            attese.push_back(sul_foglio(ori, x, y));
        EXPECT_EQ(punte, attese) << ori;
    }
}

// Arrow heads and closed-port marks of every pattern, at rest in ori_nor.
TEST_F(V3, FlowPathsAndCentrePatterns) {
    struct Caso {
        int vie;
        const char* centro;
        std::vector<std::pair<QPoint, const char*>> frecce; // grid tip, tag
        std::vector<std::pair<QPoint, const char*>> chiuse; // grid point, edge
        std::vector<std::pair<QPoint, QPoint>> linee;       // centre square, grid
    };
    const std::vector<std::pair<QPoint, const char*>> frecce5{
        {{1, 0}, "SU_SINISTRA_52"}, {{11, 0}, "SU_DESTRA"}, {{3, 4}, "GIU"}, {{9, 4}, "GIU"}};
    const std::vector<std::pair<QPoint, const char*>> frecce4{
        {{3, 0}, "SU_DESTRA_44"}, {{9, 0}, "SU"}, {{3, 4}, "GIU_DESTRA"}, {{11, 4}, "GIU"}};
    const std::vector<std::pair<QPoint, const char*>> frecce3{{{1, 0}, "SU"}, {{11, 4}, "GIU_DESTRA"}};
    auto piu = [](std::vector<std::pair<QPoint, const char*>> a,
                  const std::vector<std::pair<QPoint, const char*>>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<Caso> casi{
        {5,
         "CHIUSI",
         frecce5,
         {{{1, 4}, "sotto"},
          {{11, 4}, "sotto"},
          {{5, 4}, "sotto"},
          {{6, 4}, "sotto"},
          {{7, 4}, "sotto"},
          {{5, 0}, "sopra"},
          {{7, 0}, "sopra"}},
         {}},
        {5,
         "APERTI",
         piu(frecce5, {{{5, 4}, "GIU"}, {{7, 4}, "GIU"}}),
         {{{1, 4}, "sotto"}, {{11, 4}, "sotto"}, {{6, 4}, "sotto"}},
         {{{5, 0}, {5, 4}}, {{7, 0}, {7, 4}}}},
        {5,
         "BLOCCATI",
         piu(frecce5, {{{5, 0}, "SU"}, {{7, 0}, "SU"}}),
         {{{1, 4}, "sotto"}, {{11, 4}, "sotto"}, {{5, 4}, "sotto"}, {{7, 4}, "sotto"}},
         {{{5, 0}, {5, 2}}, {{5, 2}, {7, 2}}, {{7, 2}, {7, 0}}, {{6, 2}, {6, 4}}}},
        {4,
         "CHIUSI",
         frecce4,
         {{{5, 4}, "sotto"}, {{7, 4}, "sotto"}, {{5, 0}, "sopra"}, {{7, 0}, "sopra"}},
         {}},
        {4,
         "APERTI",
         piu(frecce4, {{{7, 4}, "GIU"}}),
         {{{5, 4}, "sotto"}},
         {{{7, 0}, {7, 4}}, {{7, 2}, {5, 2}}, {{5, 2}, {5, 0}}}},
        {4,
         "BLOCCATI",
         piu(frecce4, {{{5, 0}, "SU"}, {{7, 0}, "SU"}}),
         {{{7, 4}, "sotto"}},
         {{{5, 0}, {5, 2}}, {{5, 2}, {7, 2}}, {{7, 2}, {7, 0}}, {{5, 2}, {5, 4}}}},
        {3,
         "CHIUSI",
         frecce3,
         {{{3, 4}, "sotto"}, {{9, 4}, "sotto"}, {{5, 4}, "sotto"}, {{7, 4}, "sotto"}, {{5, 0}, "sopra"}},
         {}},
        {3, "APERTI", frecce3, {{{3, 4}, "sotto"}, {{9, 4}, "sotto"}}, {}},
        {3, "BLOCCATI", frecce3, {{{3, 4}, "sotto"}, {{9, 4}, "sotto"}}, {}},
        {2, "CHIUSI", {}, {}, {}},
    };
    for (const Caso& c : casi) {
        const std::string nome = std::to_string(c.vie) + " " + c.centro;
        valvola_tre(c.vie, c.centro, "NESSUNO");
        valvole[1].set_selezionato(1);
        const auto ops = disegna();
        EXPECT_EQ(poligoni().size(), c.frecce.size()) << nome;
        for (const auto& freccia : c.frecce) {
            const QPoint g = freccia.first;
            const char* const tag = freccia.second;
            const QPoint p = sul_foglio("ori_nor", g.x(), g.y());
            EXPECT_TRUE(contiene(ops, registra([&](Canvas& k) {
                                     disegna_punta_freccia(k, p.x(), p.y(), tag, colore_attivo);
                                 })))
                << nome << " " << tag;
        }
        for (const CanvasOp& op : ops) {
            if (op.kind == CanvasOp::polygon) {
                EXPECT_EQ(op.brush.colour, colore_attivo) << nome;
            }
        }
        EXPECT_EQ(canvas.brush.colour, colore_sfondo);
        // Closed-port marks: those listed, and no others on the box edges.
        for (int x = 1; x <= 11; ++x) {
            for (const char* lato : {"sotto", "sopra"}) {
                const QPoint g(x, std::string(lato) == "sotto" ? 4 : 0);
                const bool attesa =
                    std::find(c.chiuse.begin(), c.chiuse.end(), std::pair{g, lato}) != c.chiuse.end();
                const QPoint p = sul_foglio("ori_nor", g.x(), g.y());
                EXPECT_EQ(contiene(ops, registra([&](Canvas&) { disegna_via_chiusa(std::string(lato) == "sotto" ? Lato::sotto : Lato::sopra, p.x(), p.y()); })),
                          attesa)
                    << nome << " " << x << " " << lato;
            }
        }
        for (const auto& [a, b] : c.linee)
            EXPECT_TRUE(ha_segmento(sul_foglio("ori_nor", a.x(), a.y()), sul_foglio("ori_nor", b.x(), b.y())))
                << nome << " " << a.x() << "," << a.y();
    }
    // A two-way valve is the empty box: three squares and nothing else.
    valvola_tre(2, "CHIUSI", "ELE_MOL");
    disegna();
    EXPECT_EQ(segmenti().size(), 8u + 4 + 4 + 6 + 6);
    EXPECT_TRUE(testi_scritti().empty());
}

TEST_F(V3, PortLabelsAndPilotNumbers) {
    norma_porte = "iso";
    valvola& v = valvola_tre(5, "CHIUSI", "PNE_MOL");
    disegna();
    EXPECT_EQ(testi_scritti(), (std::vector<Testo>{{{112, 64}, "4"},
                                                   {{108, 116}, "5"},
                                                   {{141, 64}, "2"},
                                                   {{144, 116}, "3"},
                                                   {{138, 128}, "1"},
                                                   {{56, 64}, "14"},
                                                   {{188, 64}, "12"}}));
    // Pilot numbers move with the box.
    v.set_posizione("SI");
    disegna();
    EXPECT_TRUE(ha_testo({88, 64}, "14"));
    EXPECT_TRUE(ha_testo({220, 64}, "12"));
    EXPECT_TRUE(ha_testo({112, 64}, "4"));
    v.set_posizione("DE");
    disegna();
    EXPECT_TRUE(ha_testo({24, 64}, "14"));
    EXPECT_TRUE(ha_testo({156, 64}, "12"));
    // A lever takes the upper half of the left end: its number goes one step higher.
    v.set_posizione("NO");
    v.set_comando_destro("LEV_MOL");
    disegna();
    EXPECT_TRUE(ha_testo({56, 56}, "14"));
    EXPECT_TRUE(ha_testo({188, 64}, "12"));
    // Solenoid numbers only at rest.
    v.set_comando_destro("ELE_MOL");
    disegna();
    EXPECT_TRUE(ha_testo("14"));
    for (const char* pos : {"SI", "DE"}) {
        v.set_posizione(pos);
        disegna();
        EXPECT_FALSE(ha_testo("14")) << pos;
        EXPECT_FALSE(ha_testo("12")) << pos;
        EXPECT_TRUE(ha_testo({138, 128}, "1")) << pos;
    }
    // Four and three ways, and zoom level 1, where the half step below the box is truncated.
    zoom(1);
    v.set_posizione("NO");
    v.set_numero_vie(4);
    disegna();
    EXPECT_EQ(testi_scritti(), (std::vector<Testo>{{{40, 22}, "4"},
                                                   {{40, 43}, "1"},
                                                   {{52, 22}, "2"},
                                                   {{55, 43}, "3"},
                                                   {{21, 21}, "12"},
                                                   {{68, 21}, "14"}}));
    v.set_numero_vie(3);
    disegna();
    EXPECT_EQ(testi_scritti(),
              (std::vector<Testo>{
                  {{40, 22}, "2"}, {{40, 43}, "1"}, {{55, 43}, "3"}, {{21, 21}, "12"}, {{68, 21}, "10"}}));
}

TEST_F(V3, PortStandardAndOrientationDecideTheLabels) {
    valvola& v = valvola_tre(5, "CHIUSI", "PNE_MOL");
    norma_porte = "din";
    for (const char* pos : {"NO", "SI", "DE"}) {
        v.set_posizione(pos);
        disegna();
        EXPECT_EQ(
            testi_scritti(),
            (std::vector<Testo>{
                {{112, 64}, "A"}, {{108, 116}, "R"}, {{140, 64}, "B"}, {{144, 116}, "S"}, {{138, 130}, "P"}}))
            << pos;
    }
    v.set_posizione("NO");
    for (const char* norma : {"ISO", "", "iec"}) {
        norma_porte = norma;
        disegna();
        EXPECT_TRUE(testi_scritti().empty()) << norma;
        EXPECT_TRUE(ha_segmento({128, 112}, {128, 121})) << norma;
    }
    norma_porte = "iso";
    for (const char* ori : {"ori_cap", "ver_sin", "ver_des"}) {
        v.set_orientamento(ori);
        disegna();
        EXPECT_TRUE(testi_scritti().empty()) << ori;
    }
}

// Spring in the upper half and solenoid or pilot in the lower half of each end ("ori_nor" terms);
// the left spring ends at the box's end or one pixel short of it.
TEST_F(V3, ActuatorsAtBothEndsInEveryOrientationZoomAndPosition) {
    for (int livello = 1; livello <= 6; ++livello) {
        zoom(livello);
        const int g = passo_griglia, m = modulo_griglia;
        for (const char* ori : orientamenti) {
            for (const char* pos : {"NO", "SI", "DE"}) {
                for (const char* azionamento : {"ELE_MOL", "PNE_MOL", "LEV_MOL"}) {
                    valvola& v = valvola_tre(5, "CHIUSI", azionamento, ori, pos);
                    const auto ops = attuatori(v);
                    const std::string caso =
                        std::to_string(livello) + " " + ori + " " + pos + " " + azionamento;
                    // The left spring is drawn last: six strokes, each a move_to and a line_to.
                    ASSERT_GE(ops.size(), 13u) << caso;
                    std::vector<QPoint> molla;
                    for (auto it = ops.end() - 12; it != ops.end(); it += 2) {
                        ASSERT_EQ(it->kind, CanvasOp::move_to) << caso;
                        ASSERT_EQ((it + 1)->kind, CanvasOp::line_to) << caso;
                        molla.push_back((it + 1)->points[0]);
                        molla.push_back((it + 1)->points[1]);
                    }
                    // In "ori_nor" terms: out of the left end, and across from the top edge.
                    const int s = std::string(pos) == "SI" ? m : std::string(pos) == "DE" ? -m : 0;
                    const QPoint sinistra_alto =
                        sul_foglio(ori, 0, 0) + (sul_foglio(ori, 1, 0) - sul_foglio(ori, 0, 0)) * s / g;
                    const QPoint fuori_dir = sul_foglio(ori, 0, 0) - sul_foglio(ori, 1, 0);
                    const QPoint giu_dir = sul_foglio(ori, 0, 1) - sul_foglio(ori, 0, 0);
                    auto fuori = [&](QPoint p) {
                        return QPoint::dotProduct(p - sinistra_alto, fuori_dir) / g;
                    };
                    auto giu = [&](QPoint p) { return QPoint::dotProduct(p - sinistra_alto, giu_dir) / g; };
                    int piu_vicino = 1000, piu_lontano = -1000, alto = 1000, basso = -1000;
                    for (QPoint p : molla) {
                        piu_vicino = std::min(piu_vicino, fuori(p));
                        piu_lontano = std::max(piu_lontano, fuori(p));
                        alto = std::min(alto, giu(p));
                        basso = std::max(basso, giu(p));
                    }
                    EXPECT_TRUE(piu_vicino == 0 || piu_vicino == 1) << caso << " gap " << piu_vicino;
                    EXPECT_EQ(piu_lontano - piu_vicino, 2 * misura_zoom_1 + misura_zoom_1 / 2) << caso;
                    const bool leva = std::string(azionamento) == "LEV_MOL";
                    EXPECT_EQ(alto, leva ? 2 * g : 0) << caso;
                    EXPECT_EQ(basso, leva ? 4 * g : 2 * g) << caso;
                }
            }
        }
    }
}

TEST_F(V3, PilotLinesKeepTheirOuterEndsWhileTheBoxSlides) {
    for (int livello = 2; livello <= 6; ++livello) {
        zoom(livello);
        for (const char* ori : orientamenti) {
            valvola& v = valvola_tre(5, "CHIUSI", "PNE_MOL", ori, "NO");
            auto estremi = [&] {
                std::vector<Segmento> s;
                for (const CanvasOp& op : attuatori(v))
                    if (op.kind == CanvasOp::line_to) s.push_back({op.points[0], op.points[1]});
                // Right pilot (five strokes), left pilot (five), then the two springs.
                return std::pair{s.at(4).second, s.at(9).second};
            };
            const auto riposo = estremi();
            for (const char* pos : {"SI", "DE"}) {
                v.set_posizione(pos);
                const auto spostati = estremi();
                EXPECT_LE((spostati.first - riposo.first).manhattanLength(), 1) << livello << ori << pos;
                EXPECT_LE((spostati.second - riposo.second).manhattanLength(), 1) << livello << ori << pos;
            }
        }
    }
}

TEST_F(V3, HandLeversFollowThePosition) {
    for (const char* ori : orientamenti) {
        for (const char* pos : {"NO", "SI", "DE"}) {
            valvola& v = valvola_tre(4, "APERTI", "LEV_LEV", ori, pos);
            const auto ops = attuatori(v);
            // One lever, at the shifted origin.
            const int s = std::string(pos) == "SI" ? 4 : std::string(pos) == "DE" ? -4 : 0;
            const int g = passo_griglia;
            QPoint origine(80, 80);
            if (std::string(ori) == "ori_nor") origine += QPoint(s * g, 0);
            if (std::string(ori) == "ori_cap") origine += QPoint(-s * g, 0);
            if (std::string(ori) == "ver_sin") origine += QPoint(0, -s * g);
            if (std::string(ori) == "ver_des") origine += QPoint(0, s * g);
            const auto leva = registra(
                [&](Canvas& c) { disegna_leva_tre_posizioni(c, origine.x(), origine.y(), pos, ori); });
            ASSERT_FALSE(leva.empty());
            EXPECT_TRUE(std::equal(ops.begin(), ops.end(), leva.begin(), leva.end(), stesse)) << ori << pos;
        }
    }
}

TEST_F(V3, UnknownTagsAndEmptyPositions) {
    norma_porte = "iso";
    // A valve whose position was never set is drawn at rest, with ports, labels and actuators.
    valvola& v = valvola_tre(5, "CHIUSI", "ELE_MOL", "ori_nor", "NO");
    const auto riposo = disegna();
    v.set_posizione("");
    const auto vuota = disegna();
    EXPECT_TRUE(std::equal(riposo.begin(), riposo.end(), vuota.begin(), vuota.end(), stesse));

    // Another position: the unshifted box with its paths, nothing around it.
    v.set_posizione("no");
    const auto altra = disegna();
    EXPECT_LT(altra.size(), riposo.size());
    EXPECT_TRUE(std::equal(altra.begin(), altra.end(), riposo.begin(), stesse));
    EXPECT_TRUE(testi_scritti().empty());

    // Another actuation: no actuator, labels still written.
    v.set_posizione("NO");
    v.set_comando_destro("LEVA");
    disegna();
    EXPECT_TRUE(ha_testo("14"));
    EXPECT_TRUE(ha_testo("4"));

    v.set_orientamento("ORI_NOR");
    EXPECT_TRUE(disegna().empty());
    v.set_orientamento("ori_nor");
    zoom(7); // a level no table covers draws what it can and never reads past a table
    disegna();
    disegna_valvola_tre_posizioni(0);
    disegna_valvola_tre_posizioni(max_valvole);
}

// A valve off the picture is left out only where it would draw nothing: swept across each edge of
// a small picture, each pattern paints the same pixels and leaves the same pen position, pen, brush
// and font as when drawn whole, in every position, with labels and pilot numbers written.
TEST_F(V3, ValvesLeftOutOnlyWhereTheyWouldDrawNothing) {
    struct Caso {
        int vie;
        const char* centro;
        const char* azionamento;
    };
    const Caso casi[] = {{5, "CHIUSI", "ELE_MOL"},
                         {4, "APERTI", "PNE_MOL"},
                         {3, "BLOCCATI", "LEV_MOL"},
                         {5, "APERTI", "LEV_LEV"},
                         {2, "CHIUSI", "ELE_MOL"}};
    norma_porte = "iso";
    // A background colour of its own shows whether the brush is given it back.
    const QColor sfondo = colore_sfondo;
    colore_sfondo = QColor(10, 20, 30);
    for (int livello : {1, 2, 6}) {
        zoom(livello);
        for (const char* ori : orientamenti) {
            for (const char* pos : {"NO", "SI", "DE"}) {
                for (const Caso& k : casi) {
                    valvola_tre(k.vie, k.centro, k.azionamento, ori, pos);
                    expect_same_with_and_without_the_cut_across_the_edges(
                        [] { disegna_valvola_tre_posizioni(1); },
                        std::to_string(k.vie) + " " + k.centro + " " + k.azionamento + " " + ori + " " + pos +
                            " zoom " + std::to_string(livello),
                        -80, 100);
                }
            }
        }
    }
    colore_sfondo = sfondo;
}
