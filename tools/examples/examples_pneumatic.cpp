// The pneumatic examples: cycles, sensors, timers, counters, memories, logic units, flow controls
// and the sheet of pneumatic symbols; and the work cells whose robots pneumatic cycles drive.
#include <cctype>

#include "examples.h"
#include "pneumatic_parts.h"
#include "sheet_builder.h"

VociNuovoCilindro cylinder(const std::string& nome, const std::string& a0, const std::string& a1,
                           bool semplice, int velocita) {
    VociNuovoCilindro v;
    v.nome = nome;
    v.primo_fin = a0;
    v.secondo_fin = a1;
    v.semplice = semplice;
    v.velocita = velocita;
    return v;
}

// A pneumatic valve of 3 or 5 ways with its left and right actuation.
SceltaNuovaValvola valve(const std::string& nome, int vie, const std::string& sinistro,
                         const std::string& destro) {
    SceltaNuovaValvola s;
    s.nome = nome;
    s.numero_vie = vie;
    s.comando_sinistro = sinistro;
    s.comando_destro = destro;
    s.tipo = "A";
    s.orientamento = "ori_nor";
    s.eti_nome = true;
    s.nome_sinistro_attivo = s.nome_destro_attivo = false;
    s.eti_sinistra_attiva = s.eti_destra_attiva = false;
    s.finecorsa = sinistro == "ROTELLA";
    return s;
}

// An air source `below` steps under port p, piped to it (on the port itself for 0).
void air_below(Sheet& f, P p, int below) {
    f.air({p.x, p.y + below});
    if (below > 0) f.line(PN, {{p.x, p.y + below}, p});
}

// A valve with its air source under its supply port.
int fed_valve(Sheet& f, const SceltaNuovaValvola& s, P at) {
    const int v = f.valve(s, at);
    air_below(f, f.supply(v));
    return v;
}

// A valve fed by the line that ends on its supply port (a valve in series).
int valve_fed_by(Sheet& f, const SceltaNuovaValvola& s, P at, P from) {
    const int v = f.valve(s, at);
    f.connect(PN, from, f.supply(v), false);
    return v;
}

// A pressure gauge above port p: it shows when the line carries air.
void gauge(Sheet& f, P p, int above) {
    const int m = f.symbol("manom", "su", {p.x - 2, p.y - above - 5});
    f.line(PN, {p, f.symbol_port(m, 1)});
}

// A roller valve of a limit switch at `at`, fed from below, with a gauge that shows it operated.
int roller_with_gauge(Sheet& f, const std::string& nome, P at) {
    const int v = fed_valve(f, valve(nome, 3, "ROTELLA", "MOLLA"), at);
    gauge(f, f.out1(v));
    return v;
}

// A double-acting cylinder at column x with its 5/2 valve below it, piped and fed.
Drive double_acting(Sheet& f, const VociNuovoCilindro& c, const SceltaNuovaValvola& v, int x) {
    Drive d;
    d.cylinder = f.cylinder(c, {x, cylinder_row});
    d.valve = f.valve(v, {x + 2, valve_row});
    pipe_to_cylinder(f, d.valve, d.cylinder);
    return d;
}

void pipe_to_cylinder(Sheet& f, int valve, int cylinder) {
    air_below(f, f.supply(valve));
    const int sopra = f.out1(valve).y - 6; // the valve's name stands on the rows just over it
    f.via_row(PN, f.out1(valve), f.cylinder_port(cylinder, true), sopra);
    f.via_row(PN, f.out2(valve), f.cylinder_port(cylinder, false), sopra - 2);
}

// A single-acting cylinder at column x with its 3/2 valve below it.
Drive single_acting(Sheet& f, const VociNuovoCilindro& c, const SceltaNuovaValvola& v, int x) {
    Drive d;
    d.cylinder = f.cylinder(c, {x, cylinder_row});
    d.valve = fed_valve(f, v, {x - 4, valve_row});
    f.connect(PN, f.out1(d.valve), f.cylinder_port(d.cylinder, true), false);
    return d;
}

// A signal from port `from` up its own column to row `row`, across, and up or down to `to`.
void signal(Sheet& f, P from, P to, int row) {
    f.line(PN, {from, {from.x, row}, {to.x, row}, to});
}

// What to do and what to watch, in English and in Italian, under the drawing.
void texts(Sheet& f, const std::string& english, const std::string& italiano) {
    const int y = f.lowest_row() + 6;
    f.text(english, {8, y});
    f.text(italiano, {8, y + 3});
}

// A pneumatic timer with its supply source; the orientation "sop" points its output up.
int timer(Sheet& f, const std::string& tipo, const std::string& nome, int secondi, P at, bool named) {
    dati_temporizzatore d;
    d.tipo = tipo;
    d.orientamento = "sop";
    d.nome = nome;
    d.tempo = std::to_string(secondi);
    d.mostra_nome = named;
    const int t = f.timer(d, at);
    air_below(f, f.logic_supply(t));
    return t;
}

// The automatic cycle A+ B+ C+ A- B- C- of three cylinders that drive a robot's axes: each
// movement started by the limit switch of the one before, the first by c0, so the cycle starts
// with the run and goes on by itself. No two signals on one valve clash.
void three_axis_cycle(Sheet& f, const char* a, const char* b, const char* c) {
    const std::string n[3] = {a, b, c};
    Drive d[3];
    for (int k = 0; k < 3; ++k) {
        const std::string e(1, static_cast<char>(std::tolower(n[k][0])));
        d[k] = double_acting(f, cylinder(n[k], e + "0", e + "1", false),
                             valve("V" + std::to_string(k + 1), 5, "PN", "PN"), 30 + 50 * k);
    }
    // The pilot of cylinder k's stroke out is fed by the end of stroke out of the one before it
    // (c0 for A), its stroke back by that cylinder's end of stroke back.
    for (int k = 0; k < 3; ++k) {
        const int before = (k + 2) % 3;
        const std::string name(1, static_cast<char>(std::tolower(n[before][0])));
        const bool first = k == 0;
        for (bool out : {true, false}) {
            const P pilot = f.pilot(d[k].valve, out);
            // A+ follows c0 and A- c1; B and C follow the stroke before them ending out, then back.
            const std::string end = name + (first ? (out ? "0" : "1") : (out ? "1" : "0"));
            const int r = fed_valve(f, valve(end, 3, "ROTELLA", "MOLLA"), {pilot.x - 5, 46});
            f.connect(PN, f.out1(r), pilot);
        }
    }
}

VociRobotCartesiano cartesian_robot() {
    VociRobotCartesiano v;
    v.nome = "R1";
    v.colore = "Blue";
    v.base_mobile = false;
    v.polso_mobile = false;
    v.dim_braccio = "3";
    v.corsa_braccio = "2";
    v.attuatori.pos = {"", "Z", "Y", "", "G"};
    return v;
}

VociRobotCilindrico cylindrical_robot() {
    VociRobotCilindrico v;
    v.nome = "R1";
    v.colore = "Blue";
    v.lato_braccio = "des";
    v.braccio_mobile = false;
    v.polso_mobile = false;
    v.lun_braccio = "3";
    v.attuatori.pos = {"B", "H", "", "", "G"};
    return v;
}

namespace {

// 1st cycle: a single-acting cylinder driven straight by a push-button valve.
void cycle_1(Sheet& f) {
    single_acting(f, cylinder("A", "a0", "a1", true), valve("S1", 3, "BOTTONE", "MOLLA"), 30);
    roller_with_gauge(f, "a0", {56, 34});
    roller_with_gauge(f, "a1", {56 + roller_pitch, 34});
    texts(f, "Hold S1 pressed: A goes out. Release it: the spring brings A back.",
          "Tieni premuto S1: A esce. Rilascialo: la molla riporta A indietro.");
}

// 2nd cycle: a double-acting cylinder and a valve piloted from two push-buttons; the valve keeps
// the position the last signal gave it.
void cycle_2(Sheet& f) {
    const Drive a = double_acting(f, cylinder("A", "a0", "a1", false), valve("V1", 5, "PN", "PN"), 40);
    const int s1 = fed_valve(f, valve("S1", 3, "BOTTONE", "MOLLA"), {16, 46});
    const int s2 = fed_valve(f, valve("S2", 3, "BOTTONE", "MOLLA"), {70, 46});
    signal(f, f.out1(s1), f.pilot(a.valve, true), f.pilot(a.valve, true).y);
    signal(f, f.out1(s2), f.pilot(a.valve, false), f.pilot(a.valve, false).y);
    roller_with_gauge(f, "a0", {90, 46});
    roller_with_gauge(f, "a1", {90 + roller_pitch, 46});
    texts(
        f,
        "Press S1: A goes out and stays out. Press S2: A goes back. The valve V1 remembers the last signal.",
        "Premi S1: A esce e resta fuori. Premi S2: A rientra. La valvola V1 ricorda l'ultimo segnale.");
}

// The semi-automatic and the automatic cycle A+ A-: the start valve in series with a0 pilots A+,
// a1 pilots A-.
void cycle_a(Sheet& f, const std::string& avvio) {
    const Drive a = double_acting(f, cylinder("A", "a0", "a1", false), valve("V1", 5, "PN", "PN"), 40);
    const int a0 = fed_valve(f, valve("a0", 3, "ROTELLA", "MOLLA"), {16, 58});
    const int s1 = valve_fed_by(f, valve("S1", 3, avvio, "MOLLA"), {16, 44}, f.out1(a0));
    signal(f, f.out1(s1), f.pilot(a.valve, true), f.pilot(a.valve, true).y);
    const int a1 = fed_valve(f, valve("a1", 3, "ROTELLA", "MOLLA"), {70, 46});
    signal(f, f.out1(a1), f.pilot(a.valve, false), f.pilot(a.valve, false).y);
}

void cycle_3(Sheet& f) {
    cycle_a(f, "BOTTONE");
    texts(f, "Press S1: A goes out; at the end of its stroke a1 sends it back. One cycle for each press.",
          "Premi S1: A esce; a fine corsa a1 lo fa rientrare. Un ciclo per ogni pressione.");
}

void cycle_4(Sheet& f) {
    cycle_a(f, "LEVA");
    texts(f,
          "Switch the lever S1 on: A goes out and in again and again. Switch it off: A stops at the end of "
          "its cycle.",
          "Inserisci la leva S1: A esce e rientra di continuo. Disinseriscila: A si ferma a fine ciclo.");
}

// 5th cycle: two cylinders, A+ B+ A- B-, each step started by the limit switch of the step before.
void cycle_5(Sheet& f) {
    const Drive a = double_acting(f, cylinder("A", "a0", "a1", false), valve("V1", 5, "PN", "PN"), 30);
    const Drive b = double_acting(f, cylinder("B", "b0", "b1", false), valve("V2", 5, "PN", "PN"), 80);
    const P a_plus = f.pilot(a.valve, true), a_minus = f.pilot(a.valve, false);
    const P b_plus = f.pilot(b.valve, true), b_minus = f.pilot(b.valve, false);
    // A+: S1 with B in (b0).
    const int b0 = fed_valve(f, valve("b0", 3, "ROTELLA", "MOLLA"), {a_plus.x - 5, 62});
    const int s1 = valve_fed_by(f, valve("S1", 3, "BOTTONE", "MOLLA"), {a_plus.x - 5, 46}, f.out1(b0));
    f.connect(PN, f.out1(s1), a_plus);
    // B+ by a1, A- by b1, B- by a0: each roller valve stands under the pilot it drives.
    const int a1 = fed_valve(f, valve("a1", 3, "ROTELLA", "MOLLA"), {b_plus.x - 5, 46});
    f.connect(PN, f.out1(a1), b_plus);
    const int b1 = fed_valve(f, valve("b1", 3, "ROTELLA", "MOLLA"), {a_minus.x - 5, 46});
    f.connect(PN, f.out1(b1), a_minus);
    const int a0 = fed_valve(f, valve("a0", 3, "ROTELLA", "MOLLA"), {b_minus.x - 5, 46});
    f.connect(PN, f.out1(a0), b_minus);
    texts(f, "Press S1: A+ B+ A- B-. Each limit switch starts the next movement.",
          "Premi S1: A+ B+ A- B-. Ogni finecorsa avvia il movimento successivo.");
}

// 6th cycle: A+ B+ B- A-. Two signals would clash (a1 still on when B must go back, b0 on when A
// must go back): a step sequencer lets one step at a time through.
void cycle_6(Sheet& f) {
    const Drive a = double_acting(f, cylinder("A", "a0", "a1", false), valve("V1", 5, "PN", "PN"), 30);
    const Drive b = double_acting(f, cylinder("B", "b0", "b1", false), valve("V2", 5, "PN", "PN"), 80);
    const int q = f.sequencer(4, "sop", {40, 48});
    // Step outputs: A+, B+, B-, A-; each step ends when its limit switch is reached.
    const P pilots[4] = {f.pilot(a.valve, true), f.pilot(b.valve, true), f.pilot(b.valve, false),
                         f.pilot(a.valve, false)};
    const char* ends[4] = {"a1", "b1", "b0", "a0"};
    for (int k = 1; k <= 4; ++k) {
        const P out = f.step_out(q, k);
        f.line(PN, {out, {out.x, 40 - 2 * k}, {pilots[k - 1].x, 40 - 2 * k}, pilots[k - 1]});
        // The limit switches stand low enough for their signals to pass between their names and
        // the start and stop valves.
        const int r =
            fed_valve(f, valve(ends[k - 1], 3, "ROTELLA", "MOLLA"), {30 + roller_pitch * (k - 1), 82});
        const P in = f.step_in(q, k);
        f.line(PN, {f.out1(r), {f.out1(r).x, 66 + 2 * k}, {in.x, 66 + 2 * k}, in});
    }
    air_below(f, f.sequencer_supply(q));
    const int s1 = fed_valve(f, valve("S1", 3, "LEVA", "MOLLA"), {20, 60});
    f.connect(PN, f.out1(s1), f.sequencer_starter(q), false);
    const int s0 = fed_valve(f, valve("S0", 3, "BOTTONE", "MOLLA"), {f.sequencer_emergency(q).x + 6, 60});
    f.connect(PN, f.out1(s0), f.sequencer_emergency(q), false);
    texts(f,
          "Switch the lever S1 on: the sequencer runs A+ B+ B- A- one step at a time and starts again. S0 "
          "stops it at once.",
          "Inserisci la leva S1: il sequenziatore esegue A+ B+ B- A- un passo alla volta e ricomincia. S0 lo "
          "ferma subito.");
}

// Sensors: a sensor halfway along the stroke sends A back before it reaches a1.
void sensors(Sheet& f) {
    VociNuovoCilindro c = cylinder("A", "a0", "a1", false, 3);
    c.sensori_visibili = true;
    c.sensore[1] = true;
    c.nome_sensore[1] = "s2";
    const Drive a = double_acting(f, c, valve("V1", 5, "PN", "PN"), 40);
    const int a0 = fed_valve(f, valve("a0", 3, "ROTELLA", "MOLLA"), {16, 58});
    const int s1 = valve_fed_by(f, valve("S1", 3, "BOTTONE", "MOLLA"), {16, 44}, f.out1(a0));
    signal(f, f.out1(s1), f.pilot(a.valve, true), f.pilot(a.valve, true).y);
    const int s2 = fed_valve(f, valve("s2", 3, "ROTELLA", "MOLLA"), {70, 46});
    signal(f, f.out1(s2), f.pilot(a.valve, false), f.pilot(a.valve, false).y);
    roller_with_gauge(f, "a1", {90, 46});
    texts(f,
          "Press S1: A goes out. The sensor s2 halfway along the stroke sends A back: a1 is never reached.",
          "Premi S1: A esce. Il sensore s2 a metà corsa lo fa rientrare: a1 non viene mai raggiunto.");
}

// Timers, 1st example: at the end of its stroke A waits 3 seconds before it goes back.
void timers_1(Sheet& f) {
    const Drive a = double_acting(f, cylinder("A", "a0", "a1", false), valve("V1", 5, "PN", "PN"), 40);
    const int a0 = fed_valve(f, valve("a0", 3, "ROTELLA", "MOLLA"), {16, 58});
    const int s1 = valve_fed_by(f, valve("S1", 3, "BOTTONE", "MOLLA"), {16, 44}, f.out1(a0));
    signal(f, f.out1(s1), f.pilot(a.valve, true), f.pilot(a.valve, true).y);
    const int t = timer(f, "ritardo_ins", "T1", 3, {f.pilot(a.valve, false).x - 1, 40});
    f.connect(PN, f.logic_out(t), f.pilot(a.valve, false), false);
    // a1's signal passes under the timer's supply and over a1's name.
    const int a1 = fed_valve(f, valve("a1", 3, "ROTELLA", "MOLLA"), {80, 64});
    f.line(PN, {f.out1(a1), {f.out1(a1).x, 58}, {f.timer_in(t).x, 58}, f.timer_in(t)});
    texts(f, "Press S1: A goes out; a1 starts the on-delay timer and after 3 seconds the timer sends A back.",
          "Premi S1: A esce; a1 avvia il temporizzatore (ritardo all'inserzione) che dopo 3 secondi lo fa "
          "rientrare.");
}

// Timers, 2nd example: an off-delay keeps A out for 3 seconds after S1 is released.
void timers_2(Sheet& f) {
    const Drive a = double_acting(f, cylinder("A", "a0", "a1", false), valve("V1", 5, "PN", "MOLLA"), 40);
    const P pilota = f.pilot(a.valve, true);
    const int t = timer(f, "ritardo_dis", "T1", 3, {pilota.x - 1, 40});
    f.connect(PN, f.logic_out(t), pilota, false);
    const int s1 = fed_valve(f, valve("S1", 3, "BOTTONE", "MOLLA"), {10, 58});
    f.line(PN, {f.out1(s1), {f.out1(s1).x, 54}, {f.timer_in(t).x, 54}, f.timer_in(t)});
    roller_with_gauge(f, "a0", {80, 46});
    roller_with_gauge(f, "a1", {80 + roller_pitch, 46});
    texts(f,
          "Press S1 and let it go: A goes out at once and comes back 3 seconds after the release (off-delay "
          "timer).",
          "Premi e rilascia S1: A esce subito e rientra 3 secondi dopo il rilascio (temporizzatore con "
          "ritardo alla disinserzione).");
}

// Counters: A runs by itself and stops after three strokes; S2 resets the counter.
void counters(Sheet& f) {
    const Drive a = double_acting(f, cylinder("A", "a0", "a1", false), valve("V1", 5, "PN", "PN"), 50);
    const P a_plus = f.pilot(a.valve, true), a_minus = f.pilot(a.valve, false);
    dati_contatore d;
    d.variante = "pneumatica";
    d.tipo = "conta_su";
    d.orientamento = "sop";
    d.preset_visibile = true;
    d.preset = "3";
    d.nome = "C1";
    const int c = f.counter(d, {24, 60});
    air_below(f, f.logic_supply(c), 4);
    // The cycle runs while the counter has not reached its preset: a NOT fed from a source, a step
    // under a0.
    const int no = f.gate("not", "sop", {a_plus.x - 8, 44});
    air_below(f, f.logic_in(no, 2), 4);
    const P uscita = f.logic_out(c), ingresso = f.logic_in(no, 1);
    f.line(PN, {uscita,
                {uscita.x, uscita.y - 4},
                {ingresso.x - 4, uscita.y - 4},
                {ingresso.x - 4, ingresso.y + 2},
                {ingresso.x, ingresso.y + 2},
                ingresso});
    const int a0 = f.valve(valve("a0", 3, "ROTELLA", "MOLLA"), {f.logic_out(no).x - 5, 34});
    f.connect(PN, f.logic_out(no), f.supply(a0));
    signal(f, f.out1(a0), a_plus, a_plus.y);
    // a1 sends A back and counts the stroke.
    const int a1 = fed_valve(f, valve("a1", 3, "ROTELLA", "MOLLA"), {a_minus.x - 5, 60});
    const P j{f.out1(a1).x, 50};
    f.connect(PN, f.out1(a1), a_minus);
    f.junction(PN, j);
    // The count input, under the counter, is reached round its left side.
    const P conta = f.logic_in(c, 1);
    f.line(PN, {j, {conta.x - 3, j.y}, {conta.x - 3, conta.y + 2}, {conta.x, conta.y + 2}, conta});
    // Far enough to the left that, pressed, it keeps clear of the count input's line.
    const int s2 = fed_valve(f, valve("S2", 3, "BOTTONE", "MOLLA"), {6, 46});
    f.line(PN, {f.out1(s2), {f.out1(s2).x, 40}, {f.logic_reset(c).x, 40}, f.logic_reset(c)});
    texts(f,
          "A goes out and in three times and stops: the counter counts the strokes at a1. Press S2 to "
          "reset it: three more strokes.",
          "A esce e rientra tre volte e si ferma: il contatore conta le corse su a1. Premi S2 per "
          "azzerarlo: altre tre corse.");
}

// Memories: a short press of S1 sets the memory, which keeps A out until S2 resets it.
void memories(Sheet& f) {
    const Drive a = double_acting(f, cylinder("A", "a0", "a1", false), valve("V1", 5, "PN", "MOLLA"), 50);
    const P pilota = f.pilot(a.valve, true);
    const int m = f.memory("mem_1", "sop", {pilota.x - 2, 40});
    f.connect(PN, f.memory_out(m, 1), pilota, false);
    air_below(f, f.memory_supply(m), 6);
    const int s1 = fed_valve(f, valve("S1", 3, "BOTTONE", "MOLLA"), {10, 58});
    f.line(PN, {f.out1(s1), {f.out1(s1).x, 54}, {f.memory_in(m, true).x, 54}, f.memory_in(m, true)});
    const int s2 = fed_valve(f, valve("S2", 3, "BOTTONE", "MOLLA"), {70, 62});
    f.line(PN, {f.out1(s2), {f.out1(s2).x, 56}, {f.memory_in(m, false).x, 56}, f.memory_in(m, false)});
    roller_with_gauge(f, "a0", {90, 46});
    roller_with_gauge(f, "a1", {90 + roller_pitch, 46});
    texts(f, "Press S1 briefly: the memory keeps A out. Press S2: the memory is reset and A goes back.",
          "Premi brevemente S1: la memoria tiene A fuori. Premi S2: la memoria si azzera e A rientra.");
}

// Logic units: A goes out only with S1 AND S2 (two-pressure valve), B with S3 OR S4 (shuttle valve).
void logic_units(Sheet& f) {
    const Drive a = single_acting(f, cylinder("A", "a0", "a1", true), valve("V1", 3, "PN", "MOLLA"), 34);
    const Drive b = single_acting(f, cylinder("B", "b0", "b1", true), valve("V2", 3, "PN", "MOLLA"), 94);
    // The valve of each input stands off to its side, so that the two valves keep apart.
    auto due_ingressi = [&f](int gate, const SceltaNuovaValvola& sinistra, const SceltaNuovaValvola& destra) {
        const P in1 = f.logic_in(gate, 1), in2 = f.logic_in(gate, 2);
        const int s = fed_valve(f, sinistra, {in1.x - 12, 60}), d = fed_valve(f, destra, {in2.x + 2, 60});
        f.via_row(PN, f.out1(s), in1, in1.y + 3);
        f.via_row(PN, f.out1(d), in2, in2.y + 3);
    };
    const int e = f.gate("and_press", "sop", {f.pilot(a.valve, true).x - 4, 44});
    f.connect(PN, f.logic_out(e), f.pilot(a.valve, true), false);
    due_ingressi(e, valve("S1", 3, "LEVA", "MOLLA"), valve("S2", 3, "BOTTONE", "MOLLA"));
    const int o = f.gate("or_press", "sop", {f.pilot(b.valve, true).x - 4, 44});
    f.connect(PN, f.logic_out(o), f.pilot(b.valve, true), false);
    due_ingressi(o, valve("S3", 3, "BOTTONE", "MOLLA"), valve("S4", 3, "BOTTONE", "MOLLA"));
    roller_with_gauge(f, "a0", {124, 46});
    roller_with_gauge(f, "a1", {124 + roller_pitch, 46});
    roller_with_gauge(f, "b0", {124, 70});
    roller_with_gauge(f, "b1", {124 + roller_pitch, 70});
    texts(f,
          "A goes out only with the lever S1 on AND S2 pressed (two-pressure valve). B goes out with S3 OR "
          "S4 (shuttle valve).",
          "A esce solo con la leva S1 inserita E S2 premuto (valvola a due pressioni). B esce con S3 O S4 "
          "(valvola selettrice).");
}

// Flow controls: a shut-off valve holds back the air until it is opened; one-way flow controls in
// the cylinder's lines.
void flow_controls(Sheet& f) {
    const int a = f.cylinder(cylinder("A", "a0", "a1", false), {50, cylinder_row});
    const int v1 = f.valve(valve("V1", 5, "LEVA", "MOLLA"), {52, valve_row + 6});
    // The shut-off valve on the supply: fed at its port 2 from the source below.
    const P ingresso = f.supply(v1);
    const int chiusa = f.symbol("far_nc", "su", {ingresso.x - 1, ingresso.y + 2});
    f.line(PN, {ingresso, f.symbol_port(chiusa, 1)});
    air_below(f, f.symbol_port(chiusa, 2), 3);
    for (int k = 0; k < 2; ++k) {
        const P uscita = k == 0 ? f.out1(v1) : f.out2(v1);
        const int r = f.symbol("stro_uni_reg", "su", {uscita.x - 1 + (k == 0 ? -6 : 6), 14});
        // Over the valve's name.
        f.line(PN,
               {uscita, {uscita.x, 24 - 2 * k}, {f.symbol_port(r, 2).x, 24 - 2 * k}, f.symbol_port(r, 2)});
        f.connect(PN, f.symbol_port(r, 1), f.cylinder_port(a, k == 0), false);
    }
    roller_with_gauge(f, "a0", {90, 46});
    roller_with_gauge(f, "a1", {90 + roller_pitch, 46});
    texts(f,
          "Switch the lever V1 on: A does not move while the shut-off valve is closed. Click the shut-off "
          "valve to open it.",
          "Inserisci la leva V1: A non si muove finché la valvola d'intercettazione è chiusa. Fai clic sulla "
          "valvola per aprirla.");
}

// The sheet of the pneumatic symbols, each with its name in English and in Italian. The symbols
// stand in four small circuits, so that every port is connected and the air can be seen to pass.
struct Name {
    const char* english;
    const char* italiano;
};

// A symbol of the sheet, its name under it.
int named_symbol(Sheet& f, const std::string& tipo, const std::string& orientamento, P at, Name n,
                 int below = 6) {
    const int s = f.symbol(tipo, orientamento, at);
    f.text(n.english, {at.x - 2, at.y + below});
    f.text(n.italiano, {at.x - 2, at.y + below + 3});
    return s;
}

// Symbols one after the other on a row, the air coming into each from the one before. `from` is
// where the air comes in; returns where it leaves the last symbol. A check valve lets the air pass
// from its port 2 to its port 1: it is turned to the left ("sin") to pass it to the right.
struct Link {
    const char* tipo;
    Name name;
};
P chain(Sheet& f, P from, const std::vector<Link>& links, int step = 30, bool alternate = false) {
    bool above = false;
    for (const Link& l : links) {
        // Its inlet a few steps on, on the row of the air: the check valve, the throttles and the
        // shut-off valves have their ports one step below their corner, the others two.
        const std::string t = l.tipo;
        const bool check = t == "non_rit";
        const bool basso = check || t.starts_with("stro_") || t.starts_with("far_");
        const P guess{from.x + step - 16, from.y - (basso ? 1 : 2)};
        // Close together, every other name goes above its symbol.
        const int s = named_symbol(f, l.tipo, check ? "sin" : "des", guess, l.name, above ? -7 : 6);
        above = alternate && !above;
        f.connect(PN, from, f.symbol_port(s, check ? 2 : 1));
        from = f.symbol_port(s, check ? 1 : 2);
    }
    return from;
}

// A gauge at the end of a circuit: it shows the air that came through.
void end_gauge(Sheet& f, P from) {
    const int m = f.symbol("manom", "des", {from.x + 4, from.y - 2});
    f.connect(PN, from, f.symbol_port(m, 1));
}

void symbols(Sheet& f) {
    // Production: the compressor, driven by its motor, fills the tank through a check valve; the
    // air is cooled, filtered and dried.
    named_symbol(f, "motor", "des", {30, 22}, {"Electric Motor", "Motore elettrico"});
    const int c = named_symbol(f, "compress", "des", {50, 22}, {"Compressor", "Compressore"}, 7);
    P aria = chain(f, f.symbol_port(c, 2), {{"non_rit", {"Check Valve", "Valvola di non ritorno"}}});
    const int t = f.symbol("serbat", "des", {aria.x + 8, aria.y - 2});
    f.text("Tank", {aria.x + 8, aria.y + 7});
    f.text("Serbatoio", {aria.x + 8, aria.y + 10});
    f.connect(PN, aria, f.symbol_port(t, 1));
    // The tank's air comes out of its ports 3 and 4, on top: the gauge on port 3 shows its
    // pressure; the relief valve stands on port 4, to the gauge's left, its name over it.
    const P tre = f.symbol_port(t, 3), quattro = f.symbol_port(t, 4);
    const int m = f.symbol("manom", "su", {tre.x - 2, tre.y - 9});
    f.line(PN, {tre, f.symbol_port(m, 1)});
    f.text("Pressure Gauge", {tre.x + 5, tre.y - 9});
    f.text("Indicatore di pressione", {tre.x + 5, tre.y - 6});
    const int v = f.symbol("valv_sic", "su", {quattro.x - 9, quattro.y - 9});
    f.connect(PN, quattro, f.symbol_port(v, 1), false);
    f.text("Relief Valve", {quattro.x - 11, quattro.y - 15});
    f.text("Limitatore di pressione", {quattro.x - 11, quattro.y - 12});
    aria = chain(f, f.symbol_port(t, 2),
                 {{"raff", {"Cooler", "Raffreddatore"}},
                  {"filtro", {"Filter", "Filtro"}},
                  {"essic", {"Air Dryer", "Essiccatore"}}},
                 26);
    end_gauge(f, aria);

    // Preparation: filters with their drains, lubricator, heater, conditioning unit and pressure
    // regulator.
    f.air({30, 54});
    aria = chain(f, {30, 54},
                 {{"fil_con_man", {"Filter with Manual Drain", "Filtro con scarico manuale"}},
                  {"fil_con_aut", {"Filter with Automatic Drain", "Filtro con scarico automatico"}},
                  {"lubri", {"Lubricator", "Lubrificatore"}},
                  {"risc", {"Heater", "Riscaldatore"}},
                  {"frml", {"Conditioning Unit (FRL)", "Gruppo FRL"}},
                  {"valv_reg", {"Pressure Regulator", "Regolatore di pressione"}}},
                 25, true);
    end_gauge(f, aria);

    // Flow controls: a shut-off valve open at rest and the throttles; the air leaves through a
    // silencer.
    f.air({30, 77});
    aria = chain(f, {30, 77},
                 {{"far_na", {"Shut-Off Valve (open)", "Valvola a farfalla NA"}},
                  {"stro_bid_no", {"Fixed Throttle", "Strozzatore"}},
                  {"stro_bid_reg", {"Variable Throttle", "Strozzatore regolabile"}},
                  {"stro_uni_no", {"One-Way Throttle", "Strozzatore unidirezionale"}},
                  {"stro_uni_reg", {"Variable One-Way Throttle", "Strozzatore unidir. regolabile"}}});
    const int sil =
        named_symbol(f, "silenzio", "des", {aria.x + 16, aria.y - 1}, {"Silencer", "Silenziatore"});
    f.connect(PN, aria, f.symbol_port(sil, 1));

    // Shut-off and piloted check valves: the shut-off valve closed at rest holds the air back
    // until it is clicked; the first check valve lets it through while its pilot is under
    // pressure, the second while its pilot is not.
    f.air({30, 99});
    aria = chain(f, {30, 99}, {{"far_nc", {"Shut-Off Valve (closed)", "Valvola a farfalla NC"}}});
    const int aperta = named_symbol(f, "ape_pil", "des", {aria.x + 14, aria.y - 2},
                                    {"Piloted Check Valve (opens)", "Non ritorno con apertura pilotata"});
    f.connect(PN, aria, f.symbol_port(aperta, 1));
    // The pilot's air hangs over it.
    const P pilota = f.symbol_port(aperta, 3);
    f.air({pilota.x, pilota.y - 3}, "ori_cap");
    f.line(PN, {{pilota.x, pilota.y - 3}, pilota});
    // Its inlet is port 2: turned to the left, it passes the air to the right.
    const int chiusa = named_symbol(f, "chiu_pil", "sin", {f.symbol_port(aperta, 2).x + 30, aria.y - 2},
                                    {"Piloted Check Valve (closes)", "Non ritorno con chiusura pilotata"});
    f.connect(PN, f.symbol_port(aperta, 2), f.symbol_port(chiusa, 2));
    const P pilota_2 = f.symbol_port(chiusa, 3);
    const int spia = f.symbol("manom", "su", {pilota_2.x - 2, pilota_2.y - 8});
    f.line(PN, {pilota_2, f.symbol_port(spia, 1)});
    const int rapido = named_symbol(f, "sca_rap", "des", {f.symbol_port(chiusa, 1).x + 28, aria.y - 2},
                                    {"Quick Exhaust Valve", "Valvola di scarico rapido"}, 10);
    // The quick exhaust's inlet faces up: the line comes down to it.
    const P uscita = f.symbol_port(chiusa, 1), ingresso = f.symbol_port(rapido, 1);
    f.line(PN, {uscita, {ingresso.x - 4, uscita.y}, {ingresso.x - 4, ingresso.y - 3}, {ingresso.x, ingresso.y - 3},
                ingresso});
    end_gauge(f, f.symbol_port(rapido, 2));

    // Symbols of their own: the condensate drains and the pressure switch.
    named_symbol(f, "con_man", "des", {176, 54}, {"Manual Drain", "Scarico manuale"});
    named_symbol(f, "con_aut", "des", {176, 68}, {"Automatic Drain", "Scarico automatico"});
    named_symbol(f, "pressost", "des", {176, 84}, {"Pressure Switch", "Pressostato"}, 9);
}

// Cartesian robot: the jaws close, the column lifts, the arm reaches out two modules, the jaws
// open, the column comes down and the arm back.
void cartesian_cell(Sheet& f) {
    three_axis_cycle(f, "G", "Z", "Y");
    texts(
        f,
        "The robot R1 repeats its cycle by itself: G+ grips. Z+ lifts. Y+ reaches out. G- lets go. Z- comes "
        "down. Y- goes back. Each limit switch starts the next movement.",
        "Il robot R1 ripete da solo il suo ciclo: G+ afferra. Z+ solleva. Y+ si allunga. G- rilascia. Z- "
        "scende. Y- rientra. Ogni finecorsa avvia il movimento successivo.");
    f.cartesian_robot(cartesian_robot(), {142, 316});
}

// Cylindrical robot: the jaws close, the upright lifts, the base turns a quarter, the jaws open,
// the upright comes down and the base turns back.
void cylindrical_cell(Sheet& f) {
    three_axis_cycle(f, "G", "H", "B");
    texts(
        f,
        "The robot R1 repeats its cycle by itself: G+ grips. H+ lifts. B+ turns the base a quarter. G- lets "
        "go. H- comes down. B- turns back. Each limit switch starts the next movement.",
        "Il robot R1 ripete da solo il suo ciclo: G+ afferra. H+ solleva. B+ ruota la base di un quarto. G- "
        "rilascia. H- scende. B- ruota indietro. Ogni finecorsa avvia il movimento successivo.");
    f.cylindrical_robot(cylindrical_robot(), {226, 344});
}

} // namespace

void pneumatic_examples(std::vector<Example>& e) {
    e.push_back({"10.pn0", "Europa", cycle_1});
    e.push_back({"11.pn0", "Europa", cycle_2});
    e.push_back({"12.pn0", "Europa", cycle_3});
    e.push_back({"1.pn0", "Europa", cycle_4});
    e.push_back({"13.pn0", "Europa", cycle_5});
    e.push_back({"2.pn0", "Europa", cycle_6});
    e.push_back({"3.pn0", "Europa", sensors});
    e.push_back({"4.pn0", "Europa", timers_1});
    e.push_back({"5.pn0", "Europa", timers_2});
    e.push_back({"6.pn0", "Europa", counters});
    e.push_back({"7.pn0", "Europa", memories});
    e.push_back({"8.pn0", "Europa", logic_units});
    e.push_back({"9.pn0", "Europa", flow_controls});
    e.push_back({"59.pn2", "Europa", symbols});
}

void cell_examples(std::vector<Example>& e) {
    e.push_back({"1.pn2", "Europa", cylindrical_cell, true});
    e.push_back({"2.pn2", "Europa", cartesian_cell, true});
    sorting_cells(e);
    line_cells(e);
}
