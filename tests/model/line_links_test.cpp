// Line connectivity: point on a line, junction lists, joined lines, lines fed from a source.
#include <initializer_list>
#include <set>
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

void source(int slot, int x, int y) {
    sorgente& s = sorgenti[static_cast<size_t>(slot)];
    s.set_presente(1);
    s.set_x(x);
    s.set_y(y);
}

std::vector<int> source_list(int s) {
    std::vector<int> out;
    for (int k = 1; k < elenco_collegamenti::capacita && collegamenti_linea_2[static_cast<size_t>(s)].get_elemento(k); ++k)
        out.push_back(collegamenti_linea_2[static_cast<size_t>(s)].get_elemento(k));
    return out;
}
} // namespace

TEST(LineLinks, PointOnLine) {
    reset_store();
    line(1, {{2, 2}, {10, 2}});
    line(2, {{0, 0}, {0, 4}, {4, 8}}); // last segment diagonal
    line(3, {{5, 5}});                 // one vertex holds no point
    struct Case {
        int line, x, y, passo;
        bool on;
    };
    const Case cases[] = {
        {1, 2, 2, 1, true},   {1, 6, 2, 1, true},   {1, 10, 2, 1, true},  {1, 11, 2, 1, false},
        {1, 6, 3, 1, false},  {1, 48, 16, 8, true}, {1, 6, 2, 8, false},  {2, 0, 3, 1, true},
        {2, 2, 6, 1, false},  {2, 4, 8, 1, false},  {3, 5, 5, 1, false},  {0, 0, 0, 1, false},
        {max_linee, 0, 0, 1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(point_on_line(c.line, c.x, c.y, c.passo), c.on) << c.line << ":" << c.x << "," << c.y;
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

TEST(LineLinks, JoinedLinesStopAtFortyNine) {
    reset_store();
    line(1, {{0, 0}, {100, 0}});
    junction(1, 50, 0);
    for (int j = 2; j <= 61; ++j) line(j, {{50, 0}, {50, j}}); // 60 lines start on the junction
    fill_joined_lines(1);
    std::set<int> joined;
    for (int k = 1; k <= max_elementi_collegati; ++k) joined.insert(linee[1].get_elemento_collegato(k));
    EXPECT_EQ(joined.size(), 49u);
    EXPECT_EQ(joined.count(0), 0u);
    EXPECT_EQ(*joined.begin(), 2);
    EXPECT_EQ(*joined.rbegin(), 50);
    // The walk went on through the lines that did not fit.
    EXPECT_EQ(linee[61].get_elemento_collegato(1), 1);
}

TEST(LineLinks, SourceWithTwoLineEnds) {
    for (bool with_junction : {false, true}) {
        SCOPED_TRACE(with_junction);
        reset_store();
        source(1, 0, 0);
        line(3, {{0, 0}, {0, 10}});
        line(5, {{10, 0}, {0, 0}});
        if (with_junction) junction(2, 0, 0);
        energise_from_source(1);
        EXPECT_EQ(linee[3].get_attiva(), 1);
        EXPECT_EQ(linee[3].get_stato_48(), 1);
        EXPECT_EQ(linee[5].get_attiva(), with_junction ? 1 : 0);
        EXPECT_EQ(linee[5].get_stato_49(), with_junction ? 1 : 0);
        EXPECT_EQ(source_list(1), with_junction ? (std::vector<int> {3, 5}) : (std::vector<int> {3}));
    }
}

TEST(LineLinks, SourceFloodsThroughJunctionsAndPassingLines) {
    reset_store();
    source(2, 0, 0);
    line(1, {{0, -5}, {0, 5}}); // passes through the source
    junction(1, 0, 5);
    line(4, {{0, 5}, {8, 5}});
    junction(3, 8, 5);
    line(6, {{8, 0}, {8, 10}}); // passes through the junction at 8,5
    line(7, {{30, 30}, {40, 30}});
    energise_from_source(2);
    EXPECT_EQ(linee[1].get_stato_50(), 2);
    EXPECT_EQ(source_list(2), (std::vector<int> {1, 4, 6}));
    for (int j : {1, 4, 6}) EXPECT_EQ(linee[static_cast<size_t>(j)].get_attiva(), 1) << j;
    EXPECT_EQ(linee[7].get_attiva(), 0);
    // A second run finds the lines already listed and changes nothing.
    energise_from_source(2);
    EXPECT_EQ(source_list(2), (std::vector<int> {1, 4, 6}));
}
