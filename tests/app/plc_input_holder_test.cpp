// A PLC input contact keeps its name or address in its right actuator label, which its name label
// shows. That label holds text only: whatever the user does to the drawing, it stays where the
// document put it (0,0 as made), nothing is drawn there, a press there picks nothing, and a save
// writes it where it was.
#include <QAction>
#include <QLineEdit>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/open_dialog.h"
#include "app_fixture.h"
#include "document/open.h"
#include "document/save.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "editor/selection_box.h"
#include "editor/sheet_move.h"
#include "editor/sheet_press.h"
#include "model/store.h"
#include "model/text_only_labels.h"
#include "platform/paths.h"
#include "platform/shift_state.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

struct Posto {
    int x, y;
    bool operator==(const Posto&) const = default;
};
void PrintTo(const Posto& p, std::ostream* os) {
    *os << p.x << "," << p.y;
}

// Slot to place of every PLC input's text-only label.
std::map<int, Posto> posti_solo_testo() {
    std::map<int, Posto> p;
    for (int s = 1; s < max_valvole; ++s) {
        const labella& l = etichette_secondo_solenoide[static_cast<size_t>(s)];
        if (!valvole[static_cast<size_t>(s)].get_nome().empty() && etichetta_solo_testo(l))
            p[s] = {l.get_x(), l.get_y()};
    }
    return p;
}

class PlcInputHolder;

struct Azione {
    const char* nome;
    void (*fai)(PlcInputHolder&);
    bool documento_nuovo = false; // on a new document instead of the example opened
};

class PlcInputHolder : public AppTest, public ::testing::WithParamInterface<Azione> {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        start_shown(1400, 900);
        // Example 44 (three PLC inputs, SB1 twice) saved as the user's own document.
        const std::string esempio = join_path(folder, "44.pn0");
        write_file(esempio, read_file(std::string(QUORVANE_DATA) + "/D/44.pn0"));
        ASSERT_TRUE(carica_da_percorso(esempio));
        documento = join_path(folder, "start_stop.pn2");
        write_file(documento, document_text().text());
        modal.replies = {answer_no}; // the example opened is not saved again
        premi("New");
        ASSERT_TRUE(valvole[1].get_nome().empty());
        modal.clear();
    }

  public:
    void apri() { ASSERT_TRUE(carica_da_percorso(documento)); }
    static void premi(const char* voce) { Form1->item(voce)->trigger(); }
    // The drop of what waits in the frame, carried some steps right and down.
    static void posa() {
        Form1->Timer1Timer();
        click_where_the_frame_hangs(9 * passo_griglia, 5 * passo_griglia);
        Form1->Timer1Timer();
    }
    // A sheet scrolled a few steps, where an import brings its elements into view.
    static void scorri() {
        Form1->ScrollBar_or->setValue(3);
        Form1->ScrollBar_ve->setValue(2);
        Form1->Timer1Timer();
    }
    void importa() {
        modal.on_form = [this](QDialog* d) {
            if (auto* o = dynamic_cast<TOpen_attrezzatura*>(d)) {
                o->nome_file->setText(QString::fromStdString(documento));
                o->OpenClick();
            }
        };
        premi("Import");
        modal.on_form = nullptr;
    }

    std::string documento;
};

// Every text-only label stands at `atteso` (0,0 for one not listed), nothing is written at its
// place, a press there picks nothing, and the document's lines keep it there.
void controlla(const std::map<int, Posto>& atteso, const char* quando) {
    SCOPED_TRACE(quando);
    const std::map<int, Posto> ora = posti_solo_testo();
    const int g = passo_griglia;

    Canvas& canvas = sheet_canvas();
    canvas.set_recording(true);
    canvas.clear_ops();
    ridisegna_circuito();
    canvas.set_recording(false);
    const TextList righe = document_text();

    for (const auto& [s, p] : ora) {
        const auto a = atteso.find(s);
        const Posto voluto = a == atteso.end() ? Posto{0, 0} : a->second;
        EXPECT_EQ(p, voluto) << "slot " << s;

        const std::string& testo = etichette_secondo_solenoide[static_cast<size_t>(s)].get_testo();
        const QPoint qui(p.x * g - scostamento_x, p.y * g - scostamento_y);
        for (const CanvasOp& op : canvas.ops())
            EXPECT_FALSE(op.kind == CanvasOp::text_out && op.text == testo && op.points[0] == qui)
                << "'" << testo << "' written at the label's place";

        const ElementoColpito colpito = cerca_elemento(qui.x() + 1, qui.y() + scarto_verticale + 1);
        EXPECT_EQ(colpito.tipo, "") << "a press at the label's place picks slot " << colpito.slot;

        const std::string riga =
            "secondo," + testo + "," + std::to_string(voluto.x) + "," + std::to_string(voluto.y);
        bool scritta = false;
        for (int i = 0; i < righe.count(); ++i) {
            const std::string& l = righe[i];
            scritta |=
                l.starts_with(std::to_string(s) + ",") && l.find("," + riga + ",") != std::string::npos;
        }
        EXPECT_TRUE(scritta) << "no valve line of slot " << s << " holds " << riga;
    }
}

TEST_P(PlcInputHolder, TheTextOnlyLabelStaysPutUnseenAndUnpickedThroughAnEditAndItsUndo) {
    const Azione& azione = GetParam();
    if (!azione.documento_nuovo) {
        ASSERT_NO_FATAL_FAILURE(apri());
    }
    const std::map<int, Posto> prima = posti_solo_testo();
    ASSERT_EQ(prima.size(), azione.documento_nuovo ? 0u : 3u);

    ASSERT_NO_FATAL_FAILURE(azione.fai(*this));
    ASSERT_FALSE(posa_in_attesa());
    ASSERT_GE(posti_solo_testo().size(), 3u);
    ASSERT_TRUE(modal.numbers().empty());
    controlla(prima, "after the edit");

    premi("Undo");
    Form1->Timer1Timer();
    EXPECT_EQ(posti_solo_testo(), prima);
    controlla(prima, "after its undo");
}

const Azione azioni[] = {
    {"select all, cut and drop",
     [](PlcInputHolder&) {
         PlcInputHolder::premi("Select_all");
         PlcInputHolder::premi("Cut");
         PlcInputHolder::posa();
     }},
    {"select all, copy and drop",
     [](PlcInputHolder&) {
         PlcInputHolder::premi("Select_all");
         PlcInputHolder::premi("Copy");
         PlcInputHolder::posa();
         ASSERT_EQ(posti_solo_testo().size(), 6u); // the copies have theirs, made at 0,0
     }},
    {"drag of a contact",
     [](PlcInputHolder&) {
         // SB2, at 42,53 drawn to the right: pressed in its middle, carried 6 steps right, 3 down.
         const int g = passo_griglia;
         const int X = 45 * g - scostamento_x, Y = 53 * g - scostamento_y + scarto_verticale;
         ASSERT_EQ(cerca_elemento(X, Y).tipo, "valvola");
         premi_foglio(ss_left, X, Y);
         muovi_foglio(ss_left, X + 6 * g, Y + 3 * g);
         rilascia_foglio(0, X + 6 * g, Y + 3 * g);
         ASSERT_NE(valvole[3].get_x(), 42);
     }},
    {"zoom all", [](PlcInputHolder&) { PlcInputHolder::premi("ZoomAll"); }},
    {"import into a new scrolled document and drop",
     [](PlcInputHolder& t) {
         PlcInputHolder::scorri();
         t.importa();
         PlcInputHolder::posa();
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(EachEdit, PlcInputHolder, ::testing::ValuesIn(azioni),
                         [](const ::testing::TestParamInfo<Azione>& i) {
                             return nome_di_test(i.param.nome);
                         });

} // namespace
