#pragma once
// Draws an example circuit the way a user does: each element comes from the creator its dialog's
// OK calls and is put down by a click of the mouse on the sheet; lines and junctions are drawn
// with the line and junction commands and the mouse. Every step checks that it landed where it
// was meant to and that no message refused it, so a circuit that draws is the circuit described.
#include <stdexcept>
#include <string>
#include <vector>

#include "elements/actuators/cylinder_entries.h"
#include "elements/cell/device_entries.h"
#include "elements/cell/robot_entries.h"
#include "elements/logic/counter_apply.h"
#include "elements/logic/electric_apply.h"
#include "elements/logic/timer_apply.h"
#include "elements/plc/plc_apply.h"
#include "elements/properties/motor_apply.h"
#include "elements/valves/new_valve_apply.h"

class labella;

// A grid point.
struct P {
    int x = 0, y = 0;
    bool operator==(const P&) const = default;
};

// What the sheet refused, or a step that did not land where it was meant to.
struct ExampleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The command family a line or junction is drawn with.
enum class Net { pneumatic, electric, plc };

class Sheet {
  public:
    // An empty sheet in the symbol set "Europa" or "USA", or in the set in use ("").
    explicit Sheet(const std::string& regione);

    // --- elements: each returns the slot of the new element ---
    int cylinder(const VociNuovoCilindro& v, P at);
    int valve(const SceltaNuovaValvola& s, P at);
    int contact(const DatiContatto& d, P at);
    int coil(const DatiRele& d, P at);
    int solenoid(const DatiSolenoide& d, P at);
    int lamp(const DatiLampada& d, P at);
    int pole(bool piu, P at);
    // An air source; turned by the property editor when it is to point another way ("ori_cap":
    // hanging over its point, fed from below).
    int air(P at, const std::string& orientamento = "ori_nor");
    int gate(const std::string& tipo, const std::string& orientamento, P at);
    int memory(const std::string& tipo, const std::string& orientamento, P at);
    int sequencer(int moduli, const std::string& orientamento, P at);
    int timer(const dati_temporizzatore& d, P at);
    int counter(const dati_contatore& d, P at);
    int symbol(const std::string& tipo, const std::string& orientamento, P at);
    int text(const std::string& testo, P at, const std::string& colore = "Navy");
    int block(const std::string& nome, int larghezza, bool principale, P at);
    int call(const std::string& blocco, P at);
    int plc_button(const SceltaPulsante& s, P at);
    int plc_lamp(const SceltaLampada& s, P at);
    // A motor contact of the circuit, and the motor whose icon follows it and drives a conveyor.
    int motor_contact(const VociNuovoContattoMotore& v, P at);
    int motor(const VociNuovoMotore& v, P at);

    // --- the work cell, on its plan in the 3D view (pixels of the cell) ---
    // A cartesian robot with its fixed base's anchor corner at `at`; a cylindrical robot with its
    // base's centre at `at`. Each returns the robot's slot; the sheet is back in the circuit view.
    int cartesian_robot(const VociRobotCartesiano& v, P at);
    int cylindrical_robot(const VociRobotCilindrico& v, P at);
    // A feeder, an unloading station or a linear conveyor with its body's anchor corner (smallest
    // x, largest y on the plan) at `at`; a rotary conveyor with its table's centre at `at`. A
    // sensor of the entries names the circuit element it works (a roller valve, an electric or a
    // PLC contact), which the run binds by that name. Each returns the device's slot in its
    // array; the sheet is back in the circuit view. The plan takes devices in whole modules of
    // 56 pixels: anchor corners and table centres stand at x = 30 + 56 i, y = 36 + 56 j (a
    // cartesian robot's anchor too, a cylindrical robot's centre half a module further on both).
    int feeder(const VociAlimentatore& v, P at);
    int unloader(const VociScaricatore& v, P at);
    int conveyor(const VociTrasportatore& v, P at);

    // --- wiring ---
    // A line through the vertices; each segment is horizontal or vertical (repeated points and
    // points along a straight run are dropped).
    int line(Net n, const std::vector<P>& vertici);
    // A line from a to b: straight when they share a row or column, else across first
    // (`across_first`) or down first.
    int connect(Net n, P a, P b, bool across_first = true);
    // A line from a to b through the row y (or the column x) between them.
    int via_row(Net n, P a, P b, int y) { return line(n, {a, {a.x, y}, {b.x, y}, b}); }
    int via_column(Net n, P a, P b, int x) { return line(n, {a, {x, a.y}, {x, b.y}, b}); }
    int junction(Net n, P at);
    // Drags a label with the mouse so that it stands at `at`: a timer coil's time label, a valve's
    // or a contact's name label, a logic element's label.
    void move_time_label(int coil, P at);
    void move_name_label(int valve, P at);
    void move_logic_label(int logic, P at);
    P name_label(int valve) const; // where a valve's or a contact's name label stands

    // --- ports and terminals, grid units ---
    P cylinder_port(int i, bool positive) const; // an electric symbol's first and second terminal
    P out1(int valve) const;                     // first working port (a contact's far terminal)
    P out2(int valve) const;
    P supply(int valve) const; // supply port (a contact's reference terminal)
    P pilot(int valve, bool left) const;
    P logic_out(int i) const;
    P logic_in(int i, int n) const; // first or second input
    P memory_in(int i, bool left) const;
    P memory_out(int i, int n) const;
    P memory_supply(int i) const;
    P timer_in(int i) const; // the command input of a pneumatic timer
    P logic_supply(int i) const;
    P logic_reset(int i) const;
    P symbol_port(int i, int n) const;
    // A sequencer's supply, emergency and starter inputs, and the output and input of step k.
    P sequencer_supply(int i) const;
    P sequencer_emergency(int i) const;
    P sequencer_starter(int i) const;
    P step_out(int i, int k) const;
    P step_in(int i, int k) const;
    P block_pole(int block, bool piu) const;
    P source(int i) const;
    // The lowest row that a line, a source, a logic element or a PLC push-button or lamp of the
    // drawing reaches.
    int lowest_row() const;

    // Writes the document where the save dialog would (the document takes that name).
    void save(const std::string& percorso);
    // Opens the saved document as File > Open opens it and saves it again: what opening it adds
    // (the parts of a cylindrical robot take their names from the robot's) is then in the file,
    // and the file opened with File > Open and saved, or opened as an example, stays as it is.
    void save_as_opened(const std::string& percorso);

  private:
    // `at` and what `where` answers are in units of `unit` pixels of the paint box.
    template <typename Make, typename Where>
    int place(Make make, Where where, P at, int unit, const char* what);
    // A cell device, made in the 3D view and placed by `where` (pixels of the cell).
    template <typename Make, typename Where>
    int place_on_plan(Make make, Where where, P at, const char* what);
    void check(const char* what) const;
    void drag_label(const labella& l, P at, const char* what);
    void click(int X, int Y, bool right = false) const;
    void move(int X, int Y) const;
    void command(const char* item) const;
};

// Before the application object: the offscreen platform and the C locale, whatever the caller's.
void set_up_offscreen_process();

// Starts the program's forms in a scratch program folder holding the shipped catalogues and
// settings of `data` (the repository's data folder), with the program's services installed and
// the C locale for numbers; every dialog the drawing would show is recorded instead, and a
// message fails the step that caused it.
void start_program_for_examples(const std::string& data);
void close_program_for_examples();
// Starts the program again in the same program folder, as the next start does: it reads the
// settings the run before wrote.
void restart_program_for_examples();
