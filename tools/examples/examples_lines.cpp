// The work cells of the "Demo 3D" menu that carry workpieces along a line of devices: feeder,
// conveyors, robot and station. Each conveyor is driven by a motor whose contact stands in the
// relay circuit; the feeder and the robot's axes are cylinders with solenoid valves.
#include "cell_parts.h"
#include "electric_parts.h"
#include "examples.h"
#include "ladder.h"
#include "pneumatic_parts.h"

namespace {

constexpr Net EL = Net::electric;

// A motor whose icon follows the motor contact `contatto`; a conveyor names the motor as its
// actuator. Speed 4 lets a belt carry a piece a module in about a second.
VociNuovoMotore motor_entries(const std::string& nome, const std::string& contatto) {
    VociNuovoMotore v;
    v.nome = nome;
    v.contatto = contatto;
    v.etichetta_nome = true;
    v.velocita = 4;
    return v;
}

Part limit(const std::string& name) {
    return no(name, "_finecorsa");
}

// The ladder of the relay circuits, under the cylinders: the feeder's pusher F goes out and back
// by itself on its own limit switches, and so makes a piece at each end of its stroke.
Ladder feeder_ladder(Sheet& f) {
    solenoid_cylinder(f, {40, 8}, "V1", electric_cylinder("F", "f0", "f1"), "Y1", "Y2");
    Ladder d(f, EL, true, {36, 44}, 42, 12);
    d.rung().then(limit("f0")).then(solenoid("Y1")).end();
    d.rung().then(limit("f1")).then(solenoid("Y2")).end();
    return d;
}

// Working isle: the feeder A1 pushes pieces onto the belt T1, which stops when its sensor s1 sees
// one under the open jaws of the cylindrical robot R1. R1 waits up (H out); it comes down (H-),
// grips (G+: the piece leaves the sensor), lifts (H+), turns a quarter (B+), lets go over the belt
// T2 (G-), which carries the piece into the station U1, and turns back (B-). The relay K1 holds
// the sensor's state for the belt and the robot.
void working_isle(Sheet& f) {
    Ladder d = feeder_ladder(f);
    solenoid_cylinder(f, {76, 8}, "V2", electric_cylinder("H", "h0", "h1"), "Y3", "Y4");
    solenoid_cylinder(f, {112, 8}, "V3", electric_cylinder("G", "g0", "g1"), "Y5", "Y6");
    solenoid_cylinder(f, {148, 8}, "V4", electric_cylinder("B", "b0", "b1"), "Y7", "Y8");
    d.rung().then(no("s1", "_sensore")).then(coil("K1")).end();
    d.rung().then(nc("K1")).then(motor("KM1")).end();
    d.rung().then(motor("KM2")).end();
    d.rung().then(limit("h0")).then(nc("K1")).then(solenoid("Y3")).end();
    d.rung().then(no("K1")).then(limit("b0")).then(limit("g0")).then(solenoid("Y4")).end();
    d.rung().then(limit("h0")).then(no("K1")).then(solenoid("Y5")).end();
    d.rung().then(limit("b1")).then(solenoid("Y6")).end();
    d.rung().then(limit("h1")).then(limit("g1")).then(solenoid("Y7")).end();
    d.rung().then(limit("h1")).then(limit("g0")).then(solenoid("Y8")).end();
    d.finish();
    f.motor(motor_entries("M1", "KM1"), {180, 20});
    f.motor(motor_entries("M2", "KM2"), {180, 34});
    electric_texts(
        f,
        "The feeder A1 pushes pieces onto the belt T1. T1 stops when its sensor s1 finds one under "
        "the robot R1. R1 grips it and lifts it. It turns and lays it on the belt T2. T2 carries it "
        "to the station U1.",
        "L'alimentatore A1 spinge i pezzi sul nastro T1. T1 si ferma quando il sensore s1 ne vede "
        "uno sotto il robot R1. R1 lo afferra e lo solleva. Ruota e lo posa sul nastro T2. T2 lo "
        "porta alla stazione U1.");
    // The jaws stand at the first module of T1 and close across it: the pieces lie across the belt,
    // and the first one the sensor sees stands centred between them.
    f.cylindrical_robot(cylindrical_robot(), {226, 288});
    f.conveyor(linear_conveyor_entries("T1", "M1", 3, true, false, contact_sensor("s1"), 1), {310, 316});
    VociAlimentatore a = feeder_entries("A1", "F", "sinistra");
    a.pezzo_orizzo = false;
    f.feeder(a, {478, 316});
    // A quarter turn clockwise brings the jaws over T2.
    f.conveyor(linear_conveyor_entries("T2", "M2", 2, false, true), {198, 484});
    f.unloader(unloader_entries("U1"), {198, 540});
}

// Transfer line: the feeder A1 pushes a piece at each end of F's stroke; the belt T1 carries it to
// the rotary table R1, which turns it a quarter onto the belt T2, which carries it into the
// station U1. The three motors run all the time.
void transfer_line(Sheet& f) {
    Ladder d = feeder_ladder(f);
    d.rung().then(motor("KM1")).end();
    d.rung().then(motor("KM2")).end();
    d.rung().then(motor("KM3")).end();
    d.finish();
    f.motor(motor_entries("M1", "KM1"), {72, 8});
    f.motor(motor_entries("M2", "KM2"), {87, 8});
    f.motor(motor_entries("M3", "KM3"), {102, 8});
    electric_texts(f,
                   "The feeder A1 pushes a piece at each stroke of F. The belt T1 carries it to the rotary "
                   "table R1. R1 turns it a quarter onto the belt T2. T2 carries it into the station U1.",
                   "L'alimentatore A1 spinge un pezzo a ogni corsa di F. Il nastro T1 lo porta alla tavola "
                   "rotante R1. R1 lo gira di un quarto sul nastro T2. T2 lo porta nella stazione U1.");
    // The pieces lie along T1; the table turns them to lie along T2.
    VociAlimentatore a = feeder_entries("A1", "F", "destra");
    a.pezzo_orizzo = true;
    f.feeder(a, {198, 260});
    f.conveyor(linear_conveyor_entries("T1", "M1", 3), {254, 260});
    // Its table's centre on the far corner of T1's end, turning clockwise from T1 onto T2.
    f.conveyor(rotary_conveyor_entries("R1", "M2", "B"), {422, 260});
    f.conveyor(linear_conveyor_entries("T2", "M3", 3, false, true), {422, 428});
    f.unloader(unloader_entries("U1"), {422, 484});
}

} // namespace

void line_cells(std::vector<Example>& e) {
    e.push_back({"5.pn2", "Europa", working_isle, true});
    e.push_back({"6.pn2", "Europa", transfer_line, true});
}
