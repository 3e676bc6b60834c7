// Line connectivity: point on a line, junction lists.
#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>

#include "model/line_links.h"
#include "model/store.h"
#include "test_support.h"

namespace {
void line(int slot, std::initializer_list<std::pair<int, int>> vertices) {
    linee[static_cast<size_t>(slot)].set_presente(1);
    tracciato& t = tracciati[static_cast<size_t>(slot)];
    int n = 0;
    for (auto [x, y] : vertices) {
        ++n;
        t.set_x(n, x);
        t.set_y(n, y);
    }
    t.set_numero_vertici(n);
}

void junction(int slot, int x, int y) {
    giunzione& g = giunzioni[static_cast<size_t>(slot)];
    g.set_presente(1);
    g.set_x(x);
    g.set_y(y);
}

} // namespace

TEST(LineLinks, PointOnLine) {
    reset_store();
    line(1, {{2, 2}, {10, 2}});
    line(2, {{0, 0}, {0, 4}, {4, 8}}); // last segment diagonal
    line(3, {{5, 5}});                 // one vertex holds no point
    line(4, {{7, 7}, {7, 7}});         // a segment of zero length holds no point
    line(5, {{9, 9}, {9, 9}, {9, 12}}); // ... but the segment after it does
    struct Case {
        int line, x, y, passo;
        bool on;
    };
    const Case cases[] = {
        {1, 2, 2, 1, true},          {1, 6, 2, 1, true},   {1, 10, 2, 1, true}, {1, 11, 2, 1, false},
        {1, 6, 3, 1, false},         {1, 48, 16, 8, true}, {1, 6, 2, 8, false}, {2, 0, 3, 1, true},
        {2, 2, 6, 1, false},         {2, 4, 8, 1, false},  {3, 5, 5, 1, false}, {0, 0, 0, 1, false},
        {max_linee, 0, 0, 1, false}, {4, 7, 7, 1, false},   {4, 56, 56, 8, false}, {5, 9, 9, 1, true},
        {5, 9, 11, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(point_on_line(c.line, c.x, c.y, c.passo), c.on) << c.line << ":" << c.x << "," << c.y;
}

TEST(LineLinks, JunctionAtABendIsListedOnce) {
    reset_store();
    line(1, {{0, 0}, {10, 0}, {10, 10}});
    junction(4, 10, 0);  // on the bend
    junction(7, 5, 0);   // on the first segment
    junction(9, 20, 20); // elsewhere
    fill_junctions_on_line(1);
    fill_junctions_on_line(1); // refilling adds nothing twice
    EXPECT_EQ(giunzioni_su_linea[1].get_voce(1), 4);
    EXPECT_EQ(giunzioni_su_linea[1].get_voce(2), 7);
    EXPECT_EQ(giunzioni_su_linea[1].get_voce(3), 0);
}
