/*
 * Resolves what each working port of every used valve touches: a call, a line's start, end or
 * middle, a cylinder port, a logic element's port, a fed valve, or a linked symbol. morsetti takes
 * the port points from the valve-port geometry and tries these neighbours in a fixed order. The
 * early steps store a link kind and index on the valve, while the later ones only mark the port as
 * connected. A port still unconnected at the end is marked as an open point. The valve's link
 * fields are written only on a match and never cleared here.
 */
#include "simulation/engine/valve_terminals.h"

#include "sheet/globals.h"
#include "simulation/engine/connectivity.h"
#include "simulation/engine/engine_common.h"
#include "sheet/marked_points.h"
#include "simulation/engine/port_geometry.h"

using engine::at;
using engine::Punto;

namespace {

// Link slots 6..8 of symbol n: the kind of the first slot that names valve i.
bool simbolo_serve(int n, int i, const std::string& tag) {
    // An out-of-range symbol serves nothing, and a later slot is checked only when no earlier one
    // names i.
    if (!engine::slot(n, max_simboli)) return false;
    const simbolo& s = simboli[at(n)];
    if (s.get_collegamento_numero_6() == i) return s.get_collegamento_tipo_6() == tag;
    if (s.get_collegamento_numero_7() == i) return s.get_collegamento_tipo_7() == tag;
    if (s.get_collegamento_numero_8() == i) return s.get_collegamento_tipo_8() == tag;
    return false;
}

void morsetti(int i) {
    valvola& v = valvole[at(i)];
    const int s = passo_griglia;
    const int vie = v.get_numero_vie();
    // Only port 1 is resolved for two, three and ten ways. Port 2 of a four- or five-way valve
    // meets lines and cylinders only when the valve is of type A or B in position SI or NO.
    const bool una_via = vie == 2 || vie == 3 || vie == 10;
    const bool due_vie = vie == 4 || vie == 5;
    const bool tipo_ab = v.get_tipo() == "A" || v.get_tipo() == "B";
    const std::string pos = v.get_posizione();
    const Punto P1 = uscita_1_valvola(i), P2 = uscita_2_valvola(i);
    bool r1 = false, r2 = false;

    if (vie == 10) {
        // A contact takes the first present call whose input is this valve, and that link skips
        // the junction and line searches for port 1.
        for (int j = 1; j < max_chiamate; ++j) {
            const chiamata& c = chiamate[at(j)];
            if (c.get_presente() == 1 && c.get_tipo_ingresso() == "valvola" && c.get_indice_ingresso() == i) {
                r1 = true;
                v.set_elemento_collegato_1("chiamata");
                v.set_indice_collegato_1(j);
                break;
            }
        }
    }
    if (!r1) {
        // A junction on port 1 links to the first present line with an end on it; a later matching
        // junction overwrites that link.
        for (int k = 1; k < max_giunzioni; ++k) {
            if (!engine::giunzione_presente(k)) continue;
            const giunzione& g = giunzioni[at(k)];
            if (engine::pixel(g.get_x(), g.get_y()) != P1) continue;
            for (int m = 1; m < max_linee; ++m) {
                if (!engine::linea_presente(m)) continue;
                const Punto q{g.get_x() * s, g.get_y() * s};
                if (engine::inizio_linea(m) == q || engine::fine_linea(m) == q) {
                    r1 = true;
                    v.set_estremo_morsetto_1("medio");
                    v.set_indice_morsetto_1(m);
                    break;
                }
            }
        }
    }
    for (int m = 1; m < max_linee; ++m) {
        if (!engine::linea_presente(m)) continue;
        const Punto S = engine::inizio_linea(m), E = engine::fine_linea(m);
        if (una_via) {
            // Once port 1 is resolved by an earlier step the scan stops, so a call or junction
            // link is never replaced by a line end.
            if (r1) break;
            const char* tag = P1 == S ? "start" : P1 == E ? "end" : nullptr;
            if (tag) {
                r1 = true;
                v.set_estremo_morsetto_1(tag);
                v.set_indice_morsetto_1(m);
            }
        } else if (due_vie && tipo_ab && (pos == "SI" || pos == "NO")) {
            struct Prova {
                bool porta_1;
                Punto porta, estremo;
                const char* tag;
            };
            const Prova si[4] = {
                {true, P1, S, "start"}, {true, P1, E, "end"}, {false, P2, S, "start"}, {false, P2, E, "end"}};
            const Prova no[4] = {
                {false, P2, S, "start"}, {false, P2, E, "end"}, {true, P1, S, "start"}, {true, P1, E, "end"}};
            // Position SI tries port 1 first and NO tries port 2 first. Each line matches at most
            // one port; port 1 keeps its first line, while port 2 takes the last matching one.
            for (const Prova& p : pos == "SI" ? si : no) {
                if (p.porta != p.estremo) continue;
                if (p.porta_1) {
                    if (!r1) {
                        r1 = true;
                        v.set_estremo_morsetto_1(p.tag);
                        v.set_indice_morsetto_1(m);
                    }
                } else {
                    r2 = true;
                    v.set_estremo_morsetto_2(p.tag);
                    v.set_indice_morsetto_2(m);
                }
                break;
            }
        }
    }
    if (!r1) {
        // A line passing through port 1 is the last step that stores a line link; 0 means none was
        // found.
        if (const int l = cerca_linea_su_giunzione(P1.x, P1.y)) {
            r1 = true;
            v.set_estremo_morsetto_1("medio");
            v.set_indice_morsetto_1(l);
        }
    }
    // A cylinder port only marks a valve port as connected and stores nothing. A four- or five-way
    // valve counts one port per cylinder, preferring port 1 in SI and port 2 in NO.
    for (int c = 1; c < max_cilindri; ++c) {
        if (!engine::cilindro_usato(c)) continue;
        const Punto qp = porta_cilindro(c, true), qn = porta_cilindro(c, false);
        const bool su_1 = P1 == qp || P1 == qn, su_2 = P2 == qp || P2 == qn;
        if (una_via) {
            if (su_1) r1 = true;
        } else if (due_vie && tipo_ab && (pos == "SI" || pos == "NO")) {
            if (pos == "SI") {
                if (su_1)
                    r1 = true;
                else if (su_2)
                    r2 = true;
            } else {
                if (su_2)
                    r2 = true;
                else if (su_1)
                    r1 = true;
            }
        }
    }
    for (int g = 1; g < max_logici; ++g) {
        if (!engine::logico_presente(g)) continue;
        const logico& l = logici[at(g)];
        const std::string& t = l.get_tipo();
        if (t == "sequenziatore") continue;
        const Punto G1{l.get_x_porta_1(), l.get_y_porta_1()}, G2{l.get_x_porta_2(), l.get_y_porta_2()};
        if (P1 == G1 || P1 == G2) r1 = true;
        if (P2 == G1 || P2 == G2) r2 = true;
        const int f = l.get_famiglia();
        // A contact may also sit on the reset port of a PLC timer or of a counter of family 2 or
        // 3, or on a conta_doppio supply port; such a match ends the logic scan.
        if (!r1 && vie == 10 && (engine::is_contatore(t) || engine::is_timer_plc(t)) &&
            (f == 2 || f == 3 || engine::is_timer_plc(t))) {
            if (P1 == Punto{calcola_porta_reset_logico(g, "x"), calcola_porta_reset_logico(g, "y")}) {
                r1 = true;
                break;
            }
            if (t == "conta_doppio" && P1 == Punto{calcola_porta_alimentazione_logico(g, "x"),
                                                   calcola_porta_alimentazione_logico(g, "y")}) {
                r1 = true;
                break;
            }
        }
    }
    // A contact that another valve names as its supply valve is connected at port 1.
    if (vie == 10) {
        for (int k = 1; k < max_valvole && !r1; ++k)
            if (valvole[at(k)].get_elemento_alimentazione() == "valvola" &&
                valvole[at(k)].get_indice_alimentazione() == i)
                r1 = true;
    }
    // An earlier symbol link still counts when the symbol's slot naming this valve is of kind pos
    // for port 1 or neg for port 2.
    if (!r1 && v.get_elemento_collegato_1() == "simbolo" &&
        simbolo_serve(v.get_indice_collegato_1(), i, "pos"))
        r1 = true;
    if (due_vie && !r2 && v.get_elemento_collegato_2() == "simbolo" &&
        simbolo_serve(v.get_indice_collegato_2(), i, "neg"))
        r2 = true;

    // Nothing waits for its place here any more (a run's start and Verify end every such wait
    // first): a contact whose terminal touches nothing is an open point wherever it lies, past the
    // sheet's left or top edge too, and stays the document's.
    if (!r1) marca_punto(P1.x, P1.y);
    // Port 2 is checked only for valves that are not two-, three- or ten-way.
    if (!una_via && !r2) marca_punto(P2.x, P2.y);
}

} // namespace

void collega_morsetti_valvole() {
    for (int i = 1; i < max_valvole; ++i)
        if (engine::valvola_usata(i)) morsetti(i);
}
