/*
 * Finds the element on each of one actuator slot's two ports and writes it into the slot. The
 * steps run in a fixed order: sources, a junction, a line through a junction, symbols, valves,
 * line ends, then logic units. A Porta gathers what each port gets, and only at the end is it
 * written to the actuator. A line end that binds also stores the actuator's index on the line. An
 * unbound positive port is marked on the sheet, and so is an unbound negative port of a two-port
 * kind.
 */
#include "simulation/engine/actuator_links.h"

#include <string>

#include "simulation/engine/connectivity.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/junction_links.h"
#include "sheet/marked_points.h"
#include "simulation/engine/port_geometry.h"

using engine::at;
using engine::Punto;

namespace {

// One port's finding. legata keeps most later steps from replacing a binding; seq tells where a
// line meets the port (start, end or medio); lato tells which output of a logic unit it is.
struct Porta {
    bool legata = false;
    std::string elemento;
    int indice = 0;
    std::string seq;
    std::string lato;
};

// Leaves seq and lato alone; callers set them after it when they apply.
void lega(Porta& p, const std::string& elemento, int indice) {
    p.legata = true;
    p.elemento = elemento;
    p.indice = indice;
}

// Steps 9 and 10: a logic-unit port at `q` (memories by either output, a sequencer only by the
// step recorded for this port).
void cerca_logico(Porta& porta, Punto q, int seq, int passo) {
    for (int u = 1; u < max_logici && !porta.legata; ++u) {
        if (!engine::logico_presente(u)) continue;
        const std::string& t = logici[at(u)].get_tipo();
        if (engine::is_memoria(t)) {
            const bool a = Punto{calcola_x_uscita_1_memoria(u), calcola_y_uscita_1_memoria(u)} == q;
            const bool b = Punto{calcola_x_uscita_2_memoria(u), calcola_y_uscita_2_memoria(u)} == q;
            if (!a && !b) continue;
            lega(porta, "porta", u);
            // When both memory outputs lie on q, output 2 wins and the side is des.
            porta.lato = b ? "des" : "sin";
        } else if (t == "sequenziatore") {
            // A sequencer counts only when it is the one the actuator names for this port; 0 names
            // none.
            if (seq == 0 || u != seq) continue;
            if (Punto{calcola_porta_uscita_modulo(u, passo, "x"),
                      calcola_porta_uscita_modulo(u, passo, "y")} != q)
                continue;
            lega(porta, "porta", u);
            porta.lato = "sin";
        } else if (uscita_logico(u) == q) {
            lega(porta, "porta", u);
            porta.lato = "sin";
        }
    }
}

} // namespace

void collega_porte_cilindro(int i) {
    if (!engine::cilindro_usato(i)) return;
    cilindro& c = cilindri[at(i)];
    const std::string& t = c.get_tipo();
    // cilindrico picks air sources over electric polarity. due_porte lets valves and line ends
    // bind the negative port; single-acting cylinders and icons never get one from them.
    const bool cilindrico = t == "semplice" || t == "doppio";
    const bool due_porte = t == "doppio" || t == "triplo" || t == "quadro" || t == "lampada" || t == "motore";
    const Punto P = porta_cilindro(i, true);
    const Punto N = porta_cilindro(i, false);
    Porta p1, p2;

    // Sources: the last one of the right polarity on a port wins.
    for (int s = 1; s < max_sorgenti; ++s) {
        if (!engine::sorgente_presente(s)) continue;
        const sorgente& src = sorgenti[at(s)];
        const Punto q = engine::pixel(src.get_x(), src.get_y());
        const std::string& pol = src.get_polarita();
        // Example: sources 2 and 5, both piu, on P of a lamp leave p1 bound to source 5, since
        // lega ignores legata.
        if (q == P && ((pol == "aria" && cilindrico) || (pol == "piu" && !cilindrico)))
            lega(p1, "sorgente", s);
        if (q == N && ((pol == "aria" && cilindrico) || (pol == "meno" && !cilindrico)))
            lega(p2, "sorgente", s);
    }
    // A junction at an electric terminal 1 counts once it reports a link.
    if (!p1.legata && !cilindrico) {
        for (int g = 1; g < max_giunzioni; ++g) {
            if (!engine::giunzione_presente(g) ||
                engine::pixel(giunzioni[at(g)].get_x(), giunzioni[at(g)].get_y()) != P)
                continue;
            // The junction's name and index stay even when it reports no link. A later step may
            // replace them; otherwise scrivi writes them, since it tests elemento and not legata.
            p1.elemento = "giunzione";
            p1.indice = g;
            if (collega_giunzione(g, P.x, P.y) == 1) {
                p1.legata = true;
                break;
            }
        }
    }
    if (!p1.legata) {
        // A nonzero answer is a line index, and the binding is marked medio.
        if (const int l = cerca_linea_su_giunzione(P.x, P.y)) {
            lega(p1, "linea", l);
            p1.seq = "medio";
        }
    }
    if (!p2.legata) {
        if (const int l = cerca_linea_su_giunzione(N.x, N.y)) {
            lega(p2, "linea", l);
            p2.seq = "medio";
        }
    }
    for (int s = 1; s < max_simboli; ++s) {
        if (!engine::simbolo_presente(s)) continue;
        const simbolo& sim = simboli[at(s)];
        std::string tag;
        // Only the first of links 9, 10 and 11 that names this actuator is read.
        if (sim.get_collegamento_numero_9() == i)
            tag = sim.get_collegamento_tipo_9();
        else if (sim.get_collegamento_numero_10() == i)
            tag = sim.get_collegamento_tipo_10();
        else if (sim.get_collegamento_numero_11() == i)
            tag = sim.get_collegamento_tipo_11();
        else
            continue;
        // Here the first matching symbol keeps the port; later ones are skipped.
        if (tag == "pos" && !p1.legata) lega(p1, "simbolo", s);
        if (tag == "neg" && !p2.legata) lega(p2, "simbolo", s);
    }
    for (int v = 1; v < max_valvole; ++v) {
        if (!engine::valvola_usata(v)) continue;
        const Punto w1 = uscita_1_valvola(v), w2 = uscita_2_valvola(v);
        // Either valve output can bind either port, the negative one only for two-port kinds.
        if (w1 == P && !p1.legata) lega(p1, "valvola", v);
        if (w2 == P && !p1.legata) lega(p1, "valvola", v);
        if (due_porte && w1 == N && !p2.legata) lega(p2, "valvola", v);
        if (due_porte && w2 == N && !p2.legata) lega(p2, "valvola", v);
    }
    for (int l = 1; l < max_linee; ++l) {
        if (!engine::linea_presente(l)) continue;
        const Punto S = engine::inizio_linea(l), E = engine::fine_linea(l);
        if (S == P && !p1.legata) {
            lega(p1, "linea", l);
            p1.seq = "start";
            // The line records this actuator's index, in stato_51 for its start and stato_52 for
            // its end, and only when it is the line that binds.
            linee[at(l)].set_stato_51(i);
        }
        if (due_porte && S == N && !p2.legata) {
            lega(p2, "linea", l);
            p2.seq = "start";
            linee[at(l)].set_stato_51(i);
        }
        if (E == P && !p1.legata) {
            lega(p1, "linea", l);
            p1.seq = "end";
            linee[at(l)].set_stato_52(i);
        }
        if (due_porte && E == N && !p2.legata) {
            lega(p2, "linea", l);
            p2.seq = "end";
            linee[at(l)].set_stato_52(i);
        }
    }
    // Logic units come last, so any wired element on the port takes precedence over them.
    if (!p1.legata) cerca_logico(p1, P, c.get_sequenziatore_pos(), c.get_passo_pos());
    if (!p2.legata) cerca_logico(p2, N, c.get_sequenziatore_neg(), c.get_passo_neg());

    // Only what was found is written; the reset left the rest empty.
    auto scrivi = [](const Porta& p, auto set_el, auto set_ind, auto set_seq, auto set_lato) {
        if (p.elemento.empty()) return;
        set_el(p.elemento);
        set_ind(p.indice);
        // seq and lato are written only when a step set them, so a source or symbol binding leaves
        // those fields as they were.
        if (!p.seq.empty()) set_seq(p.seq);
        if (!p.lato.empty()) set_lato(p.lato);
    };
    scrivi(
        p1, [&](const std::string& v) { c.set_elemento_porta_1(v); }, [&](int v) { c.set_indice_porta_1(v); },
        [&](const std::string& v) { c.set_porta_seq_1(v); },
        [&](const std::string& v) { c.set_lato_morsetto_1(v); });
    scrivi(
        p2, [&](const std::string& v) { c.set_elemento_porta_2(v); }, [&](int v) { c.set_indice_porta_2(v); },
        [&](const std::string& v) { c.set_porta_seq_2(v); },
        [&](const std::string& v) { c.set_lato_morsetto_2(v); });

    if (!p1.legata) marca_punto(P.x, P.y);
    if (due_porte && !p2.legata) marca_punto(N.x, N.y);
}
