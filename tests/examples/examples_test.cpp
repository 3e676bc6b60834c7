// The circuit examples of the "Demo 2D" menu as the user gets them: every file reads to the
// records of the source it was made from, passes Verify Circuit and the checks before a run, is
// drawn clear, and opened from its menu item plays what its caption teaches. The work cells of the "Demo 3D"
// menu read and write themselves unchanged, are drawn clear and, opened from either of their items, play
// their robot's cycle over and over in the view the item names.
#include <QAction>
#include <QDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "app/examples.h"
#include "app/main_window.h"
#include "document/clear.h"
#include "document/containers.h"
#include "document/open.h"
#include "document/save.h"
#include "examples_fixture.h"
#include "sheet_figures.h"
#include "model/store.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "sheet/globals.h"
#include "simulation/control/diagnosis.h"
#include "simulation/control/run_control.h"
#include "test_support.h"

namespace {

struct Item {
    const char* item; // the menu item
    const char* file; // the file it opens from the folder "D"
    // What the caption teaches, played on the open example.
    std::function<void(Play&)> play;
};

using Strokes = std::vector<std::string>;

// Strokes that end together may end in either order: each group is sorted before comparing.
Strokes grouped(Strokes s, const std::vector<size_t>& groups) {
    auto first = s.begin();
    for (size_t n : groups) {
        if (static_cast<size_t>(s.end() - first) < n) break;
        std::sort(first, first + static_cast<std::ptrdiff_t>(n));
        first += static_cast<std::ptrdiff_t>(n);
    }
    return s;
}

// The document's sections as the program writes them, up to its symbol set: the settings that
// follow are the program's state, not the file's.
std::string written_document() {
    copia.attrezzatura.clear();
    serialise_document(0);
    std::string s;
    for (const std::string& l : copia.attrezzatura.lines()) {
        s += l + "\n";
        if (l == "Europa,," || l == "USA,,") break;
    }
    return s;
}

// What the ".pn0" format cannot hold: a name and a label for the pneumatic and electric timers
// and counters, and the snap flag of a contact whose second label group (a PLC contact's label)
// stands where the flag would. The records read from it are those of the source without these.
void drop_what_the_older_format_has_not() {
    for (logico& l : logici) {
        if (l.get_presente() != 1) continue;
        const std::string& t = l.get_tipo();
        const bool counter = t == "conta_su" || t == "conta_giu" || t == "conta_doppio";
        const bool plc_timer = t == "ton" || t == "tof" || t == "rto";
        const bool timer = !plc_timer && (t == "impulso" || t.starts_with("ritardo_"));
        if (timer || (counter && (l.get_famiglia() == 1 || l.get_famiglia() == 2))) {
            l.set_nome("");
            etichette_logici[static_cast<size_t>(&l - logici.data())] = labella{};
        }
    }
    for (int i = 1; i < max_valvole; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (valvole[k].get_numero_vie() == 10 && (etichette_primo_solenoide[k].get_presente() == 1 ||
                                                  etichette_secondo_solenoide[k].get_presente() == 1))
            valvole[k].set_soggetto_snap(0);
    }
}

// A pressure gauge shows the air of the line that ends on its port; a relief valve feels it.
bool gauge_reads(const simbolo& g) {
    for (int l = 1; l < max_linee; ++l) {
        const linea& k = linee[static_cast<size_t>(l)];
        if (k.get_presente() != 1 || k.get_attiva() != 1) continue;
        const tracciato& t = tracciati[static_cast<size_t>(l)];
        const int n = t.get_numero_vertici();
        for (int v : {1, n})
            if (t.get_x(v) == g.get_x_porta_1() && t.get_y(v) == g.get_y_porta_1()) return true;
    }
    return false;
}

// The examples of the American menu are drawn with the American symbols, all others with the
// European ones; opening one switches the sheet to its set.
std::string symbol_set_of(const std::string& item) {
    static const std::set<std::string> american = {"_26", "_27", "_28", "_29",     "_30",    "_31",
                                                   "_32", "_33", "_34", "temp_us", "cont_us"};
    return american.contains(item) ? "USA" : "Europa";
}

std::string source_of(const std::string& file) {
    return std::string(QUORVANE_SOURCE) + "/../examples/" + file.substr(0, file.find('.')) + ".pn2";
}

// What the electropneumatic examples teach, the same in both symbol sets.
namespace relay {

void direct(Play& p) {
    EXPECT_TRUE(energised("H1")) << "A is in";
    p.press("S1");
    EXPECT_GE(p.until([] { return rod("A") == 7; }), 0);
    p.tick(5);
    EXPECT_TRUE(energised("H2"));
    EXPECT_FALSE(energised("H1"));
    p.release();
    EXPECT_GE(p.until([] { return rod("A") == 0; }), 0);
}

void relay(Play& p) {
    p.press("S1");
    p.tick(3);
    EXPECT_TRUE(energised("K1"));
    EXPECT_GE(p.until([] { return rod("A") == 7; }), 0);
    p.release();
    p.tick(3);
    EXPECT_FALSE(energised("K1"));
    EXPECT_GE(p.until([] { return rod("A") == 0; }), 0);
}

void self_hold(Play& p) {
    p.click("S1");
    EXPECT_GE(p.until([] { return rod("A") == 7; }), 0);
    p.tick(60);
    EXPECT_TRUE(energised("K1")) << "K1 holds itself";
    EXPECT_EQ(rod("A"), 7);
    p.click("S0");
    EXPECT_FALSE(energised("K1"));
    EXPECT_GE(p.until([] { return rod("A") == 0; }), 0);
}

void semi_automatic(Play& p) {
    p.click("S1");
    EXPECT_EQ(p.strokes_until(2), (Strokes{"A+", "A-"}));
    EXPECT_TRUE(p.strokes(150).empty()) << "one cycle for each press";
}

// S0 ends an automatic cycle: what is out goes back and nothing starts again.
void stop_cycle(Play& p, std::initializer_list<const char*> cylinders) {
    p.click("S0");
    for (const char* c : cylinders)
        EXPECT_GE(p.until([c] { return rod(c) == 0; }), 0) << c;
    p.tick(100);
    EXPECT_TRUE(p.strokes(200).empty());
}

void automatic(Play& p) {
    p.click("S1");
    EXPECT_EQ(p.strokes_until(6), (Strokes{"A+", "A-", "A+", "A-", "A+", "A-"}));
    stop_cycle(p, {"A"});
}

void two_cylinders(Play& p) {
    p.click("S1");
    EXPECT_EQ(p.strokes_until(4), (Strokes{"A+", "B+", "A-", "B-"}));
    EXPECT_TRUE(p.strokes(200).empty());
}

void relay_memory(Play& p) {
    p.click("S1");
    EXPECT_EQ(p.strokes_until(4), (Strokes{"A+", "B+", "B-", "A-"}));
    EXPECT_TRUE(p.strokes(200).empty());
    EXPECT_FALSE(energised("K1"));
}

void two_cylinders_automatic(Play& p) {
    p.click("S1");
    EXPECT_EQ(p.strokes_until(8), (Strokes{"A+", "B+", "A-", "B-", "A+", "B+", "A-", "B-"}));
    stop_cycle(p, {"A", "B"});
}

void three_cylinders(Play& p) {
    p.click("S1");
    EXPECT_EQ(grouped(p.strokes_until(6), {1, 2, 1, 2}), (Strokes{"A+", "B+", "C+", "A-", "B-", "C-"}))
        << "B and C move together";
    EXPECT_TRUE(p.strokes(200).empty());
}

void sensors(Play& p) {
    p.click("S1");
    std::vector<std::string> lit;
    std::vector<int> where;
    EXPECT_GE(p.until([&] {
        for (const char* h : {"H1", "H2", "H3"})
            if (energised(h) && std::find(lit.begin(), lit.end(), h) == lit.end()) {
                lit.push_back(h);
                where.push_back(rod("A"));
            }
        return rod("A") == 7;
    }),
              0);
    EXPECT_EQ(lit, (std::vector<std::string>{"H1", "H2", "H3"}))
        << "the sensors in the order the rod passes them";
    EXPECT_EQ(where, (std::vector<int>{2, 4, 6}));
    EXPECT_GE(p.until([] { return rod("A") == 0; }), 0);
}

void timer(Play& p) {
    p.click("S1");
    ASSERT_GE(p.until([] { return position_of("a1") == "SI"; }), 0);
    const double a1 = p.seconds();
    ASSERT_GE(p.until([] { return energised("KT1"); }), 0);
    EXPECT_NEAR(p.seconds() - a1, 3.0, 0.016) << "the delay of KT1";
    p.tick();
    EXPECT_FALSE(energised("K1")) << "its contact opens the hold";
    EXPECT_GE(p.until([] { return rod("A") == 0; }), 0);
}

void counter(Play& p) {
    const Strokes three{"A+", "A-", "A+", "A-", "A+", "A-"};
    p.click("S1");
    EXPECT_EQ(p.strokes_until(6), three);
    EXPECT_TRUE(p.strokes(200).empty()) << "the counter stops the cycle after three strokes";
    EXPECT_EQ(logic_of_kind("conta_su").get_valore_corrente(), 3);
    EXPECT_TRUE(energised("KC"));
    p.click("S2");
    EXPECT_EQ(logic_of_kind("conta_su").get_valore_corrente(), 0);
    EXPECT_FALSE(energised("KC"));
    p.click("S1");
    EXPECT_EQ(p.strokes_until(6), three);
}

} // namespace relay

// What the PLC examples teach.
namespace plc {

// Which of the lamps H1 to Hn are lit, as a text of 1 and 0.
std::string lit(int n = 3) {
    std::string s;
    for (int k = 1; k <= n; ++k)
        s += lamp_lit("H" + std::to_string(k)) ? "1" : "0";
    return s;
}

void logic_units(Play& p) {
    EXPECT_EQ(lit(), "001") << "H3: NOT SB1";
    p.click("SB1");
    EXPECT_EQ(lit(), "010") << "H2: SB1 OR SB2";
    p.click("SB2");
    EXPECT_EQ(lit(), "110") << "H1: SB1 AND SB2";
    p.click("SB1");
    EXPECT_EQ(lit(), "011");
}

void merkers(Play& p) {
    p.click("SB1");
    EXPECT_TRUE(lamp_lit("H1"));
    p.tick(60);
    EXPECT_TRUE(lamp_lit("H1")) << "the merker stays set";
    p.click("SB2");
    EXPECT_FALSE(lamp_lit("H1"));
}

void timers(Play& p) {
    p.click("SB1", 1, 0);
    // From the tick in which the timer sees its input rise.
    ASSERT_GE(p.until([] { return logic_of_kind("ton").get_conteggio_attivo() == 1; }), 0);
    const double on = p.seconds();
    ASSERT_GE(p.until([] { return logic_output("T1"); }), 0);
    EXPECT_NEAR(p.seconds() - on, 3.0, 0.016) << "the on-delay of T1";
    p.tick(2);
    EXPECT_TRUE(lamp_lit("H1"));
    p.click("SB1");
    EXPECT_FALSE(lamp_lit("H1"));
}

void counters(Play& p) {
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(lamp_lit("H1")) << k;
        p.click("SB1");
        EXPECT_EQ(value_of("C1"), 3 - k);
    }
    EXPECT_TRUE(lamp_lit("H1"));
    EXPECT_FALSE(lamp_lit("H2"));
    p.click("SB2");
    EXPECT_EQ(value_of("C1"), 3);
    EXPECT_FALSE(lamp_lit("H1"));
    EXPECT_TRUE(lamp_lit("H2"));
}

void comparison(Play& p) {
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(lamp_lit("H1")) << k;
        p.click("SB1");
    }
    EXPECT_EQ(value_of("C1"), 3);
    EXPECT_TRUE(lamp_lit("H1"));
    p.click("SB2");
    EXPECT_EQ(value_of("C1"), 0);
    EXPECT_FALSE(lamp_lit("H1"));
}

void two_counters(Play& p) {
    EXPECT_EQ(lit(), "010");
    p.click("SB1");
    EXPECT_EQ(lit(), "100") << "C1 > C2";
    p.click("SB2");
    EXPECT_EQ(lit(), "010") << "C1 = C2";
    p.click("SB2");
    EXPECT_EQ(lit(), "001") << "C1 < C2";
    p.click("SB3");
    EXPECT_EQ(lit(), "010");
}

void operations(Play& p) {
    p.click("SB1");
    p.click("SB2");
    EXPECT_EQ(value_of("C1"), 6) << "1 + 5";
    p.click("SB3");
    EXPECT_EQ(value_of("C1"), 12) << "6 x 2";
    EXPECT_FALSE(lamp_lit("H1"));
    p.click("SB2");
    p.click("SB3");
    EXPECT_EQ(value_of("C1"), 34);
    EXPECT_TRUE(lamp_lit("H1"));
    p.click("SB4");
    EXPECT_EQ(value_of("C1"), 0);
    EXPECT_FALSE(lamp_lit("H1"));
}

void block_call(Play& p) {
    p.press("SB2");
    p.tick(5);
    EXPECT_FALSE(lamp_lit("H1")) << "B1 is not called";
    p.release();
    p.click("SB1");
    EXPECT_TRUE(lamp_lit("H2"));
    p.press("SB2");
    p.tick(5);
    EXPECT_TRUE(lamp_lit("H1"));
    p.release();
    p.tick(5);
    EXPECT_FALSE(lamp_lit("H1"));
}

// SB2 works through the block SB1 calls.
void two_blocks(Play& p) {
    for (const char* called : {"H2", "H1"}) {
        p.press("SB2");
        p.tick(5);
        EXPECT_EQ(lit(), called == std::string("H1") ? "101" : "010") << called;
        p.release();
        p.tick(5);
        EXPECT_EQ(lit(2), "00") << called;
        p.click("SB1");
    }
}

// A cycle started by SB1 runs its strokes once; strokes of a group end together.
std::function<void(Play&)> cycle(Strokes expected, std::initializer_list<size_t> groups = {}) {
    std::vector<size_t> g(groups);
    return [expected, g](Play& p) {
        p.click("SB1");
        EXPECT_EQ(grouped(p.strokes_until(expected.size()), g), expected);
        EXPECT_TRUE(p.strokes(200).empty());
    };
}

} // namespace plc

// The examples of the menu, their files and what each teaches.
const std::vector<Item>& items() {
    static const std::vector<Item> all = {
        {"Ciclo1", "10.pn0",
         [](Play& p) {
             p.tick(5);
             EXPECT_EQ(rod("A"), 0);
             p.press("S1");
             EXPECT_GE(p.until([] { return rod("A") == 7; }), 0) << "A goes out while S1 is held";
             p.tick(10);
             EXPECT_EQ(rod("A"), 7);
             p.release();
             EXPECT_GE(p.until([] { return rod("A") == 0; }), 0) << "the spring brings A back";
         }},
        {"Ciclo2", "11.pn0",
         [](Play& p) {
             p.click("S1");
             EXPECT_GE(p.until([] { return rod("A") == 7; }), 0);
             p.tick(60);
             EXPECT_EQ(rod("A"), 7) << "the valve keeps its position after the press";
             p.click("S2");
             EXPECT_GE(p.until([] { return rod("A") == 0; }), 0);
         }},
        {"Ciclo3", "12.pn0",
         [](Play& p) {
             p.tick(5);
             p.click("S1");
             EXPECT_EQ(p.strokes_until(2), (Strokes{"A+", "A-"}));
             EXPECT_TRUE(p.strokes(200).empty()) << "one cycle for each press";
             p.click("S1");
             EXPECT_EQ(p.strokes_until(2), (Strokes{"A+", "A-"}));
         }},
        {"Ciclo4", "1.pn0",
         [](Play& p) {
             p.tick(5);
             p.click("S1");
             EXPECT_EQ(p.strokes_until(6), (Strokes{"A+", "A-", "A+", "A-", "A+", "A-"}));
             p.click("S1");
             p.until([] { return rod("A") == 0; });
             EXPECT_TRUE(p.strokes(300).empty()) << "the lever off stops the cycle with A in";
             EXPECT_EQ(rod("A"), 0);
         }},
        {"Ciclo5", "13.pn0",
         [](Play& p) {
             p.tick(5);
             p.click("S1");
             EXPECT_EQ(p.strokes_until(4), (Strokes{"A+", "B+", "A-", "B-"}));
             EXPECT_TRUE(p.strokes(300).empty());
         }},
        {"Ciclo6", "2.pn0",
         [](Play& p) {
             p.tick(5);
             p.click("S1");
             EXPECT_EQ(p.strokes_until(8), (Strokes{"A+", "B+", "B-", "A-", "A+", "B+", "B-", "A-"}));
         }},
        {"Ciclo7", "3.pn0",
         [](Play& p) {
             p.tick(5);
             p.click("S1");
             int massimo = 0;
             EXPECT_GE(p.until([&] {
                 massimo = std::max(massimo, rod("A"));
                 return massimo > 0 && rod("A") == 0;
             }),
                       0);
             EXPECT_GE(massimo, 4) << "A reaches the sensor halfway";
             EXPECT_LT(massimo, 7) << "and turns back before a1";
         }},
        {"Esempi1", "4.pn0",
         [](Play& p) {
             p.tick(5);
             p.click("S1");
             ASSERT_GE(p.until([] { return position_of("a1") == "SI"; }), 0);
             const double a1 = p.seconds();
             ASSERT_GE(p.until([] { return logic_of_kind("ritardo_ins").get_uscita() == 1; }), 0);
             EXPECT_NEAR(p.seconds() - a1, 3.0, 0.016) << "the on-delay of T1";
             EXPECT_GE(p.until([] { return rod("A") == 0; }), 0);
         }},
        {"Esempi2", "5.pn0",
         [](Play& p) {
             p.tick(5);
             p.press("S1");
             ASSERT_GE(p.until([] { return rod("A") == 7; }), 0);
             p.release();
             // From the tick in which the timer sees its input fall.
             ASSERT_GE(p.until([] { return logic_of_kind("ritardo_dis").get_conteggio_attivo() == 0; }), 0);
             const double released = p.seconds();
             ASSERT_GE(p.until([] { return logic_of_kind("ritardo_dis").get_uscita() == 0; }), 0);
             EXPECT_NEAR(p.seconds() - released, 3.0, 0.016) << "the off-delay of T1";
             EXPECT_GE(p.until([] { return rod("A") == 0; }), 0);
         }},
        {"Contatori", "6.pn0",
         [](Play& p) {
             EXPECT_EQ(p.strokes_until(6), (Strokes{"A+", "A-", "A+", "A-", "A+", "A-"}));
             EXPECT_TRUE(p.strokes(300).empty()) << "the counter stops the cycle after three strokes";
             EXPECT_EQ(logic_of_kind("conta_su").get_valore_corrente(), 3);
             p.click("S2");
             EXPECT_EQ(p.strokes_until(6), (Strokes{"A+", "A-", "A+", "A-", "A+", "A-"}));
             EXPECT_TRUE(p.strokes(300).empty());
         }},
        {"Memorie", "7.pn0",
         [](Play& p) {
             p.tick(5);
             p.click("S1");
             EXPECT_GE(p.until([] { return rod("A") == 7; }), 0);
             p.tick(60);
             EXPECT_EQ(rod("A"), 7) << "the memory keeps A out";
             p.click("S2");
             EXPECT_GE(p.until([] { return rod("A") == 0; }), 0);
         }},
        {"Porte_logiche", "8.pn0",
         [](Play& p) {
             p.tick(5);
             p.press("S2");
             p.tick(40);
             EXPECT_EQ(rod("A"), 0) << "S2 alone";
             p.release();
             p.click("S1"); // the lever stays on
             p.press("S2");
             EXPECT_GE(p.until([] { return rod("A") == 7; }), 0) << "S1 and S2";
             p.release();
             EXPECT_GE(p.until([] { return rod("A") == 0; }), 0);
             for (const char* s : {"S3", "S4"}) {
                 p.press(s);
                 EXPECT_GE(p.until([] { return rod("B") == 7; }), 0) << s;
                 p.release();
                 EXPECT_GE(p.until([] { return rod("B") == 0; }), 0) << s;
             }
         }},
        {"UNI", "59.pn2",
         [](Play& p) {
             std::set<std::string> kinds;
             const simbolo* last = nullptr; // the gauge at the end of the bottom circuit
             const simbolo* relief = nullptr;
             for (const simbolo& s : simboli) {
                 if (s.get_presente() != 1) continue;
                 kinds.insert(s.get_tipo());
                 if (s.get_tipo() == "manom" && (!last || s.get_y() > last->get_y())) last = &s;
                 if (s.get_tipo() == "valv_sic") relief = &s;
             }
             EXPECT_EQ(kinds.size(), 28u) << "every symbol of the library";
             ASSERT_NE(last, nullptr);
             ASSERT_NE(relief, nullptr);
             p.tick(5);
             int reading = 0;
             for (const simbolo& s : simboli)
                 reading += s.get_presente() == 1 && s.get_tipo() == "manom" && gauge_reads(s);
             EXPECT_EQ(reading, 3) << "the tank's gauge and those at the end of the first two circuits";
             EXPECT_TRUE(gauge_reads(*relief)) << "the relief valve hangs on the tank's air";
             EXPECT_FALSE(gauge_reads(*last)) << "the closed shut-off valve holds the air back";
             p.click("far_nc");
             EXPECT_TRUE(gauge_reads(*last));
         }},
        {"Regolatori", "9.pn0",
         [](Play& p) {
             p.tick(5);
             p.click("V1");
             p.tick(60);
             EXPECT_EQ(rod("A"), 0) << "the shut-off valve holds the air back";
             p.click("far_nc");
             EXPECT_GE(p.until([] { return rod("A") == 7; }), 0);
             p.click("V1");
             EXPECT_GE(p.until([] { return rod("A") == 0; }), 0);
         }},
        {"_14", "14.pn0", relay::direct},
        {"_15", "15.pn0", relay::relay},
        {"_16", "16.pn0", relay::self_hold},
        {"_17", "17.pn0", relay::semi_automatic},
        {"_18", "18.pn0", relay::automatic},
        {"_19", "19.pn0", relay::two_cylinders},
        {"_20", "20.pn0", relay::relay_memory},
        {"_21", "21.pn0", relay::two_cylinders_automatic},
        {"_22", "22.pn0", relay::three_cylinders},
        {"_23", "23.pn0", relay::sensors},
        {"temp_eu", "25.pn0", relay::timer},
        {"cont_eu", "24.pn0", relay::counter},
        {"_26", "26.pn0", relay::direct},
        {"_27", "27.pn0", relay::relay},
        {"_28", "28.pn0", relay::self_hold},
        {"_29", "29.pn0", relay::semi_automatic},
        {"_30", "30.pn0", relay::automatic},
        {"_31", "31.pn0", relay::two_cylinders},
        {"_32", "32.pn0", relay::relay_memory},
        {"_33", "33.pn0", relay::two_cylinders_automatic},
        {"_34", "34.pn0", relay::sensors},
        {"temp_us", "35.pn0", relay::timer},
        {"cont_us", "36.pn0", relay::counter},
        {"porte", "37.pn0", plc::logic_units},
        {"mem", "38.pn0", plc::merkers},
        {"tempor", "39.pn0", plc::timers},
        {"contator", "40.pn0", plc::counters},
        {"conf1", "41.pn0", plc::comparison},
        {"conf2", "42.pn0", plc::two_counters},
        {"operazio", "43.pn0", plc::operations},
        {"block1", "44.pn0", plc::block_call},
        {"block2", "45.pn0", plc::two_blocks},
        {"cic_46", "46.pn0", plc::cycle({"A+", "A-"})},
        {"cic_47", "47.pn0", plc::cycle({"A+", "B+", "A-", "B-"})},
        {"cic_49", "49.pn0", plc::cycle({"A+", "B+", "C+", "A-", "B-", "C-"}, {1, 2, 1, 2})},
        {"cic_50", "50.pn0", plc::cycle({"A+", "B+", "B-", "A-"})},
        {"cic_51", "51.pn0", plc::cycle({"A+", "B+", "C+", "B-", "C-", "A-"}, {1, 2, 2, 1})},
    };
    return all;
}

} // namespace

// Verify Circuit says the circuit is sound and the checks before a run say nothing.
void passes_the_checks(ModalRecorder& modal) {
    modal.clear();
    esegui_diagnosi();
    EXPECT_EQ(modal.numbers(), std::vector<int>{544}) << "Verify Circuit";
    modal.clear();
    EXPECT_EQ(controlla_avvio(), 0);
    EXPECT_TRUE(modal.numbers().empty()) << "the checks before a run";
}

// The questions asked (whether to save the document before it goes).
size_t questions(const ModalRecorder& modal) {
    return static_cast<size_t>(std::count_if(modal.records.begin(), modal.records.end(),
                                             [](const ModalRecord& r) { return r.kind == ModalRecord::question; }));
}

// The open document is drawn clear at the zoom level an example opens at and the larger ones (the
// smaller ones write their texts in fonts that do not shrink with the sheet).
void drawn_clear() {
    for (int livello = 3; livello <= 6; ++livello) {
        std::string elenco;
        for (const std::string& d : difetti_del_disegno(livello))
            elenco += "\n  " + d;
        EXPECT_TRUE(elenco.empty()) << "zoom level " << livello << ":" << elenco;
    }
}

// A file as the example loader reads it, into a cleared document as opening an example does,
// written again.
std::string read_and_written(const std::string& path) {
    cancella_documento();
    if (!carica_esempio_2d(path)) return "not read";
    return written_document();
}

TEST_F(ExamplesTest, EveryFileReadsToTheRecordsOfItsSourceAndPassesTheChecks) {
    for (const Item& it : items()) {
        SCOPED_TRACE(it.file);
        const std::string file = it.file;
        const std::string path = join_path(examples_folder(), file);
        // The source, made and saved with the program, reads back and writes itself unchanged.
        const std::string source = file.ends_with(".pn2") ? path : source_of(file);
        TextList text;
        ASSERT_TRUE(text.load_from_file(source));
        std::string as_saved;
        for (const std::string& l : text.lines()) {
            as_saved += l + "\n";
            if (l == "Europa,," || l == "USA,,") break;
        }
        EXPECT_EQ(read_and_written(source), as_saved);
        if (file.ends_with(".pn0")) {
            drop_what_the_older_format_has_not();
            const std::string expected = written_document();
            EXPECT_EQ(read_and_written(path), expected) << "the records of the older format";
        }

        passes_the_checks(modal);
        read_and_written(path);
        drawn_clear();
    }
}

TEST_F(ExamplesTest, EachItemOpensItsExampleWhichPlaysWhatItsCaptionTeaches) {
    for (const Item& it : items()) {
        SCOPED_TRACE(it.item);
        modal.clear();
        modal.replies = {answer_no};
        Form1->item(it.item)->trigger();
        ASSERT_EQ(esempio_in_corso, 1);
        EXPECT_TRUE(modal.numbers().empty());
        EXPECT_EQ(questions(modal), 0u) << "the example played before was not changed";
        EXPECT_EQ(simulazione_in_corso, 1);
        EXPECT_FALSE(Form1->is_enabled("File"));
        EXPECT_EQ(regione, symbol_set_of(it.item));
        Play p;
        p.tick(2); // a press comes after the first tick of the playback
        it.play(p);
    }
    modal.clear();
    Form1->item("Chiudi1")->trigger();
    EXPECT_EQ(questions(modal), 0u);
    EXPECT_EQ(esempio_in_corso, 0);
    EXPECT_EQ(simulazione_in_corso, 0);
    EXPECT_TRUE(Form1->is_enabled("File"));
    EXPECT_TRUE(Form1->is_enabled("b_sim"));
}

namespace {

// The state of the robot axis that the circuit cylinder drives: its part's rod ("fuori" at the
// end of the positive stroke, "dentro" back). A cylindrical robot's base, an electric plate that
// counts its turns, by where its arm points: along +x at rest, along +y (a quarter clockwise on
// the plan) at the end of its stroke.
std::string axis_state(const std::string& cylinder) {
    const robot& r = elenco_robot[1];
    auto part = [](int k) { return cilindri_3d[static_cast<size_t>(k)].get_occupazione(); };
    auto arm = [] {
        const cilindro3D& b = cilindri_3d[static_cast<size_t>(elenco_robot[1].get_parte_braccio())];
        const double dx = b.get_vertice(11).get_x() - b.get_vertice(10).get_x();
        const double dy = b.get_vertice(11).get_y() - b.get_vertice(10).get_y();
        if (std::abs(dy) < 1e-6 && dx > 0) return "dentro";
        if (std::abs(dx) < 1e-6 && dy > 0) return "fuori";
        return "intermedio";
    };
    if (r.get_attuatore_pinze_pos() == cylinder) return part(r.get_parte_pinza_1());
    if (r.get_attuatore_montante_pos() == cylinder) return part(r.get_parte_montante());
    if (r.get_attuatore_braccio_pos() == cylinder) return part(r.get_parte_braccio());
    if (r.get_attuatore_base_pos() == cylinder)
        return r.get_tipo() == "cilindrico" ? arm() : part(r.get_parte_base_p());
    ADD_FAILURE() << "no axis driven by " << cylinder;
    return "";
}

struct CellItem {
    const char* item2d;
    const char* item3d;
    const char* file;
    Strokes cycle; // the strokes of one cycle, in order
    // What a cell without a robot shows of its cycle, played instead of the strokes.
    std::function<void(Play&)> plays = nullptr;
};

// The workpieces of the cell as the run moves them, by the slot of their record: a slot is the
// same piece from its delivery until a station takes it away.
struct Piece {
    // The centre of its footprint, its floor and its extent along x and y, to the nearest pixel
    // (a turn leaves rounding errors).
    double x = 0, y = 0, z = 0;
    double long_x = 0, long_y = 0;
    int linear = 0, rotary = 0; // the conveyor slot it rides on
};

bool piece_exists(int n) {
    return !pezzi[static_cast<size_t>(n)].get_nome().empty();
}

const cilindro3D& body_of(int n) {
    return cilindri_3d[static_cast<size_t>(pezzi[static_cast<size_t>(n)].get_indice_corpo())];
}

Piece piece(int n) {
    const pezzo& q = pezzi[static_cast<size_t>(n)];
    const cilindro3D& b = body_of(n);
    const punto p9 = b.get_vertice(9), p11 = b.get_vertice(11);
    Piece r;
    r.x = std::round((p9.get_x() + p11.get_x()) / 2);
    r.y = std::round((p9.get_y() + p11.get_y()) / 2);
    r.z = std::round(b.get_vertice(13).get_z());
    r.long_x = std::round(std::abs(p11.get_x() - p9.get_x()));
    r.long_y = std::round(std::abs(p11.get_y() - p9.get_y()));
    r.linear = q.get_indice_trasportatore_lineare();
    r.rotary = q.get_indice_trasportatore_rotativo();
    return r;
}

std::set<int> pieces() {
    std::set<int> s;
    for (int n = 1; n < max_pezzi; ++n)
        if (piece_exists(n)) s.insert(n);
    return s;
}

// The workpieces of the cell as a line sees them: each piece's slot and the x of its left side.
std::map<int, double> pieces_at() {
    std::map<int, double> m;
    for (int n : pieces())
        m[n] = body_of(n).get_vertice(9).get_x();
    return m;
}

// A line along x watched tick by tick: where pieces come in, where they leave, and how long the
// line stands still between moves. A conveyor remembers the travel of its last step from one run
// to the next, so a run may open with one step of the belt, which carries the first piece 8
// further: that piece is left out of the positions.
struct LineWatch {
    std::vector<double> fed_at, taken_from;   // x where each piece appeared, where each vanished
    std::vector<double> holds;                // seconds the line stood still between moves
    std::vector<std::map<int, double>> still; // the pieces during each hold

    // Ticks until `taken` pieces have left the line (or `limit` ticks).
    void watch(Play& p, size_t taken, int limit = 6000) {
        std::map<int, double> before = pieces_at();
        double moved = -1;
        int first = 0; // the run's first piece while it is on the line
        for (int k = 0; k < limit && taken_from.size() < taken; ++k) {
            p.tick();
            const std::map<int, double> now = pieces_at();
            bool moving = false;
            for (const auto& [i, x] : now) {
                const auto b = before.find(i);
                if (b != before.end())
                    moving = moving || b->second != x;
                else if (first == 0)
                    first = i;
                else
                    fed_at.push_back(x);
            }
            for (const auto& [i, x] : before)
                if (!now.count(i)) {
                    taken_from.push_back(x);
                    if (i == first) first = -1;
                }
            if (moving) {
                if (moved >= 0 && p.seconds() - moved > 0.5) {
                    holds.push_back(p.seconds() - moved);
                    still.push_back(before);
                    still.back().erase(first);
                }
                moved = p.seconds();
            }
            before = now;
        }
    }
};

// Delays shifter: the feeder's pieces come in at the belt's start, each stroke of the belt's
// cylinder shifts them a whole module, the line then stands still for the timer's 2 seconds and
// more, and the station at the end takes them away, one after the other.
void shifts_with_delays(Play& p) {
    constexpr double start = 254, module = 56, end = 254 + 4 * module;
    LineWatch w;
    w.watch(p, 6);
    ASSERT_EQ(w.taken_from.size(), 6u);
    EXPECT_GE(w.fed_at.size(), 8u);
    for (double x : w.fed_at)
        EXPECT_EQ(x, start);
    for (double x : w.taken_from)
        EXPECT_NEAR(x, end - 8, 8) << "taken as it leaves the belt";
    ASSERT_GE(w.holds.size(), 8u);
    for (size_t k = 0; k < w.holds.size(); ++k) {
        SCOPED_TRACE("hold " + std::to_string(k + 1));
        EXPECT_GE(w.holds[k], 2.0);
        EXPECT_LT(w.holds[k], 4.0);
        for (const auto& [i, x] : w.still[k])
            EXPECT_EQ(std::fmod(x - start, module), 0) << "a piece between modules";
    }
}

// Faulty items indicator: the pieces come down the belt under the robot's jaws, where every third
// one lights H1 and is turned out into the reject station U2 beside the belt while the line
// waits; the others pass with H1 dark and go on into the station U1 at the belt's end.
void sorts_out_faulty_pieces(Play& p) {
    constexpr double belt_x = 334, under_robot = 356; // a piece's corner P9 on the belt's module 2
    struct Seen {
        double x = 0, y = 0;
        int still = 0; // ticks under the robot
        int order = 0; // the how many-th piece to come under the robot
        bool lit = false;
    };
    std::map<int, Seen> on;
    std::vector<Seen> gone;
    int come = 0, faulty = 0;
    for (int k = 0; k < 12000 && faulty < 3; ++k) {
        p.tick();
        std::map<int, Seen> now;
        for (int i : pieces()) {
            const punto v = body_of(i).get_vertice(9);
            Seen s = on.count(i) ? on[i] : Seen{};
            // A run may open with one belt step that carries the first piece 8 further.
            const bool there = v.get_x() == belt_x && std::abs(v.get_y() - under_robot) <= 8;
            s.still = there && v.get_y() == s.y ? s.still + 1 : 0;
            s.x = v.get_x();
            s.y = v.get_y();
            if (s.still == 10 && s.order == 0) {
                s.order = ++come;
                s.lit = lamp_lit("H1");
            }
            now[i] = s;
        }
        for (const auto& [i, s] : on)
            if (!now.count(i)) {
                gone.push_back(s);
                if (s.x != belt_x) ++faulty;
            }
        on = std::move(now);
    }
    ASSERT_EQ(faulty, 3);
    ASSERT_GE(gone.size(), 8u);
    for (const Seen& s : gone) {
        SCOPED_TRACE("piece " + std::to_string(s.order));
        const bool third = s.order % 3 == 0;
        EXPECT_EQ(s.lit, third) << "H1 lit for a faulty piece, dark for a good one";
        if (third)
            EXPECT_LT(s.x, belt_x - 56) << "laid into U2, off the belt";
        else
            EXPECT_GT(s.y, 484) << "taken by U1 as it leaves the belt";
    }
    EXPECT_GE(p.until([] { return !lamp_lit("H1"); }, 60), 0) << "out once the faulty piece is laid down";
}

// Two whole cycles: each stroke of the circuit ends in its order and brings the robot's axis to the
// same end, which it keeps while the next stroke runs.
void plays_its_cycle(Play& p, const Strokes& cycle) {
    std::map<std::string, std::string> at; // the axes that have moved, and their end
    for (int round = 0; round < 2; ++round)
        for (const std::string& s : cycle) {
            const std::string c = s.substr(0, 1);
            const std::string end = s[1] == '+' ? "fuori" : "dentro";
            SCOPED_TRACE("round " + std::to_string(round + 1) + ", " + s);
            ASSERT_GE(p.until([&] { return rod(c) == (end == "fuori" ? 7 : 0); }, 600), 0);
            ASSERT_GE(p.until([&] { return axis_state(c) == end; }, 60), 0) << axis_state(c);
            for (const auto& [k, state] : at)
                if (k != c) {
                    EXPECT_EQ(axis_state(k), state) << k;
                }
            at[c] = end;
        }
}

template <typename A> int slot_named(const A& a, const std::string& nome) {
    for (int i = 1; i < static_cast<int>(a.size()); ++i)
        if (a[static_cast<size_t>(i)].get_nome() == nome) return i;
    ADD_FAILURE() << "no device " << nome;
    return -1;
}

// Ticks until a piece that was not there before stands on linear conveyor t: its slot.
int next_piece_on(Play& p, int t, int limit = 1500) {
    const std::set<int> before = pieces();
    int found = 0;
    p.until(
        [&] {
            for (int n : pieces())
                if (!before.count(n) && piece(n).linear == t) found = n;
            return found != 0;
        },
        limit);
    return found;
}

// Working isle, three pieces in turn: fed onto T1, carried to the jaws, where s1 stops the belt;
// gripped off the belt, lifted, turned a quarter and laid on T2, which takes it into the station.
void working_isle(Play& p) {
    const int t1 = slot_named(trasportatori_lineari, "T1"), t2 = slot_named(trasportatori_lineari, "T2");
    const cilindro3D& jaw = cilindri_3d[static_cast<size_t>(elenco_robot[1].get_parte_pinza_1())];
    std::set<int> seen;
    int n = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("piece " + std::to_string(round + 1));
        // The piece at the front of the belt: the one the sensor will see next.
        ASSERT_GE(p.until([&] { return position_of("s1") == "SI" && !pieces().empty(); }, 1500), 0);
        n = 0;
        for (int k : pieces())
            if (piece(k).linear == t1 && (n == 0 || piece(k).x < piece(n).x)) n = k;
        ASSERT_NE(n, 0);
        const Piece at_jaws = piece(n);
        EXPECT_EQ(at_jaws.x, 338) << "centred between the jaws";
        EXPECT_EQ(at_jaws.y, 288);
        EXPECT_EQ(at_jaws.z, 40) << "on the belt";
        // The belt stands while the robot comes down and closes its jaws.
        ASSERT_GE(p.until([&] { return jaw.get_tabella_testi_1(0) == body_of(n).get_asse(); }, 400), 0)
            << "gripped";
        EXPECT_EQ(piece(n).x, at_jaws.x) << "the belt stood still";
        EXPECT_EQ(piece(n).linear, 0) << "off the belt";
        EXPECT_EQ(position_of("s1"), "NO");
        ASSERT_GE(p.until([&] { return piece(n).z > 80; }, 200), 0) << "lifted";
        ASSERT_GE(p.until([&] { return piece(n).linear == t2; }, 400), 0) << "laid on T2";
        EXPECT_EQ(piece(n).x, 226);
        EXPECT_NEAR(piece(n).y, 400, 8) << "a quarter turn from T1 (T2 may have stepped since)";
        EXPECT_GT(piece(n).long_x, piece(n).long_y) << "turned with the jaws";
        double y = piece(n).y;
        ASSERT_GE(p.until(
                      [&] {
                          if (!piece_exists(n)) return true;
                          EXPECT_GE(piece(n).y, y) << "carried towards the station";
                          y = piece(n).y;
                          return false;
                      },
                      400),
                  0)
            << "taken away by the station";
        EXPECT_GT(y, 440);
    }
}

// Transfer line, three pieces in turn: each pushed onto T1, carried along x to the table R1,
// turned a quarter onto T2, carried along y into the station.
void transfer_line(Play& p) {
    const int t1 = slot_named(trasportatori_lineari, "T1"), t2 = slot_named(trasportatori_lineari, "T2");
    const int r1 = slot_named(trasportatori_rotativi, "R1");
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("piece " + std::to_string(round + 1));
        const int n = next_piece_on(p, t1);
        ASSERT_NE(n, 0) << "pushed onto T1";
        EXPECT_EQ(piece(n).y, 232);
        EXPECT_GT(piece(n).long_x, piece(n).long_y) << "lying along T1";
        double x = piece(n).x;
        ASSERT_GE(p.until(
                      [&] {
                          EXPECT_GE(piece(n).x, x);
                          x = piece(n).x;
                          return piece(n).rotary == r1;
                      },
                      600),
                  0)
            << "handed to R1";
        EXPECT_GE(x, 418);
        ASSERT_GE(p.until([&] { return piece(n).linear == t2; }, 300), 0) << "handed to T2";
        EXPECT_EQ(piece(n).x, 450);
        EXPECT_GT(piece(n).long_y, piece(n).long_x) << "turned a quarter";
        double y = piece(n).y;
        ASSERT_GE(p.until(
                      [&] {
                          if (!piece_exists(n)) return true;
                          EXPECT_GE(piece(n).y, y);
                          y = piece(n).y;
                          return false;
                      },
                      600),
                  0)
            << "taken away by the station";
        EXPECT_GT(y, 400);
    }
}

const std::vector<CellItem>& cell_items() {
    static const std::vector<CellItem> all = {
        {"uno_2D", "uno_3D", "1.pn2", {"G+", "H+", "B+", "G-", "H-", "B-"}},
        {"due_2D", "due_3D", "2.pn2", {"G+", "Z+", "Y+", "G-", "Z-", "Y-"}},
        {"tre_2D", "tre_3D", "3.pn2", {}, sorts_out_faulty_pieces},
        {"quattro_2D", "quattro_3D", "4.pn2", {}, shifts_with_delays},
        {"cinque_2D", "cinque_3D", "5.pn2", {}, working_isle},
        {"sei_2D", "sei_3D", "6.pn2", {}, transfer_line},
    };
    return all;
}

} // namespace

TEST_F(ExamplesTest, EveryCellReadsAndWritesItselfUnchangedPassesTheChecksAndIsDrawnClear) {
    for (const CellItem& it : cell_items()) {
        SCOPED_TRACE(it.file);
        const std::string path = join_path(cells_folder(), it.file);
        TextList text;
        ASSERT_TRUE(text.load_from_file(path));
        std::string as_saved;
        for (const std::string& l : text.lines()) {
            as_saved += l + "\n";
            if (l == "Europa,,") break;
        }
        cancella_documento();
        ASSERT_TRUE(carica_esempio_3d(path));
        EXPECT_EQ(written_document(), as_saved);
        passes_the_checks(modal);
        cancella_documento();
        ASSERT_TRUE(carica_esempio_3d(path));
        drawn_clear();
    }
}

TEST_F(ExamplesTest, EachCellItemOpensItsCellWhichPlaysItsCycleInItsView) {
    for (const CellItem& it : cell_items())
        for (const char* item : {it.item2d, it.item3d}) {
            SCOPED_TRACE(item);
            modal.clear();
            modal.replies = {answer_no};
            Form1->item(item)->trigger();
            ASSERT_EQ(esempio_in_corso, 1);
            EXPECT_TRUE(modal.numbers().empty());
            EXPECT_EQ(questions(modal), 0u) << "the example played before was not changed";
            EXPECT_EQ(simulazione_in_corso, 1);
            EXPECT_EQ(vista_3d, item == it.item3d ? 1 : 0);
            EXPECT_FALSE(Form1->is_enabled("File"));
            Play p;
            if (it.plays)
                it.plays(p);
            else
                plays_its_cycle(p, it.cycle);
        }
    modal.clear();
    Form1->item("Chiudi2")->trigger();
    EXPECT_EQ(questions(modal), 0u);
    EXPECT_EQ(esempio_in_corso, 0);
    EXPECT_EQ(simulazione_in_corso, 0);
    EXPECT_TRUE(Form1->is_enabled("File"));
}

// The scene paints the view panel in the 3D background; any way back to the circuit view paints
// it in the sheet's.
TEST_F(ExamplesTest, TheViewPanelTakesTheSheetColourWithACircuitExampleAfterA3DOne) {
    const QColor prima = colore_sfondo;
    colore_sfondo = QColor(0xC0, 0xC0, 0xC0); // a background of the Colors dialog other than the window's
    const QColor window = colore_sfondo;
    for (const char* next : {"Ciclo1", "uno_2D"}) {
        SCOPED_TRACE(next);
        modal.replies = {answer_no};
        Form1->item("uno_3D")->trigger();
        ASSERT_EQ(vista_3d, 1);
        EXPECT_NE(Form1->disposizioni->palette().color(QPalette::Window), window);
        modal.replies = {answer_no};
        Form1->item(next)->trigger();
        ASSERT_EQ(vista_3d, 0);
        EXPECT_EQ(Form1->disposizioni->palette().color(QPalette::Window), window);
    }
    modal.replies = {answer_no};
    Form1->item("Chiudi1")->trigger();
    // And the view switch itself.
    Form1->Pan_3DClick();
    EXPECT_NE(Form1->disposizioni->palette().color(QPalette::Window), window);
    Form1->Pan_2DClick();
    EXPECT_EQ(Form1->disposizioni->palette().color(QPalette::Window), window);
    colore_sfondo = prima;
}

// A run the user made in step mode leaves its mode behind: every example opened after it plays
// continuously, the circuit example with its push-buttons, the cell with its cycle in its view.
TEST_F(ExamplesTest, AnExampleOpenedAfterAStepRunPlaysContinuously) {
    Form1->b_sim_passoClick(); // the step run starts on the empty sheet
    ASSERT_EQ(simulazione_in_corso, 1);
    Form1->b_sim_passoClick(); // and stops
    ASSERT_EQ(simulazione_in_corso, 0);
    ASSERT_EQ(modo_passo_passo, 1);
    const Item& circuit = items().front();
    ASSERT_STREQ(circuit.item, "Ciclo1");
    modal.replies = {answer_no};
    Form1->item(circuit.item)->trigger();
    ASSERT_EQ(esempio_in_corso, 1);
    Play p;
    p.tick(2);
    circuit.play(p);
    const CellItem& cell = cell_items().front();
    for (const char* item : {cell.item3d, cell.item2d}) {
        SCOPED_TRACE(item);
        modal.replies = {answer_no};
        Form1->item(item)->trigger();
        ASSERT_EQ(esempio_in_corso, 1);
        Play q;
        plays_its_cycle(q, cell.cycle);
    }
    modal.replies = {answer_no};
    Form1->item("Chiudi2")->trigger();
}

namespace {

// What an example shows: the sheet picture once its playback has ticked, and the status bar.
struct Shown {
    QImage picture;
    std::vector<std::string> status;
    bool operator==(const Shown&) const = default;
};

Shown shown_after_opening(const char* item, ModalRecorder& modal) {
    modal.replies = {answer_no, answer_no};
    set_test_clock(1000.0); // the moment the playback starts at, which its first ticks measure from
    Form1->item(item)->trigger();
    EXPECT_EQ(esempio_in_corso, 1) << item;
    Play p;
    p.tick(2);
    Shown s{Form1->Image1.copy(), {}};
    for (int i : {0, 1, 2, 3, 4, 6}) // panel 5 is the clock
        s.status.push_back(Form1->status(i));
    return s;
}

// A walk through 0 .. n-1 that goes from every one to every other exactly once: each step of it
// opens an example right after another (a circuit of the complete directed graph).
std::vector<int> every_ordered_pair(int n) {
    std::vector<std::vector<int>> next(static_cast<size_t>(n));
    for (int a = 0; a < n; ++a)
        for (int b = n - 1; b >= 0; --b)
            if (a != b) next[static_cast<size_t>(a)].push_back(b);
    std::vector<int> stack = {0}, walk;
    while (!stack.empty()) {
        std::vector<int>& out = next[static_cast<size_t>(stack.back())];
        if (out.empty()) {
            walk.push_back(stack.back());
            stack.pop_back();
        } else {
            stack.push_back(out.back());
            out.pop_back();
        }
    }
    std::reverse(walk.begin(), walk.end());
    return walk;
}

} // namespace

// Whatever example was on the sheet before, and whether it was closed or another was opened over
// it, an example draws as it does right after the program starts: nothing of the previous document
// (its symbol set, labelling, options, what its slots held) decides how the next one is drawn.
TEST_F(ExamplesTest, EveryExampleDrawsAfterAnyOtherKindAsAfterAFreshStart) {
    // A European and an American circuit, a PLC program, a cell in each view.
    const std::vector<const char*> kinds = {"_16", "_28", "porte", "sei_2D", "sei_3D"};
    std::vector<Shown> fresh;
    for (const char* item : kinds) {
        TearDown();
        SetUp();
        fresh.push_back(shown_after_opening(item, modal));
    }
    const std::vector<int> walk = every_ordered_pair(static_cast<int>(kinds.size()));
    ASSERT_EQ(walk.size(), kinds.size() * (kinds.size() - 1) + 1);
    for (bool closed : {false, true}) {
        TearDown();
        SetUp();
        shown_after_opening(kinds[static_cast<size_t>(walk[0])], modal);
        for (size_t k = 1; k < walk.size(); ++k) {
            const size_t item = static_cast<size_t>(walk[k]);
            SCOPED_TRACE(std::string(kinds[item]) + " after " + kinds[static_cast<size_t>(walk[k - 1])] +
                         (closed ? ", closed" : ""));
            if (closed) {
                modal.replies = {answer_no};
                Form1->item("Chiudi1")->trigger();
                ASSERT_EQ(esempio_in_corso, 0);
            }
            EXPECT_TRUE(shown_after_opening(kinds[item], modal) == fresh[item]);
        }
    }
}

// Every document that ships, opened with File > Open (the loader of its extension) and saved, is
// what ships: nothing asks to be saved on the way, and a ".pn2" file is written back byte for byte.
// A ".pn0" file is saved in the current format beside it, which reads and saves itself unchanged.
TEST_F(ExamplesTest, EveryShippedFileOpenedAndSavedIsWhatShips) {
    const std::string mine = make_temp_folder(); // the user's, outside the program's folders
    for (const std::string& shipped : {examples_folder(), cells_folder()})
        for (const QString& f : QDir(QString::fromStdString(shipped)).entryList(QDir::Files)) {
            const std::string name = f.toStdString();
            SCOPED_TRACE(name);
            const std::string original = read_file(join_path(shipped, name));
            const std::string path = join_path(mine, name);
            write_file(path, original);
            modal.clear();
            const bool older = name.ends_with(".pn0");
            ASSERT_TRUE(older ? carica_pn0(0, path) : carica_pn2(0, path));
            EXPECT_EQ(questions(modal), 0u) << "the document opened before was not changed";
            ASSERT_TRUE(salva_attrezzatura(""));
            const std::string saved = copia.nome_attrezzatura;
            if (!older) {
                EXPECT_EQ(read_file(saved), original);
                continue;
            }
            const std::string first = read_file(saved);
            ASSERT_TRUE(carica_pn2(0, saved));
            ASSERT_TRUE(salva_attrezzatura(""));
            EXPECT_EQ(read_file(saved), first);
        }
    // A change is one: the next document asks whether to save it.
    cilindri[1].set_x(cilindri[1].get_x() + 1);
    modal.clear();
    modal.replies = {answer_no};
    ASSERT_TRUE(carica_pn2(0, join_path(mine, "1.pn2")));
    EXPECT_EQ(questions(modal), 1u);
}
