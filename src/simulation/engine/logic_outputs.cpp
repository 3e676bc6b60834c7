/*
 * At run start, checks that each logic unit's output and each memory's input points touch
 * something, marking bare points on the sheet. For every unit with an output,
 * collega_uscite_logici tries in turn: calls that take it, line ends (recording the unit on the
 * line), for PLC timers and family-3 counters a line through a junction at the output, and then
 * uscita_presa's scan of cylinders, valves, other units and symbols. Later steps run only while
 * nothing has been found. verifica_ingressi_memorie matches memory port points against line ends,
 * cylinder ports, valve supply and pilot points, and symbol terminals.
 */
#include "simulation/engine/logic_outputs.h"

#include <algorithm>

#include "model/line_links.h"
#include "simulation/engine/connectivity.h"
#include "simulation/engine/engine_common.h"
#include "sheet/marked_points.h"
#include "simulation/engine/port_geometry.h"

using namespace std::string_view_literals;

using engine::at;
using engine::Punto;

namespace {

// Sequencers never count; gates, pressure gates, pulses, delays, PLC timers, counters and families
// 4 and 5 do.
bool ha_uscita(const logico& l) {
    const std::string& t = l.get_tipo();
    if (t == "sequenziatore"sv) return false;
    return engine::is_porta_base(t) || t == "or_press"sv || t == "and_press"sv || t == "impulso"sv ||
           t == "ritardo_dis"sv || t == "ritardo_ins"sv || t == "ritardo_doppio"sv ||
           t == "ritardo_dis_uno"sv || t == "ritardo_ins_uno"sv || engine::is_timer_plc(t) ||
           engine::is_contatore(t) || l.get_famiglia() == 4 || l.get_famiglia() == 5;
}

// True when any present symbol has one of its five ports typed "porta" with number j and the given
// terminal.
bool simbolo_prende(int j, const std::string& terminale) {
    for (int s = 1; s < max_simboli; ++s) {
        if (!engine::simbolo_presente(s)) continue;
        const simbolo& sim = simboli[at(s)];
        const std::string* tipi[5] = {&sim.get_porta_tipo_1(), &sim.get_porta_tipo_2(),
                                      &sim.get_porta_tipo_3(), &sim.get_porta_tipo_4(),
                                      &sim.get_porta_tipo_5()};
        const int numeri[5] = {sim.get_porta_numero_1(), sim.get_porta_numero_2(), sim.get_porta_numero_3(),
                               sim.get_porta_numero_4(), sim.get_porta_numero_5()};
        const std::string* terminali[5] = {&sim.get_porta_terminale_1(), &sim.get_porta_terminale_2(),
                                           &sim.get_porta_terminale_3(), &sim.get_porta_terminale_4(),
                                           &sim.get_porta_terminale_5()};
        for (int k = 0; k < 5; ++k)
            if (*tipi[k] == "porta"sv && numeri[k] == j && *terminali[k] == terminale) return true;
    }
    return false;
}

// Step 5 of the output pass: whether an input of some element sits on the output O of j.
bool uscita_presa(int j, Punto O) {
    // A cylinder's first oriented port always counts; its second counts only for type "doppio".
    for (int c = 1; c < max_cilindri; ++c) {
        if (!engine::cilindro_usato(c)) continue;
        if (porta_cilindro_orientata(c, true) == O) return true;
        if (cilindri[at(c)].get_tipo() == "doppio"sv && porta_cilindro_orientata(c, false) == O) return true;
    }
    for (int v = 1; v < max_valvole; ++v) {
        if (!engine::valvola_usata(v)) continue;
        const valvola& val = valvole[at(v)];
        // Every supply port counts, four-way valves and contacts included.
        if (alimentazione_valvola(v) == O) return true;
        // Pilots are matched by their stored binding to unit j, not by position, and count only
        // when the command is "PN"; with right command "PNE_MOL" either pilot bound to j counts.
        const std::string& sin = val.get_comando_sinistro();
        const std::string& des = val.get_comando_destro();
        const bool pil_sin = val.get_elemento_pilota_sin() == "porta"sv && val.get_indice_pilota_sin() == j;
        const bool pil_des = val.get_elemento_pilota_des() == "porta"sv && val.get_indice_pilota_des() == j;
        if ((sin == "PN"sv && pil_sin) || (des == "PN"sv && pil_des) ||
            (des == "PNE_MOL"sv && (pil_sin || pil_des)))
            return true;
    }
    for (int p = 1; p < max_logici; ++p) {
        if (!engine::logico_presente(p)) continue;
        const logico& l = logici[at(p)];
        const std::string& t = l.get_tipo();
        Punto a, b;
        // Memory supply and command points are compared with no p != j exclusion, so j's own
        // memory ports count.
        if (engine::is_memoria(t)) {
            if (Punto{calcola_x_alimentazione_memoria(p), calcola_y_alimentazione_memoria(p)} == O)
                return true;
            if ((comando_memoria(p, "sin", a) && a == O) || (comando_memoria(p, "des", b) && b == O))
                return true;
        } else if (t == "sequenziatore"sv) {
            const Punto porte[3] = {
                {calcola_porta_alimentazione_sequenziatore(p, "x"),
                 calcola_porta_alimentazione_sequenziatore(p, "y")},
                {calcola_porta_emergenza_sequenziatore(p, "x"),
                 calcola_porta_emergenza_sequenziatore(p, "y")},
                {calcola_porta_starter_sequenziatore(p, "x"), calcola_porta_starter_sequenziatore(p, "y")}};
            for (const Punto& q : porte)
                if (q == O) return true;
            // Module inputs of j itself are skipped. The module count is the family clamped to
            // 0..max_passi_seq, so a negative family checks none.
            if (p != j) {
                const int n = std::clamp(l.get_famiglia(), 0, max_passi_seq);
                for (int k = 1; k <= n; ++k)
                    if (Punto{calcola_porta_ingresso_modulo(p, k, "x"),
                              calcola_porta_ingresso_modulo(p, k, "y")} == O)
                        return true;
            }
        } else if (comando_ritardo(p, a)) {
            if (a == O) return true;
        } else if (engine::is_contatore(t)) {
            // Counters take their command at the first input the input links use.
            const porte_ingresso in = porte_ingresso_logico(p);
            // Only the first input port of another counter counts.
            if (p != j && in.ha1 && in.p1 == O) return true;
        } else if (p != j && engine::is_porta_base(t)) {
            if ((ingresso_porta_logica(p, "sin", a) && a == O) ||
                (ingresso_porta_logica(p, "des", b) && b == O))
                return true;
        } else if (p != j && (t == "and_press"sv || t == "or_press"sv)) {
            if (ingressi_pressione(p, a, b) && (a == O || b == O)) return true;
        }
    }
    // Symbols are the last resort, matched by terminal "usc".
    return simbolo_prende(j, "usc");
}

} // namespace

void collega_uscite_logici() {
    for (int j = 1; j < max_logici; ++j) {
        if (!engine::logico_presente(j) || !ha_uscita(logici[at(j)])) continue;
        const logico& lj = logici[at(j)];
        const Punto O = uscita_logico(j);
        bool presa = false;
        // There is no early stop: any call whose input is "porta" with index j counts.
        for (int p = 1; p < max_chiamate; ++p)
            if (chiamate[at(p)].get_tipo_ingresso() == "porta"sv &&
                chiamate[at(p)].get_indice_ingresso() == j)
                presa = true;
        // The loop stops after the first line examined once presa is true, so when a call already
        // took the output, only the first present line is checked and recorded. Both ends of that
        // line can record j.
        for (int l = 1; l < max_linee; ++l) {
            if (!engine::linea_presente(l)) continue;
            if (engine::inizio_linea(l) == O) {
                linee[at(l)].set_stato_28(j);
                presa = true;
            }
            if (engine::fine_linea(l) == O) {
                linee[at(l)].set_stato_29(j);
                presa = true;
            }
            if (presa) break;
        }
        const std::string& t = lj.get_tipo();
        const bool plc = engine::is_timer_plc(t) || (engine::is_contatore(t) && lj.get_famiglia() == 3);
        // Coordinates are snapped to the grid, and this runs only when nothing has been found yet;
        // the first present line through that point records j and ends the search.
        if (!presa && plc && junction_at(engine::in_griglia(O.x), engine::in_griglia(O.y))) {
            for (int l = 1; l < max_linee; ++l) {
                if (engine::linea_presente(l) &&
                    punto_su_linea(l, engine::in_griglia(O.x), engine::in_griglia(O.y))) {
                    linee[at(l)].set_logico_uscita(j);
                    presa = true;
                    break;
                }
            }
        }
        if (!presa) presa = uscita_presa(j, O);
        // Family 5 outputs are never marked.
        if (!presa && lj.get_famiglia() != 5) marca_punto(O.x, O.y);
    }
}

void verifica_ingressi_memorie() {
    for (int i = 1; i < max_logici; ++i) {
        if (!engine::logico_presente(i) || !engine::is_memoria(logici[at(i)].get_tipo())) continue;
        // Only "mem_2" has a second port to check; for other memories r2 starts true, so port 2 is
        // never marked.
        const bool doppia = logici[at(i)].get_tipo() == "mem_2"sv;
        const porte_ingresso in = porte_ingresso_logico(i);
        const Punto I1 = in.p1, I2 = in.p2;
        bool r1 = false, r2 = !doppia;
        // The line and cylinder scans stop once every needed port is found.
        for (int l = 1; l < max_linee && !(r1 && r2); ++l) {
            if (!engine::linea_presente(l)) continue;
            const Punto S = engine::inizio_linea(l), E = engine::fine_linea(l);
            if (I1 == S || I1 == E) r1 = true;
            if (doppia && (I2 == S || I2 == E)) r2 = true;
        }
        for (int c = 1; c < max_cilindri && !(r1 && r2); ++c) {
            if (!engine::cilindro_usato(c)) continue;
            const Punto qp = porta_cilindro(c, true), qn = porta_cilindro(c, false);
            if (I1 == qp || I1 == qn) r1 = true;
            if (doppia && (I2 == qp || I2 == qn)) r2 = true;
        }
        for (int v = 1; v < max_valvole; ++v) {
            if (!engine::valvola_usata(v)) continue;
            const Punto a = alimentazione_valvola(v);
            // Because of the else, when both ports sit on the same supply point only port 1 is
            // credited by it.
            if (I1 == a)
                r1 = true;
            else if (I2 == a)
                r2 = true;
            const valvola& val = valvole[at(v)];
            // Pilot points are taken from the valve's stored coordinates.
            const Punto ps{val.get_x_pilota_sin(), val.get_y_pilota_sin()},
                pd{val.get_x_pilota_des(), val.get_y_pilota_des()};
            if (I1 == ps || I1 == pd) r1 = true;
            if (doppia && (I2 == ps || I2 == pd)) r2 = true;
        }
        // Symbols are tried only for ports still bare, with terminal "usc1" for port 1 and "usc2"
        // for port 2.
        if (!r1 && simbolo_prende(i, "usc1")) r1 = true;
        if (doppia && !r2 && simbolo_prende(i, "usc2")) r2 = true;
        if (!r1) marca_punto(I1.x, I1.y);
        if (doppia && !r2) marca_punto(I2.x, I2.y);
    }
}
