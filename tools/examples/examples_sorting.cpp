// The work cells of a line of pieces: the faulty items indicator and the delays shifter.
#include "cell_parts.h"
#include "examples.h"
#include "pneumatic_parts.h"
#include "plc_parts.h"
#include "sheet_builder.h"

namespace {

// Delays shifter: the feeder F1 pushes a piece onto the belt L1 at each end of A's stroke; each
// stroke of B shifts the belt one module, each after a timer's delay that starts as A ends its
// stroke. Cycle: A+, T1, B+, A-, T2, B-.
void delays_cell(Sheet& f) {
    const Drive a = double_acting(f, cylinder("A", "a0", "a1", false, 8), valve("V1", 5, "PN", "PN"), 30);
    const Drive b = double_acting(f, cylinder("B", "b0", "b1", false, 6), valve("V2", 5, "PN", "PN"), 80);
    const P a_plus = f.pilot(a.valve, true), a_minus = f.pilot(a.valve, false);
    const P b_plus = f.pilot(b.valve, true), b_minus = f.pilot(b.valve, false);
    const int b0 = fed_valve(f, valve("b0", 3, "ROTELLA", "MOLLA"), {a_plus.x - 5, 46});
    f.connect(PN, f.out1(b0), a_plus);
    const int b1 = fed_valve(f, valve("b1", 3, "ROTELLA", "MOLLA"), {a_minus.x - 5, 46});
    f.connect(PN, f.out1(b1), a_minus);
    // Each timer starts as A reaches an end, and only then: an on-delay times a rising signal.
    const int t1 = timer(f, "ritardo_ins", "T1", 2, {b_plus.x - 1, 40}, true);
    f.connect(PN, f.logic_out(t1), b_plus, false);
    const int t2 = timer(f, "ritardo_ins", "T2", 2, {b_minus.x - 1, 40}, true);
    f.connect(PN, f.logic_out(t2), b_minus, false);
    // Each timer's name stands beside the line that leaves it, not on it.
    for (const int t : {t1, t2})
        f.move_logic_label(t, {f.logic_out(t).x + 2, f.logic_out(t).y});
    const int a1 = fed_valve(f, valve("a1", 3, "ROTELLA", "MOLLA"), {f.timer_in(t1).x - 5, 62});
    f.line(PN, {f.out1(a1), {f.out1(a1).x, 56}, {f.timer_in(t1).x, 56}, f.timer_in(t1)});
    const int a0 = fed_valve(f, valve("a0", 3, "ROTELLA", "MOLLA"), {f.timer_in(t2).x - 5, 62});
    f.line(PN, {f.out1(a0), {f.out1(a0).x, 56}, {f.timer_in(t2).x, 56}, f.timer_in(t2)});
    texts(
        f,
        "The feeder F1 pushes a piece at each stroke of A. Each stroke of B shifts the belt L1 a module. The "
        "timers T1 and T2 hold the line still 2 seconds in between.",
        "L'alimentatore F1 spinge un pezzo a ogni corsa di A. Ogni corsa di B fa avanzare il nastro L1 di un "
        "modulo. I temporizzatori T1 e T2 fermano la linea 2 secondi tra l'una e l'altra.");
    f.feeder(feeder_entries("F1", "A", "destra", "Red"), {198, 316});
    f.conveyor(linear_conveyor_entries("L1", "B", 4), {254, 316});
    f.unloader(unloader_entries("U1"), {478, 316});
}

// A PLC contact of the lamp H1's output: the lamp tells a faulty piece.
Part lit(bool na) {
    Part p = plc_parts::in("H1", na);
    p.address = "Q0.0";
    return p;
}

// Faulty items indicator: the feeder F1 (pusher A) pushes a piece down onto the belt L1 (driven
// by T) at each end of A's stroke while its mouth is free, and each stroke of T shifts the belt a
// module; the pieces come every other module. The cylindrical robot R1 (jaws G, column Z, base B)
// reaches over the belt's second module, where the sensor s1 sees each piece come. The counter C1
// stands in for a gauge: every third piece that comes is faulty. Its count sets the lamp H1, which
// holds the line while the robot turns the piece out into the reject station U2 and goes out as
// the robot lets the piece go; the good pieces go on into the station U1.
void faulty_cell(Sheet& f) {
    using namespace plc_parts;
    const char* names[] = {"A", "T", "G", "Z", "B"};
    for (int k = 0; k < 5; ++k)
        plc_cylinder(f, names[k], k, {30 + 28 * k, 16});
    Program m(f, "Main", true, 48, 10, 30);
    Program r(f, "Robot", false, 48, 10, 118);
    // The lamp beside the first rungs, in sight with the top of the sheet.
    lamp(f, "H1", "Q0.0", "rosso", m.row(0), 100);
    Part sensor = in("s1");
    sensor.address = "I0.0";
    P reset;
    Rung counting = m.ladder.rung();
    Rung clearing = m.ladder.rung();
    counting.then(sensor)
        .custom([&](P p) {
            const Rung::Terminals t = logic(f, plc_counter("C1", "conta_su"), p);
            reset = {t.in.x, t.in.y + 7};
            return t;
        })
        .end();
    clearing.then(lit(true)).end_at(reset);
    // The line: A+ T+ A- T-, A held while a faulty piece is taken out.
    m.ladder.rung().then(in("t0")).then(lit(false)).then(out("Y1")).end();
    m.ladder.rung().then(in("a1")).then(out("Y3")).end();
    m.ladder.rung().then(in("t1")).then(lit(false)).then(out("Y2")).end();
    m.ladder.rung().then(in("a0")).then(out("Y4")).end();
    Rung calling = m.ladder.rung();
    const P p = calling.next_start();
    calling.custom([&](P q) {
        f.call("Robot", q);
        return Rung::Terminals{q, q};
    });
    calling.end_at(p);
    // Last, so that its box hangs over no rung: the piece sets H1 as it comes, before the belt
    // stops under it.
    m.ladder.rung()
        .custom([&](P p) { return logic(f, comparison("maggiore_uguale", "C1", "3"), p); })
        .touching(out("H1", "set"))
        .end();
    // The robot, once the belt stands: G+ Z+ B+ G- B- Z-; the release puts the lamp out.
    r.ladder.rung()
        .then(lit(true))
        .then(in("z0"))
        .then(in("b0"))
        .parallel({in("t0")}, {in("t1")})
        .then(out("Y5"))
        .end();
    r.ladder.rung().then(in("g1")).then(in("b0")).then(out("Y7")).end();
    r.ladder.rung().then(in("g1")).then(in("z1")).then(out("Y9")).end();
    r.ladder.rung().then(in("b1")).then(out("Y6")).end();
    r.ladder.rung().then(in("b1")).then(in("g0")).then(out("H1", "reset")).end();
    r.ladder.rung().then(in("g0")).then(in("b1")).then(out("Y10")).end();
    r.ladder.rung().then(in("g0")).then(in("b0")).then(in("z1")).then(out("Y8")).end();
    m.finish();
    r.finish();
    // The texts over the drawing, which runs below the height of a screen.
    f.text(
        "The counter C1 plays the gauge: every third piece that s1 sees is faulty. H1 lights and the robot "
        "R1 puts it into U2 while the line waits. The good pieces go on into U1.",
        {30, 4});
    f.text(
        "Il contatore C1 fa da calibro: ogni terzo pezzo visto da s1 è difettoso. H1 si accende e il robot "
        "R1 lo mette in U2 mentre la linea attende. I pezzi buoni proseguono in U1.",
        {30, 7});
    VociAlimentatore feeder = feeder_entries("F1", "A", "giu", "Yellow");
    feeder.pezzo_orizzo = false; // lying along the belt, the way the jaws take them
    f.feeder(feeder, {310, 260});
    f.conveyor(linear_conveyor_entries("L1", "T", 4, false, true, plc_sensor("s1", "I0.0"), 2), {310, 484});
    f.unloader(unloader_entries("U1"), {310, 540});
    VociRobotCilindrico robot = cylindrical_robot();
    robot.attuatori.pos = {"B", "Z", "", "", "G"};
    f.cylindrical_robot(robot, {226, 344});
    VociScaricatore reject = unloader_entries("U2");
    reject.colore = "Red";
    f.unloader(reject, {198, 484});
}

} // namespace

void sorting_cells(std::vector<Example>& e) {
    e.push_back({"3.pn2", "Europa", faulty_cell, true});
    e.push_back({"4.pn2", "Europa", delays_cell, true});
}
