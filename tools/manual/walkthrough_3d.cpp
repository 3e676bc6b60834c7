// The walk of the manual of the work cell: the first work cell, on the first circuit's document,
// and where its places lie on the plan.
#include "walkthrough.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QSlider>

#include <cmath>
#include <functional>
#include <set>

#include "app/main_window.h"
#include "app/open_dialog.h"
#include "device_press.h"
#include "model/store.h"
#include "platform/forms/file_controls.h"
#include "platform/paths.h"
#include "sheet/globals.h"
#include "sheet_builder.h"
#include "ticks.h"
#include "walk_steps.h"

using namespace walking;

namespace {

// The plan of the cell in the view from above, at its first 3D zoom: the cell's origin lies at
// (250, 324) of the paint box, and the grid's squares, the cell's modules, are 56 pixels wide
// with their sides at x = 56 i and y = 24 + 56 j.
constexpr int module = 56;
constexpr QPoint plan_origin{250, 324};

// The square of the view under a point of the plan.
Square square_at(double x, double y) {
    const QPoint p = QPoint(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))) + plan_origin;
    return {p.x() / module, (p.y() - scarto_verticale) / module};
}

// The squares a body covers on the plan: its top corners P10 (least x and y) and P12.
SquareSpan span_of_body(int corpo) {
    if (corpo < 1 || corpo >= max_cilindri_3d) return {};
    const cilindro3D& c = cilindri_3d[static_cast<size_t>(corpo)];
    const punto a = c.get_vertice(10), b = c.get_vertice(12);
    return {square_at(a.get_x(), a.get_y()), square_at(b.get_x() - 1, b.get_y() - 1)};
}

// The paint-box pixel where the status bar of the 3D view reads X and Y: eight pixels a unit
// across; down, eight a unit from the paint box's top, three units less.
QPoint plan_pixel(Place at) {
    return {at.column * 8, (at.row + 3) * 8 + scarto_verticale};
}

// A click in the 3D view where the status bar reads `at`.
void click_plan(Place at, const std::string& step) {
    click_pixel(plan_pixel(at), at, step);
}

void lands_on(const std::string& step, SquareSpan got, SquareSpan promised) {
    if (got == promised) return;
    const auto shown = [](SquareSpan s) {
        return std::to_string(s.from.column) + "," + std::to_string(s.from.row) + " to " +
               std::to_string(s.to.column) + "," + std::to_string(s.to.row);
    };
    throw WalkError(step + ": landed on the squares " + shown(got) + ", not on " + shown(promised));
}

// A device of the cell: its dialog filled as the chapter says, its OK, then the click on the plan
// where the status bar reads `at`; it lands on the squares the chapter promises.
void cell_device(Walk& w, const char* item, const std::string& step,
                 const std::function<void(QDialog*)>& fill, const std::string& name, Place at,
                 SquareSpan promised) {
    w.dialog(item, step, fill);
    click_plan(at, step);
    lands_on(step, squares_of(name), promised);
}

// The n-th choice of a box whose choices show pictures instead of captions.
void choose_nth(QWidget* box, size_t n) {
    const auto choices = shown_in<QAbstractButton>(box);
    if (choices.size() <= n) throw WalkError("too few choices in " + box->objectName().toStdString());
    choices[n]->click();
}

} // namespace

Place status_bar_on_plan(Place at) {
    send_mouse(QEvent::MouseMove, plan_pixel(at), Qt::NoButton);
    return {number_shown(2), number_shown(3)};
}

SquareSpan squares_of(const std::string& device) {
    if (const int f = named_in(alimentatori, device))
        return span_of_body(alimentatori[static_cast<size_t>(f)].get_indice_corpo());
    if (const int u = named_in(scaricatori, device))
        return span_of_body(scaricatori[static_cast<size_t>(u)].get_indice_corpo());
    if (const int t = named_in(trasportatori_lineari, device))
        return span_of_body(trasportatori_lineari[static_cast<size_t>(t)].get_indice_corpo());
    return {};
}

std::vector<SquareSpan> pieces_in_cell() {
    std::vector<SquareSpan> p;
    for (size_t i = 1; i < pezzi.size(); ++i)
        if (!pezzi[i].get_nome().empty()) p.push_back(span_of_body(pezzi[i].get_indice_corpo()));
    return p;
}

void first_cell(WalkObserver& o, bool italian) {
    Walk w(o, italian);
    Sheet& f = w.sheet();

    // The first circuit, as its chapter saved it.
    w.dialog("Open", "cell-open", [&](QDialog* d) {
        auto* open = static_cast<TOpen_attrezzatura*>(d);
        open->DirectoryListBox1->set_folder(program_folder());
        open->FileListBox1->set_folder(program_folder());
        const QString name = w.t("first.pn2", "primo.pn2");
        const auto found = open->FileListBox1->findItems(name, Qt::MatchExactly);
        if (found.isEmpty()) throw WalkError("cell-open: no file " + name.toStdString() + " in the list");
        open->FileListBox1->setCurrentItem(found.front());
        open->FileListBox1Click();
    });
    w.step("cell-document-open");
    w.zoom_to(4);
    w.command("letterale");
    w.step("cell-opened");

    // The motor contact KM1, fed by a + pole on its upper terminal and a -- pole on its lower one.
    std::set<int> before = present(cilindri);
    w.dialog("menu_contatto_motore", "cell-motor-contact",
             [&](QDialog* d) { type(d, w.t("Name", "Nome"), "KM1"); });
    // It lands as a contact does, its upper terminal at the click.
    const int km1 = w.put_down(cilindri, before, {58, 12}, "motor contact");
    lands("motor contact", "its upper terminal", f.cylinder_port(km1, true), {58, 12});
    lands("motor contact", "its lower terminal", f.cylinder_port(km1, false), {58, 19});
    pole(w, true, f.cylinder_port(km1, true), "cell-plus");
    pole(w, false, f.cylinder_port(km1, false), "cell-minus");
    // The motor M1 that KM1 switches on.
    before = present(cilindri);
    w.dialog("menu_motore", "cell-motor", [&](QDialog* d) {
        type(d, w.t("Name", "Nome"), "M1");
        choose(d, w.t("Cabling", "Cablato"));
        type(d, w.t("Contact Name", "Nome Contatto"), "KM1");
        shown_in<QSlider>(group(d, w.t("Speed", "Velocità"))).at(0)->setValue(2);
    });
    w.put_down(cilindri, before, {72, 12}, "motor");
    w.step("cell-motor-placed");

    // The plan, with its grid; the line of four squares, left to right: the feeder F1, pushed by
    // A, the belt L1 of two modules, run by M1, and the unloading station U1.
    w.command("Vistadallalto1");
    w.zoom_3d_to(3);
    if (griglia_3d_visibile == 0) w.command("griglia_3"); // the item reads Show Grid
    w.step("cell-plan");
    cell_device(w, "Alimentatore1", "cell-feeder",
                [&](QDialog* d) {
                    choose_nth(group(d, w.t("Orientation", "Orientamento")), 2);
                    type(d, w.t("Name", "Nome"), "F1");
                    type(d, w.t("Actuator", "Attuatore"), "A");
                },
                "F1", {66, 32}, {{9, 5}, {9, 5}});
    cell_device(w, "trasportatoreLineare1", "cell-conveyor",
                [&](QDialog* d) {
                    type(d, w.t("Name", "Nome"), "L1");
                    type(d, w.t("Length", "Lunghezza"), "2");
                    type(d, w.t("Actuator", "Attuatore"), "M1");
                },
                "L1", {77, 32}, {{10, 5}, {11, 5}});
    cell_device(w, "Scarico1", "cell-station", [&](QDialog* d) { type(d, w.t("Name", "Nome"), "U1"); }, "U1",
                {87, 32}, {{12, 5}, {12, 5}});
    w.step("cell-placed");

    // The button on the 3D screen that works the lever of V1.
    w.dialog("Pulsante1", "cell-button", [&](QDialog* d) {
        choose(d, w.t("Pneumatic", "Pneumatico"));
        type(d, w.t("Select a Button or a Lever", "Seleziona un Pulsante o una Leva"), "V1");
    });
    click_plan({70, 50}, "cell-button");
    w.step("cell-button-placed");

    // The run, in perspective and without the grid. The button's lever, clicked, throws the
    // lever of V1 as a click on the sheet does: A goes out and, at the end of its stroke, F1
    // pushes a piece onto the belt, which carries it into U1. Clicked again, A comes back and F1
    // pushes a second piece.
    w.command("griglia_3");
    w.command("Vista3D1");
    w.command("Zoom1");
    w.command("b_sim_menu");
    tick(10);
    w.step("cell-ready");
    const auto piece_through = [&](const std::string& pushed, const std::string& carried,
                                   const std::string& taken) {
        w.click_lever_on_screen("V1", pushed);
        if (!tick_until([] { return !pieces_in_cell().empty(); }, 300))
            throw WalkError(pushed + ": no piece came out");
        w.step(pushed);
        if (!tick_until([] { return !pieces_in_cell().empty() && pieces_in_cell().front().to.column == 12; },
                        600))
            throw WalkError(carried + ": the piece did not reach the station");
        w.step(carried);
        if (!tick_until([] { return pieces_in_cell().empty(); }, 600))
            throw WalkError(taken + ": the piece stayed");
        w.step(taken);
    };
    piece_through("cell-pushed", "cell-running", "cell-taken");
    piece_through("cell-pushed-again", "cell-running-again", "cell-taken-again");
    w.command("b_sim_menu");
    tick(2);
    w.step("cell-stopped");
    w.save_as("cell-save", "cell", "cella");
    w.step("cell-saved");
}
