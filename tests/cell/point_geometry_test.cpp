/*
 * Checks the point geometry the cell's devices turn by: turns about the coordinate axes, snapping
 * of nearly equal coordinates, the translation that moves a line through the origin, direction and
 * projection angles and the axis chosen from them, turns about an arbitrary line, and a plate
 * corner's turn whose sense depends on its references. The turn tests compare each result with
 * girato, a turn about a point and a unit direction, at a tolerance of 1e-12. The plate test also
 * reads the global angolo_piastra_applicato after each call to ruota_punto_piastra, because that
 * call sets the angle it applied.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cell/axis_turns.h"
#include "cell/plate_point_turn.h"
#include "cell/point_rotations.h"
#include "cell_fixture.h"

namespace {

// acos(-1) gives the double nearest π.
const double pi = std::acos(-1.0);

// Scales a direction to length 1 for girato; every direction passed from the tables below is
// nonzero, so n is never 0 here.
punto unita(punto d) {
    const double n = std::sqrt(d.get_x() * d.get_x() + d.get_y() * d.get_y() + d.get_z() * d.get_z());
    return punto(d.get_x() / n, d.get_y() / n, d.get_z() / n);
}

// Right-handed: a quarter turn about z takes x to y, one about x takes y to z, and one about y
// takes z to x. The axis name is matched exactly, so "X" and the empty name leave the point where
// it is.
TEST(PointRotations, TurnAboutTheCoordinateAxesRightHanded) {
    struct Caso {
        punto p;
        const char* asse;
        double angolo;
        punto atteso;
    };
    const Caso casi[] = {
        {punto(1, 0, 0), "z", pi / 2, punto(0, 1, 0)}, {punto(0, 1, 0), "x", pi / 2, punto(0, 0, 1)},
        {punto(0, 0, 1), "y", pi / 2, punto(1, 0, 0)}, {punto(2, 3, 4), "z", pi, punto(-2, -3, 4)},
        {punto(2, 3, 4), "X", 1.0, punto(2, 3, 4)},    {punto(2, 3, 4), "", 1.0, punto(2, 3, 4)},
    };
    for (const Caso& k : casi)
        expect_punto(ruota_punto(k.p, k.asse, k.angolo), k.atteso, k.asse, 1e-12);
    // Not rounded: a quarter turn leaves the cosine, not zero.
    EXPECT_NE(ruota_punto_z(punto(1, 0, 0), pi / 2).get_x(), 0.0);
}

// x, 0.00005 against 0, differs by less than 0.0001 and takes the second point's value. y,
// -0.00003 against 0.00002, lies across zero and stays. z, 1.0 against 1.00009, takes 1.00009.
TEST(PointRotations, SnapsOnlyNearlyEqualCoordinatesOnOneSideOfZero) {
    const punto p = aggancia_coordinate(punto(0.00005, -0.00003, 1.0), punto(0, 0.00002, 1.00009));
    EXPECT_EQ(p.get_x(), 0.0);
    EXPECT_EQ(p.get_y(), -0.00003);
    EXPECT_EQ(p.get_z(), 1.00009);
    EXPECT_EQ(aggancia_coordinate(punto(0.0001, 0, 0), punto()).get_x(), 0.0001); // the test is strict
    EXPECT_EQ(aggancia_coordinate(punto(-2.00003, 0, 0), punto(-2, 0, 0)).get_x(), -2.0);
}

// The result is minus a point of the line. For the line in x = 1 from (1, 2, 3) to (1, 4, 7), z
// climbs 2 per unit of y, so the line crosses y = 0 at (1, 0, -1) and the translation is (-1, 0,
// 1).
TEST(PointRotations, TheAxisTranslationMovesTheLineThroughTheOrigin) {
    struct Caso {
        punto p, q, atteso;
    };
    const Caso casi[] = {
        {punto(4, 2, 9), punto(4, 2, 9), punto(0, -2, -9)}, // a point
        {punto(1, 2, 3), punto(5, 2, 3), punto(0, -2, -3)}, // parallel to x
        {punto(1, 2, 3), punto(1, 2, 7), punto(-1, -2, 0)}, // parallel to z
        {punto(2, 2, 1), punto(4, 2, 5), punto(0, -2, 3)},  // in y = 2
        {punto(1, 2, 3), punto(1, 6, 3), punto(-1, 0, -3)}, // parallel to y
        {punto(1, 2, 3), punto(1, 4, 7), punto(-1, 0, 1)},  // in x = 1
        {punto(1, 2, 3), punto(3, 4, 3), punto(1, 0, -3)},  // in z = 3
        {punto(2, 0, 5), punto(4, 2, 9), punto(-2, 0, -5)}, // crosses y = 0 at p
    };
    for (const Caso& k : casi)
        expect_punto(traslazione_asse(k.p, k.q), k.atteso, "translation", 1e-12);
}

// The first expected angle of (0, -1, 0) is -π/2, not π/2; the zero vector gives zeros from both
// angle functions.
TEST(PointRotations, DirectionAndProjectionAnglesAndTheAxisChosen) {
    expect_punto(angoli_direttori(punto(0, -1, 0)), punto(-pi / 2, pi, pi / 2), "direction", 1e-12);
    expect_punto(angoli_direttori(punto()), punto(), "zero direction", 0);
    struct Proiezione {
        punto v, atteso;
    };
    const Proiezione proiezioni[] = {
        {punto(1, 0, 0), punto(0, pi / 2, pi / 2)},
        {punto(-1, 0, 0), punto(-pi / 2, pi / 2, pi / 2)},
        {punto(0, 0, -2), punto(0, 0, pi)},
        {punto(1, -1, 0), punto(-pi / 4, 3 * pi / 4, pi / 2)},
        {punto(), punto()},
    };
    for (const Proiezione& k : proiezioni)
        expect_punto(angoli_proiezioni(k.v), k.atteso, "projection", 1e-12);
    struct Scelta {
        punto v, atteso;
    };
    const double a = std::acos(1 / std::sqrt(3.0)); // each direction angle of (1, 1, 1)
    // A vector along one axis gives that axis's number, 1, 2 or 3, followed by zeros; the zero
    // vector also gives 1, but with π/2 last.
    const Scelta scelte[] = {
        {punto(3, 0, 0), punto(1, 0, 0)},
        {punto(0, 5, 0), punto(2, 0, 0)},
        {punto(0, 0, -1), punto(3, 0, 0)},
        {punto(), punto(1, 0, pi / 2)},
        {punto(-1, 0, 1), punto(1, 0, -(pi / 2 - pi / 4))},
        {punto(0, -1, 1), punto(3, 0, -pi / 4)},
        {punto(1, 1, 0), punto(1, -pi / 4, 0)},
        {punto(1, 1, 1), punto(1, -a, pi / 2 - a)},
        {punto(-1, 1, 1), punto(1, -(pi - a), a - pi / 2)},
    };
    // Each choice is fed the direction angles of the same vector.
    for (const Scelta& k : scelte)
        expect_punto(scegli_asse_rotazione(k.v, angoli_direttori(k.v)), k.atteso, "axis", 1e-12);
}

// The line a-b, and the direction the turn is right-handed about.
struct Linea {
    const char* cosa;
    punto a, b, verso;
};

TEST(AxisTurns, APointTurnsAboutAnyLineInTheSenseItsDirectionGives) {
    // verso is not always b − a: the line from (1, 2, 0) to (-2, 2, 4) turns about (3, 0, -4), and
    // the line from (-1, -1, -1) to (2, 2, 2) turns about (-1, -1, -1), both reversed. A single
    // point turns about x.
    const Linea linee[] = {
        {"parallel to z", punto(0, 0, 5), punto(0, 0, 1), punto(0, 0, 1)},
        {"parallel to y", punto(1, -3, 2), punto(1, 5, 2), punto(0, 1, 0)},
        {"a point: parallel to x", punto(1, 2, 3), punto(1, 2, 3), punto(1, 0, 0)},
        {"in z = 2", punto(0, 0, 2), punto(3, 4, 2), punto(3, 4, 0)},
        {"in y = 2", punto(1, 2, 0), punto(-2, 2, 4), punto(3, 0, -4)},
        {"in x = 2", punto(2, 1, 1), punto(2, 3, 4), punto(0, 2, 3)},
        {"in x = 1 through y = 0", punto(1, 0, 2), punto(1, 3, 5), punto(0, 3, 3)},
        {"general", punto(1, 1, 1), punto(2, 2, 2), punto(1, 1, 1)},
        {"general, a below y = 0", punto(-1, -1, -1), punto(2, 2, 2), punto(-1, -1, -1)},
        {"general, toward -y", punto(1, -2, 3), punto(4, 1, -1), punto(-3, -3, 4)},
        {"snapped into x = 2", punto(2.00004, 1, 1), punto(2, 3, 4), punto(0, 2, 3)},
    };
    // The angle 0 is among the angles below, and it must leave each point unchanged.
    const punto punti[] = {punto(1, 0, 0), punto(5, 7, 9), punto(-3, 2, 0.5)};
    for (const Linea& l : linee)
        for (const punto& p : punti)
            for (double angolo : {pi / 2, 2 * pi / 3, -1.1, 0.0}) {
                // The reference turns about a snapped a, as ruota_punto_asse does, so the row
                // snapped from 2.00004 into x = 2 is checked against the plane x = 2.
                const punto a = aggancia_coordinate(l.a, l.b);
                expect_punto(ruota_punto_asse(p, angolo, l.a, l.b), girato(p, a, unita(l.verso), angolo),
                             std::string(l.cosa) + " angle " + std::to_string(angolo));
            }
    // The cases the turns are checked by.
    expect_punto(ruota_punto_asse(punto(1, 0, 0), 2 * pi / 3, punto(1, 1, 1), punto(2, 2, 2)), punto(0, 1, 0),
                 "");
    expect_punto(ruota_punto_asse(punto(1, 0, 0), 2 * pi / 3, punto(-1, -1, -1), punto(2, 2, 2)),
                 punto(0, 0, 1), "");
    // A single point stands for a line parallel to x through it. (5, 7, 9) lies at (4, 5, 6) from
    // (1, 2, 3), and a quarter turn takes (5, 6) in y and z to (-6, 5), giving (5, -4, 8).
    expect_punto(ruota_punto_asse(punto(5, 7, 9), pi / 2, punto(1, 2, 3), punto(1, 2, 3)), punto(5, -4, 8),
                 "");
    expect_punto(ruota_punto_asse(punto(1, 5, 2), 0.7, punto(1, 5, 2), punto(3, -1, 7)), punto(1, 5, 2),
                 "on the line");
}

// (5, 7, 9) is (5, 5) from (0, 2) in x and y, and a quarter turn about z gives (-5, 5), which is
// (-5, 7, 9).
TEST(AxisTurns, ThePlaneTurnTakesTheLineAsItIs) {
    // No snapping; a single point stands for a line parallel to z when it lies in x = 0.
    expect_punto(ruota_punto_asse_piano(punto(5, 7, 9), pi / 2, punto(0, 2, 3), punto(0, 2, 3)),
                 punto(-5, 7, 9), "");
    // Outside x = 0, the same single point stands for a line parallel to x, as in
    // ruota_punto_asse.
    expect_punto(ruota_punto_asse_piano(punto(5, 7, 9), pi / 2, punto(1, 2, 3), punto(1, 2, 3)),
                 punto(5, -4, 8), "");
}

// A plate's corner turned under its own drive: the angle applied, and the corner turned by it.
struct Giro {
    // Apart from cosa, segno and verso, the fields go to ruota_punto_piastra in their order.
    const char* cosa;
    punto r3, r4, a, b;
    const char* codice;
    punto p4, p5;
    bool trascinata;
    punto k;
    double segno; // of the angle applied
    punto verso;  // the direction the applied angle turns about
};

// Swapping R3 and R4 on a line parallel to z flips the applied angle from -θ to +θ; in a plane x =
// const, the outcome also depends on the plate's code and quadrant.
TEST(PlatePointTurn, TheSenseFollowsTheLineAndThePlatesOrientation) {
    const punto zero;
    const Giro giri[] = {
        {"parallel to z, R3 below R4", punto(0, 0, 0), punto(0, 0, 1), punto(1, 2, 0), punto(1, 2, 5), "C1",
         zero, zero, false, zero, -1, punto(0, 0, 1)},
        {"parallel to z, R3 above R4", punto(0, 0, 1), punto(0, 0, 0), punto(1, 2, 0), punto(1, 2, 5), "C1",
         zero, zero, false, zero, 1, punto(0, 0, 1)},
        {"parallel to x, R3 behind R4", punto(0, 0, 0), punto(1, 0, 0), punto(0, 2, 2), punto(5, 2, 2), "C1",
         zero, zero, false, zero, -1, punto(1, 0, 0)},
        {"a point, R3 below R4", punto(0, 0, 0), punto(0, 0, 1), punto(1, 2, 3), punto(1, 2, 3), "C1", zero,
         zero, false, zero, -1, punto(1, 0, 0)},
        {"in y = 2, two flips", punto(1, 0, 0), punto(0, 0, 1), punto(1, 2, 0), punto(-2, 2, 4), "C1", zero,
         zero, false, zero, 1, punto(3, 0, -4)},
        {"in z = 2, R3.x below", punto(0, 0, 0), punto(1, 0, 0), punto(0, 0, 2), punto(3, 4, 2), "C1", zero,
         zero, false, zero, -1, punto(3, 4, 0)},
        {"general, never flipped", punto(0, 0, 0), punto(0, 0, 1), punto(1, 1, 1), punto(2, 2, 2), "C1", zero,
         zero, true, punto(0, 9, 9), 1, punto(1, 1, 1)},
        // In x = const: quadrant II of a "C2" plate never carried keeps the angle.
        {"in x = 1, C2, II, not carried", punto(0, 0, 0), punto(0, 1, 1), punto(1, 1, 1), punto(1, 3, 4),
         "C2", zero, zero, false, zero, 1, punto(0, 2, 3)},
        // "C1", quadrant I, M crossed against K at M.y = 0: the test is strict.
        {"in x = 1, C1, I, M.y = 0", punto(0, 1, 1), punto(0, 0, 0), punto(1, 1, 1), punto(1, 3, 4), "C1",
         punto(0, 0, 5), zero, false, punto(0, 1, 1), 1, punto(0, 2, 3)},
        // "C1", quadrant II: one flip first, none after (crossed, M.y >= 0).
        {"in x = 1, C1, II", punto(0, 0, 0), punto(0, 1, 1), punto(1, 1, 1), punto(1, 3, 4), "C1",
         punto(0, 2, 0), zero, false, punto(0, 3, -1), -1, punto(0, 2, 3)},
        // The same line snapped into x = 1 from 1.00005: the plane rule, not the general one.
        {"snapped into x = 1", punto(0, 0, 0), punto(0, 1, 1), punto(1.00005, 1, 1), punto(1, 3, 4), "C1",
         punto(0, 2, 0), zero, false, punto(0, 3, -1), -1, punto(0, 2, 3)},
    };
    // θ is nonzero, so +θ and -θ can be told apart.
    const double theta = 0.3;
    for (const Giro& g : giri) {
        const punto p(3, -1, 2);
        const punto q = ruota_punto_piastra(g.r3, g.r4, "z", p, theta, g.a, g.b, g.codice, g.p4, g.p5,
                                            g.trascinata, g.k, zero);
        // Compared exactly, because the applied angle is expected to be θ itself or its negation.
        EXPECT_EQ(angolo_piastra_applicato, g.segno * theta) << g.cosa;
        // The reference line is snapped too, so the row from 1.00005 turns about a line in x = 1.
        expect_punto(q, girato(p, aggancia_coordinate(g.a, g.b), unita(g.verso), g.segno * theta), g.cosa);
    }
}

} // namespace
