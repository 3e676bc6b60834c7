/*
 * Tests the valve parts (pilots, solenoids, springs, cam, exhaust mark, closed port, arrow heads
 * and push button) by calling each drawing function directly at fixed pixel anchors on the
 * fixture's recording canvas and comparing the recorded segments or polygons point by point.
 * Orientation tags go through parse_orientation, except for the spring, which takes the tag
 * string; unknown tags, Lato::nessuno and out-of-range states draw nothing. Each case clears the
 * recorded operations before drawing, and zoom changes persist for the rest of a test.
 */
#include "sheet/globals.h"
#include "drawing/flow_arrows.h"
#include "drawing/valve_operators.h"
#include "drawing/sheet_canvas.h"
#include "drawing/valve_parts.h"
#include "drawing_fixture.h"

using VP = DrawingTest;
using S = std::vector<Segmento>;

namespace {
// An exhaust mark on its own, its strokes handed to the sheet's canvas as a valve painter hands them.
void scarico(Lato lato, int x, int y) {
    // Eight points hold four segments as start and end pairs, exactly what the exhaust mark
    // records below; the mark's returned count is what gets handed on.
    QPoint tratti[8];
    sheet_canvas().segments(tratti, tratti_triangolo_scarico(lato, x, y, tratti));
}
} // namespace

TEST_F(VP, PilotsAtBothEndsKeepTheirLineEndWhenTheBodySlides) {
    disegna_pilota_sin_1_due_pos(80, 80, parse_orientation("ori_nor"));
    // After an 8 px stub the triangle takes three strokes; the line then starts at the triangle's
    // base, 56, and runs out to 47.
    EXPECT_SEGMENTS((S{{{80, 96}, {72, 96}},
                       {{72, 96}, {56, 92}},
                       {{56, 92}, {56, 100}},
                       {{56, 100}, {72, 96}},
                       {{56, 96}, {47, 96}}}));
    canvas.clear_ops();
    disegna_pilota_sin_2(80, 80, parse_orientation("ori_nor"));
    // The two-module pilot's line runs 41 px out, as the right-hand one does from 168 to 209.
    EXPECT_EQ(segmenti().back(), (Segmento{{56, 96}, {15, 96}}));
    canvas.clear_ops();
    disegna_pilota_des_2(144, 80, parse_orientation("ori_nor"));
    EXPECT_SEGMENTS((S{{{144, 96}, {152, 96}},
                       {{152, 96}, {168, 92}},
                       {{168, 92}, {168, 100}},
                       {{168, 100}, {152, 96}},
                       {{168, 96}, {209, 96}}}));
    canvas.clear_ops();
    // "ver_des" transposes the horizontal picture: each x and y trade places.
    disegna_pilota_des_2(144, 80, parse_orientation("ver_des"));
    EXPECT_SEGMENTS((S{{{96, 144}, {96, 152}},
                       {{96, 152}, {92, 168}},
                       {{92, 168}, {100, 168}},
                       {{100, 168}, {96, 152}},
                       {{96, 168}, {96, 209}}}));
}

TEST_F(VP, AtZoomOneEveryPilotLineRunsFromTheTriangleBaseToItsModules) {
    zoom(1);
    struct Caso {
        void (*f)(int, int, Orientamento);
        bool secondo;
        int k;
        bool corta_in_cap;
    };
    // secondo marks pilots drawn at the far end, anchored two modules on; corta_in_cap marks the
    // two whose line in "ori_cap" stops one pixel short.
    const Caso casi[] = {
        {disegna_pilota_sin_1_due_pos, false, 1, false}, {disegna_pilota_sin_2, false, 2, false},
        {disegna_pilota_sin_3, false, 3, false},         {disegna_pilota_des_1, true, 1, true},
        {disegna_pilota_des_2, true, 2, false},          {disegna_pilota_des_3, true, 3, true}};
    for (const char* ori : {"ori_nor", "ori_cap", "ver_des", "ver_sin"}) {
        for (const Caso& c : casi) {
            canvas.clear_ops();
            const int x0 = 100, y0 = 100, m2 = 2 * modulo_griglia;
            c.f(c.secondo ? x0 + m2 : x0, y0, parse_orientation(ori));
            const Segmento linea = segmenti().back();
            // For example, sin_2 in "ori_nor" must end 2 modules plus one pixel out from x0 = 100.
            const int fine = c.k * modulo_griglia + (c.corta_in_cap && std::string(ori) == "ori_cap" ? 0 : 1);
            // Distance out from the end edge, whichever end and orientation.
            auto fuori = [&](QPoint p) {
                const std::string o = ori;
                // "ori_nor" and "ver_des" put a first pilot on the low-coordinate side; a second
                // pilot flips that, and != acts as exclusive or.
                const bool sinistra = (o == "ori_nor" || o == "ver_des") != c.secondo;
                if (o == "ori_nor" || o == "ori_cap") return sinistra ? x0 - p.x() : p.x() - (x0 + m2);
                return sinistra ? y0 - p.y() : p.y() - (y0 + m2);
            };
            EXPECT_EQ(fuori(linea.first), 9) << ori;
            EXPECT_EQ(fuori(linea.second), fine) << ori;
        }
    }
}

TEST_F(VP, SolenoidDiagonalsRiseToTheRightAtBothEnds) {
    disegna_solenoide_sin(80, 80, parse_orientation("ori_nor"));
    // Both diagonals step 8 left while going 16 down, the same direction at either end rather than
    // mirrored.
    EXPECT_SEGMENTS(
        (S{{{80, 88}, {56, 88}}, {{56, 88}, {56, 104}}, {{56, 104}, {80, 104}}, {{72, 88}, {64, 104}}}));
    canvas.clear_ops();
    disegna_solenoide_des(80, 80, parse_orientation("ori_nor"));
    EXPECT_SEGMENTS((S{
        {{144, 88}, {168, 88}}, {{168, 88}, {168, 104}}, {{168, 104}, {144, 104}}, {{160, 88}, {152, 104}}}));
}

TEST_F(VP, SpringExtendedAndCompressed) {
    // State 0 draws the extended spring from 144 to 164, state 1 the compressed one from 144 to
    // 152 with one zigzag less.
    disegna_molla(144, 80, 0, "ori_nor");
    EXPECT_SEGMENTS((S{{{144, 96}, {146, 104}},
                       {{146, 104}, {150, 88}},
                       {{150, 88}, {154, 104}},
                       {{154, 104}, {158, 88}},
                       {{158, 88}, {162, 104}},
                       {{162, 104}, {164, 96}}}));
    canvas.clear_ops();
    disegna_molla(144, 80, 1, "ori_nor");
    EXPECT_SEGMENTS((S{{{144, 104}, {146, 88}},
                       {{146, 88}, {148, 104}},
                       {{148, 104}, {150, 88}},
                       {{150, 88}, {152, 104}},
                       {{152, 104}, {152, 96}}}));
}

TEST_F(VP, CamBarAndPortMarks) {
    disegna_camma_rotella(80, 80, 1, parse_orientation("ori_nor"));
    const auto s = segmenti();
    ASSERT_EQ(s.size(), 8u);
    // After the bar, seven hatch strokes start 4 px apart from y = 84 to 108: eight segments in
    // all.
    EXPECT_EQ(s[0], (Segmento{{64, 84}, {64, 108}}));
    EXPECT_EQ(s[1], (Segmento{{64, 84}, {56, 92}}));
    EXPECT_EQ(s[2], (Segmento{{64, 88}, {56, 96}}));
    EXPECT_EQ(s[7], (Segmento{{64, 108}, {56, 116}}));

    canvas.clear_ops();
    scarico(Lato::sotto, 120, 112);
    // A stem 8 px down, then the triangle in three strokes.
    EXPECT_SEGMENTS((S{{{120, 112}, {120, 120}},
                       {{116, 120}, {124, 120}},
                       {{124, 120}, {120, 128}},
                       {{120, 128}, {116, 120}}}));

    canvas.clear_ops();
    disegna_via_chiusa(Lato::sotto, 88, 112);
    // The stem goes 8 px up and the cross bar runs 3 px left and 4 px right of it; at zoom 2 the
    // stem is 4 px and the bar runs 2 left and 3 right.
    EXPECT_SEGMENTS((S{{{88, 112}, {88, 104}}, {{85, 104}, {92, 104}}}));
    zoom(2);
    canvas.clear_ops();
    disegna_via_chiusa(Lato::sotto, 88, 112);
    EXPECT_SEGMENTS((S{{{88, 112}, {88, 108}}, {{86, 108}, {91, 108}}}));
}

TEST_F(VP, UnknownTagsDrawNothing) {
    // No clear runs between these calls, so the single check below covers every bad input at once.
    disegna_pilota_sin_2(80, 80, parse_orientation("ori_xx"));
    disegna_solenoide_sin(80, 80, parse_orientation(""));
    disegna_molla(144, 80, 2, "ori_nor");
    scarico(Lato::nessuno, 1, 1);
    disegna_via_chiusa(Lato::nessuno, 1, 1);
    disegna_camma_rotella(80, 80, 1, parse_orientation("ver"));
    disegna_comando_bottone(80, 80, 0, parse_orientation("x"));
    EXPECT_TRUE(canvas.ops().empty());
}

TEST_F(VP, ArrowHeadsAndTheBrushLeftInTheBackground) {
    struct Caso {
        int livello;
        QPoint tip;
        const char* tag;
        std::vector<QPoint> punti;
    };
    // Each head is one three-point polygon starting at its tip; the tag names the direction, with
    // a number in most of them.
    const Caso casi[] = {
        {3, {100, 50}, "SU", {{100, 50}, {98, 58}, {102, 58}}},
        {1, {100, 50}, "SU_DESTRA_44", {{100, 50}, {99, 54}, {97, 53}}},
        {6, {200, 100}, "SINISTRA_SALI_52", {{200, 100}, {216, 100}, {213, 107}}},
        {3, {100, 0}, "GIU_DESTRA_32", {{100, 0}, {92, -1}, {94, -6}}},
    };
    for (const Caso& c : casi) {
        zoom(c.livello);
        canvas.clear_ops();
        disegna_punta_freccia(canvas, c.tip.x(), c.tip.y(), c.tag, Qt::red);
        ASSERT_EQ(poligoni().size(), 1u) << c.tag;
        EXPECT_EQ(poligoni()[0], c.punti) << c.tag;
        EXPECT_EQ(canvas.ops()[0].brush.colour, QColor(Qt::red));
        // The head is filled in the given colour, and the brush is left at the background colour.
        EXPECT_EQ(canvas.brush.colour, colore_sfondo);
    }
    canvas.clear_ops();
    // A lowercase "su" is no tag, so nothing is recorded.
    disegna_punta_freccia(canvas, 0, 0, "su", Qt::red);
    EXPECT_TRUE(canvas.ops().empty());
}

TEST_F(VP, PushButtonAtRestAndOperated) {
    disegna_comando_bottone(100, 100, 0, parse_orientation("ori_nor"));
    // At rest, two 16 px strokes and a bar from 108 to 125; at zoom 5 in "ver_sin" the strokes are
    // 10 px and the bar runs from 115 to 145.
    EXPECT_SEGMENTS((S{{{100, 112}, {84, 112}}, {{100, 120}, {84, 120}}, {{84, 108}, {84, 125}}}));
    zoom(5);
    canvas.clear_ops();
    disegna_comando_bottone(100, 100, 1, parse_orientation("ver_sin"));
    EXPECT_SEGMENTS((S{{{122, 220}, {122, 230}}, {{137, 220}, {137, 230}}, {{115, 230}, {145, 230}}}));
}
