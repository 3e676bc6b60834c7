// A new element waits in the selection frame, off the sheet, until a click puts it down. Until
// then it is no part of the drawing: no save, undo or redo copy or run holds it, the document kept
// while an example plays leaves it out, and New, Open, Import, Verify, Start and a second one of its
// kind end its placement by removing it, as Undo does; whatever removes it, or a part of it, ends
// its placement whole. An imported group waits in the frame too, and Undo of its drop gives back
// the document the import found.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "app/document_forms.h"
#include "app/examples.h"
#include "app/main_window.h"
#include "app_fixture.h"
#include "document/import_renumber.h"
#include "document/save.h"
#include "editor/cylinder_placement.h"
#include "editor/logic_placement.h"
#include "editor/plc_placement.h"
#include "editor/selection_box.h"
#include "editor/sheet_move.h"
#include "editor/symbol_placement.h"
#include "editor/text_placement.h"
#include "editor/valve_placement.h"
#include "elements/actuators/cylinder_entries.h"
#include "elements/actuators/new_cylinder_form.h"
#include "elements/cell/robot_entries.h"
#include "elements/element_forms.h"
#include "elements/logic/electric_apply.h"
#include "elements/logic/electric_pages.h"
#include "elements/logic/logic_apply.h"
#include "elements/logic/logic_form.h"
#include "elements/plc/plc_apply.h"
#include "elements/properties/page_apply.h"
#include "elements/symbols/symbol_apply.h"
#include "elements/valves/new_valve_apply.h"
#include "model/store.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "test_support.h"

namespace {

int cylinders_in_use() {
    int n = 0;
    for (const cilindro& c : cilindri)
        n += c.get_nome().empty() ? 0 : 1;
    return n;
}

int sources_in_use() {
    int n = 0;
    for (const sorgente& s : sorgenti)
        n += s.get_presente() == 1 ? 1 : 0;
    return n;
}

int blocks_in_use() {
    int n = 0;
    for (const programma& p : programmi)
        n += p.get_presente() == 1 ? 1 : 0;
    return n;
}

// Answers the new-cylinder dialog with a name, its two limit switches and OK.
std::function<void(QDialog*)> cylinder_named(const char* name) {
    return [name](QDialog* d) {
        if (auto* f = dynamic_cast<Tnew_cilindro*>(d)) {
            const QString n = QString(name).toLower();
            f->Name->setText(name);
            f->combo_primo_fin->setEditText(n + "0");
            f->combo_secondo_fin->setEditText(n + "1");
            f->connessioni_PLC->setChecked(false);
            f->OKClick();
        }
    };
}

// Answers the PLC block dialog with a name and OK.
std::function<void(QDialog*)> block_named(const char* name) {
    return [name](QDialog* d) {
        if (d != Program) return;
        Program->campo_nome->setText(name);
        Program->OKClick();
    };
}

const auto power_pole_ok = [](QDialog* d) {
    if (auto* f = dynamic_cast<Tlogica*>(d)) f->elettriche->Button18Click();
};

// What makes a new element: its command (a menu item or a panel button) and its dialog's OK.
struct Creation {
    const char* command;
    std::function<void(QDialog*)> ok;
};

struct NewElement {
    const char* what;
    Creation first;
    Creation second; // another element of the same kind
    const u8* waiting;
    int (*in_use)();
};

const NewElement new_elements[] = {
    {"cylinder", {"Cylinder", cylinder_named("A")}, {"Cylinder", cylinder_named("C")},
     &nuovo_cilindro_in_attesa, cylinders_in_use},
    {"power pole", {"Power", power_pole_ok}, {"Power", power_pole_ok}, &nuova_sorgente_in_attesa,
     sources_in_use},
    // A block waits with its two poles.
    {"PLC main program", {"b_main", block_named("OB1")}, {"b_programma", block_named("FB1")},
     &nuovo_programma_da_piazzare, blocks_in_use},
};

// Every element of the sheet in use that lies off it, by kind and slot (a robot keeps the mark of
// its parking place after its drop, and a file never holds it).
std::vector<std::string> off_the_sheet() {
    std::vector<std::string> found;
    auto scan = [&found](const char* kind, const auto& array) {
        for (size_t s = 1; s < array.size(); ++s) {
            const auto& r = array[s];
            bool in_use;
            if constexpr (requires { r.get_presente(); })
                in_use = r.get_presente() == 1;
            else
                in_use = !r.get_nome().empty();
            if (in_use && (r.get_x() < 0 || r.get_y() < 0)) found.push_back(kind + std::to_string(s));
        }
    };
    scan("cylinder ", cilindri);
    scan("valve ", valvole);
    scan("symbol ", simboli);
    scan("source ", sorgenti);
    scan("block ", programmi);
    scan("call ", chiamate);
    scan("push-button ", pulsanti);
    scan("lamp ", lampade);
    scan("text ", testi);
    scan("logic element ", logici);
    return found;
}

// Every element selected, by kind and slot.
std::vector<std::string> selected() {
    std::vector<std::string> found;
    auto scan = [&found](const char* kind, const auto& array) {
        for (size_t s = 1; s < array.size(); ++s)
            if (array[s].get_selezionato() == 1) found.push_back(kind + std::to_string(s));
    };
    scan("cylinder ", cilindri);
    scan("valve ", valvole);
    scan("line ", linee);
    scan("source ", sorgenti);
    scan("robot ", elenco_robot);
    return found;
}

// The kinds that wait in the frame for their place and that Delete removes, each made as its
// dialog's OK makes it; the robots wait in the 3D view (Delete leaves the cell's other devices).
// `next` names the kind made after one of these is gone: the PLC block and the power pole share
// the sources, each taking the slots the other left.
struct WaitingKind {
    const char* what;
    std::function<void()> make;
    const u8* waiting;
    const char* next = nullptr; // this kind again when empty
};

// A robot's entries that its dialog's checks accept.
template <typename Entries> Entries robot_named(const char* name) {
    Entries v;
    v.nome = name;
    v.colore = "Blue";
    v.attuatori.pos = {"B+", "M+", "A+", "W+", "G+"};
    return v;
}

const WaitingKind waiting_kinds[] = {
    {"valve",
     [] {
         SceltaNuovaValvola s;
         s.nome = "V9";
         s.comando_sinistro = s.comando_destro = "PN";
         s.tipo = "A";
         s.orientamento = "ori_nor";
         crea_nuova_valvola(s);
     },
     &nuova_valvola_da_posare},
    {"cylinder",
     [] {
         VociNuovoCilindro v;
         v.nome = "B";
         v.primo_fin = "b0";
         v.secondo_fin = "b1";
         crea_cilindro(v);
     },
     &nuovo_cilindro_in_attesa},
    {"symbol", [] { nuovo_simbolo(std::string("filtro"), std::string("ori_nor")); }, &simbolo_in_attesa},
    {"power pole", [] { nuovo_polo(true, false, true); }, &nuova_sorgente_in_attesa,
     "PLC main program"},
    {"PLC main program", [] { ok_nuovo_blocco({"OB1", "3", true, true}); }, &nuovo_programma_da_piazzare,
     "power pole"},
    {"block call", [] { ok_nuova_chiamata("FB1", true); }, &nuova_chiamata_da_piazzare},
    {"push-button",
     [] {
         SceltaPulsante s;
         s.nome = "SB1";
         s.indirizzo = "I0.1";
         ok_nuovo_pulsante(s);
     },
     &nuovo_pulsante_da_piazzare},
    {"lamp", [] { ok_nuova_lampada({"HL1", "Q0.1", "verde"}); }, &posa_lampada_attiva},
    {"text",
     [] {
         VociNuovoTesto v;
         v.testo = "T";
         v.carattere = "Arial";
         v.dimensione = "10";
         v.colore = "Black";
         v.stile = "Normal";
         v.visibilita = "due"; // the dialog's scope, as a document read back gives it
         applica_nuovo_testo(v);
     },
     &piazzamento_testo},
    {"logic gate", [] { nuova_porta_logica(std::string("and"), std::string("sop")); }, &logico_da_posare},
    {"cartesian robot",
     [] {
         Form1->tool_button("Pul_3D")->click();
         crea_robot_cartesiano(robot_named<VociRobotCartesiano>("R1"));
     },
     &nuovo_robot_cartesiano_da_posare},
    {"cylindrical robot",
     [] {
         Form1->tool_button("Pul_3D")->click();
         crea_robot_cilindrico(robot_named<VociRobotCilindrico>("R2"));
     },
     &nuovo_robot_cilindrico_da_posare},
};

const WaitingKind& kind_named(const char* what) {
    for (const WaitingKind& k : waiting_kinds)
        if (std::string(k.what) == what) return k;
    return waiting_kinds[0];
}

class WaitingElement : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // The shipped catalogues, settings and circuit examples.
        copy_shipped({"A", "C", "D"});
        simulazione_in_corso = 0;
        esempio_in_corso = 0;
        set_test_clock(1000.0);
        start_shown(1600, 1000);
        documents = make_temp_folder();
        empty = document_text().text();
    }
    void TearDown() override {
        simulazione_in_corso = 0;
        esempio_in_corso = 0;
        clear_test_clock();
        AppTest::TearDown();
    }
    void restart() {
        TearDown();
        SetUp();
    }
    void make(const NewElement& e, const Creation& c) {
        modal.on_form = c.ok;
        if (QToolButton* b = Form1->tool_button(c.command))
            b->click();
        else
            Form1->item(c.command)->trigger();
        modal.on_form = nullptr;
        ASSERT_EQ(*e.waiting, 1);
    }
    void make(const NewElement& e) { make(e, e.first); }
    // The click on the sheet that puts down what waits in the frame.
    static void put_down() {
        const int X = 40 * passo_griglia, Y = 30 * passo_griglia + scarto_verticale;
        muovi_foglio(0, X, Y);
        Form1->Timer1Timer();
        Form1->PaintBox1MouseDown(0, X, Y);
        Form1->PaintBox1Click();
        Form1->PaintBox1MouseUp(0, X, Y);
    }
    // The click on the frame, hanging under the pointer, that puts down the group it carries.
    static void click_the_frame() {
        muovi_foglio(0, 40 * passo_griglia, 30 * passo_griglia + scarto_verticale);
        Form1->Timer1Timer();
        QTest::mouseClick(Form1->Panel3, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    // A cylinder "B" made and put down, and the document saved as plan.pn2.
    void saved_plan_with_a_cylinder() {
        modal.on_form = cylinder_named("B");
        Form1->item("Cylinder")->trigger();
        put_down();
        ASSERT_EQ(cylinders_in_use(), 1);
        ASSERT_EQ(nuovo_cilindro_in_attesa, 0);
        save_as("plan");
    }
    // File > Save As, or Save Selection, through the save dialog.
    void save_as(const char* name, const char* command = "Saveas") {
        modal.on_form = [this, name](QDialog* d) {
            if (auto* s = dynamic_cast<Tsave*>(d)) {
                s->apri_cartella(documents);
                s->singolo->setText(name);
                s->OKClick();
            }
        };
        Form1->item(command)->trigger();
        modal.on_form = nullptr;
    }
    // File > Open or Import through its dialog: the file named opened, or Cancel without one.
    void through_open_dialog(const char* command, const std::string& file = {}) {
        modal.on_form = [file](QDialog* d) {
            auto* o = dynamic_cast<TOpen_attrezzatura*>(d);
            if (o == nullptr) return;
            if (file.empty()) {
                o->O_cancelClick();
                return;
            }
            o->nome_file->setText(QString::fromStdString(file));
            o->OpenClick();
        };
        Form1->item(command)->trigger();
        modal.on_form = nullptr;
    }
    bool asked() const {
        for (const ModalRecord& r : modal.records)
            if (r.kind == ModalRecord::question) return true;
        return false;
    }
    std::vector<int> verify() {
        modal.clear();
        Form1->item("b_diagnosi_menu")->trigger();
        return modal.numbers();
    }
    std::string plan() const { return join_path(documents, "plan.pn2"); }

    std::string documents;
    std::string empty; // the text of the empty sheet
};

TEST_F(WaitingElement, ASaveLeavesItOutAndThePlacementGoesOn) {
    for (const NewElement& e : new_elements) {
        SCOPED_TRACE(e.what);
        restart();
        make(e);
        save_as("plan");
        EXPECT_EQ(read_file(plan()), empty);
        EXPECT_EQ(Form1->status(0), "     File Name: plan.pn2");
        // It is the one element selected, and still no part of what Save Selection writes.
        save_as("part", "SaveSelection");
        EXPECT_EQ(read_file(join_path(documents, "part.pn2")), empty);

        // Still in the frame, which the click puts down; then Save writes it where it landed.
        EXPECT_EQ(*e.waiting, 1);
        Form1->Timer1Timer();
        EXPECT_TRUE(Form1->Panel2->isVisible());
        put_down();
        EXPECT_EQ(*e.waiting, 0);
        Form1->item("Save")->trigger();
        EXPECT_NE(read_file(plan()), empty);
        EXPECT_EQ(read_file(plan()), document_text().text());
    }
}

TEST_F(WaitingElement, TheDocumentBroughtBackAfterAnExampleHasNoTraceOfIt) {
    for (const NewElement& e : new_elements) {
        SCOPED_TRACE(e.what);
        restart();
        saved_plan_with_a_cylinder();
        const std::string before = document_text().text();
        const std::vector<int> verified = verify();
        make(e);
        modal.replies = {answer_no};
        Form1->item("Contatori")->trigger();
        ASSERT_EQ(esempio_in_corso, 1);
        Form1->item("Chiudi1")->trigger();
        ASSERT_EQ(esempio_in_corso, 0);
        EXPECT_EQ(*e.waiting, 0);
        EXPECT_EQ(document_text().text(), before);
        EXPECT_EQ(verify(), verified);
        EXPECT_FALSE(asked()); // nothing had changed
    }
}

TEST_F(WaitingElement, NewOpenAndImportEndThePlacementByRemovingItAsUndoDoes) {
    struct Command {
        const char* what;
        std::function<void()> run;
        bool keeps_document; // New leaves an empty sheet
    };
    const Command commands[] = {
        {"Undo", [] { Form1->item("Undo")->trigger(); }, true},
        // The redo copy was taken as Undo found the document: without what waited.
        {"Undo, then Redo",
         [] {
             Form1->item("Undo")->trigger();
             Form1->item("Redo")->trigger();
         },
         true},
        {"New", [] { Form1->item("New")->trigger(); }, false},
        {"Open, cancelled", [this] { through_open_dialog("Open"); }, true},
        {"Open of the saved plan", [this] { through_open_dialog("Open", plan()); }, true},
        {"Import, cancelled", [this] { through_open_dialog("Import"); }, true},
    };
    for (const NewElement& e : new_elements) {
        for (const Command& c : commands) {
            SCOPED_TRACE(std::string(e.what) + ", " + c.what);
            restart();
            saved_plan_with_a_cylinder();
            const std::string before = document_text().text();
            const int in_use = e.in_use();
            make(e);
            ASSERT_EQ(e.in_use(), in_use + 1);
            modal.clear();
            c.run();
            modal.on_form = nullptr;
            EXPECT_FALSE(asked()); // the document had not changed
            EXPECT_EQ(*e.waiting, 0);
            EXPECT_EQ(piazzamento_in_attesa, 0);
            Form1->Timer1Timer();
            EXPECT_FALSE(Form1->Panel2->isVisible());
            EXPECT_EQ(document_text().text(), c.keeps_document ? before : empty);
        }
    }
}

TEST_F(WaitingElement, ASecondOfItsKindEndsThePlacementOfTheFirstByRemovingIt) {
    for (const NewElement& e : new_elements) {
        SCOPED_TRACE(e.what);
        restart();
        saved_plan_with_a_cylinder();
        const std::string before = document_text().text();
        const int in_use = e.in_use();
        make(e);
        make(e, e.second);
        EXPECT_EQ(e.in_use(), in_use + 1);
        // The second waits off the sheet in a frame of its own, and lands where the click puts it.
        Form1->Timer1Timer();
        EXPECT_TRUE(Form1->Panel2->isVisible());
        put_down();
        EXPECT_EQ(*e.waiting, 0);
        EXPECT_EQ(e.in_use(), in_use + 1);
        Form1->item("Save")->trigger();
        EXPECT_EQ(read_file(plan()).find(",-100,"), std::string::npos);
        // The undo copy taken by the second's OK holds neither.
        Form1->item("Undo")->trigger();
        EXPECT_EQ(document_text().text(), before);
    }
}

// Verify removes a power pole that still waits off the sheet; its placement ends with it, or the
// wait left on would take the next element given the freed slot (a pasted pole) for the one that
// waited, and leave it out of every save.
TEST_F(WaitingElement, VerifyEndsThePlacementOfThePoleItRemoves) {
    make(new_elements[1]);
    const int slot = indice_nuova_sorgente;
    verify();
    EXPECT_EQ(sources_in_use(), 0);
    EXPECT_EQ(nuova_sorgente_in_attesa, 0);
    sorgente& pasted = sorgenti[static_cast<size_t>(slot)];
    pasted.set_presente(1);
    pasted.set_x(10);
    pasted.set_y(10);
    pasted.set_orientamento("destra");
    pasted.set_polarita("piu");
    save_as("plan");
    EXPECT_NE(read_file(plan()).find("sorgenti"), std::string::npos);
}

// Verify and Start leave out what waits, as saves and runs do: they end its placement first, as
// Open does. Delete ends the placement of what it removes, the frame with it. After each, nothing
// waits and nothing lies off the sheet, and an element made next, even one given the slots that
// were freed, is put down and saved like any other.
TEST_F(WaitingElement, VerifyStartAndDeleteEndThePlacementWhole) {
    const std::string circuit = join_path(documents, "circuit.pn2");
    write_file(circuit, read_file(std::string(QUORVANE_FIXTURES) + "/sim_single_acting.pn2"));
    struct Action {
        const char* what;
        std::function<void()> run;
    };
    std::vector<int> verified;
    const Action actions[] = {
        {"Verify", [&] { EXPECT_EQ(verify(), verified); }},
        {"Start",
         [] {
             Form1->item("b_sim_menu")->trigger();
             EXPECT_EQ(simulazione_in_corso, 1);
             Form1->Timer1Timer();
             Form1->item("b_sim_menu")->trigger(); // Stop
             Form1->Timer1Timer();
         }},
        {"Delete", [] { Form1->item("Delete")->trigger(); }},
    };
    for (const WaitingKind& k : waiting_kinds) {
        for (const Action& a : actions) {
            SCOPED_TRACE(std::string(k.what) + ", " + a.what);
            restart();
            through_open_dialog("Open", circuit);
            const std::string before = document_text().text();
            verified = verify();
            k.make();
            ASSERT_EQ(*k.waiting, 1);
            modal.clear();
            a.run();
            EXPECT_FALSE(posa_in_attesa());
            EXPECT_EQ(off_the_sheet(), std::vector<std::string>{});
            Form1->Timer1Timer();
            EXPECT_FALSE(Form1->Panel2->isVisible());
            EXPECT_EQ(document_text().text(), before);

            const WaitingKind& next = k.next ? kind_named(k.next) : k;
            next.make();
            ASSERT_EQ(*next.waiting, 1);
            put_down();
            EXPECT_FALSE(posa_in_attesa());
            save_as("plan");
            const std::string saved = read_file(plan());
            EXPECT_NE(saved, before);
            EXPECT_EQ(saved, document_text().text()) << "nothing is left out as waiting";
            EXPECT_EQ(off_the_sheet(), std::vector<std::string>{});
        }
    }
}

// A press with no move before it (a touch screen, a whiteboard, a pointer that jumps) lands the new
// element where a move to the same point and a press there land it: the frame goes to the press,
// not stays where the OK opened it or the last move left it.
TEST_F(WaitingElement, APressWithNoMoveBeforeItPutsItDownWhereItIsPressed) {
    const int X = 52 * passo_griglia, Y = 18 * passo_griglia + scarto_verticale;
    auto press = [X, Y] {
        Form1->Timer1Timer();
        Form1->PaintBox1MouseDown(0, X, Y);
        Form1->PaintBox1Click();
        Form1->PaintBox1MouseUp(0, X, Y);
    };
    // The power pole's frame opens off the sheet.
    for (const char* what : {"cylinder", "valve", "PLC main program", "logic gate", "power pole"}) {
        const WaitingKind& k = kind_named(what);
        ASSERT_EQ(k.what, std::string(what));
        SCOPED_TRACE(what);
        restart();
        k.make();
        muovi_foglio(0, X, Y);
        press();
        ASSERT_EQ(*k.waiting, 0);
        const std::string moved_first = document_text().text();

        for (const bool moved_elsewhere : {false, true}) {
            SCOPED_TRACE(moved_elsewhere ? "the last move elsewhere" : "no move since the start");
            restart();
            k.make();
            if (moved_elsewhere) muovi_foglio(0, 41 * passo_griglia, 14 * passo_griglia + scarto_verticale);
            press();
            EXPECT_EQ(*k.waiting, 0);
            EXPECT_EQ(document_text().text(), moved_first);
            EXPECT_EQ(off_the_sheet(), std::vector<std::string>{});
        }
    }
}

// A group waiting in the frame (an import, a copy, a cut, a copy with Paste after it) or a new
// device of the cell is put down by a press with no move before it where a move to the same point
// and a press there put it down. The window routes each event as a user's would: after the move
// the press lands on the frame hanging under the pointer, without it on the sheet.
TEST_F(WaitingElement, APressWithNoMoveBeforeItPutsAWaitingGroupDownWhereItIsPressed) {
    const int g = passo_griglia;
    const QPoint target(150 * g, 90 * g + scarto_verticale), elsewhere(40 * g, 100 * g + scarto_verticale);
    auto move_to = [](QPoint p) {
        QTest::mouseMove(Form1->PaintBox1, p);
        QApplication::processEvents();
    };
    // Press and release at a point of the paint box, on the widget the window shows there, which
    // must be `on`.
    auto press_at = [](QPoint p, QWidget* on) {
        Form1->Timer1Timer();
        const QPoint c = Form1->PaintBox1->mapTo(Form1->client, p);
        QWidget* w = Form1->client->childAt(c);
        ASSERT_EQ(w, on);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->mapFrom(Form1->client, c));
    };
    auto select_all_then = [this](const char* command) {
        through_open_dialog("Open", std::string(QUORVANE_FIXTURES) + "/sim_double_acting.pn2");
        Form1->item("Select_all")->trigger();
        Form1->item(command)->trigger();
    };
    const struct {
        const char* what;
        std::function<void()> make;
    } groups[] = {
        {"import",
         [this] {
             through_open_dialog("Open", std::string(QUORVANE_FIXTURES) + "/sim_double_acting.pn2");
             through_open_dialog("Import", std::string(QUORVANE_FIXTURES) + "/sim_single_acting.pn2");
         }},
        {"copy", [&] { select_all_then("Copy"); }},
        {"cut", [&] { select_all_then("Cut"); }},
        {"paste", [&] {
             select_all_then("Copy");
             Form1->item("Paste")->trigger();
         }},
        {"cartesian robot", kind_named("cartesian robot").make},
        {"cylindrical robot", kind_named("cylindrical robot").make},
    };
    for (const auto& group : groups) {
        SCOPED_TRACE(group.what);
        restart();
        group.make();
        ASSERT_TRUE(posa_in_attesa());
        const std::string made = document_text().text();
        move_to(elsewhere);
        move_to(target);
        press_at(target, Form1->Panel2);
        ASSERT_FALSE(posa_in_attesa());
        const std::string moved_first = document_text().text();
        ASSERT_NE(moved_first, made);
        const std::vector<std::string> selected_after = selected();

        for (const bool moved_elsewhere : {false, true}) {
            SCOPED_TRACE(moved_elsewhere ? "the last move elsewhere" : "no move since it waits");
            restart();
            group.make();
            if (moved_elsewhere) move_to(elsewhere);
            press_at(target, Form1->PaintBox1);
            EXPECT_FALSE(posa_in_attesa());
            EXPECT_FALSE(Form1->Panel2->isVisible());
            EXPECT_EQ(document_text().text(), moved_first);
            EXPECT_EQ(selected(), selected_after);
            EXPECT_EQ(off_the_sheet(), std::vector<std::string>{});
        }
    }
}

// Undo of an import put down gives back the document the import found, whole; Redo the import
// where it was put down.
TEST_F(WaitingElement, UndoOfAnImportGivesBackTheDocumentBeforeIt) {
    saved_plan_with_a_cylinder();
    through_open_dialog("Open", plan());
    const std::string before = read_file(plan());
    through_open_dialog("Import", plan());
    ASSERT_EQ(modo_importa, 1);
    click_the_frame();
    ASSERT_EQ(modo_importa, 0);
    ASSERT_EQ(cylinders_in_use(), 2);
    ASSERT_EQ(off_the_sheet(), std::vector<std::string>{});
    const std::string imported = document_text().text();

    Form1->item("Undo")->trigger();
    save_as("undone");
    EXPECT_EQ(read_file(join_path(documents, "undone.pn2")), before);
    EXPECT_EQ(cylinders_in_use(), 1);

    Form1->item("Redo")->trigger();
    EXPECT_EQ(document_text().text(), imported);
    EXPECT_EQ(off_the_sheet(), std::vector<std::string>{});
}

TEST_F(WaitingElement, ARunStartedDuringAPlacementKeepsTheDocumentWithoutIt) {
    // A block waiting off the sheet does not stop a start (a cylinder's open ports would).
    const NewElement& block = new_elements[2];
    const std::string circuit = join_path(documents, "circuit.pn2");
    write_file(circuit, read_file(std::string(QUORVANE_FIXTURES) + "/sim_single_acting.pn2"));
    through_open_dialog("Open", circuit);
    const std::string opened = document_text().text();
    make(block);
    Form1->item("b_sim_menu")->trigger();
    ASSERT_EQ(simulazione_in_corso, 1);
    Form1->Timer1Timer();
    // The example menus stay open during a run: the document they put aside is the run's copy.
    modal.clear();
    modal.replies = {answer_no};
    Form1->item("Contatori")->trigger();
    ASSERT_EQ(esempio_in_corso, 1);
    EXPECT_FALSE(asked()); // nothing had changed
    Form1->item("Chiudi1")->trigger();
    EXPECT_EQ(document_text().text(), opened);
}

// A run locks editing, so its start ends a cut, a copy or an import waiting in the frame: a press
// of the run, after a move or with none before it, operates the device under it. A cut or a copy
// ends with its elements where they stand (the cut moves nothing until its drop), an import with
// the document given back as the import found it, zoom level included. Nothing of the wait or of
// the run reaches the document or the undo history: after Stop, Save As writes the document as it
// was before the wait, and Undo gives back the step before it (an import had dropped the steps).
class GroupWaitingAtAStart : public WaitingElement {
  protected:
    // The circuit with its valve's lever opened, zoomed in once and a text put down (it comes back
    // at the size it was entered at): the last edit, which Undo gives back.
    void circuit_zoomed_and_edited() {
        const std::string circuit = join_path(documents, "circuit.pn2");
        write_file(circuit, read_file(std::string(QUORVANE_FIXTURES) + "/sim_double_acting.pn2"));
        through_open_dialog("Open", circuit);
        Form1->item("Zoom_piu")->trigger();
        zoom = livello_zoom;
        ASSERT_NE(zoom, 3); // the zoom an import brings
        save_as("opened");
        opened = read_file(join_path(documents, "opened.pn2"));
        kind_named("text").make();
        put_down();
        save_as("edited");
        edited = read_file(join_path(documents, "edited.pn2"));
        ASSERT_NE(edited, opened);
    }
    void import_a_circuit() {
        through_open_dialog("Import", std::string(QUORVANE_FIXTURES) + "/sim_single_acting.pn2");
        ASSERT_EQ(modo_importa, 1);
    }
    std::string saved_as(const char* name) {
        save_as(name);
        return read_file(join_path(documents, std::string(name) + ".pn2"));
    }

    std::string opened, edited;
    int zoom = 0;
};

TEST_F(GroupWaitingAtAStart, TheRunEndsItAndItsPressOperatesTheDeviceUnderIt) {
    const struct {
        const char* what;
        bool keeps_undo; // the undo step of the edit before the wait
    } waits[] = {{"Copy", true}, {"Cut", true}, {"Import", false}};
    for (const auto& wait : waits) {
        for (const char* start : {"b_sim_menu", "b_sim_passo_menu"}) {
            for (const bool moved : {false, true}) {
                SCOPED_TRACE(std::string(wait.what) + ", " + start +
                             (moved ? ", moved onto the lever" : ", no move"));
                restart();
                circuit_zoomed_and_edited();
                if (std::string(wait.what) == "Import") {
                    import_a_circuit();
                } else {
                    Form1->item("Select_all")->trigger();
                    Form1->item(wait.what)->trigger();
                }
                ASSERT_TRUE(posa_in_attesa());

                Form1->item(start)->trigger();
                ASSERT_EQ(simulazione_in_corso, 1);
                EXPECT_FALSE(posa_in_attesa());
                EXPECT_EQ(document_at_rest().text(), edited) << "the document the run gives back";
                Form1->Timer1Timer();
                EXPECT_FALSE(Form1->Panel2->isVisible());

                // The lever of valve V2, at rest left of its body.
                const int g = passo_griglia;
                const QPoint lever(60 * g - 2 * misura_zoom_1 - scostamento_x,
                                   30 * g + scarto_verticale + modulo_griglia / 2 - scostamento_y);
                if (moved) {
                    QTest::mouseMove(Form1->PaintBox1, lever + QPoint(300, 200));
                    QApplication::processEvents();
                    QTest::mouseMove(Form1->PaintBox1, lever);
                    QApplication::processEvents();
                }
                Form1->Timer1Timer();
                const QPoint at = Form1->PaintBox1->mapTo(Form1->client, lever);
                QWidget* under = Form1->client->childAt(at);
                EXPECT_EQ(under, Form1->PaintBox1);
                QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(Form1->client, at));
                EXPECT_EQ(valvole[1].get_posizione(), "SI");
                EXPECT_EQ(off_the_sheet(), std::vector<std::string>{});
                Form1->Timer1Timer();

                Form1->item(start)->trigger(); // Stop
                ASSERT_EQ(simulazione_in_corso, 0);
                Form1->Timer1Timer();
                EXPECT_FALSE(posa_in_attesa());
                EXPECT_EQ(livello_zoom, zoom);
                EXPECT_EQ(saved_as("stopped"), edited);
                Form1->item("Undo")->trigger();
                EXPECT_EQ(saved_as("undone"), wait.keeps_undo ? opened : edited);
            }
        }
    }
}

// Every other end of an import before its drop gives back the document it found too: an example
// opened (which plays) and closed, and Open or Import chosen again and cancelled.
TEST_F(GroupWaitingAtAStart, AnImportEndedOtherwiseGivesBackTheDocumentItFound) {
    struct Command {
        const char* what;
        std::function<void()> run;
    };
    const Command commands[] = {
        {"an example",
         [this] {
             modal.replies = {answer_no};
             Form1->item("Contatori")->trigger();
             ASSERT_EQ(esempio_in_corso, 1);
             Form1->item("Chiudi1")->trigger();
             ASSERT_EQ(esempio_in_corso, 0);
         }},
        {"Open, cancelled", [this] { through_open_dialog("Open"); }},
        {"Import, cancelled", [this] { through_open_dialog("Import"); }},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.what);
        restart();
        circuit_zoomed_and_edited();
        import_a_circuit();
        c.run();
        EXPECT_FALSE(posa_in_attesa());
        EXPECT_EQ(off_the_sheet(), std::vector<std::string>{});
        EXPECT_EQ(livello_zoom, zoom);
        EXPECT_EQ(saved_as("after"), edited);
    }
}

// An imported group waiting in the frame is no part of the document: a save (Save, Save As, Yes to
// New's question) writes the document the import found and the import goes on waiting; an undo or
// redo snapshot taken meanwhile leaves the group out, and Verify checks the drawing without it,
// ending the import as it ends a new element's placement. Whatever ends the import without its
// drop leaves the document as it was, so closing asks nothing; the drop changes it, and closing
// asks.
class ImportWaiting : public WaitingElement {
  protected:
    struct Case {
        const char* what;
        std::function<void()> run; // while the import waits
        bool waits_after;          // the import still waits after it
        bool changes;              // the document is no longer the one the import found
        const char* writes = nullptr; // the file the case writes itself: the document it found
        bool edited = false;       // the document holds an unsaved edit before the import
    };

    // A circuit that Verify finds no fault in, opened and saved as the program writes it (and a
    // text put down after, unsaved, when `edited`), then a circuit imported whose cylinder has a
    // limit switch that no valve answers (message 524 when it is opened alone).
    void import_into_the_circuit(bool edited) {
        write_file(circuit(), read_file(std::string(QUORVANE_FIXTURES) + "/sim_latch_wired.pn2"));
        through_open_dialog("Open", circuit());
        Form1->item("Save")->trigger();
        if (edited) {
            kind_named("text").make();
            put_down();
        }
        verified = verify();
        before = document_text().text();
        through_open_dialog("Import", std::string(QUORVANE_FIXTURES) + "/sim_double_acting.pn2");
        ASSERT_EQ(modo_importa, 1);
        ASSERT_TRUE(posa_in_attesa());
    }
    std::string circuit() const { return join_path(documents, "circuit.pn2"); }
    std::string saved_as(const char* name) {
        save_as(name);
        return read_file(join_path(documents, std::string(name) + ".pn2"));
    }

    std::vector<int> verified;
    std::string before;
};

TEST_F(ImportWaiting, ItIsNoPartOfTheDocumentUntilItsDrop) {
    // The document after the drop with nothing before it.
    import_into_the_circuit(false);
    click_the_frame();
    const std::string dropped = document_text().text();
    ASSERT_NE(dropped, before);

    const Case cases[] = {
        {"Save", [] { Form1->item("Save")->trigger(); }, true, false, "circuit.pn2"},
        {"Save As", [this] { save_as("during"); }, true, false, "during.pn2"},
        {"Yes to New's question",
         [this] {
             modal.clear();
             modal.replies = {answer_yes};
             Form1->item("New")->trigger();
             EXPECT_TRUE(asked());
         },
         false, true, "circuit.pn2", true},
        {"a zoom step, then Undo",
         [] {
             Form1->item("Zoom_piu")->trigger();
             Form1->item("Undo")->trigger();
         },
         false, false},
        {"a zoom step, Undo, then Redo",
         [] {
             Form1->item("Zoom_piu")->trigger();
             Form1->item("Undo")->trigger();
             Form1->item("Redo")->trigger();
         },
         false, false},
        {"Verify", [this] { EXPECT_EQ(verify(), verified); }, false, false},
        {"Import, cancelled", [this] { through_open_dialog("Import"); }, false, false},
        {"Start and Stop",
         [] {
             Form1->item("b_sim_menu")->trigger();
             Form1->Timer1Timer();
             Form1->item("b_sim_menu")->trigger();
         },
         false, false},
        {"the drop", [] { click_the_frame(); }, false, true},
        {"the drop, then Undo",
         [] {
             click_the_frame();
             Form1->item("Undo")->trigger();
         },
         false, false},
    };
    for (const Case& c : cases) {
        // First what the document is then, as Save As writes it; then, afresh, whether closing
        // asks. A case that ends in New has left no document to look at.
        for (const bool closing : {false, true}) {
            if (closing && c.edited) continue;
            SCOPED_TRACE(std::string(c.what) + (closing ? ", then New" : ""));
            restart();
            import_into_the_circuit(c.edited);
            c.run();
            EXPECT_EQ(posa_in_attesa(), c.waits_after);
            if (!c.waits_after) {
                EXPECT_EQ(off_the_sheet(), std::vector<std::string>{});
            }
            if (c.writes && !closing) {
                EXPECT_EQ(read_file(join_path(documents, c.writes)), before);
            }
            if (c.edited) continue;
            if (closing) {
                modal.clear();
                modal.replies = {answer_cancel};
                Form1->item("New")->trigger();
                EXPECT_EQ(asked(), c.changes);
                continue;
            }
            if (c.changes) {
                EXPECT_NE(saved_as("after"), before);
            } else {
                EXPECT_EQ(saved_as("after"), before);
            }
            EXPECT_EQ(posa_in_attesa(), c.waits_after);
            if (!c.waits_after) continue;
            // The group still waits whole: its drop puts it on the sheet.
            click_the_frame();
            EXPECT_FALSE(posa_in_attesa());
            EXPECT_EQ(document_text().text(), dropped);
        }
    }
}

} // namespace
