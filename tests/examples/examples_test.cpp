// The circuit examples of the "Demo 2D" menu as the user gets them: every file reads to the
// records of the source it was made from, passes Verify Circuit and the checks before a run, and
// opened from its menu item plays what its caption teaches. The work cells of the "Demo 3D" menu
// read and write themselves unchanged and, opened from either of their items, play their robot's
// cycle over and over in the view the item names.
#include <QAction>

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
#include "model/store.h"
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

// What the ".pn0" format cannot hold: a name for the pneumatic and electric timers and counters,
// and the snap flag of a contact whose second label group (a PLC contact's label) stands where
// the flag would. The records read from it are those of the source without these.
void drop_what_the_older_format_has_not() {
    for (logico& l : logici) {
        if (l.get_presente() != 1) continue;
        const std::string& t = l.get_tipo();
        const bool counter = t == "conta_su" || t == "conta_giu" || t == "conta_doppio";
        const bool plc_timer = t == "ton" || t == "tof" || t == "rto";
        const bool timer = !plc_timer && (t == "impulso" || t.starts_with("ritardo_"));
        if (timer || (counter && (l.get_famiglia() == 1 || l.get_famiglia() == 2))) l.set_nome("");
    }
    for (int i = 1; i < max_valvole; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (valvole[k].get_numero_vie() == 10 && (etichette_primo_solenoide[k].get_presente() == 1 ||
                                                  etichette_secondo_solenoide[k].get_presente() == 1))
            valvole[k].set_soggetto_snap(0);
    }
}

// A pressure gauge shows the air of the line that ends on its port.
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
             for (const simbolo& s : simboli) {
                 if (s.get_presente() != 1) continue;
                 kinds.insert(s.get_tipo());
                 if (s.get_tipo() == "manom" && (!last || s.get_y() > last->get_y())) last = &s;
             }
             EXPECT_EQ(kinds.size(), 28u) << "every symbol of the library";
             ASSERT_NE(last, nullptr);
             p.tick(5);
             int reading = 0;
             for (const simbolo& s : simboli)
                 reading += s.get_presente() == 1 && s.get_tipo() == "manom" && gauge_reads(s);
             EXPECT_EQ(reading, 3) << "the tank's gauge and those at the end of the first two circuits";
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
        EXPECT_EQ(simulazione_in_corso, 1);
        EXPECT_FALSE(Form1->is_enabled("File"));
        EXPECT_EQ(regione, symbol_set_of(it.item));
        Play p;
        p.tick(2); // a press comes after the first tick of the playback
        it.play(p);
    }
    modal.replies = {answer_no};
    Form1->item("Chiudi1")->trigger();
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
    auto arm = [&r] {
        const cilindro3D& b = cilindri_3d[static_cast<size_t>(r.get_parte_braccio())];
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

// The workpieces of the cell as a line sees them: each piece's slot and the x of its left side.
std::map<int, double> pieces_at() {
    std::map<int, double> m;
    for (int i = 1; i < max_pezzi; ++i) {
        const pezzo& p = pezzi[static_cast<size_t>(i)];
        if (!p.get_nome().empty())
            m[i] = cilindri_3d[static_cast<size_t>(p.get_indice_corpo())].get_vertice(9).get_x();
    }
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
        for (int i = 1; i < max_pezzi; ++i) {
            const pezzo& q = pezzi[static_cast<size_t>(i)];
            if (q.get_nome().empty()) continue;
            const punto v = cilindri_3d[static_cast<size_t>(q.get_indice_corpo())].get_vertice(9);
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

const std::vector<CellItem>& cell_items() {
    static const std::vector<CellItem> all = {
        {"uno_2D", "uno_3D", "1.pn2", {"G+", "H+", "B+", "G-", "H-", "B-"}},
        {"due_2D", "due_3D", "2.pn2", {"G+", "Z+", "Y+", "G-", "Z-", "Y-"}},
        {"tre_2D", "tre_3D", "3.pn2", {}, sorts_out_faulty_pieces},
        {"quattro_2D", "quattro_3D", "4.pn2", {}, shifts_with_delays},
    };
    return all;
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

} // namespace

TEST_F(ExamplesTest, EveryCellReadsAndWritesItselfUnchangedAndPassesTheChecks) {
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
            EXPECT_EQ(simulazione_in_corso, 1);
            EXPECT_EQ(vista_3d, item == it.item3d ? 1 : 0);
            EXPECT_FALSE(Form1->is_enabled("File"));
            Play p;
            if (it.plays)
                it.plays(p);
            else
                plays_its_cycle(p, it.cycle);
        }
    modal.replies = {answer_no};
    Form1->item("Chiudi2")->trigger();
    EXPECT_EQ(esempio_in_corso, 0);
    EXPECT_EQ(simulazione_in_corso, 0);
    EXPECT_TRUE(Form1->is_enabled("File"));
}

// The scene paints the view panel black; any way back to the circuit view gives it its colours.
TEST_F(ExamplesTest, TheViewPanelTakesItsColoursBackWithACircuitExampleAfterA3DOne) {
    const QColor window = Form1->palette().color(QPalette::Window);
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
}
