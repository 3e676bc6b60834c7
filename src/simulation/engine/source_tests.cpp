/*
 * Tests whether a source lies on a port of some element, with one exported function per element
 * family. Each function reads the source's stored position once and scans that family's slots from
 * 1 upward, stopping at the first hit. Source positions are compared as stored, while element
 * ports given in sheet pixels go through su, so both sides meet in grid units. Every function
 * returns false (or 0) for a source slot out of range and writes nothing.
 */
#include "simulation/engine/source_tests.h"

#include "model/line_links.h"
#include "simulation/engine/connectivity.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/port_geometry.h"

using engine::at;
using engine::Punto;

namespace {

// A source position as stored, taken as grid units.
struct Griglia {
    int x, y;
};

// Reads source s without a range check; every caller in this file checks the slot first.
Griglia di(int s) {
    const sorgente& src = sorgenti[at(s)];
    return {src.get_x(), src.get_y()};
}

// A port in sheet pixels, compared in grid units.
bool su(Griglia g, Punto p) {
    // Example, for a grid step of 10: a port at pixel (47, 30) becomes (4, 3) and matches a source
    // stored at (4, 3).
    return engine::in_griglia(p.x) == g.x && engine::in_griglia(p.y) == g.y;
}

// The counter and delay kinds that sorgente_su_contatore handles, which is why
// sorgente_su_porta_logica skips them.
bool contatore_o_ritardo(const std::string& t) {
    return engine::is_contatore(t) || t == "impulso" || t == "ritardo_ins" || t == "ritardo_dis" ||
           t == "ritardo_doppio" || t == "ritardo_ins_uno" || t == "ritardo_dis_uno";
}

} // namespace

bool sorgente_su_linea(int s) {
    if (!engine::slot(s, max_sorgenti)) return false;
    const Griglia g = di(s);
    for (int l = 1; l < max_linee; ++l) {
        if (!engine::linea_presente(l)) continue;
        // An end vertex of the line lying on the source counts by itself.
        if ((leggi_x_primo_vertice(l) == g.x && leggi_y_primo_vertice(l) == g.y) ||
            (leggi_x_ultimo_vertice(l) == g.x && leggi_y_ultimo_vertice(l) == g.y))
            return true;
        // A source lying inside a line counts only where a junction also lies at that spot.
        if (punto_su_linea(l, g.x, g.y) && junction_at(g.x, g.y)) return true;
    }
    return false;
}

bool sorgente_su_valvola(int s) {
    if (!engine::slot(s, max_sorgenti)) return false;
    const Griglia g = di(s);
    for (int v = 1; v < max_valvole; ++v) {
        if (!engine::valvola_usata(v)) continue;
        const valvola& val = valvole[at(v)];
        // Valves whose way count gives no supply geometry have no supply port to test.
        if (geometria_alimentazione(val.get_numero_vie()) != 0 && su(g, alimentazione_valvola(v)))
            return true;
        const porte_pilota p = porte_pilota_valvola(v);
        const std::string& sin = val.get_comando_sinistro();
        const std::string& des = val.get_comando_destro();
        if (p.ha_sin && (sin == "PN" || des == "PNE_MOL") && su(g, p.sin)) return true;
        // A ten-way valve never matches on its right pilot port.
        if (p.ha_des && val.get_numero_vie() != 10 && (des == "PN" || des == "PNE_MOL") && su(g, p.des))
            return true;
    }
    return false;
}

bool sorgente_su_simbolo(int s) {
    if (!engine::slot(s, max_sorgenti)) return false;
    const Griglia g = di(s);
    for (int k = 1; k < max_simboli; ++k) {
        if (!engine::simbolo_presente(k)) continue;
        const simbolo& sim = simboli[at(k)];
        if ((sim.get_x_porta_1() == g.x && sim.get_y_porta_1() == g.y) ||
            (sim.get_x_porta_2() == g.x && sim.get_y_porta_2() == g.y))
            return true;
        const std::string& t = sim.get_tipo();
        if ((t == "valv_seq_2" || t == "ape_pil" || t == "chiu_pil") && sim.get_x_porta_3() == g.x &&
            sim.get_y_porta_3() == g.y)
            return true;
    }
    return false;
}

bool sorgente_su_memoria(int s) {
    if (!engine::slot(s, max_sorgenti)) return false;
    const Griglia g = di(s);
    for (int i = 1; i < max_logici; ++i) {
        if (!engine::logico_presente(i) || !engine::is_memoria(logici[at(i)].get_tipo())) continue;
        Punto sin, des;
        // Both command sides must resolve before any port of the memory is tested, its supply port
        // included.
        const bool noto = comando_memoria(i, "sin", sin) && comando_memoria(i, "des", des);
        if (!noto) continue; // no ports for an unknown side
        if (su(g, {calcola_x_alimentazione_memoria(i), calcola_y_alimentazione_memoria(i)}) || su(g, sin) ||
            su(g, des))
            return true;
    }
    return false;
}

bool sorgente_su_contatore(int s) {
    if (!engine::slot(s, max_sorgenti)) return false;
    const Griglia g = di(s);
    for (int i = 1; i < max_logici; ++i) {
        if (!engine::logico_presente(i) || !contatore_o_ritardo(logici[at(i)].get_tipo())) continue;
        const porte_ingresso p = porte_ingresso_logico(i);
        // A unit without a first input is skipped whole, so its supply port is not tested either.
        if (!p.ha1) continue;
        // The second input counts only when the unit has one.
        if (su(g, {calcola_porta_alimentazione_logico(i, "x"), calcola_porta_alimentazione_logico(i, "y")}) ||
            su(g, p.p1) || (p.ha2 && su(g, p.p2)))
            return true;
    }
    return false;
}

bool sorgente_su_porta_logica(int s) {
    if (!engine::slot(s, max_sorgenti)) return false;
    const Griglia g = di(s);
    for (int i = 1; i < max_logici; ++i) {
        if (!engine::logico_presente(i)) continue;
        const std::string& t = logici[at(i)].get_tipo();
        // The other families have tests of their own.
        if (engine::is_memoria(t) || contatore_o_ritardo(t) || t == "and_press" || t == "or_press" ||
            t == "sequenziatore")
            continue;
        const porte_ingresso p = porte_ingresso_logico(i);
        // Absent inputs are never compared, so a gate with no inputs never matches.
        if ((p.ha1 && su(g, p.p1)) || (p.ha2 && su(g, p.p2))) return true;
    }
    return false;
}

bool sorgente_su_porta_pressione(int s) {
    if (!engine::slot(s, max_sorgenti)) return false;
    const Griglia g = di(s);
    for (int i = 1; i < max_logici; ++i) {
        if (!engine::logico_presente(i)) continue;
        const std::string& t = logici[at(i)].get_tipo();
        if (t != "and_press" && t != "or_press") continue;
        Punto a, b;
        // The two inputs are compared only when ingressi_pressione reports success.
        if (ingressi_pressione(i, a, b) && (su(g, a) || su(g, b))) return true;
    }
    return false;
}

bool sorgente_su_sequenziatore(int s) {
    if (!engine::slot(s, max_sorgenti)) return false;
    const Griglia g = di(s);
    for (int i = 1; i < max_logici; ++i) {
        if (!engine::logico_presente(i) || logici[at(i)].get_tipo() != "sequenziatore") continue;
        // Only the supply and starter ports are tested; no other port of a sequencer can match.
        if (su(g, {calcola_porta_alimentazione_sequenziatore(i, "x"),
                   calcola_porta_alimentazione_sequenziatore(i, "y")}) ||
            su(g, {calcola_porta_starter_sequenziatore(i, "x"), calcola_porta_starter_sequenziatore(i, "y")}))
            return true;
    }
    return false;
}

int linea_su_sorgente(int s) {
    // Unlike sorgente_su_linea, only end vertices count here, so a source on a junction inside a
    // line yields 0 even when that test says true.
    if (!engine::slot(s, max_sorgenti)) return 0;
    const Griglia g = di(s);
    for (int l = 1; l < max_linee; ++l) {
        if (!engine::linea_presente(l)) continue;
        if ((leggi_x_primo_vertice(l) == g.x && leggi_y_primo_vertice(l) == g.y) ||
            (leggi_x_ultimo_vertice(l) == g.x && leggi_y_ultimo_vertice(l) == g.y))
            return l;
    }
    return 0;
}
