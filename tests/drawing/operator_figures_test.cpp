/*
 * Checks that the roller, lever and three-position lever figures land where the valve body expects
 * them, at every zoom level and orientation. Each case clears the fixture canvas, draws one figure
 * about a reference point, and reads back the recorded segments and ellipses. Posa turns those
 * canvas points into distances out from the body end and along it, so one set of checks serves all
 * four orientations. The last test draws a whole two-position valve, whose painter places the same
 * figures at the body's corner.
 */
#include <QRect>
#include <algorithm>
#include <functional>
#include <string>

#include "sheet/globals.h"
#include "drawing/hand_lever.h"
#include "drawing/valve_operators.h"
#include "drawing/valve_symbol.h"
#include "drawing_fixture.h"
#include "model/store.h"

namespace {

// The four orientation tags swept by the tests; a tag differing only in case, such as "Ori_nor",
// draws nothing.
const char* const orientamenti[] = {"ori_nor", "ori_cap", "ver_des", "ver_sin"};

// "Out" from the body end and "along" it, for a figure at the reference point (x, y).
struct Posa {
    std::string ori;
    QPoint r;
    // Zero means on the body end and positive means outside it. For "ori_nor" the end is at r.x()
    // and outside is leftward, so x 84 drawn from 100 gives 16. For "ori_cap" the end is at r.x()
    // + 2 * modulo_griglia, which is x 164 for a reference x of 100.
    int fuori(QPoint p) const {
        const int m2 = 2 * modulo_griglia;
        if (ori == "ori_nor") return r.x() - p.x();
        if (ori == "ori_cap") return p.x() - (r.x() + m2);
        if (ori == "ver_des") return r.y() - p.y();
        return p.y() - (r.y() + m2);
    }
    // Horizontal orientations measure along y, vertical ones along x; a stem from (100, 112) to
    // (84, 112) is at 12 on both ends.
    int lungo(QPoint p) const { return ori == "ori_nor" || ori == "ori_cap" ? p.y() - r.y() : p.x() - r.x(); }
};

} // namespace

using OperatorFigures = DrawingTest;

// Every figure, position, orientation and zoom level: two stems stand out from the body end on
// the rows 3p/2 and 5p/2 (the roller's one pixel lower or to the right at levels 1 and 2), and
// the knob, roller and axle lie outside the body.
TEST_F(OperatorFigures, StemsStandOnTheirRowsAtTheBodyEnd) {
    // Pairs a drawer taking a state index and an orientation tag with the number of states to
    // sweep.
    struct Figura {
        const char* nome;
        std::function<void(int, const char*)> disegna; // stato 0..2, orientation
        int stati;
    };
    const QPoint r(300, 300);
    const Figura figure[] = {
        {"roller", [&](int s, const char* o) { disegna_comando_rotella(r.x(), r.y(), s, parse_orientation(o)); }, 2},
        {"lever", [&](int s, const char* o) { disegna_comando_leva(r.x(), r.y(), s, parse_orientation(o)); }, 2},
        {"three-position lever",
         [&](int s, const char* o) {
             // Maps the state index to the tags the three-position lever accepts.
             const char* pos[] = {"NO", "SI", "DE"};
             disegna_leva_tre_posizioni(canvas, r.x(), r.y(), pos[s], o);
         },
         3},
    };
    for (const Figura& f : figure) {
        for (int livello = 1; livello <= 6; ++livello) {
            zoom(livello);
            const int p = passo_griglia;
            for (const char* ori : orientamenti) {
                for (int s = 0; s < f.stati; ++s) {
                    // Without clearing, segmenti() and ellissi() would also see the previous
                    // case's figure.
                    canvas.clear_ops();
                    f.disegna(s, ori);
                    const std::string caso = std::string(f.nome) + " " + std::to_string(livello) + " " + ori +
                                             " " + std::to_string(s);
                    const Posa posa{ori, r};
                    const auto seg = segmenti();
                    // The first two recorded segments are taken as the stems, so every figure must
                    // draw its stems first.
                    ASSERT_GE(seg.size(), 2u) << caso;
                    std::vector<int> righe;
                    for (size_t i = 0; i < 2; ++i) {
                        const auto [a, b] = seg[i];
                        EXPECT_EQ(posa.lungo(a), posa.lungo(b)) << caso;
                        // One end touches the body end and the other stands outside it.
                        EXPECT_EQ(std::min(posa.fuori(a), posa.fuori(b)), 0) << caso;
                        EXPECT_GT(std::max(posa.fuori(a), posa.fuori(b)), 0) << caso;
                        righe.push_back(posa.lungo(a));
                    }
                    std::sort(righe.begin(), righe.end());
                    // Only the roller at levels 1 and 2 is offset: each row may then lie 0 to 2
                    // pixels past its nominal value, and otherwise must match it exactly. With p =
                    // 8 the rows are 12 and 20.
                    const int spostamento = std::string(f.nome) == "roller" && livello <= 2 ? 1 : 0;
                    EXPECT_LE(std::abs(righe[0] - 3 * p / 2 - spostamento), spostamento) << caso;
                    EXPECT_LE(std::abs(righe[1] - 5 * p / 2 - spostamento), spostamento) << caso;
                    // Each ellipse's box reaches at least the body end and starts less than four
                    // steps out.
                    for (const auto& [a, b] : ellissi()) {
                        EXPECT_GE(std::max(posa.fuori(a), posa.fuori(b)), 0) << caso;
                        EXPECT_LT(std::min(posa.fuori(a), posa.fuori(b)), p * 4) << caso;
                    }
                }
            }
        }
    }
}

TEST_F(OperatorFigures, RollerBoxesAndTheOnePixelAxle) {
    for (int livello = 1; livello <= 6; ++livello) {
        zoom(livello);
        for (const char* ori : orientamenti) {
            for (int azionato : {0, 1}) {
                canvas.clear_ops();
                disegna_comando_rotella(300, 300, azionato, parse_orientation(ori));
                const auto e = ellissi();
                const std::string caso = std::to_string(livello) + " " + ori + " " + std::to_string(azionato);
                // At level 1 the unoperated roller in "ver_sin" is too small for a second ellipse,
                // so its axle is a one-pixel segment at offset (6, 32) from the reference point.
                if (azionato == 0 && livello == 1 && std::string(ori) == "ver_sin") {
                    ASSERT_EQ(e.size(), 1u);
                    EXPECT_EQ(segmenti().back(), (Segmento{{306, 332}, {306, 333}}));
                    continue;
                }
                ASSERT_EQ(e.size(), 2u) << caso;
                // The axle lies inside the roller, about its centre.
                const QRect rotella(e[0].first, e[0].second), asse(e[1].first, e[1].second);
                EXPECT_TRUE(rotella.contains(asse)) << caso;
                // The axle's centre may be up to 2 pixels off the roller's because of integer
                // rounding.
                EXPECT_LE((rotella.center() - asse.center()).manhattanLength(), 2) << caso;
            }
        }
    }
    // Operated, the roller is pressed toward the body.
    zoom(4);
    canvas.clear_ops();
    disegna_comando_rotella(100, 100, 0, parse_orientation("ori_nor"));
    EXPECT_EQ(ellissi()[0], (std::pair<QPoint, QPoint>{{72, 113}, {87, 128}}));
    canvas.clear_ops();
    disegna_comando_rotella(100, 100, 1, parse_orientation("ori_nor"));
    // Operated, the box moves 10 pixels right, toward the body end at x 100.
    EXPECT_EQ(ellissi()[0], (std::pair<QPoint, QPoint>{{82, 113}, {97, 128}}));
}

TEST_F(OperatorFigures, LeverStemLengthsFollowItsAttitude) {
    zoom(4);
    auto lunghezze = [&] {
        const auto s = segmenti();
        // Lengths run from the end at x 100 to each stem's far point, which assumes the stems are
        // drawn outward from the end.
        return std::pair{100 - s[0].second.x(), 100 - s[1].second.x()};
    };
    disegna_comando_leva(100, 100, 0, parse_orientation("ori_nor"));
    // At rest the first stem is longer; operated, the second is. "DE" matches rest and "SI"
    // matches operated.
    EXPECT_EQ(lunghezze(), (std::pair{23, 18}));
    canvas.clear_ops();
    disegna_comando_leva(100, 100, 1, parse_orientation("ori_nor"));
    EXPECT_EQ(lunghezze(), (std::pair{18, 24}));
    canvas.clear_ops();
    disegna_leva_tre_posizioni(canvas, 100, 100, "DE", "ori_nor");
    EXPECT_EQ(lunghezze(), (std::pair{23, 18}));
    canvas.clear_ops();
    disegna_leva_tre_posizioni(canvas, 100, 100, "SI", "ori_nor");
    EXPECT_EQ(lunghezze(), (std::pair{18, 24}));
}

TEST_F(OperatorFigures, ThreePositionLeverUprightAndTurnedOver) {
    disegna_leva_tre_posizioni(canvas, 100, 100, "NO", "ori_nor");
    // Two stems from the end at x 100 out to x 84, then the lever bar along x 84, with the knob
    // above it.
    EXPECT_SEGMENTS(
        (std::vector<Segmento>{{{100, 112}, {84, 112}}, {{100, 120}, {84, 120}}, {{84, 102}, {84, 123}}}));
    EXPECT_EQ(ellissi(), (std::vector<std::pair<QPoint, QPoint>>{{{81, 100}, {89, 108}}}));
    // Turned over along the end: the 5p/2 stem first, the knob at the far side.
    canvas.clear_ops();
    disegna_leva_tre_posizioni(canvas, 100, 100, "NO", "ori_cap");
    // The first stem now lies on the 5p/2 row and runs outward from x 164.
    EXPECT_EQ(segmenti()[0], (Segmento{{164, 120}, {180, 120}}));
    EXPECT_EQ(ellissi()[0], (std::pair<QPoint, QPoint>{{177, 126}, {185, 134}}));
    // Moving the reference point moves the whole figure.
    canvas.clear_ops();
    disegna_leva_tre_posizioni(canvas, 100, 100, "SI", "ver_sin");
    const auto prima = segmenti();
    canvas.clear_ops();
    disegna_leva_tre_posizioni(canvas, 130, 90, "SI", "ver_sin");
    const auto dopo = segmenti();
    ASSERT_EQ(prima.size(), dopo.size());
    for (size_t i = 0; i < prima.size(); ++i) {
        // Every point shifts by exactly the reference point's move of (30, -10).
        EXPECT_EQ(dopo[i].first - prima[i].first, QPoint(30, -10));
        EXPECT_EQ(dopo[i].second - prima[i].second, QPoint(30, -10));
    }
}

TEST_F(OperatorFigures, UnknownTagsDrawNothing) {
    disegna_leva_tre_posizioni(canvas, 100, 100, "no", "ori_nor");
    disegna_leva_tre_posizioni(canvas, 100, 100, "NO ", "ori_nor");
    disegna_leva_tre_posizioni(canvas, 100, 100, "NO", "Ori_nor");
    disegna_comando_rotella(100, 100, 0, parse_orientation("sotto"));
    disegna_comando_leva(100, 100, 1, parse_orientation(""));
    // A roller state of 2 is outside the 0 and 1 it draws.
    disegna_comando_rotella(100, 100, 2, parse_orientation("ori_nor"));
    EXPECT_TRUE(canvas.ops().empty());
}

// The two-position painter draws the roller and lever figures at its body's corner, moved with
// the body when switched.
TEST_F(OperatorFigures, TwoPositionValvesCarryTheFigures) {
    zoom(1);
    // Valve slot 1 is a three-way, two-position valve with a roller on its left side only.
    valvola& v = valvole[1];
    v.set_nome("V1");
    v.set_x(10);
    v.set_y(10);
    v.set_numero_vie(3);
    v.set_numero_posizioni(2);
    v.set_tipo("A");
    v.set_orientamento("ver_sin");
    v.set_posizione("NO");
    v.set_comando_sinistro("ROTELLA");
    v.set_comando_destro("NIENTE");
    disegna_valvola(1);
    // The one-pixel axle appears at offset (6, 32), which puts the figure's reference point at
    // (30, 30).
    EXPECT_TRUE(ha_segmento({36, 62}, {36, 63}));
    canvas.clear_ops();
    v.set_comando_sinistro("LEVA");
    v.set_posizione("SI");
    v.set_orientamento("ori_nor");
    disegna_valvola(1);
    // Operated, from the corner moved one square right: (42, 30).
    EXPECT_TRUE(ha_segmento({42, 34}, {35, 34}));
    EXPECT_TRUE(ha_segmento({36, 32}, {30, 42}));
}
