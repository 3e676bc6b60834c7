/*
 * Works out how the sheet's lines connect and pushes names, symbol queues and source energy along
 * those connections. First it finds which junctions lie on each line. Then recursive floods walk
 * from line to line through those junctions. The private walk `cammina` is shared by every flood:
 * for each junction listed on a line, it hands each other line in use touching that junction to a
 * flood-specific action, which decides whether to record it and whether to recurse. The floods
 * only set visit marks and fill lists; they clear nothing. Valve output nodes are found by
 * matching line ends, and sources touching nothing are marked.
 */
#include "simulation/engine/connectivity.h"

#include <string>

#include "sheet/globals.h"
#include "model/line_links.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/line_groups.h"
#include "sheet/marked_points.h"
#include "simulation/engine/port_geometry.h"
#include "simulation/engine/source_lines.h"
#include "simulation/engine/source_tests.h"

using engine::at;
using engine::Punto;

std::array<u8, max_linee> linea_visitata_simboli{};
std::array<int, max_simboli> catena_simboli{};

// The scan stops at the first 0, and entries are only ever filled in order. An `s` of 0 matches
// the first free entry and is never stored.
void aggiungi_simbolo_a_catena(int s) {
    for (int k = 1; k < max_simboli; ++k) {
        if (catena_simboli[at(k)] == s) return;
        if (catena_simboli[at(k)] == 0) {
            catena_simboli[at(k)] = s;
            return;
        }
    }
}

bool punto_su_linea(int i, int x, int y) {
    return point_on_line(i, x, y, 1);
}

// Converts the point to grid units and needs a junction there. If no junction is at that point, it
// returns 0 even when lines pass through.
int cerca_linea_su_giunzione(int x, int y) {
    const int gx = engine::in_griglia(x), gy = engine::in_griglia(y);
    if (!junction_at(gx, gy)) return 0;
    for (int l = 1; l < max_linee; ++l)
        if (engine::linea_presente(l) && punto_su_linea(l, gx, gy)) return l;
    return 0;
}

// Compares raw coordinates with the vertices, so only an exact match counts. Callers test for
// 9999, not 0.
int cerca_linea_su_estremo(int x, int y) {
    const Punto p{x, y};
    for (int l = 1; l < max_linee; ++l)
        if (engine::linea_presente(l) && (engine::inizio_linea(l) == p || engine::fine_linea(l) == p))
            return l;
    return 9999;
}

void elenca_giunzioni_linea(int i) {
    fill_junctions_on_line(i);
}

// Entries are written in junction slot order until the list is full.
void elenca_giunzioni_linea_da(int i, int x, int y) {
    if (!engine::slot(i, max_linee)) return;
    elenco_giunzioni& lista = giunzioni_su_linea[at(i)];
    int k = 1;
    for (int g = 1; g < max_giunzioni && k < max_giunzioni_su_linea; ++g) {
        if (!engine::giunzione_presente(g)) continue;
        const giunzione& gz = giunzioni[at(g)];
        // The junction at (x, y) is the one the walk came in through; leaving it out stops the
        // walk from turning straight back.
        if (gz.get_x() == x && gz.get_y() == y) continue;
        if (!punto_su_linea(i, gz.get_x(), gz.get_y())) continue;
        lista.set_voce(k++, g);
    }
}

namespace {

bool tocca(int j, int x, int y) {
    return (leggi_x_primo_vertice(j) == x && leggi_y_primo_vertice(j) == y) ||
           (leggi_x_ultimo_vertice(j) == x && leggi_y_ultimo_vertice(j) == y) || punto_su_linea(j, x, y);
}

// Entry of line j in line l's joined-line list (0 = absent); `libero` gets the first free entry.
int cerca_collegato(const linea& l, int j, int& libero) {
    // The scan assumes the list is filled from entry 1 without gaps. `libero` stays 0 when j is
    // found or the list is full.
    libero = 0;
    for (int k = 1; k < max_elementi_collegati; ++k) {
        const int v = l.get_elemento_collegato(k);
        if (v == 0) {
            libero = k;
            return 0;
        }
        if (v == j) return k;
    }
    return 0;
}

// The shared walk of the floods: for every junction listed on L (other than the one at (x, y))
// and every other line in use touching it, `azione` (j, gx, gy) answers whether to enter j.
template <typename Azione>
void cammina(int L, int x, int y, bool fine_al_vuoto, bool salta_origine, Azione azione) {
    const elenco_giunzioni lista = giunzioni_su_linea[at(L)]; // the walk may rebuild it
    for (int k = 1; k < max_giunzioni_su_linea; ++k) {
        const int g = lista.get_voce(k);
        // The join and symbol floods stop at the first empty entry. The name and source floods
        // look past gaps.
        if (g == 0) {
            if (fine_al_vuoto) return;
            continue;
        }
        if (!engine::slot(g, max_giunzioni)) continue;
        const giunzione& gz = giunzioni[at(g)];
        // Only the join and symbol floods skip the origin junction and junctions not in use here.
        // The other floods rely on `elenca_giunzioni_linea_da` having left the origin junction
        // out.
        if (salta_origine) {
            if (gz.get_x() == x && gz.get_y() == y) continue;
            if (gz.get_presente() != 1) continue;
        }
        // Lines are handed over in slot order. The action may recurse, so stack depth grows with
        // the length of a chain of lines.
        for (int j = 1; j < max_linee; ++j) {
            if (j == L || !engine::linea_presente(j) || !tocca(j, gz.get_x(), gz.get_y())) continue;
            azione(j, gz.get_x(), gz.get_y());
        }
    }
}

void collega_linee(int L, int x, int y) {
    if (!engine::slot(L, max_linee)) return;
    linea_visitata[at(L)] = 1;
    elenca_giunzioni_linea(L);
    cammina(L, x, y, true, true, [&](int j, int gx, int gy) {
        linea& l = linee[at(L)];
        int libero = 0;
        const bool elencata = cerca_collegato(l, j, libero) != 0;
        if (!elencata && libero != 0) l.set_elemento_collegato(libero, j);
        if (!elencata && linea_visitata[at(j)] == 0) collega_linee(j, gx, gy);
    });
}

} // namespace

void propaga_collegamenti(int i, int x, int y) {
    collega_linee(i, x, y);
}

// Runs the same flood as `propaga_collegamenti`.
void propaga_collegamenti_2(int i, int x, int y) {
    collega_linee(i, x, y);
}

// Reads L's joined-line list without writing it. A j already listed there is neither queued nor
// entered. Otherwise its symbols are queued when the list has a free entry, and it is entered once
// by the symbol marks.
void propaga_simboli(int L, int x, int y) {
    if (!engine::slot(L, max_linee)) return;
    linea_visitata_simboli[at(L)] = 1;
    elenca_giunzioni_linea(L);
    cammina(L, x, y, true, true, [&](int j, int gx, int gy) {
        int libero = 0;
        const bool trovata = cerca_collegato(linee[at(L)], j, libero) != 0;
        if (!trovata && libero != 0) aggiungi_simboli_linea(j);
        if (!trovata && linea_visitata_simboli[at(j)] == 0) propaga_simboli(j, gx, gy);
    });
}

// No visit mark is used. Recursion stops at lines already bearing the name; for example, n = 7
// writes "7".
void propaga_nome_linea(int L, int x, int y, int n) {
    if (!engine::slot(L, max_linee)) return;
    const std::string nome = std::to_string(n);
    elenca_giunzioni_linea_da(L, x, y);
    cammina(L, x, y, false, false, [&](int j, int gx, int gy) {
        linea& l = linee[at(j)];
        if (l.get_nome() == nome) return;
        l.set_nome(nome);
        propaga_nome_linea(j, gx, gy, n);
    });
}

// Every touching line is set active, even one already listed. The `return` leaves only the action,
// so the walk goes on. With a full list, nothing is recorded and the walk does not recurse.
void propaga_sorgente(int L, int x, int y, int s) {
    if (!engine::slot(L, max_linee) || !engine::slot(s, max_sorgenti)) return;
    elenca_giunzioni_linea_da(L, x, y);
    cammina(L, x, y, false, false, [&](int j, int gx, int gy) {
        linee[at(j)].set_attiva(1);
        elenco_collegamenti& lista = collegamenti_linea_2[at(s)];
        for (int k = 1; k < elenco_collegamenti::capacita; ++k) {
            const int v = lista.get_elemento(k);
            if (v == j) return;
            if (v == 0) {
                lista.set_elemento(k, j);
                // The symbol mark ensures each line's symbols are queued once across the floods.
                if (linea_visitata_simboli[at(j)] == 0) {
                    aggiungi_simboli_linea(j);
                    linea_visitata_simboli[at(j)] = 1;
                }
                propaga_sorgente(j, gx, gy, s);
                return;
            }
        }
    });
}

// A valve with a number of ways other than 2 to 5 leaves `primo` at 0. Since 0 is not 9999,
// `nodo_uscita_1` is then set to 0, and likewise `nodo_uscita_2` for 2- and 3-way valves. When no
// line ends on a port, the earlier node is kept.
void assegna_nodi_valvole() {
    for (int v = 1; v < max_valvole; ++v) {
        if (!engine::valvola_usata(v)) continue;
        valvola& val = valvole[at(v)];
        const int vie = val.get_numero_vie();
        int primo = 0, secondo = 0;
        if (vie == 3 || vie == 2 || vie == 5 || vie == 4) {
            const Punto p = uscita_1_valvola(v);
            primo = cerca_linea_su_estremo(p.x, p.y);
        }
        if (vie == 5 || vie == 4) {
            const Punto p = uscita_2_valvola(v);
            secondo = cerca_linea_su_estremo(p.x, p.y);
        }
        if (primo != 9999) val.set_nodo_uscita_1(primo);
        if (secondo != 9999) val.set_nodo_uscita_2(secondo);
    }
}

namespace {

// The source's stored coordinates are compared with the port positions converted to grid units.
// The second port is checked only for the five listed types.
bool sorgente_su_attuatore(int s) {
    const sorgente& src = sorgenti[at(s)];
    auto su = [&](Punto p) {
        return engine::in_griglia(p.x) == src.get_x() && engine::in_griglia(p.y) == src.get_y();
    };
    for (int c = 1; c < max_cilindri; ++c) {
        if (!engine::cilindro_usato(c)) continue;
        if (su(porta_cilindro_orientata(c, true))) return true;
        const std::string& t = cilindri[at(c)].get_tipo();
        if ((t == "doppio" || t == "triplo" || t == "quadro" || t == "lampada" || t == "motore") &&
            su(porta_cilindro_orientata(c, false)))
            return true;
    }
    return false;
}

} // namespace

void verifica_sorgenti_collegate() {
    for (int s = 1; s < max_sorgenti; ++s) {
        if (!engine::sorgente_presente(s)) continue;
        // The tests stop at the first that finds a contact.
        if (sorgente_su_linea(s) || sorgente_su_valvola(s) || sorgente_su_simbolo(s) ||
            sorgente_su_memoria(s) || sorgente_su_contatore(s) || sorgente_su_porta_logica(s) ||
            sorgente_su_porta_pressione(s) || sorgente_su_sequenziatore(s) || sorgente_su_attuatore(s))
            continue;
        // Nothing waits for its place here any more (a run's start and Verify end every such
        // wait first): a source that touches nothing is an open point wherever it lies, past the
        // sheet's left or top edge too, and stays the document's.
        const sorgente& src = sorgenti[at(s)];
        // The grid position is scaled back to sheet pixels for the mark.
        marca_punto(src.get_x() * passo_griglia, src.get_y() * passo_griglia);
    }
}
