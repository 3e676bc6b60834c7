/*
 * Tests that an arrow head is recorded as a single polygon: the tip at (100, 50) followed by two
 * corners that depend on the direction tag and the zoom step. The head must be filled with the
 * colour passed in, must restore the canvas brush to the background colour, and must leave the pen
 * untouched. A tag that matches none of the known ones records nothing.
 */
#include "sheet/globals.h"
#include "drawing/flow_arrows.h"
#include "drawing_fixture.h"

using FlowArrows = DrawingTest;

// Every tag at two zoom levels whose sizes differ (8/8 and 10/10 pixels), tip at (100, 50): the
// two corners after the tip.
TEST_F(FlowArrows, EveryTagAtTwoZoomLevelsLeavesTheBrushInTheBackground) {
    // Each case holds a zoom level, a direction tag and the two corners expected after the tip.
    struct Caso {
        int livello;
        const char* tag;
        std::vector<QPoint> angoli;
    };
    // For example, "SU" at zoom 3 puts the corners 8 pixels below the tip and 2 to either side. At
    // zoom 5 they move to 10 pixels below. "GIU" mirrors this above the tip, and "DESTRA" places
    // them to the left, so the tip points right.
    const Caso casi[] = {
        {3, "SU", {{98, 58}, {102, 58}}},
        {3, "DESTRA", {{92, 48}, {92, 52}}},
        {3, "SINISTRA", {{108, 48}, {108, 52}}},
        {3, "GIU", {{98, 42}, {102, 42}}},
        {3, "SU_DESTRA", {{100, 58}, {96, 56}}},
        {3, "GIU_DESTRA_52", {{100, 42}, {96, 44}}},
        {3, "SINISTRA_SALI_52", {{108, 50}, {106, 54}}},
        {3, "SINISTRA_SCENDI_52", {{108, 50}, {106, 46}}},
        {3, "DESTRA_SALI_52", {{92, 50}, {94, 54}}},
        {3, "DESTRA_SCENDI_52", {{92, 50}, {94, 46}}},
        {3, "GIU_SINISTRA_52", {{100, 42}, {104, 44}}},
        {3, "GIU_DESTRA", {{98, 42}, {94, 44}}},
        {3, "SU_DESTRA_44", {{98, 58}, {94, 56}}},
        {3, "SU_SINISTRA", {{101, 58}, {106, 56}}},
        {3, "GIU_SINISTRA_44", {{101, 42}, {106, 44}}},
        {3, "SU_SINISTRA_52", {{100, 58}, {104, 56}}},
        {3, "SU_DESTRA_32", {{92, 51}, {94, 56}}},
        {3, "SU_SINISTRA_32", {{108, 51}, {106, 56}}},
        {3, "GIU_SINISTRA_32", {{108, 48}, {106, 44}}},
        {3, "GIU_DESTRA_32", {{92, 48}, {94, 44}}},
        {5, "SU", {{98, 60}, {102, 60}}},
        {5, "DESTRA", {{90, 48}, {90, 52}}},
        {5, "SINISTRA", {{110, 48}, {110, 52}}},
        {5, "GIU", {{98, 40}, {102, 40}}},
        {5, "SU_DESTRA", {{100, 60}, {95, 58}}},
        {5, "GIU_DESTRA_52", {{100, 40}, {95, 42}}},
        {5, "SINISTRA_SALI_52", {{110, 50}, {108, 55}}},
        {5, "SINISTRA_SCENDI_52", {{110, 50}, {108, 45}}},
        {5, "DESTRA_SALI_52", {{90, 50}, {92, 55}}},
        {5, "DESTRA_SCENDI_52", {{90, 50}, {92, 45}}},
        {5, "GIU_SINISTRA_52", {{100, 40}, {105, 42}}},
        {5, "GIU_DESTRA", {{98, 40}, {92, 42}}},
        {5, "SU_DESTRA_44", {{98, 60}, {92, 58}}},
        {5, "SU_SINISTRA", {{102, 60}, {107, 58}}},
        {5, "GIU_SINISTRA_44", {{102, 40}, {107, 42}}},
        {5, "SU_SINISTRA_52", {{100, 60}, {105, 58}}},
        {5, "SU_DESTRA_32", {{90, 52}, {92, 57}}},
        {5, "SU_SINISTRA_32", {{110, 52}, {108, 57}}},
        {5, "GIU_SINISTRA_32", {{110, 48}, {108, 42}}},
        {5, "GIU_DESTRA_32", {{90, 48}, {92, 42}}},
    };
    for (const Caso& c : casi) {
        zoom(c.livello);
        canvas.clear_ops();
        // A blue pen is set so the check after drawing can tell that the head did not change the
        // caller's pen.
        canvas.pen.colour = Qt::blue;
        disegna_punta_freccia(canvas, 100, 50, c.tag, Qt::red);
        ASSERT_EQ(canvas.ops().size(), 1u) << c.tag;
        const CanvasOp& op = canvas.ops()[0];
        EXPECT_EQ(op.kind, CanvasOp::polygon);
        EXPECT_EQ(op.points, (std::vector<QPoint>{{100, 50}, c.angoli[0], c.angoli[1]}))
            << c.livello << " " << c.tag;
        EXPECT_EQ(op.brush.colour, QColor(Qt::red));
        EXPECT_EQ(canvas.brush.colour, colore_sfondo) << c.tag;
        EXPECT_EQ(canvas.pen.colour, QColor(Qt::blue)) << c.tag;
    }
    canvas.clear_ops();
    // Tags are matched exactly: a trailing space makes "SU" unknown and nothing is drawn.
    disegna_punta_freccia(canvas, 100, 50, "SU ", Qt::red);
    EXPECT_TRUE(canvas.ops().empty());
}
