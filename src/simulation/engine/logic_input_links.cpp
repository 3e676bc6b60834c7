/*
 * Binds the two input ports of logic unit i to what touches them and writes the result back into
 * the unit. Each port starts from its stored binding, so a port nothing touches keeps what it had.
 * Line ends and valve working ports overwrite a binding; sources and other units' outputs only
 * fill a port still unbound. The helper predicates decide which unit kinds have a single command
 * and which kinds can feed an input. Unbound ports are then marked on the sheet by unit kind.
 */
#include "simulation/engine/logic_input_links.h"

#include <string>

#include "model/store.h"
#include "simulation/engine/engine_common.h"
#include "sheet/marked_points.h"
#include "simulation/engine/port_geometry.h"

using engine::at;
using engine::Punto;

namespace {

// True for kinds whose second port counts as bound before the search: delays, counters, pulses,
// PLC timers and families 4 and 5.
bool una_entrata(const logico& l) {
    const std::string& t = l.get_tipo();
    return t == "ritardo_doppio" || t == "ritardo_ins_uno" || t == "ritardo_dis_uno" || t == "conta_su" ||
           t == "conta_giu" || t == "impulso" || t == "ritardo_ins" || t == "ritardo_dis" ||
           engine::is_timer_plc(t) || l.get_famiglia() == 4 || l.get_famiglia() == 5;
}

// Gates, memories and pressure gates whose output may feed another unit's input.
bool sorgente_uscita_a(const std::string& t) {
    return engine::is_memoria(t) || t == "or_press" || t == "and_press" || engine::is_porta_base(t);
}

// Counters, pulses, delays and PLC timers whose output may feed another unit's input.
bool sorgente_uscita_b(const std::string& t) {
    return engine::is_contatore(t) || t == "impulso" || t == "ritardo_ins" || t == "ritardo_dis" ||
           t == "ritardo_doppio" || t == "ritardo_ins_uno" || t == "ritardo_dis_uno" ||
           engine::is_timer_plc(t);
}

// Where unit q gives its output to a port at P. A memory gives it at either of its two outputs
// as well, so an input sitting on one of them reads that output.
bool uscita_su(int q, const logico& u, Punto P) {
    // The normal output point is tried first for every kind, memories included.
    if (uscita_logico(q) == P) return true;
    if (!engine::is_memoria(u.get_tipo())) return false;
    return Punto{calcola_x_uscita_1_memoria(q), calcola_y_uscita_1_memoria(q)} == P ||
           Punto{calcola_x_uscita_2_memoria(q), calcola_y_uscita_2_memoria(q)} == P;
}

// False for a slot out of range; otherwise true when any of the symbol's five terminal fields
// equals the tag.
bool simbolo_con_terminale(int s, const std::string& tag) {
    if (!engine::slot(s, max_simboli)) return false;
    const simbolo& sim = simboli[at(s)];
    return sim.get_porta_terminale_1() == tag || sim.get_porta_terminale_2() == tag ||
           sim.get_porta_terminale_3() == tag || sim.get_porta_terminale_4() == tag ||
           sim.get_porta_terminale_5() == tag;
}

// Working copy of one input's binding: legata is set once a match is found (or preset), and the
// other fields start as the stored values.
struct porta_ingresso {
    Punto P;
    bool legata = false;
    std::string elemento;
    int indice = 0;
    std::string porta_valvola;
};

} // namespace

void collega_ingressi_logico(int i) {
    if (!engine::logico_presente(i)) return;
    // Port coordinates must be computed before the getters below read them.
    calcola_porte_ingresso_logico(i);
    logico& l = logici[at(i)];
    porta_ingresso p1, p2;
    p1.P = {l.get_x_porta_1(), l.get_y_porta_1()};
    p2.P = {l.get_x_porta_2(), l.get_y_porta_2()};
    // Starting from the stored binding is what lets a "simbolo" binding set elsewhere survive to
    // the check after the write-back.
    p1.elemento = l.get_elemento_primo_ingresso(), p1.indice = l.get_indice_primo_ingresso();
    p1.porta_valvola = l.get_porta_valvola_primo_ingresso();
    p2.elemento = l.get_elemento_secondo_ingresso(), p2.indice = l.get_indice_secondo_ingresso();
    p2.porta_valvola = l.get_porta_valvola_secondo_ingresso();
    // For single-command kinds port 2 is treated as bound, so sources and unit outputs never bind
    // it and it is never marked; lines and valves still overwrite it.
    p2.legata = una_entrata(l);
    // Does not clear porta_valvola, so a non-valve binding carries the old valve port string,
    // which only a "valvola" read uses.
    auto lega = [](porta_ingresso& p, const char* el, int k) {
        p.elemento = el;
        p.indice = k;
        p.legata = true;
    };

    // Every line slot, the last match winning.
    for (int q = 1; q < max_linee; ++q) {
        linea& ln = linee[at(q)];
        const Punto S = engine::inizio_linea(q), E = engine::fine_linea(q);
        if (S == p2.P || E == p2.P) {
            lega(p2, "linea", q);
            if (S == p2.P) ln.set_stato_10(i);
            if (E == p2.P) ln.set_stato_11(i);
        }
        if (S == p1.P || E == p1.P) {
            lega(p1, "linea", q);
            if (S == p1.P) ln.set_stato_8(i);
            if (E == p1.P) ln.set_stato_9(i);
        }
    }
    // A slot not in use keeps the place of a source that was removed: it feeds nothing.
    for (int s = 1; s < max_sorgenti; ++s) {
        if (!engine::sorgente_presente(s)) continue;
        const Punto sp = engine::pixel(sorgenti[at(s)].get_x(), sorgenti[at(s)].get_y());
        // Only unbound ports are filled, so a line found earlier wins, and among sources the
        // lowest slot wins.
        if (!p2.legata && sp == p2.P) lega(p2, "sorgente", s);
        if (!p1.legata && sp == p1.P) lega(p1, "sorgente", s);
    }
    for (int q = 1; q < max_logici; ++q) {
        if (!engine::logico_presente(q)) continue;
        const logico& u = logici[at(q)];
        // A unit is tried against both groups; among units the lowest slot matching an unbound
        // port wins.
        for (auto gruppo : {sorgente_uscita_a, sorgente_uscita_b}) {
            if (!gruppo(u.get_tipo())) continue;
            if (!p2.legata && uscita_su(q, u, p2.P)) lega(p2, "porta", q);
            if (!p1.legata && uscita_su(q, u, p1.P)) lega(p1, "porta", q);
        }
    }
    // Valves override anything found before; the last match wins.
    for (int v = 1; v < max_valvole; ++v) {
        if (!engine::valvola_usata(v)) continue;
        // W1 gives "pos" and W2 "neg"; if both points coincide the port reads "pos".
        const Punto W1 = uscita_1_valvola(v), W2 = uscita_2_valvola(v);
        for (porta_ingresso* p : {&p1, &p2}) {
            if (p->P != W1 && p->P != W2) continue;
            lega(*p, "valvola", v);
            p->porta_valvola = p->P == W1 ? "pos" : "neg";
        }
    }

    // The stored binding is written before the symbol check, which only affects marking.
    l.set_elemento_primo_ingresso(p1.elemento), l.set_indice_primo_ingresso(p1.indice);
    l.set_porta_valvola_primo_ingresso(p1.porta_valvola);
    l.set_elemento_secondo_ingresso(p2.elemento), l.set_indice_secondo_ingresso(p2.indice);
    l.set_porta_valvola_secondo_ingresso(p2.porta_valvola);

    const std::string& t = l.get_tipo();
    const bool memoria = engine::is_memoria(t);
    // A stored "simbolo" binding counts as wired for non-memories; a memory's port 1 needs the
    // symbol to carry terminal "sin", port 2 terminal "des".
    if (!p1.legata && p1.elemento == "simbolo")
        p1.legata = !memoria || simbolo_con_terminale(p1.indice, "sin");
    if (!p2.legata && p2.elemento == "simbolo")
        p2.legata = !memoria || simbolo_con_terminale(p2.indice, "des");

    const bool due_entrate = memoria || t == "or_press" || t == "and_press" || engine::is_porta_base(t);
    const bool un_comando = engine::is_contatore(t) || t == "impulso" || t == "ritardo_ins" ||
                            t == "ritardo_dis" || t == "ritardo_doppio" || t == "ritardo_ins_uno" ||
                            t == "ritardo_dis_uno";
    if (due_entrate) {
        // Two-input kinds get both bare ports marked, single-command kinds only port 1; family 4
        // units never have port 1 marked.
        if (!p1.legata && l.get_famiglia() != 4) marca_punto(p1.P.x, p1.P.y);
        if (!p2.legata) marca_punto(p2.P.x, p2.P.y);
    } else if (un_comando) {
        if (!p1.legata && l.get_famiglia() != 4) marca_punto(p1.P.x, p1.P.y);
    }
}
