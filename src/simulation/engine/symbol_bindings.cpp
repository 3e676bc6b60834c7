/*
 * Binds the ports of one symbol, w.i, to ports of other elements lying on the same spot, and
 * writes the binding on both sides. lega_porte_elementi runs one scan per element family in a
 * fixed order. All scans share w.trovata, so a symbol port bound by an earlier family is skipped
 * by later ones, except port 2 where a scan lets it be bound again. Symbol ports are in grid units
 * and element ports in sheet pixels, so matching goes through su_pixel or su_griglia, while other
 * symbols and sources are compared as they are.
 */
#include <string>

#include "simulation/engine/connectivity.h"
#include "simulation/engine/port_geometry.h"
#include "simulation/engine/symbol_fields.h"
#include "simulation/engine/symbol_links.h"
#include "simulation/engine/symbol_ports.h"

using engine::at;
using engine::Punto;

namespace {

// The unset port marker: both tests reject an element port equal to it, and scans put it in place
// of ports an element lacks.
const Punto origine{0, 0};

// Element ports in sheet pixels. A port left at the origin is unset and never matches.
bool su_pixel(const Punto& porta, const Punto& el) {
    // Converts the symbol port to pixels and requires an exact match.
    return el != origine && engine::pixel(porta.x, porta.y) == el;
}
bool su_griglia(const Punto& porta, const Punto& el) {
    // Converts the element port to grid units with truncation, so any pixel inside the grid cell
    // matches.
    return el != origine && engine::in_griglia(el.x) == porta.x && engine::in_griglia(el.y) == porta.y;
}

// One candidate port of an element: where it lies and what binding it makes.
template <typename Lega> struct candidato {
    Punto p;
    Lega lega;
};

// Ports 1, 2 and those of 3..5 the kind has, each tested on its own against the element ports in
// order (the first that lies there wins); port 2 may skip the found test.
template <typename Prova, typename Lega>
void una_per_una(porte_in_esame& w, int ultima, bool porta_2_libera, Prova su, const Punto* el, int n_el, Lega lega) {
    // Example with porta_2_libera true and two counters touching port 2: the first binds it, the
    // second binds it again, so the last in slot order wins. Port 1 stays with the first counter.
    for (int n = 1; n <= ultima; ++n) {
        if (w.trovata[at(n)] && !(n == 2 && porta_2_libera)) continue;
        for (int k = 0; k < n_el; ++k) {
            if (!su(w.p[at(n)], el[k])) continue;
            lega(n, k);
            w.trovata[at(n)] = true;
            break;
        }
    }
}

// Ports 1 and 2 as one chain over (port, element port) pairs stopping at the first true test;
// port 3 after it, on its own.
template <typename Prova, typename Lega>
void a_catena(porte_in_esame& w, bool porta_2_libera, Prova su, const Punto* el, int n_el, Lega lega) {
    bool fatto = false;
    // Example: port 1 lying on element port 1 binds (1, 1), and port 2 is never tested, even if it
    // lies on element port 0.
    for (int n = 1; n <= 2 && !fatto; ++n)
        for (int k = 0; k < n_el && !fatto; ++k) {
            if (!su(w.p[at(n)], el[k])) continue;
            fatto = true;
            // A hit on a port already found still ends the chain and binds nothing.
            if (w.trovata[at(n)] && !(n == 2 && porta_2_libera)) break;
            lega(n, k);
            w.trovata[at(n)] = true;
        }
    // Port 3 is tested against every element port, including those ports 1 and 2 could have taken.
    if (w.numero < 3 || w.trovata[3]) return;
    for (int k = 0; k < n_el; ++k)
        if (su(w.p[3], el[k])) {
            lega(3, k);
            w.trovata[3] = true;
            return;
        }
}

void cilindri_(porte_in_esame& w) {
    simbolo& s = simboli[at(w.i)];
    for (int c = 1; c < max_cilindri; ++c) {
        if (!engine::cilindro_usato(c)) continue;
        // el[0] is the actuator's port 1 and el[1] its port 2.
        const Punto el[2] = {porta_cilindro(c, true), porta_cilindro(c, false)};
        a_catena(w, false, su_pixel, el, 2, [&](int n, int k) {
            // Symbol ports 1, 2 and 3 use link slots 9, 10 and 11, and the actuator side depends
            // only on which actuator port matched.
            imposta_collegamento(s, 8 + n, k == 0 ? "pos" : "neg", c);
            cilindro& ci = cilindri[at(c)];
            if (k == 0)
                ci.set_elemento_porta_1("simbolo"), ci.set_indice_porta_1(w.i);
            else
                ci.set_elemento_porta_2("simbolo"), ci.set_indice_porta_2(w.i);
        });
    }
}

Punto alimentazione_logico(int c) {
    return {calcola_porta_alimentazione_logico(c, "x"), calcola_porta_alimentazione_logico(c, "y")};
}

void contatori_e_timer(porte_in_esame& w) {
    simbolo& s = simboli[at(w.i)];
    for (int c = 1; c < max_logici; ++c) {
        if (!engine::logico_presente(c)) continue;
        logico& l = logici[at(c)];
        const std::string& t = l.get_tipo();
        if (t != "conta_su" && t != "conta_giu") continue;
        // Counters offer supply first, then reset.
        const Punto el[2] = {alimentazione_logico(c),
                             {calcola_porta_reset_logico(c, "x"), calcola_porta_reset_logico(c, "y")}};
        // Port 2 stays free here, so among several counters lying on it the last in slot order
        // keeps it.
        una_per_una(w, w.numero, true, su_griglia, el, 2, [&](int n, int k) {
            imposta_porta(s, n, "porta", c, k == 0 ? "alim" : "reset");
            if (k == 0)
                l.set_elemento_alimentazione("simbolo"), l.set_indice_alimentazione(w.i);
            else
                l.set_elemento_reset("simbolo"), l.set_indice_reset(w.i);
        });
    }
    for (int c = 1; c < max_logici; ++c) {
        if (!engine::logico_presente(c)) continue;
        logico& l = logici[at(c)];
        const std::string& t = l.get_tipo();
        if (t != "impulso" && t != "ritardo_ins" && t != "ritardo_dis") continue;
        const Punto el[1] = {alimentazione_logico(c)};
        // Timers offer only their supply port, and port 2 is not free here.
        una_per_una(w, w.numero, false, su_griglia, el, 1, [&](int n, int) {
            imposta_porta(s, n, "porta", c, "alim");
            l.set_elemento_alimentazione("simbolo"), l.set_indice_alimentazione(w.i);
        });
    }
}

// k 0 binds the first input, and any other k binds the second.
void lega_ingresso(logico& l, int k, int i) {
    if (k == 0)
        l.set_elemento_primo_ingresso("simbolo"), l.set_indice_primo_ingresso(i);
    else
        l.set_elemento_secondo_ingresso("simbolo"), l.set_indice_secondo_ingresso(i);
}

// An absent input becomes the origin marker, so it can never match.
void ingressi(int c, Punto& a, Punto& b) {
    const porte_ingresso pi = porte_ingresso_logico(c);
    a = pi.ha1 ? pi.p1 : origine;
    b = pi.ha2 ? pi.p2 : origine;
}

void unita_logiche(porte_in_esame& w) {
    simbolo& s = simboli[at(w.i)];
    for (int c = 1; c < max_logici; ++c) {
        if (!engine::logico_presente(c)) continue;
        logico& l = logici[at(c)];
        const std::string& t = l.get_tipo();
        // Memories and sequencers have scans of their own. Every other kind, counters and timers
        // included, is tested here on its inputs and output.
        if (t == "sequenziatore" || engine::is_memoria(t)) continue;
        Punto el[3];
        ingressi(c, el[0], el[1]);
        el[2] = uscita_logico(c);
        una_per_una(w, w.numero, false, su_griglia, el, 3, [&](int n, int k) {
            static const char* const term[3] = {"sin", "des", "usc"};
            imposta_porta(s, n, "porta", c, term[k]);
            if (k < 2) {
                lega_ingresso(l, k, w.i);
            } else {
                // A symbol on a unit's output becomes its starter and joins the symbol chain.
                l.set_elemento_starter("simbolo"), l.set_indice_starter(w.i);
                aggiungi_simbolo_a_catena(w.i);
            }
        });
    }
}

void altri_simboli(porte_in_esame& w) {
    simbolo& s = simboli[at(w.i)];
    // At most three symbol ports are compared against another symbol.
    const int ultima = w.numero < 3 ? w.numero : 3;
    for (int j = 1; j < max_simboli; ++j) {
        // The symbol itself and "crox" symbols are never bound here.
        if (j == w.i || !engine::simbolo_presente(j) || simboli[at(j)].get_tipo() == "crox") continue;
        const int n_el = simbolo_tre_porte(simboli[at(j)].get_tipo()) ? 3 : 2;
        // Port 3 of the other symbol is compared only when n_el is 3.
        const Punto el[3] = {porta_simbolo(j, 1), porta_simbolo(j, 2), porta_simbolo(j, 3)};
        // Both sides are symbol ports in the same units, so plain equality suffices.
        auto uguali = [](const Punto& a, const Punto& b) { return a == b; };
        una_per_una(w, ultima, true, uguali, el, n_el, [&](int n, int k) {
            static const char* const term[3] = {"sin", "des", "usc"};
            imposta_porta(s, n, "simbolo", j, term[k]);
            // The reverse binding records w.i on the other symbol's matching port, without a
            // terminal.
            imposta_porta(simboli[at(j)], k + 1, "simbolo", w.i);
        });
    }
}

void memorie(porte_in_esame& w) {
    simbolo& s = simboli[at(w.i)];
    for (int c = 1; c < max_logici; ++c) {
        if (!engine::logico_presente(c)) continue;
        logico& l = logici[at(c)];
        const std::string& t = l.get_tipo();
        if (!engine::is_memoria(t)) continue;
        // The symbols a memory drives lie on its outputs.
        const Punto u[2] = {{calcola_x_uscita_1_memoria(c), calcola_y_uscita_1_memoria(c)},
                            t == "mem_2" ? Punto{calcola_x_uscita_2_memoria(c), calcola_y_uscita_2_memoria(c)}
                                         : origine};
        // Outputs are scanned before inputs and supply, so a port lying on both is taken by the
        // output.
        una_per_una(w, w.numero, false, su_griglia, u, 2, [&](int n, int k) {
            imposta_porta(s, n, "porta", c, k == 0 ? "usc1" : "usc2");
            if (k == 0)
                l.set_elemento_simbolo_1("simbolo"), l.set_indice_simbolo_1(w.i);
            else
                l.set_elemento_simbolo_2("simbolo"), l.set_indice_simbolo_2(w.i);
            aggiungi_simbolo_a_catena(w.i);
        });
        Punto in[2];
        ingressi(c, in[0], in[1]);
        una_per_una(w, w.numero, false, su_griglia, in, 2, [&](int n, int k) {
            imposta_porta(s, n, "porta", c, k == 0 ? "sin" : "des");
            lega_ingresso(l, k, w.i);
        });
        const Punto sup[1] = {{calcola_x_alimentazione_memoria(c), calcola_y_alimentazione_memoria(c)}};
        una_per_una(w, w.numero, false, su_griglia, sup, 1, [&](int n, int) {
            imposta_porta(s, n, "porta", c, "alim");
            l.set_elemento_alimentazione("simbolo"), l.set_indice_alimentazione(w.i);
        });
    }
}

void sequenziatori(porte_in_esame& w) {
    simbolo& s = simboli[at(w.i)];
    for (int c = 1; c < max_logici; ++c) {
        if (!engine::logico_presente(c) || logici[at(c)].get_tipo() != "sequenziatore") continue;
        logico& l = logici[at(c)];
        // Supply, emergency and starter, in that order.
        const Punto el[3] = {
            {calcola_porta_alimentazione_sequenziatore(c, "x"), calcola_porta_alimentazione_sequenziatore(c, "y")},
            {calcola_porta_emergenza_sequenziatore(c, "x"), calcola_porta_emergenza_sequenziatore(c, "y")},
            {calcola_porta_starter_sequenziatore(c, "x"), calcola_porta_starter_sequenziatore(c, "y")}};
        una_per_una(w, w.numero, false, su_griglia, el, 3, [&](int n, int k) {
            static const char* const term[3] = {"alim", "emer", "star"};
            imposta_porta(s, n, "porta", c, term[k]);
            if (k == 0)
                l.set_elemento_alimentazione("simbolo"), l.set_indice_alimentazione(w.i);
            else
                lega_ingresso(l, k - 1, w.i);
        });
    }
}

void piloti_valvole(porte_in_esame& w) {
    simbolo& s = simboli[at(w.i)];
    for (int v = 1; v < max_valvole; ++v) {
        if (!engine::valvola_usata(v)) continue;
        valvola& va = valvole[at(v)];
        const std::string &cs = va.get_comando_sinistro(), &cd = va.get_comando_destro();
        // Valves with none of these pilot commands are skipped.
        if (cs != "PN" && cd != "PN" && cd != "PNE_MOL") continue;
        const porte_pilota pp = porte_pilota_valvola(v);
        // A missing pilot port becomes the origin marker.
        const Punto el[2] = {pp.ha_sin ? pp.sin : origine, pp.ha_des ? pp.des : origine};
        a_catena(w, true, su_pixel, el, 2, [&](int n, int k) {
            // Symbol ports 1 and 2 use link slots 6 and 7.
            imposta_collegamento(s, 5 + n, k == 0 ? "sin" : "des", v);
            if (k == 0)
                va.set_elemento_pilota_sin("simbolo"), va.set_indice_pilota_sin(w.i);
            else
                va.set_elemento_pilota_des("simbolo"), va.set_indice_pilota_des(w.i);
        });
    }
}

void porte_valvole(porte_in_esame& w) {
    simbolo& s = simboli[at(w.i)];
    for (int v = 1; v < max_valvole; ++v) {
        if (!engine::valvola_usata(v)) continue;
        valvola& va = valvole[at(v)];
        const int vie = va.get_numero_vie();
        // Example: a 4-way valve offers output 1, output 2 and a supply from geometry 3. A 3-way
        // valve offers no output 2, and valves of other way counts offer no supply.
        const int geo = (vie == 3 || vie == 4) ? 3 : (vie == 5 || vie == 2) ? 5 : 0;
        const Punto el[3] = {
            uscita_1_valvola(v), (vie == 4 || vie == 5) ? uscita_2_valvola(v) : origine,
            geo != 0 ? Punto{calcola_x_alimentazione_valvola(v, geo), calcola_y_alimentazione_valvola(v, geo)}
                     : origine};
        a_catena(w, false, su_pixel, el, 3, [&](int n, int k) {
            static const char* const term[3] = {"pos", "neg", "alim"};
            imposta_collegamento(s, 5 + n, term[k], v);
            if (k == 0) {
                va.set_elemento_collegato_1("simbolo"), va.set_indice_collegato_1(w.i);
            } else if (k == 1) {
                va.set_elemento_collegato_2("simbolo"), va.set_indice_collegato_2(w.i);
            } else {
                va.set_elemento_alimentazione("simbolo"), va.set_indice_alimentazione(w.i);
                // A symbol on the supply is bound but not added to the chain.
                return;
            }
            aggiungi_simbolo_a_catena(w.i);
        });
    }
}

void sorgenti_(porte_in_esame& w) {
    simbolo& s = simboli[at(w.i)];
    const std::string& t = s.get_tipo();
    // Only the three-port kinds compare their port 3.
    const int ultima = (t == "valv_seq_2" || t == "ape_pil" || t == "chiu_pil") ? 3 : 2;
    for (int k = 1; k < max_sorgenti; ++k) {
        if (!engine::sorgente_presente(k)) continue;
        const Punto el = {sorgenti[at(k)].get_x(), sorgenti[at(k)].get_y()};
        for (int n = 1; n <= ultima; ++n) {
            // Ports 1 and 2 are tested whether found or not; port 3 only while it is not found.
            if (n == 3 && w.trovata[3]) continue;
            if (w.p[at(n)] != el) continue;
            // Keeps the number already stored for port n and changes only its kind to "sorgente".
            imposta_porta(s, n, "sorgente", numero_porta(s, n));
            w.trovata[at(n)] = true;
            // Called once per match, so a symbol on several sources is added that many times.
            aggiungi_simbolo_a_catena(w.i);
        }
    }
}

} // namespace

// The order decides which family takes a port first, since each scan skips ports already found.
void lega_porte_elementi(porte_in_esame& w) {
    cilindri_(w);
    contatori_e_timer(w);
    unita_logiche(w);
    altri_simboli(w);
    memorie(w);
    sequenziatori(w);
    piloti_valvole(w);
    porte_valvole(w);
    sorgenti_(w);
}
