// Cylinder and motor-icon figures: exact strokes for a few cases, and the relations that must hold
// in every orientation and zoom level (rod end on the limit marks, one stub and one exhaust for a
// single-acting cylinder, the ISO style touching only rod end and port arrows).
#include <algorithm>
#include <set>

#include "actuator_fixture.h"
#include "sheet/globals.h"
#include "drawing/cylinder_symbols.h"
#include "drawing/sheet_canvas.h"
#include "drawing/sheet_geometry.h"

namespace {

const char* const orientamenti[] = {"ori_des_vie_sopra",    "ori_des_vie_sotto",    "ori_sin_vie_sopra",
                                    "ori_sin_vie_sotto",    "ver_sop_vie_sinistra", "ver_sop_vie_destra",
                                    "ver_sot_vie_sinistra", "ver_sot_vie_destra"};

using Cyl = ActuatorTest;

struct Caso {
    const char* tipo;
    const char* ori;
    int zoom, x, y, passo;
    u8 iso;
    std::vector<Segmento> atteso;
};

// Closed triangles drawn: a move-to followed by three line-tos back to the start.
int triangoli(const std::vector<CanvasOp>& ops) {
    int n = 0;
    for (size_t i = 0; i + 3 < ops.size(); ++i) {
        if (ops[i].kind != CanvasOp::move_to) continue;
        if (ops[i + 1].kind != CanvasOp::line_to || ops[i + 2].kind != CanvasOp::line_to ||
            ops[i + 3].kind != CanvasOp::line_to)
            continue;
        if (ops[i + 3].points[1] == ops[i].points[0] &&
            (i + 4 == ops.size() || ops[i + 4].kind != CanvasOp::line_to))
            ++n;
    }
    return n;
}

} // namespace

TEST_F(Cyl, ExactStrokesFromTheTables) {
    const std::vector<Caso> casi = {
        {"doppio",
         "ori_des_vie_sotto",
         3,
         10,
         10,
         0,
         0,
         {{{88, 112}, {88, 120}},
          {{168, 112}, {168, 120}}, // ports
          {{80, 80}, {176, 80}},
          {{176, 80}, {176, 92}}, // body
          {{176, 100}, {176, 112}},
          {{176, 112}, {80, 112}},
          {{80, 112}, {80, 80}},
          {{96, 112}, {96, 80}},
          {{104, 112}, {104, 80}}, // piston
          {{104, 92}, {192, 92}},
          {{192, 92}, {192, 100}},
          {{192, 100}, {104, 100}}, // rod
          {{192, 80}, {192, 72}},
          {{248, 80}, {248, 72}}}}, // limit marks
        {"semplice",
         "ori_sin_vie_sopra",
         3,
         20,
         10,
         2,
         1,
         {{{248, 80}, {248, 72}}, // port
          {{168, 80}, {168, 72}},   {{164, 72}, {172, 72}},   {{172, 72}, {168, 64}},
          {{168, 64}, {164, 72}}, // exhaust
          {{248, 72}, {248, 80}},   {{244, 80}, {252, 80}},   {{252, 80}, {248, 88}},
          {{248, 88}, {244, 80}}, // arrow
          {{160, 80}, {256, 80}},   {{256, 80}, {256, 112}},  {{256, 112}, {160, 112}},
          {{160, 112}, {160, 100}}, {{160, 92}, {160, 80}},                            // body
          {{224, 80}, {224, 112}},  {{216, 80}, {216, 112}},                           // piston
          {{216, 92}, {127, 92}},   {{128, 100}, {216, 100}},                          // ISO rod
          {{144, 80}, {144, 72}},   {{88, 80}, {88, 72}},                              // limit marks
          {{160, 112}, {168, 80}},  {{168, 80}, {176, 112}},  {{176, 112}, {184, 80}}, // spring
          {{184, 80}, {192, 112}},  {{192, 112}, {200, 80}},  {{200, 80}, {208, 112}},
          {{208, 112}, {216, 80}}}},
        {"semplice",
         "ver_sop_vie_destra",
         6,
         10,
         10,
         3,
         0,
         {{{280, 420}, {300, 420}}, // port
          {{280, 220}, {295, 220}}, {{295, 212}, {295, 228}}, {{295, 228}, {310, 220}},
          {{310, 220}, {295, 212}}, {{230, 200}, {200, 200}}, {{200, 200}, {200, 440}},
          {{200, 440}, {280, 440}}, // body
          {{280, 440}, {280, 200}}, {{280, 200}, {250, 200}}, {{200, 320}, {280, 320}},
          {{200, 340}, {280, 340}},                                                     // piston
          {{230, 320}, {230, 100}}, {{230, 100}, {250, 100}}, {{250, 100}, {250, 320}}, // rod
          {{200, 160}, {180, 160}}, {{200, 20}, {180, 20}},                             // limit marks
          {{200, 200}, {280, 220}}, {{280, 220}, {200, 237}}, {{200, 237}, {280, 255}}, // spring, corrected
          {{280, 255}, {200, 272}}, {{200, 272}, {280, 291}}, {{280, 291}, {200, 309}},
          {{200, 309}, {280, 320}}}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.tipo) + " " + k.ori + " zoom " + std::to_string(k.zoom));
        canvas.clear_ops();
        zoom(k.zoom);
        simbolo_cilindro_iso = k.iso;
        attuatore(1, k.tipo, k.ori, k.x, k.y).set_avanzamento_stelo(k.passo);
        disegna_cilindro(canvas, 1);
        EXPECT_SEGMENTS(k.atteso);
    }
}

TEST_F(Cyl, RodEndStandsOnTheLimitMarksAtRestAndFullyOut) {
    for (int z = 1; z <= 6; ++z) {
        zoom(z);
        const int P = passo_griglia;
        const int x0 = 30 * P, y0 = 30 * P;
        for (const char* ori : orientamenti) {
            const bool orizz = std::string(ori).rfind("ori", 0) == 0;
            const int lato = orizz ? truncate_toward_zero(y0 + 1.5 * P) : truncate_toward_zero(x0 + 1.5 * P);
            for (int passo : {0, 7}) {
                SCOPED_TRACE(std::string(ori) + " zoom " + std::to_string(z) + " step " +
                             std::to_string(passo));
                canvas.clear_ops();
                attuatore(1, "doppio", ori, 30, 30).set_avanzamento_stelo(passo);
                disegna_cilindro(canvas, 1);
                // Limit marks: P long, from the body's top (horizontal) or left (vertical) line outward.
                std::vector<int> marche, estremi;
                for (const auto& [a, b] : segmenti()) {
                    if (orizz && a.y() == y0 && b == a - QPoint(0, P) && (a.x() < x0 || a.x() > x0 + 12 * P))
                        marche.push_back(a.x());
                    if (!orizz && a.x() == x0 && b == a - QPoint(P, 0) && (a.y() < y0 || a.y() > y0 + 12 * P))
                        marche.push_back(a.y());
                    // The rod's end line crosses from one rod side to the other outside the body.
                    if (orizz && a.x() == b.x() && a.y() == lato && (a.x() < x0 || a.x() > x0 + 12 * P))
                        estremi.push_back(a.x());
                    if (!orizz && a.y() == b.y() && a.x() == lato && (a.y() < y0 || a.y() > y0 + 12 * P))
                        estremi.push_back(a.y());
                }
                ASSERT_EQ(marche.size(), 2u);
                ASSERT_EQ(estremi.size(), 1u);
                // The first mark drawn is where the rod end stands at rest, the second fully out.
                EXPECT_EQ(estremi[0], marche[passo == 0 ? 0 : 1]);
            }
        }
    }
}

TEST_F(Cyl, PistonAtFullStrokeStopsTwoStepsShortOfTheEndWall) {
    attuatore(1, "doppio", "ori_des_vie_sopra").set_avanzamento_stelo(7);
    disegna_cilindro(canvas, 1);
    EXPECT_TRUE(ha_segmento({80 + 80, 112}, {80 + 80, 80})); // x0 + 10 P
}

TEST_F(Cyl, SingleActingHasOneStubAndOneExhaustDoubleActingTwoStubs) {
    for (u8 iso : {0, 1}) {
        simbolo_cilindro_iso = iso;
        for (const char* ori : orientamenti) {
            for (const char* tipo : {"semplice", "doppio"}) {
                SCOPED_TRACE(std::string(tipo) + " " + ori + " iso " + std::to_string(iso));
                canvas.clear_ops();
                attuatore(1, tipo, ori);
                disegna_cilindro(canvas, 1);
                const bool semplice = std::string(tipo) == "semplice";
                // Exhaust marks and port arrows are the closed triangles of the figure.
                const int stubs = semplice ? 1 : 2;
                EXPECT_EQ(triangoli(canvas.ops()), (semplice ? 1 : 0) + (iso ? stubs : 0));
            }
        }
    }
}

TEST_F(Cyl, IsoStyleChangesOnlyTheRodEndAndThePortArrows) {
    for (const char* ori : orientamenti) {
        for (const char* tipo : {"semplice", "doppio"}) {
            SCOPED_TRACE(std::string(tipo) + " " + ori);
            auto insieme = [&](u8 iso) {
                simbolo_cilindro_iso = iso;
                canvas.clear_ops();
                attuatore(1, tipo, ori).set_avanzamento_stelo(3);
                disegna_cilindro(canvas, 1);
                std::multiset<std::pair<std::pair<int, int>, std::pair<int, int>>> v;
                for (const auto& [a, b] : segmenti())
                    v.insert({{a.x(), a.y()}, {b.x(), b.y()}});
                return v;
            };
            const auto conv = insieme(0);
            const auto iso = insieme(1);
            std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> solo_conv, solo_iso;
            std::set_difference(conv.begin(), conv.end(), iso.begin(), iso.end(),
                                std::back_inserter(solo_conv));
            std::set_difference(iso.begin(), iso.end(), conv.begin(), conv.end(),
                                std::back_inserter(solo_iso));
            const int stubs = std::string(tipo) == "doppio" ? 2 : 1;
            // The conventional rod's first side and end line give way to the first side one pixel longer.
            EXPECT_EQ(solo_conv.size(), 2u);
            EXPECT_EQ(solo_iso.size(), static_cast<size_t>(1 + 4 * stubs));
        }
    }
}

TEST_F(Cyl, IconMarkFollowsTheStepAndTurnsBackWhenLoadedRight) {
    for (int z = 1; z <= 6; ++z) {
        zoom(z);
        const int P = passo_griglia;
        const int x0 = 10 * P, y0 = 10 * P;
        for (const char* stato : {"carico_sin", "carico_des", "scarico"}) {
            for (int passo = 0; passo <= 7; ++passo) {
                canvas.clear_ops();
                cilindro& c = attuatore(1, "icona", "ori_des_vie_sotto");
                c.set_avanzamento_stelo(passo);
                c.set_stato_pressione(stato);
                disegna_cilindro(canvas, 1);
                const int q = std::string(stato) == "carico_des" ? 7 - passo : passo;
                const int y = truncate_toward_zero(y0 + 0.5 * P + (3 * P / 8) * q);
                const auto s = segmenti();
                ASSERT_FALSE(s.empty());
                EXPECT_EQ(s.back(), Segmento({x0 + 11 * P, y}, {x0 + 12 * P, y}))
                    << stato << " step " << passo << " zoom " << z;
            }
        }
    }
    // Carico_des at step 0: the mark at the bottom of the disc; otherwise at the top.
    zoom(3);
    canvas.clear_ops();
    attuatore(1, "icona", "ori_des_vie_sotto").set_stato_pressione("carico_des");
    cilindri[1].set_avanzamento_stelo(0);
    disegna_cilindro(canvas, 1);
    EXPECT_EQ(segmenti().back(), Segmento({168, 105}, {176, 105})); // 80 + 4 + 7 x 3
    EXPECT_FALSE(ha_segmento({88, 112}, {88, 120}));                // no ports on an icon
}

// In the vertical orientations every kind but the double-acting cylinder gets the single-acting
// ports: one stub and one exhaust mark; with the rod to the left only a single-acting one does.
TEST_F(Cyl, OtherKindsTakeTheSingleActingPortsWhenVertical) {
    for (const char* tipo : {"icona", ""}) {
        for (const char* ori : orientamenti) {
            SCOPED_TRACE(std::string(tipo) + " " + ori);
            if (std::string(ori).rfind("ori_des", 0) == 0) continue; // the icon's own figure, or nothing
            canvas.clear_ops();
            attuatore(1, tipo, ori);
            disegna_cilindro(canvas, 1);
            const bool verticale = std::string(ori).rfind("ver", 0) == 0;
            EXPECT_EQ(triangoli(canvas.ops()), verticale ? 1 : 0);
        }
    }
}

TEST_F(Cyl, SpringAtZoomThreeIsThePureZigzagForTheFirstSteps) {
    for (int passo = 0; passo <= 2; ++passo) {
        canvas.clear_ops();
        attuatore(1, "semplice", "ori_des_vie_sotto").set_avanzamento_stelo(passo);
        disegna_cilindro(canvas, 1);
        const int p = 10 - passo; // (9 - s) 8 / 7
        const int sx = 80 + 24 + 8 * passo;
        const auto s = segmenti();
        ASSERT_GE(s.size(), 7u);
        // The last seven segments are the spring from S on the bottom wall.
        const size_t b = s.size() - 7;
        EXPECT_EQ(s[b].first, QPoint(sx, 112));
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(s[b + static_cast<size_t>(k) - 1].second, QPoint(sx + k * p, k % 2 ? 80 : 112)) << k;
        EXPECT_EQ(s[b + 6].second, QPoint(176, 80));
    }
}

TEST_F(Cyl, CompressedSpringIsFlatAtTheSmallestZoomLevels) {
    for (int z : {1, 2}) {
        zoom(z);
        const int P = passo_griglia, M = modulo_griglia;
        canvas.clear_ops();
        attuatore(1, "semplice", "ori_des_vie_sotto").set_avanzamento_stelo(7);
        disegna_cilindro(canvas, 1);
        const int x0 = 10 * P, y0 = 10 * P;
        const int sx = x0 + 3 * P + 7 * P;
        std::vector<Segmento> attesi;
        for (int d = 2; d <= (z == 1 ? 4 : 8); d += 2)
            attesi.push_back({{sx + d, y0}, {sx + d, y0 + M}});
        const auto s = segmenti();
        ASSERT_GE(s.size(), attesi.size());
        EXPECT_EQ(std::vector<Segmento>(s.end() - static_cast<long>(attesi.size()), s.end()), attesi) << z;
    }
}

TEST_F(Cyl, HalfStepsTruncateTowardZeroLeftAndAboveTheSheet) {
    zoom(1); // P = 3: 1.5 P = 4.5
    scostamento_x = 30;
    scostamento_y = 39;
    attuatore(1, "doppio", "ori_des_vie_sopra", 2, 10); // x0 = -24, y0 = -9
    disegna_cilindro(canvas, 1);
    // Y1 = -9 + 4.5 = -4.5 -> -4 (not -5), Y2 = -1.5 -> -1.
    EXPECT_TRUE(ha_segmento({12, -9}, {12, -4}));
    EXPECT_TRUE(ha_segmento({12, -1}, {12, 3}));
}

TEST_F(Cyl, SensorMarksOnlyForFittedSensorsOfAKnownKind) {
    cilindro& c = attuatore(1, "doppio", "ori_des_vie_sopra");
    disegna_cilindro(canvas, 1);
    const size_t senza = segmenti().size();
    c.set_sensore_1_presente(1);
    c.set_sensore_3_presente(1);
    for (const char* tipo : {"", "elettrico", "pneumatico"}) {
        canvas.clear_ops();
        c.set_tipo_sensori(tipo);
        disegna_cilindro(canvas, 1);
        const size_t per_segno = std::string(tipo) == "elettrico"    ? 7
                                 : std::string(tipo) == "pneumatico" ? 2
                                                                     : 0;
        EXPECT_EQ(segmenti().size(), senza + 2 * per_segno) << tipo;
    }
}

TEST_F(Cyl, NothingForAnUnknownOrientationOrAnotherKindWithTheRodRight) {
    attuatore(1, "doppio", "ori_nor");
    disegna_cilindro(canvas, 1);
    attuatore(2, "", "ori_des_vie_sopra");
    disegna_cilindro(canvas, 2);
    EXPECT_TRUE(canvas.ops().empty());
}

// A cylinder off the picture is left out only where it would draw nothing: swept across each edge
// of a small picture, rod in and out, with sensors of both kinds, it paints the same pixels and
// leaves the same canvas as when drawn whole.
TEST_F(Cyl, CylindersLeftOutOnlyWhereTheyWouldDrawNothing) {
    struct Caso {
        const char* tipo;
        const char* sensori;
        int passo;
    };
    const Caso casi[] = {{"semplice", "", 0},
                         {"semplice", "elettrico", 7},
                         {"doppio", "pneumatico", 7},
                         {"doppio", "elettrico", 3},
                         {"doppio", "", 0}};
    for (int livello : {1, 2, 6}) {
        zoom(livello);
        for (const char* ori : orientamenti) {
            for (const Caso& k : casi) {
                for (const u8 iso : {u8{0}, u8{1}}) {
                    simbolo_cilindro_iso = iso;
                    cilindro& c = attuatore(1, k.tipo, ori);
                    c.set_avanzamento_stelo(k.passo);
                    c.set_tipo_sensori(k.sensori);
                    c.set_sensore_1_presente(1);
                    c.set_sensore_2_presente(1);
                    c.set_sensore_3_presente(1);
                    expect_same_with_and_without_the_cut_across_the_edges(
                        [] { disegna_cilindro(sheet_canvas(), 1); },
                        std::string(k.tipo) + " " + k.sensori + " " + ori + " step " +
                            std::to_string(k.passo) + (iso ? " iso" : "") + " zoom " +
                            std::to_string(livello),
                        -110, 130);
                }
            }
        }
    }
}
