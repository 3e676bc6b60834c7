// The walks of the manual of circuits: the first pneumatic circuit, the first relay circuit and
// the first PLC program, and what the student watches on the sheet.
#include "walkthrough.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>

#include "app/main_window.h"
#include "device_press.h"
#include "drawing/redraw.h"
#include "editor/hit_tests.h"
#include "editor/picking_records.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "sheet/globals.h"
#include "sheet_builder.h"
#include "ticks.h"
#include "walk_steps.h"

using namespace walking;

// --- what the student watches ---

bool plc_lamp_lit(const std::string& name) {
    for (const lampada& l : lampade)
        if (l.get_presente() == 1 && l.get_nome() == name) return l.get_accesa() == 1;
    return false;
}

int seconds_shown(const std::string& name) {
    for (const logico& l : logici)
        if (l.get_presente() == 1 && l.get_nome() == name) return l.get_ritardo_residuo();
    return -1;
}

QColor colour_of_line(int l) {
    ridisegna_circuito();
    Form1->image_canvas.end_paint();
    // The middle of the line's longest segment, away from the labels beside its ends.
    const tracciato& t = tracciati[static_cast<size_t>(l)];
    int x = 0, y = 0, longest = -1;
    for (int k = 1; k < t.get_numero_vertici(); ++k) {
        const int length = std::abs(t.get_x(k + 1) - t.get_x(k)) + std::abs(t.get_y(k + 1) - t.get_y(k));
        if (length <= longest) continue;
        longest = length;
        x = (pixel_x(t.get_x(k)) + pixel_x(t.get_x(k + 1))) / 2;
        // The sheet's picture holds the ruler's strip too: its rows start at its top.
        y = (t.get_y(k) + t.get_y(k + 1)) * passo_griglia / 2 - scostamento_y;
    }
    const QImage& image = Form1->Image1;
    // A line is a pixel or two wide: the colour it shows near its middle.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (!image.rect().contains(p)) continue;
            const QColor c = image.pixelColor(p);
            if (c == colore_carica || c == colore_scarica) return c;
        }
    return image.rect().contains(x, y) ? image.pixelColor(x, y) : QColor();
}

std::vector<Place> corners_of(int l) {
    // A line keeps its vertices in the rulers' numbers.
    const tracciato& t = tracciati[static_cast<size_t>(l)];
    std::vector<Place> corners;
    for (int k = 2; k < t.get_numero_vertici(); ++k)
        corners.push_back({t.get_x(k), t.get_y(k)});
    return corners;
}

bool line_command_waiting() {
    return comando_linea_attivo == 1;
}

namespace {

// The places from `from` to `to` at whose pixel of the sheet `falls_on` holds, as the rulers
// measure them. The hit tests take the sheet's pixels: the paint box's and the scroll offsets.
Extent places_hit(Place from, Place to, const std::function<bool(QPoint)>& falls_on) {
    Extent e{{1 << 20, 1 << 20}, {-1, -1}};
    for (int column = from.column; column <= to.column; ++column)
        for (int row = std::max(0, from.row); row <= to.row; ++row) {
            if (!falls_on(pixel({column, row}) + QPoint(scostamento_x, scostamento_y))) continue;
            e.from = {std::min(e.from.column, column), std::min(e.from.row, row)};
            e.to = {std::max(e.to.column, column), std::max(e.to.row, row)};
        }
    return e;
}

} // namespace

Extent body_of(const std::string& name) {
    for (size_t i = 1; i < cilindri.size(); ++i) {
        const cilindro& c = cilindri[i];
        if (c.get_nome() != name) continue;
        // The cylinder keeps its place in the rulers' numbers; its body lies around it.
        return places_hit({c.get_x() - 20, c.get_y() - 10}, {c.get_x() + 20, c.get_y() + 20},
                          [i](QPoint q) { return clic_su_cilindro(static_cast<int>(i), q.x(), q.y()) != 0; });
    }
    return {};
}

Extent bar_of(const std::string& name) {
    for (size_t i = 1; i < programmi.size(); ++i) {
        const programma& p = programmi[i];
        if (p.get_presente() != 1 || p.get_nome() != name) continue;
        // The block keeps the left end of its bar in the rulers' numbers; seven grid steps of
        // bar for each element of its width.
        const int length = 7 * p.get_larghezza();
        return places_hit(
            {p.get_x() - 5, p.get_y() - 10}, {p.get_x() + length + 5, p.get_y() + 10},
            [i](QPoint q) { return clic_su_programma(static_cast<int>(i), q.x(), q.y()) != 0; });
    }
    return {};
}

bool operates(const std::string& device, Place at) {
    return press_operates(device, pixel(at));
}

bool operates(const std::string& device, double column, double row) {
    const double g = passo_griglia;
    return press_operates(device,
                          {static_cast<int>(std::lround(column * g)) - scostamento_x,
                           static_cast<int>(std::lround(row * g)) + scarto_verticale - scostamento_y});
}

QRect text_on_sheet(const std::string& text) {
    Canvas recorded;
    recorded.set_recording(true);
    redraw_onto(recorded);
    for (const CanvasOp& op : recorded.ops()) {
        if (op.kind != CanvasOp::text_out || op.text != text) continue;
        Canvas measure;
        measure.font = op.font;
        // A press at the paint box's (X, Y) reaches the picture's (X, Y - scarto_verticale).
        const QPoint corner = op.points.at(0) + QPoint(0, scarto_verticale);
        return {corner, QSize(measure.text_width(text), measure.text_height(text))};
    }
    return {};
}

Place status_bar_at(Place at) {
    send_mouse(QEvent::MouseMove, pixel(at), Qt::NoButton);
    return {number_shown(2), number_shown(3)};
}

std::vector<int> hidden_ruler_numbers() {
    // A row's number stands at the left edge, centred on the row, from 7 pixels in; the visible
    // sheet ends at the horizontal scroll bar.
    QWidget* box = Form1->PaintBox1;
    const int bottom = Form1->ScrollBar_or->mapTo(Form1, QPoint(0, 0)).y();
    std::vector<int> hidden;
    for (int row = 10; box->mapTo(Form1, QPoint(0, pixel_y(row))).y() < bottom; row += 10)
        for (const int x : {9, 13, 17})
            if (QWidget* top = Form1->childAt(box->mapTo(Form1, QPoint(x, pixel_y(row))));
                top != box && !box->isAncestorOf(top)) {
                hidden.push_back(row);
                break;
            }
    return hidden;
}

void pneumatic_panel_to_right_edge() {
    // The handle's grip, left of its two boxes; the handle keeps where it was gripped under the
    // pointer, and the window keeps the panel inside its edges.
    QWidget* grip = Form1->immagine_manico;
    const QPoint at(5, 18);
    QWidget* view_box = Form1->disposizioni;
    const QPoint to(Form1->width(), view_box->mapTo(Form1, QPoint(0, view_box->height())).y() + 20);
    const QPoint by = to - grip->mapTo(Form1, at);
    const auto send = [grip](QEvent::Type t, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(t, QPointF(p), grip->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
        QApplication::sendEvent(grip, &e);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, at + by, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at + by, Qt::LeftButton, Qt::NoButton);
}

namespace {

// Both circuits start as the first chapter does, at zoom 3: the cylinder A with its limit switch
// names a0 and a1 at speed 5, and the 5/2 distribution valve V1 below it, whose controls the
// caller chooses. The zoom goes up one level for the air and the lines.
struct Pneumatic {
    int cylinder, valve;
};
// The valve's squares are four grid steps wide.
constexpr int valve_square = 4;
constexpr Place cylinder_click{40, 9}, cylinder_left_port{35, 14}, cylinder_right_port{45, 14},
    valve_click{42, 27}, port_1{44, 32}, port_4{43, 26}, port_2{45, 26};
// Where the line from port 4 to the cylinder's left port turns: up from the port, across to the
// left, up again.
constexpr Place out_corners[] = {{43, 22}, {35, 22}};
// The lever of the first circuit's valve, at rest, on its stem.
constexpr Place lever_at_rest{36, 29};

Pneumatic cylinder_and_valve(Walk& w, const std::string& cylinder_step, const std::string& valve_step,
                             const std::function<void(QDialog*)>& controls) {
    w.zoom_to(3);
    std::set<int> before = present(cilindri);
    w.dialog("Cylinder", cylinder_step, [&](QDialog* d) {
        type(d, w.t("Cylinder Name", "Nome Cilindro"), "A");
        choose(d, w.t("Double Acting", "Doppio Effetto"));
        type(group(d, w.t("First Limit Switch", "Primo Finecorsa")), w.t("Name", "Nome"), "a0");
        type(group(d, w.t("Second Limit Switch", "Secondo Finecorsa")), w.t("Name", "Nome"), "a1");
        shown_in<QSlider>(group(d, w.t("Speed", "Velocità"))).at(0)->setValue(5);
    });
    const int c = w.put_down(cilindri, before, cylinder_click, "cylinder");
    lands("cylinder", "its left port", w.sheet().cylinder_port(c, true), cylinder_left_port);

    before = present(valvole);
    w.dialog("Valve", valve_step, [&](QDialog* d) {
        choose(d, w.t("Distribution", "Distribuzione"));
        choose(group(d, w.t("Ports", "Vie")), "5");
        choose(group(d, w.t("Positions", "Posizioni")), "2");
        type(d, w.t("Name", "Nome"), "V1");
        controls(d);
    });
    const int v = w.put_down(valvole, before, valve_click, "valve");
    lands("valve", "its port 1", w.sheet().supply(v), port_1);
    return {c, v};
}

// The air source on port 1: its point lands where the click is.
void air_on_port_1(Walk& w) {
    const std::set<int> before = present(sorgenti);
    w.command("Palla");
    const int s = w.put_down(sorgenti, before, port_1, "air source");
    lands("air source", "its point", w.sheet().source(s), port_1);
}

// The line from port 4 through its two corners to the cylinder's left port, which pushes the rod
// out.
int line_out(Walk& w, Pneumatic p) {
    Sheet& f = w.sheet();
    lands("line out", "port 4", f.out1(p.valve), port_4);
    return f.line(Net::pneumatic, {grid_of(port_4), grid_of(out_corners[0]), grid_of(out_corners[1]),
                                   grid_of(cylinder_left_port)});
}

// The line from port 2 straight up to the cylinder's right port, right above it.
int line_back(Walk& w, Pneumatic p) {
    Sheet& f = w.sheet();
    lands("line back", "port 2", f.out2(p.valve), port_2);
    lands("line back", "the right port", f.cylinder_port(p.cylinder, false), cylinder_right_port);
    return f.line(Net::pneumatic, {grid_of(port_2), grid_of(cylinder_right_port)});
}

} // namespace

// --- the first pneumatic circuit ---

void first_pneumatic_circuit(WalkObserver& o, bool italian) {
    Walk w(o, italian);
    WalkLines& lines = o.lines;

    // Steps 1 and 2: the cylinder and the valve.
    const Pneumatic p = cylinder_and_valve(w, "first-cylinder", "first-valve", [&](QDialog* d) {
        const QString lever = w.t("Lever", "Leva");
        choose(group(d, w.t("Left", "Sinistro")), lever);
        // The right column follows with a lever of its own and greys out its other choices.
        for (QAbstractButton* b : shown_in<QAbstractButton>(group(d, w.t("Right", "Destro"))))
            if (plain(b->text()) == lever ? !b->isChecked() : b->isEnabled())
                throw WalkError("the right column does not show the lever alone");
    });
    w.step("first-placed");

    // Step 3: the port numbers, the air and the lines, zoomed in.
    w.command("con_iso");
    w.zoom_in(4);
    w.step("first-iso");
    air_on_port_1(w);
    w.step("air placed");
    lines["out"] = line_out(w, p);
    w.verify("first-verify-message-522");
    w.step("first-verify");
    w.command("Ridis");
    w.step("redrawn");
    lines["back"] = line_back(w, p);
    w.step("first-connected");

    // Step 4: check and run. The lever, drawn on the valve's left end, moves with the valve one
    // square to the right when the valve switches, and back: the second click finds it there.
    w.verify("first-verify-message");
    w.step("verified");
    w.command("b_sim_menu");
    tick(10);
    w.step("first-ready");
    w.click_device_at("V1", lever_at_rest, "the lever");
    tick_until([] { return rod_of("A") == 7; });
    tick(3);
    w.step("first-running");
    w.click_device_at("V1", {lever_at_rest.column + valve_square, lever_at_rest.row}, "the lever again");
    tick_until([] { return rod_of("A") == 0; });
    tick(3);
    w.step("rod back");
    w.command("b_sim_menu");
    tick(2);
    w.step("stopped");

    // Saved as "first" ("primo"): the program adds ".pn2".
    w.save_as("first-save", "first", "primo");
    w.step("saved");
}

// --- the first relay circuit ---

namespace {

// A contact: its type ("Contact", "Button", "Limit Switch"), open or closed at rest, its name. It
// lands with its upper terminal at the click.
int contact(Walk& w, const QString& kind, bool open, const QString& name, Place at, const std::string& step) {
    const std::set<int> before = present(valvole);
    w.dialog("Contacts", step, [&](QDialog* d) {
        choose(d, kind);
        choose(d, open ? w.t("N.O.", "N.A.") : "N.C.");
        type(d, w.t("Name", "Nome"), name);
    });
    const int k = w.put_down(valvole, before, at, step);
    lands(step, "its upper terminal", w.sheet().supply(k), at);
    return k;
}

} // namespace

void first_relay_circuit(WalkObserver& o, bool italian) {
    Walk w(o, italian);
    WalkLines& lines = o.lines;
    Sheet& f = w.sheet();
    constexpr Net EL = Net::electric;

    // The cylinder and its solenoid valve, the air and the lines.
    const Pneumatic p = cylinder_and_valve(w, "relay-cylinder", "relay-valve", [&](QDialog* d) {
        choose(group(d, w.t("Left", "Sinistro")), w.t("Electric", "Elettrico"));
        choose(group(d, w.t("Right", "Destro")), w.t("Spring", "Molla"));
        type(group(d, w.t("Left Control", "Azionamento Sinistro")), w.t("Name", "Nome"), "Y1");
    });
    w.zoom_in(4);
    air_on_port_1(w);
    lines["out"] = line_out(w, p);
    lines["back"] = line_back(w, p);
    w.step("relay-pneumatic");

    // The European symbols, contacts marked with letters.
    w.command("letterale");
    w.step("relay-symbols");

    // The first rung: S1 and a0 in series, K1 beside them, a1, the coil K1.
    const int s1 = contact(w, w.t("Button", "Pulsante"), true, "S1", {75, 11}, "relay-s1");
    const int a0 = contact(w, w.t("Limit Switch", "Finecorsa"), true, "a0", {75, 21}, "relay-a0");
    const int k1 = contact(w, w.t("Contact", "Contatto"), true, "K1", {85, 11}, "relay-k1");
    const int a1 = contact(w, w.t("Limit Switch", "Finecorsa"), false, "a1", {75, 33}, "relay-a1");
    // Their lower terminals, seven grid steps under the upper ones, where the wires start.
    lands("relay-s1", "its lower terminal", f.out1(s1), {75, 18});
    lands("relay-a0", "its lower terminal", f.out1(a0), {75, 28});
    lands("relay-a1", "its lower terminal", f.out1(a1), {75, 40});
    // A coil and a solenoid standing upright land as a contact does, their upper terminal at the click.
    std::set<int> before = present(cilindri);
    w.dialog("Coil", "relay-coil", [&](QDialog* d) {
        choose(d, w.t("Coil", "Relè"));
        type(d, w.t("Name", "Nome"), "K1");
    });
    const int coil = w.put_down(cilindri, before, {75, 43}, "coil");
    lands("coil", "its upper terminal", f.cylinder_port(coil, true), {75, 43});
    // The second rung: K1 feeds the solenoid Y1.
    const int k1b = contact(w, w.t("Contact", "Contatto"), true, "K1", {95, 11}, "relay-k1b");
    lands("relay-k1b", "its lower terminal", f.out1(k1b), {95, 18});
    before = present(cilindri);
    w.dialog("Solenoids", "relay-solenoid", [&](QDialog* d) {
        type(d, w.t("Name", "Nome"), "Y1");
        choose(d, "|");
    });
    const int y1 = w.put_down(cilindri, before, {95, 23}, "solenoid");
    lands("solenoid", "its upper terminal", f.cylinder_port(y1, true), {95, 23});
    // The poles: + on the upper terminal of S1 and of each K1 contact, - on the lower terminal of
    // the coil and of the solenoid.
    for (const int k : {s1, k1, k1b})
        pole(w, true, f.supply(k), "relay-plus");
    for (const int k : {coil, y1})
        pole(w, false, f.cylinder_port(k, false), "relay-minus");
    // The wires, Electric > Line chosen for each.
    f.line(EL, {f.out1(s1), f.supply(a0)});
    w.step("relay-wire");
    lines["a0-a1"] = f.line(EL, {f.out1(a0), f.supply(a1)});
    // The branch of the first K1 down to row 31 and across onto the line between a0 and a1,
    // joined to it there.
    constexpr Place k1_lower{85, 18}, branch_corner{85, 31}, branch_end{75, 31};
    lands("relay-branch", "the lower terminal of K1", f.out1(k1), k1_lower);
    lines["k1-branch"] = f.line(EL, {grid_of(k1_lower), grid_of(branch_corner), grid_of(branch_end)});
    f.junction(EL, grid_of(branch_end));
    f.line(EL, {f.out1(a1), f.cylinder_port(coil, true)});
    lines["k1-y1"] = f.line(EL, {f.out1(k1b), f.cylinder_port(y1, true)});
    w.step("relay-placed");
    w.verify("relay-verify-message");
    w.step("relay-verified");

    // The run: S1 pressed and released, K1 holds itself, A goes out and, at a1, back; S1 again
    // for a second cycle. S1 is pressed on its blade, half a grid step above its push rod.
    constexpr Place s1_at{74, 14};
    w.command("b_sim_menu");
    tick(10);
    w.step("relay-ready");
    w.press_device_at("S1", s1_at, "S1");
    tick(5);
    w.release();
    tick_until([] { return rod_of("A") >= 4; });
    w.step("relay-running");
    tick_until([] { return rod_of("A") == 7; });
    w.step("relay-out");
    tick_until([] { return rod_of("A") == 0; });
    tick(3);
    w.step("relay-back");
    w.press_device_at("S1", s1_at, "S1 again");
    tick(5);
    w.release();
    tick_until([] { return rod_of("A") >= 4; });
    w.step("relay-again");
    tick_until([] { return rod_of("A") == 0 && !under_current("K1"); });
    w.command("b_sim_menu");
    tick(2);
    w.step("relay-stopped");
    w.save_as("relay-save", "relay", "rele");
    w.step("relay-saved");
}

// --- the first PLC program ---

namespace {

// The program block, six elements wide, its bar centred across the click and running down from
// the click's row, its poles five rows below the click; the rung runs between the poles, 6 rows
// under them.
void plc_block(Walk& w) {
    w.zoom_to(3);
    const std::set<int> before = present(programmi);
    w.dialog("prog_princ", "plc-first-block", [&](QDialog* d) {
        type(d, w.t("Name", "Nome"), "Main");
        type(d, w.t("Width (N. components per Line: 3-10)", "Larghezza (N. Componenti per Linea: 3-10)"),
             "6");
    });
    const int block = w.put_down(programmi, before, {58, 7}, "block");
    lands("block", "its positive pole", w.sheet().block_pole(block, true), {37, 12});
    lands("block", "its negative pole", w.sheet().block_pole(block, false), {79, 12});
}

// The push-buttons of the panel, left of the block.
void plc_buttons(Walk& w) {
    const auto button = [&](const std::string& step, const char* name, const char* address, bool bistable,
                            Place at) {
        const std::set<int> before = present(pulsanti);
        w.dialog("pulsante_plc", step, [&](QDialog* d) {
            type(d, w.t("Name", "Nome"), name);
            type(d, w.t("Address", "Indirizzo"), address);
            choose(d, bistable ? w.t("Bistable", "Bistabile") : w.t("Monostable", "Monostabile"));
        });
        w.put_down(pulsanti, before, at, "push-button");
    };
    button("plc-first-button", "SB1", "I0.0", true, {27, 18});
    button("plc-first-button-2", "SB2", "I0.1", false, {27, 25});
}

// The lamp H1 on Q0.0, right of the block.
constexpr Place lamp_click{87, 18};
void plc_lamp(Walk& w) {
    const std::set<int> before = present(lampade);
    w.dialog("lampada_plc", "plc-first-lamp", [&](QDialog* d) {
        type(d, w.t("Name", "Nome"), "H1");
        type(d, w.t("Address", "Indirizzo"), "Q0.0");
        choose(d, w.t("Green", "Verde"));
    });
    w.put_down(lampade, before, lamp_click, "lamp");
}

// A contact by the name of its push-button: its left terminal lands three grid steps left of the
// click and one below it, its right terminal seven grid steps right of that.
int plc_input(Walk& w, const char* name, const std::string& step, Place click) {
    const std::set<int> before = present(valvole);
    w.dialog("input_plc", step, [&](QDialog* d) { type(d, w.t("Name", "Nome"), name); });
    const int in = w.put_down(valvole, before, click, "input");
    lands(step, "its left terminal", w.sheet().supply(in), {click.column - 3, click.row + 1});
    lands(step, "its right terminal", w.sheet().out1(in), {click.column + 4, click.row + 1});
    return in;
}

// The on-delay timer T1 of 3 seconds: its upper input three grid steps left of the click and one
// below it.
int plc_timer(Walk& w) {
    const std::set<int> before = present(logici);
    w.dialog("temporizzatore_plc", "plc-first-timer", [&](QDialog* d) {
        choose(d, w.t("ON Delay Timer", "Ritardo all'attivazione"));
        type(d, w.t("Name", "Nome"), "T1");
        type(d, w.t("Time Interval", "Intervallo di Tempo"), "3");
    });
    const int timer = w.put_down(logici, before, {55, 17}, "timer");
    lands("timer", "its input", w.sheet().logic_in(timer, 1), {52, 18});
    lands("timer", "its output", w.sheet().logic_out(timer), {59, 18});
    lands("timer", "its reset", w.sheet().logic_reset(timer), {52, 25});
    return timer;
}

// The output, waiting in its frame since its dialog (the coils in use before it in `before`), put
// down on the timer's output: its left terminal three grid steps left of the click and two below
// it, its right terminal seven grid steps right of that.
int plc_output_put_down(Walk& w, const std::set<int>& before) {
    const int out = w.put_down(cilindri, before, {62, 16}, "output");
    lands("output", "its left terminal", w.sheet().cylinder_port(out, true), {59, 18});
    lands("output", "its right terminal", w.sheet().cylinder_port(out, false), {66, 18});
    return out;
}

// The chapter up to its timer: the block, the push-buttons and, unless the output is to come
// before it, the lamp; then, zoomed in, the contact of SB1 and the timer.
void plc_up_to_the_timer(Walk& w, bool lamp) {
    plc_block(w);
    w.step("plc-block-placed");
    plc_buttons(w);
    if (lamp) plc_lamp(w);
    w.zoom_in(4);
    plc_input(w, "SB1", "plc-first-input", {44, 17});
    plc_timer(w);
}

// The four wires of the chapter by their places, PLC > Line chosen for each, and the junction
// where the second meets the rail.
void plc_wires(Walk& w, WalkLines& lines) {
    Sheet& f = w.sheet();
    constexpr Net PLC = Net::plc;
    const auto line = [&](std::initializer_list<Place> places) {
        std::vector<P> points;
        for (const Place& p : places)
            points.push_back(grid_of(p));
        return f.line(PLC, points);
    };
    lines["rail"] = line({{37, 12}, {37, 25}, {41, 25}});
    line({{37, 18}, {41, 18}});
    f.junction(PLC, grid_of({37, 18}));
    lines["sb1-t1"] = line({{48, 18}, {52, 18}});
    line({{48, 25}, {52, 25}});
    lines["output"] = line({{66, 18}, {79, 18}, {79, 12}});
}

} // namespace

void first_plc_program(WalkObserver& o, bool italian) {
    Walk w(o, italian);
    WalkLines& lines = o.lines;

    // The block, then the push-buttons and the lamp of the panel, left and right of it; the
    // rung: the contact SB1, the timer T1, the output H1 (its address found from the lamp); the
    // second rung: the contact SB2 on the timer's reset.
    plc_up_to_the_timer(w, true);
    const std::set<int> coils = present(cilindri);
    w.dialog("output_plc", "plc-first-output", [&](QDialog* d) { type(d, w.t("Name", "Nome"), "H1"); });
    plc_output_put_down(w, coils);
    plc_input(w, "SB2", "plc-first-input-2", {44, 24});
    w.step("plc-first-placed");
    plc_wires(w, lines);
    w.step("plc-first-wired");
    w.verify("plc-first-verify-message");
    w.step("plc-first-verified");

    // The run: SB1 switched on, T1 counts 3 seconds and lights H1; SB2 resets T1.
    w.command("b_sim_menu");
    tick(10);
    w.step("plc-first-ready");
    // SB1 is drawn mirrored while it is on: its knob, where it is clicked, moves to the right.
    // SB2 is pressed on its square and held a moment.
    constexpr Place sb1_off{26, 19}, sb1_on{31, 19}, sb2{26, 26};
    w.click_device_at("SB1", sb1_off, "SB1 on");
    tick(90);
    w.step("plc-first-counting");
    tick(60);
    w.step("plc-first-two-seconds");
    tick_until([] { return plc_lamp_lit("H1"); });
    tick(5);
    if (!in_view(pixel(lamp_click))) throw WalkError("the lamp H1 lies outside the window");
    w.step("plc-first-lit");
    w.click_device_at("SB1", sb1_on, "SB1 off");
    tick(10);
    w.step("plc-first-off");
    w.click_device_at("SB1", sb1_off, "SB1 on again");
    tick(120);
    w.step("plc-first-again");
    w.press_device_at("SB2", sb2, "SB2");
    tick(10);
    w.step("plc-first-reset");
    w.release();
    tick(250);
    w.step("plc-first-after-reset");
    w.click_device_at("SB1", sb1_on, "SB1 off after the reset");
    tick(10);
    w.click_device_at("SB1", sb1_off, "SB1 on after the reset");
    tick(250);
    w.step("plc-first-restarted");
    w.command("b_sim_menu");
    tick(2);
    w.step("plc-first-stopped");
    w.save_as("plc-first-save", "timer", "temporizzatore");
    w.step("plc-first-saved");
}

void plc_output_before_lamp(WalkObserver& o, bool italian, bool address_only) {
    Walk w(o, italian);
    plc_up_to_the_timer(w, false);
    const std::set<int> coils = present(cilindri);
    const std::vector<ModalRecord> shown =
        w.answers_to("output_plc", "plc-output-before-lamp", [&](QDialog* d) {
            if (address_only)
                type(d, w.t("Address", "Indirizzo"), "Q0.0");
            else
                type(d, w.t("Name", "Nome"), "H1");
        });
    w.step("plc-output-before-lamp", shown);
    if (!shown.empty()) return;
    plc_output_put_down(w, coils);
    plc_lamp(w);
    plc_input(w, "SB2", "plc-first-input-2", {44, 24});
    plc_wires(w, o.lines);
    w.verify("plc-merker-verify-message");
    w.step("plc-merker-verified");
    w.command("b_sim_menu");
    tick(10);
    w.step("plc-merker-start");
}
