// The table of marked points: a used flag per slot, both coordinates matched.
#include <gtest/gtest.h>

#include "sheet/globals.h"
#include "engine_fixture.h"
#include "sheet/marked_points.h"

TEST(MarkedPoints, AnOpenPointAtTheOriginIsARealMark) {
    motore_pulito();
    EXPECT_FALSE(punti_marcati_presenti());
    marca_punto(3, 5); // below one grid step: the grid origin
    EXPECT_TRUE(punti_marcati_presenti());
    EXPECT_TRUE(punto_marcato_presente(0, 0));
    togli_punto_marcato(0, 0);
    EXPECT_FALSE(punti_marcati_presenti());
}

TEST(MarkedPoints, QueriesMatchBothCoordinatesAndSkipFreeSlots) {
    motore_pulito();
    marca_punto(10 * passo_griglia, 20 * passo_griglia);
    marca_punto(30 * passo_griglia, 40 * passo_griglia);
    EXPECT_FALSE(punto_marcato_presente(10, 40)); // one equal coordinate is not enough
    EXPECT_FALSE(punto_marcato_presente(0, 0));   // free slots match nothing
    EXPECT_TRUE(punto_marcato_presente(30, 40));
    togli_punto_marcato(0, 20); // no slot holds it: nothing goes
    EXPECT_EQ(punti_segnati(), (std::set<punto_griglia>{{10, 20}, {30, 40}}));
    togli_punto_marcato(30, 40);
    EXPECT_EQ(punti_segnati(), (std::set<punto_griglia>{{10, 20}}));
    // The freed slot is taken again first.
    marca_punto(5 * passo_griglia, 5 * passo_griglia);
    EXPECT_EQ(punti_marcati_x[1], 5);
}

TEST(MarkedPoints, PixelsTruncateTowardZeroAndAFullTableDrops) {
    motore_pulito();
    passo_griglia = 5;
    marca_punto(12, -7);
    EXPECT_EQ(punti_segnati(), (std::set<punto_griglia>{{2, -1}}));
    azzera_punti_marcati();
    for (int i = 1; i <= 101; ++i)
        marca_punto(i * 5, 5);
    EXPECT_EQ(punti_segnati().size(), 100u);
    EXPECT_FALSE(punto_marcato_presente(101, 1));
    EXPECT_TRUE(punto_marcato_presente(100, 1));
}
