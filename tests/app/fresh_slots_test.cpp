// A new element starts in its slot as it would after a fresh start, whatever the slot held: the
// slots filled from a document, then emptied by New, by another document or by Delete, give the
// same saved lines as the untouched slots of a program just started.
#include <QAction>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app_fixture.h"
#include "document/clear.h"
#include "document/open.h"
#include "document/save.h"
#include "drawing/sources.h"
#include "editor/edit_commands.h"
#include "editor/selection.h"
#include "editor/sheet_move.h"
#include "elements/plc/plc_apply.h"
#include "elements/properties/motor_apply.h"
#include "elements/properties/page_apply.h"
#include "elements/symbols/symbol_apply.h"
#include "full_document.h"
#include "model/logic_elements.h"
#include "model/store.h"
#include "platform/paths.h"
#include "platform/shift_state.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

struct Creator {
    const char* kind;
    std::function<void()> make;
};

// A left click of the sheet at grid point (x, y), as the window delivers it.
void click(int x, int y) {
    const int X = x * passo_griglia, Y = y * passo_griglia + scarto_verticale;
    muovi_foglio(0, X, Y);
    Form1->PaintBox1MouseDown(ss_left, X, Y);
    Form1->PaintBox1Click();
    Form1->PaintBox1MouseUp(0, X, Y);
}

// One element of every kind, made as its command makes it; each waits for no drop afterwards.
const std::vector<Creator>& creators() {
    static const std::vector<Creator> all = {
        {"line",
         [] {
             Form1->item("Line")->trigger();
             click(20, 30);
             click(40, 30);
             const int X = 40 * passo_griglia, Y = 30 * passo_griglia + scarto_verticale;
             Form1->PaintBox1MouseDown(ss_right, X, Y);
             Form1->PaintBox1MouseUp(0, X, Y);
         }},
        {"junction",
         [] {
             Form1->item("Junction")->trigger();
             click(30, 30);
         }},
        {"air source", [] { inserisci_sorgente("aria", "ver_sin", "palla"); }},
        {"text",
         [] {
             VociNuovoTesto v;
             v.testo = "T";
             v.carattere = "Arial";
             v.dimensione = "10";
             v.colore = "Black";
             v.stile = "Normal";
             applica_nuovo_testo(v);
         }},
        {"symbol", [] { nuovo_simbolo(std::string("filtro"), std::string("ori_nor")); }},
        {"valve", [] { make_new_valve("V1"); }},
        {"cylinder", [] { make_new_cylinder("A"); }},
        {"motor",
         [] {
             VociNuovoMotore v;
             v.nome = "M1";
             v.contatto = "KM1";
             applica_nuovo_motore(v);
         }},
        {"motor contact", [] { applica_nuovo_contatto_motore({"KM1", true, true}); }},
        {"logic gate",
         [] {
             logico g;
             g.set_tipo("and");
             g.set_orientamento("sop");
             g.set_x(50);
             g.set_y(50);
             create_logic_element(g);
         }},
        {"PLC push-button",
         [] {
             SceltaPulsante s;
             s.nome = "SB1";
             s.indirizzo = "I0.1";
             ok_nuovo_pulsante(s);
         }},
    };
    return all;
}

// The elements of the document after each element is made, in turn (the settings that follow
// them are the program's).
std::vector<std::string> make_every_kind() {
    std::vector<std::string> texts;
    for (const Creator& c : creators()) {
        c.make();
        azzera_attese_riquadro(); // the element stays where it waits
        const std::string text = document_text().text();
        texts.push_back(text.substr(0, text.find("regione\r\n")));
    }
    return texts;
}

class FreshSlots : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        start_shown(1600, 1000);
    }
    // Every array filled, saved and read back: the slots hold what a document gives them.
    void fill_from_a_document() {
        fill_full_document();
        const std::string path = join_path(make_temp_folder(), "full.pn2"); // the user's folder
        ASSERT_TRUE(write_to_file(path, 0));
        ASSERT_TRUE(carica_pn2(0, path));
    }
};

} // namespace

TEST_F(FreshSlots, ANewElementTakesItsSlotAsAfterAFreshStart) {
    const std::vector<std::string> fresh = make_every_kind();
    const std::string empty = join_path(folder, "empty.pn2");
    write_file(empty, "");
    const std::vector<std::pair<const char*, std::function<void()>>> clears = {
        {"New", [] { cancella_documento(); }},
        {"another document", [&] { ASSERT_TRUE(carica_pn2(0, empty)); }},
        {"Delete", [] {
             seleziona_tutto();
             elimina_selezione();
         }},
    };
    for (const auto& [how, clear] : clears) {
        SCOPED_TRACE(how);
        cancella_documento();
        fill_from_a_document();
        modal.replies = {answer_no, answer_no};
        clear();
        const std::vector<std::string> made = make_every_kind();
        ASSERT_EQ(made.size(), fresh.size());
        for (size_t k = 0; k < made.size(); ++k)
            EXPECT_EQ(made[k], fresh[k]) << "after the " << creators()[k].kind;
    }
}
