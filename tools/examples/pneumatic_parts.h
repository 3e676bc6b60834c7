#pragma once
// The pieces the pneumatic examples and the pneumatic circuits of the work cells are drawn from.
#include <string>

#include "sheet_builder.h"

constexpr Net PN = Net::pneumatic;
constexpr int cylinder_row = 8; // cylinders stand on this row, their valves below them
constexpr int valve_row = 26;

VociNuovoCilindro cylinder(const std::string& nome, const std::string& a0, const std::string& a1,
                           bool semplice, int velocita = 5);
// A pneumatic valve of 3 or 5 ways with its left and right actuation.
SceltaNuovaValvola valve(const std::string& nome, int vie, const std::string& sinistro,
                         const std::string& destro);
// An air source `below` steps under port p, piped to it (on the port itself for 0).
void air_below(Sheet& f, P p, int below = 3);
// A valve with its air source under its supply port.
int fed_valve(Sheet& f, const SceltaNuovaValvola& s, P at);
// A valve fed by the line that ends on its supply port (a valve in series).
int valve_fed_by(Sheet& f, const SceltaNuovaValvola& s, P at, P from);
// A pressure gauge above port p: it shows when the line carries air.
void gauge(Sheet& f, P p, int above = 3);
// A roller valve of a limit switch at `at`, fed from below, with a gauge that shows it operated.
int roller_with_gauge(Sheet& f, const std::string& nome, P at);
// How far apart two roller valves stand side by side: operated, a valve's body slides a square
// towards the next one, and its spring still keeps a gap from the next one's roller.
constexpr int roller_pitch = 18;

// A 5/2 valve standing under a cylinder: its working ports piped up to the cylinder's ports, clear
// of the valve's name over it, and the valve fed from a source below.
void pipe_to_cylinder(Sheet& f, int valve, int cylinder);

struct Drive {
    int cylinder = 0, valve = 0;
};
// A double-acting cylinder at column x with its 5/2 valve below it, piped and fed.
Drive double_acting(Sheet& f, const VociNuovoCilindro& c, const SceltaNuovaValvola& v, int x);
// A single-acting cylinder at column x with its 3/2 valve below it.
Drive single_acting(Sheet& f, const VociNuovoCilindro& c, const SceltaNuovaValvola& v, int x);
// A signal from port `from` up its own column to row `row`, across, and up or down to `to`.
void signal(Sheet& f, P from, P to, int row);
// What to do and what to watch, in English and in Italian, under the drawing.
void texts(Sheet& f, const std::string& english, const std::string& italiano);
// A pneumatic timer with its supply source; the orientation "sop" points its output up. It shows
// its name when `named`.
int timer(Sheet& f, const std::string& tipo, const std::string& nome, int secondi, P at, bool named = false);

// The automatic cycle A+ B+ C+ A- B- C- of three cylinders that drive a robot's axes: each
// movement started by the limit switch of the one before, the first by c0, so the cycle starts
// with the run and goes on by itself. No two signals on one valve clash.
void three_axis_cycle(Sheet& f, const char* a, const char* b, const char* c);
// The robots of the robot cells: R1, blue, the jaws on G; the cartesian robot's column on Z and
// arm on Y, the cylindrical robot's base on B and upright on H.
VociRobotCartesiano cartesian_robot();
VociRobotCilindrico cylindrical_robot();
