/*
 * Moves or copies the selected elements by an offset in grid units. cerca_riferimento picks one
 * selected element whose snap flag is set, and correggi_scostamento snaps that element's target
 * and turns the result back into the offset. The sposta_ helpers then add that single offset to
 * each selected record and to the labels sharing its slot. sposta_etichette_sole moves only labels
 * whose owner is unselected, so no label is moved twice. The snap reads and writes the globals
 * modo_snap and modo_snap_comandi.
 */
#include "editor/selection_move.h"

#include <algorithm>
#include <tuple>

#include "editor/picking_records.h"
#include "editor/selection_copy.h"
#include "editor/sheet_snap.h"
#include "model/store.h"
#include "model/text_only_labels.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

template <typename A> auto& at(A& a, int s) {
    return a[static_cast<size_t>(s)];
}

bool contatore(const logico& l) {
    return l.get_famiglia() == 2 && (l.get_tipo() == "conta_su" || l.get_tipo() == "conta_giu");
}

bool logico_plc(const logico& l) {
    const int f = l.get_famiglia();
    const std::string& t = l.get_tipo();
    return f == 3 || f == 4 || f == 5 || t == "ton" || t == "tof" || t == "rto";
}

bool attuatore_agganciabile(const cilindro& c) {
    return c.get_tipo() != "semplice" && c.get_tipo() != "doppio";
}

bool polo(const sorgente& s) {
    return s.get_forma() == "let" || s.get_forma() == "num";
}

struct Punto {
    int x, y;
};

// Each coordinate is snapped separately with aggancia_griglia_unita.
Punto aggancia(Punto p) {
    return {aggancia_griglia_unita(p.x), aggancia_griglia_unita(p.y)};
}

// The end vertex of a reference line: the leftmost, or topmost, of its two ends.
Punto estremo_linea(int s) {
    const tracciato& t = tracciati[static_cast<size_t>(s)];
    // Only the first and last vertex are compared. With a(5,3) and b(2,3) the line is level, so b
    // is returned. For a slanted line the smaller x wins.
    const int n = std::min(t.get_numero_vertici(), max_vertici);
    const Punto a{t.get_x(1), t.get_y(1)}, b{t.get_x(n), t.get_y(n)};
    if (a.y == b.y) return a.x < b.x ? a : b;
    if (a.x == b.x) return a.y < b.y ? a : b;
    return a.x < b.x ? a : b;
}

// The reference element: its point, and how its snapped point is finished.
struct Riferimento {
    bool trovato = false;
    Punto p{0, 0};
    int fine_x = 0, fine_y = 0; // added to the snapped point
};

// With modo_snap other than 1 nothing is found and the offset stays as given. Otherwise each
// lambda scans its kind from slot 1 and takes the first selected element with its flag set. The ||
// chain stops at the first kind that finds one, so the chain's order is the priority. Zoom All
// tries programs and junctions before poles.
Riferimento cerca_riferimento(bool tutto) {
    Riferimento r;
    if (modo_snap != 1) return r;
    auto prendi = [&](Punto p, int fx = 0, int fy = 0) {
        r = {true, p, fx, fy};
        return true;
    };
    auto lampada_ = [&] {
        for (int s = 1; s < max_lampade; ++s)
            if (at(lampade, s).get_selezionato() == 1 && at(lampade, s).get_snap() == 1)
                return prendi({at(lampade, s).get_x(), at(lampade, s).get_y()});
        return false;
    };
    auto pulsante_ = [&] {
        for (int s = 1; s < max_pulsanti; ++s)
            if (at(pulsanti, s).get_selezionato() == 1 && at(pulsanti, s).get_snap() == 1)
                return prendi({at(pulsanti, s).get_x(), at(pulsanti, s).get_y()});
        return false;
    };
    auto chiamata_ = [&] {
        for (int s = 1; s < max_chiamate; ++s)
            if (at(chiamate, s).get_selezionato() == 1 && at(chiamate, s).get_snap() == 1)
                return prendi({at(chiamate, s).get_x(), at(chiamate, s).get_y()});
        return false;
    };
    auto sorgente_ = [&] {
        for (int s = 1; s < max_sorgenti; ++s) {
            const sorgente& k = at(sorgenti, s);
            // Only poles (forma "let" or "num") can be the reference, and presence is not checked.
            if (k.get_selezionato() == 1 && polo(k) && k.get_snap() == 1) return prendi({k.get_x(), k.get_y()});
        }
        return false;
    };
    auto programma_ = [&] {
        for (int s = 1; s < max_programmi; ++s) {
            const programma& p = at(programmi, s);
            // In a plain move a program's snapped point is finished two units lower; in Zoom All
            // it is left as snapped.
            if (p.get_selezionato() == 1 && p.get_snap() == 1) return prendi({p.get_x(), p.get_y()}, 0, tutto ? 0 : 2);
        }
        return false;
    };
    auto giunzione_ = [&] {
        for (int s = 1; s < max_giunzioni; ++s)
            if (at(giunzioni, s).get_selezionato() == 1 && at(giunzioni, s).get_snap() == 1)
                return prendi({at(giunzioni, s).get_x(), at(giunzioni, s).get_y()});
        return false;
    };
    auto linea_ = [&] {
        for (int s = 1; s < max_linee; ++s) {
            if (at(linee, s).get_selezionato() != 1 || at(linee, s).get_snap() != 1) continue;
            // A line needs at least two vertices to have ends. Zoom All takes its first vertex; a
            // plain move takes the end chosen by estremo_linea.
            if (at(tracciati, s).get_numero_vertici() < 2) continue;
            const tracciato& t = at(tracciati, s);
            return prendi(tutto ? Punto{t.get_x(1), t.get_y(1)} : estremo_linea(s));
        }
        return false;
    };
    auto contatto_ = [&] {
        for (int s = 1; s < max_valvole; ++s) {
            const valvola& v = at(valvole, s);
            // Only valves whose numero_vie is 10 qualify. Valves, logic elements and actuators
            // read get_soggetto_snap, not get_snap.
            if (v.get_selezionato() != 1 || v.get_soggetto_snap() != 1 || v.get_numero_vie() != 10) continue;
            return prendi({v.get_x(), v.get_y()});
        }
        return false;
    };
    auto logico_ = [&] {
        for (int s = 1; s < max_logici; ++s) {
            const logico& l = at(logici, s);
            if (l.get_selezionato() != 1 || l.get_soggetto_snap() != 1) continue;
            // A counter sits one unit right of and above its snap point, as it is placed.
            if (contatore(l)) return prendi({l.get_x(), l.get_y()}, 1, -1);
            // In Zoom All only counters qualify. A selected logic element of another type is
            // passed over and the scan goes on.
            if (!tutto && logico_plc(l)) return prendi({l.get_x(), l.get_y()}, 1, -1);
        }
        return false;
    };
    auto attuatore_ = [&] {
        for (int s = 1; s < max_cilindri; ++s) {
            const cilindro& c = at(cilindri, s);
            if (c.get_selezionato() == 1 && c.get_soggetto_snap() == 1 && attuatore_agganciabile(c))
                return prendi({c.get_x(), c.get_y()});
        }
        return false;
    };
    // The chain's value is discarded: the lambdas report through r, which prendi writes.
    if (tutto) {
        lampada_() || pulsante_() || chiamata_() || programma_() || giunzione_() || sorgente_() || linea_() ||
            contatto_() || logico_() || attuatore_();
    } else {
        lampada_() || pulsante_() || chiamata_() || sorgente_() || programma_() || giunzione_() || linea_() ||
            contatto_() || logico_() || attuatore_();
    }
    return r;
}

void correggi_scostamento(bool tutto, int& dx, int& dy) {
    const Riferimento r = cerca_riferimento(tutto);
    if (!r.trovato) return;
    // Example: the reference is at (7,4) and the offset is (3,2). Suppose the snap brings (10,6)
    // to (10,5), and the reference is a program in a plain move, so its finish is (0,2). It then
    // ends at (10,7), and the offset becomes (3,3).
    Punto n = aggancia({r.p.x + dx, r.p.y + dy});
    n.x += r.fine_x;
    n.y += r.fine_y;
    dx = n.x - r.p.x;
    dy = n.y - r.p.y;
}

void trasla(auto& r, int dx, int dy) {
    r.set_x(r.get_x() + dx);
    r.set_y(r.get_y() + dy);
}

// A label selected while its owner is not moves by itself.
template <typename E, typename O> void sposta_etichette_sole(E& etichette, const O& owners, int limite, int dx, int dy) {
    // An owner counts as unselected only when its flag is exactly 0. Labels of selected owners are
    // moved together with their owner instead.
    for (int s = 1; s < limite; ++s) {
        labella& l = at(etichette, s);
        if (l.get_presente() == 1 && l.get_selezionato() == 1 && at(owners, s).get_selezionato() == 0 &&
            !etichetta_solo_testo(l))
            trasla(l, dx, dy);
    }
}

// The labels of actuators, push-buttons, lamps and logic elements selected alone; Zoom All
// leaves those of push-buttons and lamps.
void sposta_etichette_alone_prime(int dx, int dy, bool tutto) {
    sposta_etichette_sole(etichette_nome_cilindro, cilindri, max_cilindri, dx, dy);
    if (!tutto) {
        sposta_etichette_sole(etichette_nome_pulsanti, pulsanti, max_pulsanti, dx, dy);
        sposta_etichette_sole(etichette_indirizzo_pulsanti, pulsanti, max_pulsanti, dx, dy);
        sposta_etichette_sole(etichette_nome_lampade, lampade, max_lampade, dx, dy);
        sposta_etichette_sole(etichette_indirizzo_lampade, lampade, max_lampade, dx, dy);
        // Logic labels are included only when tutto is false; sposta_selezione always passes
        // false.
        sposta_etichette_sole(etichette_logici, logici, max_logici, dx, dy);
    }
    sposta_etichette_sole(etichette_primo_finecorsa, cilindri, max_cilindri, dx, dy);
    sposta_etichette_sole(etichette_secondo_finecorsa, cilindri, max_cilindri, dx, dy);
}

void sposta_etichette_alone_valvole(int dx, int dy) {
    sposta_etichette_sole(etichette_nome_valvola, valvole, max_valvole, dx, dy);
    sposta_etichette_sole(etichette_primo_solenoide, valvole, max_valvole, dx, dy);
    sposta_etichette_sole(etichette_secondo_solenoide, valvole, max_valvole, dx, dy);
}

void sposta_linea(int s, int dx, int dy) {
    tracciato& t = at(tracciati, s);
    const int n = std::min(t.get_numero_vertici(), max_vertici);
    // Vertices move only when the line has at least two, but calcola_ingombro_linea runs for the
    // slot either way.
    if (n >= 2) {
        for (int i = 1; i <= n; ++i) {
            t.set_x(i, t.get_x(i) + dx);
            t.set_y(i, t.get_y(i) + dy);
        }
    }
    calcola_ingombro_linea(s);
}

// Places a program's poles from its current position, not by an offset. A block at (20,10) with
// width 3 puts the plus pole at (20,15) and the minus pole at (41,15). A pole index outside
// 1..max_sorgenti-1 is skipped.
void sposta_poli_blocco(const programma& p) {
    const int piu = p.get_indice_polo_piu(), meno = p.get_indice_polo_meno();
    if (piu >= 1 && piu < max_sorgenti) {
        at(sorgenti, piu).set_x(p.get_x());
        at(sorgenti, piu).set_y(p.get_y() + 5);
    }
    if (meno >= 1 && meno < max_sorgenti) {
        at(sorgenti, meno).set_x(p.get_x() + 7 * p.get_larghezza());
        at(sorgenti, meno).set_y(p.get_y() + 5);
    }
}

void sposta_attuatori(int dx, int dy) {
    for (int s = 1; s < max_cilindri; ++s) {
        cilindro& c = at(cilindri, s);
        // Each named, selected cylinder takes its three labels along, whatever the labels' own
        // flags are.
        if (c.get_selezionato() != 1 || c.get_nome().empty()) continue;
        trasla(c, dx, dy);
        trasla(at(etichette_nome_cilindro, s), dx, dy);
        trasla(at(etichette_primo_finecorsa, s), dx, dy);
        trasla(at(etichette_secondo_finecorsa, s), dx, dy);
    }
}

void sposta_logico(int s, int dx, int dy) {
    trasla(at(logici, s), dx, dy);
    trasla(at(etichette_logici, s), dx, dy);
}

void sposta_valvola(int s, int dx, int dy) {
    trasla(at(valvole, s), dx, dy);
    trasla(at(etichette_nome_valvola, s), dx, dy);
    trasla(at(etichette_primo_solenoide, s), dx, dy);
    // The name and first-solenoid labels always move; the second-solenoid label moves only when it
    // is not text-only.
    if (labella& secondo = at(etichette_secondo_solenoide, s); !etichetta_solo_testo(secondo))
        trasla(secondo, dx, dy);
}

} // namespace

int aggancia_griglia_unita(int v) {
    // With a grid step of 0 or less the value is returned unchanged. Otherwise the units are
    // scaled to pixels, snapped as a pointer pixel would be, and divided back with integer
    // division. With step 10, the value 7 becomes 70 before snapping.
    const int g = passo_griglia;
    if (g <= 0) return v;
    return aggancia_alla_griglia(v * g) / g;
}

std::pair<int, int> passi_della_mossa(int dx, int dy) {
    // modo_snap is saved and restored, so a preview frame leaves the snap setting as it found it,
    // even when modo_snap_comandi forces it on for the computation.
    const int snap = modo_snap;
    if (modo_snap_comandi == 1) modo_snap = 1;
    correggi_scostamento(false, dx, dy);
    modo_snap = snap;
    return {dx, dy};
}

bool sposta_selezione(int dx, int dy) {
    // Unlike passi_della_mossa, this leaves modo_snap at 1 after the move whenever
    // modo_snap_comandi is 1.
    if (modo_snap_comandi == 1) modo_snap = 1;
    std::tie(dx, dy) = passi_della_mossa(dx, dy);
    if (modo_copia == 1) {
        // A refusal returns before any record is written, so the caller can skip its snapshot.
        if (!copia_possibile()) return false;
        // Labels selected alone are moved, not copied; before the copies take the selection, a
        // label of a copied element would count as alone and leave its element.
        sposta_etichette_alone_prime(dx, dy, false);
        sposta_etichette_alone_valvole(dx, dy);
        copia_selezione_spostata(dx, dy);
        selezione_a_riquadro = 0;
        return true;
    }
    for (int s = 1; s < max_lampade; ++s) {
        lampada& l = at(lampade, s);
        if (l.get_selezionato() != 1 || l.get_presente() != 1) continue;
        trasla(l, dx, dy);
        trasla(at(etichette_nome_lampade, s), dx, dy);
        trasla(at(etichette_indirizzo_lampade, s), dx, dy);
    }
    for (int s = 1; s < max_pulsanti; ++s) {
        pulsante& p = at(pulsanti, s);
        if (p.get_selezionato() != 1 || p.get_presente() != 1) continue;
        trasla(p, dx, dy);
        trasla(at(etichette_nome_pulsanti, s), dx, dy);
        trasla(at(etichette_indirizzo_pulsanti, s), dx, dy);
    }
    for (int s = 1; s < max_chiamate; ++s) {
        chiamata& k = at(chiamate, s);
        if (k.get_selezionato() != 1 || k.get_presente() != 1) continue;
        trasla(k, dx, dy);
    }
    // Sources move before programs. A selected pole of a moved program therefore ends where
    // sposta_poli_blocco places it, not at its own offset position.
    for (int s = 1; s < max_sorgenti; ++s) {
        sorgente& k = at(sorgenti, s);
        if (k.get_selezionato() != 1 || k.get_presente() != 1) continue;
        trasla(k, dx, dy);
    }
    for (int s = 1; s < max_programmi; ++s) {
        programma& p = at(programmi, s);
        if (p.get_selezionato() != 1 || p.get_presente() != 1) continue;
        trasla(p, dx, dy);
        sposta_poli_blocco(p);
    }
    sposta_attuatori(dx, dy);
    // This runs after the owners have moved their own labels, so only labels of unselected owners
    // remain to move.
    sposta_etichette_alone_prime(dx, dy, false);
    for (int s = 1; s < max_testi; ++s)
        if (at(testi, s).get_selezionato() == 1 && at(testi, s).get_presente() == 1)
            trasla(at(testi, s), dx, dy);
    for (int s = 1; s < max_simboli; ++s)
        if (at(simboli, s).get_selezionato() == 1 && at(simboli, s).get_presente() == 1)
            trasla(at(simboli, s), dx, dy);
    for (int s = 1; s < max_linee; ++s)
        if (at(linee, s).get_selezionato() == 1 && at(linee, s).get_presente() == 1) sposta_linea(s, dx, dy);
    for (int s = 1; s < max_giunzioni; ++s) {
        giunzione& g = at(giunzioni, s);
        if (g.get_selezionato() != 1 || g.get_presente() != 1) continue;
        trasla(g, dx, dy);
    }
    for (int s = 1; s < max_logici; ++s)
        if (at(logici, s).get_selezionato() == 1 && at(logici, s).get_presente() == 1)
            sposta_logico(s, dx, dy);
    // Valves are moved when named, not when present, matching sposta_attuatori.
    for (int s = 1; s < max_valvole; ++s)
        if (at(valvole, s).get_selezionato() == 1 && !at(valvole, s).get_nome().empty())
            sposta_valvola(s, dx, dy);
    sposta_etichette_alone_valvole(dx, dy);
    selezione_a_riquadro = 0;
    return true;
}

// Zoom All does no copy check, uses the tutto reference order, and leaves modo_snap at 1 when
// modo_snap_comandi is 1.
void sposta_tutto(int dx, int dy) {
    if (modo_snap_comandi == 1) modo_snap = 1;
    correggi_scostamento(true, dx, dy);
    // Calls f with the slot and the record for each slot from 1 that is both selected and present.
    auto presenti = [](auto& a, int limite, auto f) {
        for (int s = 1; s < limite; ++s)
            if (at(a, s).get_selezionato() == 1 && at(a, s).get_presente() == 1) f(s, at(a, s));
    };
    presenti(lampade, max_lampade, [&](int s, lampada& l) {
        trasla(l, dx, dy);
        trasla(at(etichette_nome_lampade, s), dx, dy);
        trasla(at(etichette_indirizzo_lampade, s), dx, dy);
    });
    presenti(pulsanti, max_pulsanti, [&](int s, pulsante& p) {
        trasla(p, dx, dy);
        trasla(at(etichette_nome_pulsanti, s), dx, dy);
        trasla(at(etichette_indirizzo_pulsanti, s), dx, dy);
    });
    presenti(chiamate, max_chiamate, [&](int, chiamata& k) { trasla(k, dx, dy); });
    // Programs move here without their poles being placed again. A pole moves only when it is
    // itself selected, in the sorgenti pass.
    presenti(programmi, max_programmi, [&](int, programma& p) { trasla(p, dx, dy); });
    sposta_attuatori(dx, dy);
    // Lone labels of cylinders and logic elements move here; those of lamps and push-buttons stay
    // where they are.
    sposta_etichette_sole(etichette_nome_cilindro, cilindri, max_cilindri, dx, dy);
    sposta_etichette_sole(etichette_primo_finecorsa, cilindri, max_cilindri, dx, dy);
    sposta_etichette_sole(etichette_secondo_finecorsa, cilindri, max_cilindri, dx, dy);
    presenti(testi, max_testi, [&](int, labella& t) { trasla(t, dx, dy); });
    presenti(simboli, max_simboli, [&](int, simbolo& k) { trasla(k, dx, dy); });
    presenti(sorgenti, max_sorgenti, [&](int, sorgente& k) { trasla(k, dx, dy); });
    presenti(linee, max_linee, [&](int s, linea&) { sposta_linea(s, dx, dy); });
    presenti(giunzioni, max_giunzioni, [&](int, giunzione& g) { trasla(g, dx, dy); });
    sposta_etichette_sole(etichette_logici, logici, max_logici, dx, dy);
    presenti(logici, max_logici, [&](int s, logico&) { sposta_logico(s, dx, dy); });
    for (int s = 1; s < max_valvole; ++s)
        if (at(valvole, s).get_selezionato() == 1 && !at(valvole, s).get_nome().empty())
            sposta_valvola(s, dx, dy);
    sposta_etichette_alone_valvole(dx, dy);
}
