/*
 * Binds each source to its lines through one routine run under two rule sets. Lines ending on the
 * source are gathered first, up to three at a junction. A line passing through the point is used
 * when none ends there, or joins them at a junction. Each gathered line is energised and tagged
 * with the source in stato_48, stato_49 or stato_50. Unless refused as already listed, it is then
 * written into the source's list and flooded onward by propaga_sorgente. A separate recursive
 * flood fills linee_per_sorgente through junctions, and azzera_stato_linee clears the per-line run
 * state.
 */
#include "simulation/engine/source_lines.h"

#include <algorithm>

#include "model/line_links.h"
#include "simulation/engine/connectivity.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/line_groups.h"

using engine::at;

std::array<int, 3> linee_alla_sorgente{};
std::array<std::array<int, max_linee>, max_sorgenti> linee_per_sorgente{};

namespace {

bool estremo_su(int l, int x, int y) {
    return (leggi_x_primo_vertice(l) == x && leggi_y_primo_vertice(l) == y) ||
           (leggi_x_ultimo_vertice(l) == x && leggi_y_ultimo_vertice(l) == y);
}

bool elencata(int l) {
    return std::find(linee_alla_sorgente.begin(), linee_alla_sorgente.end(), l) != linee_alla_sorgente.end();
}

// Fills linee_alla_sorgente with the lines ending on source s, up to one (three with a junction).
bool raccogli(int s, bool solo_spente) {
    if (!engine::slot(s, max_sorgenti)) return false;
    const int sx = sorgenti[at(s)].get_x(), sy = sorgenti[at(s)].get_y();
    const size_t limite = junction_at(sx, sy) ? 3 : 1;
    size_t n = 0;
    while (n < 3 && linee_alla_sorgente[n] != 0)
        ++n;
    bool trovata = false;
    for (int l = 1; l < max_linee && n < limite; ++l) {
        if (!engine::linea_presente(l) || !estremo_su(l, sx, sy)) continue;
        if (solo_spente && linee[at(l)].get_attiva() != 0) continue;
        linee_alla_sorgente[n++] = l;
        trovata = true;
    }
    return trovata;
}

// Lines already gathered are skipped, so the passing line is never one that is bound by its end.
int prima_passante(int sx, int sy) {
    for (int l = 1; l < max_linee; ++l)
        if (engine::linea_presente(l) && !elencata(l) && punto_su_linea(l, sx, sy)) return l;
    return 0;
}

struct Regole {
    bool solo_spente;       // only lines not energised yet are bound by their end
    bool passante_in_testa; // a line bound by its path takes entry 1 of the source's list
    bool una_volta;         // a line already in the source's list is not listed or flooded again
    bool accoda_simboli;    // queue the symbols of the lines bound here
};

// Writes line l into the source's list (first free entry, or entry 1); false when `una_volta`
// finds it listed already.
bool elenca(int s, int l, const Regole& r, bool passante) {
    elenco_collegamenti& lista = collegamenti_linea_2[at(s)];
    // Under the pre-run rules the passing line always lands in entry 1, replacing whatever was
    // there.
    if (passante && r.passante_in_testa) {
        lista.set_elemento(1, l);
        return true;
    }
    for (int k = 1; k < elenco_collegamenti::capacita; ++k) {
        const int v = lista.get_elemento(k);
        // Only a line bound by its end can be refused as a duplicate; without una_volta a repeat
        // simply takes the next free entry too.
        if (v == l && r.una_volta && !passante) return false;
        if (v == 0) {
            lista.set_elemento(k, l);
            return true;
        }
    }
    return !r.una_volta; // a full list still floods under the pre-run rule
}

void lega_sorgente(int s, const Regole& r) {
    // Every slot is offered; one not in use may keep the place of a removed source.
    if (!engine::sorgente_presente(s)) return;
    linee_alla_sorgente.fill(0);
    const int sx = sorgenti[at(s)].get_x(), sy = sorgenti[at(s)].get_y();
    // When no line ends on the source, the first passing line is bound alone. Its listing result
    // is not checked, so it is always flooded.
    if (!raccogli(s, r.solo_spente)) {
        const int l = prima_passante(sx, sy);
        if (l == 0) return;
        linee_alla_sorgente[0] = l;
        linea& li = linee[at(l)];
        li.set_attiva(1);
        li.set_stato_50(s);
        elenca(s, l, r, true);
        if (r.accoda_simboli) aggiungi_simboli_linea(l);
        propaga_sorgente(l, sx, sy, s);
        return;
    }
    // At a junction with fewer than three end-lines, a passing line fills the first empty entry.
    // It gets no end tag below, since it does not end there.
    if (linee_alla_sorgente[2] == 0 && junction_at(sx, sy)) {
        if (const int l = prima_passante(sx, sy)) {
            for (int& e : linee_alla_sorgente)
                if (e == 0) {
                    e = l;
                    break;
                }
        }
    }
    // Entries fill from the front, so the first 0 ends the list.
    for (const int l : linee_alla_sorgente) {
        if (l == 0) break;
        linea& li = linee[at(l)];
        li.set_attiva(1);
        if (leggi_x_primo_vertice(l) == sx && leggi_y_primo_vertice(l) == sy)
            li.set_stato_48(s);
        else if (leggi_x_ultimo_vertice(l) == sx && leggi_y_ultimo_vertice(l) == sy)
            li.set_stato_49(s);
        // A refused listing skips the symbols and the flood, but the line stays energised.
        if (!elenca(s, l, r, false)) continue;
        if (r.accoda_simboli) aggiungi_simboli_linea(l);
        propaga_sorgente(l, sx, sy, s);
    }
}

} // namespace

// Does not clear linee_alla_sorgente first, so it adds to whatever a previous call left there.
bool trova_linee_sorgente(int s) {
    return raccogli(s, false);
}

void collega_sorgente(int s) {
    lega_sorgente(s, {true, true, false, false});
}

void alimenta_da_sorgente(int s) {
    lega_sorgente(s, {false, false, true, true});
}

void aggiungi_simboli_linea(int l) {
    if (!engine::slot(l, max_linee)) return;
    const linea& li = linee[at(l)];
    if (li.get_stato_34() != 0)
        aggiungi_simbolo_a_catena(li.get_stato_34());
    else if (li.get_stato_35() != 0)
        aggiungi_simbolo_a_catena(li.get_stato_35());
}

void propaga_linee_per_sorgente(int l, int x, int y, int s) {
    if (!engine::slot(l, max_linee) || !engine::slot(s, max_sorgenti)) return;
    elenca_giunzioni_linea_da(l, x, y);
    // The junctions are copied because deeper calls refill giunzioni_su_linea, possibly for line l
    // itself.
    const elenco_giunzioni lista = giunzioni_su_linea[at(l)];
    auto& riga = linee_per_sorgente[at(s)];
    for (int k = 1; k < max_giunzioni_su_linea; ++k) {
        const int g = lista.get_voce(k);
        if (!engine::slot(g, max_giunzioni)) continue;
        const int jx = giunzioni[at(g)].get_x(), jy = giunzioni[at(g)].get_y();
        for (int m = 1; m < max_linee; ++m) {
            if (m == l || !engine::linea_presente(m)) continue;
            // Lines at the junction are energised even when already in the row. Only unlisted
            // lines are recorded and flooded from the junction, so each line recurses at most once
            // per source. Once the row is full, nothing more is recorded or flooded.
            if (!estremo_su(m, jx, jy) && !punto_su_linea(m, jx, jy)) continue;
            linee[at(m)].set_attiva(1);
            for (int e = 1; e < max_linee; ++e) {
                if (riga[at(e)] == m) break;
                if (riga[at(e)] == 0) {
                    riga[at(e)] = m;
                    propaga_linee_per_sorgente(m, jx, jy, s);
                    break;
                }
            }
        }
    }
}

// Clears line groups first, then the activity, selection, destination, tag and link fields and the
// junction list of every line slot.
void azzera_stato_linee() {
    azzera_gruppi_linee();
    for (int i = 1; i < max_linee; ++i) {
        linea& l = linee[at(i)];
        l.set_attiva(0);
        l.set_selezionato(0);
        l.set_numero_destinazione(0);
        l.set_stato_plc_1(0);
        l.set_stato_plc_2(0);
        l.set_stato_3(0);
        l.set_stato_4(0);
        l.set_stato_5(0);
        l.set_stato_6(0);
        l.set_stato_8(0);
        l.set_stato_9(0);
        l.set_stato_10(0);
        l.set_stato_11(0);
        l.set_stato_12(0);
        l.set_stato_13(0);
        l.set_stato_24(0);
        l.set_stato_25(0);
        l.set_stato_26(0);
        l.set_stato_27(0);
        l.set_stato_28(0);
        l.set_stato_29(0);
        l.set_stato_30(0);
        l.set_stato_31(0);
        l.set_stato_32(0);
        l.set_stato_33(0);
        l.set_stato_38(0);
        l.set_stato_39(0);
        l.set_stato_41(0);
        l.set_stato_42(0);
        l.set_stato_44(0);
        l.set_stato_45(0);
        l.set_stato_47(0);
        l.set_stato_48(0);
        l.set_stato_49(0);
        l.set_stato_50(0);
        l.set_stato_51(0);
        l.set_stato_52(0);
        linea_visitata[at(i)] = 0;
        l.set_tipo_destinazione("0");
        for (int k = 1; k < max_elementi_collegati; ++k)
            l.set_elemento_collegato(k, 0);
        giunzioni_su_linea[at(i)] = elenco_giunzioni{};
    }
    // Each source's link list is reset as a whole, unlike the per-entry clear in the run's first
    // tick.
    for (auto& lista : collegamenti_linea_2)
        lista = elenco_collegamenti{};
}
