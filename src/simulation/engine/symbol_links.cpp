/*
 * Binds every present symbol's ports to whatever lies on them, running a fixed sequence of
 * searches for each symbol. collega_simboli loads a porte_in_esame with the symbol's cached port
 * points. It then tries, in order: lines whose end sits on a junction at the port, line ends at
 * the port, lines through a junction at the port, element ports, direct compressor/tank/filter
 * couplings, and kinds whose ports are never reported. Every search skips ports already flagged,
 * so an earlier search wins a port. Ports still unflagged are finally marked on the sheet, which
 * needs the port fields computed beforehand.
 */
#include "simulation/engine/symbol_links.h"

#include <string>

#include "sheet/globals.h"
#include "sheet/marked_points.h"
#include "simulation/engine/connectivity.h"
#include "simulation/engine/symbol_fields.h"
#include "simulation/engine/symbol_ports.h"

using engine::at;
using engine::Punto;

namespace {

// The count matches the kinds' layouts: a tank has ports 1..5, while the sequence valve and the
// piloted check valves use pilot port 3.
int porte_esaminate(const std::string& t) {
    if (t == "serbat") return 5;
    if (t == "valv_seq_2" || t == "ape_pil" || t == "chiu_pil") return 3;
    return 2;
}

// Lines that begin or end on a junction lying on the port.
void linee_su_giunzione(porte_in_esame& w) {
    // A port bound here gets a "medio" binding. On the line, port 1 records which end met it
    // (stato_34 for the start, stato_35 for the end); any other port uses stato_36.
    for (int n = 1; n <= w.numero; ++n) {
        if (w.trovata[at(n)]) continue;
        const Punto p = w.p[at(n)];
        // Junction coordinates are compared in grid units and line ends in pixels, so the port
        // point is kept in both forms.
        const Punto px = engine::pixel(p.x, p.y);
        for (int k = 1; k < max_giunzioni; ++k) {
            if (!engine::giunzione_presente(k)) continue;
            if (giunzioni[at(k)].get_x() != p.x || giunzioni[at(k)].get_y() != p.y) continue;
            for (int l = 1; l < max_linee; ++l) {
                if (!engine::linea_presente(l)) continue;
                const bool inizio = engine::inizio_linea(l) == px;
                if (!inizio && engine::fine_linea(l) != px) continue;
                imposta_collegamento(simboli[at(w.i)], n, "medio", l);
                linea& li = linee[at(l)];
                if (n != 1)
                    li.set_stato_36(w.i);
                else if (inizio)
                    li.set_stato_34(w.i);
                else
                    li.set_stato_35(w.i);
                w.trovata[at(n)] = true;
                break;
            }
        }
    }
}

// Binds port n to line l by the end it touches ("start" or "end") and records the same end on the
// line.
void lega_estremo(porte_in_esame& w, int n, int l, bool inizio) {
    imposta_collegamento(simboli[at(w.i)], n, inizio ? "start" : "end", l);
    if (inizio)
        linee[at(l)].set_stato_34(w.i);
    else
        linee[at(l)].set_stato_35(w.i);
    w.trovata[at(n)] = true;
}

// Line ends lying on the port; the lowest-numbered line wins each port.
void estremi_linee(porte_in_esame& w) {
    for (int l = 1; l < max_linee; ++l) {
        if (!engine::linea_presente(l)) continue;
        const Punto s = engine::inizio_linea(l), e = engine::fine_linea(l);
        // Ports 1 and 2 are tested as one chain per line, so a line touches at most one of them
        // here.
        const Punto p1 = engine::pixel(w.p[1].x, w.p[1].y), p2 = engine::pixel(w.p[2].x, w.p[2].y);
        // One chain: a true test ends it even when its port is taken already.
        if (p1 == s) {
            if (!w.trovata[1]) lega_estremo(w, 1, l, true);
        } else if (p1 == e) {
            if (!w.trovata[1]) lega_estremo(w, 1, l, false);
        } else if (p2 == s) {
            if (!w.trovata[2]) lega_estremo(w, 2, l, true);
        } else if (p2 == e) {
            if (!w.trovata[2]) lega_estremo(w, 2, l, false);
        }
        // Ports 3 and up are tested independently, so one line can bind two of them, e.g. a line
        // starting on tank port 3 and ending on port 4.
        for (int n = 3; n <= w.numero; ++n) {
            if (w.trovata[at(n)]) continue;
            const Punto pn = engine::pixel(w.p[at(n)].x, w.p[at(n)].y);
            if (pn == s)
                lega_estremo(w, n, l, true);
            else if (pn == e)
                lega_estremo(w, n, l, false);
        }
    }
}

// Lines passing through a junction that lies on the port.
void linee_attraverso_giunzione(porte_in_esame& w) {
    for (int n = 1; n <= w.numero; ++n) {
        if (w.trovata[at(n)]) continue;
        const Punto px = engine::pixel(w.p[at(n)].x, w.p[at(n)].y);
        // A returned 0 means no line passes through a junction at that pixel.
        const int l = cerca_linea_su_giunzione(px.x, px.y);
        if (l == 0) continue;
        imposta_collegamento(simboli[at(w.i)], n, "medio", l);
        linee[at(l)].set_stato_36(w.i);
        w.trovata[at(n)] = true;
    }
}

// Compares in grid units against the cached port of every present symbol of the given kind.
bool porta_su_simbolo(const Punto& p, const char* tipo, int porta) {
    for (int j = 1; j < max_simboli; ++j)
        if (engine::simbolo_presente(j) && simboli[at(j)].get_tipo() == tipo && porta_simbolo(j, porta) == p)
            return true;
    return false;
}

// A compressor feeding its tank or its intake filter directly is connected without a binding.
void porte_accoppiate(porte_in_esame& w, const std::string& t) {
    // A compressor's port 2 on a tank's port 1 counts as connected from either side, and no
    // binding is written for it.
    if (t == "compress" && !w.trovata[2] && porta_su_simbolo(w.p[2], "serbat", 1)) w.trovata[2] = true;
    if (t == "serbat" && !w.trovata[1] && porta_su_simbolo(w.p[1], "compress", 2)) w.trovata[1] = true;
    if (t != "filtro" || (w.trovata[1] && w.trovata[2])) return;
    // A filter that touches a compressor's port 1 with either port is treated as fully connected.
    // Both flags are set, so neither port is marked.
    for (int j = 1; j < max_simboli; ++j) {
        if (!engine::simbolo_presente(j) || simboli[at(j)].get_tipo() != "compress") continue;
        const Punto c1 = porta_simbolo(j, 1);
        if (w.p[1] == c1) w.trovata[1] = true;
        if (w.p[2] == c1) w.trovata[2] = true;
        if (w.trovata[1] || w.trovata[2]) {
            w.trovata[1] = w.trovata[2] = true;
            return;
        }
    }
}

// Flags ports that must never be marked: ports 1 and 2 of the listed kinds, tank ports 3..5, and
// compressor port 1.
void porte_mai_segnalate(porte_in_esame& w, const std::string& t) {
    if (t == "manom" || t == "pressost" || t == "con_man" || t == "con_aut" || t == "silenzio" || t == "valv_sic")
        w.trovata[1] = w.trovata[2] = true;
    if (t == "serbat") w.trovata[3] = w.trovata[4] = w.trovata[5] = true;
    if (t == "compress") w.trovata[1] = true;
}

// Marks an unflagged port at its pixel position.
void segna(const porte_in_esame& w, int n) {
    if (w.trovata[at(n)]) return;
    const Punto px = engine::pixel(w.p[at(n)].x, w.p[at(n)].y);
    marca_punto(px.x, px.y);
}

} // namespace

void collega_simboli() {
    for (int i = 1; i < max_simboli; ++i) {
        if (!engine::simbolo_presente(i)) continue;
        const std::string t = simboli[at(i)].get_tipo();
        // Crossings and motors get no bindings and no marks.
        if (t == "crox" || t == "motor") continue;
        porte_in_esame w;
        w.i = i;
        w.numero = porte_esaminate(t);
        // All five points are loaded whatever numero is. Slots 1..5 hold ports 1..5, and slot 0
        // stays unused.
        for (int n = 1; n <= 5; ++n)
            w.p[at(n)] = porta_simbolo(i, n);
        linee_su_giunzione(w);
        estremi_linee(w);
        linee_attraverso_giunzione(w);
        lega_porte_elementi(w);
        porte_accoppiate(w, t);
        porte_mai_segnalate(w, t);
        // Only ports 1 and 2 are marked, plus port 3 when exactly three are examined; a tank
        // (numero 5) never has ports 3..5 marked.
        segna(w, 1);
        segna(w, 2);
        if (w.numero == 3) segna(w, 3);
    }
}
