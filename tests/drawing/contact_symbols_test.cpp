/*
 * Draws each contact symbol of valve record 1 onto the recorded canvas through `draw_contact` and
 * checks the segments and ellipses it leaves. `contatto` rewrites that single record before each
 * draw, so each case sets the left command, contact type, orientation and operated position anew.
 * `canvas.clear_ops()` between draws keeps each check to one symbol, and `zoom` changes the grid
 * step that every coordinate scales with.
 */
#include "drawing/valve_symbol.h"
#include "drawing_fixture.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {
// Every call overwrites the same slot `valvole[1]` with 10 ways and 2 positions, and `pos`
// defaults to "NO". The returned reference lets a test change fields after the setup and draw
// again.
valvola& contatto(const std::string& tipo_comando, const std::string& tipo, const std::string& ori,
                  const std::string& pos = "NO") {
    valvola& v = valvole[1];
    v.set_nome("K1");
    v.set_numero_vie(10);
    v.set_numero_posizioni(2);
    v.set_comando_sinistro(tipo_comando);
    v.set_tipo(tipo);
    v.set_orientamento(ori);
    v.set_posizione(pos);
    return v;
}
} // namespace

using CS = DrawingTest;
using S = std::vector<Segmento>;

// Type A below the anchor at the default zoom: the lead from the origin, the second stroke from y
// 4, the lower terminal from 52 up to 36, the slanted blade to (-8, 20) and the tail to 57.
TEST_F(CS, VerticalRelayContactFrameAndBlade) {
    contatto("CONTATTO", "A", "sotto");
    draw_contact(1, 0, 0);
    EXPECT_SEGMENTS((S{
        {{0, 0}, {0, 20}}, {{0, 4}, {0, 20}}, {{0, 52}, {0, 36}}, {{0, 36}, {-8, 20}}, {{0, 52}, {0, 57}}}));
    // Operated ("SI"), the blade's tip moves in to (-2, 20) and a short stroke joins it to the
    // upper lead.
    contatto("CONTATTO", "A", "sotto", "SI");
    canvas.clear_ops();
    draw_contact(1, 0, 0);
    EXPECT_TRUE(ha_segmento({0, 36}, {-2, 20}));
    EXPECT_TRUE(ha_segmento({-2, 20}, {0, 20}));

    zoom(2);
    contatto("CONTATTO", "A", "sotto");
    canvas.clear_ops();
    draw_contact(1, 0, 0);
    // At zoom 2 only the lead from the origin, the second stroke's start and the final segment are
    // checked.
    const auto s = segmenti();
    EXPECT_EQ(s.front(), (Segmento{{0, 0}, {0, 12}}));
    EXPECT_EQ(s[1].first, QPoint(0, 2));
    EXPECT_EQ(s.back(), (Segmento{{0, 32}, {0, 36}})); // its last pixel is at 7g = 35
}

// Type B pointing right: two upright bars at x 20 and 36 spanning ±16, crossed by a diagonal.
TEST_F(CS, HorizontalRelayContactBarsAndPlcForm) {
    valvola& v = contatto("CONTATTO", "B", "destra");
    draw_contact(1, 0, 0);
    EXPECT_TRUE(ha_segmento({20, -16}, {20, 16}));
    EXPECT_TRUE(ha_segmento({36, -16}, {36, 16}));
    EXPECT_TRUE(ha_segmento({12, -16}, {44, 16}));
    // With one position and operated, the symbol becomes a short slanted stroke, and the edge
    // between the bars is not drawn.
    v.set_numero_posizioni(1);
    v.set_posizione("SI");
    canvas.clear_ops();
    draw_contact(1, 0, 0);
    EXPECT_TRUE(ha_segmento({23, 8}, {34, -8}));
    EXPECT_FALSE(ha_segmento({24, -16}, {32, -16})); // never the box
}

// The limit switch pointing right draws two ellipses as terminals and a blade from (24, 0) down to
// (36, 12).
TEST_F(CS, LimitSwitchAndHorizontalSensorLookAlike) {
    contatto("FINECORSA", "A", "destra");
    draw_contact(1, 0, 0);
    const auto finecorsa = canvas.ops();
    EXPECT_EQ(ellissi(), (std::vector<std::pair<QPoint, QPoint>>{{{16, -4}, {24, 4}}, {{32, -4}, {40, 4}}}));
    EXPECT_TRUE(ha_segmento({24, 0}, {36, 12}));

    // The horizontal sensor is compared only by its number of operations.
    contatto("SENSORE", "A", "destra");
    canvas.clear_ops();
    draw_contact(1, 0, 0);
    EXPECT_EQ(canvas.ops().size(), finecorsa.size());

    // A sensor pointing up draws nothing.
    contatto("SENSORE", "A", "sopra");
    canvas.clear_ops();
    draw_contact(1, 0, 0);
    EXPECT_TRUE(canvas.ops().empty());
    // The loop never clears the canvas. That holds only because each of these commands draws
    // nothing, so one stray drawing fails its own case and every later one.
    for (const char* k : {"COUNTER_AVANTI", "COUNTER_INDIETRO", ""}) {
        contatto(k, "A", "sotto");
        draw_contact(1, 0, 0);
        EXPECT_TRUE(canvas.ops().empty()) << k;
    }
}

// The dashes of an operated sensor's actuator line, read at its height 3g below R = (0, 0.5g): the
// N.C. line has no short dash by the blade's tip and keeps its dash up to the blade at every zoom.
TEST_F(CS, OperatedSensorActuatorLineByType) {
    struct Caso {
        int livello;
        const char* tipo;
        std::vector<std::pair<int, int>> tratti;
    };
    const Caso casi[] = {
        {3, "A", {{-12, -8}, {-6, -4}, {-2, 0}, {-2, -1}}},
        {3, "B", {{-12, -8}, {-6, -4}, {-2, 0}, {2, 4}, {6, 8}}},
        {4, "A", {{-15, -12}, {-9, -6}, {-4, -2}}}, // the dash -e to 0 is left out at this zoom
        {4, "B", {{-15, -12}, {-9, -6}, {-3, 0}, {3, 6}, {9, 10}}},
        {6, "B", {{-30, -20}, {-15, -10}, {-5, 0}, {5, 10}, {15, 20}}},
    };
    for (const Caso& k : casi) {
        zoom(k.livello);
        contatto("SENSORE", k.tipo, "sotto", "SI");
        canvas.clear_ops();
        draw_contact(1, 0, 0);
        // The grid step depends on the zoom just set, so the row is recomputed for each case.
        const int g = passo_griglia, y = g / 2 + 3 * g;
        std::vector<std::pair<int, int>> tratti;
        // Only horizontal segments on that row whose two ends lie at or right of -2g are kept, as
        // (start x, end x) pairs in drawing order.
        for (const Segmento& s : segmenti())
            if (s.first.y() == y && s.second.y() == y && s.first.x() >= -2 * g && s.second.x() >= -2 * g)
                tratti.emplace_back(s.first.x(), s.second.x());
        EXPECT_EQ(tratti, k.tratti) << "zoom " << k.livello << " type " << k.tipo;
    }
}

// Push button below: a bracket head at x -16 from y 20 to 36, then a dashed actuator line at y 28
// running right to x -4.
TEST_F(CS, PushButtonAndMaintainedSwitch) {
    contatto("PULSANTE", "A", "sotto");
    draw_contact(1, 0, 0);
    for (const Segmento& s : S{{{-16, 20}, {-13, 20}},
                               {{-16, 36}, {-13, 36}},
                               {{-16, 20}, {-16, 36}},
                               {{-16, 28}, {-12, 28}},
                               {{-10, 28}, {-8, 28}},
                               {{-6, 28}, {-4, 28}}})
        EXPECT_TRUE(ha_segmento(s.first, s.second)) << descrivi({s});

    // Operated, the bracket's upright stands at x -12.
    contatto("PULSANTE", "A", "sotto", "SI");
    canvas.clear_ops();
    draw_contact(1, 0, 0);
    EXPECT_TRUE(ha_segmento({-12, 20}, {-12, 36})); // head moved right by a

    // The maintained switch replaces the dashes by a notch: down from (-12, 28) to (-9, 36) and
    // back up to (-6, 28).
    contatto("LEVA", "A", "sotto");
    canvas.clear_ops();
    draw_contact(1, 0, 0);
    for (const Segmento& s :
         S{{{-16, 28}, {-12, 28}}, {{-12, 28}, {-9, 36}}, {{-9, 36}, {-6, 28}}, {{-6, 28}, {-4, 28}}})
        EXPECT_TRUE(ha_segmento(s.first, s.second)) << descrivi(segmenti());

    zoom(1);
    contatto("PULSANTE", "A", "sotto");
    canvas.clear_ops();
    draw_contact(1, 0, 0);
    // At zoom 1 the actuator line is one solid segment at 3g from R = (0, 1).
    EXPECT_TRUE(ha_segmento({-6, 10}, {-1, 10}));

    // At zoom 3, an operated type B button and lever pointing right draw the same segments.
    zoom(3);
    contatto("PULSANTE", "B", "destra", "SI");
    canvas.clear_ops();
    draw_contact(1, 0, 0);
    const auto pulsante = segmenti();
    contatto("LEVA", "B", "destra", "SI");
    canvas.clear_ops();
    draw_contact(1, 0, 0);
    EXPECT_EQ(segmenti(), pulsante);
}

// The timer's lead runs only to y 16, where the relay contact's runs to 20. A closed triangle at x
// 12 to 16 carries a line left to x -4.
TEST_F(CS, TimerContactsHaveNoFrame) {
    contatto("TIMER_RICHIUS", "A", "sotto");
    draw_contact(1, 0, 0);
    EXPECT_SEGMENTS((S{{{0, 0}, {0, 16}},
                       {{0, 48}, {0, 32}},
                       {{0, 32}, {-8, 16}},
                       {{12, 22}, {16, 24}},
                       {{16, 24}, {12, 26}},
                       {{12, 26}, {12, 22}},
                       {{16, 24}, {-4, 24}}}));

    // Type B flips the arrow to the left side, adds a stub from (0, 20) to (8, 20) and slants the
    // blade to the right.
    contatto("TIMER_RICHIUS", "B", "sotto");
    canvas.clear_ops();
    draw_contact(1, 0, 0);
    EXPECT_SEGMENTS((S{{{0, 0}, {0, 20}},
                       {{0, 20}, {8, 20}},
                       {{0, 48}, {0, 32}},
                       {{0, 32}, {8, 16}},
                       {{-16, 24}, {4, 24}},
                       {{-12, 22}, {-16, 24}},
                       {{-16, 24}, {-12, 26}},
                       {{-12, 26}, {-12, 22}}}));

    // Pointing right, the timer has the two terminal ellipses, and its arrow stands upright above
    // the blade.
    contatto("TIMER_RICHIUS", "A", "destra");
    canvas.clear_ops();
    draw_contact(1, 0, 0);
    EXPECT_SEGMENTS((S{{{32, 0}, {48, 0}},
                       {{0, 0}, {16, 0}},
                       {{20, 0}, {32, 12}},
                       {{24, 20}, {20, 24}},
                       {{24, 20}, {28, 24}},
                       {{24, 20}, {24, 4}}}));
    EXPECT_EQ(ellissi(), (std::vector<std::pair<QPoint, QPoint>>{{{12, -4}, {20, 4}}, {{28, -4}, {36, 4}}}));

    // The pulse timer's contact is evaluated, so it is drawn, as a delayed-on contact.
    const auto richius = canvas.ops().size();
    contatto("TIMER_IMPULSO", "A", "destra");
    canvas.clear_ops();
    draw_contact(1, 0, 0);
    EXPECT_EQ(canvas.ops().size(), richius);
}
