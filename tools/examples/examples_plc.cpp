// The PLC examples: a main program block with its rungs of PLC contacts, coils, timers, counters,
// comparisons and operations, PLC push-buttons the student presses and PLC lamps; blocks called
// from the main program; and the classic cycles of cylinders wired to the PLC.
#include <functional>

#include "examples.h"
#include "ladder.h"
#include "model/store.h"
#include "plc_parts.h"

namespace {

using namespace plc_parts;

// Logic units: the AND, OR and NOT of two switches, each lighting its lamp.
void logic_units(Sheet& f) {
    Program m(f, "Main", true, 4);
    button(f, "SB1", "I0.0", m.row(0), true);
    button(f, "SB2", "I0.1", m.row(2), true);
    lamp(f, "H1", "Q0.0", "verde", m.row(0));
    lamp(f, "H2", "Q0.1", "giallo", m.row(1));
    m.ladder.rung().then(in("SB1")).then(in("SB2")).then(out("H1")).end();
    m.ladder.rung().parallel({in("SB1")}, {in("SB2")}).then(out("H2")).end();
    // The lamp first, on the row the rung takes after the branch: the coil reads its address.
    Rung negated = m.ladder.rung();
    lamp(f, "H3", "Q0.2", "rosso", negated.across());
    negated.then(in("SB1", false)).then(out("H3")).end();
    m.finish();
    texts(f,
          "Click the switches SB1 and SB2. H1: SB1 AND SB2 (contacts in series). H2: SB1 OR SB2 (in "
          "parallel). H3: NOT SB1 (a closed contact).",
          "Fai clic sugli interruttori SB1 e SB2. H1: SB1 E SB2 (contatti in serie). H2: SB1 O SB2 (in "
          "parallelo). H3: NON SB1 (contatto chiuso).");
}

// Merkers: the start button sets the merker M0.0, the stop button resets it; the lamp shows it.
void merkers(Sheet& f) {
    Program m(f, "Main", true, 4);
    button(f, "SB1", "I0.0", m.row(0));
    button(f, "SB2", "I0.1", m.row(1));
    lamp(f, "H1", "Q0.0", "verde", m.row(2));
    m.ladder.rung().then(in("SB1")).then(merker_out("M0.0", "set")).end();
    m.ladder.rung().then(in("SB2")).then(merker_out("M0.0", "reset")).end();
    m.ladder.rung().then(merker_in("M0.0")).then(out("H1")).end();
    m.finish();
    texts(f,
          "Press SB1: the merker M0.0 is set and H1 lights; it stays set after the release. Press SB2 to "
          "reset it.",
          "Premi SB1: la memoria interna M0.0 si attiva e H1 si accende; resta attiva dopo il rilascio. "
          "Premi SB2 per azzerarla.");
}

// Timers: an on-delay timer lights its lamp 3 seconds after the switch is turned on.
void timers(Sheet& f) {
    Program m(f, "Main", true, 4);
    button(f, "SB1", "I0.0", m.row(0), true);
    button(f, "SB2", "I0.1", m.row(1));
    lamp(f, "H1", "Q0.0", "rosso", m.row(0));
    P reset;
    Rung conta = m.ladder.rung();
    Rung azzera = m.ladder.rung();
    conta.then(in("SB1"))
        .custom([&](P p) {
            dati_temporizzatore d;
            d.plc = true;
            d.tipo = "ton";
            // From a string, not a literal: GCC 12 at -O3 takes the literal's copy for a read of
            // an unset string (-Wmaybe-uninitialized).
            d.nome = std::string("T1");
            d.tempo = "3";
            d.mostra_nome = true;
            const int k = f.timer(d, {p.x + 1, p.y - 1});
            reset = f.logic_reset(k);
            return Rung::Terminals{f.logic_in(k, 1), f.logic_out(k)};
        })
        .touching(out("H1"))
        .end();
    azzera.then(in("SB2")).end_at(reset);
    m.finish();
    texts(f,
          "Click the switch SB1: the on-delay timer T1 lights H1 3 seconds later. Switch SB1 off: H1 goes "
          "off at once. SB2 resets T1.",
          "Fai clic sull'interruttore SB1: il temporizzatore T1 accende H1 dopo 3 secondi. Spegni SB1: H1 si "
          "spegne subito. SB2 azzera T1.");
}

// Counters: a down counter loaded with 3 counts the presses of SB1; at 0 its contact lights H1.
void counters(Sheet& f) {
    Program m(f, "Main", true, 4);
    button(f, "SB1", "I0.0", m.row(0));
    button(f, "SB2", "I0.1", m.row(1));
    lamp(f, "H2", "Q0.1", "giallo", m.row(0));
    lamp(f, "H1", "Q0.0", "verde", m.row(2));
    P reset;
    Rung conta = m.ladder.rung();
    Rung carica = m.ladder.rung();
    conta.then(in("SB1"))
        .custom([&](P p) {
            const Rung::Terminals t = logic(f, plc_counter("C1", "conta_giu", 3), p);
            reset = {t.in.x, t.in.y + 7};
            return t;
        })
        .touching(out("H2"))
        .end();
    carica.then(in("SB2")).end_at(reset);
    m.ladder.rung().then(in("C1", false)).then(out("H1")).end();
    m.finish();
    texts(f,
          "Press SB1 three times: the down counter C1 counts 3 2 1 0; H2 shows it above 0 and H1 lights at "
          "0. SB2 loads 3 again.",
          "Premi SB1 tre volte: il contatore C1 conta alla rovescia 3 2 1 0; H2 indica che è sopra 0 e H1 si "
          "accende a 0. SB2 ricarica 3.");
}

// A counter of the presses of a button, reset by another; returns its reset port.
P counting_rung(Program& m, const std::string& nome, const std::string& pulsante, Rung& r,
                const std::function<void(Rung&)>& after) {
    P reset;
    r.then(in(pulsante)).custom([&](P p) {
        const Rung::Terminals t = logic(m.f, plc_counter(nome, "conta_su"), p);
        reset = {t.in.x, t.in.y + 7};
        return t;
    });
    after(r);
    return reset;
}

// Comparisons 1: the counter of SB1 against a constant.
void comparisons_1(Sheet& f) {
    Program m(f, "Main", true, 4);
    button(f, "SB1", "I0.0", m.row(0));
    button(f, "SB2", "I0.1", m.row(1));
    lamp(f, "H2", "Q0.1", "giallo", m.row(0));
    lamp(f, "H1", "Q0.0", "verde", m.row(2));
    Rung conta = m.ladder.rung();
    Rung azzera = m.ladder.rung();
    const P reset = counting_rung(m, "C1", "SB1", conta, [](Rung& r) { r.touching(out("H2")).end(); });
    azzera.then(in("SB2")).end_at(reset);
    m.ladder.rung()
        .custom([&](P p) { return logic(f, comparison("maggiore_uguale", "C1", "3"), p); })
        .touching(out("H1"))
        .end();
    m.finish();
    texts(f,
          "Press SB1: the counter C1 counts the presses. The comparison C1 >= 3 lights H1 from the third "
          "press on. SB2 resets C1.",
          "Premi SB1: il contatore C1 conta le pressioni. Il confronto C1 >= 3 accende H1 dalla terza "
          "pressione in poi. SB2 azzera C1.");
}

// Comparisons 2: two counters compared with each other.
void comparisons_2(Sheet& f) {
    Program m(f, "Main", true, 4, 12); // the comparisons are taller than a contact
    button(f, "SB1", "I0.0", m.row(0));
    button(f, "SB2", "I0.1", m.row(1));
    button(f, "SB3", "I0.2", m.row(2));
    lamp(f, "H1", "Q0.0", "rosso", m.row(4));
    lamp(f, "H2", "Q0.1", "verde", m.row(5));
    lamp(f, "H3", "Q0.2", "giallo", m.row(6));
    Rung uno = m.ladder.rung();
    Rung due = m.ladder.rung();
    Rung azzera = m.ladder.rung();
    const P reset_1 = counting_rung(m, "C1", "SB1", uno, [](Rung& r) { r.end(); });
    const P reset_2 = counting_rung(m, "C2", "SB2", due, [](Rung& r) { r.end(); });
    // SB3 resets both counters: its wire rises a step beside their reset inputs, clear of C2's
    // count input, and branches to each.
    const P ramo_2{reset_2.x - 1, reset_2.y}, ramo_1{reset_1.x - 1, reset_1.y};
    azzera.then(in("SB3")).end_at(ramo_2);
    f.junction(Net::plc, ramo_2);
    f.line(Net::plc, {ramo_2, reset_2});
    f.line(Net::plc, {ramo_2, ramo_1, reset_1});
    const struct {
        const char* tipo;
        const char* lampada;
    } confronti[] = {{"maggiore", "H1"}, {"uguale", "H2"}, {"minore", "H3"}};
    for (const auto& c : confronti)
        m.ladder.rung()
            .custom([&](P p) { return logic(f, comparison(c.tipo, "C1", "C2"), p); })
            .touching(out(c.lampada))
            .end();
    m.finish();
    texts(f,
          "SB1 counts on C1 and SB2 on C2. H1: C1 > C2. H2: C1 = C2. H3: C1 < C2. SB3 resets both counters.",
          "SB1 conta su C1 e SB2 su C2. H1: C1 > C2. H2: C1 = C2. H3: C1 < C2. SB3 azzera entrambi i "
          "contatori.");
}

dati_contatore operation(const std::string& tipo, const std::string& a, const std::string& b,
                         const std::string& to) {
    dati_contatore d;
    d.variante = "operazione";
    d.tipo = tipo;
    d.orientamento = "des";
    d.primo = a;
    d.secondo = b;
    d.destinazione = to;
    return d;
}

// Mathematical operations: SB2 adds 5 to the counter C1, SB3 doubles it; H1 lights from 20 on.
void operations(Sheet& f) {
    Program m(f, "Main", true, 4, 15); // an operation's box is taller than a contact
    button(f, "SB1", "I0.0", m.row(0));
    button(f, "SB4", "I0.3", m.row(1));
    button(f, "SB2", "I0.1", m.row(2));
    button(f, "SB3", "I0.2", m.row(3));
    lamp(f, "H1", "Q0.0", "verde", m.row(4));
    Rung conta = m.ladder.rung();
    Rung azzera = m.ladder.rung();
    const P reset = counting_rung(m, "C1", "SB1", conta, [](Rung& r) { r.end(); });
    azzera.then(in("SB4")).end_at(reset);
    // An operation stores its result on the rising edge of its input; it drives nothing.
    m.ladder.rung()
        .then(in("SB2"))
        .custom([&](P p) { return logic(f, operation("addizione", "C1", "5", "C1"), p); })
        .stop();
    m.ladder.rung()
        .then(in("SB3"))
        .custom([&](P p) { return logic(f, operation("moltiplicazione", "C1", "2", "C1"), p); })
        .stop();
    m.ladder.rung()
        .custom([&](P p) { return logic(f, comparison("maggiore_uguale", "C1", "20"), p); })
        .touching(out("H1"))
        .end();
    m.finish();
    texts(f,
          "SB1 counts on C1. SB2 stores C1 + 5 in C1 and SB3 stores C1 x 2. H1 lights when C1 is 20 or more. "
          "SB4 resets C1.",
          "SB1 conta su C1. SB2 memorizza C1 + 5 in C1 e SB3 memorizza C1 x 2. H1 si accende quando C1 vale "
          "20 o più. SB4 azzera C1.");
}

// A block call in a rung: its input sits on the cursor, and the rung ends there.
void call(Sheet& f, Rung& r, const std::string& blocco) {
    const P p = r.next_start();
    r.custom([&](P q) {
        f.call(blocco, q);
        return Rung::Terminals{q, q};
    });
    r.end_at(p);
}

// Blocks 1: the main program calls B1 while SB1 is on; B1 lights H1 while SB2 is pressed.
void blocks_1(Sheet& f) {
    Program m(f, "Main", true, 4);
    Program b(f, "B1", false, 40);
    button(f, "SB1", "I0.0", m.row(0), true);
    button(f, "SB2", "I0.1", b.row(0));
    lamp(f, "H1", "Q0.0", "verde", b.row(0));
    lamp(f, "H2", "Q0.1", "giallo", m.row(1));
    Rung r = m.ladder.rung();
    r.then(in("SB1"));
    call(f, r, "B1");
    m.ladder.rung().then(in("SB1")).then(out("H2")).end();
    b.ladder.rung().then(in("SB2")).then(out("H1")).end();
    m.finish();
    b.finish();
    texts(f,
          "The block B1 runs only while the main program calls it: switch SB1 on (H2 shows the call). Then "
          "SB2 lights H1 through B1.",
          "Il blocco B1 funziona solo mentre il programma principale lo chiama: inserisci SB1 (H2 indica la "
          "chiamata). Allora SB2 accende H1 tramite B1.");
}

// Blocks 2: the switch SB1 calls B1 when on and B2 when off; SB2 lights the lamp of the block
// that is called.
void blocks_2(Sheet& f) {
    Program m(f, "Main", true, 4);
    Program b1(f, "B1", false, 40);
    Program b2(f, "B2", false, 62);
    button(f, "SB1", "I0.0", m.row(0), true);
    button(f, "SB2", "I0.1", m.row(1));
    lamp(f, "H1", "Q0.0", "verde", b1.row(0));
    lamp(f, "H2", "Q0.1", "rosso", b2.row(0));
    lamp(f, "H3", "Q0.2", "giallo", m.row(2));
    Rung r1 = m.ladder.rung();
    r1.then(in("SB1"));
    call(f, r1, "B1");
    Rung r2 = m.ladder.rung();
    r2.then(in("SB1", false));
    call(f, r2, "B2");
    m.ladder.rung().then(in("SB1")).then(out("H3")).end();
    b1.ladder.rung().then(in("SB2")).then(out("H1")).end();
    b2.ladder.rung().then(in("SB2")).then(out("H2")).end();
    m.finish();
    b1.finish();
    b2.finish();
    texts(f,
          "SB1 off: the main program calls B2 and SB2 lights H2. SB1 on: it calls B1 instead (H3) and SB2 "
          "lights H1.",
          "SB1 disinserito: il programma principale chiama B2 e SB2 accende H2. SB1 inserito: chiama invece "
          "B1 (H3) e SB2 accende H1.");
}

// A cycle: its cylinders, the start button SB1 and the rungs `draw` adds to the main program.
void cycle(Sheet& f, int cylinders, const std::function<void(Ladder&)>& draw) {
    for (int k = 0; k < cylinders; ++k)
        plc_cylinder(f, k);
    // Contacts and coils only: the rungs stand closer than those of the taller logic elements.
    Program m(f, "Main", true, 4, 9);
    button(f, "SB1", "I0.0", m.row(0));
    draw(m.ladder);
    m.finish();
}

void cycle_46(Sheet& f) {
    cycle(f, 1, [](Ladder& d) {
        d.rung().then(in("SB1")).then(in("a0")).then(out("Y1")).end();
        d.rung().then(in("a1")).then(out("Y2")).end();
    });
    texts(f,
          "Press SB1: A+ A-. The PLC reads the limit switches a0 and a1 (I1.0 I1.1) and drives the solenoids "
          "Y1 and Y2 (Q1.0 Q1.1).",
          "Premi SB1: A+ A-. Il PLC legge i finecorsa a0 e a1 (I1.0 I1.1) e comanda i solenoidi Y1 e Y2 "
          "(Q1.0 Q1.1).");
}

void cycle_47(Sheet& f) {
    cycle(f, 2, [](Ladder& d) {
        d.rung().then(in("SB1")).then(in("b0")).then(out("Y1")).end();
        d.rung().then(in("a1")).then(out("Y3")).end();
        d.rung().then(in("b1")).then(out("Y2")).end();
        d.rung().then(in("a0")).then(out("Y4")).end();
    });
    texts(f,
          "Press SB1: A+ B+ A- B-. Each limit switch starts the next movement: no signal is on when it must "
          "not be.",
          "Premi SB1: A+ B+ A- B-. Ogni finecorsa avvia il movimento successivo: nessun segnale è attivo "
          "quando non deve.");
}

void cycle_49(Sheet& f) {
    cycle(f, 3, [](Ladder& d) {
        d.rung().then(in("SB1")).then(in("b0")).then(in("c0")).then(out("Y1")).end();
        d.rung().then(in("a1")).then(out("Y3")).end();
        d.rung().then(in("a1")).then(out("Y5")).end();
        d.rung().then(in("b1")).then(in("c1")).then(out("Y2")).end();
        d.rung().then(in("a0")).then(out("Y4")).end();
        d.rung().then(in("a0")).then(out("Y6")).end();
    });
    texts(
        f, "Press SB1: A+ (B+ C+) A- (B- C-). B and C move together; A goes back when both are out.",
        "Premi SB1: A+ (B+ C+) A- (B- C-). B e C si muovono insieme; A rientra quando sono fuori entrambi.");
}

// The sequential cycles: the merker M0.0 tells the two halves of the cycle apart.
void cycle_50(Sheet& f) {
    cycle(f, 2, [](Ladder& d) {
        d.rung().then(in("b1")).then(merker_out("M0.0", "set")).end();
        d.rung().then(in("a0")).then(merker_out("M0.0", "reset")).end();
        d.rung()
            .then(in("SB1"))
            .then(in("a0"))
            .then(in("b0"))
            .then(merker_in("M0.0", false))
            .then(out("Y1"))
            .end();
        d.rung().then(in("a1")).then(merker_in("M0.0", false)).then(out("Y3")).end();
        d.rung().then(merker_in("M0.0")).then(out("Y4")).end();
        d.rung().then(merker_in("M0.0")).then(in("b0")).then(out("Y2")).end();
    });
    texts(f,
          "Press SB1: A+ B+ B- A-. a1 is still on when B must go back: the merker M0.0 set by b1 tells the "
          "second half of the cycle.",
          "Premi SB1: A+ B+ B- A-. a1 è ancora attivo quando B deve rientrare: la memoria M0.0 attivata da "
          "b1 indica la seconda metà del ciclo.");
}

void cycle_51(Sheet& f) {
    cycle(f, 3, [](Ladder& d) {
        d.rung().then(in("b1")).then(in("c1")).then(merker_out("M0.0", "set")).end();
        d.rung().then(in("a0")).then(merker_out("M0.0", "reset")).end();
        d.rung().then(in("SB1")).then(in("a0")).then(merker_in("M0.0", false)).then(out("Y1")).end();
        d.rung().then(in("a1")).then(merker_in("M0.0", false)).then(out("Y3")).end();
        d.rung().then(in("a1")).then(merker_in("M0.0", false)).then(out("Y5")).end();
        d.rung().then(merker_in("M0.0")).then(out("Y4")).end();
        d.rung().then(merker_in("M0.0")).then(out("Y6")).end();
        d.rung().then(merker_in("M0.0")).then(in("b0")).then(in("c0")).then(out("Y2")).end();
    });
    texts(
        f,
        "Press SB1: A+ (B+ C+) (B- C-) A-. The merker M0.0 set by b1 and c1 sends B and C back and then A.",
        "Premi SB1: A+ (B+ C+) (B- C-) A-. La memoria M0.0 attivata da b1 e c1 fa rientrare B e C e poi A.");
}

} // namespace

void plc_examples(std::vector<Example>& e) {
    e.push_back({"37.pn0", "Europa", logic_units});
    e.push_back({"38.pn0", "Europa", merkers});
    e.push_back({"39.pn0", "Europa", timers});
    e.push_back({"40.pn0", "Europa", counters});
    e.push_back({"41.pn0", "Europa", comparisons_1});
    e.push_back({"42.pn0", "Europa", comparisons_2});
    e.push_back({"43.pn0", "Europa", operations});
    e.push_back({"44.pn0", "Europa", blocks_1});
    e.push_back({"45.pn0", "Europa", blocks_2});
    e.push_back({"46.pn0", "Europa", cycle_46});
    e.push_back({"47.pn0", "Europa", cycle_47});
    e.push_back({"49.pn0", "Europa", cycle_49});
    e.push_back({"50.pn0", "Europa", cycle_50});
    e.push_back({"51.pn0", "Europa", cycle_51});
}
