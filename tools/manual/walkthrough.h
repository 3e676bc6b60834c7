#pragma once
// The walk-throughs of the manuals, step by step as their chapters give them: every element or
// device made through its menu command and its dialog, filled control by control through the
// captions the chapter names, put down with a click on the sheet or on the cell's plan, wired with
// the line commands and the mouse, then verified, run and operated with the mouse. The walk-through
// tests and the manual's pictures follow the same steps: an observer sees each dialog once it is
// filled and the sheet after each step, with what the program showed on the way.
#include <QColor>
#include <QRect>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/modal.h"

class QDialog;

// A step that could not be done as the chapter says: a caption missing, an element not made, a
// message where the chapter promises none.
struct WalkError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A place on the sheet as the chapters name it: its numbers on the upper and the left ruler.
struct Place {
    int column = 0, row = 0;
    bool operator==(const Place&) const = default;
};

// The lines a walk drew, by the names its chapter gives them ("out", "back" ...).
using WalkLines = std::map<std::string, int>;

class WalkObserver {
  public:
    virtual ~WalkObserver() = default;
    // A dialog filled as the chapter says, before its OK is clicked.
    virtual void dialog(const std::string& /*step*/, QDialog* /*d*/) {}
    // The sheet after a step, with the messages and questions the program showed since the step
    // before.
    virtual void step(const std::string& /*step*/, const std::vector<ModalRecord>& /*shown*/) {}
    // The lines drawn so far, by their names.
    WalkLines lines;
};

// The program must be started (start_program_for_examples) and speak the chapter's language.
// Each walk begins with File > New and goes on from the zoom, the symbols and the port numbers
// that the chapters before left, as a student does.
void first_pneumatic_circuit(WalkObserver& o, bool italian);
void first_relay_circuit(WalkObserver& o, bool italian);
void first_plc_program(WalkObserver& o, bool italian);
// The work cell of the cell's manual, on the first circuit's document: a motor for a belt, then a
// feeder pushed by the cylinder A, the belt and an unloading station placed end to end on the
// plan, a button on the 3D screen for the lever of V1, and a run in perspective until two pieces
// have gone through.
void first_cell(WalkObserver& o, bool italian);
// The PLC chapter followed with the output put before its lamp: named H1, as the chapter names
// it, or given only the address Q0.0. The observer sees "plc-output-before-lamp" with what the
// output's OK showed; given the address, the lamp, the second contact and the wires follow, then
// Verify Circuit ("plc-merker-verified") and Start Simulation ("plc-merker-start").
void plc_output_before_lamp(WalkObserver& o, bool italian, bool address_only);

// The chapters' rows read on the left ruler: its numbered rows (10, 20 ...) down the visible
// sheet whose number a panel or another part of the window hides.
std::vector<int> hidden_ruler_numbers();
// The pneumatic panel, the one over the left ruler, dragged by its handle to the right edge of
// the window, below the Screen View box, as the chapters suggest to read the rows.
void pneumatic_panel_to_right_edge();

// The slot of the element of that name in one of the element arrays; 0 when there is none.
template <typename Array> int named_in(const Array& a, const std::string& name) {
    for (size_t i = 1; i < a.size(); ++i)
        if (a[i].get_nome() == name) return static_cast<int>(i);
    return 0;
}

// What the student watches, read from the elements by name.
int rod_of(const std::string& cylinder); // 0 in .. 7 out
bool under_current(const std::string& coil_solenoid_or_motor_contact);
bool plc_lamp_lit(const std::string& lamp);
int seconds_shown(const std::string& timer); // the lower number a PLC timer shows
// The colour the sheet shows along the longest segment of a line.
QColor colour_of_line(int line);
// What the rulers measure of an element: its first and its last place, across and down.
struct Extent {
    Place from, to;
    bool operator==(const Extent&) const = default;
};
// The body of a cylinder, and the bar of a PLC program block: where a click on the sheet falls on
// it.
Extent body_of(const std::string& cylinder);
Extent bar_of(const std::string& block);
// A square of the grid of the cell's plan in the view from above (one module), counted from the
// view's left and upper edges, and the squares a device covers from its upper left to its lower
// right one.
struct Square {
    int column = 0, row = 0;
    bool operator==(const Square&) const = default;
};
struct SquareSpan {
    Square from, to;
    bool operator==(const SquareSpan&) const = default;
};
SquareSpan squares_of(const std::string& device); // a feeder, a linear conveyor or a station
// What the status bar shows as X and Y with the mouse pointer where, in the 3D view, it reads
// `at`: the way the cell's chapter names a place on the plan.
Place status_bar_on_plan(Place at);
// The squares of the workpieces in the cell, in their slots' order.
std::vector<SquareSpan> pieces_in_cell();
// Whether a click at the place operates the named manual device as it is drawn now.
bool operates(const std::string& device, Place at);
// The same between the rulers' numbers: a place given in fractions of a grid step.
bool operates(const std::string& device, double column, double row);
// Where a text drawn on the sheet stands (the first with those words), in the pixels that
// press_area measures a manual device in.
QRect text_on_sheet(const std::string& text);
// The places where a line turns, from its start to its end, by the rulers' numbers.
std::vector<Place> corners_of(int line);
// Whether the line command still waits for clicks, as after its menu item and until the right
// click that ends a line.
bool line_command_waiting();
// What the status bar shows as X and Y with the mouse pointer over a place of the sheet.
Place status_bar_at(Place at);
