// A new element waits in the selection frame, which the pointer carries, until a click puts it
// down: the frame shows it where it lands, at every zoom level, in both symbol sets, with the snap
// on or off, on a scrolled sheet.
#include <QAction>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "app_fixture.h"
#include "document/load_services.h"
#include "drawing/sheet_canvas.h"
#include "editor/insert_commands.h"
#include "editor/selection_box.h"
#include "elements/logic/counter_apply.h"
#include "elements/logic/electric_apply.h"
#include "elements/logic/logic_apply.h"
#include "elements/logic/timer_apply.h"
#include "elements/plc/plc_apply.h"
#include "elements/properties/motor_apply.h"
#include "elements/properties/page_apply.h"
#include "elements/symbols/symbol_apply.h"
#include "elements/valves/new_valve_apply.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "test_support.h"

namespace {

// A move of the pointer to (x, y) of the paint box, then a click there on whatever the window
// shows at that point (the frame, or the sheet beside it), as a hand makes them.
void move_to(QPoint p) {
    QTest::mouseMove(Form1->PaintBox1, p);
    QApplication::processEvents();
}
void click_at(QPoint p) {
    Form1->Timer1Timer();
    const QPoint c = Form1->PaintBox1->mapTo(Form1->client, p);
    QWidget* w = Form1->client->childAt(c);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->mapFrom(Form1->client, c));
}

// The element a wired push-button, related lamp or indicator names, put down far from where the
// test drops its own, and no longer selected.
void put_down_first(const std::function<void()>& make) {
    make();
    const int g = passo_griglia;
    const QPoint p(1100 / g * g, 700 / g * g + scarto_verticale);
    move_to(p);
    click_at(p);
    document_services().deselect_all();
}

const auto push_contact = [] {
    DatiContatto d;
    d.nome = "S1";
    d.tipo = "_pulsante";
    nuovo_contatto(d);
};
const auto circuit_lamp = [] {
    DatiLampada d;
    d.nome = "H1";
    d.colore = "red";
    nuova_lampada_circuito(d);
};
const auto electric_counter = [] {
    dati_contatore d;
    d.variante = "elettrica";
    d.tipo = "conta_su";
    d.nome = "C1";
    d.preset = "3";
    d.preset_visibile = d.snap_visibile = d.snap = true;
    nuovo_contatore(d);
};
const auto plc_timer = [] {
    dati_temporizzatore d;
    d.plc = true;
    d.tipo = "ton";
    d.nome = "T1";
    d.tempo = "5";
    d.snap_visibile = d.snap = true;
    nuovo_temporizzatore(d);
};

SceltaNuovaValvola valve(const char* orientation, bool three_positions) {
    SceltaNuovaValvola s;
    s.nome = "V1";
    s.comando_sinistro = s.comando_destro = std::string("PN");
    s.tipo = "A";
    s.orientamento = orientation;
    s.tre_posizioni = three_positions;
    return s;
}

DatiRele coil(bool upright) {
    DatiRele d;
    d.nome = "K1";
    d.comando = "mono";
    d.verticale = upright;
    d.snap = true;
    return d;
}

DatiSolenoide solenoid(bool upright) {
    DatiSolenoide d;
    d.nome = "Y1";
    d.verticale = upright;
    d.snap = true;
    return d;
}

DatiContatto contact(bool upright) {
    DatiContatto d;
    d.nome = "S1";
    d.tipo = "_contatto";
    d.sotto = upright;
    d.snap = true;
    return d;
}

struct Kind {
    const char* name;
    std::function<void()> make; // what its dialog's OK does
    bool snap = false;          // the snap changes where it lands
    bool sets = false;          // an electric symbol, drawn and placed by the symbol set
    bool cell_view = false; // made and placed in the 3D view, which holds its zoom
    bool active = true;     // drawn in the active colour while selected (an indicator is not)
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> k = {
        {.name = "valve", .make = [] { crea_nuova_valvola(valve("ori_nor", false)); }},
        {.name = "three-position valve turned left",
         .make = [] { crea_nuova_valvola(valve("ori_cap", true)); }},
        {.name = "three-position valve turned up",
         .make = [] { crea_nuova_valvola(valve("ver_sin", true)); }},
        {.name = "cylinder", .make = [] { make_new_cylinder("A"); }},
        {.name = "relay coil upright",
         .make =
             [] {
                 DatiRele d = coil(true);
                 nuova_bobina(d);
             },
         .snap = true,
         .sets = true},
        {.name = "relay coil sideways",
         .make =
             [] {
                 DatiRele d = coil(false);
                 nuova_bobina(d);
             },
         .snap = true,
         .sets = true},
        {.name = "solenoid upright",
         .make =
             [] {
                 DatiSolenoide d = solenoid(true);
                 nuovo_solenoide(d);
             },
         .snap = true,
         .sets = true},
        {.name = "solenoid sideways",
         .make =
             [] {
                 DatiSolenoide d = solenoid(false);
                 nuovo_solenoide(d);
             },
         .snap = true,
         .sets = true},
        {.name = "circuit lamp", .make = circuit_lamp, .sets = true},
        {.name = "motor contact",
         .make =
             [] {
                 VociNuovoContattoMotore v;
                 v.nome = "M1";
                 applica_nuovo_contatto_motore(v);
             },
         .snap = true,
         .sets = true},
        {.name = "contact upright",
         .make =
             [] {
                 DatiContatto d = contact(true);
                 nuovo_contatto(d);
             },
         .snap = true,
         .sets = true},
        {.name = "contact sideways",
         .make =
             [] {
                 DatiContatto d = contact(false);
                 nuovo_contatto(d);
             },
         .snap = true,
         .sets = true},
        {.name = "air source", .make = [] { comando_nuova_sorgente("palla"); }},
        // Upright in the European set, sideways in the American.
        {.name = "lettered pole", .make = [] { nuovo_polo(true, false, true); }, .snap = true, .sets = true},
        {.name = "numbered pole", .make = [] { nuovo_polo(false, true, true); }, .snap = true, .sets = true},
        {.name = "free text",
         .make =
             [] {
                 VociNuovoTesto v;
                 v.testo = "Pressure";
                 v.carattere = "Arial";
                 v.dimensione = "12";
                 v.colore = "Black";
                 v.stile = "Normal";
                 v.visibilita = "due";
                 applica_nuovo_testo(v);
             }},
        {.name = "logic gate", .make = [] { nuova_porta_logica(std::string("and"), std::string("sop")); }},
        {.name = "memory", .make = [] { nuova_memoria(std::string("mem_2"), std::string("sop")); }},
        {.name = "sequencer",
         .make =
             [] {
                 std::string n = "3";
                 nuovo_sequenziatore(n, std::string("sop"));
             },
         .snap = true},
        {.name = "pneumatic timer",
         .make =
             [] {
                 dati_temporizzatore d;
                 d.tipo = "ritardo_ins";
                 d.nome = "T1";
                 d.tempo = "5";
                 nuovo_temporizzatore(d);
             }},
        {.name = "PLC timer", .make = plc_timer, .snap = true},
        {.name = "electric counter", .make = electric_counter, .snap = true},
        {.name = "PLC comparison",
         .make =
             [] {
                 dati_contatore d;
                 d.variante = "confronto";
                 d.tipo = "maggiore";
                 d.nome = "C1";
                 d.primo = "MW1";
                 d.secondo = "MW2";
                 d.snap_visibile = d.snap = true;
                 nuovo_contatore(d);
             },
         .snap = true},
        {.name = "filter", .make = [] { nuovo_simbolo(std::string("filtro"), std::string("ori_nor")); }},
        {.name = "pressure switch",
         .make = [] { nuovo_simbolo(std::string("pressost"), std::string("des")); }},
        {.name = "check valve up", .make = [] { nuovo_simbolo(std::string("non_rit"), std::string("su")); }},
        {.name = "check valve down",
         .make = [] { nuovo_simbolo(std::string("non_rit"), std::string("giu")); }},
        {.name = "check valve sideways",
         .make = [] { nuovo_simbolo(std::string("non_rit"), std::string("des")); }},
        {.name = "cross-reference block",
         .make =
             [] {
                 crea_riferimenti_contatti({"K1", "", "", "", "", "", "", ""});
             }},
        {.name = "PLC block",
         .make =
             [] {
                 ok_nuovo_blocco({"OB1", "3", true, true});
             },
         .snap = true},
        {.name = "block call", .make = [] { ok_nuova_chiamata("FB1", true); }, .snap = true},
        {.name = "PLC push-button",
         .make =
             [] {
                 SceltaPulsante s;
                 s.nome = "SB1";
                 s.indirizzo = "I0.1";
                 ok_nuovo_pulsante(s);
             },
         .snap = true},
        {.name = "PLC lamp",
         .make =
             [] {
                 ok_nuova_lampada({"HL1", "Q0.1", "verde"});
             },
         .snap = true},
        {.name = "wired push-button",
         .make =
             [] {
                 put_down_first(push_contact);
                 ok_nuovo_pulsante_cablato({"S1"});
             },
         .snap = true,
         .cell_view = true},
        {.name = "related lamp",
         .make =
             [] {
                 put_down_first(circuit_lamp);
                 ok_nuova_lampada_cablata({"H1"});
             },
         .snap = true,
         .cell_view = true},
        {.name = "counter indicator",
         .make =
             [] {
                 put_down_first(electric_counter);
                 ok_nuovo_indicatore_contatore({"C1"});
             },
         .snap = true,
         .cell_view = true,
         .active = false},
        {.name = "timer indicator",
         .make =
             [] {
                 put_down_first(plc_timer);
                 ok_nuovo_indicatore_timer({"T1"});
             },
         .snap = true,
         .cell_view = true,
         .active = false},
    };
    return k;
}

// Along one axis, the one of the two spans that is the shorter lies in the other, to two pixels:
// an element lies in its frame, but for the cells of its texts (what drawn_selected measures), which
// may reach past the glyphs the frame is laid round.
bool one_in_the_other(int a0, int a1, int b0, int b1) {
    constexpr int pixel = 2;
    return (a0 >= b0 - pixel && a1 <= b1 + pixel) || (b0 >= a0 - pixel && b1 <= a1 + pixel);
}

std::string text_of(const QRect& r) {
    return std::to_string(r.left()) + ".." + std::to_string(r.right()) + " x " + std::to_string(r.top()) +
           ".." + std::to_string(r.bottom());
}

// kind, zoom level, the American set, the snap on
using Case = std::tuple<size_t, int, bool, bool>;

class NewElementFrame : public AppTest, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        copy_shipped({"A", "C"});
        start_shown(1600, 1000);
    }
};

// The frame hung under the pointer stands where the frame stands that the sheet lays round the
// element once it is down, and the element, as the sheet draws it, lies in it. The frame followed
// the pointer to the pixel while the element lands on the grid, a step or more off at the larger
// zoom levels; a numbered pole pointing right, a free text and a logic element landed a step right
// of it, a pole pointing down a step below, and with the snap on an element landed up to three
// steps away on the snap's lattice.
TEST_P(NewElementFrame, TheFrameShowsWhereItsElementLands) {
    const auto [k, zoom, american, snap] = GetParam();
    const Kind& kind = kinds()[k];
    if (american) Form1->item("USA")->trigger();
    zoom_to(zoom);
    Form1->ScrollBar_or->setValue(3);
    Form1->ScrollBar_ve->setValue(2);
    ASSERT_TRUE(kind.cell_view || (scostamento_x > 0 && scostamento_y > 0));
    if ((modo_snap == 1) != snap) Form1->b_snapClick();
    ASSERT_EQ(modo_snap, snap ? 1 : 0);
    modal.clear();
    kind.make();
    ASSERT_TRUE(nuovo_elemento_in_attesa());
    ASSERT_EQ(modal.numbers(), std::vector<int>{});

    // Between grid lines, as a hand leaves the pointer, clear of the panels.
    const int g = passo_griglia;
    const QPoint pointer(600 / g * g + g / 2 + 1, 400 / g * g + g / 2 + 1 + scarto_verticale);
    move_to(pointer + QPoint(3 * g, 2 * g));
    Canvas& canvas = sheet_canvas();
    canvas.set_recording(true);
    canvas.clear_ops();
    move_to(pointer);
    // The guides are the last two lines drawn, across at the frame's top and down its left edge.
    const std::vector<std::pair<QPoint, QPoint>> lines = lines_drawn(canvas);
    canvas.set_recording(false);
    Form1->Timer1Timer();
    ASSERT_TRUE(Form1->Panel2->isVisible());
    const QRect frame = Form1->Panel2->geometry();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2].first.y(), frame.top()) << "the guide across";
    EXPECT_EQ(lines.back().first.x(), frame.left()) << "the guide down";
    click_at(pointer);
    ASSERT_FALSE(nuovo_elemento_in_attesa());

    calcola_e_mostra_riquadro(); // the element stays selected
    const QRect round(riquadro_selezione_x, riquadro_selezione_y, riquadro_selezione_larghezza,
                      riquadro_selezione_altezza);
    EXPECT_EQ(text_of(frame), text_of(round)) << "the frame, and the frame round it once down";
    if (!kind.active) return;
    const QRect drawn = drawn_selected();
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_TRUE(one_in_the_other(frame.left(), frame.right(), drawn.left(), drawn.right()) &&
                one_in_the_other(frame.top(), frame.bottom(), drawn.top(), drawn.bottom()))
        << "frame " << text_of(frame) << ", drawn " << text_of(drawn);
}

std::vector<Case> cases() {
    std::vector<Case> c;
    for (size_t k = 0; k < kinds().size(); ++k)
        for (const int zoom : kinds()[k].cell_view ? std::vector<int>{3} : std::vector<int>{1, 2, 3, 4, 5, 6})
            for (const bool american : {false, true})
                for (const bool snap : {false, true})
                    if ((!american || kinds()[k].sets) && (!snap || kinds()[k].snap))
                        c.emplace_back(k, zoom, american, snap);
    return c;
}

std::string case_name(const ::testing::TestParamInfo<Case>& i) {
    const auto [k, zoom, american, snap] = i.param;
    return nome_di_test(std::string(kinds()[k].name) + "_zoom" + std::to_string(zoom) +
                        (american ? "_USA" : "_Europe") + (snap ? "_snap" : ""));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, NewElementFrame, ::testing::ValuesIn(cases()), case_name);

} // namespace
