// A new element waits in the selection frame, off the sheet, until a click puts it down. Until
// then it is no part of the drawing: no save, undo or redo copy or run holds it, the document kept
// while an example plays leaves it out, and New, Open, Import, Verify, Start and a second one of its
// kind end its placement by removing it, as Undo does (a Cancel of a command leaves it waiting);
// whatever removes it, or a part of it, ends its placement whole. An imported group waits in the
// frame too, and Undo of its drop gives back the document the import found; one with nothing for
// the frame is complete at once.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/document_forms.h"
#include "app/examples.h"
#include "app/main_window.h"
#include "app_fixture.h"
#include "document/import_renumber.h"
#include "document/load_services.h"
#include "document/records_left_out.h"
#include "document/save.h"
#include "editor/cylinder_placement.h"
#include "editor/logic_placement.h"
#include "editor/plc_placement.h"
#include "editor/selection_box.h"
#include "editor/sheet_move.h"
#include "editor/symbol_placement.h"
#include "editor/text_placement.h"
#include "editor/valve_placement.h"
#include "elements/actuators/new_cylinder_form.h"
#include "elements/cell/device_entries.h"
#include "elements/cell/robot_entries.h"
#include "elements/element_forms.h"
#include "elements/logic/electric_apply.h"
#include "elements/logic/electric_pages.h"
#include "elements/logic/logic_apply.h"
#include "elements/logic/logic_form.h"
#include "elements/plc/plc_apply.h"
#include "elements/properties/page_apply.h"
#include "elements/symbols/symbol_apply.h"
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

const WaitingKind waiting_kinds[] = {
    {"valve", [] { make_new_valve("V9"); }, &nuova_valvola_da_posare},
    {"cylinder", [] { make_new_cylinder("B"); }, &nuovo_cilindro_in_attesa},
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

// What a document holds: the records in use of every kind an import reads into, and the cell's
// parts and plates, by kind.
using Census = std::map<std::string, int>;
template <auto& array> void count(Census& c, const char* kind) {
    for (int s = 1; s < static_cast<int>(array.size()); ++s)
        if (in_uso<array>(s)) ++c[kind];
}
Census census() {
    Census c;
    count<cilindri>(c, "cylinders");
    count<valvole>(c, "valves");
    count<linee>(c, "lines");
    count<sorgenti>(c, "sources");
    count<giunzioni>(c, "junctions");
    count<testi>(c, "texts");
    count<logici>(c, "logic elements");
    count<simboli>(c, "symbols");
    count<programmi>(c, "blocks");
    count<chiamate>(c, "calls");
    count<pulsanti>(c, "push-buttons");
    count<lampade>(c, "lamps");
    count<alimentatori>(c, "feeders");
    count<scaricatori>(c, "unloading stations");
    count<trasportatori_lineari>(c, "linear conveyors");
    count<trasportatori_rotativi>(c, "rotary conveyors");
    count<elenco_robot>(c, "robots");
    for (size_t s = 1; s < cilindri_3d.size(); ++s)
        if (!cilindri_3d[s].get_asse().empty()) ++c["cell parts"];
    for (size_t s = 1; s < piastre.size(); ++s)
        if (!piastre[s].get_numero_moduli().empty()) ++c["plates"];
    return c;
}
Census operator+(Census a, const Census& b) {
    for (const auto& [kind, n] : b)
        a[kind] += n;
    return a;
}

// A conveyor made by its dialog's OK, driven by `actuator`.
void make_conveyor(bool linear, const char* name, const char* actuator) {
    VociTrasportatore v;
    v.lineare = linear;
    v.nome = name;
    v.colore = "Red";
    v.lunghezza = "4";
    v.attuatore = actuator;
    v.posizione_sensore = "2";
    crea_trasportatore(v);
}

// Each kind of device of the cell, made alone by its dialog's OK in the 3D view (named apart from
// the robot R1 of the documents it is imported into).
const struct {
    const char* what;
    std::function<void()> make;
} cell_devices[] = {
    {"cartesian robot", [] { crea_robot_cartesiano(robot_named<VociRobotCartesiano>("K1")); }},
    {"cylindrical robot", [] { crea_robot_cilindrico(robot_named<VociRobotCilindrico>("C1")); }},
    {"linear conveyor", [] { make_conveyor(true, "T1", "Q1"); }},
    {"rotary conveyor", [] { make_conveyor(false, "T2", "Q2"); }},
    {"feeder",
     [] {
         VociAlimentatore v;
         v.nome = "F1";
         v.colore = "Navy";
         v.colore_pezzo = "Yellow";
         v.attuatore = "Q3";
         crea_alimentatore(v);
     }},
    {"unloading station",
     [] {
         VociScaricatore v;
         v.nome = "U1";
         v.colore = "Green";
         crea_scaricatore(v);
     }},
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
    // The click on the frame, hanging under the pointer at grid point (x, y), that puts down the
    // group it carries: where the pointer stands, the middle of the frame's top edge (a click
    // elsewhere on it would first bring the frame to itself).
    static void click_the_frame(int x = 40, int y = 30) {
        muovi_foglio(0, x * passo_griglia, y * passo_griglia + scarto_verticale);
        Form1->Timer1Timer();
        QTest::mouseClick(Form1->Panel2, Qt::LeftButton, Qt::NoModifier,
                          QPoint(Form1->Panel2->width() / 2, 0));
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
    // File > Save As, or Save Selection, through the save dialog: the bytes written.
    std::string save_as(const char* name, const char* command = "Saveas") {
        modal.on_form = [this, name](QDialog* d) {
            if (auto* s = dynamic_cast<Tsave*>(d)) {
                s->apri_cartella(documents);
                s->singolo->setText(name);
                s->OKClick();
            }
        };
        Form1->item(command)->trigger();
        modal.on_form = nullptr;
        return read_file(join_path(documents, std::string(name) + ".pn2"));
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
            // The filter of the file's format, as the user picks it.
            const QString filtro = "*" + QString::fromStdString(file.substr(file.rfind('.')));
            o->FilterComboBox1->setCurrentIndex(o->FilterComboBox1->findText(filtro));
            o->FilterComboBox1Change();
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

// One case a kind of new element.
class EachNewElement : public WaitingElement, public ::testing::WithParamInterface<size_t> {};

TEST_P(EachNewElement, ASaveLeavesItOutAndThePlacementGoesOn) {
    const NewElement& e = new_elements[GetParam()];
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

TEST_P(EachNewElement, TheDocumentBroughtBackAfterAnExampleHasNoTraceOfIt) {
    const NewElement& e = new_elements[GetParam()];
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

// new element, command
using ElementoEComando = std::tuple<size_t, size_t>;

class EndedByACommand : public WaitingElement, public ::testing::WithParamInterface<ElementoEComando> {
  public:
    struct Command {
        const char* what;
        void (*run)(EndedByACommand&);
        bool keeps_document; // New leaves an empty sheet
    };
    static const std::vector<Command>& commands() {
        static const std::vector<Command> c = {
            {"Undo", [](EndedByACommand&) { Form1->item("Undo")->trigger(); }, true},
            // The redo copy was taken as Undo found the document: without what waited.
            {"Undo, then Redo",
             [](EndedByACommand&) {
                 Form1->item("Undo")->trigger();
                 Form1->item("Redo")->trigger();
             },
             true},
            {"New", [](EndedByACommand&) { Form1->item("New")->trigger(); }, false},
            {"Open of the saved plan", [](EndedByACommand& t) { t.through_open_dialog("Open", t.plan()); },
             true},
            {"Import, cancelled", [](EndedByACommand& t) { t.through_open_dialog("Import"); }, true},
        };
        return c;
    }
};

TEST_P(EndedByACommand, NewOpenAndImportEndThePlacementByRemovingItAsUndoDoes) {
    const auto [k, n] = GetParam();
    const NewElement& e = new_elements[k];
    const Command& c = commands()[n];
    saved_plan_with_a_cylinder();
    const std::string before = document_text().text();
    const int in_use = e.in_use();
    make(e);
    ASSERT_EQ(e.in_use(), in_use + 1);
    modal.clear();
    c.run(*this);
    modal.on_form = nullptr;
    EXPECT_FALSE(asked()); // the document had not changed
    EXPECT_EQ(*e.waiting, 0);
    EXPECT_EQ(piazzamento_in_attesa, 0);
    Form1->Timer1Timer();
    EXPECT_FALSE(Form1->Panel2->isVisible());
    EXPECT_EQ(document_text().text(), c.keeps_document ? before : empty);
}

std::string nome_each_kind_and_command(const ::testing::TestParamInfo<ElementoEComando>& i) {
    const auto [k, n] = i.param;
    return nome_di_test(std::string(new_elements[k].what) + "_" + EndedByACommand::commands()[n].what);
}

INSTANTIATE_TEST_SUITE_P(EachKindAndCommand, EndedByACommand,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(new_elements)),
                                            ::testing::Range<size_t>(0, EndedByACommand::commands().size())),
                         nome_each_kind_and_command);

TEST_P(EachNewElement, ASecondOfItsKindEndsThePlacementOfTheFirstByRemovingIt) {
    const NewElement& e = new_elements[GetParam()];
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

INSTANTIATE_TEST_SUITE_P(EachKind, EachNewElement, ::testing::Range<size_t>(0, std::size(new_elements)),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             return nome_di_test(new_elements[i.param].what);
                         });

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

// waiting kind, what ends its placement
using TipoEAzione = std::tuple<size_t, size_t>;

class EndedWhole : public WaitingElement, public ::testing::WithParamInterface<TipoEAzione> {
  public:
    struct Action {
        const char* what;
        // `verified`: what Verify found before the element was made.
        void (*run)(EndedWhole&, const std::vector<int>& verified);
    };
    static const std::vector<Action>& actions() {
        static const std::vector<Action> a = {
            {"Verify",
             [](EndedWhole& t, const std::vector<int>& verified) { EXPECT_EQ(t.verify(), verified); }},
            {"Start",
             [](EndedWhole&, const std::vector<int>&) {
                 Form1->item("b_sim_menu")->trigger();
                 EXPECT_EQ(simulazione_in_corso, 1);
                 Form1->Timer1Timer();
                 Form1->item("b_sim_menu")->trigger(); // Stop
                 Form1->Timer1Timer();
             }},
            {"Delete", [](EndedWhole&, const std::vector<int>&) { Form1->item("Delete")->trigger(); }},
        };
        return a;
    }
};

// Verify and Start leave out what waits, as saves and runs do: they end its placement first, as
// Open does. Delete ends the placement of what it removes, the frame with it. After each, nothing
// waits and nothing lies off the sheet, and an element made next, even one given the slots that
// were freed, is put down and saved like any other.
TEST_P(EndedWhole, VerifyStartAndDeleteEndThePlacementWhole) {
    const auto [n, m] = GetParam();
    const WaitingKind& k = waiting_kinds[n];
    const Action& a = actions()[m];
    const std::string circuit = join_path(documents, "circuit.pn2");
    write_file(circuit, read_file(std::string(QUORVANE_FIXTURES) + "/sim_single_acting.pn2"));
    through_open_dialog("Open", circuit);
    const std::string before = document_text().text();
    const std::vector<int> verified = verify();
    k.make();
    ASSERT_EQ(*k.waiting, 1);
    modal.clear();
    a.run(*this, verified);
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

std::string nome_each_kind_and_action(const ::testing::TestParamInfo<TipoEAzione>& i) {
    const auto [n, m] = i.param;
    return nome_di_test(std::string(waiting_kinds[n].what) + "_" + EndedWhole::actions()[m].what);
}

INSTANTIATE_TEST_SUITE_P(EachKindAndAction, EndedWhole,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(waiting_kinds)),
                                            ::testing::Range<size_t>(0, EndedWhole::actions().size())),
                         nome_each_kind_and_action);

// the kind, the last move elsewhere
using SenzaMossa = std::tuple<const char*, bool>;

class PressWithNoMove : public WaitingElement, public ::testing::WithParamInterface<SenzaMossa> {};

// A press with no move before it (a touch screen, a whiteboard, a pointer that jumps) lands the new
// element where a move to the same point and a press there land it: the frame goes to the press,
// not stays where the OK opened it or the last move left it.
TEST_P(PressWithNoMove, APressWithNoMoveBeforeItPutsItDownWhereItIsPressed) {
    const auto [what, moved_elsewhere] = GetParam();
    const WaitingKind& k = kind_named(what);
    ASSERT_EQ(k.what, std::string(what));
    const int X = 52 * passo_griglia, Y = 18 * passo_griglia + scarto_verticale;
    auto press = [X, Y] {
        Form1->Timer1Timer();
        Form1->PaintBox1MouseDown(0, X, Y);
        Form1->PaintBox1Click();
        Form1->PaintBox1MouseUp(0, X, Y);
    };
    k.make();
    muovi_foglio(0, X, Y);
    press();
    ASSERT_EQ(*k.waiting, 0);
    const std::string moved_first = document_text().text();

    // The same made afresh, and pressed with no move, or with the last move elsewhere.
    restart();
    k.make();
    if (moved_elsewhere) muovi_foglio(0, 41 * passo_griglia, 14 * passo_griglia + scarto_verticale);
    press();
    EXPECT_EQ(*k.waiting, 0);
    EXPECT_EQ(document_text().text(), moved_first);
    EXPECT_EQ(off_the_sheet(), std::vector<std::string>{});
}

// The power pole's frame opens off the sheet.
std::string nome_each_kind(const ::testing::TestParamInfo<SenzaMossa>& i) {
    const auto [what, moved_elsewhere] = i.param;
    return nome_di_test(std::string(what) +
                        (moved_elsewhere ? "_the_last_move_elsewhere" : "_no_move_since_the_start"));
}

INSTANTIATE_TEST_SUITE_P(EachKind, PressWithNoMove,
                         ::testing::Combine(::testing::Values("cylinder", "valve", "PLC main program",
                                                              "logic gate", "power pole"),
                                            ::testing::Bool()),
                         nome_each_kind);

// the group, the last move elsewhere
using GruppoSenzaMossa = std::tuple<size_t, bool>;

class GroupPressWithNoMove : public WaitingElement, public ::testing::WithParamInterface<GruppoSenzaMossa> {
  public:
    struct Group {
        const char* what;
        void (*make)(GroupPressWithNoMove&);
    };
    static const std::vector<Group>& groups() {
        static const std::vector<Group> g = {
            {"import",
             [](GroupPressWithNoMove& t) {
                 t.through_open_dialog("Open", std::string(QUORVANE_FIXTURES) + "/sim_double_acting.pn2");
                 t.through_open_dialog("Import", std::string(QUORVANE_FIXTURES) + "/sim_single_acting.pn2");
             }},
            {"copy", [](GroupPressWithNoMove& t) { t.select_all_then("Copy"); }},
            {"cut", [](GroupPressWithNoMove& t) { t.select_all_then("Cut"); }},
            {"paste",
             [](GroupPressWithNoMove& t) {
                 t.select_all_then("Copy");
                 Form1->item("Paste")->trigger();
             }},
            {"cartesian robot", [](GroupPressWithNoMove&) { kind_named("cartesian robot").make(); }},
            {"cylindrical robot", [](GroupPressWithNoMove&) { kind_named("cylindrical robot").make(); }},
        };
        return g;
    }

  protected:
    void select_all_then(const char* command) {
        through_open_dialog("Open", std::string(QUORVANE_FIXTURES) + "/sim_double_acting.pn2");
        Form1->item("Select_all")->trigger();
        Form1->item(command)->trigger();
    }
    static void move_to(QPoint p) {
        QTest::mouseMove(Form1->PaintBox1, p);
        QApplication::processEvents();
    }
    // Press and release at a point of the paint box, on the widget the window shows there, which
    // must be `on`; with no `on`, the frame (its rim or its inside) or the sheet.
    static void press_at(QPoint p, QWidget* on = nullptr) {
        Form1->Timer1Timer();
        const QPoint c = Form1->PaintBox1->mapTo(Form1->client, p);
        QWidget* w = Form1->client->childAt(c);
        if (on)
            ASSERT_EQ(w, on);
        else
            ASSERT_TRUE(w == Form1->Panel2 || w == Form1->Panel3 || w == Form1->PaintBox1);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->mapFrom(Form1->client, c));
    }
};

// A group waiting in the frame (an import, a copy, a cut, a copy with Paste after it) or a new
// device of the cell is put down by a press with no move before it where a move to the same point
// and a press there put it down. The window routes each event as a user's would: after the move
// the press lands on the frame hanging at the pointer, or on the sheet where the frame, standing
// where what waits lands, leaves the pointer off it; without the move on the sheet.
TEST_P(GroupPressWithNoMove, APressWithNoMoveBeforeItPutsAWaitingGroupDownWhereItIsPressed) {
    const auto [n, moved_elsewhere] = GetParam();
    const Group& group = groups()[n];
    const int g = passo_griglia;
    const QPoint target(150 * g, 90 * g + scarto_verticale), elsewhere(40 * g, 100 * g + scarto_verticale);
    group.make(*this);
    ASSERT_TRUE(posa_in_attesa());
    const std::string made = document_text().text();
    move_to(elsewhere);
    move_to(target);
    press_at(target);
    ASSERT_FALSE(posa_in_attesa());
    const std::string moved_first = document_text().text();
    ASSERT_NE(moved_first, made);
    const std::vector<std::string> selected_after = selected_elements();

    // The same made afresh, and pressed with no move, or with the last move elsewhere.
    restart();
    group.make(*this);
    if (moved_elsewhere) move_to(elsewhere);
    press_at(target, Form1->PaintBox1);
    EXPECT_FALSE(posa_in_attesa());
    EXPECT_FALSE(Form1->Panel2->isVisible());
    EXPECT_EQ(document_text().text(), moved_first);
    EXPECT_EQ(selected_elements(), selected_after);
    EXPECT_EQ(off_the_sheet(), std::vector<std::string>{});
}

std::string nome_each_group(const ::testing::TestParamInfo<GruppoSenzaMossa>& i) {
    const auto [n, moved_elsewhere] = i.param;
    return nome_di_test(std::string(GroupPressWithNoMove::groups()[n].what) +
                        (moved_elsewhere ? "_the_last_move_elsewhere" : "_no_move_since_it_waits"));
}

INSTANTIATE_TEST_SUITE_P(
    EachGroup, GroupPressWithNoMove,
    ::testing::Combine(::testing::Range<size_t>(0, GroupPressWithNoMove::groups().size()), ::testing::Bool()),
    nome_each_group);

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

// What an import brings: a circuit, a cell's devices, or both.
struct Source {
    const char* what;
    std::function<void()> make; // a device of the cell
    bool circuit;               // the circuit of the document it goes into, kept
};
const std::vector<Source>& sources() {
    static const std::vector<Source> s = [] {
        std::vector<Source> v = {{"circuit only", nullptr, true},
                                 {"circuit and cell", cell_devices[4].make, true}};
        for (const auto& d : cell_devices)
            v.push_back({d.what, d.make, false});
        return v;
    }();
    return s;
}

// what is imported, into the 3D view
using Importazione = std::tuple<size_t, bool>;

class ImportCompleted : public WaitingElement, public ::testing::WithParamInterface<Importazione> {};

// Imported into a document with a circuit and a robot, shown in 2D or in 3D: a circuit waits in
// the frame for its drop; the cell's devices stand in the cell at once, so an import of them alone
// is complete with no drop. Once complete it is part of the document: a run's Start and Stop keep
// it, Save As writes both documents' elements, and Undo gives back the document before it.
TEST_P(ImportCompleted, AnImportIsPartOfTheDocumentOnceCompleteAndCellDevicesAloneNeedNoDrop) {
    const auto [n, in_3d] = GetParam();
    const Source& source = sources()[n];
    const std::string base = join_path(documents, "base.pn2");
    write_file(base, read_file(std::string(QUORVANE_FIXTURES) + "/sim_robot_cartesian.pn2"));
    // Made over the document it goes into, whose robot R1 then goes, and its circuit
    // unless kept: a device keeps the part slots its file gives it, and an import refuses
    // one whose slots are taken.
    through_open_dialog("Open", base);
    if (source.make) {
        Form1->Pul_3DClick();
        source.make();
        ASSERT_TRUE(posa_in_attesa());
        put_down();
        ASSERT_FALSE(posa_in_attesa());
    }
    document_services().uninstall_cartesian_robot(1);
    if (!source.circuit) {
        Form1->Pul_2DClick();
        Form1->item("Select_all")->trigger();
        Form1->item("Delete")->trigger();
    }
    save_as("part");
    const Census imported = census();
    ASSERT_FALSE(imported.empty());

    modal.replies = {answer_no};
    through_open_dialog("Open", base);
    if (in_3d)
        Form1->Pul_3DClick();
    else
        Form1->Pul_2DClick();
    ASSERT_EQ(vista_3d, in_3d ? 1 : 0);
    const Census found = census();
    const std::string before = save_as("before");
    modal.clear();
    through_open_dialog("Import", join_path(documents, "part.pn2"));
    EXPECT_EQ(modal.numbers(), std::vector<int>{});
    // Only a circuit has a frame to drop: a device of the cell stands in the cell at once.
    if (source.circuit) click_the_frame(120, 60); // the whole circuit on the sheet
    EXPECT_FALSE(posa_in_attesa());
    EXPECT_EQ(modo_importa, 0);

    Form1->item("b_sim_menu")->trigger();
    Form1->Timer1Timer();
    if (simulazione_in_corso == 1) Form1->item("b_sim_menu")->trigger();
    ASSERT_EQ(simulazione_in_corso, 0);
    EXPECT_EQ(off_the_sheet(), std::vector<std::string>{});
    EXPECT_EQ(census(), found + imported);
    save_as("after");
    Form1->item("Undo")->trigger();
    EXPECT_EQ(save_as("undone"), before);
    through_open_dialog("Open", join_path(documents, "after.pn2"));
    EXPECT_EQ(census(), found + imported) << "the document saved";
}

std::string nome_each_source_and_view(const ::testing::TestParamInfo<Importazione>& i) {
    const auto [n, in_3d] = i.param;
    return nome_di_test(std::string(sources()[n].what) + (in_3d ? "_into_the_3D_view" : "_into_the_2D_view"));
}

INSTANTIATE_TEST_SUITE_P(EachSourceAndView, ImportCompleted,
                         ::testing::Combine(::testing::Range<size_t>(0, sources().size()), ::testing::Bool()),
                         nome_each_source_and_view);

// what waits, the command cancelled
using AttesaEComando = std::tuple<size_t, size_t>;

class CancelledCommand : public WaitingElement, public ::testing::WithParamInterface<AttesaEComando> {
  public:
    struct Wait {
        std::string what;
        std::function<void(CancelledCommand&)> make;
    };
    // Every kind of new element and cell device, each as it waits for its place.
    static const std::vector<Wait>& waits() {
        static const std::vector<Wait> w = [] {
            std::vector<Wait> v;
            for (const WaitingKind& k : waiting_kinds)
                v.push_back({std::string("a new ") + k.what, [make = k.make](CancelledCommand&) { make(); }});
            for (const auto& d : cell_devices)
                if (std::string_view(d.what).find("robot") == std::string_view::npos) // among the kinds above
                    v.push_back({std::string("a new ") + d.what, [make = d.make](CancelledCommand&) {
                                     Form1->tool_button("Pul_3D")->click();
                                     make();
                                 }});
            v.insert(v.end(), {
                                  {"a copy",
                                   [](CancelledCommand&) {
                                       Form1->item("Select_all")->trigger();
                                       Form1->item("Copy")->trigger();
                                   }},
                                  {"a cut",
                                   [](CancelledCommand&) {
                                       Form1->item("Select_all")->trigger();
                                       Form1->item("Cut")->trigger();
                                   }},
                                  {"an import",
                                   [](CancelledCommand& t) {
                                       t.through_open_dialog("Import", std::string(QUORVANE_FIXTURES) +
                                                                           "/sim_single_acting.pn2");
                                   }},
                              });
            return v;
        }();
        return w;
    }
    struct Command {
        const char* what;
        void (*run)(CancelledCommand&);
        bool asks = true;
    };
    static const std::vector<Command>& commands() {
        static const std::vector<Command> c = {
            {"Demo 2D", [](CancelledCommand&) { Form1->item("Contatori")->trigger(); }},
            {"Demo 3D", [](CancelledCommand&) { Form1->item("uno_3D")->trigger(); }},
            {"New", [](CancelledCommand&) { Form1->item("New")->trigger(); }},
            {"Open",
             [](CancelledCommand& t) {
                 t.through_open_dialog("Open", std::string(QUORVANE_FIXTURES) + "/sim_double_acting.pn2");
             }},
            {"Open, the dialog cancelled", [](CancelledCommand& t) { t.through_open_dialog("Open"); }, false},
            {"Exit",
             [](CancelledCommand& t) {
                 t.modal.replies = {answer_ok, answer_yes};
                 t.modal.on_form = save_cancelled;
                 Form1->item("Exit")->trigger();
             }},
            {"the close box",
             [](CancelledCommand& t) {
                 t.modal.replies = {answer_ok, answer_yes};
                 t.modal.on_form = save_cancelled;
                 EXPECT_FALSE(Form1->close());
             }},
        };
        return c;
    }

  protected:
    static void save_cancelled(QDialog* d) {
        if (auto* s = dynamic_cast<Tsave*>(d)) s->S_cancelClick();
    }
    // A text put down on the new sheet, scrolled and unsaved, then the wait.
    void changed_sheet_and(const Wait& wait) {
        copy_shipped({"D3"});
        Form1->ScrollBar_or->setValue(30);
        Form1->ScrollBar_ve->setValue(20);
        ASSERT_NE(scostamento_x, 0);
        kind_named("text").make();
        put_down();
        wait.make(*this);
        ASSERT_TRUE(posa_in_attesa());
    }
};

// A Cancel of a command that asks about unsaved changes (a demo of either menu, New, Open, Exit,
// the window's close box: closing has no Cancel, so a Yes whose save dialog is cancelled), or of
// the open dialog, leaves the document and what waits in the frame as they were: the wait goes
// on, and its drop places it as it would have before.
TEST_P(CancelledCommand, ACancelLeavesWhatWaitsAsItWas) {
    const auto [w, c] = GetParam();
    const Wait& wait = waits()[w];
    const Command& command = commands()[c];
    // Dropped with no command before.
    ASSERT_NO_FATAL_FAILURE(changed_sheet_and(wait));
    click_the_frame();
    ASSERT_FALSE(posa_in_attesa());
    const std::string dropped = document_text().text();

    // Made afresh, the command cancelled, then dropped.
    restart();
    ASSERT_NO_FATAL_FAILURE(changed_sheet_and(wait));
    modal.clear();
    modal.replies = {answer_cancel};
    command.run(*this);
    modal.on_form = nullptr;
    EXPECT_EQ(asked(), command.asks);
    EXPECT_EQ(esempio_in_corso, 0);
    EXPECT_FALSE(exits.exited());
    EXPECT_TRUE(posa_in_attesa());
    click_the_frame();
    EXPECT_FALSE(posa_in_attesa());
    EXPECT_EQ(document_text().text(), dropped);
    EXPECT_EQ(off_the_sheet(), std::vector<std::string>{});
}

std::string nome_each_wait_and_command(const ::testing::TestParamInfo<AttesaEComando>& i) {
    const auto [w, c] = i.param;
    return nome_di_test(CancelledCommand::waits()[w].what + "_" + CancelledCommand::commands()[c].what);
}

INSTANTIATE_TEST_SUITE_P(EachWaitAndCommand, CancelledCommand,
                         ::testing::Combine(::testing::Range<size_t>(0, CancelledCommand::waits().size()),
                                            ::testing::Range<size_t>(0, CancelledCommand::commands().size())),
                         nome_each_wait_and_command);

// Every example of both Demo menus and every fixture document, imported into another document and
// into an empty one, dropped where a frame shows, saved and opened again: nothing of either is lost.
TEST_F(WaitingElement, EveryExampleAndFixtureImportedSavedAndOpenedAgainLosesNothing) {
    const std::string data = QUORVANE_DATA, fixtures = QUORVANE_FIXTURES;
    std::vector<std::string> files;
    for (const std::string& folder : {data + "/D", data + "/D3", fixtures})
        for (const QString& f : QDir(QString::fromStdString(folder))
                                    .entryList({"*.pn0", "*.pn2", "*.pn8"}, QDir::Files, QDir::Name))
            files.push_back(folder + "/" + f.toStdString());
    // A circuit: an import keeps the slots of the cell's devices, and refuses one that is taken.
    // Documents are opened from copies: a save under the name opened writes no source.
    const std::string other = join_path(documents, "other.pn2");
    write_file(other, read_file(fixtures + "/circuit.pn2"));
    through_open_dialog("Open", other);
    const Census in_other = census();
    int saves = 0;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::string copy = join_path(documents, "alone" + file.substr(file.rfind('.')));
        write_file(copy, read_file(file));
        modal.replies = {answer_no}; // whatever the document before asks, it is not kept
        through_open_dialog("Open", copy);
        const Census alone = census();
        for (const bool into_other : {false, true}) {
            SCOPED_TRACE(into_other ? "into another document" : "into an empty one");
            modal.replies = {answer_no};
            if (into_other)
                through_open_dialog("Open", other);
            else
                Form1->item("New")->trigger();
            modal.clear();
            through_open_dialog("Import", file);
            EXPECT_EQ(modal.numbers(), std::vector<int>{});
            if (posa_in_attesa()) click_the_frame();
            EXPECT_FALSE(posa_in_attesa());
            const std::string merged = "merged" + std::to_string(++saves);
            save_as(merged.c_str());
            through_open_dialog("Open", join_path(documents, merged + ".pn2"));
            EXPECT_EQ(census(), into_other ? in_other + alone : alone);
        }
    }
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
    std::string opened, edited;
    int zoom = 0;
};

// What waits at the start, and whether the undo step of the edit before it stays.
const struct {
    const char* what;
    bool keeps_undo;
} waits_at_a_start[] = {{"Copy", true}, {"Cut", true}, {"Import", false}};

// what waits, the command that starts the run, the pointer moved onto the lever
using AttesaAllAvvio = std::tuple<size_t, const char*, bool>;

class RunStartedOverAWait : public GroupWaitingAtAStart,
                            public ::testing::WithParamInterface<AttesaAllAvvio> {};

TEST_P(RunStartedOverAWait, TheRunEndsItAndItsPressOperatesTheDeviceUnderIt) {
    const auto [w, start, moved] = GetParam();
    const auto& wait = waits_at_a_start[w];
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
    EXPECT_EQ(save_as("stopped"), edited);
    Form1->item("Undo")->trigger();
    EXPECT_EQ(save_as("undone"), wait.keeps_undo ? opened : edited);
}

std::string nome_each_wait_and_start(const ::testing::TestParamInfo<AttesaAllAvvio>& i) {
    const auto [w, start, moved] = i.param;
    return nome_di_test(std::string(waits_at_a_start[w].what) + "_" + start +
                        (moved ? "_moved_onto_the_lever" : "_no_move"));
}

INSTANTIATE_TEST_SUITE_P(EachWaitAndStart, RunStartedOverAWait,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(waits_at_a_start)),
                                            ::testing::Values("b_sim_menu", "b_sim_passo_menu"),
                                            ::testing::Bool()),
                         nome_each_wait_and_start);

class ImportEndedOtherwise : public GroupWaitingAtAStart, public ::testing::WithParamInterface<size_t> {
  public:
    struct Command {
        const char* what;
        void (*run)(ImportEndedOtherwise&);
    };
    static const std::vector<Command>& commands() {
        static const std::vector<Command> c = {
            {"an example",
             [](ImportEndedOtherwise& t) {
                 t.modal.replies = {answer_no};
                 Form1->item("Contatori")->trigger();
                 ASSERT_EQ(esempio_in_corso, 1);
                 Form1->item("Chiudi1")->trigger();
                 ASSERT_EQ(esempio_in_corso, 0);
             }},
            {"Import, cancelled", [](ImportEndedOtherwise& t) { t.through_open_dialog("Import"); }},
        };
        return c;
    }
};

// Every other end of an import before its drop gives back the document it found too: an example
// opened (which plays) and closed, and Import chosen again and cancelled.
TEST_P(ImportEndedOtherwise, AnImportEndedOtherwiseGivesBackTheDocumentItFound) {
    const Command& c = commands()[GetParam()];
    circuit_zoomed_and_edited();
    import_a_circuit();
    c.run(*this);
    EXPECT_FALSE(posa_in_attesa());
    EXPECT_EQ(off_the_sheet(), std::vector<std::string>{});
    EXPECT_EQ(livello_zoom, zoom);
    EXPECT_EQ(save_as("after"), edited);
}

INSTANTIATE_TEST_SUITE_P(EachEnd, ImportEndedOtherwise,
                         ::testing::Range<size_t>(0, ImportEndedOtherwise::commands().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             return nome_di_test(ImportEndedOtherwise::commands()[i.param].what);
                         });

// An imported group waiting in the frame is no part of the document: a save (Save, Save As, Yes to
// New's question) writes the document the import found and the import goes on waiting; an undo or
// redo snapshot taken meanwhile leaves the group out, and Verify checks the drawing without it,
// ending the import as it ends a new element's placement. Whatever ends the import without its
// drop leaves the document as it was, so closing asks nothing; the drop changes it, and closing
// asks.
class ImportWaiting : public WaitingElement {
  protected:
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

    std::vector<int> verified;
    std::string before;
};

// a case, and whether New follows it
using CasoENuovo = std::tuple<size_t, bool>;

class WhileTheImportWaits : public ImportWaiting, public ::testing::WithParamInterface<CasoENuovo> {
  public:
    struct Case {
        const char* what;
        void (*run)(WhileTheImportWaits&); // while the import waits
        bool waits_after;                  // the import still waits after it
        bool changes;                      // the document is no longer the one the import found
        const char* writes = nullptr;      // the file the case writes itself: the document it found
        bool edited = false;               // the document holds an unsaved edit before the import
    };
    static const std::vector<Case>& cases() {
        static const std::vector<Case> c = {
            {"Save", [](WhileTheImportWaits&) { Form1->item("Save")->trigger(); }, true, false,
             "circuit.pn2"},
            {"Save As", [](WhileTheImportWaits& t) { t.save_as("during"); }, true, false, "during.pn2"},
            {"Yes to New's question",
             [](WhileTheImportWaits& t) {
                 t.modal.clear();
                 t.modal.replies = {answer_yes};
                 Form1->item("New")->trigger();
                 EXPECT_TRUE(t.asked());
             },
             false, true, "circuit.pn2", true},
            {"a zoom step, then Undo",
             [](WhileTheImportWaits&) {
                 Form1->item("Zoom_piu")->trigger();
                 Form1->item("Undo")->trigger();
             },
             false, false},
            {"a zoom step, Undo, then Redo",
             [](WhileTheImportWaits&) {
                 Form1->item("Zoom_piu")->trigger();
                 Form1->item("Undo")->trigger();
                 Form1->item("Redo")->trigger();
             },
             false, false},
            {"Verify", [](WhileTheImportWaits& t) { EXPECT_EQ(t.verify(), t.verified); }, false, false},
            {"Import, cancelled", [](WhileTheImportWaits& t) { t.through_open_dialog("Import"); }, false,
             false},
            {"Start and Stop",
             [](WhileTheImportWaits&) {
                 Form1->item("b_sim_menu")->trigger();
                 Form1->Timer1Timer();
                 Form1->item("b_sim_menu")->trigger();
             },
             false, false},
            // Another document takes the slots the group waited in: nothing of the import may stay
            // to leave them out of a save.
            {"Open of another document, its question answered No, then Save As, Start and Stop, Save As",
             [](WhileTheImportWaits& t) {
                 const std::string other = join_path(t.documents, "other.pn2");
                 write_file(other, read_file(std::string(QUORVANE_FIXTURES) + "/sim_relay_self_hold.pn2"));
                 t.modal.clear();
                 t.modal.replies = {answer_no};
                 t.through_open_dialog("Open", other);
                 EXPECT_TRUE(t.asked());
                 EXPECT_EQ(modo_importa, 0);
                 const std::string opened = document_text().text();
                 EXPECT_EQ(t.save_as("opened"), opened);
                 Form1->item("b_sim_menu")->trigger();
                 Form1->Timer1Timer();
                 Form1->item("b_sim_menu")->trigger();
                 EXPECT_EQ(t.save_as("run"), opened);
             },
             false, true, nullptr, true},
            {"the drop", [](WhileTheImportWaits&) { click_the_frame(); }, false, true},
            {"the drop, then Undo",
             [](WhileTheImportWaits&) {
                 click_the_frame();
                 Form1->item("Undo")->trigger();
             },
             false, false},
        };
        return c;
    }
};

// First what the document is then, as Save As writes it; then, afresh, whether closing asks.
TEST_P(WhileTheImportWaits, ItIsNoPartOfTheDocumentUntilItsDrop) {
    const auto [k, closing] = GetParam();
    const Case& c = cases()[k];
    ASSERT_NO_FATAL_FAILURE(import_into_the_circuit(c.edited));
    c.run(*this);
    EXPECT_EQ(posa_in_attesa(), c.waits_after);
    if (!c.waits_after) {
        EXPECT_EQ(off_the_sheet(), std::vector<std::string>{});
    }
    if (c.writes && !closing) {
        EXPECT_EQ(read_file(join_path(documents, c.writes)), before);
    }
    // A case that ends in New has left no document to look at.
    if (c.edited) return;
    if (closing) {
        modal.clear();
        modal.replies = {answer_cancel};
        Form1->item("New")->trigger();
        EXPECT_EQ(asked(), c.changes);
        return;
    }
    if (c.changes) {
        EXPECT_NE(save_as("after"), before);
    } else {
        EXPECT_EQ(save_as("after"), before);
    }
    EXPECT_EQ(posa_in_attesa(), c.waits_after);
    if (!c.waits_after) return;
    // The group still waits whole: its drop puts it on the sheet, as a drop with nothing before it
    // does.
    click_the_frame();
    EXPECT_FALSE(posa_in_attesa());
    const std::string after = document_text().text();
    restart();
    ASSERT_NO_FATAL_FAILURE(import_into_the_circuit(false));
    click_the_frame();
    const std::string dropped = document_text().text();
    ASSERT_NE(dropped, before);
    EXPECT_EQ(after, dropped);
}

// A case that ends in New is not followed by another.
std::vector<CasoENuovo> casi_e_nuovo() {
    std::vector<CasoENuovo> v;
    for (size_t k = 0; k < WhileTheImportWaits::cases().size(); ++k)
        for (const bool closing : {false, true})
            if (!closing || !WhileTheImportWaits::cases()[k].edited) v.emplace_back(k, closing);
    return v;
}

std::string nome_each_case(const ::testing::TestParamInfo<CasoENuovo>& i) {
    const auto [k, closing] = i.param;
    return nome_di_test(std::string(WhileTheImportWaits::cases()[k].what) + (closing ? "_then_New" : ""));
}

INSTANTIATE_TEST_SUITE_P(EachCase, WhileTheImportWaits, ::testing::ValuesIn(casi_e_nuovo()), nome_each_case);

// Save Selection leaves the waiting group out too, though it is selected: it writes what it writes
// with nothing selected, and the group still waits.
TEST_F(ImportWaiting, SaveSelectionLeavesTheWaitingGroupOut) {
    write_file(circuit(), read_file(std::string(QUORVANE_FIXTURES) + "/sim_latch_wired.pn2"));
    through_open_dialog("Open", circuit());
    const std::string nothing = save_as("nothing", "SaveSelection");
    through_open_dialog("Import", std::string(QUORVANE_FIXTURES) + "/sim_double_acting.pn2");
    ASSERT_TRUE(posa_in_attesa());
    EXPECT_EQ(save_as("waiting", "SaveSelection"), nothing);
    EXPECT_TRUE(posa_in_attesa());
}

// Zoom All, which selects everything for its own work, leaves what waits in the frame as it was:
// a pending copy still copies, and a new element is put down selected, as without it.
TEST_F(WaitingElement, ZoomAllLeavesWhatWaitsInTheFrame) {
    saved_plan_with_a_cylinder();
    cilindri[1].set_selezionato(1);
    Form1->item("Copy")->trigger();
    Form1->item("ZoomAll")->trigger();
    ASSERT_TRUE(posa_in_attesa());
    click_the_frame(60, 40);
    EXPECT_EQ(cylinders_in_use(), 2);

    restart();
    modal.on_form = cylinder_named("B");
    Form1->item("Cylinder")->trigger();
    modal.on_form = nullptr;
    Form1->item("ZoomAll")->trigger();
    ASSERT_EQ(nuovo_cilindro_in_attesa, 1);
    put_down();
    EXPECT_EQ(cylinders_in_use(), 1);
    EXPECT_EQ(cilindri[1].get_selezionato(), 1);
}

} // namespace
