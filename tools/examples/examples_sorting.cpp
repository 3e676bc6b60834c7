// The work cells of a line of pieces: the faulty items indicator and the delays shifter.
#include "cell_parts.h"
#include "examples.h"
#include "pneumatic_parts.h"
#include "sheet_builder.h"

namespace {

// An on-delay pneumatic timer that shows its name, fed from below.
int named_timer(Sheet& f, const std::string& nome, int secondi, P at) {
    dati_temporizzatore d;
    d.tipo = "ritardo_ins";
    d.orientamento = "sop";
    d.nome = nome;
    d.tempo = std::to_string(secondi);
    d.mostra_nome = true;
    const int t = f.timer(d, at);
    air_below(f, f.logic_supply(t));
    return t;
}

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
    const int t1 = named_timer(f, "T1", 2, {b_plus.x - 1, 40});
    f.connect(PN, f.logic_out(t1), b_plus, false);
    const int t2 = named_timer(f, "T2", 2, {b_minus.x - 1, 40});
    f.connect(PN, f.logic_out(t2), b_minus, false);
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

} // namespace

void sorting_cells(std::vector<Example>& e) {
    e.push_back({"4.pn2", "Europa", delays_cell, true});
}
