// The walk-throughs of the manual of circuits, followed as a student follows them: the three
// chapters one after the other in one program, in both languages, every step through its menu
// command and dialog with the captions and values its chapter gives, every element put down by a
// click where the chapter says and landing where it promises. After the steps, what the chapter
// says the student sees: where a body, a block's bar and a line's corners lie on the rulers, what
// the status bar reads there, the left ruler's numbers under the pneumatic panel and once it is
// moved, where a push-button is pressed, where a lever or switch is clicked again once it has
// moved, what an output placed before its lamp meets, the port
// number above the lever, the Line command ended by each right click, what Verify Circuit
// answers, the run starting, the rod moving, coils pulling in, the timer's face and the lamp
// lighting, the colours of the lines, Stop giving the document back as it was, the timer's
// document opened again, the symbols remembered at the next start and brought back by the first
// circuit's document. The cell's chapter, on the first circuit's document: the symbols it brings
// back, where its places lie on the plan, the devices handing pieces on to each other, and a piece
// pushed out, carried and taken away for each stroke of A.
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/main_window.h"
#include "device_press.h"
#include "document/containers.h"
#include "document/open.h"
#include "document/save.h"
#include "model/store.h"
#include "platform/paths.h"
#include "sheet/globals.h"
#include "sheet/edit_state.h"
#include "model/cella.h"
#include "model/traspo.h"
#include "sheet/marked_points.h"
#include "sheet_builder.h"
#include "test_support.h"
#include "ticks.h"
#include "walkthrough.h"

// The rulers' numbers of a place, and of an extent, and the squares of the cell's plan, in a
// failure's message.
void PrintTo(const Place& p, std::ostream* os) {
    *os << p.column << ", " << p.row;
}
void PrintTo(const Extent& e, std::ostream* os) {
    *os << "from " << e.from.column << ", " << e.from.row << " to " << e.to.column << ", " << e.to.row;
}
void PrintTo(const SquareSpan& s, std::ostream* os) {
    *os << "squares " << s.from.column << ", " << s.from.row << " to " << s.to.column << ", " << s.to.row;
}

namespace {

// A student who starts the program in a window of the size the manual's pictures show.
void start_as_student(bool italian) {
    start_program_for_examples(QUORVANE_DATA);
    window_size(1280, 800);
    if (italian)
        Form1->ItalianClick();
    else
        Form1->EnglishClick();
}

class WalkthroughTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override { start_as_student(GetParam()); }
    void TearDown() override { close_program_for_examples(); }
    QString t(const char* english, const char* italiano) const {
        return QString::fromUtf8(GetParam() ? italiano : english);
    }
};

std::vector<int> numbers(const std::vector<ModalRecord>& shown) {
    std::vector<int> n;
    for (const ModalRecord& r : shown)
        n.push_back(r.number);
    return n;
}

int crosses_on_sheet() {
    int crosses = 0;
    for (int k = 0; k < max_punti_marcati; ++k)
        crosses += punti_marcati_usati[static_cast<size_t>(k)];
    return crosses;
}

// The chapter's promises, by step: a step not listed shows nothing. The document as it stands
// when the run starts must come back when it stops.
class Chapter : public WalkObserver {
  public:
    using Promise = std::function<void(const std::vector<ModalRecord>&)>;
    std::map<std::string, Promise> promises;
    std::map<std::string, QString> dialog_texts; // the labels and text boxes of each dialog met

    void dialog(const std::string& step, QDialog* d) override {
        QString text;
        for (const QLabel* l : d->findChildren<QLabel*>())
            text += l->text() + "\n";
        for (const QLineEdit* e : d->findChildren<QLineEdit*>())
            text += e->text() + "\n";
        dialog_texts[step] = text;
    }
    void step(const std::string& step, const std::vector<ModalRecord>& shown) override {
        SCOPED_TRACE(step);
        met.push_back(step);
        if (step == started) document = document_text().text();
        if (step == stopped) {
            EXPECT_EQ(simulazione_in_corso, 0);
            EXPECT_EQ(document_text().text(), document) << "Stop gives the sheet back as it was";
        }
        const auto p = promises.find(step);
        if (p != promises.end())
            p->second(shown);
        else
            EXPECT_EQ(numbers(shown), std::vector<int>{}) << "the chapter promises no message here";
    }
    // After the walk: it reached every step the chapter promises something about.
    void all_met() const {
        for (const auto& [step, promise] : promises)
            EXPECT_TRUE(std::find(met.begin(), met.end(), step) != met.end())
                << "the walk never reached " << step;
    }
    QColor colour(const std::string& line) const { return colour_of_line(lines.at(line)); }

    std::string started, stopped;

  private:
    std::vector<std::string> met;
    std::string document;
};

void walk(void (*chapter)(WalkObserver&, bool), Chapter& c, bool italian) {
    try {
        chapter(c, italian);
    } catch (const WalkError& e) {
        ADD_FAILURE() << e.what();
    }
    c.all_met();
}

bool panels_shown() {
    return Form1->Panel_pneu->isVisible() || Form1->Panel_elett->isVisible();
}

std::string status_bar(int panel) {
    return QString::fromStdString(Form1->status(panel)).simplified().toStdString();
}

// A document saved under the name the chapter gives, with the ending the program adds.
void saved_as(const char* name) {
    EXPECT_TRUE(copia.nome_attrezzatura.ends_with(std::string("/") + name + ".pn2"))
        << copia.nome_attrezzatura;
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(copia.nome_attrezzatura)));
}

void first_pneumatic_chapter(Chapter& c, bool italian) {
    c.started = "verified";
    c.stopped = "stopped";
    c.promises["first-placed"] = [](auto&) {
        // Clicked at 40, 9: the body centred under the click, its upper side on the click's row.
        EXPECT_EQ(body_of("A"), (Extent{{34, 9}, {46, 13}}));
        // The status bar's X is the upper ruler's; its Y, at zoom 3, three rows less than the
        // left ruler's.
        EXPECT_EQ(status_bar_at({40, 9}), (Place{40, 6}));
        const cilindro& a = cilindri[1];
        EXPECT_EQ(a.get_nome(), "A");
        EXPECT_EQ(a.get_primo_finecorsa(), "a0");
        EXPECT_EQ(a.get_secondo_finecorsa(), "a1");
        EXPECT_EQ(a.get_velocita(), 5);
        const valvola& v = valvole[1];
        EXPECT_EQ(v.get_nome(), "V1");
        EXPECT_EQ(v.get_numero_vie(), 5);
        EXPECT_EQ(v.get_numero_posizioni(), 2);
        EXPECT_EQ(v.get_comando_sinistro(), "LEVA");
    };
    // Before the second line: the two ports it will join are crossed, then the limit switches are
    // found without their valves. Redraw takes the crosses away.
    c.promises["first-verify"] = [](auto& shown) {
        EXPECT_EQ(numbers(shown), (std::vector<int>{522, 524}));
        EXPECT_EQ(crosses_on_sheet(), 2);
    };
    c.promises["redrawn"] = [](auto&) {
        EXPECT_EQ(nascondi_punti_marcati, 1) << "the crosses are drawn no more";
    };
    // At zoom 4 the status bar's Y is two rows less than the left ruler's.
    c.promises["first-iso"] = [](auto&) {
        EXPECT_EQ(status_bar_at({40, 9}), (Place{40, 7}));
        EXPECT_EQ(status_bar_at({44, 32}), (Place{44, 30}));
    };
    // The line from port 4 turns at the two corners the chapter names; the one from port 2 goes
    // straight up. The right click that ends a line ends the Line command too.
    c.promises["first-connected"] = [&c](auto&) {
        EXPECT_EQ(corners_of(c.lines.at("out")), (std::vector<Place>{{43, 22}, {35, 22}}));
        EXPECT_EQ(corners_of(c.lines.at("back")), std::vector<Place>{});
        EXPECT_FALSE(line_command_waiting());
    };
    // The finished circuit: only the limit switch a0, which no valve works, is reported.
    c.promises["verified"] = [&c](auto& shown) {
        EXPECT_EQ(numbers(shown), std::vector<int>{524});
        EXPECT_TRUE(c.dialog_texts["first-verify-message"].contains(": A, "))
            << c.dialog_texts["first-verify-message"].toStdString();
        EXPECT_TRUE(c.dialog_texts["first-verify-message"].contains(": a0"))
            << c.dialog_texts["first-verify-message"].toStdString();
    };
    // The run starts anyway: the panels go, the editing commands are locked, and at rest port 2
    // holds the rod in.
    c.promises["first-ready"] = [&c](auto&) {
        EXPECT_EQ(simulazione_in_corso, 1);
        EXPECT_FALSE(panels_shown());
        EXPECT_FALSE(Form1->item("Pneumatic")->isEnabled());
        EXPECT_EQ(rod_of("A"), 0);
        EXPECT_EQ(c.colour("back"), colore_carica);
        EXPECT_EQ(c.colour("out"), colore_scarica);
    };
    c.promises["first-running"] = [&c](auto&) {
        EXPECT_EQ(rod_of("A"), 7);
        EXPECT_EQ(c.colour("out"), colore_carica);
        EXPECT_EQ(c.colour("back"), colore_scarica);
        // The lever has gone one square to the right with the valve; at zoom 4 the port number
        // 14 stands just above it, clear of it.
        EXPECT_FALSE(operates("V1", {36, 29})) << "the lever is still where it was clicked";
        const QRect lever = press_area("V1"), number = text_on_sheet("14");
        EXPECT_FALSE(number.intersects(lever));
        EXPECT_TRUE(number.left() < lever.right() && lever.left() < number.right())
            << "the 14 is not above the lever";
        EXPECT_LT(number.bottom(), lever.top());
        EXPECT_LT(lever.top() - number.bottom(), passo_griglia);
    };
    c.promises["rod back"] = [](auto&) { EXPECT_EQ(rod_of("A"), 0); };
    c.promises["stopped"] = [](auto&) { EXPECT_TRUE(panels_shown()); };
    c.promises["saved"] = [italian](auto&) { saved_as(italian ? "primo" : "first"); };
}

void first_relay_chapter(Chapter& c, bool italian) {
    c.started = "relay-verified";
    c.stopped = "relay-stopped";
    // The symbol set and its labelling, as the status bar names them.
    c.promises["relay-symbols"] = [italian](auto&) {
        EXPECT_EQ(status_bar(4), italian ? "Simboli Elettrici: Europa - modo Letterale"
                                         : "Electric Symbols: Europe - Literal mode");
    };
    // The branch of the first K1 turns on row 31 and ends on the line between a0 and a1, where
    // its junction joins them.
    c.promises["relay-placed"] = [&c](auto&) {
        EXPECT_EQ(corners_of(c.lines.at("k1-branch")), (std::vector<Place>{{85, 31}}));
    };
    c.promises["relay-verified"] = [](auto& shown) { EXPECT_EQ(numbers(shown), std::vector<int>{544}); };
    // Electric > Line is chosen for each of the five lines: the right click ends the command.
    c.promises["relay-wire"] = [](auto&) { EXPECT_FALSE(line_command_waiting()); };
    // S1 is pressed at 74, 14 (the walk presses it there), on its blade half a grid step above
    // its push rod. It answers a click from its bracket on column 73 to column 75, and from just
    // below row 13 down to row 15: a point inside and one just outside each of these edges. Lower
    // down, on the blade's last half step, the line under it and its terminals, a click does
    // nothing.
    c.promises["relay-ready"] = [](auto&) {
        EXPECT_EQ(simulazione_in_corso, 1);
        EXPECT_EQ(rod_of("A"), 0);
        EXPECT_FALSE(under_current("K1"));
        EXPECT_FALSE(under_current("Y1"));
        struct Spot {
            const char* what;
            double column, row;
            bool answers;
        };
        const Spot spots[] = {
            {"the chapter's point", 74, 14, true},
            {"the bracket, on column 73", 73, 14, true},
            {"left of the bracket", 72.9, 14, false},
            {"column 75", 75, 14, true},
            {"right of column 75", 75.1, 14, false},
            {"just below row 13", 74, 13.2, true},
            {"row 13", 74, 13, false},
            {"row 15", 74, 15, true},
            {"below row 15", 74, 15.2, false},
            {"the bracket", 73.2, 14, true},
            {"the push rod", 73.8, 14.5, true},
            {"the blade halfway down", 74.5, 14.5, true},
            {"the blade just above row 15", 74.7, 14.8, true},
            {"the blade's last half step", 74.9, 15.4, false},
            {"the line under the blade", 75, 16.5, false},
            {"the upper terminal", 75, 11, false},
            {"the lower terminal", 75, 18, false},
        };
        for (const Spot& s : spots)
            EXPECT_EQ(operates("S1", s.column, s.row), s.answers) << s.what;
    };
    // S1 pressed and let go: K1 holds itself, Y1 sends the rod out.
    c.promises["relay-running"] = [&c](auto&) {
        EXPECT_TRUE(under_current("K1"));
        EXPECT_TRUE(under_current("Y1"));
        EXPECT_EQ(c.colour("k1-y1"), colore_carica);
        EXPECT_EQ(c.colour("out"), colore_carica);
    };
    c.promises["relay-out"] = [](auto&) { EXPECT_EQ(rod_of("A"), 7); };
    // a1 opened: K1 dropped, the spring brought the valve back and the rod in.
    c.promises["relay-back"] = [&c](auto&) {
        EXPECT_EQ(rod_of("A"), 0);
        EXPECT_FALSE(under_current("K1"));
        EXPECT_FALSE(under_current("Y1"));
        EXPECT_EQ(c.colour("k1-y1"), colore_scarica);
    };
    // S1 once more: another cycle.
    c.promises["relay-again"] = [](auto&) {
        EXPECT_TRUE(under_current("K1"));
        EXPECT_GE(rod_of("A"), 4);
    };
    c.promises["relay-saved"] = [italian](auto&) { saved_as(italian ? "rele" : "relay"); };
}

void first_plc_chapter(Chapter& c, bool italian) {
    c.started = "plc-first-verified";
    c.stopped = "plc-first-stopped";
    // Clicked at 58, 7: the bar centred across the click, its top on the click's row.
    c.promises["plc-block-placed"] = [](auto&) { EXPECT_EQ(bar_of("Main"), (Extent{{37, 7}, {79, 11}})); };
    // Placed, the timer shows its time twice, 3 over 3; Verify Circuit, a run and opening the
    // document again set the lower number to 0. The output takes its address from the lamp of its
    // name.
    c.promises["plc-first-placed"] = [](auto&) {
        EXPECT_EQ(seconds_shown("T1"), 3);
        for (const cilindro& k : cilindri)
            if (k.get_nome() == "H1") {
                EXPECT_EQ(k.get_nome_sensore_2(), "Q0.0");
            }
    };
    // The wires turn where the chapter says: the rail at the row of SB2, the output's wire below
    // the right pole.
    c.promises["plc-first-wired"] = [&c](auto&) {
        EXPECT_EQ(seconds_shown("T1"), 3);
        EXPECT_EQ(corners_of(c.lines.at("rail")), (std::vector<Place>{{37, 25}}));
        EXPECT_EQ(corners_of(c.lines.at("sb1-t1")), std::vector<Place>{});
        EXPECT_EQ(corners_of(c.lines.at("output")), (std::vector<Place>{{79, 18}}));
    };
    c.promises["plc-first-verified"] = [](auto& shown) {
        EXPECT_EQ(numbers(shown), std::vector<int>{544});
        EXPECT_EQ(seconds_shown("T1"), 0);
    };
    // At the start the rails are under current, the line behind the open contact is not, and
    // the timer shows 0 seconds.
    c.promises["plc-first-ready"] = [&c](auto&) {
        EXPECT_EQ(simulazione_in_corso, 1);
        EXPECT_FALSE(plc_lamp_lit("H1"));
        EXPECT_EQ(seconds_shown("T1"), 0);
        EXPECT_EQ(c.colour("rail"), colore_carica);
        EXPECT_EQ(c.colour("sb1-t1"), colore_scarica);
    };
    // SB1 switched on: T1 shows the seconds gone by, and H1 lights when the 3 seconds are over.
    c.promises["plc-first-counting"] = [](auto&) {
        EXPECT_EQ(seconds_shown("T1"), 1);
        EXPECT_FALSE(plc_lamp_lit("H1"));
    };
    c.promises["plc-first-two-seconds"] = [](auto&) {
        EXPECT_EQ(seconds_shown("T1"), 2);
        EXPECT_FALSE(plc_lamp_lit("H1"));
    };
    // SB1 switched on is drawn mirrored: a click where it was first clicked does nothing now.
    c.promises["plc-first-lit"] = [](auto&) {
        EXPECT_TRUE(plc_lamp_lit("H1"));
        EXPECT_EQ(seconds_shown("T1"), 0);
        EXPECT_FALSE(operates("SB1", {26, 19}));
    };
    c.promises["plc-first-off"] = [](auto&) {
        EXPECT_FALSE(plc_lamp_lit("H1"));
        EXPECT_EQ(seconds_shown("T1"), 0);
    };
    // SB2 held on its square during the count resets T1: H1 stays off until SB1 is switched off
    // and on again.
    c.promises["plc-first-reset"] = [](auto&) { EXPECT_EQ(seconds_shown("T1"), 0); };
    c.promises["plc-first-after-reset"] = [](auto&) { EXPECT_FALSE(plc_lamp_lit("H1")); };
    c.promises["plc-first-restarted"] = [](auto&) { EXPECT_TRUE(plc_lamp_lit("H1")); };
    c.promises["plc-first-saved"] = [italian](auto&) { saved_as(italian ? "temporizzatore" : "timer"); };
    c.promises["plc-first-stopped"] = [](auto&) { EXPECT_EQ(seconds_shown("T1"), 0); };
}

// One piece in the cell, over the squares from column `from` to column `to` of the line's row.
void one_piece_over(int from, int to) {
    const std::vector<SquareSpan> pieces = pieces_in_cell();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], (SquareSpan{{from, 5}, {to, 5}}));
}

void first_cell_chapter(Chapter& c, bool italian) {
    c.started = "cell-button-placed";
    c.stopped = "cell-stopped";
    // The first circuit opened: the American symbols it was saved with. Then the European ones,
    // chosen for the motor contact.
    c.promises["cell-document-open"] = [italian](auto&) {
        EXPECT_EQ(status_bar(4), italian ? "Simboli Elettrici: USA" : "Electric Symbols: US");
    };
    c.promises["cell-opened"] = [italian](auto&) {
        EXPECT_TRUE(copia.nome_attrezzatura.ends_with(italian ? "/primo.pn2" : "/first.pn2"))
            << copia.nome_attrezzatura;
        EXPECT_EQ(rod_of("A"), 0);
        EXPECT_EQ(status_bar(4), italian ? "Simboli Elettrici: Europa - modo Letterale"
                                         : "Electric Symbols: Europe - Literal mode");
    };
    // The motor follows its contact KM1, at speed 2.
    c.promises["cell-motor-placed"] = [](auto&) {
        const int m = named_in(cilindri, "M1");
        ASSERT_NE(m, 0);
        EXPECT_EQ(cilindri[static_cast<size_t>(m)].get_tipo(), "icona");
        EXPECT_EQ(cilindri[static_cast<size_t>(m)].get_primo_finecorsa(), "KM1");
        EXPECT_EQ(cilindri[static_cast<size_t>(m)].get_velocita(), 2);
    };
    // The plan from above with its grid; the status bar reads the places the chapter gives, and
    // the grid's crossings where it says.
    c.promises["cell-plan"] = [](auto&) {
        EXPECT_EQ(vista_3d, 1);
        EXPECT_EQ(griglia_3d_visibile, 1);
        for (const Place p : {Place{63, 32}, Place{66, 32}, Place{77, 32}, Place{87, 32}, Place{70, 50}})
            EXPECT_EQ(status_bar_on_plan(p), p);
    };
    // The line as the dialogs were left: the feeder pushes to the right, the belt lies along X and
    // runs towards the station.
    c.promises["cell-placed"] = [](auto&) {
        const alimentatore& f = alimentatori[static_cast<size_t>(named_in(alimentatori, "F1"))];
        EXPECT_EQ(f.get_orientamento(), "destra");
        EXPECT_EQ(f.get_nome_attuatore(), "A");
        const traspo& l = trasportatori_lineari[static_cast<size_t>(named_in(trasportatori_lineari, "L1"))];
        EXPECT_EQ(l.get_orientamento(), "X");
        EXPECT_EQ(l.get_verso(), "des_giu");
        EXPECT_EQ(l.get_attuatore_pos(), "M1");
    };
    // Started: nothing refused, KM1 under current, no piece yet, and the devices end to end hand
    // on to each other: F1 to L1, L1 into U1.
    c.promises["cell-ready"] = [](auto& shown) {
        EXPECT_EQ(numbers(shown), std::vector<int>{});
        EXPECT_EQ(simulazione_in_corso, 1);
        EXPECT_TRUE(under_current("KM1"));
        EXPECT_EQ(rod_of("A"), 0);
        EXPECT_TRUE(pieces_in_cell().empty());
        const int l = named_in(trasportatori_lineari, "L1");
        EXPECT_EQ(alimentatori[static_cast<size_t>(named_in(alimentatori, "F1"))]
                      .get_indice_trasportatore_lineare(),
                  l);
        EXPECT_EQ(trasportatori_lineari[static_cast<size_t>(l)].get_tipo_destinazione(), "sca");
        EXPECT_EQ(trasportatori_lineari[static_cast<size_t>(l)].get_indice_destinazione(),
                  named_in(scaricatori, "U1"));
    };
    // The button's lever clicked: A out, a piece on the belt's first square; carried to the
    // station and gone. Clicked again: A back and a second piece the same way.
    c.promises["cell-pushed"] = [](auto&) {
        EXPECT_EQ(rod_of("A"), 7);
        one_piece_over(10, 10);
    };
    c.promises["cell-running"] = [](auto&) { one_piece_over(11, 12); };
    c.promises["cell-taken"] = [](auto&) {
        EXPECT_EQ(simulazione_in_corso, 1);
        EXPECT_TRUE(pieces_in_cell().empty());
    };
    c.promises["cell-pushed-again"] = [](auto&) {
        EXPECT_EQ(rod_of("A"), 0);
        one_piece_over(10, 10);
    };
    c.promises["cell-taken-again"] = [](auto&) { EXPECT_TRUE(pieces_in_cell().empty()); };
    // Stopped: the devices stand where they were placed.
    c.promises["cell-stopped"] = [](auto&) {
        EXPECT_EQ(squares_of("F1"), (SquareSpan{{9, 5}, {9, 5}}));
        EXPECT_EQ(squares_of("L1"), (SquareSpan{{10, 5}, {11, 5}}));
        EXPECT_EQ(squares_of("U1"), (SquareSpan{{12, 5}, {12, 5}}));
    };
    c.promises["cell-saved"] = [italian](auto&) { saved_as(italian ? "cella" : "cell"); };
}

TEST_P(WalkthroughTest, TheThreeChaptersOneAfterTheOther) {
    const bool italian = GetParam();
    Chapter pneumatic, relay, plc;
    first_pneumatic_chapter(pneumatic, italian);
    first_relay_chapter(relay, italian);
    first_plc_chapter(plc, italian);
    walk(first_pneumatic_circuit, pneumatic, italian);
    walk(first_relay_circuit, relay, italian);
    walk(first_plc_program, plc, italian);

    // The timer's document opened again: its timer shows 3 over 0.
    ASSERT_TRUE(carica_da_percorso(copia.nome_attrezzatura));
    EXPECT_EQ(seconds_shown("T1"), 0);

    // The symbols chosen in the relay chapter, at the next start.
    restart_program_for_examples();
    EXPECT_EQ(status_bar(4), italian ? "Simboli Elettrici: Europa - modo Letterale"
                                     : "Electric Symbols: Europe - Literal mode");
    // The first circuit's document brings back the American symbols it was saved with, and the
    // next start keeps them.
    ASSERT_TRUE(carica_da_percorso(join_path(program_folder(), italian ? "primo.pn2" : "first.pn2")));
    const char* us = italian ? "Simboli Elettrici: USA" : "Electric Symbols: US";
    EXPECT_EQ(status_bar(4), us);
    restart_program_for_examples();
    EXPECT_EQ(status_bar(4), us);
}

// The cell's chapter, on the document the first circuit's chapter saved.
TEST_P(WalkthroughTest, TheWorkCellOnTheFirstCircuit) {
    const bool italian = GetParam();
    WalkObserver first;
    try {
        first_pneumatic_circuit(first, italian);
    } catch (const WalkError& e) {
        FAIL() << e.what();
    }
    Chapter cell;
    first_cell_chapter(cell, italian);
    walk(first_cell, cell, italian);
}

// The rows the chapters give, read on the left ruler: the pneumatic panel hides its numbers down
// to 40 at zoom 3 and to 30 at zoom 4. Dragged by its handle to the right edge of the window it
// hides none, stays there through the runs and File > New, and leaves every place the chapters
// click within reach.
TEST_P(WalkthroughTest, TheLeftRulerReadOnceThePanelIsMoved) {
    const bool italian = GetParam();
    ASSERT_EQ(status_bar(1), "Zoom 2D = 3");
    EXPECT_EQ(hidden_ruler_numbers(), (std::vector<int>{10, 20, 30, 40}));
    Form1->item("Zoom_piu")->trigger();
    EXPECT_EQ(hidden_ruler_numbers(), (std::vector<int>{10, 20, 30}));
    pneumatic_panel_to_right_edge();
    EXPECT_EQ(hidden_ruler_numbers(), std::vector<int>{});
    for (auto* chapter : {first_pneumatic_circuit, first_relay_circuit, first_plc_program}) {
        WalkObserver student;
        try {
            chapter(student, italian);
        } catch (const WalkError& e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_EQ(hidden_ruler_numbers(), std::vector<int>{});
    }
}

// The PLC chapter followed with the output before its lamp. Named H1, the output finds no address
// and OK refuses it; given only Q0.0, it becomes a merker: Verify Circuit finds nothing, and Start
// Simulation refuses to start. The messages read as the chapter quotes them.
TEST_P(WalkthroughTest, TheOutputBeforeItsLamp) {
    const bool italian = GetParam();
    struct Shown {
        int number;
        QString text;
    };
    struct Case {
        const char* what;
        bool address_only;
        std::map<std::string, std::vector<Shown>> steps;
    };
    const Case cases[] = {
        {"named H1",
         false,
         {{"plc-output-before-lamp",
           {{580, t("The PLC address is missing. Enter the address.",
                    "Manca l'indirizzo PLC. Inserire l'indirizzo.")}}}}},
        {"given Q0.0 alone",
         true,
         {{"plc-output-before-lamp", {}},
          {"plc-merker-verified",
           {{544,
             t("The circuit check found no faults.", "Il controllo del circuito non ha trovato errori.")}}},
          {"plc-merker-start",
           {{650, t("A coil of an internal memory (merker) is not read by any contact.",
                    "Una bobina di una memoria interna (merker) non è letta da alcun contatto.")}}}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Chapter c;
        for (const auto& [step, expected] : k.steps)
            c.promises[step] = [&expected](const std::vector<ModalRecord>& shown) {
                ASSERT_EQ(shown.size(), expected.size());
                for (size_t i = 0; i < shown.size(); ++i) {
                    EXPECT_EQ(shown[i].number, expected[i].number);
                    EXPECT_EQ(QString::fromStdString(shown[i].text).simplified(), expected[i].text);
                }
            };
        try {
            plc_output_before_lamp(c, italian, k.address_only);
        } catch (const WalkError& e) {
            ADD_FAILURE() << e.what();
        }
        c.all_met();
        EXPECT_EQ(simulazione_in_corso, 0);
    }
}

// A tap: the press and the release of the mouse delivered together, as a touchpad's tap-to-click
// sends them, with no tick between. The device acts for at least one pass of the run, as a short
// press held over a tick does, and is back at rest afterwards.
class TapTest : public ::testing::Test {
  protected:
    void SetUp() override { start_as_student(false); }
    void TearDown() override { close_program_for_examples(); }
    static void open_fixture(const char* name) {
        ASSERT_TRUE(carica_pn2(0, std::string(QUORVANE_FIXTURES) + "/" + name));
    }
    static void command(const char* item) { Form1->item(item)->trigger(); }
    static void tap(const std::string& device) {
        const QPoint p = press_point(device);
        ASSERT_GE(p.x(), 0) << "no device " << device;
        send_mouse(QEvent::MouseButtonPress, p, Qt::LeftButton);
        send_mouse(QEvent::MouseButtonRelease, p, Qt::NoButton);
    }
    static void hold(const std::string& device) {
        const QPoint p = press_point(device);
        ASSERT_GE(p.x(), 0) << "no device " << device;
        send_mouse(QEvent::MouseButtonPress, p, Qt::LeftButton);
    }
    // A push-button or valve away from its rest.
    static bool held(const std::string& device) {
        for (const pulsante& b : pulsanti)
            if (b.get_presente() == 1 && b.get_nome() == device) return b.get_premuto() == 1;
        for (const valvola& v : valvole)
            if (v.get_nome() == device) return v.get_posizione() != "NO";
        ADD_FAILURE() << "no device " << device;
        return false;
    }
    static int count_of(const std::string& counter) {
        for (const logico& l : logici)
            if (l.get_presente() == 1 && l.get_nome() == counter) return l.get_valore_corrente();
        return -1;
    }
};

TEST_F(TapTest, ATapOperatesEveryKindOfManualDevice) {
    struct Case {
        const char* kind;
        std::function<void()> open;
        const char* device;
        std::function<bool()> acted;
    };
    const Case cases[] = {
        {"push-button contact: S1 of the relay walk-through",
         [] {
             WalkObserver quiet;
             first_relay_circuit(quiet, false);
         },
         "S1", [] { return under_current("K1") && rod_of("A") >= 4; }},
        {"push-button valve: one cycle of A", [] { open_fixture("sim_semi_automatic.pn2"); }, "S",
         [] { return rod_of("A") == 7; }},
        // An open centre exhausts A at rest, and A at full speed strokes in the one pass that
        // sees the lever thrown (a closed centre would hold the remembered side even unseen).
        {"three-position lever with spring return: one stroke of A",
         [] { open_fixture("sim_spring_lever.pn2"); }, "V1", [] { return rod_of("A") == 7; }},
        {"PLC push-button: C1 counts", [] { open_fixture("sim_plc_compare_line.pn2"); }, "SB1",
         [] { return count_of("C1") == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        c.open();
        command("b_sim_menu");
        tick(10);
        ASSERT_EQ(simulazione_in_corso, 1);
        tap(c.device);
        EXPECT_TRUE(tick_until(c.acted, 300));
        EXPECT_FALSE(held(c.device)) << "the release came after the pass";
        command("b_sim_menu");
        tick(2);
    }
}

// In step mode the release waits for the step that sees the press, however many ticks go by; a
// release still waiting when the run stops does not reach the next run.
TEST_F(TapTest, ATapWaitsForTheNextStepAndEndsWithItsRun) {
    open_fixture("sim_plc_compare_line.pn2");
    command("b_sim_passo_menu");
    tick(10);
    ASSERT_EQ(simulazione_in_corso, 1);
    tap("SB1");
    tick(30);
    EXPECT_TRUE(held("SB1")) << "no step has seen the press yet";
    EXPECT_EQ(count_of("C1"), 0);
    Form1->prendi_fuocoClick(); // the step
    tick(3);
    EXPECT_EQ(count_of("C1"), 1);
    EXPECT_FALSE(held("SB1"));
    Form1->prendi_fuocoClick();
    tick(3);
    EXPECT_EQ(count_of("C1"), 1) << "released before the second step";

    tap("SB1");
    Form1->b_sim_passoClick(); // stopped before any step saw the press
    tick(2);
    EXPECT_FALSE(held("SB1"));
    // The next run: SB1 held down through a step stays down.
    Form1->b_sim_passoClick();
    tick(10);
    ASSERT_EQ(simulazione_in_corso, 1);
    hold("SB1");
    Form1->prendi_fuocoClick();
    tick(3);
    EXPECT_TRUE(held("SB1")) << "a held press is released by its own release only";
    EXPECT_EQ(count_of("C1"), 1) << "counted afresh in the new run";
    send_mouse(QEvent::MouseButtonRelease, press_point("SB1"), Qt::NoButton);
    EXPECT_FALSE(held("SB1")) << "a step has seen the press";
    Form1->b_sim_passoClick();
    tick(2);
}

INSTANTIATE_TEST_SUITE_P(Languages, WalkthroughTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Italian" : "English"; });

// A document the program wrote reads and writes itself unchanged. Each walk is begun on one symbol
// set (the relay and the cell walks turn to the European set themselves); its document as the walk
// saved it, and the same document saved again on either set, opened with File > Open: File > New
// asks nothing, and Save As writes the file byte for byte.
class WalkDocumentsTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { start_as_student(false); }
    void TearDown() override { close_program_for_examples(); }
};

void choose_symbol_set(const std::string& set) {
    if (set == "USA")
        Form1->USAClick();
    else
        Form1->letteraleClick();
}

void reads_and_writes_itself_unchanged(const std::string& path) {
    SCOPED_TRACE(path);
    ModalRecorder modal;
    modal.replies = {answer_no, answer_no};
    ASSERT_TRUE(carica_pn2(0, path));
    modal.clear();
    Form1->NewClick();
    EXPECT_TRUE(modal.records.empty()) << "New asks to save the document just opened";
    ASSERT_TRUE(carica_pn2(0, path));
    const std::string again = path.substr(0, path.size() - 4) + "-again.pn2";
    ASSERT_TRUE(write_to_file(again, 0));
    EXPECT_EQ(read_file(again), read_file(path));
}

TEST_P(WalkDocumentsTest, EachWalksDocumentReopensUnchangedOnBothSymbolSets) {
    for (auto* chapter : {first_pneumatic_circuit, first_relay_circuit, first_plc_program, first_cell}) {
        choose_symbol_set(GetParam());
        WalkObserver student;
        try {
            chapter(student, false);
        } catch (const WalkError& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        const std::string walked = copia.nome_attrezzatura;
        reads_and_writes_itself_unchanged(walked);
        for (const std::string set : {"Europa", "USA"}) {
            ASSERT_TRUE(carica_pn2(0, walked));
            choose_symbol_set(set);
            const std::string on_set = walked.substr(0, walked.size() - 4) + "-" + set + ".pn2";
            ASSERT_TRUE(write_to_file(on_set, 0));
            reads_and_writes_itself_unchanged(on_set);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SymbolSets, WalkDocumentsTest, ::testing::Values("Europa", "USA"));

} // namespace
