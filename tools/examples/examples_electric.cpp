// The electropneumatic examples, drawn once for the European symbol set (rungs down the sheet)
// and once for the American set (rungs across it): relay cycles, sensors, timers and counters.
#include "examples.h"
#include "electric_parts.h"
#include "ladder.h"
#include "pneumatic_parts.h"

namespace {

constexpr Net PN = Net::pneumatic;
constexpr Net EL = Net::electric;

// Where the parts of a drawing go in each symbol set: the European sheet has the cylinders on top
// and the ladder below them, the American one the ladder on the left and the cylinders beside it.
struct Layout {
    bool eu;
    P cylinders() const { return eu ? P{40, 8} : P{110, 8}; }
    int cylinder_pitch() const { return 36; }
    P ladder() const { return eu ? P{36, 44} : P{34, 16}; }
    int ladder_length() const { return eu ? 42 : 56; }
    int rung_gap() const { return eu ? 12 : 9; }
};

// Cylinder `k` of the drawing with its solenoid valve, piped and fed.
int solenoid_cylinder(Sheet& f, const Layout& l, int k, const VociNuovoCilindro& c, const std::string& piu,
                      const std::string& meno = "") {
    const P at{l.cylinders().x + l.cylinder_pitch() * k, l.cylinders().y};
    return solenoid_cylinder(f, at, "V" + std::to_string(k + 1), c, piu, meno);
}

Part limit(const std::string& name, bool na = true) {
    return na ? no(name, "_finecorsa") : nc(name, "_finecorsa");
}

// The two lamps that show where the rod of A is: H1 in, H2 out.
void position_lamps(Ladder& d) {
    d.rung().then(limit("a0")).then(lamp("H1", "green")).end();
    d.rung().then(limit("a1")).then(lamp("H2", "red")).end();
}

// 1st cycle: the push-button S1 feeds the solenoid straight.
void cycle_1(Sheet& f, const Layout& l) {
    solenoid_cylinder(f, l, 0, electric_cylinder("A", "a0", "a1"), "Y1");
    Ladder d(f, EL, l.eu, l.ladder(), l.ladder_length(), l.rung_gap());
    d.rung().then(push("S1")).then(solenoid("Y1")).end();
    position_lamps(d);
    d.finish();
    electric_texts(
        f,
        "Hold S1 pressed: the solenoid Y1 switches the valve and A goes out. Release it: A goes back. H1 "
        "and H2 show where A is.",
        "Tieni premuto S1: il solenoide Y1 commuta la valvola e A esce. Rilascialo: A rientra. H1 e H2 "
        "indicano dove si trova A.");
}

// 2nd cycle: the push-button drives a relay, whose contact feeds the solenoid.
void cycle_2(Sheet& f, const Layout& l) {
    solenoid_cylinder(f, l, 0, electric_cylinder("A", "a0", "a1"), "Y1");
    Ladder d(f, EL, l.eu, l.ladder(), l.ladder_length(), l.rung_gap());
    d.rung().then(push("S1")).then(coil("K1")).end();
    d.rung().then(no("K1")).then(solenoid("Y1")).end();
    position_lamps(d);
    d.finish();
    electric_texts(
        f, "Hold S1 pressed: the relay K1 closes its contact and Y1 sends A out. Release it: A goes back.",
        "Tieni premuto S1: il relè K1 chiude il suo contatto e Y1 fa uscire A. Rilascialo: A rientra.");
}

// 3rd cycle: the relay holds itself through its own contact until the stop button opens.
void cycle_3(Sheet& f, const Layout& l) {
    solenoid_cylinder(f, l, 0, electric_cylinder("A", "a0", "a1"), "Y1");
    Ladder d(f, EL, l.eu, l.ladder(), l.ladder_length(), l.rung_gap());
    d.rung().parallel({push("S1")}, {no("K1")}).then(push("S0", false)).then(coil("K1")).end();
    d.rung().then(no("K1")).then(solenoid("Y1")).end();
    position_lamps(d);
    d.finish();
    electric_texts(
        f, "Press S1: K1 holds itself and A stays out. Press the stop button S0: K1 drops and A goes back.",
        "Premi S1: K1 si autoalimenta e A resta fuori. Premi il pulsante di arresto S0: K1 si diseccita e "
        "A rientra.");
}

// 4th cycle: semi-automatic A+ A-: the limit switch a1 breaks the hold at the end of the stroke.
void cycle_4(Sheet& f, const Layout& l) {
    solenoid_cylinder(f, l, 0, electric_cylinder("A", "a0", "a1"), "Y1");
    Ladder d(f, EL, l.eu, l.ladder(), l.ladder_length(), l.rung_gap());
    d.rung().parallel({push("S1"), limit("a0")}, {no("K1")}).then(limit("a1", false)).then(coil("K1")).end();
    d.rung().then(no("K1")).then(solenoid("Y1")).end();
    d.finish();
    electric_texts(
        f,
        "Press S1: A goes out; the limit switch a1 opens and drops K1: A goes back. One cycle for each "
        "press.",
        "Premi S1: A esce; il finecorsa a1 si apre e diseccita K1: A rientra. Un ciclo per ogni pressione.");
}

// The start and stop of an automatic cycle: K0 holds itself between S1 and S0.
void cycle_relay(Ladder& d, const std::string& stop_contact = "") {
    Rung r = d.rung();
    r.parallel({push("S1")}, {no("K0")}).then(push("S0", false));
    if (!stop_contact.empty()) r.then(nc(stop_contact));
    r.then(coil("K0")).end();
}

// 5th cycle: continuous A+ A- with a double-solenoid valve while the cycle relay K0 is on.
void cycle_5(Sheet& f, const Layout& l) {
    solenoid_cylinder(f, l, 0, electric_cylinder("A", "a0", "a1"), "Y1", "Y2");
    Ladder d(f, EL, l.eu, l.ladder(), l.ladder_length(), l.rung_gap());
    cycle_relay(d);
    d.rung().then(no("K0")).then(limit("a0")).then(solenoid("Y1")).end();
    d.rung().then(limit("a1")).then(solenoid("Y2")).end();
    d.finish();
    electric_texts(f, "Press S1: A goes out and in without end. Press S0: the cycle stops with A back.",
                   "Premi S1: A esce e rientra senza fine. Premi S0: il ciclo si ferma con A rientrato.");
}

// 6th cycle: A+ B+ A- B-, each movement started by the limit switch of the one before.
void cycle_6(Sheet& f, const Layout& l) {
    solenoid_cylinder(f, l, 0, electric_cylinder("A", "a0", "a1"), "Y1", "Y2");
    solenoid_cylinder(f, l, 1, electric_cylinder("B", "b0", "b1"), "Y3", "Y4");
    Ladder d(f, EL, l.eu, l.ladder(), l.ladder_length(), l.rung_gap());
    d.rung().then(push("S1")).then(limit("b0")).then(solenoid("Y1")).end();
    d.rung().then(limit("a1")).then(solenoid("Y3")).end();
    d.rung().then(limit("b1")).then(solenoid("Y2")).end();
    d.rung().then(limit("a0")).then(solenoid("Y4")).end();
    d.finish();
    electric_texts(f, "Press S1: A+ B+ A- B-. Each limit switch starts the next movement.",
                   "Premi S1: A+ B+ A- B-. Ogni finecorsa avvia il movimento successivo.");
}

// 7th cycle: A+ B+ B- A-. a1 is still closed when B must go back, b0 when A must: the relay K1,
// set by b1 and held until A is back, tells the two halves of the cycle apart.
void cycle_7(Sheet& f, const Layout& l) {
    solenoid_cylinder(f, l, 0, electric_cylinder("A", "a0", "a1"), "Y1", "Y2");
    solenoid_cylinder(f, l, 1, electric_cylinder("B", "b0", "b1"), "Y3", "Y4");
    Ladder d(f, EL, l.eu, l.ladder(), l.ladder_length(), l.rung_gap());
    d.rung().parallel({limit("b1")}, {no("K1"), limit("a0", false)}).then(coil("K1")).end();
    d.rung().then(push("S1")).then(limit("b0")).then(nc("K1")).then(solenoid("Y1")).end();
    d.rung().then(limit("a1")).then(nc("K1")).then(solenoid("Y3")).end();
    d.rung().then(no("K1")).then(solenoid("Y4")).end();
    d.rung().then(no("K1")).then(limit("b0")).then(solenoid("Y2")).end();
    d.finish();
    electric_texts(
        f,
        "Press S1: A+ B+ B- A-. The relay K1 remembers that B has reached b1 and tells B and then A to go "
        "back.",
        "Premi S1: A+ B+ B- A-. Il relè K1 ricorda che B ha raggiunto b1 e fa rientrare B e poi A.");
}

// 8th cycle: A+ B+ A- B- again and again between S1 and S0.
void cycle_8(Sheet& f, const Layout& l) {
    solenoid_cylinder(f, l, 0, electric_cylinder("A", "a0", "a1"), "Y1", "Y2");
    solenoid_cylinder(f, l, 1, electric_cylinder("B", "b0", "b1"), "Y3", "Y4");
    Ladder d(f, EL, l.eu, l.ladder(), l.ladder_length(), l.rung_gap());
    cycle_relay(d);
    d.rung().then(no("K0")).then(limit("a0")).then(limit("b0")).then(solenoid("Y1")).end();
    d.rung().then(limit("a1")).then(solenoid("Y3")).end();
    d.rung().then(limit("b1")).then(solenoid("Y2")).end();
    d.rung().then(limit("a0")).then(solenoid("Y4")).end();
    d.finish();
    electric_texts(
        f, "Press S1: A+ B+ A- B- again and again. Press S0: the cycle ends with both cylinders back.",
        "Premi S1: A+ B+ A- B- ciclo dopo ciclo. Premi S0: il ciclo termina con i due cilindri rientrati.");
}

// 9th cycle: three cylinders, A+ (B+ C+) A- (B- C-): B and C move together.
void cycle_9(Sheet& f, const Layout& l) {
    solenoid_cylinder(f, l, 0, electric_cylinder("A", "a0", "a1"), "Y1", "Y2");
    solenoid_cylinder(f, l, 1, electric_cylinder("B", "b0", "b1"), "Y3", "Y4");
    solenoid_cylinder(f, l, 2, electric_cylinder("C", "c0", "c1"), "Y5", "Y6");
    Ladder d(f, EL, l.eu, l.ladder(), l.ladder_length(), l.rung_gap());
    d.rung().then(push("S1")).then(limit("b0")).then(limit("c0")).then(solenoid("Y1")).end();
    d.rung().then(limit("a1")).then(solenoid("Y3")).end();
    d.rung().then(limit("a1")).then(solenoid("Y5")).end();
    d.rung().then(limit("b1")).then(limit("c1")).then(solenoid("Y2")).end();
    d.rung().then(limit("a0")).then(solenoid("Y4")).end();
    d.rung().then(limit("a0")).then(solenoid("Y6")).end();
    d.finish();
    electric_texts(
        f,
        "Press S1: A goes out; B and C go out together; A goes back when both are out; then B and C go back.",
        "Premi S1: A esce; B e C escono insieme; A rientra quando sono fuori entrambi; poi rientrano B e C.");
}

// Sensors: three sensors along the stroke light a lamp each as the rod passes them.
void sensors(Sheet& f, const Layout& l) {
    VociNuovoCilindro c = electric_cylinder("A", "a0", "a1");
    c.velocita = 3;
    c.sensori_visibili = true;
    c.elettrici = true;
    for (int k = 0; k < 3; ++k) {
        c.sensore[static_cast<size_t>(k)] = true;
        c.nome_sensore[static_cast<size_t>(k)] = "s" + std::to_string(k + 1);
    }
    solenoid_cylinder(f, l, 0, c, "Y1");
    Ladder d(f, EL, l.eu, l.ladder(), l.ladder_length(), l.rung_gap());
    d.rung().parallel({push("S1"), limit("a0")}, {no("K1")}).then(limit("a1", false)).then(coil("K1")).end();
    d.rung().then(no("K1")).then(solenoid("Y1")).end();
    for (int k = 1; k <= 3; ++k)
        d.rung()
            .then(no("s" + std::to_string(k), "_sensore"))
            .then(lamp("H" + std::to_string(k), "yellow"))
            .end();
    d.finish();
    electric_texts(
        f,
        "Press S1: as the rod passes the sensors s1 s2 and s3 along its stroke the lamps H1 H2 and H3 "
        "light in turn.",
        "Premi S1: mentre lo stelo passa davanti ai sensori s1 s2 e s3 si accendono in ordine le lampade "
        "H1 H2 e H3.");
}

// Timers: at the end of the stroke the timer relay KT1 counts 3 seconds, then opens the hold.
void timers(Sheet& f, const Layout& l) {
    solenoid_cylinder(f, l, 0, electric_cylinder("A", "a0", "a1"), "Y1");
    Ladder d(f, EL, l.eu, l.ladder(), l.ladder_length(), l.rung_gap());
    // The timer relay comes first: its contacts take its name.
    d.rung().then(limit("a1")).then(coil("KT1", "timer_on", 3)).end();
    d.rung()
        .parallel({push("S1"), limit("a0")}, {no("K1")})
        .then(nc("KT1", "_ritardo_ap"))
        .then(coil("K1"))
        .end();
    d.rung().then(no("K1")).then(solenoid("Y1")).end();
    d.finish();
    electric_texts(
        f,
        "Press S1: A goes out. At a1 the timer relay KT1 starts: 3 seconds later its contact opens and A "
        "goes back.",
        "Premi S1: A esce. Su a1 parte il relè temporizzato KT1: dopo 3 secondi il suo contatto si apre e "
        "A rientra.");
}

// Counters: the counter C1 counts the strokes at a1; at the third it stops the cycle.
void counters(Sheet& f, const Layout& l) {
    solenoid_cylinder(f, l, 0, electric_cylinder("A", "a0", "a1"), "Y1", "Y2");
    Ladder d(f, EL, l.eu, l.ladder(), l.ladder_length(), l.rung_gap());
    cycle_relay(d, "KC");
    d.rung().then(no("K0")).then(limit("a0")).then(solenoid("Y1")).end();
    d.rung().then(limit("a1")).then(solenoid("Y2")).end();
    // The reset comes to the counter's reset input, under its count input.
    P reset;
    Rung azzera = d.rung();
    Rung conta = d.rung();
    conta.then(limit("a1")).custom([&](P p) {
        dati_contatore c;
        c.variante = "elettrica";
        c.tipo = "conta_su";
        c.orientamento = "des";
        c.preset_visibile = true;
        c.preset = "3";
        c.nome = "C1";
        c.mostra_nome = true;
        const int k = f.counter(c, l.eu ? P{p.x + 1, p.y - 1} : P{p.x + 1, p.y - 1});
        reset = f.logic_reset(k);
        return Rung::Terminals{f.logic_in(k, 1), f.logic_out(k)};
    });
    // Down the sheet the counter's box hangs below its output: the coil comes under the box.
    if (l.eu) conta.space(7);
    conta.then(coil("KC")).end();
    azzera.then(push("S2")).end_at(reset);
    d.finish();
    electric_texts(
        f,
        "Press S1: A goes out and in. At the third stroke the counter energises KC and the cycle stops. "
        "S2 resets the counter.",
        "Premi S1: A esce e rientra. Alla terza corsa il contatore eccita KC e il ciclo si ferma. S2 "
        "azzera il contatore.");
}

template <void (*Draw)(Sheet&, const Layout&)> void europe(Sheet& f) {
    Draw(f, Layout{true});
}
template <void (*Draw)(Sheet&, const Layout&)> void usa(Sheet& f) {
    Draw(f, Layout{false});
}

} // namespace

VociNuovoCilindro electric_cylinder(const std::string& nome, const std::string& a0, const std::string& a1) {
    VociNuovoCilindro v;
    v.nome = nome;
    v.primo_fin = a0;
    v.secondo_fin = a1;
    v.velocita = 5;
    return v;
}

SceltaNuovaValvola solenoid_valve(const std::string& nome, const std::string& piu, const std::string& meno) {
    SceltaNuovaValvola s;
    s.nome = nome;
    s.numero_vie = 5;
    s.tipo = "A";
    s.orientamento = "ori_nor";
    s.eti_nome = true;
    s.comando_sinistro = "ELETTRICO";
    s.nome_sinistro = piu;
    s.elettrico_sinistro = true;
    s.eti_sinistra = true;
    s.nome_sinistro_attivo = s.eti_sinistra_attiva = true;
    s.comando_destro = meno.empty() ? "MOLLA" : "ELETTRICO";
    s.nome_destro = meno;
    s.elettrico_destro = !meno.empty();
    s.eti_destra = !meno.empty();
    s.nome_destro_attivo = s.eti_destra_attiva = !meno.empty();
    return s;
}

int solenoid_cylinder(Sheet& f, P at, const std::string& valvola, const VociNuovoCilindro& c,
                      const std::string& piu, const std::string& meno) {
    const int a = f.cylinder(c, at);
    pipe_to_cylinder(f, f.valve(solenoid_valve(valvola, piu, meno), {at.x + 2, at.y + 18}), a);
    return a;
}

void electric_texts(Sheet& f, const std::string& english, const std::string& italiano) {
    const int y = f.lowest_row() + 6;
    f.text(english, {30, y});
    f.text(italiano, {30, y + 3});
}

void electric_examples(std::vector<Example>& e) {
    e.push_back({"14.pn0", "Europa", europe<cycle_1>});
    e.push_back({"15.pn0", "Europa", europe<cycle_2>});
    e.push_back({"16.pn0", "Europa", europe<cycle_3>});
    e.push_back({"17.pn0", "Europa", europe<cycle_4>});
    e.push_back({"18.pn0", "Europa", europe<cycle_5>});
    e.push_back({"19.pn0", "Europa", europe<cycle_6>});
    e.push_back({"20.pn0", "Europa", europe<cycle_7>});
    e.push_back({"21.pn0", "Europa", europe<cycle_8>});
    e.push_back({"22.pn0", "Europa", europe<cycle_9>});
    e.push_back({"23.pn0", "Europa", europe<sensors>});
    e.push_back({"25.pn0", "Europa", europe<timers>});
    e.push_back({"24.pn0", "Europa", europe<counters>});
    e.push_back({"26.pn0", "USA", usa<cycle_1>});
    e.push_back({"27.pn0", "USA", usa<cycle_2>});
    e.push_back({"28.pn0", "USA", usa<cycle_3>});
    e.push_back({"29.pn0", "USA", usa<cycle_4>});
    e.push_back({"30.pn0", "USA", usa<cycle_5>});
    e.push_back({"31.pn0", "USA", usa<cycle_6>});
    e.push_back({"32.pn0", "USA", usa<cycle_7>});
    e.push_back({"33.pn0", "USA", usa<cycle_8>});
    e.push_back({"34.pn0", "USA", usa<sensors>});
    e.push_back({"35.pn0", "USA", usa<timers>});
    e.push_back({"36.pn0", "USA", usa<counters>});
}
