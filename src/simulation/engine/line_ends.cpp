/*
 * Binds each line end to the valve working ports and logic-unit ports it touches. uscite_valvole
 * is computed once and handed to collega_estremi_linea for every line; after the valve pass the
 * logic units are tried in slot order with a matcher chosen by unit type, and the first match ends
 * the search.
 */
#include "simulation/engine/line_ends.h"

#include "simulation/engine/engine_common.h"
#include "simulation/engine/port_geometry.h"
#include "simulation/engine/sequencer_links.h"

using engine::at;
using engine::Punto;

namespace {

// Every type not listed, base gates included, is labelled "porta".
std::string etichetta_destinazione(const std::string& t) {
    if (t == "conta_su" || t == "conta_giu") return "contatore";
    if (engine::is_timer_plc(t)) return "temp_plc";
    if (t == "impulso" || t == "ritardo_dis" || t == "ritardo_ins" || t == "ritardo_doppio" ||
        t == "ritardo_dis_uno" || t == "ritardo_ins_uno")
        return "temporizzatore";
    return "porta";
}

// Memory ports as the lines meet them: its two outputs.
bool memoria(linea& l, int u, Punto S, Punto E) {
    const Punto a{calcola_x_uscita_1_memoria(u), calcola_y_uscita_1_memoria(u)};
    const Punto b{calcola_x_uscita_2_memoria(u), calcola_y_uscita_2_memoria(u)};
    // Tests run as output 1 at start, output 1 at end, output 2 at start, output 2 at end; only
    // the first match is recorded, in stato_3, 4, 5 or 6, and stato_plc_3 keeps the port number.
    int porta = 0;
    if (a == S) {
        porta = 1;
        l.set_stato_3(u);
    } else if (a == E) {
        porta = 1;
        l.set_stato_4(u);
    } else if (b == S) {
        porta = 2;
        l.set_stato_5(u);
    } else if (b == E) {
        porta = 2;
        l.set_stato_6(u);
    } else {
        return false;
    }
    l.set_numero_destinazione(u);
    l.set_tipo_destinazione("memoria");
    l.set_stato_plc_3(porta);
    return true;
}

bool sequenziatore(linea& l, int u, Punto S, Punto E) {
    const int n = moduli_sequenziatore(u);
    // Modules are tried from 1; a start end stores the module in stato_plc_2 and the unit in
    // stato_1, an end end uses stato_plc_1 and stato_2, and numero_destinazione is not set.
    for (int k = 1; k <= n; ++k) {
        const Punto p{calcola_porta_uscita_modulo(u, k, "x"), calcola_porta_uscita_modulo(u, k, "y")};
        if (p == S) {
            l.set_tipo_destinazione("sequenziatore");
            l.set_stato_plc_2(k);
            l.set_stato_1(u);
            return true;
        }
        if (p == E) {
            l.set_tipo_destinazione("sequenziatore");
            l.set_stato_plc_1(k);
            l.set_stato_2(u);
            return true;
        }
    }
    return false;
}

bool uscita(linea& l, int u, Punto S, Punto E) {
    const Punto o = uscita_logico(u);
    if (o != S && o != E) return false;
    l.set_numero_destinazione(u);
    l.set_tipo_destinazione(etichetta_destinazione(logici[at(u)].get_tipo()));
    // When both ends lie on the output, only stato_1 is set.
    if (o == S)
        l.set_stato_1(u);
    else
        l.set_stato_2(u);
    return true;
}

} // namespace

std::vector<UscitaValvola> uscite_valvole() {
    std::vector<UscitaValvola> uscite;
    for (int v = 1; v < max_valvole; ++v) {
        if (!engine::valvola_usata(v)) continue;
        const valvola& val = valvole[at(v)];
        const int vie = val.get_numero_vie();
        // Ports of 4 or 5-way valves count only for kinds A and B in position "NO"; other ways and
        // kinds add nothing.
        if (vie == 2 || vie == 3 || vie == 10) {
            uscite.push_back({v, uscita_1_valvola(v)});
        } else if ((vie == 4 || vie == 5) && (val.get_tipo() == "A" || val.get_tipo() == "B") &&
                   val.get_posizione() == "NO") {
            uscite.push_back({v, uscita_1_valvola(v)});
            uscite.push_back({v, uscita_2_valvola(v)});
        }
    }
    return uscite;
}

bool lega_a_uscite_valvole(linea& l, Punto S, Punto E, const std::vector<UscitaValvola>& uscite) {
    bool legato = false;
    // Every port is checked, so both ends can bind, and stato_47 keeps the valve of the last port
    // matched.
    for (const UscitaValvola& u : uscite) {
        if (u.punto == S) {
            l.set_stato_47(u.valvola);
            l.set_stato_44(u.valvola);
            legato = true;
        }
        if (u.punto == E) {
            l.set_stato_47(u.valvola);
            l.set_stato_45(u.valvola);
            legato = true;
        }
    }
    return legato;
}

void collega_estremi_linea(int i, const std::vector<UscitaValvola>& uscite) {
    if (!engine::linea_presente(i)) return;
    linea& l = linee[at(i)];
    const Punto S = engine::inizio_linea(i), E = engine::fine_linea(i);
    lega_a_uscite_valvole(l, S, E, uscite);

    // A line whose first vertex reads x 0 gets valve bindings only.
    if (leggi_x_primo_vertice(i) == 0) return;
    for (int u = 1; u < max_logici; ++u) {
        if (!engine::logico_presente(u)) continue;
        const std::string& t = logici[at(u)].get_tipo();
        const bool trovato = engine::is_memoria(t)  ? memoria(l, u, S, E)
                             : t == "sequenziatore" ? sequenziatore(l, u, S, E)
                                                    : uscita(l, u, S, E);
        if (trovato) return;
    }
}
